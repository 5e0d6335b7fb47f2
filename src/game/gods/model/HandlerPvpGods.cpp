/*
 * Keeps the client's state of the PvP gods mode: it sends the requests, stores what the server
 * answers and raises events for the views. Lasting records sit behind `kept()`, which ties them to
 * one player, while the hit points of a running challenge are in members that `clearChallageData`
 * empties. The player's own ruins go from setting cards to growing and, once collected, back to
 * setting. An attack goes from search to begin, then through fights that carry hit points over, to
 * the end notice. The handler is also an instance source, giving the role's cards and heroes with
 * those carried hit points.
 */
#include "game/gods/model/HandlerPvpGods.h"

#include "game/cards/model/CardConfig.h"
#include "game/cards/model/CardData.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/combat/model/CombatTypes.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/Prompts.h"
#include "game/hero/model/HeroData.h"
#include "game/lobby/model/PlayerSettings.h"
#include "game/login/model/FeatureSwitches.h"
#include "game/role/model/HandlerRole.h"
#include "protocol/messages/PeakArena.h"

#include <algorithm>
#include <ranges>

namespace qf {
namespace {

using GodsEvent = HandlerPvpGodsEvent;
using enum E_NORMAL_BUY_TYPE;

constexpr int32_t kPlainStarCap = 4; ///< Up to it any card may be planted; above it only the listed ones.
// Returned for a defender whose hit points are not recorded, so that it can be told from one that
// was reported with 0.
constexpr int32_t kNoHp = -1;
constexpr int32_t kSlotBeaten = 1; ///< A slot state of a challenge.

/// The normal-buy type that prices a speed-up for a card of that star.
struct SpeedUpType {
    int32_t star;
    E_NORMAL_BUY_TYPE type;
};
// Stars outside this table have no speed-up price, so `getBuySpeedUpCost` adds nothing for them.
constexpr SpeedUpType kSpeedUpTypes[] = {
    {3, GodRuinsSpeedUp3Star}, {4, GodRuinsSpeedUp4Star}, {5, GodRuinsSpeedUp5Star}};

/// What the change notice's kinds stand for.
enum ChangeKind : int32_t {
    ChangeUsed = 0,
    ChangeBought = 1,
    ChangeExtra = 2,
    ChangeSpeedUps = 3,
    // Changes no record, yet the notice still raises its event.
    ChangeNothing = 4,
    // First of a range with one kind for each slot: 5, 6 and 7 stand for the slots at index 0, 1
    // and 2. The middle one needs no name, as the handler works out the index by subtraction.
    ChangeFirstSlotPieces = 5,
    ChangeLastSlotPieces = 7,
};

InstanceProvider& ownInstances() {
    return InstanceSources::of(GameDefine::INSTANCE_SRC_ROLE);
}

HandlerCommon& common() {
    return *HandlerCommon::getInstance();
}

// An unknown card gets star 0. It therefore falls under `kPlainStarCap` in `isInPlantSet` and
// sorts behind the cards with stars in the recommended list.
int32_t starOf(int32_t cardDefId) {
    const auto* type = CardConfig::getInstance()->getCardTypeOfDef(cardDefId);
    return type ? type->m_iStar : 0;
}

bool isOk(PlainResult result) {
    return result == PlainResult::Ok;
}

GRDefendInfo defenderOf(const HandlerPvpGods::TS_GROUP_CARD_PVPGODS_tag& group) {
    GRDefendInfo defender;
    defender.heroId = group.heroId;
    defender.cardCount = static_cast<int64_t>(group.cardIds.size());
    // Stops at whichever ends first, the places of the message or the cards of the group. Places
    // beyond the group's cards keep the message's defaults.
    for (size_t place = 0; place < GRDefendInfo::kPlaces && place < group.cardIds.size(); ++place)
        defender.cardIds[place] = group.cardIds[place];
    // Goes through all the places, not just the artifacts of the group. A place past the end, or
    // an artifact id that is not found, is written as -1 for both key and value.
    for (size_t pair = 0; pair < GRDefendInfo::kPlaces; ++pair) {
        const CardData* artifact = pair < group.artifactIds.size()
                                       ? HandlerCardsInfo::getInstance()->getArtifactByInstId(group.artifactIds[pair])
                                       : nullptr;
        defender.artifacts[pair] = artifact ? KEY_I64_BY_I64{group.artifactIds[pair], artifact->m_iDefID}
                                            : KEY_I64_BY_I64{.key = -1, .value = -1};
    }
    return defender;
}

/// Calls `fill` with each group of the first three keys, creating a missing key below the last as an empty group.
template <class Fill>
void eachGroup(HandlerPvpGods::GroupMap& groups, Fill fill) {
    // The size is read again on each pass, since `groups[key]` may have added an entry. With keys
    // 0 and 2 the size starts at 2; visiting 1 creates it and makes the size 3, so key 2 is
    // reached too. With keys 0 and 1 the loop ends after 1, and an empty map gives no calls. The
    // caller's map keeps the added groups.
    for (int32_t key = 0; key < HandlerPvpGods::kSlots && key < static_cast<int32_t>(groups.size()); ++key)
        fill(key, groups[key]);
}

} // namespace

// Replaces the slots and rebuilds both maps from them. The maps count differently: groups are
// keyed from 0 and results from 1. A defended slot at index 1 gives group 1 and result 2 with
// value 0; without a valid hero it gives no group, and result 2 has value 1.
void HandlerPvpGods::TS_PLAYERINFO_PVPGODS_tag::setSlotInfo(std::vector<GodRuinsSlotInfo> slots) {
    m_mapDefGroup.clear();
    m_mapSlotResult.clear();
    m_vecSlot = std::move(slots);
    for (size_t i = 0; i < m_vecSlot.size(); ++i) {
        const GRDefendInfo& defender = m_vecSlot[i].defence;
        const auto slot = static_cast<int32_t>(i + 1);
        if (!isValidId(defender.heroId)) {
            m_mapSlotResult.emplace(slot, 1); // An undefended slot counts as done.
            continue;
        }
        TS_GROUP_CARD_PVPGODS_tag group;
        group.heroId = static_cast<int32_t>(defender.heroId);
        // Places with an invalid id are dropped and later cards move up, so a position in the
        // group need not be the place in the message. The artifacts below are treated the same
        // way.
        for (const int64_t card : defender.cardIds) {
            if (isValidId(card))
                group.cardIds.push_back(static_cast<int32_t>(card));
        }
        for (const KEY_I64_BY_I64& artifact : defender.artifacts) {
            if (isValidId(artifact.key))
                group.artifactIds.push_back(artifact.key);
        }
        m_mapDefGroup.emplace(static_cast<int32_t>(i), std::move(group));
        m_mapSlotResult.emplace(slot, 0);
    }
}

// The instance is created on first use and not deleted here, so cleaning up is left to
// `terminate`.
HandlerPvpGods* HandlerPvpGods::getInstance() {
    static auto* instance = new HandlerPvpGods;
    return instance;
}

bool HandlerPvpGods::initialize() {
    subscribe(&HandlerPvpGods::onMsgPvpGodsGetRecommand);
    subscribe(&HandlerPvpGods::onMsgSetDefendInfo);
    subscribe(&HandlerPvpGods::onMsgBeginChallengeResInfo);
    subscribe(&HandlerPvpGods::onMsgChallengeResInfo);
    subscribe(&HandlerPvpGods::onMsgSetResourceCardInfo);
    subscribe(&HandlerPvpGods::onMsgRewardResInfo);
    subscribe(&HandlerPvpGods::onMsgGetVideoList);
    subscribe(&HandlerPvpGods::onMsgPvpGodsUserInfo);
    subscribe(&HandlerPvpGods::onMsgSearchInfo);
    subscribe(&HandlerPvpGods::onMsgSetProTimeResInfo);
    subscribe(&HandlerPvpGods::onMsgGodRuinsBuyChallengeRe);
    // Nothing is read from this answer. The speed-up counts are stored when a change notice or the
    // user info arrives.
    subscribe([this](const MsgGodRuinsSpeedUpRes&) { raise(GodsEvent::PVP_GODS_SET_SPEED_TIMES); });
    subscribe(&HandlerPvpGods::onMsgGodRuinsGetResourceRes);
    subscribe(&HandlerPvpGods::onMsgRuinsEndchallengeInfo);
    subscribe(&HandlerPvpGods::onMsgPvpGodsGodRuinsChangeNtf);
    // The answer serves as a signal; the rules themselves are then taken from `PvpGodsConfig`.
    subscribe([this](const MsgGodRuinsGetConfigRes&) { initPvpGodsConfigData(); });
    subscribe(&HandlerPvpGods::onMsgBeginGrowUpRes);
    subscribe(&HandlerPvpGods::onMsgGetRecommandAllRes);
    // The enemy view watches the challenge's end itself.
    subscribe([](const MsgGodRuinsChallengeTimeOutNtf&) {});
    // From here on, lookups for `kSource` can reach this object, so `terminate` has to withdraw it
    // again.
    InstanceSources::supply(kSource, *this);
    // The callback holds `this`, which is why `terminate` puts an empty mode in its place.
    HandlerCombat::getInstance()->setMode(CombatType::PvpGods,
                                          {.getEndTime = [this] { return getChallengeEndTime(); }});
    HandlerRole::getInstance()->supplyModeDecks({this, [this](DeckedInstances& decked) {
                                                     // Reads the defence groups at the time of the call,
                                                     // so the reported heroes, cards and artifacts follow
                                                     // later changes of the defence.
                                                     for (const auto& [slot, group] : getDefendGroupCard())
                                                         decked.add(group.heroId, group.cardIds, group.artifactIds);
                                                 }});
    return true;
}

// Takes back the subscriptions, the instance source and the combat mode before it clears the data.
// Unlike `reset`, it also drops the rules, the kept record and the record's owner.
void HandlerPvpGods::terminate() {
    unsubscribeAll();
    InstanceSources::withdraw(kSource);
    HandlerCombat::getInstance()->setMode(CombatType::PvpGods, {});
    reset();
    m_config = {};
    m_kept = {};
    m_keptOwner = 0;
}

// Ends what is under way: the search, the award, the set cards and the challenge's hit points. The
// kept record and the rules survive, so `kept()` has to check whose record it is.
bool HandlerPvpGods::reset() {
    m_bInChallenge = false;
    m_bAwardPending = false;
    setSearching(false);
    m_bNotifyJoinState = false;
    m_vecBuyCardGroud.clear();
    clearChallageData();
    return true;
}

bool HandlerPvpGods::isKeptForAnother() const {
    // Owner 0 means that nobody has claimed the record yet. With owner 5, the record is foreign to
    // player 9 but not to player 5.
    return m_keptOwner != 0 && m_keptOwner != common().hooks.getPlayerId();
}

// Reading must not change anything, so a foreign record is hidden behind a shared empty one and
// left in place until the non-const overload is called.
const HandlerPvpGods::Kept& HandlerPvpGods::kept() const {
    static const Kept kNothing;
    return isKeptForAnother() ? kNothing : m_kept;
}

// Any call through this overload claims the record for the current player, and wipes it first if
// it was another's. That holds even when the caller just wants to read.
HandlerPvpGods::Kept& HandlerPvpGods::kept() {
    if (isKeptForAnother())
        m_kept = {};
    m_keptOwner = common().hooks.getPlayerId();
    return m_kept;
}

bool HandlerPvpGods::isEnabled() const {
    return isFeatureOn(Feature::PvpGods);
}

void HandlerPvpGods::raise(const EventName<HandlerPvpGodsEvent>& name, int32_t value, int32_t isWin) {
    dispatchEvent(name, {.m_iValue = value, .isWin = isWin});
}

// Requests

bool HandlerPvpGods::requestPvpGodsUserInfo(bool notify) {
    // One field serves all requests, so the latest call decides whether the next answer raises the
    // join state event.
    m_bNotifyJoinState = notify;
    MsgGodRuinsGetUserInfoReq request;
    request.playerId = HandlerRole::getInstance()->getPlayerId();
    return sendMessage(request);
}

bool HandlerPvpGods::requestSetResourceCardInfo(int32_t slot, int32_t cardDefId) {
    MsgGodRuinsSetResourceReq request;
    request.slotIndex = slot;
    request.cardDefId = cardDefId;
    return sendMessage(request);
}

bool HandlerPvpGods::requestBeginGrowUp() {
    return sendMessage(MsgGodRuinsBeginGrowUpReq());
}

bool HandlerPvpGods::requestGetResourceReq() {
    PlayerSettings::setPveGodsSetJumpWin(false);
    return sendMessage(MsgGodRuinsGetResourceReq());
}

// The flag goes up with a search request and comes down with a fight's answer or a reset. The hook
// is told on each call, even if the value stays the same.
void HandlerPvpGods::setSearching(bool flag) {
    m_bSearching = flag;
    hooks.newCardAwaited(flag);
}

bool HandlerPvpGods::requestSearchInfo() {
    setSearching(true);
    return sendMessage(MsgGodRuinsSearchReq());
}

// The groups are taken into the own record as soon as the message is sent, ahead of the answer.
// `onMsgSetDefendInfo` later replaces them with the server's slots. The parameter is not const
// because `eachGroup` may add empty groups for missing keys.
bool HandlerPvpGods::requestSetDefendInfo(GroupMap& groups) {
    MsgGodRuinsSetDefendReq request;
    eachGroup(groups, [&](int32_t key, const TS_GROUP_CARD_PVPGODS_tag& group) {
        request.groups[static_cast<size_t>(key)] = defenderOf(group);
    });
    if (!sendMessage(request))
        return false;
    kept().m_myData.m_mapDefGroup = groups;
    return true;
}

bool HandlerPvpGods::requestBeginChallengeInfo(int64_t opponentId) {
    MsgGodRuinsBeginchallengeReq request;
    request.opponentId = opponentId;
    return sendMessage(request);
}

bool HandlerPvpGods::requestRuinsEndchallenge() {
    return sendMessage(MsgGodRuinsEndchallenge());
}

bool HandlerPvpGods::requestChallengeInfo() {
    // Sends the message prepared by `setSortIndex` and `setAtcGroup`. It is kept between fights,
    // so whatever is not set again goes out with its former value.
    return sendMessage(kept().m_challengeReq);
}

bool HandlerPvpGods::requestGetRewardReqInfo(int32_t bootySlot) {
    MsgGodRuinsGetRewardReq request;
    request.slot = bootySlot;
    return sendMessage(request);
}

bool HandlerPvpGods::requestGetVideoList() {
    return sendMessage(MsgGodRuinsGetVideoListReq());
}

bool HandlerPvpGods::requestSetProtectTimeInfo() {
    return sendMessage(MsgGodRuinsSetProtectTimeReq());
}

// The message has no place for a count here, so the argument makes no difference to what is sent.
bool HandlerPvpGods::requestBuyChallengeInfo(int32_t /*count*/) {
    return sendMessage(MsgGodRuinsBuyChallengeReq());
}

bool HandlerPvpGods::requestSpeedUpInfo() {
    return sendMessage(MsgGodRuinsSpeedUpReq());
}

bool HandlerPvpGods::requestPvpGodsGetRecommand(int32_t value) {
    MsgGodRuinsGetRecommandReq request;
    request.refresh = value;
    return sendMessage(request);
}

bool HandlerPvpGods::requestGetConfigInfo() {
    return sendMessage(MsgGodRuinsGetConfigReq());
}

bool HandlerPvpGods::requestGetUserSlotCombatData(int64_t opponentId, int32_t slot) {
    MsgGodRuinsGetUserSlotCombatData request;
    request.opponentId = opponentId;
    request.slotIndex = slot;
    return sendMessage(request);
}

bool HandlerPvpGods::requestGetRecommandAllReq() {
    return sendMessage(MsgGodRuinsGetRecommandAllReq());
}

bool HandlerPvpGods::requestSaveFightCardAndAttack(GroupMap& groups, int64_t value) {
    MsgPeakArenaSetFightCardReq request;
    // The list carries no keys, so a group's position has to tell its place. That is why a gap
    // must be filled: keys 0 and 2 give three entries, the middle one without cards.
    eachGroup(groups, [&](int32_t, const TS_GROUP_CARD_PVPGODS_tag& group) {
        request.attackGroups.push_back(
            {.cards = group.cardIds, .heroes = {group.heroId}, .artifacts = group.artifactIds});
    });
    request.targetId = value;
    if (!sendMessage(request))
        return false;
    // The record takes the attack groups just when the message could be sent; a failed send leaves
    // the former ones.
    kept().m_myData.m_mapAtkGroup = groups;
    return true;
}

// The records

void HandlerPvpGods::setCurrentState(int32_t state) {
    kept().m_myData.m_iState = state;
    if (state != StateSetting)
        m_vecBuyCardGroud.clear();
}

void HandlerPvpGods::setSpeedCount(int32_t count) {
    kept().m_myData.m_iSpeedCount = count;
    // One count covers the speed-ups of all three stars, so each of their buy types is told the
    // same number.
    for (const auto& entry : kSpeedUpTypes)
        common().onChangeCountUpdate(entry.type, count);
}

// Worked out afresh while the buy info is present: 5 free, 2 bought and 3 used give 4. Without
// that info the last stored number is returned. Not const, because the result is written to the
// record.
int32_t HandlerPvpGods::getChallengeCount() {
    if (common().getNormalBuyInfo(GodRuinsChallenge)) {
        kept().m_myData.m_iChallengeCount =
            m_config.FreeChallengePerDay + kept().m_myData.m_iChallengeBought - kept().m_myData.m_iChallengeUsed;
    }
    return kept().m_myData.m_iChallengeCount;
}

int32_t HandlerPvpGods::getBuyChallageCost() const {
    const NORMAL_BUY_COUNT_tag* info = common().getNormalBuyInfo(GodRuinsChallenge);
    return info ? info->price : 0;
}

// Adds up the price for each slot that holds a card, so the same star is paid for once per slot.
// If three stars cost 10 and four stars 20, slots with stars 3, 4 and 4 come to 50. A type without
// buy info adds nothing.
int32_t HandlerPvpGods::getBuySpeedUpCost() const {
    int32_t cost = 0;
    for (const GodRuinsSlotInfo& slot : kept().m_myData.m_vecSlot) {
        if (!isValidId(slot.cardDefId))
            continue;
        const int32_t star = starOf(slot.cardDefId);
        const auto* entry = std::ranges::find(kSpeedUpTypes, star, &SpeedUpType::star);
        if (entry == std::end(kSpeedUpTypes))
            continue;
        if (const NORMAL_BUY_COUNT_tag* info = common().getNormalBuyInfo(entry->type))
            cost += info->price;
    }
    return cost;
}

bool HandlerPvpGods::isChallengeOnSale() const {
    return common().getNormalBuyInfo(GodRuinsChallenge) != nullptr;
}

bool HandlerPvpGods::isRefreshOnSale() const {
    return common().getNormalBuyInfo(E_NORMAL_BUY_TYPE::GodRuinsRefresh) != nullptr;
}

// An empty map also gives true, so the answer means little before the user info or a defence has
// been stored.
bool HandlerPvpGods::getPvpGodsServerIsFristJoin() const {
    return std::ranges::none_of(kept().m_myData.m_mapDefGroup,
                                [](const auto& entry) { return isValidId(entry.second.heroId); });
}

// The index counts from 0, unlike the slot number taken by `getChallageSoltResult`. An index
// outside the rival's slots gives -1.
int32_t HandlerPvpGods::getAwardDefId(int32_t index) const {
    const auto& slots = kept().m_enemyData.m_vecSlot;
    return index >= 0 && index < static_cast<int32_t>(slots.size()) ? slots[static_cast<size_t>(index)].cardDefId : -1;
}

// Slots count from 1 here. A slot without an entry reads as 0, the same as a defended slot that is
// still open.
int32_t HandlerPvpGods::getChallageSoltResult(int32_t slot) const {
    const auto found = kept().m_enemyData.m_mapSlotResult.find(slot);
    return found == kept().m_enemyData.m_mapSlotResult.end() ? 0 : found->second;
}

// Counts one more plundered piece of the card. Returns true if the card was already in the list
// and false if this was its first entry, which starts at 1.
bool HandlerPvpGods::addCardPrices(int32_t cardDefId) {
    auto& plunder = kept().m_myData.m_vecPlunder;
    const auto found = std::ranges::find(plunder, cardDefId, &GodRuinsResourceInfo::type);
    if (found != plunder.end()) {
        ++found->count;
        return true;
    }
    plunder.push_back({cardDefId, 1});
    return false;
}

// First comes the day's limit: with `MaxPlunderCountPerDay` at 3, a card taken three times is
// closed and one taken twice goes on to the slots. A card that is in none of the rival's slots
// passes the second test.
bool HandlerPvpGods::isCanLvDuo(int32_t cardDefId) const {
    const auto& plunder = kept().m_myData.m_vecPlunder;
    const auto taken = std::ranges::find(plunder, cardDefId, &GodRuinsResourceInfo::type);
    if (taken != plunder.end() && taken->count >= m_config.MaxPlunderCountPerDay)
        return false;
    // Any slot of the card that has nothing left closes it, whatever another slot of it still holds.
    return std::ranges::none_of(kept().m_enemyData.m_vecSlot, [cardDefId](const GodRuinsSlotInfo& slot) {
        return slot.cardDefId == cardDefId && slot.bootyLeft <= 0;
    });
}

// The rules and card lists

void HandlerPvpGods::initPvpGodsConfigData() {
    // Until this has run, `m_config` holds its defaults, and the limits and counts worked out from
    // it rest on those.
    m_config = PvpGodsConfig::getInstance()->getPvpGodsConfigInfo();
}

bool HandlerPvpGods::isInPlantSet(int32_t cardDefId) const {
    return starOf(cardDefId) <= kPlainStarCap ||
           std::ranges::find(kept().m_vecRecommandAll, cardDefId) != kept().m_vecRecommandAll.end();
}

// Looks for an uncollected resource of the same card. An entry whose count has gone down to 0 does
// not stand in the way.
bool HandlerPvpGods::isCanPlantPiece(int32_t cardDefId) const {
    return std::ranges::none_of(kept().m_myData.m_vecResource, [&](const GodRuinsResourceInfo& resource) {
        return resource.type == cardDefId && resource.count > 0;
    });
}

bool HandlerPvpGods::getIsInRecommand(int32_t cardDefId) const {
    return std::ranges::find(kept().m_vecSerCommCard, cardDefId) != kept().m_vecSerCommCard.end();
}

// The list is sorted by star when it arrives, so index 0 is among the cards with the highest star.
// An index outside the list gives -1.
int32_t HandlerPvpGods::getRecommandDefId(int32_t index) const {
    return index >= 0 && index < getRecommandAllSize() ? kept().m_vecRecommandAll[static_cast<size_t>(index)] : -1;
}

std::vector<TS_PVP_GODS_CARD_Tag> HandlerPvpGods::getAllPvpGodsCardList() const {
    // The role handler does the listing; this side gives it the recommended cards, the least level
    // and star, and a test for single cards. To pass that test, a card must be plantable and also
    // be shown by the config.
    return HandlerRole::getInstance()->getAllPvpGodsCardList({
        .commonDefIds = {kept().m_vecSerCommCard.begin(), kept().m_vecSerCommCard.end()},
        .minLevel = getNeedCardLeve(),
        .minStar = getNeedCardStart(),
        .accepts =
            [this](int defId) { return isInPlantSet(defId) && PvpGodsConfig::getInstance()->getCardIsShow(defId); },
    });
}

// The resource cards being set

bool HandlerPvpGods::isCanBuyPvpGodsCard(int32_t id) const {
    // Just asks whether the id is already among the set cards. The limit on their number is
    // checked in `addBuyCardGods`.
    return !findRow(m_vecBuyCardGroud, &TS_PVP_GODS_CARD_Tag::id, id);
}

// Keeps the list free of id 0 and of double ids, and no longer than `kSlots`. The result tells
// whether the card was really added, which `onMsgSetResourceCardInfo` uses to decide on its event.
bool HandlerPvpGods::addBuyCardGods(const TS_PVP_GODS_CARD_Tag& card) {
    if (card.id == 0 || !isCanBuyPvpGodsCard(card.id) || getBuyCardGroudSize() >= kSlots)
        return false;
    m_vecBuyCardGroud.push_back(card);
    return true;
}

bool HandlerPvpGods::getIsBuyCardSelect(const TS_PVP_GODS_CARD_Tag& card) const {
    // Compares `defId` and not `id`, so any entry of the same card counts as selected.
    return findRow(m_vecBuyCardGroud, &TS_PVP_GODS_CARD_Tag::defId, card.defId) != nullptr;
}

// Entries with id -1 are not counted, so the result can be smaller than the size of the list.
int32_t HandlerPvpGods::getIsHaveSetCard() const {
    return static_cast<int32_t>(
        std::ranges::count_if(m_vecBuyCardGroud, [](const TS_PVP_GODS_CARD_Tag& card) { return card.id != -1; }));
}

// The challenge

void HandlerPvpGods::setSortIndex(int32_t slot, int64_t opponentId) {
    kept().m_challengeReq.slotIndex = slot;
    kept().m_challengeReq.opponentId = opponentId;
}

void HandlerPvpGods::setAtcGroup(int32_t heroId, const std::vector<int64_t>& cardIds,
                                 const std::vector<int64_t>& artifactIds) {
    kept().m_challengeReq.heroId = heroId;
    // The message outlives the fight, so the former cards have to go before the new ones are
    // added.
    kept().m_challengeReq.cardIds.clear();
    for (const int64_t card : cardIds)
        kept().m_challengeReq.cardIds.push_back(static_cast<int32_t>(card));
    kept().m_challengeReq.artifactIds = artifactIds;
}

const std::vector<int32_t>& HandlerPvpGods::getAllAtcCard() {
    // The list is rebuilt on each call and held in a member so that a reference can be returned.
    // Its contents change with the next call and are emptied by `clearChallageData`.
    m_vecAtkCard = HandlerRole::getInstance()->getPvpGodsAtkCardCommonCard(m_config.OffenceLvl, m_config.OffenceStar);
    return m_vecAtkCard;
}

const std::vector<int32_t>& HandlerPvpGods::getAllHero() {
    m_vecHero = HandlerRole::getInstance()->getAllCommonHero(GameDefine::INSTANCE_SRC_ROLE, -1);
    return m_vecHero;
}

// True once a fight's answer has named the card, even if it was left with 0 hit points.
bool HandlerPvpGods::getInstIdIsHave(int32_t insId) const {
    return findRow(m_vecAtkCardHp, &CardHp::insId, insId) != nullptr;
}

// Hit points carried over from a fight win over the card's own: a card of 500 that came out with
// 120 gives 120, and a fallen one gives 0. A card that has not fought is built from the role's
// data, and one that can't be built gives 0.
int32_t HandlerPvpGods::getCradHp(int32_t insId) const {
    if (const CardHp* carried = findRow(m_vecAtkCardHp, &CardHp::insId, insId))
        return carried->hp;
    CardData card;
    return card.initWithCardInsId(insId, true, GameDefine::INSTANCE_SRC_ROLE) ? card.m_iHp : 0;
}

int32_t HandlerPvpGods::getHeroHp(int32_t insId) const {
    if (const int32_t* carried = findRow(m_mapAtkHeroHp, insId))
        return *carried;
    // A hero that has not fought yet is built at the player's present level to get the starting
    // hit points.
    HeroData hero;
    return hero.initWithHeroInstId(insId, HandlerRole::getInstance()->getLevel(), true, GameDefine::INSTANCE_SRC_ROLE)
               ? hero.m_nHp
               : 0;
}

int32_t HandlerPvpGods::getDefCradData(int32_t slot, int32_t index) const {
    if (slot < 1 || slot > kSlots)
        return kNoHp;
    // Slots count from 1 and the defenders within them from 0, so slot 2 with index 0 reads the
    // first entry of the second list.
    const auto& hps = m_vecDefCardHp[static_cast<size_t>(slot - 1)];
    return index >= 0 && index < static_cast<int32_t>(hps.size()) ? hps[static_cast<size_t>(index)] : kNoHp;
}

int32_t HandlerPvpGods::getDefHeroHp(int32_t slot) const {
    const int32_t* hp = findRow(m_mapDefHeroHp, slot);
    return hp ? *hp : kNoHp;
}

// Empties what the fights left behind, along with the card and hero lists. The rival's record and
// the prepared fight message stay.
void HandlerPvpGods::clearChallageData() {
    m_vecAtkCard.clear();
    m_vecAtkCardHp.clear();
    for (auto& hps : m_vecDefCardHp)
        hps.clear();
    m_vecHero.clear();
    m_mapAtkHeroHp.clear();
    m_mapDefHeroHp.clear();
}

// Source 8

const SC_CARDINFO* HandlerPvpGods::findCard(int insId) const {
    // Which cards and heroes exist is the role's matter; this source differs from it in `getState`
    // alone.
    return ownInstances().findCard(insId);
}

const SC_HEROINFO_EX* HandlerPvpGods::findHero(int insId) const {
    return ownInstances().findHero(insId);
}

std::vector<int> HandlerPvpGods::listInstances(InstanceKind kind, int64_t owner) const {
    return ownInstances().listInstances(kind, owner);
}

std::optional<InstanceState> HandlerPvpGods::getState(InstanceKind kind, int insId) const {
    std::optional<InstanceState> state = ownInstances().getState(kind, insId);
    if (!state)
        return state;
    if (kind == InstanceKind::Card) {
        // Replaces the current hit points and leaves the maximum, so that a card's losses from
        // earlier fights can still be seen against it.
        state->hp = getCradHp(insId);
    } else {
        // The ruins' hit points are the whole of a hero there, and no lock of the player's holds it back.
        state->hp = state->maxHp = getHeroHp(insId);
        state->keepsLock = false;
    }
    return state;
}

// Messages

void HandlerPvpGods::onMsgPvpGodsUserInfo(const MsgGodRuinsGetUserInfoRes& answer) {
    if (!isOk(answer.result)) {
        notice("PVP_GODS_GodsUserInfo_FAIL");
        return;
    }
    const GodRuinsState& ruins = answer.ruins;
    kept().m_myData.m_llGrowTimeEnd = answer.growEndTime;
    kept().m_myData.m_llProtectTimeEnd = answer.protectEndTime;
    kept().m_myData.m_vecResource = ruins.resources;
    // Has to come before `adoptPlantedCards`, which reads the slots stored here.
    kept().m_myData.setSlotInfo(ruins.slots);
    kept().m_myData.m_vecPlunder = ruins.plunderCounts;
    kept().m_myData.m_iChallengeBought = ruins.boughtChallenges;
    kept().m_myData.m_iExtraCount = ruins.dailyCounter;
    kept().m_myData.m_iChallengeUsed = ruins.usedChallenges;
    setSpeedCount(ruins.speedUpCount);
    // Also has to come before `adoptPlantedCards`: that method checks the state, and a state other
    // than setting drops the set cards.
    setCurrentState(ruins.growState);
    kept().m_myData.m_iCounterA = ruins.unused;
    kept().m_myData.m_iSpeedUpExtra = ruins.freeSpeedUps;
    kept().m_myData.m_iSpeedUpBought = ruins.boughtSpeedUps;
    adoptPlantedCards();
    if (m_bNotifyJoinState)
        raise(GodsEvent::PVP_GODS_JION_STATE_SET, kept().m_myData.m_iState);
}

void HandlerPvpGods::adoptPlantedCards() {
    // Set cards are told of one by one, and a restart forgets them; the server keeps them in its slots. Without them
    // the next planting would name a slot already taken, and the growth could never begin.
    if (kept().m_myData.m_iState != StateSetting || kept().m_myData.m_bCollected || !m_vecBuyCardGroud.empty())
        return;
    for (const GodRuinsSlotInfo& slot : kept().m_myData.m_vecSlot) {
        // The card's def id is used as its id too, so the check for doubles in `addBuyCardGods`
        // works on cards: two slots with the same card give one entry.
        if (slot.cardDefId > 0)
            addBuyCardGods({TS_PVP_GODS_CARD_Tag::Kind::Common, slot.cardDefId, slot.cardDefId});
    }
}

void HandlerPvpGods::onMsgSetResourceCardInfo(const MsgGodRuinsSetResourceRes& answer) {
    PlayerSettings::setPveGodsSetJumpWin(false);
    if (!isOk(answer.result)) {
        notice("PVP_GODS_SETRES_FAIL");
        return;
    }
    const TS_PVP_GODS_CARD_Tag card{TS_PVP_GODS_CARD_Tag::Kind::Common, answer.cardDefId, answer.cardDefId};
    // A repeated answer for a card that is already in the list adds nothing and raises no event.
    if (addBuyCardGods(card))
        raise(GodsEvent::PVP_GODS_SET_RESOUR);
}

void HandlerPvpGods::onMsgBeginGrowUpRes(const MsgGodRuinsBeginGrowUpRes& answer) {
    if (!isOk(answer.result))
        return;
    // A new growth ends the time after collecting, so `adoptPlantedCards` may again read the slots
    // once the state returns to setting.
    kept().m_myData.m_bCollected = false;
    setCurrentState(StateGrowing);
    requestPvpGodsUserInfo(true);
}

void HandlerPvpGods::onMsgGodRuinsGetResourceRes(const MsgGodRuinsGetResourceRes& answer) {
    if (!isOk(answer.result))
        return;
    kept().m_myData.m_vecResource.clear();
    // Must be done by hand, because `setCurrentState` keeps this list when the new state is
    // `StateSetting`.
    m_vecBuyCardGroud.clear();
    requestPvpGodsUserInfo(true);
    setCurrentState(StateSetting);
    // Keeps `adoptPlantedCards` from taking cards out of the slots when the user info asked for
    // above arrives. It holds until the next growth begins.
    kept().m_myData.m_bCollected = true;
    raise(GodsEvent::PVP_GODS_GET_ALL_RESOURCE, static_cast<int32_t>(answer.result));
}

void HandlerPvpGods::onMsgSearchInfo(const MsgGodRuinsSearchRes& answer) {
    if (!isOk(answer.result)) {
        // The rival's record is left as it was; the event carries the refusal's number.
        raise(GodsEvent::PVP_GODS_SEARCH, static_cast<int32_t>(answer.result));
        return;
    }
    const GodRuinsState& ruins = answer.ruins;
    kept().m_enemyData.m_llPlayerId = answer.opponentId;
    kept().m_enemyData.m_opponentInfo = answer.opponentSummary;
    kept().m_enemyData.m_llGrowTimeEnd = answer.growEndTime;
    kept().m_enemyData.m_vecResource = ruins.resources;
    kept().m_enemyData.setSlotInfo(ruins.slots);
    kept().m_enemyData.m_iSpeedUpBought = ruins.boughtSpeedUps;
    kept().m_enemyData.m_iSpeedCount = ruins.speedUpCount;
    kept().m_enemyData.m_iCounterA = ruins.unused;
    kept().m_enemyData.m_iSpeedUpExtra = ruins.freeSpeedUps;
    // The last rival's time is not this one's: until the begin answer tells it, the new challenge has none.
    kept().m_enemyData.m_llChallengeEndTime = 0;
    // The record is complete by now, so whatever the hook opens can read the new rival from it.
    // The begin request then follows by itself, without another step by the player.
    hooks.openEnemyRuins();
    requestBeginChallengeInfo(answer.opponentId);
    raise(GodsEvent::PVP_GODS_SEARCH);
}

// Replaces the groups that `requestSetDefendInfo` stored ahead of time, so a refused change does
// not linger in the record. The event is raised for both outcomes and carries the result.
void HandlerPvpGods::onMsgSetDefendInfo(const MsgGodRuinsSetDefendRes& answer) {
    // The server's slots stand whatever it said of the change.
    kept().m_myData.setSlotInfo(answer.slots);
    if (isOk(answer.result)) {
        PlayerSettings::setPveGodsSetDefHint(false);
        requestPvpGodsUserInfo(true);
    }
    raise(GodsEvent::PVP_GODS_SET_DEFENE, static_cast<int32_t>(answer.result));
}

// The answers of a challenge and of its fights stand whatever their first number says.
void HandlerPvpGods::onMsgBeginChallengeResInfo(const MsgGodRuinsBeginchallengeRes& answer) {
    // States 1, 0 and 1 give a count of 2. The number is kept because the end event of a won
    // challenge passes it on.
    kept().m_iBeginEndCount = static_cast<int32_t>(std::ranges::count(answer.slotStates, kSlotBeaten));
    kept().m_enemyData.m_llChallengeEndTime = answer.challengeEndTime;
    raise(GodsEvent::PVP_GODS_BEGIN_CHALLEAGE);
}

void HandlerPvpGods::onMsgRuinsEndchallengeInfo(const MsgGodRuinsEndchallengeNtf& notice) {
    // The hit points are dropped before any event, so a view that reacts to the end no longer
    // finds those of the finished challenge. This happens even if the notice reports neither a win
    // nor an end, in which case no event follows.
    clearChallageData();
    setIsInChallage(false);
    if (notice.won == 1) {
        // Stored before the event, so that its receivers can read the booty. The result of an
        // earlier win stays in place when a challenge ends without one.
        kept().m_challengeResult = {.value = notice.resultValue, .bootyCardDefIds = notice.bootyCardDefIds, .isWin = 1};
        raise(GodsEvent::PVP_GODS_END_CHALLAGE, kept().m_iBeginEndCount, 1);
    } else if (notice.ended == 1) {
        raise(GodsEvent::PVP_GODS_END_CHALLAGE);
    }
}

void HandlerPvpGods::onMsgChallengeResInfo(const MsgGodRuinschallengeRes& answer) {
    setSearching(false);
    m_mapAtkHeroHp[answer.heroId] = answer.heroHp;
    m_mapDefHeroHp[answer.slotIndex] = answer.defenderHeroHp;
    for (const KEY_VAL& card : answer.cardHps) {
        // `findRow` returns a pointer to const, but the row lies in this object's own vector, so
        // writing through the cast is allowed. A card already listed gets its new hit points and
        // any other is appended, which leaves one row per card.
        if (auto* carried = const_cast<CardHp*>(findRow(m_vecAtkCardHp, &CardHp::insId, card.key)))
            carried->hp = card.value;
        else
            m_vecAtkCardHp.push_back({card.key, card.value});
    }
    // Only the three slots keep lists of their defenders.
    if (answer.slotIndex >= 1 && answer.slotIndex <= kSlots)
        m_vecDefCardHp[static_cast<size_t>(answer.slotIndex - 1)] = answer.defenderHps;
    setChallageResult(answer.slotIndex, answer.slotResult);
    raise(GodsEvent::PVP_GODS_CHALLEAGE);
}

void HandlerPvpGods::onMsgRewardResInfo(const MsgGodRuinsGetRewardRes& answer) {
    if (!isOk(answer.result)) {
        raise(GodsEvent::PVP_DODS_AWARD, static_cast<int32_t>(answer.result));
        return;
    }
    // Counts the piece at once, so `isCanLvDuo` respects the day's limit without waiting for new
    // user info.
    addCardPrices(answer.cardDefId);
    // Set before the hook runs, so that code called from it already finds the award pending.
    m_bAwardPending = true;
    hooks.awardGranted();
}

void HandlerPvpGods::onMsgGetVideoList(const MsgGodRuinsGetVideoListRes& answer) {
    kept().m_vecFightMeta = answer.fights;
    // Puts the latest fight first, by descending `fightTime`.
    std::ranges::sort(kept().m_vecFightMeta, std::ranges::greater(), &GodRuinFightMeta::fightTime);
    // The log opens on the records; when it is open already, it refills from the event.
    hooks.openFightLog();
    raise(GodsEvent::PVP_GODS_FIGHT_LOG);
}

// The end of the protection is a base time plus a length: a base of 1000 with 60 seconds gives
// 1060.
void HandlerPvpGods::onMsgSetProTimeResInfo(const MsgGodRuinsSetProtectTimeRes& answer) {
    // The server's times stand whatever its result: a refusal names the protection that still runs.
    kept().m_myData.m_llProtectTimeEnd = answer.protectBase + static_cast<int64_t>(answer.protectSeconds);
    if (isOk(answer.result))
        notice("PVP_GODS_BUY_SUCCESSS");
    raise(GodsEvent::PVP_GODS_SET_SPEED_TIMES);
}

void HandlerPvpGods::onMsgGodRuinsBuyChallengeRe(const MsgGodRuinsBuyChallengeRes& answer) {
    if (isOk(answer.result))
        notice("PVP_GODS_BUY_SUCCESSS");
    // Raised after a refusal as well. The bought count is not in what is read here; it is stored
    // from the change notice or the user info.
    raise(GodsEvent::PVP_DODS_BUY_CHALLAGE);
}

void HandlerPvpGods::onMsgPvpGodsGetRecommand(const MsgGodRuinsGetRecommandRes& answer) {
    kept().m_vecSerCommCard = answer.cardDefIds;
    raise(GodsEvent::PVP_GODS_RECOMMAND);
}

// Takes over a single changed number without asking for the whole record again. All kinds end in
// the same event, including those that change nothing.
void HandlerPvpGods::onMsgPvpGodsGodRuinsChangeNtf(const MsgGodRuinsChangeNtf& notice) {
    switch (notice.changeType) {
    case ChangeUsed: kept().m_myData.m_iChallengeUsed = notice.value; break;
    case ChangeBought: kept().m_myData.m_iChallengeBought = notice.value; break;
    case ChangeExtra: kept().m_myData.m_iExtraCount = notice.value; break;
    case ChangeSpeedUps:
        // Goes through the setter so that the buy types learn the new count too; the next line
        // stores the same value as the number bought.
        setSpeedCount(notice.value);
        kept().m_myData.m_iSpeedUpBought = notice.value;
        break;
    default:
        if (notice.changeType >= ChangeFirstSlotPieces && notice.changeType <= ChangeLastSlotPieces) {
            // Kind 6 gives index 1. The check against the size matters while the record has no
            // slots yet, or fewer than the notice speaks of.
            const auto slot = static_cast<size_t>(notice.changeType - ChangeFirstSlotPieces);
            if (slot < kept().m_myData.m_vecSlot.size())
                kept().m_myData.m_vecSlot[slot].pieceCount = notice.value;
        }
        break;
    }
    raise(GodsEvent::PVP_GODS_SET_SPEED_TIMES);
}

void HandlerPvpGods::onMsgGetRecommandAllRes(const MsgGodRuinsGetRecommandAllRes& answer) {
    kept().m_vecRecommandAll = answer.cardDefIds;
    // Highest star first. Cards of equal star may come in any order, as this sort is not stable.
    std::ranges::sort(kept().m_vecRecommandAll, std::ranges::greater(), starOf);
    raise(GodsEvent::PVP_GODS_ALL_RECOME);
}

} // namespace qf
