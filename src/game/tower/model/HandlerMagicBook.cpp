/*
 * Keeps the client's state of the magic book: today's and the next boss, the fights left, the boss
 * areas fetched so far and the gem pieces owned. Requests go out as messages, and the answers
 * arrive later in the onMsg methods, which store the data first and then dispatch an event, so
 * listeners find it ready. Refusals become notices through the result tables. initialize and
 * terminate pair up the subscriptions, and reset returns the state to its start.
 */
#include "game/tower/model/HandlerMagicBook.h"

#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/ResultText.h"
#include "game/gem/model/Gem.h"
#include "game/login/model/FeatureSwitches.h"
#include "game/tower/model/MagicBookConfig.h"
#include "net/HandlerHeartbeat.h"

#include <algorithm>

namespace qf {
namespace {

using Fight = E_PROPHESY_FIGHT_RES;
using Exchange = MsgGemExchangeRes::Result;
using Search = MsgProphesyOpenBoxRes::Result;

// Ok has no entry because notifyFightMsg deals with it before the lookup.
constexpr ResultText<Fight> kFightRefusals[] = {
    {Fight::Failed, "MAGIC_BOOK_FIGHT_RES_FAIL"},
    {Fight::InvalidHero, "MAGIC_BOOK_FIGHT_RES_FAIL_HERO"},
    {Fight::InvalidCard, "MAGIC_BOOK_FIGHT_RES_FAIL_CARD"},
    {Fight::InvalidBoss, "MAGIC_BOOK_FIGHT_RES_FAIL_BOSS"},
    {Fight::NoFightsLeft, "MAGIC_BOOK_FIGHT_RES_FAIL_COUNT"},
    {Fight::NoEnergy, "MAGIC_BOOK_FIGHT_RES_FAIL_ENERGY"},
    {Fight::CombatFailed, "MAGIC_BOOK_FIGHT_RES_FAIL_COMBAT"},
};
// Shown for a refusal that the table does not list, so that a failed fight still gives some
// notice.
constexpr std::string_view kFightFault = "MAGIC_BOOK_FIGHT_RES_FAIL_SYSERROR";

constexpr ResultText<Exchange> kExchangeRefusals[] = {
    {Exchange::Failed, "MAGIC_BOOK_EXCHANGE_RES_FAIL"},
    {Exchange::InvalidGem, "MAGIC_BOOK_EXCHANGE_RES_FAIL_GEM"},
    {Exchange::NotEnoughPieces, "MAGIC_BOOK_EXCHANGE_RES_FAIL_COUNT"},
};
constexpr std::string_view kExchangeFault = "MAGIC_BOOK_EXCHANGE_RES_FAIL_SYSERROR";

// There is no fallback text for searches: a result missing here, success included, passes without
// a notice.
constexpr ResultText<Search> kSearchRefusals[] = {
    {Search::Failed, "MAGIC_BOOK_SEARCH_RES_FAIL"},
    {Search::BadConfig, "MAGIC_BOOK_SEARCH_RES_FAIL_CFG"},
    {Search::NoSearchesLeft, "MAGIC_BOOK_SEARCH_RES_COUNT"},
};

/// The mode's words stand in place; only a gain slides in.
constexpr RewardShowOptions kPlainNotice{.slideIn = false};

void plainNotice(std::string_view key) {
    noticeText(trMarkup(key), kPlainNotice);
}

/// Shows the table's text for a result, or else `otherwise`. False if there was nothing to show.
template <class Result, size_t Count>
bool plainResult(const ResultText<Result> (&table)[Count], Result result, std::string_view otherwise = {}) {
    // An empty key means that the table has no entry and the caller gave no fallback.
    const std::string_view key = findResultKey(table, result, otherwise);
    if (!key.empty())
        plainNotice(key);
    return !key.empty();
}

} // namespace

HandlerMagicBook* HandlerMagicBook::getInstance() {
    // The state is reset before anyone gets the pointer, so the defines are read on first use
    // already. The object is never deleted and outlives terminate.
    static auto* instance = [] {
        auto* handler = new HandlerMagicBook;
        handler->reset();
        return handler;
    }();
    return instance;
}

bool HandlerMagicBook::initialize() {
    // The tables of this start, which a start after an earlier one in the same process may have brought anew.
    readDefines();
    subscribe(&HandlerMagicBook::onMsgMagicBookInfoResult);
    subscribe(&HandlerMagicBook::onMsgMagicBookFightResult);
    subscribe(&HandlerMagicBook::onMsgMagicBookChipInfoResult);
    subscribe(&HandlerMagicBook::onMsgMagicBookExchangeResult);
    subscribe(&HandlerMagicBook::onMsgMagicBookCfgResult);
    subscribe(&HandlerMagicBook::onMsgMagicBookSearchResult);
    // Purchases are reported by HandlerCommon and not by a message of this handler, so they need
    // their own registration, which terminate takes back.
    HandlerCommon::getInstance()->registerEvent(HandlerCommonEvent::NORMAL_BUY_UPDATE, this,
                                                &HandlerMagicBook::onNormalBuyUpdate);
    return true;
}

void HandlerMagicBook::terminate() {
    reset();
    unsubscribeAll();
    HandlerCommon::getInstance()->unregisterEvent(this);
}

void HandlerMagicBook::readDefines() {
    const DefineConfig& defines = *DefineConfig::getInstance();
    m_nMaxFightCount = defines.ProphesyFightCount;
    m_nFightEnergy = defines.ProphesyFightEnergy;
}

bool HandlerMagicBook::reset() {
    readDefines();
    m_nLeftFightCount = 0;
    m_nTodayBossType = 0;
    m_nNextBossType = 0;
    // Difficulties are selected from 1, unlike the counts and boss types, where 0 stands for
    // nothing known yet.
    m_nSelectedDifficulty = 1;
    m_mapGemExchange.clear();
    m_vecAreaInfo.clear();
    m_nExchangeGemId = 0;
    m_nSearchCost = 0;
    m_bEnable = true;
    return true;
}

// Requests

bool HandlerMagicBook::requestMagicBookInfo() {
    return sendMessage(MsgProphesyBossInfoReq());
}

bool HandlerMagicBook::requestMagicBookCfg(int bossType, int difficulty) {
    // An area fetched before is not asked for again. The event is dispatched all the same, so
    // callers can wait for MAGIC_BOOK_AREA_UPDATE in both cases.
    if (getArea(bossType, difficulty)) {
        dispatchEvent(HandlerMagicBookEvent::MAGIC_BOOK_AREA_UPDATE);
        return true;
    }
    MsgProphesyBossCfgReq request;
    request.bossId = bossType;
    request.starLevel = difficulty;
    return sendMessage(request);
}

bool HandlerMagicBook::requestMagicBookChipInfo() {
    return sendMessage(MsgGemPieceInfoReq());
}

bool HandlerMagicBook::requestMagicBookExchange(int gemPieceId, int gemId) {
    // Remembered for the reward tip, since the request carries only the piece's id. The latest
    // request overwrites it.
    m_nExchangeGemId = gemId;
    MsgGemExchangeReq request;
    request.gemPieceId = gemPieceId;
    return sendMessage(request);
}

bool HandlerMagicBook::requestMagicBookSearch() {
    return sendMessage(MsgProphesyOpenBoxReq());
}

// Queries

const HandlerMagicBook::AREA_INFO_tag* HandlerMagicBook::getArea(int bossType, int difficulty) const {
    // Boss type and difficulty together identify an area. The pointer leads into m_vecAreaInfo
    // itself, so it must not be kept beyond a reset, which clears the list.
    const auto found = std::ranges::find_if(m_vecAreaInfo, [&](const AREA_INFO_tag& area) {
        return area.bossType == bossType && area.difficulty == difficulty;
    });
    return found == m_vecAreaInfo.end() ? nullptr : &*found;
}

int64_t HandlerMagicBook::getLeftTimeAt(int hour, int minute, int second) {
    // Seconds until the next midnight: 23:59:30 gives 86400 - 86370 = 30. Midnight itself gives
    // the whole 86400, never 0.
    return kSecondsPerDay - (int64_t{hour} * kSecondsPerHour + minute * kSecondsPerMinute + second);
}

bool HandlerMagicBook::hasDayTurned(const DayClock& last, const DayClock& now) {
    // time + left is the moment the reading's day ends, and it stays the same all day. A reading
    // at 1000 with 500 left ends at 1500, as does one at 1400 with 100 left, so no turn. One at
    // 1600 with 86300 left ends at 87900, so the day has turned. A last.time of 0 means there was
    // no earlier reading.
    return last.time > 0 && now.time + now.left > last.time + last.left;
}

HandlerMagicBook::DayClock HandlerMagicBook::readDayClock() const {
    const HandlerHeartbeat& clock = *HandlerHeartbeat::getInstance();
    const int64_t time = clock.getServerTime();
    // The day is the server's, so the time is converted with the server's zone offset before the
    // hours are taken.
    const ZoneTime now = TimeUtil::getTimeOfZone(time, clock.getServerTimeOfZoneInSecs());
    return {.time = time, .left = getLeftTimeAt(now.hour, now.minute, now.second)};
}

int64_t HandlerMagicBook::getLeftTime() const {
    return readDayClock().left;
}

bool HandlerMagicBook::isEnable(std::string& reason) const {
    // The handler's own flag and the feature switch come before the player's lock, so a closed
    // feature gives the general text and not an unlock condition.
    if (!m_bEnable || !isFeatureOn(Feature::MagicBook)) {
        reason = tr("MAGIC_BOOK_C_NOT_OPEN");
        return false;
    }
    // The lock's text doubles as the answer: empty means open, and it also wipes whatever reason
    // held before.
    reason = FunctionLockConfig::getInstance()->checkFunctionLock(E_FUNCTION_ID::MagicBook);
    return reason.empty();
}

bool HandlerMagicBook::notifyFightMsg(E_PROPHESY_FIGHT_RES code) {
    // True means that the fight may go on. With the fallback text, codes other than Ok end in a
    // notice and false.
    return code == Fight::Ok || !plainResult(kFightRefusals, code, kFightFault);
}

bool HandlerMagicBook::notifyExchangeMsg(MsgGemExchangeRes::Result code) {
    return code == Exchange::Ok || !plainResult(kExchangeRefusals, code, kExchangeFault);
}

// Answers

void HandlerMagicBook::buildGemExchange() {
    // Built once and kept until reset. Both the info and the piece answers call this, so it does
    // not matter which of them comes first.
    if (!m_mapGemExchange.empty())
        return;
    for (const MagicBookConfig::GEM_CFG_tag& row : MagicBookConfig::getInstance()->m_vecGemExchange) {
        // Rows whose gem cannot be initialised are left out. If two rows share a piece id,
        // try_emplace keeps the first.
        if (Gem gem; gem.initWithGemDefId(row.gemId))
            m_mapGemExchange.try_emplace(
                row.gemPieceId,
                GEM_EXCHANGE_tag{.gemId = row.gemId, .gemPieceId = row.gemPieceId, .exchangeNum = row.exchangeNum});
    }
}

void HandlerMagicBook::onMsgMagicBookInfoResult(const MsgProphesyBossInfoRes& info) {
    buildGemExchange();
    m_nLeftFightCount = info.fightsLeft;
    m_nTodayBossType = info.bossId;
    m_nNextBossType = info.nextBossId;
    dispatchEvent(HandlerMagicBookEvent::MAGIC_BOOK_UPDATE);
}

void HandlerMagicBook::onMsgMagicBookFightResult(const MsgProphesyFightRes& answer) {
    // The combat was begun before the answer came, so a refusal has to call it off.
    if (!notifyFightMsg(answer.result))
        HandlerCombat::getInstance()->cancelCombat();
}

void HandlerMagicBook::onMsgMagicBookChipInfoResult(const MsgGemPieceInfoRes& chips) {
    buildGemExchange();
    // Counts are zeroed first, because a piece used up may be absent from the answer. If 7 and 9
    // had 2 and 5 and the answer holds only 7 with 3, they end at 3 and 0. Pieces without an
    // exchange row are ignored.
    for (auto& [piece, row] : m_mapGemExchange)
        row.pieceCount = 0;
    for (const KEY_VAL& pair : chips.pieces) {
        if (const auto found = m_mapGemExchange.find(pair.key); found != m_mapGemExchange.end())
            found->second.pieceCount = pair.value;
    }
    dispatchEvent(HandlerMagicBookEvent::MAGIC_BOOK_CHIP_UPDATE);
}

void HandlerMagicBook::onMsgMagicBookExchangeResult(const MsgGemExchangeRes& answer) {
    if (notifyExchangeMsg(answer.result)) {
        // Taking the id out sets it back to 0, so one request is announced only once.
        if (m_nExchangeGemId > 0)
            announce(RewardTip{.type = TipType::GemPiece, .id = std::exchange(m_nExchangeGemId, 0), .count = 1});
        // The pieces spent are not subtracted here; the new counts are asked for.
        requestMagicBookChipInfo();
    }
    // Sent after a refusal too, so listeners learn that the exchange is over either way.
    dispatchEvent(HandlerMagicBookEvent::MAGIC_BOOK_EXCHANGE_RESULT);
}

void HandlerMagicBook::onMsgMagicBookCfgResult(const MsgProphesyBossCfgRes& boss) {
    // A second answer for the same area adds no duplicate, but the search cost below is still
    // taken from it.
    if (!getArea(boss.bossId, boss.starLevel)) {
        AREA_INFO_tag area{.bossType = boss.bossId,
                           .difficulty = boss.starLevel,
                           .heroDefId = boss.bossHeroId,
                           .cards = {boss.cardDefIds.begin(), boss.cardDefIds.end()},
                           .cardEvolveSkills = {boss.cardEvolveSkillIds.begin(), boss.cardEvolveSkillIds.end()},
                           .heroGems = {boss.heroGemIds.begin(), boss.heroGemIds.end()}};
        for (const std::vector<int32_t>& gems : boss.cardGems)
            area.cardGems.emplace_back(gems.begin(), gems.end());
        // Description and drop come from the local table; without a row there, the area is kept
        // with these two at their defaults.
        if (const auto* row = MagicBookConfig::getInstance()->getBossCfg(boss.bossId, boss.starLevel)) {
            area.describe = row->describe;
            area.dropId = row->dropId;
        }
        m_vecAreaInfo.push_back(std::move(area));
    }
    m_nSearchCost = boss.searchCost;
    dispatchEvent(HandlerMagicBookEvent::MAGIC_BOOK_AREA_UPDATE);
}

void HandlerMagicBook::onMsgMagicBookSearchResult(const MsgProphesyOpenBoxRes& answer) {
    plainResult(kSearchRefusals, answer.result);
}

void HandlerMagicBook::onNormalBuyUpdate(const HandlerCommonEvent& purchase) {
    // The event covers other kinds of purchase too; only bought fights concern this handler.
    if (purchase.type != E_NORMAL_BUY_TYPE::ProphesyFight)
        return;
    if (purchase.state == 0) {
        plainNotice("MAGIC_BOOK_BUY_TICKET_C_RES_SUCC");
        // The new number of fights is fetched, not counted up here, and reaches listeners as
        // MAGIC_BOOK_UPDATE.
        requestMagicBookInfo();
    } else {
        plainNotice("MAGIC_BOOK_BUY_TICKET_C_RES_FAIL");
    }
}

} // namespace qf
