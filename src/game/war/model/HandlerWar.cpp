#include "game/war/model/HandlerWar.h"

#include "base/StringBuilder.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/CommonRewards.h"
#include "game/common/model/FunctionId.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/ServerTextNames.h"
#include "game/common/model/StringUtilEx.h"
#include "game/equip/model/HandlerEquip.h"
#include "game/role/model/HandlerRole.h"
#include "game/war/model/JointWarCfg.h"
#include "gui/core/UiSystem.h"
#include "net/HandlerHeartbeat.h"

#include <algorithm>
#include <utility>

namespace qf {
namespace {

using WarEvent = HandlerWarEvent;

constexpr float kTickSeconds = 1.0F;
constexpr int kSecondsAMinute = 60;
constexpr int kSecondsAnHour = 60 * kSecondsAMinute;
constexpr int kSecondsADay = 24 * kSecondsAnHour;
/// Ticks further apart than this are a jump of the clock, as when it is first set by the server or the game comes
/// back from the background, not a late tick: the server's own notices tell what happened meanwhile.
constexpr int64_t kMaxTickGap = 60;
/// A rank code of the overview and the war's end: 20000 plus the rank while a rank reward waits.
constexpr int kRankCodeUnit = 10'000;
constexpr int kRankCodeReward = 2;
constexpr int kRankCodeBase = kRankCodeReward * kRankCodeUnit;
constexpr uint32_t kScoreTierBits = 32;
/// The screens that take the day's end: the deck editor only while it edits a war line-up.
constexpr ScreenId kDayOverScreens[] = {ScreenId::WarLineUp, ScreenId::WarHall, ScreenId::WarBattle,
                                        ScreenId::WarBattleRank, ScreenId::WarTower};
constexpr ScreenId kFightOverScreens[] = {ScreenId::WarHall, ScreenId::WarBattle};
constexpr ScreenId kWarScreens[] = {ScreenId::WarLineUp,     ScreenId::WarBattleVedio, ScreenId::WarChooseForce,
                                    ScreenId::WarHall,       ScreenId::WarBattleJoin,  ScreenId::WarBattle,
                                    ScreenId::WarBattleRank, ScreenId::WarTower};

constexpr ResultText<E_BATTLE_RES> kResults[] = {
    {E_BATTLE_RES::Failed, "WAR_RES_FAIL"},
    {E_BATTLE_RES::Closed, "WAR_RES_FAIL_CLOSE"},
    {E_BATTLE_RES::Full, "WAR_RES_FAIL_FULL"},
    {E_BATTLE_RES::NoForce, "WAR_RES_FAIL_CAMP_NONE"},
    {E_BATTLE_RES::NoZone, "WAR_RES_FAIL_ZONE_NONE"},
    {E_BATTLE_RES::NoLine, "WAR_RES_FAIL_LINE_NONE"},
    {E_BATTLE_RES::Fighting, "WAR_RES_FAIL_FIGHTING"},
    {E_BATTLE_RES::HasForce, "WAR_RES_FAIL_HAVE_CAMP"},
    {E_BATTLE_RES::HasZone, "WAR_RES_FAIL_HAVE_ZONE"},
    {E_BATTLE_RES::NoCard, "WAR_RES_FAIL_NO_CARD"},
    {E_BATTLE_RES::NoHero, "WAR_RES_FAIL_NO_HERO"},
    {E_BATTLE_RES::NoTicket, "WAR_RES_FAIL_NO_TICKET"},
    {E_BATTLE_RES::NotEnoughMoney, "WAR_RES_FAIL_NOT_ENOUGH_MONEY"},
    {E_BATTLE_RES::ReadFileError, "WAR_RES_FAIL_READ_FILE_ERR"},
    {E_BATTLE_RES::DoesNotExist, "WAR_RES_FAIL_NOT_EXIST"},
    {E_BATTLE_RES::UserNotInCache, "WAR_RES_FAIL_USER_NOT_IN_CACHE"},
    {E_BATTLE_RES::NotEnough, "WAR_RES_FAIL_BAD_REQ_NOT_ENOUGH"},
    {E_BATTLE_RES::WrongBattlefield, "WAR_RES_FAIL_BAD_REQ_WRONG_BATTLEFIELD"},
    {E_BATTLE_RES::WrongBuyId, "WAR_RES_FAIL_BAD_REQ_ERROR_BUYID"},
    {E_BATTLE_RES::WrongLevel, "WAR_RES_FAIL_WRONG_LEVEL"},
    {E_BATTLE_RES::BattleDone, "WAR_RES_FAIL_BATTLE_DONE"},
    {E_BATTLE_RES::ServerClosed, "WAR_RES_FAIL_SERVERCLOSE"},
    {E_BATTLE_RES::FunctionLocked, "WAR_RES_FAIL_FUNCTIONLOCK"},
    {E_BATTLE_RES::DataNotInitialized, "WAR_RES_FAIL_DATAINIT"},
};
constexpr std::string_view kOtherResult = "WAR_RES_FAIL_SYS";

using ReliveResult = MsgBattleReliveRes::Result;
constexpr ResultText<ReliveResult> kReliveRefusals[] = {
    {ReliveResult::InvalidCard, "WAR_RELIVE_RES_INVALID_CARDID"},
    {ReliveResult::InvalidHero, "WAR_RELIVE_RES_INVALID_HEROID"},
    {ReliveResult::NotEnoughCash, "WAR_RELIVE_RES_CASH_NOT_ENOUGH"},
    {ReliveResult::NotFallen, "WAR_RELIVE_RES_NO_NEED_RELIVE"},
    {ReliveResult::NotOpen, "WAR_RELIVE_RES_NO_OPEN"},
    {ReliveResult::SystemError, "WAR_RELIVE_RES_SYSTEM_ERROR"},
};
using CureResult = MsgBattleCureRes::Result;
constexpr ResultText<CureResult> kCureRefusals[] = {
    {CureResult::InvalidCard, "WAR_RECOVER_RES_INVALID_CARDID"},
    {CureResult::InvalidHero, "WAR_RECOVER_RES_INVALID_HEROID"},
    {CureResult::NotEnoughCash, "WAR_RECOVER_RES_CASH_NOTENOUGH"},
    {CureResult::NotWounded, "WAR_RECOVER_RES_NEED_TO_CURE"},
    {CureResult::Fallen, "WAR_RECOVER_RES_IS_DEAD"},
    {CureResult::NotOpen, "WAR_RECOVER_RES_NOT_OPEN"},
};

constexpr std::string_view kZoneNameKeys[kBattleZones] = {"WAR_EAST_BATTLE", "WAR_WEST_BATTLE", "WAR_NORTH_BATTLE"};

bool isCardKind(InstanceKind kind) {
    return kind == InstanceKind::Card;
}

bool isIn(std::span<const ScreenId> screens, ScreenId screen) {
    return std::ranges::find(screens, screen) != screens.end();
}

bool isValidZone(int zone) {
    return zone >= 0 && zone < kBattleZones;
}

bool isValidCamp(int camp) {
    return camp == BATTLE_CAMP_EMPIRE || camp == BATTLE_CAMP_UNION;
}

/// The rank of a code that offers a rank reward, or nothing.
std::optional<int> rewardRankOf(int code, bool isExploit) {
    if (code / kRankCodeUnit != kRankCodeReward)
        return std::nullopt;
    return isExploit ? code - kRankCodeBase : code % kRankCodeUnit;
}

/// By score, highest first; rows of equal score keep their order.
void sortByScore(std::vector<BATTLE::RankInfo>& list) {
    std::vector<std::pair<size_t, BATTLE::RankInfo>> placed;
    placed.reserve(list.size());
    for (size_t index = 0; index < list.size(); ++index)
        placed.emplace_back(index, list[index]);
    std::ranges::sort(placed, [](const auto& left, const auto& right) {
        return left.second.score != right.second.score ? left.second.score > right.second.score
                                                       : left.first < right.first;
    });
    for (size_t index = 0; index < list.size(); ++index)
        list[index] = placed[index].second;
}

} // namespace

HandlerWar* HandlerWar::getInstance() {
    static auto* instance = new HandlerWar;
    return instance;
}

HandlerWar::HandlerWar() {
    reset();
}

int64_t HandlerWar::now() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

bool HandlerWar::initialize() {
    m_forces[BATTLE_CAMP_EMPIRE].camp = BATTLE_CAMP_EMPIRE;
    m_forces[BATTLE_CAMP_UNION].camp = BATTLE_CAMP_UNION;
    for (BattleField& field : m_battleFields) {
        field.sides[BATTLE_CAMP_EMPIRE].camp = BATTLE_CAMP_EMPIRE;
        field.sides[BATTLE_CAMP_UNION].camp = BATTLE_CAMP_UNION;
    }
    subscribe(&HandlerWar::onMsgBattleRewardCfgInfo);
    subscribe(&HandlerWar::onMsgBattleGetRewardInfo);
    subscribe(&HandlerWar::onMsgBattleRankListInfo);
    subscribe(&HandlerWar::onMsgBattleZoneRankList);
    subscribe(&HandlerWar::onMsgBattleQuestUpdatePasv);
    subscribe(&HandlerWar::onMsgBattleQuestUpdateOnePasv);
    subscribe(&HandlerWar::onMsgBattleRewardStatePasv);
    subscribe(&HandlerWar::onMsgDayLineScorePasv);
    subscribe(&HandlerWar::onMsgBattleJoinInfoRes);
    subscribe(&HandlerWar::onMsgBattleJoinRes);
    subscribe(&HandlerWar::onMsgBattleInfoRes);
    subscribe(&HandlerWar::onMsgBattleStateRes);
    subscribe(&HandlerWar::onMsgBattleJoin);
    subscribe(&HandlerWar::onMsgBattleZoneInfoRes);
    subscribe(&HandlerWar::onMsgBattleFightRes);
    subscribe(&HandlerWar::onMsgBattleFightExitRes);
    subscribe(&HandlerWar::onMsgBattleVedioOnline);
    subscribe(&HandlerWar::onMsgBattleOverViewRes);
    subscribe(&HandlerWar::onMsgBattleMatchRes);
    subscribe(&HandlerWar::onMsgBattleMirrorFightRes);
    subscribe(&HandlerWar::onMsgBattleMirrorFightResult);
    subscribe(&HandlerWar::onMsgBattleSystem);
    subscribe(&HandlerWar::onMsgBattleReliveRes);
    subscribe(&HandlerWar::onMsgBattleCardGroupRes);
    subscribe(&HandlerWar::onMsgBattleCardGroupUpdate);
    subscribe(&HandlerWar::onMsgBattleReportRes);
    subscribe(&HandlerWar::onMsgBattleAddNewHero);
    subscribe(&HandlerWar::onMsgBattleAddNewCard);
    subscribe(&HandlerWar::onMsgBattleReliveCfg);
    subscribe(&HandlerWar::onMsgBattleRecoverRes);
    subscribe(&HandlerWar::onMsgBattleBuffRes);
    subscribe(&HandlerWar::onMsgBattleTowerContributeRes);
    subscribe(&HandlerWar::onMsgBattleTowerBuyMaterialRes);
    subscribe(&HandlerWar::onMsgBattleTowerBattleFieldBuild);
    subscribe(&HandlerWar::onMsgBattleTowerCfg);
    subscribe(&HandlerWar::onMsgBattleLineListRes);
    subscribe(&HandlerWar::onMsgBattleEnd);
    HandlerCommon::getInstance()->registerEvent(HandlerCommonEvent::NORMAL_BUY_UPDATE, this,
                                                &HandlerWar::onNormalBuyUpdate);
    UiSystem::getInstance()->scheduleUpdate(kTickSeconds, this, &HandlerWar::onTimer);
    InstanceSources::supply(kSource, *this);
    ServerTextNames::getInstance()->supply(ServerTextNames::Kind::BattleZone,
                                           [](int zone) -> std::optional<std::string> {
                                               if (!isValidZone(zone))
                                                   return std::nullopt;
                                               return getBattleZoneName(E_BATTLE_ZONE{zone});
                                           });
    return true;
}

void HandlerWar::terminate() {
    unsubscribeAll();
    HandlerCommon::getInstance()->unregisterEvent(this);
    UiSystem::getInstance()->unscheduleUpdate(this);
    InstanceSources::withdraw(kSource);
    ServerTextNames::getInstance()->supply(ServerTextNames::Kind::BattleZone, nullptr);
    reset();
    m_rankRewards = {};
    m_scoreRewards.clear();
    m_questRewards.clear();
    m_forces = {};
    m_battleFields = {};
    m_towerInfos = {};
    m_zoneRankLists = {};
    m_matchHero = {};
    m_matchCards.clear();
    m_matchExtraIds.clear();
    JointWarCfg::getInstance()->clear();
}

bool HandlerWar::reset() {
    m_rankListVersion.fill(-1);
    m_rewardCfgVersion = -1;
    m_zoneRankVersion.fill(-1);
    m_opened = false;
    m_startTime = 0;
    m_endTime = 0;
    m_myForce = nullptr;
    m_exploit = 0;
    m_exploitRank = 0;
    m_construction = 0;
    m_constructionRank = 0;
    m_towerMaterials = 0;
    m_winStreak = 0;
    m_horns = 0;
    m_dailyExploit = {};
    m_warResult = -1;
    m_currZone = -1;
    m_currLine = BATTLE_LINE_NONE;
    m_fightState = FIGHT_IDLE;
    m_rankRewardOffered = {};
    m_popupFlags = POPUP_NONE;
    m_cancelRequested = true;
    m_editAfterCancel = false;
    m_extraFight = false;
    m_lastHero = -1;
    m_freeTimeEnd = 0;
    m_lastTick = 0;
    m_reports.clear();
    m_liveFeed.clear();
    m_lineBuffs.clear();
    m_buffs.clear();
    m_copies.clear();
    m_lastCards.clear();
    m_lastArtifacts.clear();
    m_matchEquipAttrs.clear();
    m_matchEquipSkills.clear();
    // What the last account claimed, its quests and its places in the rankings are not the next one's.
    m_rewardState = 0;
    m_questTasks.clear();
    m_rankLists.clear();
    m_myRankInfo = {};
    return true;
}

// Requests

bool HandlerWar::requestBattleRewardCfg() {
    MsgBattleRewardCfg request;
    request.stamp = m_rewardCfgVersion;
    return sendMessage(request);
}

bool HandlerWar::requestBattleGetReward(int id, BATTLE::REWARD_CATEGORY_DEF category) {
    if (getTimeRemaining() <= 0) {
        notice("WAR_AWARD_NOT_TIME");
        return false;
    }
    MsgBattleGetReward request;
    request.category = category;
    request.awardId = id;
    return sendMessage(request);
}

bool HandlerWar::requestBattleRankList(BATTLE::RANK_TYPE_TOKEN type) {
    MsgBattleRankList request;
    request.stamp = type == BATTLE::RANK_TYPE_CONSTRUCTION ? m_rankListVersion[BATTLE::RANK_TYPE_CONSTRUCTION]
                                                           : m_rankListVersion[BATTLE::RANK_TYPE_EXPLOIT];
    request.rankType = type;
    return sendMessage(request);
}

bool HandlerWar::requestBattleZoneRankList(E_BATTLE_ZONE zone) {
    if (!isValidZone(zone))
        return false;
    MsgBattleZoneRankList request;
    request.stamp = m_zoneRankVersion[static_cast<size_t>(zone)];
    request.zone = zone;
    return sendMessage(request);
}

bool HandlerWar::requestForceJoinInfo(int camp) {
    MsgBattleJoinInfoReq request;
    request.forceId = camp == BATTLE_CAMP_UNION ? BATTLE_CAMP_UNION : BATTLE_CAMP_EMPIRE;
    return sendMessage(request);
}

bool HandlerWar::requestForceJoin(int camp) {
    MsgBattleJoinReq request;
    request.forceId = camp;
    return sendMessage(request);
}

bool HandlerWar::requestBattleInfo() {
    return isOpen() && sendMessage(MsgBattleInfoReq());
}

bool HandlerWar::requestBattleJoinInfo() {
    return sendMessage(MsgBattleZoneStateReq());
}

bool HandlerWar::requestBattleJoin(E_BATTLE_ZONE zone) {
    MsgBattleZoneJionReq request;
    request.zone = zone;
    return sendMessage(request);
}

bool HandlerWar::requestBattleZoneInfo(E_BATTLE_ZONE zone) {
    MsgBattleZoneInfoReq request;
    request.zone = zone;
    return sendMessage(request);
}

bool HandlerWar::requestBattleFight(int hero, const std::vector<int>& cards, const std::vector<int64_t>& artifacts,
                                    E_BATTLE_LINE line, bool extra) {
    m_extraFight = extra;
    m_currLine = line;
    m_fightState = FIGHT_IDLE;
    MsgBattleFightReq request;
    request.zone = m_currZone;
    request.line = line;
    for (const int card : cards)
        request.cardIds.push_back(getInstanceID64(card, true));
    request.heroId = getInstanceID64(hero, false);
    request.powerFight = extra;
    request.artifactIds = artifacts;
    return sendMessage(request);
}

bool HandlerWar::requestBattleCancel(bool cancel, bool toEdit) {
    m_cancelRequested = cancel;
    m_editAfterCancel = cancel && toEdit;
    MsgBattleFightExitReq request;
    request.cancel = cancel;
    return sendMessage(request);
}

bool HandlerWar::requestBattleRelive(int id, bool card) {
    MsgBattleReliveReq request;
    request.isCard = card;
    request.instanceId = getInstanceID64(id, card);
    return sendMessage(request);
}

bool HandlerWar::requestBattleCardGroup() {
    return sendMessage(MsgGetBattleCardGoupReq());
}

bool HandlerWar::requestBattleReport(uint8_t from, uint8_t count) {
    m_reports.clear();
    MsgBattleReportReq request;
    request.from = from;
    request.count = count;
    return sendMessage(request);
}

bool HandlerWar::requestBattleReliveCfg() {
    return sendMessage(MsgGetBattleConfigReq());
}

bool HandlerWar::requestBattleRecover(int id, bool card) {
    MsgBattleCureReq request;
    request.isCard = card;
    request.instanceId = getInstanceID64(id, card);
    return sendMessage(request);
}

bool HandlerWar::requestBattlePowerFightAward() {
    return sendMessage(MsgBattleStrongReawrdReq());
}

bool HandlerWar::requestBattleBuff() {
    return sendMessage(MsgBattleTowerGetMyInfoReq());
}

bool HandlerWar::requestTowerInfo() {
    return sendMessage(MsgBattleTowerGetBattleTowerBuildReq());
}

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

// The war

bool HandlerWar::isOpen() const {
    return FunctionLockConfig::getInstance()->isOpen(E_FUNCTION_ID::FactionWar) && m_opened && now() >= m_startTime &&
           getTimeRemaining() > 0;
}

int64_t HandlerWar::getTimeRemaining() const {
    return m_endTime - now();
}

int64_t HandlerWar::getLeftFreeTime() const {
    return std::max<int64_t>(m_freeTimeEnd - now(), 0);
}

HandlerWar::Force* HandlerWar::getForce(int camp) {
    return isValidCamp(camp) ? &m_forces[static_cast<size_t>(camp)] : nullptr;
}

HandlerWar::Force* HandlerWar::getForce(int zone, int camp) {
    if (!isValidZone(zone) || !isValidCamp(camp))
        return nullptr;
    return &m_battleFields[static_cast<size_t>(zone)].sides[static_cast<size_t>(camp)];
}

const HandlerWar::BattleField* HandlerWar::getBattleField(int zone) const {
    return isValidZone(zone) ? &m_battleFields[static_cast<size_t>(zone)] : nullptr;
}

const std::string& HandlerWar::getBattleZoneName(E_BATTLE_ZONE zone) {
    static const std::string kNone;
    static const std::array<std::string, kBattleZones> names = [] {
        std::array<std::string, kBattleZones> translated;
        for (size_t index = 0; index < translated.size(); ++index)
            translated[index] = tr(kZoneNameKeys[index]);
        return translated;
    }();
    return isValidZone(zone) ? names[static_cast<size_t>(zone)] : kNone;
}

// Rewards and ranks

const std::vector<BATTLE::RankReward>& HandlerWar::getRankRewardData(int category) const {
    return m_rankRewards[category == BATTLE::REWARD_EXPLOIT_RANK ? 0 : 1];
}

const BATTLE::RankReward* HandlerWar::getMyAwardByType(int category) const {
    if (m_warResult == -1 || !isOpen() || category > BATTLE::REWARD_CONSTRUCTION_RANK || category < 0)
        return nullptr;
    const bool isExploit = category == BATTLE::REWARD_EXPLOIT_RANK;
    if ((m_rewardState & (isExploit ? kExploitRankClaimed : kConstructionRankClaimed)) != 0)
        return nullptr;
    const int rank = isExploit ? m_exploitRank : m_constructionRank;
    for (const BATTLE::RankReward& tier : m_rankRewards[static_cast<size_t>(category)]) {
        if (tier.firstRank <= rank && rank <= tier.lastRank)
            return &tier;
    }
    return nullptr;
}

int32_t HandlerWar::getAwardScoreStatus(int tier) const {
    constexpr int32_t kClaimed = 2;
    constexpr int32_t kClaimable = 1;
    constexpr int32_t kOutOfReach = 0;
    if ((m_rewardState & (1u << (static_cast<uint32_t>(tier) % kScoreTierBits))) != 0)
        return kClaimed;
    const auto* row = findRow(m_scoreRewards, &BATTLE::ScoreReward::awardId, tier);
    return row && m_exploit >= row->score ? kClaimable : kOutOfReach;
}

BATTLE::QuestTask* HandlerWar::getQuestTaskByID(BATTLE::E_QUEST_TASK_DEF id) {
    return &m_questTasks[id];
}

const std::vector<BATTLE::RankInfo>* HandlerWar::getRankListData(int type) const {
    return findRow(m_rankLists, type);
}

int32_t HandlerWar::setGetRewardsStateCount(int exploitCode, int constructionCode) {
    m_rankRewardOffered = {};
    if (const auto rank = rewardRankOf(exploitCode, true)) {
        m_exploitRank = *rank;
        m_rankRewardOffered[BATTLE::RANK_TYPE_EXPLOIT] = true;
    }
    if (const auto rank = rewardRankOf(constructionCode, false)) {
        m_constructionRank = *rank;
        m_rankRewardOffered[BATTLE::RANK_TYPE_CONSTRUCTION] = true;
    }
    return getRewardsStateCount();
}

int32_t HandlerWar::getRewardsStateCount() const {
    if (!isOpen())
        return 0;
    // A category counts while the server offers its reward and the player has not claimed it.
    const bool exploit = m_rankRewardOffered[BATTLE::RANK_TYPE_EXPLOIT] && (m_rewardState & kExploitRankClaimed) == 0;
    const bool construction =
        m_rankRewardOffered[BATTLE::RANK_TYPE_CONSTRUCTION] && (m_rewardState & kConstructionRankClaimed) == 0;
    return (exploit ? 1 : 0) + (construction ? 1 : 0);
}

void HandlerWar::reSetScoreRewardsData() {
    constexpr int32_t kClaimed = 2;
    std::erase_if(m_scoreRewards,
                  [this](const BATTLE::ScoreReward& tier) { return getAwardScoreStatus(tier.awardId) == kClaimed; });
}

void HandlerWar::reSetQuestRewardData() {
    std::erase_if(m_questRewards, [this](const BATTLE::QuestReward& tier) {
        const auto found = m_questTasks.find(tier.questTask);
        return found != m_questTasks.end() && found->second.progress == kQuestTaken;
    });
}

bool HandlerWar::isWarScreen(ScreenId screen, bool isWarDeckEdit) {
    return isIn(kWarScreens, screen) || (screen == ScreenId::CommonDeckEditor && isWarDeckEdit);
}

bool HandlerWar::popupFightOver() {
    if (m_popupFlags == POPUP_NONE)
        return false;
    const ScreenId screen = hooks.currentScreen();
    const bool warEdit = screen == ScreenId::CommonDeckEditor && hooks.isWarDeckEdit();
    std::string_view key;
    if ((m_popupFlags & POPUP_WAR_OVER) != 0) {
        key = "WAR_BATTLE_RESULT_C_WAR_OVER";
        m_popupFlags = POPUP_NONE;
        // Another mode's screen, or its battle, stays where it is.
        if (isWarScreen(screen, warEdit))
            hooks.popToScreen(ScreenId::Lobby);
    }
    if ((m_popupFlags & POPUP_FIGHT_OVER) != 0 && m_currZone != -1 && isIn(kFightOverScreens, screen)) {
        key = "WAR_BATTLE_RESULT_C_OVER";
        m_popupFlags &= ~POPUP_FIGHT_OVER;
    }
    if ((m_popupFlags & POPUP_DAY_OVER) != 0 && (isIn(kDayOverScreens, screen) || warEdit)) {
        key = "WAR_BATTLE_RESULT_C_DAY_OVER";
        m_popupFlags &= ~POPUP_DAY_OVER;
        hooks.stopLineUpCountDown();
        if (screen != ScreenId::WarHall)
            hooks.popToScreen(ScreenId::WarHall);
    }
    if (m_popupFlags == 0)
        m_popupFlags = POPUP_NONE;
    if (!key.empty()) {
        notice(key);
        requestBattleInfo();
    }
    return true;
}

bool HandlerWar::isDayChangeCrossed(int64_t lastTick, int64_t now, int zoneOffset, int changeSecond) {
    if (lastTick <= 0 || now <= lastTick)
        return false;
    const ZoneTime time = TimeUtil::getTimeOfZone(now, zoneOffset);
    const int64_t secondOfDay = time.hour * kSecondsAnHour + time.minute * kSecondsAMinute + time.second;
    int64_t change = now - secondOfDay + changeSecond;
    if (change > now)
        change -= kSecondsADay;
    return isCrossed(lastTick, now, change);
}

void HandlerWar::onTimer() {
    onClockTick(now());
}

void HandlerWar::onClockTick(int64_t time) {
    const int64_t last = m_lastTick;
    m_lastTick = time;
    if (last <= 0 || time <= last || time - last > kMaxTickGap)
        return;
    if (isCrossed(last, time, m_startTime)) {
        dispatchEvent(WarEvent::ACTIVITY_BEGIN);
    } else if (isCrossed(last, time, m_endTime)) {
        m_popupFlags = (m_popupFlags & ~POPUP_NONE) | POPUP_WAR_OVER;
        dispatchEvent(WarEvent::ACTIVITY_END);
    }
    // The day's change ends the day's fighting for those who fight in the war.
    const int zoneOffset = HandlerHeartbeat::getInstance()->getServerTimeOfZoneInSecs();
    if (isOpen() && m_myForce &&
        isDayChangeCrossed(last, time, zoneOffset, JointWarCfg::getInstance()->m_dayChangeSeconds)) {
        m_popupFlags = (m_popupFlags & ~POPUP_NONE) | POPUP_DAY_OVER;
        popupFightOver();
    }
}

void HandlerWar::notifyMsg(E_BATTLE_RES result) const {
    if (result == E_BATTLE_RES::Ok || result == E_BATTLE_RES::DayOver)
        return;
    notice(findResultKey(kResults, result, kOtherResult));
}

int32_t HandlerWar::placeOwnRow(std::vector<BATTLE::RankInfo>& list, const BATTLE::RankInfo& own) {
    std::erase_if(list, [&own](const BATTLE::RankInfo& row) { return row.playerId == own.playerId; });
    if (list.empty() || list.back().score < own.score || std::ssize(list) < kMaxRankRows)
        list.push_back(own);
    sortByScore(list);
    if (std::ssize(list) > kMaxRankRows)
        list.resize(kMaxRankRows);
    int32_t ownRank = 0;
    for (size_t index = 0; index < list.size(); ++index) {
        list[index].rank = static_cast<int32_t>(index + 1);
        if (list[index].playerId == own.playerId)
            ownRank = list[index].rank;
    }
    return ownRank;
}

void HandlerWar::upDataMyRankInfo(int type, int score) {
    if ((m_warResult != -1 && m_warResult != 2) || score < 1 || type < 0 || type >= BATTLE::kRankTypes)
        return;
    const auto list = m_rankLists.find(type);
    BATTLE::RankInfo& own = m_myRankInfo[static_cast<size_t>(type)];
    if (list == m_rankLists.end() || score == own.score)
        return;
    own.score = score;
    const int32_t rank = placeOwnRow(list->second, own);
    if (rank > 0)
        (type == BATTLE::RANK_TYPE_EXPLOIT ? m_exploitRank : m_constructionRank) = rank;
}

std::string HandlerWar::displayName(const BattleFightVideo& video) {
    if (video.opponentId <= 0)
        return StringUtilEx::formatSystemFont(tr("COMMON_WAR_NPC_NAME"), false);
    return StringUtilEx::formatSystemFont(fitText(video.opponentName.str(), kMaxNameBytes));
}

WarFight HandlerWar::takeFight(const BattleFightVideo& video) const {
    return {.video = video, .name = displayName(video)};
}

int HandlerWar::getReliveCost(int localId, bool card) const {
    return m_copies.getReliveCost(localId, card, now());
}

// Source 5

std::vector<int> HandlerWar::listInstances(InstanceKind kind, int64_t /*owner*/) const {
    std::vector<int> ids;
    if (isCardKind(kind))
        m_copies.getAllCard(ids);
    else
        m_copies.getAllHero(ids);
    return ids;
}

std::optional<InstanceState> HandlerWar::getState(InstanceKind kind, int localId) const {
    InstanceState state;
    if (isCardKind(kind)) {
        const BattleCard* copy = m_copies.getCardInfoByInsId(localId);
        if (!copy)
            return std::nullopt;
        state.gemDefIds = std::vector<int>(copy->gemIds.begin(), copy->gemIds.end());
        state.skillIds.assign(copy->skills.skillIds.begin(), copy->skills.skillIds.end());
        state.hp = copy->hp;
        state.deathTime = copy->hp == 0 ? copy->fallTime : 0;
        return state;
    }
    const BattleHero* copy = m_copies.getHeroInfoByInsId(localId);
    if (!copy)
        return std::nullopt;
    state.gemDefIds = std::vector<int>(copy->gemIds.begin(), copy->gemIds.end());
    state.awakenLevel = copy->awakeningId;
    state.level = copy->level;
    state.hp = copy->hp;
    state.deathTime = copy->hp == 0 ? copy->fallTime : 0;
    return state;
}

int HandlerWar::getReliveTime(InstanceKind kind) const {
    const JointWarCfg& config = *JointWarCfg::getInstance();
    return isCardKind(kind) ? config.m_cardReliveWindow : config.m_heroReliveWindow;
}

void HandlerWar::onRelived(InstanceKind kind, int64_t localId) {
    m_copies.relive(static_cast<int>(localId), isCardKind(kind));
}

void HandlerWar::onRecovered(InstanceKind kind, int64_t localId) {
    m_copies.recover(static_cast<int>(localId), isCardKind(kind));
}

std::optional<CarePrice> HandlerWar::getRelivePrice(InstanceKind kind, int localId) const {
    return CarePrice{.cash = std::max(getReliveCost(localId, isCardKind(kind)), 0)};
}

std::optional<CarePrice> HandlerWar::getRecoverPrice(InstanceKind kind, int localId) const {
    return CarePrice{.cash = std::max(getRecoverCost(localId, isCardKind(kind)), 0)};
}

void HandlerWar::requestRelive(InstanceKind kind, int localId) {
    requestBattleRelive(localId, isCardKind(kind));
}

void HandlerWar::requestRecover(InstanceKind kind, int localId) {
    requestBattleRecover(localId, isCardKind(kind));
}

// Messages

void HandlerWar::onMsgBattleRewardCfgInfo(const MsgBattleRewardCfgR& answer) {
    using Result = MsgBattleRewardCfgR::Result;
    if (answer.result == Result::Ok) {
        m_rewardCfgVersion = answer.stamp;
        m_rankRewards[BATTLE::REWARD_EXPLOIT_RANK] = answer.exploitRankRewards;
        m_rankRewards[BATTLE::REWARD_CONSTRUCTION_RANK] = answer.constructionRankRewards;
        m_scoreRewards = answer.scoreRewards;
        std::ranges::sort(m_scoreRewards, std::ranges::less(), &BATTLE::ScoreReward::score);
        m_questRewards = answer.questRewards;
    } else if (answer.result != Result::Unchanged) {
        return;
    }
    dispatchEvent(WarEvent::WAR_AWARD_CONFIG_INFO);
}

void HandlerWar::onMsgBattleGetRewardInfo(const MsgBattleGetRewardR& answer) {
    if (answer.result != PlainResult::Ok)
        return;
    const bool isRank =
        answer.category == BATTLE::REWARD_EXPLOIT_RANK || answer.category == BATTLE::REWARD_CONSTRUCTION_RANK;
    if (isRank)
        CommonRewards::getInstance()->settle(answer.category == BATTLE::REWARD_EXPLOIT_RANK
                                                 ? CommonRewardKind::WarBattleRank
                                                 : CommonRewardKind::WarBuildRank);
    dispatchEvent(isRank ? WarEvent::WAR_AWARD_GET_RANK_REWARD : WarEvent::WAR_AWARD_GET_REWARD);
}

void HandlerWar::onMsgBattleRankListInfo(const MsgBattleRankListR& answer) {
    if (answer.result != PlainResult::Ok)
        return;
    const int type = answer.rankType;
    if (type == BATTLE::RANK_TYPE_EXPLOIT || type == BATTLE::RANK_TYPE_CONSTRUCTION) {
        m_rankLists[type] = answer.ranks;
        m_rankListVersion[static_cast<size_t>(type)] = answer.stamp;
        const HandlerRole& role = *HandlerRole::getInstance();
        BATTLE::RankInfo& own = m_myRankInfo[static_cast<size_t>(type)];
        own.playerId = role.getPlayerId();
        own.level = static_cast<uint8_t>(role.getLevel());
        own.heroId = role.getProfile().faceId;
        own.name = fitText(role.getName(), kMaxNameBytes);
        own.rank = answer.ownRank;
        own.score = answer.ownScore;
        own.maxForce = answer.ownMaxForce;
    }
    dispatchEvent(WarEvent::WAR_AWARD_RANK_LIST);
}

void HandlerWar::onMsgBattleZoneRankList(const MsgBattleZoneRankListR& answer) {
    if (isValidZone(answer.zone) && answer.stamp != m_zoneRankVersion[static_cast<size_t>(answer.zone)]) {
        auto& days = m_zoneRankLists[static_cast<size_t>(answer.zone)];
        for (const auto& [day, ranks] : answer.dayRanks)
            days[day] = ranks;
        m_zoneRankVersion[static_cast<size_t>(answer.zone)] = answer.stamp;
    }
    dispatchEvent(WarEvent::WAR_BATTLE_ZONE_RANK_LIST);
}

void HandlerWar::onMsgBattleQuestUpdatePasv(const MsgBattleQuestUpdatePasv& message) {
    for (size_t quest = 0; quest < message.quests.size(); ++quest)
        m_questTasks[static_cast<int32_t>(quest)] = message.quests[quest];
    dispatchEvent(WarEvent::WAR_AWARD_UPDATE_PASV);
}

void HandlerWar::onMsgBattleQuestUpdateOnePasv(const MsgBattleQuestUpdateOnePasv& message) {
    m_questTasks[message.questTask].progress = message.progress;
    dispatchEvent(WarEvent::WAR_AWARD_UPDATE_PASV);
}

void HandlerWar::onMsgBattleRewardStatePasv(const MsgBattleRewardStatePasv& message) {
    m_rewardState = static_cast<uint32_t>(message.claimedMask);
    dispatchEvent(WarEvent::WAR_AWARD_UPDATE_PASV);
}

void HandlerWar::onMsgDayLineScorePasv(const MsgBattleDayLineScorePasv& message) {
    m_dailyExploit = message.dailyExploit;
}

void HandlerWar::onMsgBattleJoinInfoRes(const MsgBattleJoinInfoRes& answer) {
    Force& force = *getForce(answer.forceId == BATTLE_CAMP_UNION ? BATTLE_CAMP_UNION : BATTLE_CAMP_EMPIRE);
    force.roleCount = answer.attendance;
    if (Force* rewarded = getForce(answer.bonusForceId))
        rewarded->joinReward = answer.joinBonus;
    hooks.chooseForce(force);
}

void HandlerWar::onMsgBattleJoinRes(const MsgBattleJoinRes& answer) {
    if (answer.result != E_BATTLE_RES::Ok) {
        notifyMsg(answer.result);
        return;
    }
    m_myForce = getForce(answer.forceId == BATTLE_CAMP_UNION ? BATTLE_CAMP_UNION : BATTLE_CAMP_EMPIRE);
    dispatchEvent(WarEvent::JOIN_FORCE);
}

void HandlerWar::onMsgBattleInfoRes(const MsgBattleInfoRes& answer) {
    if (!m_myForce)
        return;
    m_exploitRank = answer.exploitRank;
    m_constructionRank = answer.constructionRank;
    m_exploit = answer.exploitScore;
    m_construction = answer.constructionScore;
    upDataMyRankInfo(BATTLE::RANK_TYPE_EXPLOIT, m_exploit);
    upDataMyRankInfo(BATTLE::RANK_TYPE_CONSTRUCTION, m_construction);
    m_winStreak = answer.winStreak;
    m_battleFields[BATTLE_ZONE_NORTH].state = answer.zoneState2;
    m_battleFields[BATTLE_ZONE_EAST].state = answer.zoneState0;
    m_battleFields[BATTLE_ZONE_WEST].state = answer.zoneState1;
    m_horns = answer.tickets;
    m_freeTimeEnd = answer.freeTimeEnd;
    m_fightState = answer.fightState;
    m_currLine = answer.currentLine;
    dispatchEvent(WarEvent::RECEIVE_BATTLE_INFO);
}

void HandlerWar::onMsgBattleStateRes(const MsgBattleZoneStateRes& answer) {
    if (answer.zoneStates.size() != kBattleZones || answer.empireZones.size() != kBattleZones ||
        answer.unionZones.size() != kBattleZones)
        return;
    for (size_t zone = 0; zone < kBattleZones; ++zone) {
        BattleField& field = m_battleFields[zone];
        field.state = answer.zoneStates[zone];
        field.sides[BATTLE_CAMP_EMPIRE].roleCount = answer.empireZones[zone].players;
        field.sides[BATTLE_CAMP_EMPIRE].score = answer.empireZones[zone].score;
        field.sides[BATTLE_CAMP_UNION].roleCount = answer.unionZones[zone].players;
        field.sides[BATTLE_CAMP_UNION].score = answer.unionZones[zone].score;
    }
    dispatchEvent(WarEvent::WAR_BATTLE_ZONE_STATE);
}

void HandlerWar::onMsgBattleJoin(const MsgBattleZoneJionRes& answer) {
    if (answer.result != E_BATTLE_RES::Ok)
        notifyMsg(answer.result);
    else
        m_currZone = answer.zone;
    dispatchEvent(WarEvent::WAR_BATTLE_ZONE_JOIN, {.result = answer.result});
}

void HandlerWar::onMsgBattleZoneInfoRes(const MsgBattleZoneInfoRes& answer) {
    if (answer.empireLines.size() != kBattleLines || answer.unionLines.size() != kBattleLines ||
        !isValidZone(answer.zone))
        return;
    BattleField& field = m_battleFields[static_cast<size_t>(answer.zone)];
    const auto fill = [](Force& side, const std::vector<MsgBattleZoneInfoRes::PeopleBattle>& lines, int64_t score,
                         int32_t players) {
        for (size_t line = 0; line < kBattleLines; ++line)
            side.lines[line] = {.value = lines[line].lineValue,
                                .roleCount = lines[line].players,
                                .level = lines[line].marks,
                                .score = lines[line].score};
        side.score = score;
        side.roleCount = players;
    };
    fill(field.sides[BATTLE_CAMP_EMPIRE], answer.empireLines, answer.empireScore, answer.empirePlayers);
    fill(field.sides[BATTLE_CAMP_UNION], answer.unionLines, answer.unionScore, answer.unionPlayers);
    dispatchEvent(WarEvent::WAR_BATTLE_ZONE_INFO);
}

void HandlerWar::onMsgBattleFightRes(const MsgBattleFightRes& answer) {
    if (answer.result != E_BATTLE_RES::Ok) {
        notifyMsg(answer.result);
        return;
    }
    m_horns = m_extraFight ? 0 : std::max(m_horns - 1, 0);
    m_extraFight = false;
    if (m_fightState != FIGHT_MATCHED)
        m_fightState = FIGHT_ACCEPTED;
    m_liveFeed.clear();
    hooks.pushLineUp();
    dispatchEvent(WarEvent::WAR_BATTLE_FIGHT_RESULT);
    dispatchEvent(WarEvent::WAR_BATTLE_STATE_UPDATE);
}

void HandlerWar::onMsgBattleFightExitRes(const MsgBattleFightExitRes& answer) {
    const bool toEdit = std::exchange(m_editAfterCancel, false);
    if (answer.result != E_BATTLE_RES::Ok) {
        notifyMsg(answer.result);
        return;
    }
    m_fightState = m_cancelRequested ? FIGHT_IDLE : FIGHT_LEFT;
    hooks.popScreen();
    if (!m_cancelRequested)
        hooks.showFightResults();
    else if (toEdit)
        hooks.editLineUp(E_BATTLE_LINE{m_currLine});
    // A cancelled fight may give its horn back.
    if (m_cancelRequested)
        requestBattleInfo();
    dispatchEvent(WarEvent::WAR_BATTLE_STATE_UPDATE);
}

void HandlerWar::onMsgBattleVedioOnline(const MsgBattleField& message) {
    const BattleFightVideo& fight = message.fight;
    m_liveFeed.insert(m_liveFeed.begin(), takeFight(fight));
    if (m_liveFeed.size() > kMaxLiveFeed)
        m_liveFeed.resize(kMaxLiveFeed);
    const bool won = fight.won != 0;
    if (won) {
        const ScreenId screen = hooks.currentScreen();
        if (screen == ScreenId::WarHall || screen == ScreenId::WarBattle)
            requestBattlePowerFightAward();
    }
    if (won && fight.winStreak < kChainWins) {
        m_winStreak = fight.winStreak;
    } else {
        m_fightState = FIGHT_IDLE;
        m_popupFlags = (m_popupFlags & ~POPUP_NONE) | POPUP_FIGHT_OVER;
        popupFightOver();
        dispatchEvent(WarEvent::WAR_BATTLE_FIGHT_OVER);
        m_winStreak = won ? fight.winStreak : 0;
    }
    dispatchEvent(WarEvent::WAR_BATTLE_VEDIO_ONLINE);
}

void HandlerWar::onMsgBattleOverViewRes(const MsgBattleOverViewRes& message) {
    m_opened = message.open;
    m_startTime = message.startTime;
    m_endTime = message.endTime;
    m_currZone = message.zone;
    m_warResult = message.outcome;
    setGetRewardsStateCount(message.exploitAwardState, message.constructionAwardState);
    if (Force* force = getForce(message.forceId))
        m_myForce = force;
    if (isOpen())
        dispatchEvent(WarEvent::ACTIVITY_BEGIN);
}

void HandlerWar::onMsgBattleMatchRes(const MsgBattleFightMatchInfo& message) {
    m_matchHero = message.hero;
    m_matchCards = message.cards;
    m_matchExtraIds.clear();
    for (size_t index = 0; index < message.artifactDefIds.size() && index < kMaxLiveFeed; ++index) {
        if (message.artifactDefIds[index] > 0)
            m_matchExtraIds.push_back(message.artifactDefIds[index]);
    }
    m_fightState = FIGHT_MATCHED;
    EquipBonus equipment = HandlerEquip::findEquipAttrAndSkill(message.equipModifiers, message.equipSkillIds);
    m_matchEquipAttrs = std::move(equipment.attrs);
    m_matchEquipSkills = std::move(equipment.skills);
    dispatchEvent(WarEvent::WAR_BATTLE_STATE_UPDATE);
}

void HandlerWar::onMsgBattleMirrorFightRes(const MsgBattleLogisticsFightRes& answer) {
    if (answer.result != E_BATTLE_RES::Ok) {
        HandlerCombat::getInstance()->cancelCombat();
        notifyMsg(answer.result);
        return;
    }
    m_horns = std::max(m_horns - 1, 0);
    dispatchEvent(WarEvent::WAR_BATTLE_FIGHT_RESULT);
}

void HandlerWar::onMsgBattleMirrorFightResult(const MsgBattleLogisticsFightResult& message) {
    if (message.rewardAmount <= 0)
        return;
    announce(RewardTip{.type = TipType::WarBuild, .id = message.rewardAmount, .count = message.rewardAmount});
}

void HandlerWar::onMsgBattleSystem(const MsgBattleSystem& message) {
    if (message.code != E_BATTLE_RES::DayOver) {
        notifyMsg(message.code);
        return;
    }
    m_fightState = FIGHT_IDLE;
    m_popupFlags = (m_popupFlags & ~POPUP_NONE) | POPUP_DAY_OVER;
    popupFightOver();
}

void HandlerWar::onMsgBattleReliveRes(const MsgBattleReliveRes& answer) {
    if (answer.result != ReliveResult::Ok) {
        notice(findResultKey(kReliveRefusals, answer.result, "WAR_RELIVE_RES_SYSTEM_ERROR"));
        return;
    }
    const int localId = getInstanceID32(answer.instanceId, answer.isCard);
    m_copies.relive(localId, answer.isCard);
    HandlerCardsInfo::getInstance()->dispatchEvent(answer.isCard ? HandlerCardsInfoEvent::CARD_REBORN_UPDATE
                                                                 : HandlerCardsInfoEvent::HERO_REBORN_UPDATE,
                                                   {.targetId = localId, .isCard = answer.isCard});
}

void HandlerWar::onMsgBattleRecoverRes(const MsgBattleCureRes& answer) {
    if (answer.result != CureResult::Ok) {
        notice(findResultKey(kCureRefusals, answer.result, "WAR_RECOVER_RES_SYSTEM_ERROR"));
        return;
    }
    const int localId = getInstanceID32(answer.instanceId, answer.isCard);
    m_copies.recover(localId, answer.isCard);
    HandlerCardsInfo::getInstance()->dispatchEvent(answer.isCard ? HandlerCardsInfoEvent::CARD_RECOVER_UPDATE
                                                                 : HandlerCardsInfoEvent::HERO_RECOVER_UPDATE,
                                                   {.targetId = localId, .isCard = answer.isCard});
}

void HandlerWar::onMsgBattleCardGroupRes(const MsgGetBattleCardGoupRes& answer) {
    for (const BattleCard& card : answer.cards)
        m_copies.insertCard(card);
    for (const BattleHero& hero : answer.heroes)
        m_copies.insertHero(hero);
    dispatchEvent(WarEvent::WAR_CARD_GROUP_INFO);
}

void HandlerWar::onMsgBattleCardGroupUpdate(const MsgBattleCardGoupUpdate& message) {
    using Kind = MsgBattleCardGoupUpdate::Kind;
    if (message.kind == Kind::None)
        return;
    const bool isCard =
        message.kind == Kind::CardAttributes || message.kind == Kind::CardGems || message.kind == Kind::CardLeaves;
    const int localId = getInstanceID32(message.instanceId, isCard);
    switch (message.kind) {
    case Kind::HeroAttributes:
        for (const stTypeValue& change : message.changes)
            m_copies.updateHeroAttr(localId, EBattleCardAttr{change.type}, change.value);
        break;
    case Kind::CardAttributes:
        for (const stTypeValue& change : message.changes)
            m_copies.updateCardAttr(localId, EBattleCardAttr{change.type}, change.value);
        break;
    case Kind::HeroGems: m_copies.updateHeroGem(localId, message.changes); break;
    case Kind::CardGems: m_copies.updateCardGem(localId, message.changes); break;
    case Kind::HeroLeaves: m_copies.removeHero(localId); break;
    case Kind::CardLeaves: m_copies.removeCard(localId); break;
    default: break;
    }
    dispatchEvent(WarEvent::WAR_CARD_GROUP_UPDATE);
}

void HandlerWar::onMsgBattleReportRes(const MsgBattleReportRes& answer) {
    if (!answer.append)
        m_reports.clear();
    for (const BattleFightVideo& record : answer.records)
        m_reports.push_back(takeFight(record));
    dispatchEvent(WarEvent::WAR_BATTLE_REPORT);
}

void HandlerWar::onMsgBattleAddNewHero(const MsgBattleAddNewHero& message) {
    BattleHero hero = message.hero;
    hero.gemIds.clear();
    m_copies.insertHero(hero);
    dispatchEvent(WarEvent::WAR_CARD_GROUP_INFO);
}

void HandlerWar::onMsgBattleAddNewCard(const MsgBattleAddNewCard& message) {
    BattleCard card = message.card;
    card.skills = {};
    m_copies.insertCard(card);
    dispatchEvent(WarEvent::WAR_CARD_GROUP_INFO);
}

void HandlerWar::onMsgBattleReliveCfg(const MsgGetBattleConfigRes& config) {
    JointWarCfg::getInstance()->setReliveConfig(config);
}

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
    if (answer.result == E_BATTLE_RES::Ok)
        m_lineBuffs = answer.lineBuffs;
    notifyMsg(answer.result);
    dispatchEvent(WarEvent::WAR_BATTLE_LINE_INFO);
}

void HandlerWar::onMsgBattleEnd(const MsgBattleEndNtf& message) {
    m_warResult = message.outcome;
    setGetRewardsStateCount(message.exploitAwardState, message.constructionAwardState);
}

void HandlerWar::onNormalBuyUpdate(const HandlerCommonEvent& event) {
    if (event.type != E_NORMAL_BUY_TYPE::BattleTicket || event.state != HandlerCommonEvent::kBought)
        return;
    m_horns += event.count * JointWarCfg::getInstance()->m_hornsPerPurchase;
    dispatchEvent(WarEvent::WAR_BATTLE_ZONE_INFO);
}

} // namespace qf
