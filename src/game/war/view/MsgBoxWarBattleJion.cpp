/*
 * Fills a confirmation box with the two camps' figures for one battle zone, keeps that zone, and
 * asks HandlerWar to join it when the player presses OK.
 */
#include "game/war/view/MsgBoxWarBattleJion.h"

#include "game/war/model/HandlerWar.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {

bool MsgBoxWarBattleJion::postAttachedFromXml() {
    m_LblTitle = bind<RichLabel>("m_Panel1/m_LblTitle");
    bind<Picture>("m_Panel1/m_BtnHeadLeft/m_PicBannerLeft");
    bind<Picture>("m_Panel1/m_BtnHeadRight/m_PicBannerRight");
    m_LblRoleLeft = bind<RichLabel>("m_Panel1/m_PanelRoleNum/m_LblRoleLeft");
    m_LblRoleRight = bind<RichLabel>("m_Panel1/m_PanelRoleNum/m_LblRoleRight");
    m_LblScoreLeft = bind<RichLabel>("m_Panel1/m_PanelScoreNum/m_LblScoreLeft");
    m_LblScoreRight = bind<RichLabel>("m_Panel1/m_PanelScoreNum/m_LblScoreRight");
    bindButton("m_BtnClose", &MsgBoxWarBattleJion::closeModal);
    bindButton("m_Panel1/m_BtnCancel", &MsgBoxWarBattleJion::closeModal);
    bindButton("m_Panel1/m_BtnOk", &MsgBoxWarBattleJion::onBtnOk);
    return true;
}

void MsgBoxWarBattleJion::setupUi(E_BATTLE_ZONE zone) {
    // The zone is kept before the field is looked up, so getZone and onBtnOk use the new zone even
    // when no field is found. The labels then keep the texts they had.
    m_zone = zone;
    const HandlerWar::BattleField* field = HandlerWar::getInstance()->getBattleField(zone);
    if (!field)
        return;
    const HandlerWar::Force& unionSide = field->sides[BATTLE_CAMP_UNION];
    const HandlerWar::Force& empire = field->sides[BATTLE_CAMP_EMPIRE];
    m_LblRoleLeft->setInt(unionSide.roleCount);
    m_LblRoleRight->setInt(empire.roleCount);
    m_LblScoreLeft->setInt64(unionSide.score);
    m_LblScoreRight->setInt64(empire.score);
    m_LblTitle->setText(HandlerWar::getBattleZoneName(zone));
}

// Sends the request for the zone last given to setupUi, or BATTLE_ZONE_EAST if there was none, and
// closes without waiting for the answer.
void MsgBoxWarBattleJion::onBtnOk() {
    HandlerWar::getInstance()->requestBattleJoin(m_zone);
    closeModal();
}

} // namespace qf
