/*
 * Sends the player's stronghold, reinforcement, ranking, warehouse, points and report requests as
 * messages, and folds the answers into state shared by the whole class. War state lives in m_war,
 * rankings in m_rankings, and personal records in m_records, which m_recordsOwner ties to one
 * player. Where an answer carries a result, notify usually looks at it first, and a true return
 * means there is nothing to apply. Handlers then store the data and raise a WarEvent, or show a
 * notice and ask for fresh lists. Hold answers only update entries already in m_war, so the holds
 * must be loaded before their details arrive.
 */
#include "base/StringBuilder.h"
#include "game/common/model/MonsterNameConfig.h"
#include "game/common/model/Prompts.h"
#include "game/legionwar/model/LegionConfig.h"
#include "game/legionwar/model/LegionNewWar.h"
#include "game/legionwar/model/NewWarRules.h"
#include "game/role/model/HandlerRole.h"

#include <algorithm>

// The strongholds of the war and the calls for reinforcements; the rankings, the warehouse, the points log and the
// reports.

namespace qf {
namespace {

using R = E_GUILD_WAR_RESPONSE;
using WarEvent = HandlerLegionEvent;

} // namespace

// Strongholds and reinforcements

const std::vector<GuildWar_Reinforcements>& LegionNewWar::getNewWarGather() {
    // Reading the list outside the fight stage empties it, so calls left from an earlier fight are
    // not shown. This is why the getter is not const.
    if (!isNewWarStage(NEWWAR_STAGE_FIGHT))
        m_war.m_newWarGathers.clear();
    // The reference is to the live member: the next list answer replaces its contents, so a caller
    // that needs a stable list must copy it.
    return m_war.m_newWarGathers;
}

int32_t LegionNewWar::getNewWarGatherDuration(int32_t gatherId) const {
    return NewWarRules::gatherDuration(m_war, config(), gatherId);
}

// Decides from local state alone and sends nothing; the server still gives its own result when the
// troop is really sent.
E_GUILD_WAR_RESPONSE LegionNewWar::canDispatchTroops(int32_t holdId, int64_t guildId) const {
    return NewWarRules::canDispatchTroops(m_war, config(), asker(), holdId, guildId);
}

void LegionNewWar::requestNewWarHoldDetail(const std::vector<int32_t>& holdIds) {
    if (holdIds.empty())
        return;
    MsgGuildWarHoldDetailsReq request;
    request.holdIds = holdIds;
    sendMessage(request);
}

void LegionNewWar::requestNewWarFight(int32_t troopId, int32_t holdId) {
    const HoldPointCfg* hold = m_war.findHold(holdId);
    // A hold that is not in m_war has no known owner, so the flag below could not be filled and
    // nothing is sent.
    if (!hold)
        return;
    MsgGuildWarFightReq request;
    // The test for a positive guild id keeps a player without a guild from matching a hold whose
    // ownerId is also 0. With owner 42 and guild 42 the flag is 1; with owner 0 and guild 0 it is
    // 0.
    request.isOwnHold = hold->ownerId == m_guildId && m_guildId > 0 ? 1 : 0;
    request.holdId = holdId;
    request.troopId = troopId;
    sendMessage(request);
}

void LegionNewWar::requestNewWarGatherList() {
    // The order matters: logRequest comes last, so a request dropped by one of the other
    // conditions is never logged as made.
    if (!isNewWarEnable() || !m_war.m_newWarSignedUp || !isNewWarStage(NEWWAR_STAGE_FIGHT) ||
        !logRequest(REQ_GATHER_LIST))
        return;
    sendMessage(MsgGuildWarReinListReq{});
}

void LegionNewWar::onMsgNewWarHoldDetailRes(const MsgGuildWarHoldDetailsRes& answer) {
    const int64_t at = now();
    // Holds of this kind take both bonuses from their type's configuration; for the others the
    // answer supplies them.
    constexpr int32_t kNoBonusKind = 6;
    for (HoldPointCfg& hold : m_war.m_newWarHolds) {
        const LegionConfig::HoldTypeCfg* type = config().getNewWarHoldTypeCfg(hold.typeId);
        // Looks up each known hold in the answer, not the reverse. A hold that the answer leaves
        // out, or whose type has no configuration, keeps its former values.
        const auto detail = std::ranges::find(answer.details, hold.id, &GuildWar_Holds_Details::holdId);
        if (!type || detail == answer.details.end())
            continue;
        // A time that is not in the future is stored as 0. At 1000, a next point time of 1060 is
        // kept, while 1000 or 900 becomes 0.
        hold.pointTime = detail->nextPointTime > at ? detail->nextPointTime : 0;
        hold.rewardTime = detail->nextRewardTime > at ? detail->nextRewardTime : 0;
        hold.atkBonus = hold.kind == kNoBonusKind ? type->m_iAddAtk : detail->atkBuff;
        hold.hpBonus = hold.kind == kNoBonusKind ? type->m_iAddHp : detail->hpBuff;
        const int32_t level = detail->level;
        hold.defLevel = level;
        // Both next-level values are cleared first, so that a hold with no further level ends with
        // 0 and not with the figures of its former level.
        hold.nextLevelCost = 0;
        hold.nextDefCap = 0;
        // The attackers are split at the cap: with a cap of 5, a count of 7 gives 5 shown and 2
        // waiting, and a count of 3 gives 3 and 0.
        hold.atkShown = std::min(detail->attackerCount, hold.atkCap);
        hold.atkWaiting = std::max(detail->attackerCount - hold.atkCap, 0);
        const auto raises = static_cast<int32_t>(type->m_vAddCardNum.size());
        // Levels count from 1 but the table from 0, so level 2 reads entry 1. Level 0 has no raise
        // yet and uses the type's base number. The range test keeps the index inside the table.
        hold.defCap = level >= 1 && level <= raises ? type->m_vAddCardNum[level - 1] : type->m_iDefGroupNum;
        hold.defShown = std::min(detail->defenderCount, hold.defCap);
        hold.defWaiting = std::max(detail->defenderCount - hold.defCap, 0);
        // The level is used as an index below, so a negative one must stop here.
        if (level < 0)
            continue;
        // The same table read without the minus one gives the next level's cap. With three raises,
        // level 1 has its cap from entry 0 and its next cap from entry 1; at level 3 the next cap
        // stays 0.
        if (level < raises)
            hold.nextDefCap = type->m_vAddCardNum[level];
        if (level < static_cast<int32_t>(type->m_vCostPoint.size()))
            hold.nextLevelCost = type->m_vCostPoint[level];
    }
    // Raised once after the loop, so listeners see all the holds updated together, and it comes
    // even if no hold matched.
    raiseNewWar(WarEvent::LEGION_NEWWAR_HOLD_DETAIL);
}

void LegionNewWar::onMsgNewWarFightRes(const MsgGuildWarFightRes& answer) {
    if (notify(answer.result, 0,
               formatText("S-TroopFight-#0-#1-#2-", answer.isOwnHold, answer.holdId, answer.troopId))) {
        // These two results mean that the local picture of the hold no longer agrees with the
        // server's, so the main war data is asked for again. Other refusals change nothing.
        if (answer.result == R::HoldCannotBeDefended || answer.result == R::HoldCannotBeAttacked)
            requestNewWarMain();
        return;
    }
    notice("LEGION_NEWWAR_RES_SUCC_DISPATCH_TROOP");
    // The troop's new state is not set here but fetched. Passing true sends the request even when
    // logRequest would hold it back.
    requestNewWarMilitary(kListMine, true);
    requestNewWarMain();
}

void LegionNewWar::onMsgNewWarGatherListRes(const MsgGuildWarReinListRes& answer) {
    // Stamped before the result is looked at, so a refused answer counts as an answer for the
    // request timing too.
    m_war.m_newWarRequestTimes[REQ_GATHER_LIST] = now();
    if (notify(answer.result, 0, "S-GatherList"))
        return;
    m_war.m_newWarGathers = answer.reinforcements;
    raiseNewWar(WarEvent::LEGION_NEWWAR_GATHER_LIST);
}

void LegionNewWar::requestNewWarHoldTeam(int32_t holdId) {
    // Only negative ids are dropped; 0 is sent like any other id.
    if (holdId < 0)
        return;
    MsgGuildWarHoldTroopsReq request;
    request.holdId = holdId;
    sendMessage(request);
}

// The meaning of key depends on the flag: a monster id, narrowed to 32 bits, or a full 64-bit
// player id. The answers come back through two different handlers, which meet again in
// showViewedGroup.
void LegionNewWar::requestNewWarPlayerInfo(int32_t troopId, int64_t key, bool monster) {
    if (monster) {
        MsgGuildWarMonsterDetailReq request;
        request.monsterId = static_cast<int32_t>(key);
        request.troopId = troopId;
        sendMessage(request);
        return;
    }
    MsgGuildWarTroopDetailReq request;
    request.playerId = key;
    request.troopId = troopId;
    sendMessage(request);
}

// The second argument is an index that goes to the server as it is, not a length of time. Both
// parameters are int32_t, so the compiler will not catch a swapped pair.
void LegionNewWar::requestNewWarCallGather(int32_t holdId, int32_t durationIndex) {
    MsgGuildWarReinforcementsReq request;
    request.durationIndex = durationIndex;
    request.holdId = holdId;
    sendMessage(request);
}

void LegionNewWar::requestNewWarJoinGather(int32_t gatherId, int32_t troopId) {
    MsgGuildWarJoinReinforcementsReq request;
    request.gatherId = gatherId;
    request.troopId = troopId;
    sendMessage(request);
}

void LegionNewWar::requestNewWarGatherRetreat(int32_t gatherId) {
    MsgGuildWarRetreatReinReq request;
    request.gatherId = gatherId;
    sendMessage(request);
}

void LegionNewWar::requestNewWarAddProtect(int32_t holdId) {
    MsgGuildWarAddProtectTimeReq request;
    request.holdId = holdId;
    sendMessage(request);
}

void LegionNewWar::requestNewWarAddDefGroupMax(int32_t holdId) {
    MsgGuildWarHoldUpLevReq request;
    request.holdId = holdId;
    sendMessage(request);
}

void LegionNewWar::requestNewWarAbandHold(int32_t holdId) {
    MsgGuildWarGuildRetreatReq request;
    request.holdId = holdId;
    sendMessage(request);
}

void LegionNewWar::onMsgNewWarCallGatherRes(const MsgGuildWarReinforcementsRes& answer) {
    // The list is asked for whatever the result, since a refusal can also mean that the local list
    // is out of date. The request still passes through its own conditions and may be dropped.
    requestNewWarGatherList();
    // The hold id goes to notify as its second argument here, where the other handlers in this
    // part pass 0.
    if (!notify(answer.result, answer.holdId, formatText("S-GatherCreate-#0-", answer.holdId)))
        notice("LEGION_NEWWAR_RES_SUCC_CREATE_GATHER");
}

void LegionNewWar::onMsgNewWarJoinGatherRes(const MsgGuildWarJoinReinforcementsRes& answer) {
    requestNewWarGatherList();
    // Joining changes the troop as well as the call, so the player's own troops are fetched too,
    // past the request limit.
    requestNewWarMilitary(kListMine, true);
    if (!notify(answer.result, 0, formatText("S-GatherJoin-#0-#1", answer.gatherId, answer.troopId)))
        notice("LEGION_NEWWAR_RES_SUCC_JOIN_GATHER");
}

void LegionNewWar::onMsgNewWarGatherRetreatRes(const MsgGuildWarRetreatReinRes& answer) {
    requestNewWarGatherList();
    requestNewWarMilitary(kListMine, true);
    if (!notify(answer.result, 0, "S-GatherDelete"))
        notice("LEGION_NEWWAR_RES_SUCC_RETREAT_GATHER");
}

void LegionNewWar::onMsgNewWarAbandHoldRes(const MsgGuildWarGuildRetreatRes& answer) {
    // Asks for the war data on success and refusal alike; the hold is not removed locally, so it
    // stays in m_war until that answer comes.
    requestNewWar();
    if (!notify(answer.result, 0, formatText("S-HoldDelete-#0-", answer.holdId)))
        notice("LEGION_NEWWAR_RES_ABAND_HOLD_SUCC");
}

void LegionNewWar::onMsgNewWarAddProtectRes(const MsgGuildWarAddProtectTimeRes& answer) {
    if (notify(answer.result, 0, formatText("S-HoldProtectAdd-#0-", answer.holdId)))
        return;
    // The answer names only the hold, so its new times have to be fetched through the detail
    // request.
    requestNewWarHoldDetail({answer.holdId});
    notice("LEGION_NEWWAR_RES_SUCC_ADD_PROTECT");
}

void LegionNewWar::onMsgNewWarAddDefGroupMaxRes(const MsgGuildWarHoldUpLevRes& answer) {
    if (notify(answer.result, 0, formatText("S-HoldDefenseAdd-#0-", answer.holdId)))
        return;
    requestNewWarHoldDetail({answer.holdId});
    notice("LEGION_NEWWAR_RES_ADD_DEFGROUP_MAX_SUCC");
}

// Stores the troops at one hold, then recounts that hold from the full lists before cutting the
// stored ones to the caps. The counts therefore include the troops that are cut off.
void LegionNewWar::onMsgNewWarHoldTeamRes(const MsgGuildWarHoldTroopsRes& answer) {
    if (notify(answer.result, 0, formatText("S-HoldTeam-#0-", answer.holdId)))
        return;
    m_war.m_newWarAtkTroops = answer.attackers;
    m_war.m_newWarDefTroops = answer.defenders;
    m_war.m_newWarMonsterTroops = answer.monsters;
    // For monsters the name field arrives as a key for the name table. It is replaced in the
    // stored copy and cut to the name limit.
    for (GuildWar_Troop_Summary& monster : m_war.m_newWarMonsterTroops)
        monster.name = fitText(MonsterNameConfig::getInstance()->getMonsterName(monster.name.str()), kMaxNameBytes);
    if (HoldPointCfg* hold = m_war.findHold(answer.holdId)) {
        const auto attackers = static_cast<int32_t>(answer.attackers.size());
        hold->atkShown = std::min(attackers, hold->atkCap);
        hold->atkWaiting = std::max(attackers - hold->atkCap, 0);
        // Monsters, when there are any, are counted in place of player defenders; the two are not
        // added together.
        const auto defenders =
            static_cast<int32_t>(answer.monsters.empty() ? answer.defenders.size() : answer.monsters.size());
        hold->defShown = std::min(defenders, hold->defCap);
        hold->defWaiting = std::max(defenders - hold->defCap, 0);
        // With 12 attackers and a cap of 10, the hold shows 10, has 2 waiting, and the list keeps
        // its first 10. The size test also keeps resize from adding blank troops to a shorter
        // list.
        if (hold->atkCap >= 0 && attackers > hold->atkCap)
            m_war.m_newWarAtkTroops.resize(static_cast<size_t>(hold->atkCap));
        // A negative cap would become a huge number in the cast to size_t, so it is left out here.
        if (hold->defCap >= 0) {
            const auto cap = static_cast<size_t>(hold->defCap);
            for (auto* troops : {&m_war.m_newWarDefTroops, &m_war.m_newWarMonsterTroops}) {
                if (troops->size() > cap)
                    troops->resize(cap);
            }
        }
    }
    raiseNewWar(WarEvent::LEGION_NEWWAR_HOLD_TEAM);
}

void LegionNewWar::showViewedGroup(const MirroCardGroup& group, bool monster) {
    m_war.viewedGroup = group;
    if (monster)
        m_war.viewedGroup.name =
            fitText(MonsterNameConfig::getInstance()->getMonsterName(group.name.str()), kMaxNameBytes);
    raiseNewWar(WarEvent::LEGION_NEWWAR_CARDGROUP_VIEW);
}

void LegionNewWar::onMsgNewWarPlayerInfoRes1(const MsgGuildWarTroopDetailRes& answer) {
    if (notify(answer.result, 0, formatText("S-TroopScan-#0-#1-", answer.playerId, answer.troopId))) {
        // A refusal raises no view event, so this hook is how a waiting caller learns that no
        // group will come.
        newWarHooks.troopViewRefused();
        return;
    }
    showViewedGroup(answer.group, false);
}

void LegionNewWar::onMsgNewWarMonsterDetailRes(const MsgGuildWarMonsterDetailRes& answer) {
    if (notify(answer.result, 0, formatText("S-MonsterScan-#0-#1-", answer.monsterId, answer.troopId))) {
        newWarHooks.troopViewRefused();
        return;
    }
    showViewedGroup(answer.group, true);
}

// Rankings, the warehouse, the points log and the reports

void LegionNewWar::requestGetRewardCfg(E_GW_REWARDTYPE type) {
    MsgGWRankRewardCfgReq request;
    request.rankType = static_cast<uint8_t>(type);
    sendMessage(request);
}

void LegionNewWar::requestGWRankInfoReq(E_GW_REWARDTYPE type) {
    MsgGWRankInfoReq request;
    // Sends the version of the list already held, taken from m_rankings, along with the request.
    request.listKey = m_rankings.getRankVersion(type);
    request.rankType = static_cast<uint8_t>(type);
    sendMessage(request);
}

void LegionNewWar::requestGetRewardReq(E_GW_REWARDTYPE type) {
    MsgGWGetRewardReq request;
    request.rankType = static_cast<uint8_t>(type);
    sendMessage(request);
}

bool LegionNewWar::requestRangeInitList() {
    requestGetRewardCfg(GW_REWARD_GUILD);
    requestGetRewardCfg(GW_REWARD_PERSON);
    requestGWRankInfoReq(GW_REWARD_GUILD);
    requestGWRankInfoReq(GW_REWARD_PERSON);
    return true;
}

void LegionNewWar::onMsgLegionRewardCfg(const MsgGWRankRewardCfgRes& answer) {
    const auto type = static_cast<E_GW_REWARDTYPE>(answer.rankType);
    // Applied for whatever type the answer names; only the personal and guild types have an event
    // to raise afterwards.
    m_rankings.applyRewardCfg(type, answer);
    if (type == GW_REWARD_PERSON)
        raiseNewWar(WarEvent::LEGION_PERSON_REWARD_CFG);
    else if (type == GW_REWARD_GUILD)
        raiseNewWar(WarEvent::LEGION_GUILD_REWARD_CFG);
}

void LegionNewWar::onMsgGWRankInfoRes(const MsgGWRankInfoRes& answer) {
    const auto type = static_cast<E_GW_REWARDTYPE>(answer.rankType);
    m_rankings.applyRankInfo(type, answer);
    switch (type) {
    case GW_REWARD_GUILD: raiseNewWar(WarEvent::LEGION_GUILD_RANK_LIST); break;
    case GW_REWARD_PERSON: raiseNewWar(WarEvent::LEGION_PERSON_RANK_LIST); break;
    case GW_REWARD_PERSON_IN_GUILD: raiseNewWar(WarEvent::LEGION_PERSONR_IN_GUILD_LIST); break;
    default: break;
    }
}

void LegionNewWar::onMsgGWGetRewardRes(const MsgGWGetRewardRes& answer) {
    if (notify(answer.result, 0, formatText("S-#0-", answer.rankType)))
        return;
    m_rankings.setClaimed(static_cast<E_GW_REWARDTYPE>(answer.rankType));
    raiseNewWar(WarEvent::GET_REWARD);
}

void LegionNewWar::requestNewWarWareHouse() {
    sendMessage(MsgGuildWarCheckStorageReq{});
}

void LegionNewWar::requestNewWarGetWareHouseReward() {
    sendMessage(MsgGuildWarGetStorageReq{});
}

void LegionNewWar::requestNewWarPointsDetail() {
    if (isNewWarEnable() && m_war.m_newWarSignedUp)
        sendMessage(MsgGuildWarPointsDetailReq{});
}

void LegionNewWar::requestNewWarReport() {
    sendMessage(MsgGuildWarReportReq{});
}

// Records read as unclaimed unless they were stored for the player now logged in, so a change of
// character does not show the previous one's state.
int32_t LegionNewWar::getWareHouseState() const {
    return m_recordsOwner == HandlerRole::getInstance()->getPlayerId() ? m_records.m_newWarWareHouseState
                                                                       : WAREHOUSE_UNCLAIMED;
}

const std::vector<GuildWar_PointDetail>& LegionNewWar::getPointDetails() const {
    // Static because the method returns a reference, which must still refer to a living object
    // after the call ends.
    static const std::vector<GuildWar_PointDetail> kNone;
    return m_recordsOwner == HandlerRole::getInstance()->getPlayerId() ? m_records.m_newWarPointDetails : kNone;
}

void LegionNewWar::onMsgNewWarWareHouseRes(const MsgGuildWarCheckStorageRes& answer) {
    if (notify(answer.result, 0, "S-"))
        return;
    m_records.m_newWarWareHouse = answer.rewards;
    m_records.m_newWarWareHouseState = answer.claimState;
    m_recordsOwner = HandlerRole::getInstance()->getPlayerId();
    raiseNewWar(WarEvent::LEGION_NEWWAR_WAREHOUSE_UPDATE);
}

void LegionNewWar::onMsgNewWarGetWareHouseRewardRes(const MsgGuildWarGetStorageRes& answer) {
    // A refused claim tells nothing: the button stays as it was, to be tried again.
    if (answer.result == R::Ok)
        m_records.m_newWarWareHouseState = WAREHOUSE_CLAIMED;
    // Raised after a refusal as well, so that listeners can leave their waiting state.
    raiseNewWar(WarEvent::LEGION_NEWWAR_WAREHOUSE_UPDATE);
}

void LegionNewWar::onMsgNewWarPointsDetailRes(const MsgGuildWarPointsDetailRes& answer) {
    if (notify(answer.result, 0, "S-"))
        return;
    m_records.m_newWarPointDetails = answer.entries;
    m_recordsOwner = HandlerRole::getInstance()->getPlayerId();
    raiseNewWar(WarEvent::LEGION_NEWWAR_POINT_DETAIL);
}

void LegionNewWar::onMsgNewWarReportRes(const MsgGuildWarReportRes& answer) {
    // Reports come in parts. Each part is stored at once, but listeners are told only after the
    // last, so they never get the event for a half-filled list.
    m_records.applyReports(answer);
    if (answer.isLastPart != 0)
        raiseNewWar(WarEvent::LEGION_NEWWAR_REPORT);
}

} // namespace qf
