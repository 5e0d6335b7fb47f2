/*
 * Shows a copy of one gem and turns its buttons into requests and screen changes. The box is a
 * single shared instance, so setupUi resets what the last gem left, and standInFor has to come
 * after it. How the box was left decides what onClose does: dismiss brings a hidden bearer's view
 * back, while a plain closeModal closes that view too. A changed lock is sent when the box closes,
 * not when the toggle is tapped.
 */
#include "game/gem/view/MsgBoxGemInfo.h"

#include "base/Translate.h"
#include "game/common/view/ChatShare.h"
#include "game/common/view/ScreenMgr.h"
#include "game/common/view/UiAdaptUtil.h"
#include "game/gem/model/HandlerGem.h"
#include "game/login/model/FeatureSwitches.h"
#include "gui/controls/Button.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/ToggleButton.h"

#include <algorithm>

namespace qf {
namespace {

/// Room between two buttons of a row.
constexpr float kButtonSpacing = 12;

} // namespace

bool MsgBoxGemInfo::open(const Gem& gem, bool operate) {
    getInstance()->setupUi(gem, operate);
    return getInstance()->showModal();
}

std::string_view MsgBoxGemInfo::getLinkColor(int star) {
    constexpr std::array<std::string_view, kMaxStars> kColors{"cs_White", "cs_GreenTxt", "cs_BlueTxt", "cs_PurpleTxt",
                                                              "cs_yellowTxt"};
    // Stars count from 1 and the table from 0: 3 stars take index 2, blue. Values outside the
    // range are clamped, so 0 gives white and 7 gives yellow.
    return kColors[std::clamp<int>(star, 1, kMaxStars) - 1];
}

bool MsgBoxGemInfo::postAttachedFromXml() {
    m_PicGem = bind("m_PicGem");
    m_LbGem = bind<RichLabel>("m_LbGem");
    IWindow* info = bind("m_PanelInfo");
    m_LbDesc = info->bind<RichLabel>("m_LbDesc");
    m_LbLv = info->bind<RichLabel>("m_PanelGemAtt/m_LbLv");
    m_LbPercent = info->bind<RichLabel>("m_PanelGemAtt/m_LbPercent");
    m_ProgressBarHExp = info->bind<ProgressBarH>("m_PanelGemAtt/m_ProgressBarHExp");
    info->bindEach(m_stars, "m_PanelStar/m_PicStar#0", 0);
    m_RLStar = info->bind("m_PanelStar/m_RLStar");
    m_BtnStrengthen = bindButton("m_BtnStrengthen", &MsgBoxGemInfo::onBtnStrengthenClicked);
    m_BtnUnload = bindButton("m_BtnUnload", &MsgBoxGemInfo::onBtnUnloadClicked);
    m_BtnShare = bindButton("m_BtnShare", &MsgBoxGemInfo::onBtnShareClicked);
    m_BtnEquipedInfo = bindButton("m_BtnEquipedInfo", &MsgBoxGemInfo::onBtnEquipedInfoClicked);
    m_lblEquipedInfo = m_BtnEquipedInfo->bind<RichLabel>("m_lblEquipedInfo");
    m_BtnLock = bind<ToggleButton>("m_BtnLock");
    m_PanelMarks = bind("m_PanelMarks");
    m_PanelActions = bind("m_PanelActions");
    if (find("m_BtnClose"))
        bindButton("m_BtnClose", &MsgBoxGemInfo::dismiss);
    return true;
}

void MsgBoxGemInfo::setupUi(const Gem& gem, bool operate) {
    // Being a copy, the gem does not follow later changes in the bag until the box is set up
    // again.
    m_gem = gem;
    m_bearerView = nullptr;
    m_closedWithBearer.clear();
    m_isDismissed = false;
    m_listsBearers = false;

    const GemConfig::GemType& type = m_gem.getType();
    const int expToNext = m_gem.def ? m_gem.def->ExpToNextLvl : 0;
    m_PicGem->setBgStyle(type.m_sClientRes);
    m_LbGem->setText(type.m_sDisplayName);
    // A gem with a type but no definition still gets the normal text, with an empty description.
    // Only a gem with neither gets the error text.
    m_LbDesc->setText(m_gem.def || m_gem.type ? tr("GEM_INFO_DESC#0", m_gem.def ? m_gem.def->desc : "")
                                              : tr("GEM_INFO_DESC_ERROR"));
    m_LbLv->setText(tr("GEM_INFO_LV.#0", m_gem.getLevel()));
    m_LbPercent->setText(formatText("#0/#1", m_gem.exp, expToNext));
    m_ProgressBarHExp->setProgress(m_gem.exp, 0, expToNext);
    m_lblEquipedInfo->setText(
        tr(type.m_bHeroGem ? "GEM_INFO_CAN_EQUIPED_INFO_FOR_HERO" : "GEM_INFO_CAN_EQUIPED_INFO_FOR_CARD"));
    m_BtnLock->setChecked(m_gem.locked);
    // The counter is compared before it grows: with 3 stars, the pictures at 0, 1 and 2 are shown
    // and the other two hidden.
    for (int shown = 0; IWindow * star : m_stars)
        star->setVisible(shown++ < type.m_iStar);
    m_RLStar->setVisible(type.m_iStar > 0);
    showButtons(operate && isFeatureOn(Feature::Gem));
}

void MsgBoxGemInfo::standInFor(PanelModal& bearerView, std::vector<Handle<PanelModal>> closedWithIt) {
    // The view is only hidden, not closed, so that onClose can make it visible again.
    m_bearerView = &bearerView;
    m_closedWithBearer = std::move(closedWithIt);
    bearerView.setVisible(false);
}

void MsgBoxGemInfo::showButtons(bool operate) {
    // An insId of 0 means the gem is not one of the bag, so it can be neither strengthened,
    // unloaded nor locked. Sharing and listing the bearers need just a type that is no chip, so
    // they work for such a gem as well.
    const bool isOwned = operate && m_gem.insId != 0;
    const bool canBeSet = operate && m_gem.type && !m_gem.type->m_bGemChip;
    m_BtnStrengthen->setVisible(isOwned && m_gem.canUpgrade());
    m_BtnUnload->setVisible(isOwned && m_gem.equipped);
    m_BtnShare->setVisible(canBeSet);
    m_BtnEquipedInfo->setVisible(canBeSet);
    m_BtnLock->setVisible(isOwned);
    // The buttons that the box offers stand side by side, centred.
    for (IWindow* row : {m_PanelMarks, m_PanelActions})
        UiAdaptUtil::lineUpShown(*row, {.spacing = kButtonSpacing});
}

void MsgBoxGemInfo::onShow() {
    // Unequipping ends in closeModal and not in dismiss, so the bearer's view, which showed the
    // gem as worn, closes along with the box.
    whileShown().listen(*HandlerGem::getInstance(), HandlerGemEvent::GEM_UNEQUIP, &MsgBoxGemInfo::closeModal);
}

void MsgBoxGemInfo::onClose() {
    // Both members are emptied before any view is closed, so a later close of this box does not
    // act on the same views again.
    const std::vector<Handle<PanelModal>> closedWithBearer = std::exchange(m_closedWithBearer, {});
    if (PanelModal* view = std::exchange(m_bearerView, nullptr).get()) {
        view->setVisible(true);
        if (!m_isDismissed) {
            view->closeModal();
            for (const Handle<PanelModal>& other : closedWithBearer) {
                if (other)
                    other->closeModal();
            }
        }
    }
    // The exchange compares with the old state and stores the new one in a single step. A gem that
    // was unlocked with the toggle now checked gives true against false and sends one request; a
    // second close finds them equal and sends nothing.
    if (const bool lock = m_BtnLock->isChecked(); lock != std::exchange(m_gem.locked, lock))
        HandlerGem::getInstance()->requestGemParam(m_gem.insId, lock);
}

void MsgBoxGemInfo::dismiss() {
    // The flag has to be set before closing, because onClose reads it.
    m_isDismissed = true;
    closeModal();
}

MsgBoxGemInfo::Hooks& MsgBoxGemInfo::hooks() {
    // Being local, the hooks are created on first use, so they can be connected at start-up in any
    // order.
    static Hooks all;
    return all;
}

void MsgBoxGemInfo::onBtnStrengthenClicked() {
    // The upgrade screen is pushed before the boxes close, and the hook gets the gem's id last.
    // m_gem is still valid then, since closing does not clear it.
    ScreenMgr::getInstance()->pushScreen(ScreenId::GemUpgrade);
    closeBoxesBelow();
    closeModal();
    hooks().openUpgrade(m_gem.insId);
}

void MsgBoxGemInfo::onBtnUnloadClicked() {
    // The box stays open here; it closes when GEM_UNEQUIP arrives.
    HandlerGem::getInstance()->showMsgBoxUnEquipGem(m_gem.insId);
}

void MsgBoxGemInfo::onBtnShareClicked() {
    // The link names the kind of gem; its level shows in the details that the link opens. The box closes once the
    // link is in the chat.
    ChatShare::hooks().gem(getPosition(), m_gem.def ? m_gem.def->id : 0, m_gem.getType().m_sDisplayName,
                           std::string(getLinkColor(m_gem.getType().m_iStar)));
    closeModal();
}

void MsgBoxGemInfo::onBtnEquipedInfoClicked() {
    ScreenMgr::getInstance()->pushScreen(ScreenId::GemCanEquipedInfo, true,
                                         DynamicAttribute().setInt("gemTypeId", m_gem.getType().m_iID));
    closeBoxesBelow();
    closeModal();
    // Remembers that the box should come back after the list of bearers. setupUi clears this, so a
    // box filled with another gem in the meantime is not reopened.
    m_listsBearers = true;
}

void MsgBoxGemInfo::reopenAfterBearers() {
    // The exchange allows one reopening per visit. The box still holds the same gem, but no longer
    // stands in for a bearer's view, as onClose let go of it.
    if (std::exchange(m_listsBearers, false))
        showModal();
}

} // namespace qf
