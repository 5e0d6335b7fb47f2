#include "game/legionwar/model/LegionNewWar.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/cards/model/CardData.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/common/model/GuildBanners.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/MonsterNameConfig.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/ResultText.h"
#include "game/common/model/ServerTextNames.h"
#include "game/equip/model/HandlerEquip.h"
#include "game/hero/model/HeroConfig.h"
#include "game/hero/model/HeroData.h"
#include "game/legionwar/model/LegionConfig.h"
#include "game/legionwar/model/NewWarRules.h"
#include "game/role/model/HandlerRole.h"
#include "gui/actions/ActionMgr.h"
#include "gui/core/UiSystem.h"
#include "net/HandlerHeartbeat.h"
#include "platform/edition/Config.h"
#include "protocol/messages/Chat.h"

#include <algorithm>
#include <climits>

namespace qf {
namespace {

using R = E_GUILD_WAR_RESPONSE;
using WarEvent = HandlerLegionEvent;

constexpr int kForever = INT_MAX;
constexpr int64_t kMinute = 60;
/// Past the fight's end by this much, the countdown no longer refreshes the map.
constexpr int64_t kRefreshGrace = 60;
constexpr int32_t kPercent = 100;

// Bits of what a countdown run asks for again.
constexpr int32_t kRefreshMyTroops = 1;
constexpr int32_t kRefreshGuildTroops = 2;
constexpr int32_t kRefreshGathers = 4;
constexpr int32_t kRefreshMain = 8;
constexpr int32_t kTroopArrived = kRefreshMyTroops | kRefreshMain;
constexpr int32_t kEveryList = kRefreshMyTroops | kRefreshGuildTroops | kRefreshGathers | kRefreshMain;

// Kinds of the marquee notices.
constexpr int32_t kMarqueeOpening = 1;
constexpr int32_t kMarqueeWar = 4;

// What 6910 asks of a troop, and 6906 of the lists.
constexpr int32_t kOptDelete = 0;
constexpr int32_t kOptRecallFromHold = 1;
constexpr int32_t kListMine = 0;
constexpr int32_t kListGuild = 1;

// The kinds of 6962.
constexpr int32_t kUpdateHeroAttrs = 1;
constexpr int32_t kUpdateCardAttrs = 2;
constexpr int32_t kUpdateHeroGems = 3;
constexpr int32_t kUpdateCardGems = 4;
constexpr int32_t kRemoveHero = 5;
constexpr int32_t kRemoveCard = 6;

/// What an update of a war copy changes.
enum EBattleCardAttr : int32_t {
    kAttrHp = 1,
    kAttrDeathTime = 2,
    kAttrDefinition = 3,
    kAttrSkill = 4, ///< A card's extra skill, a hero's skill.
    kAttrInnate1 = 5,
    kAttrInnate3 = 7,
    kAttrLevel = 8,
    kAttrAwaken = 9,
};

constexpr ResultText<R> kResultTexts[] = {
    {R::Failed, "LEGION_NEWWAR_RES_FAIL"},
    {R::ActivityClosed, "LEGION_NEWWAR_RES_FAIL_ACTIVITY_CLOSE"},
    {R::NoGuild, "LEGION_NEWWAR_RES_FAIL_NOT_GUILD"},
    {R::NotMember, "LEGION_NEWWAR_RES_FAIL_NOT_MEMBER"},
    {R::NoAuthority, "LEGION_NEWWAR_RES_FAIL_NO_AUTHORITY"},
    {R::GuildFull, "LEGION_NEWWAR_RES_FAIL_GUILD_FULL"},
    {R::GuildApplied, "LEGION_NEWWAR_RES_FAIL_GUILD_APPLY"},
    {R::TooLittleActivity, "LEGION_NEWWAR_RES_FAIL_ACTIVITY"},
    {R::TroopFull, "LEGION_NEWWAR_RES_FAIL_TROOP_FULL"},
    {R::WrongTroop, "LEGION_NEWWAR_RES_FAIL_WRONG_TROOP"},
    {R::TroopFighting, "LEGION_NEWWAR_RES_FAIL_TROOP_FIGHTNG"},
    {R::CannotEdit, "LEGION_NEWWAR_RES_FAIL_CANT_EDIT"},
    {R::CannotRetreat, "LEGION_NEWWAR_RES_FAIL_CANT_RETREAT"},
    {R::WrongHold, "LEGION_NEWWAR_RES_FAIL_WRONG_HOLD"},
    {R::HoldCannotBeDefended, "LEGION_NEWWAR_RES_FAIL_HOLD_CANT_DEF"},
    {R::HoldCannotBeAttacked, "LEGION_NEWWAR_RES_FAIL_HOLD_CANT_ATK"},
    {R::WrongMonster, "LEGION_NEWWAR_RES_FAIL_WRONG_MONSTER"},
    {R::CardInUse, "LEGION_NEWWAR_RES_FAIL_USED_CARD"},
    {R::HeroInUse, "LEGION_NEWWAR_RES_FAIL_USED_HERO"},
    {R::Killed, "LEGION_NEWWAR_RES_FAIL_BE_KILLED"},
    {R::WrongAttackType, "LEGION_NEWWAR_RES_FAIL_ATK_TYPE"},
    {R::FightOver, "LEGION_NEWWAR_RES_FAIL_FIGHT_PASS"},
    {R::NotSignedUp, "LEGION_NEWWAR_RES_FAIL_SIGNUP_NOSIGN"},
    {R::UserCannotJoin, "LEGION_NEWWAR_RES_FAIL_USER_CANT_JOIN"},
    {R::HoldLimit, "LEGION_NEWWAR_RES_FAIL_HOLD_MAX"},
    {R::FirstLevelHoldLimit, "LEGION_NEWWAR_RES_FAIL_HOLD1_MAX"},
    {R::HoldOutOfReach, "LEGION_NEWWAR_RES_FAIL_HOLD_CANTREACH"},
    {R::HoldNotMine, "LEGION_NEWWAR_RES_FAIL_HOLD_NOTMINE"},
    {R::InvalidCard, "LEGION_NEWWAR_RES_FAIL_INVALID_CARDID"},
    {R::InvalidHero, "LEGION_NEWWAR_RES_FAIL_INVALID_HEROID"},
    {R::NotEnoughCash, "LEGION_NEWWAR_RES_FAIL_CASH_NOTENOUGH"},
    {R::NotEnoughCoins, "LEGION_NEWWAR_RES_FAIL_COIN_NOTENOUGH"},
    {R::NoNeedToRevive, "LEGION_NEWWAR_RES_FAIL_NO_NEED_TO_RELIVE"},
    {R::NoNeedToCure, "LEGION_NEWWAR_RES_FAIL_NO_NEED_TO_CURE"},
    {R::Dead, "LEGION_NEWWAR_RES_FAIL_IS_DEAD"},
    {R::NotOpen, "LEGION_NEWWAR_RES_FAIL_NOT_OPEN"},
    {R::SystemError, "LEGION_NEWWAR_RES_FAIL_SYSTEM_ERROR"},
    {R::AlreadyClaimed, "LEGION_NEWWAR_RES_FAIL_GET"},
    {R::NoReward, "LEGION_NEWWAR_RES_FAIL_NO_REWARD"},
    {R::NoSupportCallsLeft, "LEGION_NEWWAR_RES_FAIL_SUPPORT_NOTIMES"},
    {R::SupportExists, "LEGION_NEWWAR_RES_FAIL_SUPPORT_EXIST"},
    {R::AlreadyInSupport, "LEGION_NEWWAR_RES_FAIL_SUPPORT_USEREXIST"},
    {R::WrongSupport, "LEGION_NEWWAR_RES_FAIL_WRONG_SUPPORT"},
    {R::SupportFull, "LEGION_NEWWAR_RES_FAIL_SUPPORT_FULL"},
    {R::SupportHasLeft, "LEGION_NEWWAR_RES_FAIL_SUPPORT_HASGONE"},
    {R::MaxLevel, "LEGION_NEWWAR_RES_FAIL_UPLEV_MAX"},
    {R::NotEnoughPoints, "LEGION_NEWWAR_RES_FAIL_POINT_NOTENOUGH"},
    {R::TroopInUse, "LEGION_NEWWAR_RES_FAIL_TROOP_USED"},
    {R::SignUpOver, "LEGION_NEWWAR_RES_FAIL_SIGNUP_PASS"},
    {R::CardFighting, "LEGION_NEWWAR_RES_FAIL_CARD_FIGHTING"},
    {R::HeroFighting, "LEGION_NEWWAR_RES_FAIL_HERO_FIGHTING"},
    {R::NotEnoughPrivatePoints, "LEGION_NEWWAR_RES_FAIL_PRIVATE_POINT_NOTENOUGH"},
    {R::HoldProtected, "LEGION_NEWWAR_RES_FAIL_IN_PROTECT"},
    {R::OnlyFirstLevelHolds, "LEGION_NEWWAR_RES_FAIL_HOLD_ONLY_HOLD1"},
    {R::WaitingTroopCannotGather, "LEGION_NEWWAR_RES_FAIL_WAIT_FIGHT_TROOP_CANT_JOIN_GATHER"},
    {R::CannotDefendDirectly, "LEGION_NEWWAR_RES_FAIL_HOLD_CANT_DIR_DEF"},
    {R::CannotAttackDirectly, "LEGION_NEWWAR_RES_FAIL_HOLD_CANT_DIR_ATK"},
};

GuildWar_Troop_Summary emptySlot() {
    GuildWar_Troop_Summary slot;
    slot.troopId = kEmptyTroopId;
    return slot;
}

/// Within the window since the countdown's last run, its own instant included.
bool isDue(int64_t time, int64_t since, int64_t at) {
    return time > 0 && time > since && time <= at;
}

std::string holdParam(int32_t holdId) {
    return "#WH" + std::to_string(holdId);
}

void marquee(int32_t kind, std::string key, std::vector<std::string> params = {}) {
    MsgMarqueeNotify notice;
    notice.kind = kind;
    notice.repeatCount = 1;
    notice.text = std::move(key);
    notice.params = std::move(params);
    notice.textMode = MsgMarqueeNotify::TextMode::Key;
    HandlerCommon::getInstance()->addMsgMarqueeNotify(notice);
}

template <class Copy>
Copy* findCopy(std::vector<Copy>& copies, int64_t instanceId, int64_t Copy::* id) {
    const auto found = std::ranges::find(copies, instanceId, id);
    return found == copies.end() ? nullptr : &*found;
}

} // namespace

LegionNewWar::LegionNewWar() {
    s_instance = this;
}

LegionNewWar::~LegionNewWar() {
    if (s_instance == this)
        s_instance = nullptr;
}

int64_t LegionNewWar::now() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

const LegionConfig& LegionNewWar::config() {
    return *LegionConfig::getInstance();
}

NewWarAsker LegionNewWar::asker() const {
    const HandlerRole& role = *HandlerRole::getInstance();
    return {.now = now(),
            .playerId = role.getPlayerId(),
            .guildId = m_guildId,
            .level = role.getLevel(),
            .isManager = isWarManager(),
            .guildActivity = getWarGuildActivity()};
}

void LegionNewWar::raiseNewWar(const HandlerLegionEvent::Name& name, HandlerLegionEvent event) {
    dispatchEvent(name, std::move(event));
}

void LegionNewWar::subscribeNewWar() {
    subscribe(&LegionNewWar::onMsgNewWarApplyRes);
    subscribe(&LegionNewWar::onMsgNewWarCancelRes);
    subscribe(&LegionNewWar::onMsgNewWarMilitaryRes);
    subscribe(&LegionNewWar::onMsgNewWarSetCardGroupRes);
    subscribe(&LegionNewWar::onMsgNewWarOptCardGroupRes);
    subscribe(&LegionNewWar::onMsgNewWarFightRes);
    subscribe(&LegionNewWar::onMsgNewWarGetGroupCardRes);
    subscribe(&LegionNewWar::onMsgNewWarSummaryRes);
    subscribe(&LegionNewWar::onMsgNewWarHoldRes);
    subscribe(&LegionNewWar::onMsgNewWarHoldDetailRes);
    subscribe(&LegionNewWar::onMsgNewWarGetCardsRes);
    subscribe(&LegionNewWar::onMsgNewWarReliveCardRes);
    subscribe(&LegionNewWar::onMsgNewWarRecoverCardRes);
    subscribe(&LegionNewWar::onMsgNewWarUpdateCardRes);
    subscribe(&LegionNewWar::onMsgNewWarGatherListRes);
    subscribe(&LegionNewWar::onMsgNewWarCallGatherRes);
    subscribe(&LegionNewWar::onMsgNewWarJoinGatherRes);
    subscribe(&LegionNewWar::onMsgNewWarGatherRetreatRes);
    subscribe(&LegionNewWar::onMsgNewWarAbandHoldRes);
    subscribe(&LegionNewWar::onMsgNewWarAddProtectRes);
    subscribe(&LegionNewWar::onMsgNewWarAddDefGroupMaxRes);
    subscribe(&LegionNewWar::onMsgNewWarHoldTeamRes);
    subscribe(&LegionNewWar::onMsgNewWarPlayerInfoRes1);
    subscribe(&LegionNewWar::onMsgNewWarMonsterDetailRes);
    subscribe(&LegionNewWar::onMsgLegionRewardCfg);
    subscribe(&LegionNewWar::onMsgGWGetRewardRes);
    subscribe(&LegionNewWar::onMsgGWRankInfoRes);
    subscribe(&LegionNewWar::onMsgNewWarPointsDetailRes);
    subscribe(&LegionNewWar::onMsgNewWarWareHouseRes);
    subscribe(&LegionNewWar::onMsgNewWarGetWareHouseRewardRes);
    subscribe(&LegionNewWar::onMsgNewWarReportRes);
    InstanceSources::supply(kSource, *this);
    ServerTextNames::getInstance()->supply(ServerTextNames::Kind::Stronghold, [this](int id) {
        const HoldPointCfg* hold = getNewWarHoldPoint(id);
        return hold ? std::optional(hold->name) : std::nullopt;
    });
}

void LegionNewWar::unsubscribeNewWar() {
    InstanceSources::withdraw(kSource);
    ServerTextNames::getInstance()->supply(ServerTextNames::Kind::Stronghold, nullptr);
    newWarHooks.isGuildScreenShown = nullptr;
    newWarHooks.getShownHold = nullptr;
    newWarHooks.joinOfferedGather = nullptr;
    newWarHooks.troopViewRefused = nullptr;
    UiSystem::getInstance()->unscheduleUpdate(this, &LegionNewWar::onCountDown);
    UiSystem::getInstance()->unscheduleUpdate(this, &LegionNewWar::onNewWarStart);
}

void LegionNewWar::resetNewWar() {
    m_war = NewWarState{};
    for (const E_REQ_TYPE kind :
         {REQ_MY_TROOPS, REQ_GUILD_TROOPS, REQ_GATHER_LIST, REQ_MAIN, REQ_COUNTDOWN, REQ_WAR_CARDS})
        m_war.m_newWarRequestTimes[kind] = 0;
    fillEmptySlots();
    m_rankings = NewWarRankings{};
    m_records = NewWarRecords{};
    m_editTroop = 0;
    m_offeredGather = 0;
}

void LegionNewWar::fillEmptySlots() {
    while (static_cast<int32_t>(m_war.myTroops.size()) < config().m_nMaxTroopsNum)
        m_war.myTroops.push_back(emptySlot());
}

// The schedule and the map

E_NEWWAR_STAGE LegionNewWar::getNewWarStage() const {
    return NewWarRules::stageAt(m_war, now());
}

bool LegionNewWar::isNewWarEnable() const {
    return NewWarRules::isEnabled(m_war, m_guildId, now());
}

bool LegionNewWar::isPersonalJoin() const {
    return HandlerRole::getInstance()->getLevel() >= config().m_nOpenLevel;
}

const HoldPointCfg* LegionNewWar::getNewWarHoldPoint(int32_t x, int32_t y) const {
    const auto found =
        std::ranges::find_if(m_war.m_newWarHoldPos, [&](const HoldPos& pos) { return pos.x == x && pos.y == y; });
    return found == m_war.m_newWarHoldPos.end() ? nullptr : m_war.findHold(found->holdId);
}

bool LegionNewWar::isNearHold(int32_t holdA, int32_t holdB) const {
    return NewWarRules::isNearHold(m_war, holdA, holdB);
}

bool LegionNewWar::isShipHold(int64_t guildId, int32_t holdId) const {
    return NewWarRules::isShipHold(m_war, guildId, holdId);
}

std::vector<int32_t> LegionNewWar::getGuildHold(int64_t guildId, bool ownedOnly) const {
    return NewWarRules::getGuildHold(m_war, guildId, ownedOnly, m_guildId);
}

void LegionNewWar::setHoldState(int32_t holdId, int32_t bits, bool on) {
    if (HoldPointCfg* hold = m_war.findHold(holdId))
        hold->flags = on ? hold->flags | bits : hold->flags & ~bits;
}

bool LegionNewWar::logRequest(E_REQ_TYPE kind) {
    const int64_t interval = kind == REQ_MAIN ? kMainInterval : kRequestInterval;
    int64_t& stamp = m_war.m_newWarRequestTimes[kind];
    const int64_t at = now();
    if (at - stamp < interval)
        return false;
    stamp = at;
    return true;
}

bool LegionNewWar::notify(E_GUILD_WAR_RESPONSE code, int64_t value, std::string_view tag) {
    if (code == R::Ok)
        return false;
    const std::string prefix =
        Config::getInstance()->getEnvironment() == ENVIRONMENT::Production ? std::string() : escapeMarkup(tag);
    if (code == R::SupportExists) {
        if (const GuildWar_Reinforcements* gather = getGatherByHold(static_cast<int32_t>(value))) {
            m_offeredGather = static_cast<int32_t>(gather->gatherId);
            confirm(prefix + trMarkup("LEGION_NEWWAR_RES_FAIL_SUPPORT_EXIST_#0", gather->name.str()),
                    {this, &LegionNewWar::onJoinGatherConfirm},
                    {.yesText = tr("LEGION_NEWWAR_MILITARY_U_TAB_LEGIONGROUP")});
            return true;
        }
    }
    const std::string_view key = findResultKey(kResultTexts, code, {});
    noticeText(prefix +
               (key.empty() ? trMarkup("LEGION_NEWWAR_RES_FAIL_CODE_#0", static_cast<int32_t>(code)) : trMarkup(key)));
    return true;
}

void LegionNewWar::onJoinGatherConfirm() {
    newWarHooks.joinOfferedGather();
}

void LegionNewWar::requestNewWarSignUp() {
    sendMessage(MsgGuildWarApplyReq{});
}

void LegionNewWar::requestNewWarCancel() {
    sendMessage(MsgGuildWarCancelApplyReq{});
}

void LegionNewWar::requestNewWarSummary() {
    if (m_war.m_newWarStarted)
        requestNewWarMain();
    else
        sendMessage(MsgGuildWarSummaryReq{});
}

void LegionNewWar::requestNewWarMain(bool resync) {
    if (!logRequest(REQ_MAIN) && !resync)
        return;
    m_war.m_newWarRequestTimes[REQ_MAIN] = now();
    sendMessage(MsgGuildWarMainInfoNewReq{});
}

void LegionNewWar::requestNewWar() {
    requestNewWarSummary();
    requestNewWarMilitary(kListMine);
    requestNewWarMilitary(kListGuild);
    requestNewWarGatherList();
}

void LegionNewWar::onMsgNewWarApplyRes(const MsgGuildWarApplyRes& answer) {
    if (notify(answer.result, 0, "S-SignUp-")) {
        requestNewWarMain(true);
        return;
    }
    m_war.m_newWarSignedUp = true;
    raiseNewWar(WarEvent::LEGION_NEWWAR_SIGNUP);
    notice("LEGION_NEWWAR_RES_SUCC_SIGNUP_APPLY");
}

void LegionNewWar::onMsgNewWarCancelRes(const MsgGuildWarCancelApplyRes& answer) {
    if (notify(answer.result, 0, "S-SignOff-")) {
        requestNewWarMain(true);
        return;
    }
    m_war.m_newWarSignedUp = false;
    raiseNewWar(WarEvent::LEGION_NEWWAR_SIGNUP);
    notice("LEGION_NEWWAR_RES_SUCC_SIGNUP_CANCEL");
}

void LegionNewWar::onMsgNewWarSummaryRes(const MsgGuildWarSummaryRes& answer) {
    m_war.m_newWarId = answer.warId;
    m_war.m_newWarSignUpStart = answer.signUpTime;
    m_war.m_newWarSignUpEnd = answer.fightTime;
    m_war.m_newWarFightEnd = answer.rewardTime;
    m_war.m_newWarEnd = answer.endTime;
    LegionConfig::getInstance()->m_nSignUpLimit = answer.signUpActivity;
    if (answer.resetMap != 0) {
        m_war.m_newWarHolds.clear();
        m_war.m_newWarHoldPos.clear();
        m_war.m_newWarRoads.clear();
    }
    for (const stTypeValue& pair : answer.roads)
        m_war.m_newWarRoads.push_back({.holdA = pair.type, .holdB = pair.value});
    m_war.m_newWarHoldPos.insert(m_war.m_newWarHoldPos.end(), answer.holds.begin(), answer.holds.end());
    if (answer.buildMap == 0)
        return;
    if (m_war.m_newWarHolds.empty()) {
        NewWarRules::buildMap(m_war, config(), tr("LEGION_NEWWAR_HOLD_C_MONSTER_LEGION"));
        raiseNewWar(WarEvent::LEGION_NEWWAR_HOLD);
    }
    const int64_t at = now();
    if (at < m_war.m_newWarSignUpStart) {
        UiSystem& ui = *UiSystem::getInstance();
        ui.unscheduleUpdate(this, &LegionNewWar::onNewWarStart);
        ui.scheduleUpdate(static_cast<float>(m_war.m_newWarSignUpStart - at), this, &LegionNewWar::onNewWarStart, 1);
        raiseNewWar(WarEvent::LEGION_NEWWAR_MAIN);
        scheduleCountDown();
        onCountDown();
    } else {
        m_war.m_newWarStarted = true;
        requestNewWarMain();
    }
}

void LegionNewWar::onNewWarStart() {
    requestNewWarSummary();
}

void LegionNewWar::scheduleCountDown() {
    UiSystem& ui = *UiSystem::getInstance();
    ui.unscheduleUpdate(this, &LegionNewWar::onCountDown);
    ui.scheduleUpdate(kCountDownSeconds, this, &LegionNewWar::onCountDown, kForever);
}

void LegionNewWar::onMsgNewWarHoldRes(const MsgGuildWarMainInfoNewRes& answer) {
    const E_NEWWAR_STAGE before = getNewWarStage();
    const int64_t at = now();
    m_war.m_newWarRequestTimes[REQ_MAIN] = at;
    if (answer.isHeader != 0) {
        m_war.m_newWarSignUpCount = answer.signedUpGuilds;
        m_war.m_newWarSignedUp = answer.isSignedUp != 0;
        m_war.m_newWarEnd = answer.endTime;
        m_war.m_newWarCallsUsed = answer.supportCallsUsed;
        m_war.m_newWarGuildPoints = answer.guildPoints;
    } else {
        std::vector<int32_t> ids;
        for (const GuildWar_Holds_Simple& entry : answer.holds)
            ids.push_back(entry.holdId);
        requestNewWarHoldDetail(ids);
    }
    for (HoldPointCfg& hold : m_war.m_newWarHolds) {
        const auto entry = std::ranges::find(answer.holds, hold.id, &GuildWar_Holds_Simple::holdId);
        if (entry == answer.holds.end())
            continue;
        hold.state = entry->holdState;
        const int64_t oldOwner = hold.ownerId;
        if (entry->guildId == 0) {
            hold.flags = HOLD_STATE_MONSTER;
            hold.ownerId = 0;
            hold.ownerName = escapeMarkup(tr("LEGION_NEWWAR_HOLD_C_MONSTER_LEGION"));
            hold.ownerBanner = "null";
        } else {
            hold.flags = HOLD_STATE_GUILD;
            hold.ownerId = entry->guildId;
            hold.ownerName = escapeMarkup(entry->guildName.str());
            hold.ownerBanner = guildBannerPiece(entry->guildFlagId);
        }
        if (oldOwner == 0 && hold.ownerId == m_guildId && m_guildId > 0)
            hold.flags |= HOLD_STATE_CAPTURED;
        constexpr int32_t kStateBattle = 1;
        constexpr int32_t kStateProtected = 2;
        hold.stateEndTime = entry->statusEndTime > at ? entry->statusEndTime : 0;
        if (hold.state == kStateBattle)
            hold.flags |= HOLD_STATE_BATTLE;
        else if (hold.state == kStateProtected && entry->statusEndTime > at)
            hold.flags |= HOLD_STATE_PROTECTED;
    }
    raiseNewWar(WarEvent::LEGION_NEWWAR_MAIN);
    if (before == NEWWAR_STAGE_SIGNUP && getNewWarStage() == NEWWAR_STAGE_FIGHT)
        raiseNewWar(WarEvent::LEGION_NEWWAR_STAGE_CHANGED);
    UiSystem& ui = *UiSystem::getInstance();
    ui.unscheduleUpdate(this, &LegionNewWar::onNewWarStart);
    ui.unscheduleUpdate(this, &LegionNewWar::onCountDown);
    if (at < m_war.m_newWarSignUpStart)
        ui.scheduleUpdate(static_cast<float>(m_war.m_newWarSignUpStart - at), this, &LegionNewWar::onNewWarStart, 1);
    else
        ui.scheduleUpdate(kCountDownSeconds, this, &LegionNewWar::onCountDown, kForever);
    raiseNewWar(WarEvent::LEGION_NEWWAR_COUNTDOWN);
}

void LegionNewWar::onCountDown() {
    if (m_guildId <= 0 || !logRequest(REQ_COUNTDOWN))
        return;
    if (!isNewWarEnable()) {
        raiseNewWar(WarEvent::LEGION_NEWWAR_MAIN);
        UiSystem::getInstance()->unscheduleUpdate(this, &LegionNewWar::onCountDown);
        return;
    }
    const int64_t at = now();
    // Every end time since the last run is due, not only those that fall on the instant of a run.
    const int64_t since = m_war.lastTick > 0 && m_war.lastTick < at ? m_war.lastTick : at - 1;
    m_war.lastTick = at;

    const int64_t count = m_war.m_newWarTickCount++;
    const int32_t every = config().m_nNoticeDuration;
    if ((every == 0 ? count == 0 : count % every == 0) && at < m_war.m_newWarFightEnd)
        marquee(kMarqueeOpening, "NOTICE_NEWWAR_OPEN");

    std::vector<int32_t> holds;
    int32_t refresh = 0;
    countDownTroops(since, at, holds, refresh);

    if (newWarHooks.isGuildScreenShown() && at - m_war.m_newWarFightEnd <= kRefreshGrace) {
        const bool minutePassed = at / kMinute != since / kMinute;
        if (minutePassed || isDue(m_war.m_newWarSignUpEnd, since, at) || isDue(m_war.m_newWarFightEnd, since, at) ||
            isDue(m_war.m_newWarEnd, since, at))
            refresh = kEveryList;
        for (const GuildWar_Troop_Summary& troop : getNewWarLegionMilitary()) {
            if (isDue(troop.statusEndTime, since, at)) {
                refresh |= kRefreshGuildTroops | kRefreshMain;
                if (troop.holdId > 0 && std::ranges::find(holds, troop.holdId) == holds.end())
                    holds.push_back(troop.holdId);
                break;
            }
        }
        for (const GuildWar_Reinforcements& gather : getNewWarGather()) {
            if (isDue(gather.statusEndTime, since, at)) {
                refresh |= kRefreshGathers | kRefreshMain;
                if (gather.holdId > 0 && std::ranges::find(holds, gather.holdId) == holds.end())
                    holds.push_back(gather.holdId);
                break;
            }
        }
        const int32_t shown = newWarHooks.getShownHold();
        for (const HoldPointCfg& hold : m_war.m_newWarHolds) {
            if (hold.ownerId == 0 || std::ranges::find(holds, hold.id) != holds.end())
                continue;
            const bool due = isDue(hold.stateEndTime, since, at) ||
                             (hold.personalPoint != 0 && hold.id == shown && isDue(hold.pointTime, since, at)) ||
                             (hold.dropId != 0 && hold.id == shown && isDue(hold.rewardTime, since, at));
            if (due) {
                refresh |= kRefreshMain;
                holds.push_back(hold.id);
            }
        }
    }
    if ((refresh & kRefreshMyTroops) != 0)
        requestNewWarMilitary(kListMine);
    if ((refresh & kRefreshGuildTroops) != 0)
        requestNewWarMilitary(kListGuild);
    if ((refresh & kRefreshGathers) != 0)
        requestNewWarGatherList();
    requestNewWarHoldDetail(holds);
    if ((refresh & kRefreshMain) != 0)
        requestNewWarMain();
    raiseNewWar(WarEvent::LEGION_NEWWAR_COUNTDOWN);
}

void LegionNewWar::countDownTroops(int64_t since, int64_t at, std::vector<int32_t>& holds, int32_t& refresh) {
    std::vector<int32_t> arrived;
    for (const GuildWar_Troop_Summary& troop : m_war.myTroops) {
        if (troop.troopId == 0 || troop.troopId == kEmptyTroopId || !isDue(troop.statusEndTime, since, at))
            continue;
        if (troop.holdId > 0 && std::ranges::find(holds, troop.holdId) == holds.end())
            holds.push_back(troop.holdId);
        refresh = kTroopArrived;
        const std::string hold = std::to_string(troop.holdId);
        switch (troop.status) {
        case TroopState::Marching:
            marquee(kMarqueeWar, "NOTICE_GUILDWAR_TROOP_REACH_HOLD", {hold, holdParam(troop.holdId)});
            break;
        case TroopState::Returning: marquee(kMarqueeWar, "NOTICE_GUILDWAR_TROOP_BACK_HOME"); break;
        case TroopState::Gathering:
            marquee(kMarqueeWar, "NOTICE_GUILDWAR_TROOP_REIN_START",
                    {hold, holdParam(troop.holdId),
                     "#T" + std::to_string(getNewWarGatherDuration(static_cast<int32_t>(troop.gatherId)))});
            break;
        case TroopState::MarchingToGather:
            marquee(kMarqueeWar, "NOTICE_GUILDWAR_TROOP_REIN_REACH", {hold, holdParam(troop.holdId)});
            break;
        default: continue;
        }
        arrived.push_back(troop.troopId);
    }
    // Asked once the walk is over: an answer may replace the list that the walk reads.
    for (const int32_t troopId : arrived)
        requestNewWarGetGroupCard(troopId, 0);
}

// The troops

const GuildWar_Troop_Summary* LegionNewWar::getMyCardGroupByInstId(int64_t instanceId, bool card) const {
    for (const auto& [troopId, group] : m_war.troopGroups) {
        const bool holds =
            card ? std::ranges::any_of(group.cards, [&](const MirroBattleCard& c) { return c.cardInsId == instanceId; })
                 : group.hero.heroInsId == instanceId;
        if (holds)
            return getMyCardGroup(troopId);
    }
    return nullptr;
}

const std::vector<GuildWar_Troop_Summary>& LegionNewWar::getNewWarLegionMilitary() {
    if (!isNewWarStage(NEWWAR_STAGE_FIGHT))
        m_war.guildTroops.clear();
    return m_war.guildTroops;
}

const SC_CARDINFO* LegionNewWar::getNewWarCardInfo(int32_t localId) const {
    const auto found = std::ranges::find(m_war.pool.cardRecords, localId, &SC_CARDINFO::cardId);
    return found == m_war.pool.cardRecords.end() ? nullptr : &*found;
}

const SC_HEROINFO_EX* LegionNewWar::getNewWarHeroInfo(int32_t localId) const {
    const auto found = std::ranges::find(m_war.pool.heroRecords, localId, &SC_HEROINFO_EX::heroId);
    return found == m_war.pool.heroRecords.end() ? nullptr : &*found;
}

int32_t LegionNewWar::getNewWarHeroByGroup(int32_t troopId) const {
    const MirroCardGroup* group = m_war.findGroup(troopId);
    return group ? getInstanceID32(group->hero.heroInsId, false) : -1;
}

std::vector<int32_t> LegionNewWar::getNewWarCardByGroup(int32_t troopId) const {
    std::vector<int32_t> ids;
    if (const MirroCardGroup* group = m_war.findGroup(troopId)) {
        for (const MirroBattleCard& card : group->cards) {
            if (const int32_t id = getInstanceID32(card.cardInsId, true); id != -1)
                ids.push_back(id);
        }
    }
    return ids;
}

std::vector<int64_t> LegionNewWar::getNewWarArtifactByGroup(int32_t troopId) const {
    std::vector<int64_t> ids;
    if (const MirroCardGroup* group = m_war.findGroup(troopId)) {
        for (const KEY_I64_BY_I64& artifact : group->artifacts) {
            if (artifact.key != 0 && artifact.key != -1)
                ids.push_back(artifact.key);
        }
    }
    return ids;
}

void LegionNewWar::getAllNewWarCard(std::vector<int32_t>& out, int32_t troopId) const {
    out = NewWarRules::offeredInstances(m_war, troopId, true);
}

void LegionNewWar::getAllNewWarHero(std::vector<int32_t>& out, int32_t troopId) const {
    out = NewWarRules::offeredInstances(m_war, troopId, false);
}

void LegionNewWar::getAllEditNewWarArtifact(std::vector<int64_t>& out, int32_t troopId) const {
    out.clear();
    if (!isNewWarEnable())
        return;
    const HandlerCardsInfo& cards = *HandlerCardsInfo::getInstance();
    for (const auto& [id, group] : m_war.troopGroups) {
        if (troopId != kEmptyTroopId && id != troopId)
            continue;
        for (const KEY_I64_BY_I64& artifact : group.artifacts) {
            if (cards.getArtifactByInstId(artifact.key))
                out.push_back(artifact.key);
        }
    }
}

bool LegionNewWar::isDeadTroop(int32_t troopId) const {
    return NewWarRules::isDeadTroop(m_war, config(), troopId, now());
}

int64_t LegionNewWar::getReliveCost(int32_t /*localId*/, bool card) const {
    return card ? config().m_nReliveCardCostCash : config().m_nReliveHeroCostCash;
}

CarePrice LegionNewWar::getRecoverCost(int32_t /*localId*/, bool card) const {
    const int64_t cost = card ? config().m_nCureCardCostMoney : config().m_nCureHeroCostMoney;
    return NewWarRules::recoverCost(cost, HandlerRole::getInstance()->getMoney(EShopMoney::Gold),
                                    config().m_nCashToMoney);
}

E_GUILD_WAR_RESPONSE LegionNewWar::canOption(E_NEWWAR_OPT_TYPE opt, bool report, int32_t troopId, int32_t holdId,
                                             int32_t gatherId) {
    if (opt == NEWWAR_OPT_NONE)
        return R::Ok;
    const R code = NewWarRules::canOption(m_war, config(), asker(), opt, troopId, holdId, gatherId);
    if (report)
        notify(code, code == R::SupportExists ? holdId : 0,
               formatText("C-#0-#1-#2-#3-", static_cast<int32_t>(opt), troopId, holdId, gatherId));
    return code;
}

void LegionNewWar::setPlayerCardGroup(const MirroCardGroup& group) {
    m_war.viewedGroup = group;
    raiseNewWar(WarEvent::LEGION_NEWWAR_CARDGROUP_VIEW);
}

void LegionNewWar::reliveNewWar(int32_t localId, bool card, int32_t hp) {
    const int64_t instanceId = getInstanceID64(localId, card);
    if (card) {
        MirroBattleCard* copy = findCopy(m_war.pool.cards, instanceId, &MirroBattleCard::cardInsId);
        if (!copy)
            return;
        if (hp == -1) {
            CardData view;
            view.initWithCardInsId(localId, true, kSource);
            hp = view.m_iMaxHp * config().m_nReliveCardHpPercent / kPercent;
        }
        copy->hp = hp;
        copy->deathTime = 0;
        return;
    }
    MirroBattleHero* copy = findCopy(m_war.pool.heroes, instanceId, &MirroBattleHero::heroInsId);
    if (!copy)
        return;
    if (hp == -1) {
        HeroData view;
        view.initWithHeroInstId(localId, copy->level, true, kSource);
        hp = view.m_nMaxHp * config().m_nReliveHeroHpPercent / kPercent;
    }
    copy->hp = hp;
    copy->deathTime = 0;
}

void LegionNewWar::recoverNewWar(int32_t localId, bool card, int32_t hp) {
    const int64_t instanceId = getInstanceID64(localId, card);
    if (card) {
        MirroBattleCard* copy = findCopy(m_war.pool.cards, instanceId, &MirroBattleCard::cardInsId);
        if (!copy)
            return;
        if (hp == -1) {
            CardData view;
            view.initWithCardInsId(localId, true, kSource);
            hp = view.m_iMaxHp;
        }
        copy->hp = hp;
        return;
    }
    MirroBattleHero* copy = findCopy(m_war.pool.heroes, instanceId, &MirroBattleHero::heroInsId);
    if (!copy)
        return;
    if (hp == -1) {
        HeroData view;
        view.initWithHeroInstId(localId, copy->level, true, kSource);
        hp = view.m_nMaxHp;
    }
    copy->hp = hp;
}

void LegionNewWar::updateCardAttr(int32_t localId, int32_t attr, int32_t value) {
    MirroBattleCard* copy = findCopy(m_war.pool.cards, getInstanceID64(localId, true), &MirroBattleCard::cardInsId);
    const auto record = std::ranges::find(m_war.pool.cardRecords, localId, &SC_CARDINFO::cardId);
    SC_CARDINFO* info = record == m_war.pool.cardRecords.end() ? nullptr : &*record;
    switch (attr) {
    case kAttrHp:
        if (copy)
            copy->hp = value;
        break;
    case kAttrDeathTime:
        if (copy)
            copy->deathTime = value;
        break;
    case kAttrDefinition:
        if (copy)
            copy->cardDefId = value;
        if (info)
            info->cardDefId = value;
        break;
    case kAttrSkill:
        if (copy)
            copy->extraSkillId = value;
        if (info)
            info->evolveSkillId = value;
        break;
    default: break;
    }
}

void LegionNewWar::updateHeroAttr(int32_t localId, int32_t attr, int32_t value) {
    MirroBattleHero* copy = findCopy(m_war.pool.heroes, getInstanceID64(localId, false), &MirroBattleHero::heroInsId);
    const auto record = std::ranges::find(m_war.pool.heroRecords, localId, &SC_HEROINFO_EX::heroId);
    SC_HEROINFO_EX* info = record == m_war.pool.heroRecords.end() ? nullptr : &*record;
    switch (attr) {
    case kAttrHp:
        if (copy)
            copy->hp = value;
        break;
    case kAttrDeathTime:
        if (copy)
            copy->deathTime = value;
        break;
    case kAttrDefinition:
        if (info)
            info->heroDefId = value;
        break;
    case kAttrSkill:
        if (copy)
            copy->skillId = value;
        if (info)
            info->skillIds[0] = value;
        break;
    case kAttrLevel:
        if (copy)
            copy->level = value;
        break;
    case kAttrAwaken:
        if (info)
            info->awakenLevel = value;
        break;
    default:
        if (attr >= kAttrInnate1 && attr <= kAttrInnate3) {
            const size_t slot = static_cast<size_t>(attr - kAttrInnate1);
            if (copy) {
                if (copy->innateSkills.size() <= slot)
                    copy->innateSkills.resize(slot + 1);
                copy->innateSkills[slot] = value;
            }
            if (info)
                info->talentIds[slot] = value;
        }
        break;
    }
}

void LegionNewWar::updateCardGem(int32_t localId, const std::vector<stTypeValue>& slots) {
    if (MirroBattleCard* copy =
            findCopy(m_war.pool.cards, getInstanceID64(localId, true), &MirroBattleCard::cardInsId)) {
        for (const stTypeValue& slot : slots) {
            if (slot.type >= 0 && slot.type < static_cast<int32_t>(copy->gems.size()))
                copy->gems[slot.type] = slot.value;
        }
    }
}

void LegionNewWar::updateHeroGem(int32_t localId, const std::vector<stTypeValue>& slots) {
    if (MirroBattleHero* copy =
            findCopy(m_war.pool.heroes, getInstanceID64(localId, false), &MirroBattleHero::heroInsId)) {
        for (const stTypeValue& slot : slots) {
            if (slot.type >= 0 && slot.type < static_cast<int32_t>(copy->gems.size()))
                copy->gems[slot.type] = slot.value;
        }
    }
}

void LegionNewWar::removeCard(int32_t localId) {
    NewWarPool& pool = m_war.pool;
    if (const auto record = std::ranges::find(pool.cardRecords, localId, &SC_CARDINFO::cardId);
        record != pool.cardRecords.end())
        pool.cardRecords.erase(record);
    const int64_t instanceId = pool.toInstance(localId, true);
    if (instanceId == 0)
        return;
    if (const auto copy = std::ranges::find(pool.cards, instanceId, &MirroBattleCard::cardInsId);
        copy != pool.cards.end())
        pool.cards.erase(copy);
    pool.cardIds.erase(instanceId);
}

void LegionNewWar::removeHero(int32_t localId) {
    NewWarPool& pool = m_war.pool;
    if (const auto record = std::ranges::find(pool.heroRecords, localId, &SC_HEROINFO_EX::heroId);
        record != pool.heroRecords.end())
        pool.heroRecords.erase(record);
    const int64_t instanceId = pool.toInstance(localId, false);
    if (instanceId == 0)
        return;
    if (const auto copy = std::ranges::find(pool.heroes, instanceId, &MirroBattleHero::heroInsId);
        copy != pool.heroes.end())
        pool.heroes.erase(copy);
    pool.heroIds.erase(instanceId);
}

void LegionNewWar::requestNewWarMilitary(int32_t kind, bool resync) {
    if (!isNewWarEnable() || !m_war.m_newWarSignedUp)
        return;
    const bool passes = (kind == kListMine && logRequest(REQ_MY_TROOPS)) ||
                        (kind == kListGuild && logRequest(REQ_GUILD_TROOPS)) ||
                        (kind != kListMine && kind != kListGuild);
    if (!passes && !resync)
        return;
    MsgGuildWarToopReq request;
    request.troopListKind = static_cast<uint8_t>(kind);
    sendMessage(request);
}

void LegionNewWar::requestNewWarSetCardGroup(int32_t troopId, int32_t heroId, const std::vector<int32_t>& cards,
                                             const std::vector<int64_t>& artifacts) {
    const E_NEWWAR_OPT_TYPE opt = troopId > 0 ? NEWWAR_OPT_EDIT_TROOP : NEWWAR_OPT_ADD_TROOP;
    if (canOption(opt, true, troopId, 0, 0) != R::Ok)
        return;
    MsgGuildWarSetToopReq request;
    request.troopId = troopId;
    for (const int32_t card : cards)
        request.cardIds.push_back(getInstanceID64(card, true));
    request.heroId = getInstanceID64(heroId, false);
    const HandlerCardsInfo& owned = *HandlerCardsInfo::getInstance();
    for (const int64_t artifact : artifacts) {
        if (const CardData* found = owned.getArtifactByInstId(artifact))
            request.artifacts.push_back({.key = artifact, .value = found->m_iDefID});
    }
    sendMessage(request);
}

void LegionNewWar::requestNewWarOptCardGroup(int32_t troopId, int32_t kind) {
    MsgGuildWarToopOptReq request;
    request.troopId = troopId;
    request.operation = kind;
    sendMessage(request);
}

void LegionNewWar::requestNewWarGetGroupCard(int32_t troopId, int64_t userId, bool toEdit) {
    if (troopId <= 0)
        return;
    if (toEdit)
        m_editTroop = troopId;
    MsgGuildWarCheckTroopReq request;
    request.playerId = userId != 0 ? userId : HandlerRole::getInstance()->getPlayerId();
    request.troopId = troopId;
    sendMessage(request);
}

void LegionNewWar::requestNewWarGetCards() {
    if (logRequest(REQ_WAR_CARDS))
        sendMessage(MsgGetGuildWarCardsReq{});
}

void LegionNewWar::requestNewWarReliveCard(int32_t localId, bool card) {
    if (canOption(card ? NEWWAR_OPT_RELIVE_CARD : NEWWAR_OPT_RELIVE_HERO, true, localId, 0, 0) != R::Ok)
        return;
    MsgGuildWarCardsReliveReq request;
    request.isCard = card ? 1 : 0;
    request.instanceId = getInstanceID64(localId, card);
    sendMessage(request);
}

void LegionNewWar::requestNewWarRecoverCard(int32_t localId, bool card) {
    if (canOption(card ? NEWWAR_OPT_CURE_CARD : NEWWAR_OPT_CURE_HERO, true, localId, 0, 0) != R::Ok)
        return;
    MsgGuildWarCardsCureReq request;
    request.isCard = card ? 1 : 0;
    request.instanceId = getInstanceID64(localId, card);
    sendMessage(request);
}

void LegionNewWar::onMsgNewWarMilitaryRes(const MsgGuildWarToopRes& answer) {
    if (answer.troopListKind == kListMine) {
        m_war.myTroops = answer.troops;
        fillEmptySlots();
        m_war.m_newWarRequestTimes[REQ_MY_TROOPS] = now();
        std::vector<int32_t> troops;
        for (const GuildWar_Troop_Summary& troop : m_war.myTroops)
            troops.push_back(troop.troopId);
        for (const int32_t troopId : troops)
            requestNewWarGetGroupCard(troopId, 0);
    } else if (answer.troopListKind == kListGuild) {
        m_war.guildTroops = answer.troops;
        m_war.m_newWarRequestTimes[REQ_GUILD_TROOPS] = now();
    }
    raiseNewWar(WarEvent::LEGION_NEWWAR_MILITARY);
}

void LegionNewWar::onMsgNewWarSetCardGroupRes(const MsgGuildWarSetToopRes& answer) {
    if (notify(answer.result, 0, formatText("S-EditTroop-#0-", answer.troopId)))
        return;
    requestNewWarMilitary(kListMine, true);
}

void LegionNewWar::onMsgNewWarOptCardGroupRes(const MsgGuildWarToopOptRes& answer) {
    if (notify(answer.result, 0, formatText("S-OptTroop-#0-#1-", answer.troopId, answer.operation))) {
        requestNewWarMilitary(kListMine, true);
        return;
    }
    if (answer.operation == kOptDelete) {
        m_war.troopGroups.erase(answer.troopId);
        if (const auto troop = std::ranges::find(m_war.myTroops, answer.troopId, &GuildWar_Troop_Summary::troopId);
            troop != m_war.myTroops.end()) {
            m_war.myTroops.erase(troop);
            m_war.myTroops.push_back(emptySlot());
        }
        raiseNewWar(WarEvent::LEGION_NEWWAR_CARDGROUP_UPDATE);
        notice("LEGION_NEWWAR_RES_SUCC_DELETE_TROOP");
        return;
    }
    notice(answer.operation == kOptRecallFromHold ? "LEGION_NEWWAR_RES_SUCC_REJECT_TROOP_FROM_HOLD"
                                                  : "LEGION_NEWWAR_RES_SUCC_REJECT_TROOP_FROM_GATHER");
    requestNewWarMilitary(kListMine, true);
}

void LegionNewWar::onMsgNewWarGetGroupCardRes(const MsgGuildWarCheckTroopRes& answer) {
    const bool toEdit = m_editTroop != 0 && m_editTroop == answer.troopId;
    if (notify(answer.result, 0, formatText("S-EditDetail-#0-#1-", answer.playerId, answer.troopId))) {
        if (toEdit)
            m_editTroop = 0;
        return;
    }
    MirroCardGroup& group = m_war.troopGroups[answer.troopId];
    group = answer.group;
    // The plain name: views mark it up as they show it, so that a cut never splits a tag.
    if (group.playerId <= 0)
        group.name = fitText(MonsterNameConfig::getInstance()->getMonsterName(group.name.str()), kMaxNameBytes);
    else
        group.name = fitText(group.name.str(), kMaxNameBytes);
    if (toEdit) {
        m_editTroop = 0;
        raiseNewWar(WarEvent::LEGION_NEWWAR_CARDGROUP_EDIT, {.targetId = answer.troopId});
    } else {
        raiseNewWar(WarEvent::LEGION_NEWWAR_CARDGROUP_UPDATE, {.targetId = answer.troopId});
    }
}

void LegionNewWar::onMsgNewWarGetCardsRes(const MsgGetGuildWarCardsRes& answer) {
    NewWarPool& pool = m_war.pool;
    m_war.m_newWarRequestTimes[REQ_WAR_CARDS] = now();
    if (answer.isFirstPart != 0) {
        pool = NewWarPool{};
        pool.equipment = HandlerEquip::findEquipAttrAndSkill(answer.equipModifiers, answer.equipSkills);
    }
    pool.heroes.insert(pool.heroes.end(), answer.heroes.begin(), answer.heroes.end());
    pool.cards.insert(pool.cards.end(), answer.cards.begin(), answer.cards.end());
    for (const MirroBattleHero& hero : answer.heroes) {
        const int32_t id = static_cast<int32_t>(ActionMgr::genId());
        SC_HEROINFO_EX record;
        record.heroId = id;
        const auto* def = HeroConfig::getInstance()->getHeroDef(hero.heroType, hero.level);
        record.heroDefId = def ? def->id : 0;
        for (size_t i = 0; i < record.talentIds.size() && i < hero.innateSkills.size(); ++i)
            record.talentIds[i] = hero.innateSkills[i];
        record.skillIds[0] = hero.skillId;
        record.awakenLevel = hero.awaken;
        pool.heroRecords.push_back(record);
        pool.heroIds[hero.heroInsId] = id;
    }
    for (const MirroBattleCard& card : answer.cards) {
        const int32_t id = static_cast<int32_t>(ActionMgr::genId());
        SC_CARDINFO record;
        record.cardId = id;
        record.cardDefId = card.cardDefId;
        record.evolveSkillId = card.extraSkillId;
        for (size_t i = 0; i < record.skills.size() && i < card.skills.skillIds.size(); ++i)
            record.skills[i].id = card.skills.skillIds[i];
        pool.cardRecords.push_back(record);
        pool.cardIds[card.cardInsId] = id;
    }
    if (answer.isLastPart != 0)
        raiseNewWar(WarEvent::LEGION_NEWWAR_CARDS_INFO);
}

void LegionNewWar::onMsgNewWarReliveCardRes(const MsgGuildWarCardsReliveRes& answer) {
    const bool card = answer.isCard != 0;
    if (notify(answer.result, 0, formatText("S-Relive-#0-#1-", card ? "card" : "hero", answer.instanceId)))
        return;
    const int32_t id = getInstanceID32(answer.instanceId, card);
    reliveNewWar(id, card, -1);
    HandlerCardsInfo::getInstance()->dispatchEvent(card ? HandlerCardsInfoEvent::CARD_REBORN_UPDATE
                                                        : HandlerCardsInfoEvent::HERO_REBORN_UPDATE,
                                                   HandlerCardsInfoEvent{.targetId = id, .isCard = card});
}

void LegionNewWar::onMsgNewWarRecoverCardRes(const MsgGuildWarCardsCureRes& answer) {
    const bool card = answer.isCard != 0;
    if (notify(answer.result, 0, formatText("S-Cure-#0-#1-", card ? "card" : "hero", answer.instanceId)))
        return;
    const int32_t id = getInstanceID32(answer.instanceId, card);
    recoverNewWar(id, card, -1);
    HandlerCardsInfo::getInstance()->dispatchEvent(card ? HandlerCardsInfoEvent::CARD_RECOVER_UPDATE
                                                        : HandlerCardsInfoEvent::HERO_RECOVER_UPDATE,
                                                   HandlerCardsInfoEvent{.targetId = id, .isCard = card});
}

void LegionNewWar::onMsgNewWarUpdateCardRes(const MsgGuildWarCardsUpdate& answer) {
    const int32_t kind = answer.updateType;
    if (kind <= 0 || kind > kRemoveCard)
        return;
    const bool isHero = kind == kUpdateHeroAttrs || kind == kUpdateHeroGems || kind == kRemoveHero;
    const int32_t id = getInstanceID32(answer.instanceId, !isHero);
    switch (kind) {
    case kUpdateHeroAttrs:
        for (const stTypeValue& pair : answer.values)
            updateHeroAttr(id, pair.type, pair.value);
        break;
    case kUpdateCardAttrs:
        for (const stTypeValue& pair : answer.values)
            updateCardAttr(id, pair.type, pair.value);
        break;
    case kUpdateHeroGems: updateHeroGem(id, answer.values); break;
    case kUpdateCardGems: updateCardGem(id, answer.values); break;
    case kRemoveHero: removeHero(id); break;
    default: removeCard(id); break;
    }
    raiseNewWar(WarEvent::LEGION_NEWWAR_CARDGROUP_UPDATE);
}

// Strongholds and reinforcements

const std::vector<GuildWar_Reinforcements>& LegionNewWar::getNewWarGather() {
    if (!isNewWarStage(NEWWAR_STAGE_FIGHT))
        m_war.m_newWarGathers.clear();
    return m_war.m_newWarGathers;
}

int32_t LegionNewWar::getNewWarGatherDuration(int32_t gatherId) const {
    return NewWarRules::gatherDuration(m_war, config(), gatherId);
}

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
    if (!hold)
        return;
    MsgGuildWarFightReq request;
    request.isOwnHold = hold->ownerId == m_guildId && m_guildId > 0 ? 1 : 0;
    request.holdId = holdId;
    request.troopId = troopId;
    sendMessage(request);
}

void LegionNewWar::requestNewWarGatherList() {
    if (!isNewWarEnable() || !m_war.m_newWarSignedUp || !isNewWarStage(NEWWAR_STAGE_FIGHT) ||
        !logRequest(REQ_GATHER_LIST))
        return;
    sendMessage(MsgGuildWarReinListReq{});
}

void LegionNewWar::onMsgNewWarHoldDetailRes(const MsgGuildWarHoldDetailsRes& answer) {
    const int64_t at = now();
    constexpr int32_t kNoBonusKind = 6;
    for (HoldPointCfg& hold : m_war.m_newWarHolds) {
        const LegionConfig::HoldTypeCfg* type = config().getNewWarHoldTypeCfg(hold.typeId);
        const auto detail = std::ranges::find(answer.details, hold.id, &GuildWar_Holds_Details::holdId);
        if (!type || detail == answer.details.end())
            continue;
        hold.pointTime = detail->nextPointTime > at ? detail->nextPointTime : 0;
        hold.rewardTime = detail->nextRewardTime > at ? detail->nextRewardTime : 0;
        hold.atkBonus = hold.kind == kNoBonusKind ? type->m_iAddAtk : detail->atkBuff;
        hold.hpBonus = hold.kind == kNoBonusKind ? type->m_iAddHp : detail->hpBuff;
        const int32_t level = detail->level;
        hold.defLevel = level;
        hold.nextLevelCost = 0;
        hold.nextDefCap = 0;
        hold.atkShown = std::min(detail->attackerCount, hold.atkCap);
        hold.atkWaiting = std::max(detail->attackerCount - hold.atkCap, 0);
        const auto raises = static_cast<int32_t>(type->m_vAddCardNum.size());
        hold.defCap = level >= 1 && level <= raises ? type->m_vAddCardNum[level - 1] : type->m_iDefGroupNum;
        hold.defShown = std::min(detail->defenderCount, hold.defCap);
        hold.defWaiting = std::max(detail->defenderCount - hold.defCap, 0);
        if (level < 0)
            continue;
        if (level < raises)
            hold.nextDefCap = type->m_vAddCardNum[level];
        if (level < static_cast<int32_t>(type->m_vCostPoint.size()))
            hold.nextLevelCost = type->m_vCostPoint[level];
    }
    raiseNewWar(WarEvent::LEGION_NEWWAR_HOLD_DETAIL);
}

void LegionNewWar::onMsgNewWarFightRes(const MsgGuildWarFightRes& answer) {
    if (notify(answer.result, 0,
               formatText("S-TroopFight-#0-#1-#2-", answer.isOwnHold, answer.holdId, answer.troopId))) {
        if (answer.result == R::HoldCannotBeDefended || answer.result == R::HoldCannotBeAttacked)
            requestNewWarMain();
        return;
    }
    notice("LEGION_NEWWAR_RES_SUCC_DISPATCH_TROOP");
    requestNewWarMilitary(kListMine, true);
    requestNewWarMain();
}

void LegionNewWar::onMsgNewWarGatherListRes(const MsgGuildWarReinListRes& answer) {
    m_war.m_newWarRequestTimes[REQ_GATHER_LIST] = now();
    if (notify(answer.result, 0, "S-GatherList"))
        return;
    m_war.m_newWarGathers = answer.reinforcements;
    raiseNewWar(WarEvent::LEGION_NEWWAR_GATHER_LIST);
}

void LegionNewWar::requestNewWarHoldTeam(int32_t holdId) {
    if (holdId < 0)
        return;
    MsgGuildWarHoldTroopsReq request;
    request.holdId = holdId;
    sendMessage(request);
}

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
    requestNewWarGatherList();
    if (!notify(answer.result, answer.holdId, formatText("S-GatherCreate-#0-", answer.holdId)))
        notice("LEGION_NEWWAR_RES_SUCC_CREATE_GATHER");
}

void LegionNewWar::onMsgNewWarJoinGatherRes(const MsgGuildWarJoinReinforcementsRes& answer) {
    requestNewWarGatherList();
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
    requestNewWar();
    if (!notify(answer.result, 0, formatText("S-HoldDelete-#0-", answer.holdId)))
        notice("LEGION_NEWWAR_RES_ABAND_HOLD_SUCC");
}

void LegionNewWar::onMsgNewWarAddProtectRes(const MsgGuildWarAddProtectTimeRes& answer) {
    if (notify(answer.result, 0, formatText("S-HoldProtectAdd-#0-", answer.holdId)))
        return;
    requestNewWarHoldDetail({answer.holdId});
    notice("LEGION_NEWWAR_RES_SUCC_ADD_PROTECT");
}

void LegionNewWar::onMsgNewWarAddDefGroupMaxRes(const MsgGuildWarHoldUpLevRes& answer) {
    if (notify(answer.result, 0, formatText("S-HoldDefenseAdd-#0-", answer.holdId)))
        return;
    requestNewWarHoldDetail({answer.holdId});
    notice("LEGION_NEWWAR_RES_ADD_DEFGROUP_MAX_SUCC");
}

void LegionNewWar::onMsgNewWarHoldTeamRes(const MsgGuildWarHoldTroopsRes& answer) {
    if (notify(answer.result, 0, formatText("S-HoldTeam-#0-", answer.holdId)))
        return;
    m_war.m_newWarAtkTroops = answer.attackers;
    m_war.m_newWarDefTroops = answer.defenders;
    m_war.m_newWarMonsterTroops = answer.monsters;
    for (GuildWar_Troop_Summary& monster : m_war.m_newWarMonsterTroops)
        monster.name = fitText(MonsterNameConfig::getInstance()->getMonsterName(monster.name.str()), kMaxNameBytes);
    if (HoldPointCfg* hold = m_war.findHold(answer.holdId)) {
        const auto attackers = static_cast<int32_t>(answer.attackers.size());
        hold->atkShown = std::min(attackers, hold->atkCap);
        hold->atkWaiting = std::max(attackers - hold->atkCap, 0);
        const auto defenders =
            static_cast<int32_t>(answer.monsters.empty() ? answer.defenders.size() : answer.monsters.size());
        hold->defShown = std::min(defenders, hold->defCap);
        hold->defWaiting = std::max(defenders - hold->defCap, 0);
        if (hold->atkCap >= 0 && attackers > hold->atkCap)
            m_war.m_newWarAtkTroops.resize(static_cast<size_t>(hold->atkCap));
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

// Source 6

std::vector<int> LegionNewWar::listInstances(InstanceKind kind, int64_t owner) const {
    return NewWarRules::offeredInstances(m_war, static_cast<int32_t>(owner), kind == InstanceKind::Card);
}

std::optional<InstanceState> LegionNewWar::getState(InstanceKind kind, int insId) const {
    InstanceState state;
    state.equipment = m_war.pool.equipment;
    if (kind == InstanceKind::Card) {
        const MirroBattleCard* copy = m_war.pool.findCard(insId);
        if (!copy)
            return std::nullopt;
        state.gemDefIds = copy->gems;
        state.skillIds.assign(copy->skills.skillIds.begin(), copy->skills.skillIds.end());
        state.hp = copy->hp;
        state.deathTime = copy->deathTime;
        return state;
    }
    const MirroBattleHero* copy = m_war.pool.findHero(insId);
    if (!copy)
        return std::nullopt;
    state.gemDefIds = copy->gems;
    state.awakenLevel = copy->awaken;
    state.level = copy->level;
    state.hp = copy->hp;
    state.deathTime = copy->deathTime;
    return state;
}

int LegionNewWar::getReliveTime(InstanceKind kind) const {
    return kind == InstanceKind::Card ? config().m_nReliveCardTime : config().m_nReliveHeroTime;
}

int LegionNewWar::getReliveHpPercent(InstanceKind kind) const {
    return kind == InstanceKind::Card ? config().m_nReliveCardHpPercent : config().m_nReliveHeroHpPercent;
}

std::optional<CarePrice> LegionNewWar::getRelivePrice(InstanceKind kind, int insId) const {
    const bool card = kind == InstanceKind::Card;
    const auto state = getState(kind, insId);
    if (!state)
        return std::nullopt;
    const bool fallen =
        state->hp.value_or(0) <= 0 && state->deathTime > 0 && now() < state->deathTime + getReliveTime(kind);
    return CarePrice{.gold = 0, .cash = fallen ? getReliveCost(insId, card) : 0};
}

std::optional<CarePrice> LegionNewWar::getRecoverPrice(InstanceKind kind, int insId) const {
    return getRecoverCost(insId, kind == InstanceKind::Card);
}

// Rankings, the warehouse, the points log and the reports

void LegionNewWar::requestGetRewardCfg(E_GW_REWARDTYPE type) {
    MsgGWRankRewardCfgReq request;
    request.rankType = static_cast<uint8_t>(type);
    sendMessage(request);
}

void LegionNewWar::requestGWRankInfoReq(E_GW_REWARDTYPE type) {
    MsgGWRankInfoReq request;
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

void LegionNewWar::onMsgNewWarWareHouseRes(const MsgGuildWarCheckStorageRes& answer) {
    if (notify(answer.result, 0, "S-"))
        return;
    m_records.m_newWarWareHouse = answer.rewards;
    m_records.m_newWarWareHouseState = answer.claimState;
    raiseNewWar(WarEvent::LEGION_NEWWAR_WAREHOUSE_UPDATE);
}

void LegionNewWar::onMsgNewWarGetWareHouseRewardRes(const MsgGuildWarGetStorageRes& answer) {
    // A refused claim says why; the button stays as it was, to be tried again.
    if (!notify(answer.result, 0, "S-"))
        m_records.m_newWarWareHouseState = WAREHOUSE_CLAIMED;
    raiseNewWar(WarEvent::LEGION_NEWWAR_WAREHOUSE_UPDATE);
}

void LegionNewWar::onMsgNewWarPointsDetailRes(const MsgGuildWarPointsDetailRes& answer) {
    if (notify(answer.result, 0, "S-"))
        return;
    m_records.m_newWarPointDetails = answer.entries;
    raiseNewWar(WarEvent::LEGION_NEWWAR_POINT_DETAIL);
}

void LegionNewWar::onMsgNewWarReportRes(const MsgGuildWarReportRes& answer) {
    m_records.applyReports(answer);
    if (answer.isLastPart != 0)
        raiseNewWar(WarEvent::LEGION_NEWWAR_REPORT);
}

} // namespace qf
