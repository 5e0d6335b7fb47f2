/*
 * Sends the tower requests and stores what comes back: buffs, tower states and materials in this
 * handler, level and price tables in JointWarCfg. Answers to a contribution or a purchase just
 * report the outcome, and the new amounts arrive with a tower info message.
 */
#include "base/Translate.h"
#include "game/war/model/HandlerWar.h"
#include "game/war/model/JointWarCfg.h"

// The lines' towers: what the player gives to build them, the materials bought for it, and the buffs that they lend.

namespace qf {
namespace {

using WarEvent = HandlerWarEvent;

} // namespace

// Requests

bool HandlerWar::requestBattleBuff() {
    return sendMessage(MsgBattleTowerGetMyInfoReq());
}

bool HandlerWar::requestTowerInfo() {
    return sendMessage(MsgBattleTowerGetBattleTowerBuildReq());
}

// The tables are fetched once: after they have loaded, true comes back with nothing sent, so no
// new answer follows for a caller to wait on.
bool HandlerWar::requestTowerCfg() {
    if (JointWarCfg::getInstance()->m_towerCfgLoaded)
        return true;
    return sendMessage(MsgBattleTowerGetCfg());
}

bool HandlerWar::requestBattleLineList() {
    return sendMessage(MsgBattleGetLineBuff());
}

bool HandlerWar::requestTowerContribute(int line) {
    MsgBattleTowerContributeReq request;
    request.line = line;
    return sendMessage(request);
}

bool HandlerWar::requestBuyMaterial(int buyId) {
    MsgBattleTowerBuyMaterialReq request;
    request.buyId = buyId;
    return sendMessage(request);
}

// Messages

void HandlerWar::onMsgBattleBuffRes(const MsgBattleTowerMyInfo& message) {
    m_buffs = message.entries;
    dispatchEvent(WarEvent::WAR_BATTLE_BUFF_INFO);
}

void HandlerWar::onMsgBattleTowerContributeRes(const MsgBattleTowerContributeRes& answer) {
    if (answer.result != E_BATTLE_RES::Ok)
        notifyMsg(answer.result);
    else
        hooks.showSuccess(tr("WAR_DONATE_SUCCEED"));
}

void HandlerWar::onMsgBattleTowerBuyMaterialRes(const MsgBattleTowerBuyMaterialRes& answer) {
    if (answer.result != E_BATTLE_RES::Ok)
        notifyMsg(answer.result);
    else
        hooks.showSuccess(tr("WAR_BUY_MATERIAL_SUCCEED"));
}

void HandlerWar::onMsgBattleTowerBattleFieldBuild(const MsgBattleTowerBattleFieldBuild& message) {
    // On a refusal the earlier towers, materials and score stay, and the event is still sent, so
    // listeners have to cope with unchanged data.
    if (message.result != E_BATTLE_RES::Ok) {
        notifyMsg(message.result);
    } else {
        m_towerInfos = message.towers;
        m_towerMaterials = message.materials;
        m_construction = message.constructionScore;
    }
    dispatchEvent(WarEvent::RECEIVE_TOWER_INFO);
}

void HandlerWar::onMsgBattleTowerCfg(const MsgBattleTowerCfg& config) {
    JointWarCfg::getInstance()->initialize(config.materialOffers, config.towerLevels, config.contributionLevels);
}

void HandlerWar::onMsgBattleLineListRes(const MsgBattleLineBuff& answer) {
    // Every result goes to notifyMsg here, Ok included, but the buffs are replaced on success
    // alone.
    if (answer.result == E_BATTLE_RES::Ok)
        m_lineBuffs = answer.lineBuffs;
    notifyMsg(answer.result);
    dispatchEvent(WarEvent::WAR_BATTLE_LINE_INFO);
}

} // namespace qf
