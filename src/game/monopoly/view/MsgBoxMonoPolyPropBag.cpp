/*
 * Lists the held props, shows the text of the one pressed, and routes its use by type. setupUi
 * rebuilds the rows together with m_types, so that a row's index finds its type; a press stores
 * that type in m_currentType, which the use button reads. The list is filled on showing and again
 * whenever a prop is used. While the board has an action pending, presses are answered with a
 * notice only.
 */
#include "game/monopoly/view/MsgBoxMonoPolyPropBag.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/cards/view/ButtonReward.h"
#include "game/common/model/Prompts.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/WindowState.h"

namespace qf {

namespace {

HandlerActivity& activity() {
    return *HandlerActivity::getInstance();
}

} // namespace

bool MsgBoxMonoPolyPropBag::postAttachedFromXml() {
    m_BtnUse = bindButton("m_BtnUse", &MsgBoxMonoPolyPropBag::onBtnUseClicked);
    m_LblTitle = bind<RichLabel>("m_Panel/m_LblTitle");
    m_LblDesc = bind<RichLabel>("m_Panel/m_LblDesc");
    bindButton("m_BtnClose", &MsgBoxMonoPolyPropBag::closeModal);
    m_props.bind(*this, "m_GridList/m_BtnReward", [this](ButtonReward& button) {
        button.registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this, &button] { onBtnPropClicked(button); });
    });
    return true;
}

// Any bit of the status counts, whichever action it stands for.
bool MsgBoxMonoPolyPropBag::isActing() const {
    return activity().getMonoPolyMap().ActionStatus != 0;
}

void MsgBoxMonoPolyPropBag::onShow() {
    // The listener lasts only while the box is shown, so a hidden box is not refilled.
    whileShown().listen(activity(), HandlerActivityEvent::MONOPOLY_PROP_USE, [this] { setupUi(); });
    setupUi();
}

void MsgBoxMonoPolyPropBag::setupUi() {
    const std::vector<MonoPolyConfig::PropItem_Cfg>& bag = activity().getMonoPoly().propBag;
    // Must be filled in the same order as the rows below, since onBtnPropClicked uses a row's
    // index to look up its type.
    m_types.clear();
    for (const MonoPolyConfig::PropItem_Cfg& prop : bag)
        m_types.push_back(prop.type);
    m_LblTitle->setText(tr(isActing() ? "MSGBOX_MONOPOLY_PROP_U_USED" : "MSGBOX_MONOPOLY_PROP_U_DESC"));
    m_LblDesc->setText({});
    // A refill drops the selection, so the button stays hidden until a prop is pressed again.
    m_BtnUse->setVisible(false);
    m_props.show(bag, [](ButtonReward& button, const MonoPolyConfig::PropItem_Cfg& prop) {
        // A press is the box's to handle; the face keeps that while it shows the prop and its count.
        button.setData({.type = ERewardItemType::MonopolyProp, .count = prop.count, .id = prop.type, .notify = true});
        button.setData(prop.icon, formatText("x#0", prop.count), "");
        button.setWindowState(WINDOW_STATE_GRAYED, !isUsable(prop.type));
        button.setSelected(false);
    });
}

void MsgBoxMonoPolyPropBag::onBtnPropClicked(ButtonReward& button) {
    if (isActing()) {
        notice("MSGBOX_MONOPOLY_PROP_U_USED");
        return;
    }
    // The index is negative for a button that is not among the rows, and the upper bound covers
    // rows beyond the stored types.
    const int index = m_props.indexOf(&button);
    if (index < 0 || static_cast<size_t>(index) >= m_types.size())
        return;
    for (ButtonReward* row : m_props.all())
        row->setSelected(row == &button);
    m_currentType = m_types[static_cast<size_t>(index)];
    // A prop outside types 2 to 7 still shows its name and text, but gets no use button.
    m_BtnUse->setVisible(isUsable(m_currentType));
    // The row is looked up again: the bag's rows are the handler's, and its answers replace them.
    const MonoPolyConfig::PropItem_Cfg* prop = MonoPolyConfig::getInstance()->getPropItem(m_currentType);
    m_LblTitle->setText(prop ? prop->name : std::string());
    m_LblDesc->setText(prop ? prop->desc : std::string());
}

void MsgBoxMonoPolyPropBag::onBtnUseClicked() {
    if (m_currentType == kDiceControl) {
        // The number is chosen in a box of its own, which sends the throw; this one only opens it
        // and leaves.
        MsgboxMgr::getInstance()->showBox("MsgBoxDiceSelect");
        closeModal();
    } else if (m_currentType == kTripleDice) {
        const MonoPolyConfig::PropItem_Cfg* prop = MonoPolyConfig::getInstance()->getPropItem(m_currentType);
        confirm(trMarkup("MSGBOX_MONOPOLY_PROP_BAG_USE_#0", prop ? prop->name : std::string()),
                {this, &MsgBoxMonoPolyPropBag::useTripleDice});
    } else if (m_currentType >= kFirstTargeted && m_currentType <= kLastTargeted) {
        // The type is read before closing, and the hook runs last, so the board starts choosing a
        // target once the bag has been told to close. Type 5, for example, takes this path.
        const int32_t type = m_currentType;
        closeModal();
        hooks.startPropOption(type);
    }
}

// Runs only after the question is confirmed. The prop's type doubles as the board action, with 0
// as the cell, and the hook follows the request so that the board holds its own roll.
void MsgBoxMonoPolyPropBag::useTripleDice() {
    closeModal();
    activity().requestMonoPolyRoll(kTripleDice, kOwnMonoPolyUser, 0, true);
    hooks.thrown();
}

} // namespace qf
