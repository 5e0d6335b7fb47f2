/*
 * Paints one gem slot and opens the gem's details on a tap. The gem, empty and locked setters
 * record the ids and the slot's state, then hand a complete Face to showFace, so no label or mark
 * of the previous gem stays behind. A tap looks the gem up again by the stored id, so the button
 * holds no pointer into the bag. The library variant runs the same painting first and puts its
 * graying, background and stars on top.
 */
#include "game/gem/view/ButtonGem.h"

#include "base/Translate.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/gem/model/HandlerGem.h"
#include "game/gem/view/MsgBoxGemInfo.h"
#include "gui/controls/Picture.h"
#include "gui/controls/ToggleButton.h"
#include "gui/layout/UiParser.h"
#include "gui/style/StyleMgr.h"

namespace qf {

bool ButtonGem::postAttachedFromXml() {
    m_PicGem = find<Picture>("m_PicGem");
    m_PicNew = find<Picture>("m_PicNew");
    m_PicLock = find<Picture>("m_PicLock");
    m_LblName = find<RichLabel>("m_LblName");
    m_LblLevel = find<RichLabel>("m_LblLevel");
    m_SelectAll = find<ToggleButton>("m_SelectAll");
    m_taps.listen(*this, ButtonEvent::BUTTON_CLICKED, &ButtonGem::onClicked);
    // The picture leads to the same handler as the button itself. Both subscriptions sit in
    // m_taps, so unRegisterBtnEvent drops them together.
    if (m_PicGem)
        m_taps.listen(*m_PicGem, WindowEvent::WINDOW_CLICKED, &ButtonGem::onClicked);
    return true;
}

std::unique_ptr<ButtonGem> ButtonGem::clone() const {
    return hasLayoutSource() ? cloneWindow(*this) : nullptr;
}

void ButtonGem::setGem(const Gem& gem) {
    m_gemId = gem.insId;
    m_gemTypeId = gem.getType().m_iID;
    m_isLockedSlot = false;
    showFace({
        .style = gem.getType().m_sClientRes,
        .name = escapeMarkup(gem.getType().m_sDisplayName),
        .level = tr("GEM_LEVEL_#0", gem.getLevel()),
        .isNew = gem.isNew,
        .isLocked = gem.locked,
    });
}

void ButtonGem::setGem(int gemId) {
    // An id that the bag lacks leaves the previous gem on the button; it does not empty the slot.
    if (const Gem* gem = HandlerGem::getInstance()->getGem(gemId))
        setGem(*gem);
}

void ButtonGem::setEmpty() {
    m_gemId = m_gemTypeId = 0;
    m_isLockedSlot = false;
    showFace({});
}

void ButtonGem::setLocked() {
    m_gemId = m_gemTypeId = 0;
    m_isLockedSlot = true;
    // The picture alone tells a locked slot. isLocked stays false, because that mark belongs to a
    // gem that is itself locked.
    showFace({.style = "bs_m_piclock"});
}

void ButtonGem::showFace(const Face& face) {
    if (m_PicGem)
        m_PicGem->setBgStyle(face.style.empty() ? NULL_STRING : face.style);
    if (m_PicNew)
        m_PicNew->setVisible(face.isNew);
    if (m_PicLock)
        m_PicLock->setVisible(face.isLocked);
    if (m_LblName)
        m_LblName->setText(face.name);
    if (m_LblLevel)
        m_LblLevel->setText(face.level);
}

bool ButtonGem::isToggleChecked() const {
    // A layout without the toggle reads as unchecked, and below as disabled.
    return m_SelectAll && m_SelectAll->isChecked();
}

void ButtonGem::setToggleCheck(bool checked) {
    if (m_SelectAll)
        m_SelectAll->setChecked(checked);
}

bool ButtonGem::isToggleEnable() const {
    return m_SelectAll && m_SelectAll->isEnabled();
}

void ButtonGem::setToggleEnable(bool enabled) {
    if (m_SelectAll)
        m_SelectAll->setEnabled(enabled);
}

void ButtonGem::setTip(std::string_view text) {
    Button::setTip(text);
    if (m_PicGem)
        m_PicGem->setTip(text);
}

void ButtonGem::onClicked() {
    if (const Gem* gem = HandlerGem::getInstance()->getGem(m_gemId))
        MsgBoxGemInfo::open(*gem, m_showsOperateButtons);
}

bool ButtonGemHeadEx::postAttachedFromXml() {
    m_PanelStar = find("m_PanelStar");
    return ButtonGem::postAttachedFromXml();
}

void ButtonGemHeadEx::setGem(const Gem& gem) {
    const bool isOpen = FunctionLockConfig::getInstance()->isOpen(E_FUNCTION_ID::GemBackpack);
    if (isOpen) {
        ButtonGem::setGem(gem);
    } else {
        // Emptying comes before the label is set, because showFace overwrites the name. It also
        // clears the ids, so the hidden gem cannot be read from the button.
        setEmpty();
        if (m_LblName)
            m_LblName->setText(tr("CARDS_INFO_UNKNOWN"));
    }
    setEnabled(isOpen);
    setGrayed(!isOpen || !HandlerGem::getInstance()->hooks.isCollected(gem.getType().m_iID));
    setBgStyle(isOpen ? "bs_formal_icon_a033_02" : NULL_STRING);
    if (m_PicGem)
        m_PicGem->setPieceInfo(isOpen ? NULL_STRING : "formal_icon_a312");

    if (!m_PanelStar)
        return;
    m_PanelStar->setVisible(isOpen);
    for (int index = 0; index < GemConfig::kMaxStar; ++index) {
        // Children count from 0: a gem of three stars shows children 0 to 2 and hides the rest. A
        // panel with fewer children is accepted.
        if (IWindow* star = m_PanelStar->getChildByIndex(index))
            star->setVisible(index < gem.getType().m_iStar);
    }
}

} // namespace qf
