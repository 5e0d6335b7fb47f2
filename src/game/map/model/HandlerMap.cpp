/*
 * Turns the server's campaign messages into changes to the map records inherited from
 * CampaignMaps, and sends the player's requests about them. Handlers that change a record do so
 * before they dispatch a HandlerMapEvent, so listeners can read the new state from the singleton.
 * Starting a fight sets m_requestState to FightRequested, which holds back entering, exploring,
 * fighting and buying explore resets until a result arrives, combat ends or the data is reset.
 * Other systems hear of progress through the hooks that fillHooks installs.
 */
#include "game/map/model/HandlerMap.h"

#include "base/Log.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/GameResMgr.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/Prompts.h"
#include "game/equip/model/HandlerEquip.h"
#include "game/lobby/model/HandlerMisc.h"
#include "game/map/model/MissionRules.h"
#include "game/maze/model/HandlerMaze.h"
#include "game/quests/model/HandlerAssistant.h"
#include "game/role/model/HandlerRole.h"
#include "protocol/messages/Mall.h"
#include "protocol/messages/Packs.h"

#include <algorithm>
#include <utility>

namespace qf {
namespace {

// Arrives in exploreUsed in place of a count. onMsgSearchMapAreaRes then takes the answer as a
// refusal even if its result is Ok, so -1 is not stored as a number of explores.
constexpr int32_t kExploreFailed = -1;

using ExploreResult = MsgSearchMapAreaRes::Result;
constexpr ResultText<ExploreResult> kExploreRefusals[] = {
    {ExploreResult::Failed, "tan suo shi bai"},        {ExploreResult::WrongArea, "cuo wu de guan ka shu"},
    {ExploreResult::AreaLocked, "guan ka wei kai qi"}, {ExploreResult::NoExploresLeft, "mei you tan suo ci shu"},
    {ExploreResult::NotEnoughEnergy, "mei you ti li"},
};

using AwardResult = MsgMapStarAwardRes::Result;
constexpr ResultText<AwardResult> kAwardRefusals[] = {
    {AwardResult::NoSuchAward, "mei you ci jiang li"},
    {AwardResult::ConditionNotMet, "tiao jian bu man zu"},
};

using PackResult = MsgMapShopBuyResult::Result;
// These keys end in an alert, not in a notice like the two tables above.
constexpr ResultText<PackResult> kPackRefusals[] = {
    {PackResult::NoMoney, "MAP_RECOMMEND_RES_FAIL_MONEY"},
    {PackResult::NoPurchasesLeft, "MAP_RECOMMEND_RES_FAIL_NOBUYCOUNT"},
    {PackResult::SystemError, "MAP_RECOMMEND_RES_FAIL_SYS"},
    {PackResult::Other, "MAP_RECOMMEND_RES_FAIL_OTHER"},
};

// Serves any message that has both a mapId and an areaId; its other fields keep their defaults.
template <class Request>
Request aboutArea(int32_t mapId, int32_t areaId) {
    Request request;
    request.mapId = mapId;
    request.areaId = areaId;
    return request;
}

AreaEnemy toEnemy(const MsgMapMonsterInfoRes::Enemy& record) {
    EquipBonus equipment = HandlerEquip::findEquipAttrAndSkill(record.equipModifiers, record.equipSkillIds);
    AreaEnemy enemy{.monsterHero = record.heroDefId,
                    .monsterHeroGems = record.heroGemDefIds,
                    .monsterCardGems = record.cardGemDefIds,
                    .monsterEquipAttrs = std::move(equipment.attrs),
                    .monsterEquipSkills = std::move(equipment.skills)};
    // Empty slots are dropped, and a card's extra skill is taken from the same slot, so the two
    // lists stay parallel. Cards {0, 501, 502} with skills {0, 0, 9} become {501, 502} and {0, 9}:
    // the 0 of card 501 must stay, or 9 would move to the wrong card.
    for (size_t slot = 0; slot < record.cardDefIds.size(); ++slot) {
        if (record.cardDefIds[slot] > 0) {
            enemy.monsterCards.push_back(record.cardDefIds[slot]);
            enemy.monsterCardSkills.push_back(record.extraSkillIds[slot]);
        }
    }
    for (const int32_t defId : record.artifactDefIds) {
        if (defId > 0)
            enemy.monsterArtifacts.push_back(defId);
    }
    return enemy;
}

} // namespace

HandlerMap* HandlerMap::getInstance() {
    // Allocated on first use and not destroyed at exit, so terminate does the cleaning up.
    static auto* instance = new HandlerMap;
    return instance;
}

bool HandlerMap::initialize() {
    subscribe(&HandlerMap::onMsgMapInfo);
    subscribe(&HandlerMap::onMsgMapAreaInfo);
    subscribe(&HandlerMap::onMsgAreaFightResult);
    // Extra awards go straight to the hook; nothing of them is kept here.
    subscribe([this](const MsgMapExtraAwards& awards) { hooks.announceExtraAwards(awards); });
    subscribe(&HandlerMap::onMsgFightlogInfos);
    // The message type is spelled out because this handler takes no parameter to deduce it from.
    subscribe<MsgMapBonusUpdate>(&HandlerMap::onMsgMapBonusUpdate);
    subscribe(&HandlerMap::onMsgSearchMapAreaRes);
    subscribe(&HandlerMap::onMsgMapStarAwardRes);
    subscribe(&HandlerMap::onMsgMapAreaMonsterInfoRes);
    subscribe(&HandlerMap::onMsgMapShopBuyRes);
    subscribe(&HandlerMap::onMsgMapShopInfoRes);
    m_subscriptions.listen(*HandlerCommon::getInstance(), HandlerCommonEvent::NORMAL_BUY_UPDATE,
                           &HandlerMap::onBuySearchUpdate);
    m_subscriptions.listen(*HandlerCombat::getInstance(), HandlerCombatEvent::COMBAT_END, &HandlerMap::onCombatEnd);
    fillHooks();
    return true;
}

// Lets the function locks and GameResMgr ask about progress through callbacks. Until
// MsgMapBonusUpdate sets m_dataReady, hasCampaignProgress answers false, so a lock can tell "not
// yet known" from "not passed".
void HandlerMap::fillHooks() {
    FunctionLockConfig::Hooks& locks = FunctionLockConfig::getInstance()->hooks;
    locks.hasCampaignProgress = [this] { return m_dataReady; };
    locks.isStagePassed = [this](const CampaignStage& at) { return isPassMapArea(at.map, at.area, at.stage); };

    GameResMgr::getInstance()->getCampaignHooks().isLevelUnlocked = std::bind_front(&HandlerMap::isLevelUnlocked, this);
    // The handler listens to its own events here: after each of these three the answer of
    // isLevelUnlocked may differ, so GameResMgr is told to look again.
    m_subscriptions.listen(
        *this, {HandlerMapEvent::ADD_NEW_MAP, HandlerMapEvent::MAP_AREA_UPDATE, HandlerMapEvent::MAP_UPDATE},
        [] { GameResMgr::getInstance()->onCampaignUpdate(); });
}

// The subscriptions go first, so no handler fills the records again after reset. The fight result
// needs its own line because reset leaves it alone.
void HandlerMap::terminate() {
    unsubscribeAll();
    m_subscriptions.clear();
    reset();
    m_fightResult = {};
}

// Pointers to maps and areas dangle once the records are forgotten. MAP_CLEAR goes out last, when
// listeners already find no maps and the state is Idle. Clearing m_shopInfoRequested lets the next
// session ask for the shop again.
bool HandlerMap::reset() {
    forgetMaps();
    m_requestState = RequestState::Idle;
    m_dataReady = m_guideHint = m_shopInfoRequested = false;
    dispatchEvent(HandlerMapEvent::MAP_CLEAR);
    return true;
}

// Requests

bool HandlerMap::checkIdle() const {
    // A refusal is only logged, so callers that must tell the player have to use the return value.
    if (m_requestState != RequestState::Idle)
        logError("wrong state %d", static_cast<int>(m_requestState));
    return m_requestState == RequestState::Idle;
}

void HandlerMap::requestEnterMapArea(int32_t mapId, int32_t areaId) const {
    if (checkIdle())
        sendMessage(aboutArea<MsgJoinMapArea>(mapId, areaId));
}

// Energy equal to the cost is enough. When it is short, the idle check is not reached: either a
// purchase of energy is requested, while its count is below the maximum, or a notice names the
// cost. Both ways return false, so the explore itself must be requested again later.
bool HandlerMap::requestExploreMapArea(int32_t mapId, int32_t areaId) const {
    const DefineConfig& defines = *DefineConfig::getInstance();
    if (HandlerRole::getInstance()->getEnergy() >= defines.MapSearchCostEnergy)
        return checkIdle() && sendMessage(aboutArea<MsgSearchMapArea>(mapId, areaId));

    const HandlerCommon& common = *HandlerCommon::getInstance();
    if (common.findCountByType(E_NORMAL_BUY_TYPE::Energy) < defines.getMaxCountByType(E_NORMAL_BUY_TYPE::Energy))
        HandlerMaze::getInstance()->requestNormalBuy(E_NORMAL_BUY_TYPE::Energy);
    else
        notice("ti li bu zu #0 dian", defines.MapSearchCostEnergy);
    return false;
}

void HandlerMap::requestStartMapAreaFight(int32_t mapId, int32_t areaId, std::string conditionText) {
    // The state changes only if HandlerCombat accepted the request. Setting it after a refusal
    // would block the other requests for a fight that was not asked for.
    if (checkIdle() && HandlerCombat::getInstance()->requestAreaFight(mapId, areaId, std::move(conditionText)))
        m_requestState = RequestState::FightRequested;
}

bool HandlerMap::requestBuyMapSearchTimes(int32_t mapId, int32_t areaId, int32_t level) const {
    if (!checkIdle())
        return false;
    MsgNormalBuyReq request;
    request.count = 1;
    request.type = static_cast<int32_t>(E_NORMAL_BUY_TYPE::MapSearchReset);
    // The whole stage travels in one number, which onBuySearchUpdate unpacks with fromCode when
    // the purchase is announced.
    request.param = CampaignStage{mapId, areaId, level}.toCode();
    return sendMessage(request);
}

void HandlerMap::requestFightLogInfo(int32_t levelKey) const {
    MsgReqFightLogInfo request;
    request.levelKey = levelKey;
    sendMessage(request);
}

void HandlerMap::requestMapStarAward(int32_t mapId, int32_t awardId) const {
    MsgMapStarAwardReq request;
    request.mapId = mapId;
    request.awardId = awardId;
    sendMessage(request);
}

bool HandlerMap::requestMapShopBuy(int32_t mapId) const {
    MsgMapShopBuyReq request;
    request.mapId = mapId;
    return sendMessage(request);
}

void HandlerMap::requestMapShopInfo() {
    // exchange sets the flag and returns its old value, so the first call sends and later ones do
    // nothing until reset.
    if (!std::exchange(m_shopInfoRequested, true))
        sendMessage(MsgMapShopInfoReq{});
}

void HandlerMap::requestMapAreaMonsterInfo(int32_t mapId, int32_t areaId, int32_t level) const {
    MsgMapMonsterInfoReq request;
    request.levelKey = makeMonsterAreaCode(mapId, areaId, level);
    sendMessage(request);
}

// The last fight

void HandlerMap::clearAreaFightResult() {
    // The new value is built completely before it is assigned, so the three kept members are still
    // read from the old result. Members not named here return to their defaults.
    m_fightResult = {.passResults = m_fightResult.passResults,
                     .battlePoints = m_fightResult.battlePoints,
                     .pvpPoints = m_fightResult.pvpPoints};
}

// Messages

void HandlerMap::onMsgMapInfo(const MsgMapInfo& message) {
    MAP_tag* map = findMap(message.mapId);
    if (!map) {
        // A map heard of for the first time is read without the update flag, so its open areas are
        // not marked as new.
        addMap().analyzeMapInfo(message, false);
        dispatchEvent(HandlerMapEvent::ADD_NEW_MAP, {.mapId = message.mapId});
        return;
    }
    // Must be read before analyzeMapInfo, which sets Open as soon as one area has progress. A map
    // going from state 0 to Open (1) then gains NewlyOpen (2) and ends at 3; one that was already
    // open gains nothing here.
    const bool wasClosed = map->state == 0;
    map->analyzeMapInfo(message, true);
    if (wasClosed && map->state != 0) {
        if (message.mapId == kFirstMap)
            HandlerAssistant::getInstance()->updateDailyTask();
        map->state |= MAP_tag::NewlyOpen;
    }
    dispatchEvent(HandlerMapEvent::MAP_UPDATE, {.mapId = message.mapId});
}

void HandlerMap::onMsgMapAreaInfo(const MsgMapAreaInfo& message) {
    // An area not yet known is ignored, without an event. The map's own star total and state stay
    // as they were.
    if (MAP_AREA_tag* area = findArea(message.mapId, message.areaId)) {
        area->analyzeAreaInfo(message.area, true);
        dispatchEvent(HandlerMapEvent::MAP_AREA_UPDATE, {.mapId = message.mapId, .areaId = message.areaId});
    }
}

// The arrival of this message is itself the sign that the maps are complete, so its content is not
// read.
void HandlerMap::onMsgMapBonusUpdate() {
    m_dataReady = true;
    dispatchEvent(HandlerMapEvent::MAP_DATA_INIT);
}

void HandlerMap::onMsgAreaFightResult(const MsgAreaFightRs& message) {
    // Released before the event goes out, so a listener may start the next request at once.
    m_requestState = RequestState::Idle;
    m_fightResult = {.win = message.win != 0,
                     .exp = message.exp,
                     .coins = message.coins,
                     .honor = message.honor,
                     .clearFlag = message.clearFlag,
                     .scrolls = message.scrolls,
                     .passResults = message.passResults,
                     .doubleMarks = message.doubleMarks,
                     .expBonus = message.expBonus,
                     .adjustType = message.adjustType,
                     .adjustPercent = message.adjustPercent,
                     .battlePoints = message.battlePoints,
                     .pvpPoints = message.pvpPoints};

    // Results of other combat types come this way too and keep kNotCampaign for both ids. Only the
    // two types below take their ids from the last combat's parameters.
    int32_t mapId = HandlerMapEvent::kNotCampaign, areaId = HandlerMapEvent::kNotCampaign;
    const HandlerCombat& combat = *HandlerCombat::getInstance();
    if (combat.getCombatType() == CombatType::Campaign || combat.getCombatType() == CombatType::Custom) {
        mapId = combat.getLastCombatParamInt(HandlerCombat::kMapParam);
        areaId = combat.getLastCombatParamInt(HandlerCombat::kAreaParam);
        if (m_fightResult.win && m_fightResult.clearFlag == MAP_AREA_FIGHT_RESULT_tag::kCleared)
            HandlerMisc::requestAction(MsgLocAction::ACTION_TYPE::AreaFightEnded, mapId, {}, areaId);
    }
    dispatchEvent(HandlerMapEvent::MAP_AREA_FIGHT_RETURN, {.mapId = mapId, .areaId = areaId});
}

/// A fight that was refused, or cut short, gets no result.
void HandlerMap::onCombatEnd() {
    // An end reported while a combat is still running must not release the requests.
    if (!HandlerCombat::getInstance()->isCombatRunning())
        m_requestState = RequestState::Idle;
}

void HandlerMap::onMsgFightlogInfos(const MsgFightlogInfos& message) {
    dispatchEvent(HandlerMapEvent::MAP_FIGHT_LOG_INFO, {.fightLogs = message});
}

void HandlerMap::onMsgSearchMapAreaRes(const MsgSearchMapAreaRes& answer) {
    platformLog(LoginLogId::ExploreAnswered);
    // The server's count replaces the stored one; nothing is added up here.
    if (answer.exploreUsed == kExploreFailed || answer.result != ExploreResult::Ok) {
        noticeResult(kExploreRefusals, answer.result);
        dispatchEvent(HandlerMapEvent::MAP_SEARCH_REFUSED);
    } else if (MAP_AREA_tag* area = findArea(answer.mapId, answer.areaId)) {
        area->exploreUsed = answer.exploreUsed;
        dispatchEvent(HandlerMapEvent::MAP_SEARCH_UPDATE, {.mapId = answer.mapId, .areaId = answer.areaId});
    }
}

void HandlerMap::onBuySearchUpdate(const HandlerCommonEvent& purchase) {
    // HandlerCommon announces purchases of every kind, so anything but a completed explore reset
    // is passed over.
    if (purchase.type != E_NORMAL_BUY_TYPE::MapSearchReset || purchase.state != HandlerCommonEvent::kBought)
        return;
    const auto stage = CampaignStage::fromCode(purchase.param);
    // Explores are counted for the area, so the stage's level is not used. An area with 3 explores
    // used and 1 reset bought ends with 0 and 2.
    if (MAP_AREA_tag* area = findArea(stage.map, stage.area)) {
        area->exploreUsed = 0;
        ++area->resetsBought;
        dispatchEvent(HandlerMapEvent::MAP_SEARCH_UPDATE, {.mapId = stage.map, .areaId = stage.area});
    }
}

void HandlerMap::onMsgMapStarAwardRes(const MsgMapStarAwardRes& answer) {
    if (noticeResult(kAwardRefusals, answer.result))
        return;
    platformLog(LoginLogId::ChestAnswered);
    MAP_tag* map = findMap(answer.mapId);
    const auto* row = DefineConfig::getInstance()->getMapAwardById(answer.mapId);
    if (!map || !row)
        return;
    // The answer names an award by id, but the mask goes by its place in the row, found here by
    // pointer distance. The row's third award has index 2, which sets bit 2 and adds 4 to the
    // mask. The award must therefore point into row->awards, not at a copy.
    if (const auto* award = findRow(row->awards, &DefineConfig::StarAward::awardId, answer.awardId)) {
        map->markAwardClaimed(static_cast<size_t>(award - row->awards.data()));
        dispatchEvent(HandlerMapEvent::MAP_STAR_AWARD_UPDATE);
    }
}

void HandlerMap::onMsgMapAreaMonsterInfoRes(const MsgMapMonsterInfoRes& answer) {
    const auto stage = CampaignStage::fromCode(answer.levelKey);
    MAP_AREA_tag* area = findArea(stage.map, stage.area);
    if (!area)
        return;
    // The records carry no level, so their order gives it: counting up before the store puts the
    // first under 1. Asking again overwrites the same entries.
    int32_t level = 0;
    for (const MsgMapMonsterInfoRes::Enemy& record : answer.enemies)
        area->enemies[++level] = toEnemy(record);
    dispatchEvent(HandlerMapEvent::MAP_AREA_MONSTER_INFO, {.mapId = stage.map, .areaId = stage.area});
}

void HandlerMap::onMsgMapShopInfoRes(const MsgMapShopInfo& answer) {
    // A map without a pack makes setBoughtCount return false, which is ignored so that the
    // remaining maps are still handled.
    for (const MapShopPurchases& purchases : answer.maps)
        setBoughtCount(purchases.mapId, purchases.boughtCount);
    dispatchEvent(HandlerMapEvent::MAP_RECOMMEND_UPDATE);
}

void HandlerMap::onMsgMapShopBuyRes(const MsgMapShopBuyResult& answer) {
    if (const std::string_view refusal = findResultKey(kPackRefusals, answer.result); !refusal.empty())
        alert(tr(refusal));
    else if (answer.result == PackResult::Ok)
        setBoughtCount(answer.map.mapId, answer.map.boughtCount);
    // Taken or refused, the purchase is no longer under way.
    dispatchEvent(HandlerMapEvent::MAP_RECOMMEND_UPDATE);
}

} // namespace qf
