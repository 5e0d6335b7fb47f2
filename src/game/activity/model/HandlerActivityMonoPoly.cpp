// The board-game event: the player's standing and bag, the board being played and every request and answer of it. The
// turns' events are decoded in HandlerActivityMonoPolyEvents.cpp; the board screen plays them.

#include "base/Translate.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/common/model/FunctionId.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/MonsterNameConfig.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/StringUtilEx.h"
#include "game/hero/model/HeroConfig.h"
#include "game/lobby/model/HandlerGameMenu.h"
#include "game/login/model/FeatureSwitches.h"
#include "game/role/model/HandlerRole.h"
#include "game/social/model/HandlerChat.h"

#include <algorithm>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>

namespace qf {
namespace {

/// The prop type that stands for the dice themselves; the bag never holds it.
constexpr int32_t kDiceProp = MonoPolyAction::kRoll;

/// A bag hero's record: its ids and what its definition tells.
SC_HEROINFO_EX heroRecordOf(int32_t insId, int32_t defId) {
    // An id that HeroConfig does not know still gives a record: its two ids are set and the skill
    // ids keep their defaults, so the bag's list of records stays complete.
    SC_HEROINFO_EX record;
    record.heroId = insId;
    record.heroDefId = defId;
    if (const auto* def = HeroConfig::getInstance()->getHeroDef(defId))
        record.skillIds = {def->skillID1, def->skillID2};
    return record;
}

/// The player's own name as the board writes it, in the system font and within the record's name block. A name whose
/// markup would run past the block is shortened a character at a time instead: a cut through the markup leaves a
/// text that no label can read.
std::string ownBoardName(std::string_view name) {
    // The room is counted in bytes, not characters, and the markup counts towards it.
    constexpr size_t kRoom = decltype(RichmanUserInfo::name)::kMaxTextBytes;
    std::string shown = StringUtilEx::formatSystemFont(name, true);
    // The markup is written anew around the shorter raw name on each pass, so it is whole at
    // whatever length the loop stops. An empty name ends the loop as well, even if the bare markup
    // were still too long.
    while (shown.size() > kRoom && !name.empty()) {
        name = fitText(name, name.size() - 1);
        shown = StringUtilEx::formatSystemFont(name, true);
    }
    return shown;
}

} // namespace

// Connects the answer handlers, then offers this handler's bag and gold to other parts of the
// game. The hooks and the source keep hold of this object, so it must live for as long as they can
// be called.
void HandlerActivity::subscribeMonoPoly() {
    subscribe(&HandlerActivity::onMonoPolySummaryRes);
    subscribe(&HandlerActivity::onMonoPolyInfoRes);
    subscribe(&HandlerActivity::onMonoPolyAwardCfgRes);
    subscribe(&HandlerActivity::onMonoPolyGetAwardRes);
    subscribe(&HandlerActivity::onMonoPolyRankListRes);
    subscribe(&HandlerActivity::onMonoPolyAbandonRes);
    subscribe(&HandlerActivity::onMonoPolyMapInfoRes);
    subscribe(&HandlerActivity::onMonoPolySetCardGroupRes);
    subscribe(&HandlerActivity::onMonoPolyRollRes);
    subscribe(&HandlerActivity::onMonoPolyActionRes);
    subscribe(&HandlerActivity::onMonoPolyEnterMapRes);
    subscribe(&HandlerActivity::onMonoPolyCombatRes);
    subscribe(&HandlerActivity::onMonoPolyShopInfoRes);
    subscribe(&HandlerActivity::onMonoPolyShopBuyRes);
    subscribe(&HandlerActivity::onMonoPolyShopRefreshRes);
    subscribe(&HandlerActivity::onMonoPolyGameOverRes);
    subscribe(&HandlerActivity::onMonoPolyGiveRes);
    subscribe(&HandlerActivity::onMonoPolyPropPrompRes);
    subscribe(&HandlerActivity::onMonoPolyEventRes);
    subscribe(&HandlerActivity::onMonoPolyBlockShopRes);
    subscribe(&HandlerActivity::onMonoPolyBlockShopBuyRes);
    subscribe(&HandlerActivity::onMonoPolyBossInfoRes);
    subscribe(&HandlerActivity::onMonoPolyTempleRes);
    subscribe(&HandlerActivity::onMonoPolyBossRefreshRes);
    subscribe(&HandlerActivity::onMonoPolyClaimRes);
    subscribe(&HandlerActivity::onMonoPolyGameShopInfoRes);
    subscribe(&HandlerActivity::onMonoPolyGameShopBuyRes);
    subscribe(&HandlerActivity::onMonoPolyGameShopRefresRes);
    HandlerCommon::getInstance()->registerEvent(HandlerCommonEvent::NORMAL_BUY_UPDATE, this,
                                                &HandlerActivity::onNormalBuyUpdate);
    InstanceSources::supply(kMonoPolySource, *this);
    // The gold is read at the moment of the call, not now, so the hook follows the board; with no
    // board loaded it gives 0.
    HandlerRole::getInstance()->hooks.getBoardGold = [this] { return static_cast<int64_t>(getMonoPolyGameMoney()); };
    HandlerGameMenu::getInstance()->hooks.mayClaim = std::bind_front(&HandlerActivity::mayClaimMonoPoly, this);
}

// Tells whether a reward may be claimed now, and shows the reason when it may not. The checks run
// in order and the first that fails decides: a closed event hides a full bag. Reaching the limit
// is already full, so 5 tickets of 5 refuse another one.
bool HandlerActivity::mayClaimMonoPoly(const RewardItem& reward) const {
    using enum ERewardItemType;
    // Other kinds of reward take no room in the event's bag, so they pass even when the event is
    // closed.
    if (reward.kind != MonopolyTicket && reward.kind != CardVariant && reward.kind != HeroVariant)
        return true;
    E_Richman_RES refusal = E_Richman_RES::Ok;
    if (getMonoPolyStatus() != MonoPolyRules::Status::Running)
        refusal = E_Richman_RES::Closed;
    else if (reward.kind == MonopolyTicket && m_monoPoly.monoPolyTickets >= getMonoPolyTicketMax())
        refusal = E_Richman_RES::TicketsFull;
    else if (reward.kind == CardVariant && getMonoPolyBagCardCurr() >= getMonoPolyBagCardMax())
        refusal = E_Richman_RES::CardsFull;
    else if (reward.kind == HeroVariant && getMonoPolyBagHeroCurr() >= getMonoPolyBagHeroMax())
        refusal = E_Richman_RES::HeroesFull;
    // The result hangs on the code having a text: Ok must have none in resultTextKey, and a
    // refusal must have one, or the answer turns round.
    return !notifyMonoPoly(refusal);
}

void HandlerActivity::forgetMonoPoly() {
    // The board too: the next account must not find the last one's game, nor half of its last answer, to which
    // that account's first turn in parts would otherwise be joined.
    m_monoPoly = {};
    m_monoPolyMap = {};
}

// A bought ticket is not counted here. The standing is asked for again, and the number comes with
// the server's answer.
void HandlerActivity::onNormalBuyUpdate(const HandlerCommonEvent& event) {
    if (event.type == E_NORMAL_BUY_TYPE::BoardGameTicket)
        requestMonoPolySummary();
}

// Requests.

void HandlerActivity::requestMonoPolySummary() {
    // With the feature switched off nothing is sent, so the answers that fill the standing are not
    // set going from here.
    if (!isMonoPolyEnabled())
        return;
    // Rank rewards at hand mean that the chain of summary, award tables and standing has run
    // before, so its last step is enough. The event's times are not read again on this short way.
    if (!m_monoPoly.rankRewards.empty())
        return requestMonoPolyInfo();
    sendMessage(MsgRichmanSummaryReq{});
}

// Last step of the chain that requestMonoPolySummary begins. Its answer replaces the bag, the deck
// and the tickets as a whole.
void HandlerActivity::requestMonoPolyInfo() {
    sendMessage(MsgRichmanInfoReq{});
}

void HandlerActivity::requestMonoPolyAwardCfg() {
    sendMessage(MsgRichmanAwardCfgReq{});
}

void HandlerActivity::requestMonoPolyGetAward(int32_t kind) {
    MsgRichmanGetAwardReq request;
    request.awardType = kind;
    sendMessage(request);
}

void HandlerActivity::requestMonoPolyRankList() {
    sendMessage(MsgRichmanRankListReq{});
}

// Asks to drop either cards or heroes, never both in one call: the flag picks the list and the
// other one stays empty. The ids are narrowed to the 16 bits of the message. The bag is left alone
// until onMonoPolyAbandonRes names what went.
void HandlerActivity::requestMonoPolyAbandon(const std::vector<int64_t>& ids, bool cards) {
    MsgRichmanDropCardReq request;
    std::vector<int16_t>& list = cards ? request.cardIds : request.heroIds;
    for (const int64_t id : ids)
        list.push_back(static_cast<int16_t>(id));
    sendMessage(request);
}

void HandlerActivity::requestMonoPolyMapInfo() {
    // The old board counts as not ready from here on. The flag comes back in onMonoPolyMapInfoRes,
    // once the new board is fully built.
    m_monoPolyMap.mapReady = false;
    sendMessage(MsgRichmanMapInfoReq{});
}

// The deck kept here does not change yet; onMonoPolySetCardGroupRes takes it over from the
// server's answer.
void HandlerActivity::requestMonoPolySetCardGroup(int32_t hero, const std::vector<int32_t>& cards) {
    MsgRichmanSetGroupReq request;
    request.heroId = static_cast<int16_t>(hero);
    for (const int32_t card : cards)
        request.cardIds.push_back(static_cast<int16_t>(card));
    sendMessage(request);
}

// Sends the player's move. The same body goes out as one of two messages: an action when the
// server waits for a decision, which is userStatus 1, and a roll otherwise. The last parameter has
// no effect.
void HandlerActivity::requestMonoPolyRoll(int32_t action, int16_t targetUser, int32_t param, bool /*flag*/) {
    constexpr int32_t kRequestSent = 4;
    constexpr int32_t kRobberUsed = 1;
    gotoMonoPolyState(MonoPolyState::kSent);
    const RichmanMoveBody body{.operation = action, .targetUser = targetUser, .param = param};
    if (m_monoPolyMap.userStatus == 1) {
        MsgRichmanRoundActionReq request;
        static_cast<RichmanMoveBody&>(request) = body;
        sendMessage(request);
    } else {
        MsgRichmanRoundRollReq request;
        static_cast<RichmanMoveBody&>(request) = body;
        sendMessage(request);
    }
    // Cleared after the choice above, which still needs the old value. The server's next answer to
    // the turn writes the new one.
    m_monoPolyMap.userStatus = 0;
    // The bits are added to those already set. A status of 0 becomes 4 after an ordinary move and
    // 5 after a robbery; a status of 2 becomes 6 or 7.
    m_monoPolyMap.ActionStatus |= action == MonoPolyAction::kRobber ? kRequestSent | kRobberUsed : kRequestSent;
}

void HandlerActivity::requestMonoPolyEnterMap(int32_t mapId) {
    MsgRichmanEnterMapReq request;
    request.floor = mapId;
    sendMessage(request);
}

void HandlerActivity::requestMonoPolyCombat() {
    sendMessage(MsgRichmanCombatInitInfoReq{});
}

// A refresh needs no second call for the goods: onMonoPolyShopRefreshRes asks for them itself when
// the refresh succeeds.
void HandlerActivity::requestMonoPolyShopInfo(bool refresh) {
    if (refresh)
        sendMessage(MsgRichmanShopRefreshReq{});
    else
        sendMessage(MsgRichmanShopInfoReq{});
}

void HandlerActivity::requestMonoPolyShopBuy(int32_t slot) {
    MsgRichmanShopBuyReq request;
    request.slotIndex = slot;
    sendMessage(request);
}

// The board's ids stay as they are until onMonoPolyGiveRes clears them.
void HandlerActivity::requestMonoPolyGiveUp() {
    sendMessage(MsgRichmanSurrenderReq{});
}

void HandlerActivity::requestMonoPolyBlockShop() {
    sendMessage(MsgRichmanCellShopListReq{});
}

// The answer brings a slot index back, by which onMonoPolyBlockShopBuyRes marks the goods as sold.
void HandlerActivity::requestMonoPolyBlockShopBuy(int32_t slot) {
    MsgRichmanCellShopBuyReq request;
    request.slotIndex = slot;
    sendMessage(request);
}

// The plain question has two users, the boss room and the loading of a board. The loading sets
// bossAskedByMapLoad before it calls this, and onMonoPolyBossInfoRes tells the two apart by that
// flag.
void HandlerActivity::requestMonoPolyBossInfo(bool refresh) {
    if (refresh)
        sendMessage(MsgRichmanCellBossRefreshReq{});
    else
        sendMessage(MsgRichmanBossInfoReq{});
}

void HandlerActivity::requestMonoPolyClaim() {
    sendMessage(MsgRichmanSupplementaryCards{});
}

// As with the lobby shop, a successful refresh leads to the plain question in
// onMonoPolyGameShopRefresRes, which brings the new goods.
void HandlerActivity::requestMonoPolyGameShopInfo(bool refresh) {
    if (refresh)
        sendMessage(MsgRichmanGameShopRefreshReq{});
    else
        sendMessage(MsgRichmanGameShopInfoReq{});
}

// The merchant's goods are bought by their item id, unlike the lobby shop and the cell shop, which
// take a slot.
void HandlerActivity::requestMonoPolyGameShopBuy(int32_t goodsId) {
    MsgRichmanGameShopBuyReq request;
    request.itemId = goodsId;
    sendMessage(request);
}

// Queries.

bool HandlerActivity::isMonoPolyEnabled() const {
    return isFeatureOn(Feature::Monopoly);
}

// Worked out afresh on each call from the switch, the function lock, the event's times and the
// clock, so a phase that ends while a screen is open is noticed at the next question. The times
// come from onMonoPolySummaryRes.
MonoPolyRules::Status HandlerActivity::getMonoPolyStatus() const {
    const bool open = FunctionLockConfig::getInstance()->isOpen(E_FUNCTION_ID::Monopoly);
    return MonoPolyRules::status(isMonoPolyEnabled(), open,
                                 {.start = m_monoPoly.monoPolyStartTime,
                                  .reward = m_monoPoly.monoPolyRewardTime,
                                  .end = m_monoPoly.monoPolyEndTime},
                                 now());
}

// Null while the event is not in its rewarding phase, even if the rank has earned something. The
// rank may come from the standing or from the rank list, whichever answered last.
const RankAward* HandlerActivity::canClaimMonoPolyRankReward() const {
    if (getMonoPolyStatus() != MonoPolyRules::Status::Rewarding)
        return nullptr;
    return MonoPolyRules::findAward(m_monoPoly.rankRewards, m_monoPoly.monoPolyRank);
}

// Works as the rank reward does, but with the floor from the standing and the floor table.
const RankAward* HandlerActivity::canClaimMonoPolyFloorReward() const {
    if (getMonoPolyStatus() != MonoPolyRules::Status::Rewarding)
        return nullptr;
    return MonoPolyRules::findAward(m_monoPoly.floorRewards, m_monoPoly.monoPolyFloor);
}

int32_t HandlerActivity::getMonoPolyTicketMax() const {
    return MonoPolyConfig::getInstance()->FreeTickets;
}

// In the same unit as now(), since onMonoPolyInfoRes adds it to times and compares the sum with
// the clock.
int32_t HandlerActivity::getMonoPolyTicketDuration() const {
    return MonoPolyConfig::getInstance()->FreeTicketIntervalTime;
}

int32_t HandlerActivity::getMonoPolyBagCardMax() const {
    return MonoPolyConfig::getInstance()->MaxBagCard;
}

int32_t HandlerActivity::getMonoPolyBagHeroMax() const {
    return MonoPolyConfig::getInstance()->MaxBagHero;
}

// The gold belongs to the board and lies in the player's own record there. Without a board there
// is no such record and the answer is 0.
int32_t HandlerActivity::getMonoPolyGameMoney() const {
    const RichmanUserInfo* own = getMonoPolyChar(kOwnMonoPolyUser);
    return own ? own->gold : 0;
}

// Finds a player of the board by the number that the turn's events use, as onMonoPolyMapInfoRes
// sets playerId to the user index. The pointer leads into the board's own list, so do not keep it
// past the next load of a board.
const RichmanUserInfo* HandlerActivity::getMonoPolyChar(int64_t playerId) const {
    const auto& players = m_monoPolyMap.players;
    const auto found = std::ranges::find(players, playerId, &RichmanUserInfo::playerId);
    return found == players.end() ? nullptr : &*found;
}

// Null means that none is held, because lostMonoPolyProp removes a row whose count runs out. The
// pointer is good until the prop bag changes.
const HandlerActivity::PropItem_Cfg* HandlerActivity::getMonoPolyPropItem(int32_t type) const {
    const auto found = std::ranges::find(m_monoPoly.propBag, type, &PropItem_Cfg::type);
    return found == m_monoPoly.propBag.end() ? nullptr : &*found;
}

// True while at least one slot with these goods is unsold. Bit n of the mask stands for slot n:
// with a mask of 5, slots 0 and 2 are sold, so goods lying in slots 0 and 1 can still be had from
// slot 1.
bool HandlerActivity::getMonoPolyGameShopItemState(int32_t goodsId) const {
    constexpr size_t kMaskBits = 32;
    const auto& goods = m_monoPoly.merchantGoods;
    for (size_t index = 0; index < goods.size(); ++index) {
        if (goods[index].itemId != goodsId)
            continue;
        // The bound keeps the shift within 32 bits, as shifting by the full width or more is
        // undefined. A slot beyond the mask counts as unsold.
        const bool bought = index < kMaskBits && (m_monoPoly.merchantBought >> index & 1);
        if (!bought)
            return true;
    }
    // Goods that the merchant does not have and goods sold out in each of their slots give the
    // same answer.
    return false;
}

// The pointer leads into the bag's records and must not be used after a card is gained or lost, or
// after a new standing.
const SC_CARDINFO_EX* HandlerActivity::getCardInfo(int32_t insId) const {
    const auto found = std::ranges::find(m_monoPoly.bagCardInfos, insId, &SC_CARDINFO_EX::cardId);
    return found == m_monoPoly.bagCardInfos.end() ? nullptr : &*found;
}

const SC_HEROINFO_EX* HandlerActivity::getHeroInfo(int32_t insId) const {
    const auto found = std::ranges::find(m_monoPoly.bagHeroInfos, insId, &SC_HEROINFO_EX::heroId);
    return found == m_monoPoly.bagHeroInfos.end() ? nullptr : &*found;
}

// Gives the ids in the reverse of the bag's own order. What the caller had in the list is dropped
// first.
void HandlerActivity::getAllCommonCard(std::vector<int>& out) const {
    out.clear();
    for (const auto& [insId, defId] : m_monoPoly.bagCards | std::views::reverse)
        out.push_back(insId);
}

void HandlerActivity::getAllCommonHero(std::vector<int>& out) const {
    out.clear();
    for (const auto& [insId, defId] : m_monoPoly.bagHeroes | std::views::reverse)
        out.push_back(insId);
}

const SC_CARDINFO* HandlerActivity::findCard(int insId) const {
    return getCardInfo(insId);
}

const SC_HEROINFO_EX* HandlerActivity::findHero(int insId) const {
    return getHeroInfo(insId);
}

// The bag has a single owner, so the owner is not looked at. A kind other than Card gives the
// heroes.
std::vector<int> HandlerActivity::listInstances(InstanceKind kind, int64_t /*owner*/) const {
    std::vector<int> ids;
    if (kind == InstanceKind::Card)
        getAllCommonCard(ids);
    else
        getAllCommonHero(ids);
    return ids;
}

std::optional<InstanceState> HandlerActivity::getState(InstanceKind /*kind*/, int /*insId*/) const {
    // What the bag holds goes into the board's fights bare: no gems of the player's, no dressed equipment, the
    // definition's hit points.
    InstanceState state;
    // An empty list is put in place here rather than leaving the field unset, so that the bare
    // state is stated outright; the same goes for the equipment.
    state.gemDefIds.emplace();
    state.equipment.emplace();
    return state;
}

// Checks a cost and, if asked to, tells the player what is missing. Gold is compared with the
// amount; for a prop it is enough that the bag has a row of it, and the amount is not read.
// Without show it is a silent question.
bool HandlerActivity::checkMonoPolyPropItem(int32_t type, int32_t amount, bool show, const std::string& text) const {
    const bool gold = MonoPolyAction::costsGold(type);
    const bool canPay = gold ? getMonoPolyGameMoney() >= amount : getMonoPolyPropItem(type) != nullptr;
    if (canPay || !show)
        return canPay;
    // The caller's own text goes before the two standard ones.
    if (!text.empty()) {
        noticeText(text);
    } else if (gold) {
        notice("MONOPOLY_RES_FAIL_NO_GOLD");
    } else {
        // The name comes from the configuration, since this branch is reached when the bag has no
        // row that could give it. A type unknown there leaves the name empty.
        const PropItem_Cfg* row = MonoPolyConfig::getInstance()->getPropItem(type);
        notice("MONOPOLY_RES_FAIL_NEED_PROPERTY_#0", row ? row->name : std::string());
    }
    return false;
}

// Shows the text of a result and returns true if there was one. The answer handlers read true as a
// refusal and stop, so giving a text to a result of success would make them drop good answers.
bool HandlerActivity::notifyMonoPoly(E_Richman_RES code) const {
    const std::string_view key = MonoPolyRules::resultTextKey(code);
    if (key.empty())
        return false;
    notice(key, static_cast<int32_t>(code));
    return true;
}

// The states add up as bits: a state of 0 clears them, another value is joined to those already
// set. The event goes out on a real change alone, so if the bits are not cleared between two
// turns, the second turn raises nothing.
void HandlerActivity::gotoMonoPolyState(int32_t state) {
    const int32_t before = m_monoPoly.monoPolyState;
    m_monoPoly.monoPolyState = state == 0 ? 0 : before | state;
    if (m_monoPoly.monoPolyState != before)
        raise(HandlerActivityEvent::MONOPOLY_STATE_UPDATE);
}

// The bag.

// A card or hero won on the board has its record too, or the bag and the deck editor could not show it before the
// next standing arrives.

void HandlerActivity::insertMonoPolyCard(int32_t insId, int32_t defId) {
    // An id already in the bag keeps its definition and gets no second record. The look into the
    // records guards the other side, where the record is there but the map entry is not.
    if (m_monoPoly.bagCards.try_emplace(insId, defId).second && !getCardInfo(insId))
        m_monoPoly.bagCardInfos.push_back({.cardId = insId, .cardDefId = defId});
}

void HandlerActivity::insertMonoPolyHero(int32_t insId, int32_t defId) {
    // The same guard against doubles as for cards, with the skills filled in from the hero's
    // definition.
    if (m_monoPoly.bagHeroes.try_emplace(insId, defId).second && !getHeroInfo(insId))
        m_monoPoly.bagHeroInfos.push_back(heroRecordOf(insId, defId));
}

// Adds to the row of this type or opens a new one, so that a type has one row here and the lookups
// by type find the whole count.
void HandlerActivity::insertMonoPolyProp(int32_t type, int32_t amount) {
    const auto held = std::ranges::find(m_monoPoly.propBag, type, &PropItem_Cfg::type);
    if (held != m_monoPoly.propBag.end())
        held->count += amount;
    else
        m_monoPoly.propBag.emplace_back(type, amount);
}

// A lost card leaves the deck as well, or the deck would name a card that the bag no longer has.
// An id that is not held changes nothing.
void HandlerActivity::lostMonoPolyCard(int32_t insId) {
    std::erase(m_monoPoly.groupCards, insId);
    m_monoPoly.bagCards.erase(insId);
    std::erase_if(m_monoPoly.bagCardInfos, [insId](const SC_CARDINFO_EX& card) { return card.cardId == insId; });
}

void HandlerActivity::lostMonoPolyHero(int32_t insId) {
    m_monoPoly.bagHeroes.erase(insId);
    std::erase_if(m_monoPoly.bagHeroInfos, [insId](const SC_HEROINFO_EX& hero) { return hero.heroId == insId; });
    // -1 stands for no hero in the deck, as in onMonoPolyInfoRes.
    if (m_monoPoly.groupHero == insId)
        m_monoPoly.groupHero = -1;
}

// A type not held is passed over. A row that falls to 0 or below goes away: with 1 held and 1 lost
// the row is erased, which is what lets getMonoPolyPropItem answer by presence.
void HandlerActivity::lostMonoPolyProp(int32_t type, int32_t amount) {
    const auto held = std::ranges::find(m_monoPoly.propBag, type, &PropItem_Cfg::type);
    if (held == m_monoPoly.propBag.end())
        return;
    held->count -= amount;
    if (held->count <= 0)
        m_monoPoly.propBag.erase(held);
}

// Answers.

void HandlerActivity::onMonoPolySummaryRes(const MsgRichmanSummaryRes& message) {
    m_monoPoly.monoPolyStartTime = message.startTime;
    // The end of play is the start of the rewarding phase.
    m_monoPoly.monoPolyRewardTime = message.playEndTime;
    m_monoPoly.monoPolyEndTime = message.endTime;
    // The standing is asked for after the award tables have come, in onMonoPolyAwardCfgRes.
    requestMonoPolyAwardCfg();
}

void HandlerActivity::onMonoPolyAwardCfgRes(const MsgRichmanAwardCfgRes& message) {
    // Once this list is filled, requestMonoPolySummary skips straight to the standing.
    m_monoPoly.rankRewards = message.rankAwards;
    m_monoPoly.floorRewards = message.floorAwards;
    // Events still waiting from before are dropped along with the old tables.
    m_monoPoly.eventQueue.clear();
    requestMonoPolyInfo();
}

// Replaces the whole standing with the server's. Whatever was added to or taken from the bag
// locally since the last answer gives way to these lists.
void HandlerActivity::onMonoPolyInfoRes(const MsgRichmanInfoRes& message) {
    MonoPolyEventState& event = m_monoPoly;
    event.monoPolyScore = message.score;
    event.monoPolyRank = message.rank;
    event.monoPolyFloor = message.floor;
    event.monoPolyTickets = message.tickets;
    event.monoPolyTicketTime = message.nextTicketTime;
    // The message writes 0 for no hero, while the handler uses -1.
    event.groupHero = message.deckHeroId == 0 ? -1 : message.deckHeroId;
    event.monoPolyClaimTime = message.claimTime;
    event.groupCards.assign(message.deckCardIds.begin(), message.deckCardIds.end());

    // The id map and the records are two views of the same bag, so they are cleared and filled
    // together.
    event.bagCards.clear();
    event.bagCardInfos.clear();
    for (const KEY_VAL& card : message.cards) {
        event.bagCards.try_emplace(card.key, card.value);
        event.bagCardInfos.push_back({.cardId = card.key, .cardDefId = card.value});
    }
    event.bagHeroes.clear();
    event.bagHeroInfos.clear();
    for (const KEY_VAL& hero : message.heroes) {
        event.bagHeroes.try_emplace(hero.key, hero.value);
        event.bagHeroInfos.push_back(heroRecordOf(hero.key, hero.value));
    }

    // The next ticket moves on by whole intervals until it is no longer in the past: one landing on now is due now.
    // The steps are counted rather than taken one by one, however long ago the given time lies.
    const int64_t interval = getMonoPolyTicketDuration();
    // With an interval of 600, a ticket due at 1000 and the clock at 2500, the lag is 1500: two
    // whole steps and a rest make three, so the next is due at 2800. At 2200 the lag is exactly
    // two steps and the time becomes 2200. An interval of 0 must stay out, as it would divide by
    // zero. The ticket count is not touched.
    if (const int64_t serverTime = now(); interval > 0 && event.monoPolyTicketTime < serverTime) {
        // Unsigned arithmetic is used because the difference of two distant signed times could
        // overflow, which is undefined, while unsigned values wrap.
        const auto behind = static_cast<uint64_t>(serverTime) - static_cast<uint64_t>(event.monoPolyTicketTime);
        const auto step = static_cast<uint64_t>(interval);
        const uint64_t steps = behind / step + (behind % step != 0 ? 1 : 0);
        event.monoPolyTicketTime = static_cast<int64_t>(static_cast<uint64_t>(event.monoPolyTicketTime) + steps * step);
    }

    event.propBag.clear();
    for (const KEY_VAL& prop : message.props) {
        // The message may list the dice among the props; leaving them out keeps the bag to real
        // props.
        if (prop.key != kDiceProp)
            event.propBag.emplace_back(prop.key, prop.value);
    }
    raise(HandlerActivityEvent::MONOPOLY_UPDATE);
}

// The screens are told to redraw after a refusal as well.
void HandlerActivity::onMonoPolyGetAwardRes(const MsgRichmanGetAwardRes& answer) {
    notifyMonoPoly(answer.result);
    raise(HandlerActivityEvent::MONOPOLY_UPDATE);
}

void HandlerActivity::onMonoPolyRankListRes(const MsgRichmanRankListRes& message) {
    // The own rank is taken from here too, so the rank reward is judged by the newest value.
    m_monoPoly.monoPolyRank = message.myRank;
    m_monoPoly.rankList = message.ranks;
    raise(HandlerActivityEvent::MONOPOLY_UPDATE);
}

// Goes by the ids in the answer and not by those asked for, so the bag loses what the server
// dropped. The two helpers take them out of the deck as well.
void HandlerActivity::onMonoPolyAbandonRes(const MsgRichmanDropCardRes& answer) {
    for (const int16_t card : answer.cardIds)
        lostMonoPolyCard(card);
    for (const int16_t hero : answer.heroIds)
        lostMonoPolyHero(hero);
    raise(HandlerActivityEvent::MONOPOLY_UPDATE);
}

// Builds the board from three sources: the answer for positions, owners and gold, the map's
// configuration for the cells, and the floor's for the prices. It ends either by asking to enter a
// board or by asking for the boss, whose answer opens the screen.
void HandlerActivity::onMonoPolyMapInfoRes(const MsgRichmanMapInfoRes& message) {
    m_monoPoly.monoPolyClaimTime = 0;
    MONOPOLY_MAP_tag& map = m_monoPolyMap;
    // Nothing of the last board survives, its players and free throws included. It also leaves
    // mapReady off until the end.
    map = {};
    map.planID = 1;
    map.MapID = message.floor;
    map.currRound = message.round;
    // Cells are counted from 1, so a position of 0 is put on the first one.
    map.currCell = std::max(message.cellIndex, 1);
    map.userStatus = message.userStatus;
    map.ActionStatus = message.actionStatus;
    map.excludedUsers = message.hiddenUsers;
    map.planID = message.mapIndex;

    // Events of the former board would otherwise be played on this one.
    m_monoPoly.eventQueue.clear();
    // Both bits are set, as after a turn that was sent and answered, so a fresh board does not
    // look as if it waited for an answer.
    gotoMonoPolyState(MonoPolyState::kSent);
    gotoMonoPolyState(MonoPolyState::kAnswered);

    for (RichmanUserInfo user : message.users) {
        // The events name players by their user index, so that number becomes the id by which
        // getMonoPolyChar and the decoder find them.
        user.playerId = user.userIndex;
        user.cellIndex = std::max<int16_t>(user.cellIndex, 1);
        // What arrives in the name field is a key for MonsterNameConfig, replaced here by the name
        // to show.
        user.name = MonsterNameConfig::getInstance()->getMonsterName(user.name.str());
        map.players.push_back(user);
    }
    // The player's own record is made here: position and gold come from the answer's head, the
    // rest from the role and the menu.
    RichmanUserInfo own;
    own.userIndex = kOwnMonoPolyUser;
    own.playerId = kOwnMonoPolyUser;
    own.name = ownBoardName(HandlerRole::getInstance()->getName());
    own.cellIndex = static_cast<int16_t>(map.currCell);
    own.gold = message.gold;
    own.headHeroId = HandlerGameMenu::getInstance()->getShownHeadFace();
    own.level = HandlerRole::getInstance()->getLevel();
    // The own record goes to the front, before the other players.
    map.players.insert(map.players.begin(), own);

    // Without a configuration for this map and plan the board has no cells, and the loop over them
    // below does nothing.
    if (const auto* board = MonoPolyConfig::getInstance()->getMap(map.MapID, map.planID)) {
        map.cells = board->cells;
        map.ActTimes = board->ActTimes;
        map.CellNums = board->CellNums;
        map.HouseWinRacketFreeRate = board->HouseWinRacketFreeRate;
        map.UserNpcWinMoneyRateBase = board->UserNpcWinMoneyRateBase;
        map.UserNpcWinMoneyRateRange = board->UserNpcWinMoneyRateRange;
        map.GodBuildRate = board->GodBuildRate;
    }
    // The prices go by the floor of the player's standing, not by the MapID of the board.
    if (const auto* floor = MonoPolyConfig::getInstance()->getFloorMapCfg(m_monoPoly.monoPolyFloor)) {
        map.PrisionMoney = floor->PrisionMoney;
        map.TempleCostMoney = floor->TempleCostMoney;
        map.HouseOccupy = floor->HouseOccupy;
    }
    // Only the cells that the board has: a gap in its numbering is no cell.
    for (auto& [index, cell] : map.cells) {
        // A cell that the answer does not mention is unowned and of level 1.
        cell.ownerUser = 0;
        cell.houseLevel = 1;
        const auto told = std::ranges::find(message.cells, cell.cellIndex, [](const RichmanCellInfo& info) {
            return static_cast<int32_t>(info.cellIndex);
        });
        if (told == message.cells.end())
            continue;
        cell.ownerUser = told->ownerUser;
        // An owned cell has at least level 1: owner 2 with level 0 becomes level 1, while an
        // unowned cell keeps the 0 it was sent with.
        cell.houseLevel = told->ownerUser > 0 && told->houseLevel <= 0 ? 1 : told->houseLevel;
    }

    // No board is running, so one is asked for. When that succeeds, onMonoPolyEnterMapRes requests
    // the map again and this method runs once more; until then mapReady stays false.
    if (map.MapID <= 0 || map.planID <= 0)
        return requestMonoPolyEnterMap(map.MapID);
    map.mapReady = true;
    // Set before the question goes out, so that its answer is taken as the end of the loading.
    m_monoPoly.bossAskedByMapLoad = true;
    requestMonoPolyBossInfo(false);
}

void HandlerActivity::onMonoPolyEnterMapRes(const MsgRichmanEnterMapRes& answer) {
    // Whoever waits for the board hears of a refusal too, or would wait for ever.
    if (notifyMonoPoly(answer.result))
        return raise(HandlerActivityEvent::MONOPOLY_MAP_ENTER, {.result = answer.result});
    // The ticket is taken off here at once, after the refusal has been ruled out; the next
    // standing brings the server's count.
    --m_monoPoly.monoPolyTickets;
    requestMonoPolyMapInfo();
}

void HandlerActivity::onMonoPolyBossInfoRes(const MsgRichmanBossInfoRes& message) {
    m_monoPolyMap.bossMaxHp = message.bossMaxHp;
    m_monoPolyMap.bossHp = message.bossHp;
    // A board resumed while the server waits for a decision, on whatever cell, is still loaded first.
    const bool forMapLoad = std::exchange(m_monoPoly.bossAskedByMapLoad, false);
    // The room is refreshed if no loading is under way, the server waits for a decision and a room
    // listens. In other cases the answer counts as the signal to enter the board.
    if (!forMapLoad && m_monoPolyMap.userStatus == 1 && hooks.refreshMonoPolyBossRoom.isConnected())
        hooks.refreshMonoPolyBossRoom(message);
    else
        raise(HandlerActivityEvent::MONOPOLY_MAP_ENTER);
}

void HandlerActivity::onMonoPolySetCardGroupRes(const MsgRichmanCardGroup& answer) {
    m_monoPoly.groupHero = answer.heroId;
    m_monoPoly.groupCards.assign(answer.cardIds.begin(), answer.cardIds.end());
    raise(HandlerActivityEvent::MONOPOLY_CARD_GROUP);
}

void HandlerActivity::onMonoPolyRollRes(const MsgRichmanRoundRollRes& answer) {
    onMonoPolyTurn(answer);
}

void HandlerActivity::onMonoPolyActionRes(const MsgRichmanRoundActionRes& answer) {
    onMonoPolyTurn(answer);
}

// Common end of a roll, an action and an answer put together from parts. The board's fields are
// set before the events are decoded, because the decoder works on that same board.
void HandlerActivity::onMonoPolyTurn(const RichmanRoundBody& answer) {
    const bool refused = notifyMonoPoly(answer.result);
    // Set after a refusal too, so that whoever waits for the answer is released; the board itself
    // then stays as it was.
    gotoMonoPolyState(MonoPolyState::kAnswered);
    if (!refused) {
        MONOPOLY_MAP_tag& map = m_monoPolyMap;
        map.OptType = answer.optionType;
        map.targetUser = answer.targetUser;
        map.param = answer.param;
        map.currCell = answer.cellIndex;
        map.currRound = answer.round;
        map.userStatus = answer.userStatus;
        map.ActionStatus = answer.actionStatus;
        parseEvent(answer.events);
    }
    // Raised after the decoding, so that listeners find the queue filled.
    raise(HandlerActivityEvent::MONOPOLY_PROP_USE, {.result = answer.result});
}

void HandlerActivity::onMonoPolyCombatRes(const MsgRichmanCombatInitInfo& /*message*/) {
    // The fights come with the turn's events; this answer carries nothing that the board shows.
}

void HandlerActivity::onMonoPolyBossRefreshRes(const MsgRichmanCellBossRefreshRes& /*message*/) {
    // The boss answer that follows carries what the room shows.
}

void HandlerActivity::onMonoPolyShopInfoRes(const MsgRichmanShopInfo& message) {
    if (notifyMonoPoly(message.result))
        return;
    m_monoPoly.lobbyShopTime = message.nextRefreshTime;
    // No more than the shop's fixed number of slots is kept, and a shorter list is taken as it is.
    const size_t count = std::min(message.slots.size(), MonoPolyEventState::kLobbyShopSlots);
    m_monoPoly.lobbyShop.assign(message.slots.begin(), message.slots.begin() + static_cast<std::ptrdiff_t>(count));
    raise(HandlerActivityEvent::MONOPOLY_SHOP_UPDATE);
}

void HandlerActivity::onMonoPolyShopBuyRes(const MsgRichmanShopBuyRes& answer) {
    // The purchase is not booked here; the goods are read again from the server.
    if (!notifyMonoPoly(answer.result))
        requestMonoPolyShopInfo(false);
}

void HandlerActivity::onMonoPolyShopRefreshRes(const MsgRichmanShopRefreshRes& answer) {
    if (notifyMonoPoly(answer.result))
        return;
    notice("MSGBOX_MONOPOLY_SHOP_REFRESH_SUCC");
    requestMonoPolyShopInfo(false);
}

// The end of the game is queued as an event, so it is played after the turns still waiting. The
// event's fields are reused: userCellIndex holds the winner, num the change of score, param1 the
// win flag and param2 the change of cash.
void HandlerActivity::onMonoPolyGameOverRes(const MsgRichmanGameOver& message) {
    RICHMAN_ACTION_EVENT over;
    over.userCellIndex = static_cast<int16_t>(message.winnerUser);
    over.action = MonoPolyEvent::kGameOver;
    over.num = message.scoreChange;
    over.param1 = message.winFlag;
    over.param2 = message.cashChange;
    m_monoPoly.eventQueue.push_back(over);
    constexpr int32_t kNoSender = -1;
    // The places in the text are numbered by argument, so the ninth value, -1, fills #8 at the
    // very front.
    HandlerChat::getInstance()->addDebugMsg(formatText(
        "#8 MonoPoly Event Action:#0 OwnerUser:#1 TargetUser:#2 Block Index:#3 Num:#4 Param1:#5 Param2:#6 Fight "
        "Size:#7\n",
        over.action, over.ownerUser, over.targetUser, over.userCellIndex, over.num, over.param1, over.param2,
        over.fightData.size(), kNoSender));
}

void HandlerActivity::onMonoPolyGiveRes(const MsgRichmanSurrenderRes& /*answer*/) {
    // The game is over whatever the answer says: the fight button reads a board that still runs from the server.
    m_monoPolyMap.MapID = 0;
    m_monoPolyMap.planID = 0;
}

void HandlerActivity::onMonoPolyPropPrompRes(const MsgRichmanItemPromp& message) {
    const std::string title = tr("MONOPOLY_LOBBY_CLAIM_U_TITLE");
    // A reward without a positive count is shown as one piece.
    for (const RewardItem& reward : message.rewards)
        notifyRewardItem(reward.kind, reward.id, reward.count > 0 ? reward.count : 1, title);
    requestMonoPolySummary();
}

void HandlerActivity::onMonoPolyBlockShopRes(const MsgRichmanCellShopListRes& message) {
    // With the status taken over here, the next move goes out as an action if the server waits for
    // a decision.
    m_monoPolyMap.userStatus = message.userStatus;
    m_monoPolyMap.ActionStatus = message.actionStatus;
    const auto* cell = m_monoPolyMap.findCell(m_monoPolyMap.currCell);
    // The title depends on the cell the player stands on; a cell that cannot be found gets the
    // title for cards.
    const bool props = cell && cell->cellParam == MonoPolyCellType::kPropShop;
    hooks.showMonoPolyCellShop(message.slots, tr(props ? "MSGBOX_MONOPOLY_BLOCK_SHOP_PROP_U_TITLE"
                                                       : "MSGBOX_MONOPOLY_BLOCK_SHOP_CARD_U_TITLE"));
}

void HandlerActivity::onMonoPolyBlockShopBuyRes(const MsgRichmanCellShopBuyRes& answer) {
    if (notifyMonoPoly(answer.result))
        return;
    notifyRewardItem(ERewardItemType{answer.rewardKind}, answer.itemId, answer.count,
                     tr("MSGBOX_MONOPOLY_BLOCKSHOP_RES_BUY_SUCC"));
    // The open shop is marked by slot instead of being asked for again.
    hooks.markMonoPolyCellShopSold(answer.slotIndex);
}

// The player's own visit is shown at once and the turn is carried on with an empty action. Another
// player's visit is turned into queued events, so that it is played in its place.
void HandlerActivity::onMonoPolyTempleRes(const MsgRichmanTempleAward& message) {
    if (message.ownerUser == kOwnMonoPolyUser) {
        // The rewards are not added to the bag by hand; the new standing brings them.
        requestMonoPolyInfo();
        requestMonoPolyRoll(MonoPolyAction::kNone, 0, 0, true);
        hooks.playMonoPolyTempleRoll(message.diceResult, message.rewards);
        return;
    }
    RICHMAN_ACTION_EVENT visit;
    visit.ownerUser = message.ownerUser;
    visit.action = MonoPolyEvent::kTempleVisit;
    visit.num = message.num;
    m_monoPoly.eventQueue.push_back(visit);
    // One event for each reward follows the visit, and the order matters as the queue is played
    // from the front. The count lies in num, the id in param1 and the kind in param2.
    for (const RewardItem& reward : message.rewards) {
        RICHMAN_ACTION_EVENT gift;
        gift.ownerUser = message.ownerUser;
        gift.action = MonoPolyEvent::kTempleReward;
        gift.num = reward.count;
        gift.param1 = reward.id;
        gift.param2 = static_cast<int32_t>(reward.kind);
        m_monoPoly.eventQueue.push_back(gift);
    }
}

void HandlerActivity::onMonoPolyClaimRes(const MsgRichmanSupplementaryCardsRes& answer) {
    if (notifyMonoPoly(answer.result))
        return;
    // A nonzero id marks a board as present. The event below is raised directly, because
    // monoPolyState does not change and gotoMonoPolyState would stay silent.
    m_monoPolyMap.MapID = 1;
    raise(HandlerActivityEvent::MONOPOLY_STATE_UPDATE);
}

void HandlerActivity::onMonoPolyGameShopInfoRes(const MsgRichmanGameShopInfo& message) {
    // The mask counts positions in the list of goods, so both must be taken from the same answer.
    m_monoPoly.merchantBought = message.soldMask;
    // The stored time is that of the next refresh: a last refresh at 1000 and a period of 3600
    // give 4600.
    m_monoPoly.merchantTime = message.lastRefreshTime + MonoPolyConfig::getInstance()->ShopRefreshTime;
    m_monoPoly.merchantGoods = message.items;
    hooks.showMonoPolyMerchant(m_monoPoly.merchantGoods);
}

void HandlerActivity::onMonoPolyGameShopBuyRes(const MsgRichmanGameShopBuyRes& answer) {
    if (notifyMonoPoly(answer.result))
        return;
    for (const RewardItem& reward : answer.rewards)
        notifyRewardItem(reward.kind, reward.id, reward.count, {});
    // The goods are read again for the sold marks, and the standing for what the purchase changed
    // in the bag.
    requestMonoPolyGameShopInfo(false);
    requestMonoPolyInfo();
}

void HandlerActivity::onMonoPolyGameShopRefresRes(const MsgRichmanGameShopRefreshRes& answer) {
    if (notifyMonoPoly(answer.result))
        return;
    requestMonoPolyGameShopInfo(false);
    notice("MSGBOX_MONOPOLY_GAME_SHOP_REFRESH_SUCC");
}

} // namespace qf
