/*
 * Keeps one player's peak arena model (own standing, attack and defence decks, ranking, fight log,
 * last result and shop) and turns server messages into changes to it. A request only sends, save
 * that a saved deck is kept as soon as its message goes out. Each answer that stores something
 * first calls claimModel, which empties the model if it was filled for another player, and then
 * raises an event or calls a hook so the views read again. The getters compare the stored owner
 * with the current player and hand out empty values when they differ, so an account switch hides
 * old data before any new answer comes.
 */
#include "game/pvp/model/HandlerSuperPvp.h"

#include "base/Saturating.h"
#include "base/StringUtil.h"
#include "base/Translate.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/HandlerCommon.h"
#include "game/lobby/model/HandlerGameMenu.h"
#include "game/login/model/FeatureSwitches.h"
#include "game/pvp/model/PvpConfig.h"
#include "game/role/model/HandlerRole.h"
#include "game/upgrade/model/HandlerCardEvolve.h"

#include <algorithm>
#include <optional>

namespace qf {
namespace {

using SuperPvpEvent = HandlerSuperPvpEvent;
using Groups = HandlerSuperPvp::GroupMap;
using Code = MsgPeakArenaError::Code;

// Upper bounds on what is kept from one message. A longer list is cut to its first entries, not
// refused.
constexpr size_t kMaxStoreGoods = 1000;
constexpr size_t kMaxRankList = 1000;
/// The decks that the mode needs before it can be entered.
constexpr size_t kNeededGroups = kPeakArenaRounds;

// Pairs a result with what the player is told. With translated set, text is a key that goes
// through tr; otherwise text is put in the event as it stands.
struct FailText {
    E_PeakArenaMsgRes result;
    std::string_view text;
    bool translated;
};

// Ok has no row, and neither does any result not listed here; doShowSuperPvpFail raises nothing
// for those. A new refusal needs a row to become visible.
constexpr FailText kFailTexts[] = {
    {E_PeakArenaMsgRes::NotInitialized, "E_PeakArenaMsgRes_Fail_Init", false},
    {E_PeakArenaMsgRes::ServerClosed, "E_PeakArenaMsgRes_Fail_ServerClose", false},
    {E_PeakArenaMsgRes::Other, "E_PeakArenaMsgRes_Fail_FAILED_OTHER", false},
    {E_PeakArenaMsgRes::BeingChallenged, "PVP_RANK_CHALLENGE_RESULT_BE_CHALLENGED", true},
    {E_PeakArenaMsgRes::DataChanged, "PVP_RANK_CHALLENGE_RESULT_DATA_CHANGED", true},
    {E_PeakArenaMsgRes::OutOfCount, "PVP_RANK_CHALLENGE_RESULT_OUT_OF_COUNT", true},
    {E_PeakArenaMsgRes::CoolingDown, "PVP_RANK_CHALLENGE_RESULT_COOLING_DOWN", true},
    {E_PeakArenaMsgRes::OutOfCountAndCoolingDown, "PVP_RANK_CHALLENGE_RESULT_OUT_OF_COUNT_AND_COOLING_DOWN", true},
    {E_PeakArenaMsgRes::NoChallenger, "PVP_RANK_CHALLENGE_RESULT_NO_CHALLENGER", true},
    {E_PeakArenaMsgRes::RankTooFar, "PVP_RANK_CHALLENGE_RESULT_FAR_RANK", true},
    {E_PeakArenaMsgRes::Locked, "PVP_RANK_CHALLENGE_RESULT_LOCKED", true},
    {E_PeakArenaMsgRes::ChallengedSelf, "PVP_RANK_CHALLENGE_RESULT_CHALLENG_SELF", true},
    {E_PeakArenaMsgRes::Challenging, "PVP_RANK_CHALLENGE_RESULT_CHALLENGING", true},
    {E_PeakArenaMsgRes::NoCard, "E_PeakArenaMsgRes_FAIL_NOCARD", false},
    {E_PeakArenaMsgRes::WrongCardCount, "E_PeakArenaMsgRes_FAIL_CARDNUM", false},
    {E_PeakArenaMsgRes::RuneRepeated, "E_PeakArenaMsgRes_FAIL_RUNE_REPEAT", false},
    {E_PeakArenaMsgRes::NoRune, "E_PeakArenaMsgRes_FAIL_NORUNE", false},
    {E_PeakArenaMsgRes::CardEquipped, "PVP_RANK_CHALLENGE_RESULT_CARD_EQUIP", true},
    {E_PeakArenaMsgRes::HeroEquipped, "PVP_RANK_CHALLENGE_RESULT_HERO_EQUIP", true},
    {E_PeakArenaMsgRes::NoDefence, "PVP_RANK_CHALLENGE_RESULT_NotDefends", true},
};

// The same pairing as FailText, for the codes of the general error message instead of the result
// of one request.
struct ErrorText {
    Code code;
    std::string_view text;
    bool translated;
};

constexpr ErrorText kErrorTexts[] = {
    {Code::ServerClosed, "E_PeakArenaError_ServerClose", false},
    {Code::FunctionLocked, "E_PeakArenaError_FunctionLock", false},
    {Code::DataNotInitialized, "E_PeakArenaError_DataInit", false},
    {Code::NoDefence, "E_PeakArenaError_NotDefends", false},
    {Code::Fighting, "E_PeakArenaError_CombatFight", false},
    {Code::NoData, "E_PeakArenaError_NoData", false},
    {Code::MaxAwards, "SUPER_PVP_MAX_AWARDS", true},
};

/// A deck from the wire, or nothing when it lacks a hero or cards.
std::optional<HandlerSuperPvp::TS_GROUP_CARD_tag> deckOf(const PEAKARENA_CARDGROUP_INFO& wire) {
    // Both lists are checked before front() is called, which would be undefined on an empty one. A
    // deck saved without cards therefore comes back as no deck, even though wireOf wrote a hero
    // entry for it.
    if (wire.heroes.empty() || wire.cards.empty())
        return std::nullopt;
    return HandlerSuperPvp::TS_GROUP_CARD_tag{
        .heroId = wire.heroes.front(), .cardIds = wire.cards, .artifactIds = wire.artifacts};
}

// Always writes exactly one hero, so an empty deck goes out as hero 0 with no cards.
PEAKARENA_CARDGROUP_INFO wireOf(const HandlerSuperPvp::TS_GROUP_CARD_tag& deck) {
    return {.cards = deck.cardIds, .heroes = {deck.heroId}, .artifacts = deck.artifactIds};
}

// Keys are the positions in the message, and a position without a usable deck leaves a gap. If the
// second of three decks has no cards, the map holds keys 0 and 2, so callers can't take size() as
// one past the last key.
Groups groupsOf(const PeakArenaGroups& wire) {
    Groups groups;
    for (size_t i = 0; i < wire.size(); ++i) {
        if (auto deck = deckOf(wire.ItemAt(i)))
            groups.emplace(static_cast<int>(i), std::move(*deck));
    }
    return groups;
}

} // namespace

HandlerSuperPvp* HandlerSuperPvp::getInstance() {
    // The static is a plain pointer, so the object isn't destroyed at program exit and code that
    // runs late can still reach it.
    static auto* instance = new HandlerSuperPvp;
    return instance;
}

bool HandlerSuperPvp::initialize() {
    subscribe(&HandlerSuperPvp::onMsgSuperPvpError);
    subscribe(&HandlerSuperPvp::onMsgSuperPvpDeckInfo);
    subscribe(&HandlerSuperPvp::onMsgSuperPvpInfo);
    subscribe(&HandlerSuperPvp::onMsgSuperPvpPlayerInfo);
    subscribe(&HandlerSuperPvp::onMsgSuperPvpSaveDefendRes);
    subscribe(&HandlerSuperPvp::onMsgSuperPvpSaveFightRes);
    subscribe(&HandlerSuperPvp::onMsgSuperPvpBattleRes);
    subscribe(&HandlerSuperPvp::onMsgCombatAndResult);
    subscribe(&HandlerSuperPvp::onMsgSuperPvpRankInfo);
    subscribe(&HandlerSuperPvp::onMsgSuperPvpRankAward);
    subscribe(&HandlerSuperPvp::onMsgCombatLogList);
    subscribe(&HandlerSuperPvp::onSuperPvpStoreInfo);
    subscribe(&HandlerSuperPvp::onSuperPvpStoreBuyRes);
    HandlerRole::getInstance()->supplyModeDecks({this, &HandlerSuperPvp::addDecked});
    // The decks are read anew at each call, so the card screen sees the latest saved defence, and
    // an empty map while the model belongs to another player. The hook holds this, which is why
    // terminate clears it.
    HandlerCardEvolve::getInstance()->hooks.getPeakDefenceGroups = [this] {
        std::map<int, HandlerCardEvolve::Ids> groups;
        for (const auto& [index, deck] : getDefendGroupCard())
            groups[index] = {deck.cardIds.begin(), deck.cardIds.end()};
        return groups;
    };
    return true;
}

void HandlerSuperPvp::terminate() {
    unsubscribeAll();
    HandlerCardEvolve::getInstance()->hooks.getPeakDefenceGroups = nullptr;
    reset();
}

bool HandlerSuperPvp::reset() {
    // The rest stands for the same player's return until each next message replaces it; another account finds none
    // of it. The mode is offered again until the server list says otherwise.
    m_store.refreshTime = 0;
    FeatureSwitches::getInstance()->set(Feature::SuperPvp, true);
    return true;
}

int64_t HandlerSuperPvp::currentPlayer() {
    return HandlerCommon::getInstance()->hooks.getPlayerId();
}

// The player is looked up on every call instead of being remembered at login. A change of account
// thus takes effect in all getters at once, with nothing having to announce it.
bool HandlerSuperPvp::ownsModel() const {
    return m_modelOwner == currentPlayer();
}

// Must run before a handler writes its data, since it may wipe everything. For example, if the
// model was filled for player 7 and player 9 gets a ranking, all of player 7's parts go first and
// then only the ranking is filled. For the same player it does nothing, so separate answers add up
// to one model.
void HandlerSuperPvp::claimModel() {
    if (ownsModel())
        return;
    m_info = {};
    m_fightGroupCard.clear();
    m_defendGroupCard.clear();
    m_groupPlayerInfos.clear();
    m_rankList.clear();
    m_combatLog.clear();
    m_combatResult = {};
    m_store = {};
    // Until this is set the getters still treat the model as foreign; a new stored field must be
    // cleared above as well, or it would pass to the next player.
    m_modelOwner = currentPlayer();
}

bool HandlerSuperPvp::isShown() {
    return isFeatureOn(Feature::SuperPvp);
}

void HandlerSuperPvp::raise(const HandlerSuperPvpEvent::Name& name, std::string text) {
    dispatchEvent(name, HandlerSuperPvpEvent{.text = std::move(text)});
}

// Reports the cards bound by both the attack and the defence decks. It goes through the getters,
// not the fields, so decks left from another account don't mark this player's cards as used. A
// card that stands in both sets is added twice.
void HandlerSuperPvp::addDecked(DeckedInstances& decked) const {
    for (const Groups* groups : {&getFightGroupCard(), &getDefendGroupCard()}) {
        for (const auto& [index, deck] : *groups)
            decked.add(deck.heroId, deck.cardIds, deck.artifactIds);
    }
}

// Requests

void HandlerSuperPvp::requestSuperPvpInfo() {
    MsgPeakArenaChallengUserInfoReq request;
    request.playerId = HandlerRole::getInstance()->getPlayerId();
    sendMessage(request);
}

void HandlerSuperPvp::requestSuperPvpDeckInfo() {
    sendMessage(MsgPeakArenaSelftDetailReqeust{});
}

void HandlerSuperPvp::requestPlayerInfo(int64_t playerId) {
    MsgPeakArenaPlayerDetailReqeust request;
    request.targetId = playerId;
    sendMessage(request);
}

void HandlerSuperPvp::requestRankList() {
    sendMessage(MsgPeakArenaRankListReq{});
}

void HandlerSuperPvp::requestRankListAward() {
    sendMessage(MsgPeakArenaTakeRankAwardReq{});
}

// With an incomplete defence nothing is sent and no event follows, so a caller mustn't wait for an
// answer.
void HandlerSuperPvp::requestCombatLogList() {
    if (checkGroupHaveCard(getDefendGroupCard()))
        sendMessage(MsgPeakArenaVideoListReq{});
}

// Takes the map by reference and may change it: the caller's own map gets the empty decks too.
// With keys 0 and 2 the size is 2; reading index 1 adds it, the size becomes 3, and index 2 is
// then reached as well, as far as the number of rounds allows.
bool HandlerSuperPvp::requestSaveDefendCard(GroupMap& groups) {
    MsgPeakArenaSetDefendCardReq request;
    request.defenceGroups = PeakArenaGroups::full();
    // The map may grow while it is walked: an index missing below its size is added, empty.
    for (size_t i = 0; i < kPeakArenaRounds && i < groups.size(); ++i)
        request.defenceGroups[i] = wireOf(groups[static_cast<int>(i)]);
    // The decks are kept without waiting for the answer, but only if the message went out; a
    // failed send leaves the model as it was. A refusal is put right in
    // onMsgSuperPvpSaveDefendRes, which asks for the server's decks.
    if (!sendMessage(request))
        return false;
    claimModel();
    m_defendGroupCard = groups;
    return true;
}

void HandlerSuperPvp::requestSaveFightCardAndAttack(const GroupMap& groups, int64_t playerId) {
    MsgPeakArenaSetFightCardReq request;
    request.targetId = playerId;
    request.attackGroups = PeakArenaGroups::full();
    size_t slot = 0;
    // Decks are packed in key order, without gaps: keys 0 and 2 fill slots 0 and 1. This differs
    // from the defence request, which keeps each deck at its index. Decks beyond the number of
    // rounds aren't sent, though the stored copy below keeps the whole map with its own keys.
    for (const auto& [index, deck] : groups) {
        if (slot == kPeakArenaRounds)
            break;
        request.attackGroups[slot++] = wireOf(deck);
    }
    if (sendMessage(request)) {
        claimModel();
        m_fightGroupCard = groups;
    }
}

void HandlerSuperPvp::requestSuperPvpStore() {
    sendMessage(MsgQueryPeakArenaShopReq{});
}

void HandlerSuperPvp::requestSuperPvpStoreBuy(int index) {
    MsgPeakArenaShopBuyReq request;
    request.slotIndex = index;
    sendMessage(request);
}

// Queries

namespace {

// The getters return references, so their empty answers must outlive the call; a temporary would
// dangle. A caller that holds such a reference over an account change keeps looking at the object
// it got first and should ask again.
const HandlerSuperPvp::SuperPvpInfo kNoInfo{};
const HandlerSuperPvp::GroupMap kNoGroups;
const std::vector<PeakArenaUserRankInfo> kNoRanks;
const std::vector<HandlerSuperPvp::TS_SUPER_PVP_BATTLE_LOG_tag> kNoLog;
const HandlerSuperPvp::SUPER_PVP_COMBAT_RESULT_tag kNoResult{};
const std::vector<SECRET_SHOP_SLOT_EX_tag> kNoGoods;

} // namespace

const HandlerSuperPvp::SuperPvpInfo& HandlerSuperPvp::getSuperPvpInfo() const {
    return ownsModel() ? m_info : kNoInfo;
}

const HandlerSuperPvp::GroupMap& HandlerSuperPvp::getFightGroupCard() const {
    return ownsModel() ? m_fightGroupCard : kNoGroups;
}

const HandlerSuperPvp::GroupMap& HandlerSuperPvp::getDefendGroupCard() const {
    return ownsModel() ? m_defendGroupCard : kNoGroups;
}

const std::vector<PeakArenaUserRankInfo>& HandlerSuperPvp::getSuperPvpRankList() const {
    return ownsModel() ? m_rankList : kNoRanks;
}

const std::vector<HandlerSuperPvp::TS_SUPER_PVP_BATTLE_LOG_tag>& HandlerSuperPvp::getSuperPvpCombatLog() const {
    return ownsModel() ? m_combatLog : kNoLog;
}

const HandlerSuperPvp::SUPER_PVP_COMBAT_RESULT_tag& HandlerSuperPvp::getSuperPvpCombatResult() const {
    return ownsModel() ? m_combatResult : kNoResult;
}

const std::vector<SECRET_SHOP_SLOT_EX_tag>& HandlerSuperPvp::getSuperPvpStore() const {
    return ownsModel() ? m_store.cells : kNoGoods;
}

// Tells a shop that arrived empty from one that hasn't arrived, which getSuperPvpStore alone can't
// show.
bool HandlerSuperPvp::isSuperPvpStoreLoaded() const {
    return ownsModel() && m_store.isLoaded;
}

int32_t HandlerSuperPvp::getSuperPvpStoreRefreshTime() const {
    return ownsModel() ? static_cast<int32_t>(m_store.refreshTime) : 0;
}

// Null means that there is no such group or that the model is another player's. The negative test
// comes before the cast, which would turn -1 into a huge index. The pointer goes into the stored
// vector and lasts only until the next player detail or a wipe.
const PlayerCombatDataEx4* HandlerSuperPvp::getGroupPlayerInfo(int index) const {
    if (!ownsModel() || index < 0 || static_cast<size_t>(index) >= m_groupPlayerInfos.size())
        return nullptr;
    return &m_groupPlayerInfos[static_cast<size_t>(index)];
}

// Has the same bounds and lifetime as getGroupPlayerInfo: the pointer is void once the log is
// rebuilt by its next answer. The index is that of the log entry, not of a round.
const std::vector<HandlerSuperPvp::TS_SUPER_PVP_COMBAT_VIDEO_tag>*
HandlerSuperPvp::getSuperPvpCombatVideo(int index) const {
    if (!ownsModel() || index < 0 || static_cast<size_t>(index) >= m_combatLog.size())
        return nullptr;
    return &m_combatLog[static_cast<size_t>(index)].videos;
}

// The size test comes first because all_of is true for an empty map. Extra decks count too: one
// empty entry beyond the needed number makes the whole set fail.
bool HandlerSuperPvp::checkGroupHaveCard(const GroupMap& groups) {
    if (groups.size() < kNeededGroups)
        return false;
    return std::ranges::all_of(
        groups, [](const auto& entry) { return entry.second.heroId != 0 && !entry.second.cardIds.empty(); });
}

// On failure, which includes a text that decodes to nothing, out is left untouched.
bool HandlerSuperPvp::decodeCombatData(std::string& out, std::string_view in) {
    // The block is bounded like every other: its stated length must fit what its stream can hold.
    std::optional<std::string> script = StringUtil::decodeStoredText(in);
    if (!script || script->empty())
        return false;
    out = std::move(*script);
    return true;
}

// A rank without a row in the reward table earns 0.
int32_t HandlerSuperPvp::scoreOfRank(int32_t rank) {
    const auto* reward = PvpConfig::getInstance()->getSuperPvpRewardByRank(rank);
    return reward ? reward->score : 0;
}

// Answers

void HandlerSuperPvp::onMsgSuperPvpError(const MsgPeakArenaError& message) {
    // The fight and its boxes are given up for any error, even one whose code has no text below;
    // in that case no event tells the player why.
    HandlerCombat::getInstance()->cancelCombat();
    hooks.closeFightBoxes();
    const auto row = std::ranges::find(kErrorTexts, message.errorCode, &ErrorText::code);
    if (row != std::end(kErrorTexts))
        raise(SuperPvpEvent::SUPER_PVP_FAIL_RES, row->translated ? tr(row->text) : std::string(row->text));
}

void HandlerSuperPvp::onMsgSuperPvpDeckInfo(const MsgPeakArenaSelfDetailResult& message) {
    // Both sets are replaced together, which also overwrites decks that were kept early by the
    // save requests. That makes this answer the way back to the server's state after a refusal.
    claimModel();
    m_fightGroupCard = groupsOf(message.attackGroups);
    m_defendGroupCard = groupsOf(message.defenceGroups);
    raise(SuperPvpEvent::SUPER_PVP_DECK_INFO);
}

void HandlerSuperPvp::onMsgSuperPvpInfo(const MsgPeakArenaChallengUserInfo& message) {
    claimModel();
    m_info.value = message.playerId;
    m_info.rank = message.rank;
    m_info.unclaimedScore = message.storedAward;
    m_info.scorePerHour = scoreOfRank(message.rank);
    m_info.challengeUsers.clear();
    for (const PeakArenaChallengeUserRankInfo& opponent : message.opponents) {
        // An opponent with player id 0 is an unused place and is dropped, so the list may be
        // shorter than the message's.
        if (opponent.playerId != 0)
            m_info.challengeUsers.push_back(opponent);
    }
    raise(SuperPvpEvent::SUPER_PVP_INFO);
}

void HandlerSuperPvp::onMsgSuperPvpPlayerInfo(const MsgPeakArenaPlayerDetailResult& message) {
    claimModel();
    m_groupPlayerInfos.assign(message.groups.begin(), message.groups.end());
    std::vector<PlayerFormation> formations;
    for (const PlayerCombatDataEx4& group : m_groupPlayerInfos)
        formations.push_back(PlayerFormation::of(group));
    // The groups all belong to one player, so the first one supplies the name. An answer without
    // groups still calls the hook, with no formations and an empty name.
    const std::string name = m_groupPlayerInfos.empty() ? std::string() : m_groupPlayerInfos.front().name.str();
    hooks.showDefenceGroups(formations, name);
}

void HandlerSuperPvp::onMsgSuperPvpSaveDefendRes(const MsgPeakArenaSetDefendCardRes& answer) {
    const bool accepted = answer.result == E_PeakArenaMsgRes::Ok;
    // Goes out for a refusal as well, and before the early return, so that a waiting screen hears
    // either way. It doesn't use raise, which fills in only the text.
    dispatchEvent(HandlerSuperPvpEvent::SUPER_PVP_DEFENCE_SAVE_RESULT, HandlerSuperPvpEvent{.accepted = accepted});
    if (accepted)
        return;
    doShowSuperPvpFail(answer.result);
    requestSuperPvpDeckInfo();
}

void HandlerSuperPvp::onMsgSuperPvpSaveFightRes(const MsgPeakArenaSetFightCardRes& answer) {
    if (answer.result == E_PeakArenaMsgRes::Ok)
        return;
    doShowSuperPvpFail(answer.result);
    requestSuperPvpDeckInfo();
}

// An accepted challenge needs nothing here; the outcome and the rounds come with the message that
// onMsgCombatAndResult handles.
void HandlerSuperPvp::onMsgSuperPvpBattleRes(const MsgPeakArenaChallengUserRes& answer) {
    if (answer.result != E_PeakArenaMsgRes::Ok)
        doShowSuperPvpFail(answer.result);
}

void HandlerSuperPvp::onMsgCombatAndResult(const MsgPeakArenaChallengUserResult& message) {
    claimModel();
    m_info.rank = message.rank;
    // Stored before the fight is started, so whatever reads the result during or after it finds
    // the new one.
    m_combatResult = {.win = message.won,
                      .rank = message.rank,
                      .scorePerHour = scoreOfRank(message.rank),
                      .honour = message.honorGained};
    std::vector<std::string> rounds;
    // A round that can't be decoded is left out and the others are still played. If none is left
    // no fight starts, but the event is raised all the same, so the result can be shown.
    for (const std::string& text : message.rounds) {
        std::string round;
        if (decodeCombatData(round, text))
            rounds.push_back(std::move(round));
    }
    if (!rounds.empty())
        HandlerCombat::getInstance()->beginSuperPvpFight(true, std::move(rounds));
    raise(SuperPvpEvent::SUPER_PVP_BATTLE);
}

void HandlerSuperPvp::onMsgSuperPvpRankInfo(const MsgPeakArenaRankListRes& message) {
    claimModel();
    const size_t count = std::min(message.entries.size(), kMaxRankList);
    m_rankList.assign(message.entries.begin(), message.entries.begin() + static_cast<std::ptrdiff_t>(count));
    raise(SuperPvpEvent::SUPER_PVP_RANKLIST_UPDATE);
}

void HandlerSuperPvp::onMsgSuperPvpRankAward(const MsgPeakArenaTakeRankAwardRes& answer) {
    claimModel();
    // The difference is formed in 64 bits and held at 0 or above: 200 stored less 80 taken leaves
    // 120, while 50 less 80 leaves 0, not -30. The event carries the amount taken, not what
    // remains.
    m_info.unclaimedScore = clampToInt32(std::max<int64_t>(0, int64_t{m_info.unclaimedScore} - answer.amountTaken));
    raise(SuperPvpEvent::SUPER_PVP_RANKLIST_AWARD, std::to_string(answer.amountTaken));
}

void HandlerSuperPvp::onMsgCombatLogList(const MsgPeakArenaVideoListRes& message) {
    claimModel();
    // This is the head worn now, read once for the whole list, so older fights show it too.
    const int32_t ownHead = HandlerGameMenu::getInstance()->getCurrentHeadFace();
    m_combatLog.clear();
    for (const PeakArenaVideoInfo& record : message.records) {
        // The reference is good only within this pass, as the next emplace_back may move the
        // entries.
        TS_SUPER_PVP_BATTLE_LOG_tag& log = m_combatLog.emplace_back();
        log.playerId = record.logId;
        log.headId = record.opponentHeroId;
        log.name = record.opponentName.str();
        log.level = record.opponentLevel;
        log.win = record.won ? 1 : 0;
        // Bounded by both sides, so a record with fewer rank changes leaves the remaining values
        // at their defaults.
        for (size_t i = 0; i < log.values.size() && i < record.rankChanges.size(); ++i)
            log.values[i] = record.rankChanges.ItemAt(i);
        for (size_t round = 0; round < record.roundVideos.size(); ++round) {
            const int64_t videoId = record.roundVideos.ItemAt(round);
            // Rounds without a recording are skipped, while the win flag is still looked up by
            // round number. With videos 11, 0 and 13 the log gets two entries, and the second
            // takes its flag from round index 2, not 1. A missing flag counts as a loss.
            if (videoId == 0)
                continue;
            const uint8_t won = round < record.roundWins.size() && record.roundWins.ItemAt(round) ? 1 : 0;
            log.videos.push_back({.playerId = log.playerId,
                                  .videoId = videoId,
                                  .win = won,
                                  .ownHeadId = ownHead,
                                  .opponentHeadId = log.headId});
        }
    }
    raise(SuperPvpEvent::SUPER_PVP_BATTLE_LOG);
}

void HandlerSuperPvp::onSuperPvpStoreInfo(const MsgPeakArenaShopUpdate& message) {
    claimModel();
    m_store.refreshTime = message.refreshTime;
    // Goods without their discount are left out, as are discounts without goods.
    const size_t paired = std::min(message.slots.size(), message.pricePercents.size());
    m_store.fill(message.slots, message.pricePercents, std::min(paired, kMaxStoreGoods));
    m_store.isLoaded = true;
    raise(SuperPvpEvent::SUPER_PVP_STORE_UPDATE);
}

void HandlerSuperPvp::onSuperPvpStoreBuyRes(const MsgPeakArenaShopBuyResult& answer) {
    claimModel();
    // Only the bought slot changes, so the shop needn't be asked for again. The event is the same
    // as for a full update, and listeners can't tell the two apart.
    m_store.markSold(answer.slotIndex);
    raise(SuperPvpEvent::SUPER_PVP_STORE_UPDATE);
}

// Shares its event with the general errors, so a view shows both in the same way. Unlike
// onMsgSuperPvpError it leaves a running fight and open boxes alone.
void HandlerSuperPvp::doShowSuperPvpFail(E_PeakArenaMsgRes result) {
    const auto row = std::ranges::find(kFailTexts, result, &FailText::result);
    if (row != std::end(kFailTexts))
        raise(SuperPvpEvent::SUPER_PVP_FAIL_RES, row->translated ? tr(row->text) : std::string(row->text));
}

} // namespace qf
