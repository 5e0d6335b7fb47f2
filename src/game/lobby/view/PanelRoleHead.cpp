/*
 * Draws the player's portrait, level, name, experience and VIP mark. The controls are bound once
 * as the layout attaches; onShow then subscribes to the role and menu handlers and draws at once.
 * Each event leads back to updateRoleInfo, which reads everything afresh.
 */
#include "game/lobby/view/PanelRoleHead.h"

#include "game/cards/view/PictureCard.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/lobby/model/HandlerGameMenu.h"
#include "game/lobby/view/MsgBoxEnterName.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"
#include "gui/controls/ProgressBarH.h"

namespace qf {

bool PanelRoleHead::postAttachedFromXml() {
    m_PicFace = bind<PictureCard>("m_PicFace");
    m_LblLevel = bind<RichLabel>("m_LblLevel");
    m_LblName = bind<RichLabel>("m_LblName");
    m_ProgressExp = bind<ProgressBarH>("m_ProgressExp");
    m_PicVip = bind("m_PicVip");
    bindButton("m_BtnHead", &PanelRoleHead::onBtnHeadClicked);
    return true;
}

void PanelRoleHead::onShow() {
    HandlerRole& player = *HandlerRole::getInstance();
    // Clearing first keeps a second onShow, with no close in between, from registering the same
    // listeners twice.
    whileShown().clear();
    whileShown().listen(player,
                        {HandlerRoleEvent::ROLE_INFO_UPDATE, HandlerRoleEvent::ROLE_LEVEL_UP,
                         HandlerRoleEvent::ROLE_CREATE_NAME, HandlerRoleEvent::ROLE_GENDER_CHANGED},
                        &PanelRoleHead::updateRoleInfo);
    // The portrait comes from HandlerGameMenu, not from HandlerRole, so its change needs a
    // subscription of its own.
    whileShown().listen(*HandlerGameMenu::getInstance(), HandlerGameMenuEvent::HEAD_FACE_CHANGE,
                        &PanelRoleHead::updateRoleInfo);
    updateRoleInfo();
}

void PanelRoleHead::updateRoleInfo() {
    const HandlerRole& player = *HandlerRole::getInstance();
    m_PicFace->setHeroInfo(HandlerGameMenu::getInstance()->getShownHeadFace(), GameDefine::CARD_SIZE::Small);
    m_LblLevel->setText(std::to_string(player.getLevel()));
    m_LblName->setText(StringUtilEx::formatSystemFont(player.getName()));
    // The upper bound is at least 1: a level-up cost of 0 gives the range 0 to 1 instead of an
    // empty one.
    m_ProgressExp->setProgress(player.getProfile().exp, 0, std::max(1, player.getLevelUpExp()));
    m_PicVip->setVisible(player.isVip());
}

// The box for entering a name is the fallback, opened when showBox returns false for the profile.
void PanelRoleHead::onBtnHeadClicked() {
    // The profile shows the player's friends, and stands with them.
    if (!MsgboxMgr::getInstance()->showBox("MsgBoxRoleInfo"))
        MsgBoxEnterName::getInstance()->showModal();
}

} // namespace qf
