/*
 * Keeps the client's copy of the player's gems, slots, draw state and chip offers in step with the
 * server. Requests go out without touching that state, except for the lock, which changes at once.
 * The answers arrive in the onMsg handlers, which update the members and dispatch
 * HandlerGemEvents. Slots hold gem ids while the gems themselves sit in the bag, so a question
 * about a set gem needs both. initialize has to run before messages can be taken, and terminate
 * undoes it.
 */
#include "game/gem/model/HandlerGem.h"

#include "game/common/model/Currency.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/MsgOneSendMgr.h"
#include "game/common/model/Prompts.h"
#include "protocol/messages/GemDraw.h"
#include "protocol/messages/Gems.h"
#include "protocol/messages/System.h"

#include <algorithm>
#include <utility>

namespace qf {
namespace {

using GemType = GemConfig::GemType;
enum class Uncategorized { Kept, LeftOut };

// Reads one field from each gem, keeping order and repeats. With LeftOut, a gem of negative
// category drops out, so places in the result no longer match places in the input.
std::vector<int> columnOf(const std::vector<Gem>& gems, int GemType::* column, Uncategorized uncategorized) {
    std::vector<int> values;
    for (const Gem& gem : gems) {
        if (uncategorized == Uncategorized::Kept || gem.getType().m_iGemCategory >= 0)
            values.push_back(gem.getType().*column);
    }
    return values;
}

// Counts the slots before the first one that needs a higher level, so the list has to rise. With
// levels 10, 20 and 30, a bearer at 25 has 2 open and one at 30 has 3; an empty list gives 0.
int countOpenSlots(const std::vector<int>& slotLevels, int level) {
    const auto firstClosed = std::ranges::find_if(slotLevels, [level](int needed) { return needed > level; });
    return static_cast<int>(firstClosed - slotLevels.begin());
}

// Works for any request with a moneyType field; the other fields keep their defaults.
template <class Request>
Request paidWith(money_type money) {
    Request request;
    request.moneyType = static_cast<int32_t>(money);
    return request;
}

int64_t balanceOf(money_type money) {
    return Currency::of(money).getBalance();
}

} // namespace

HandlerGem* HandlerGem::getInstance() {
    static HandlerGem instance;
    return &instance;
}

bool HandlerGem::initialize() {
    subscribe(&HandlerGem::onMsgQueryMyGmeBagResult);
    subscribe(&HandlerGem::onMsgQueryMyGemEquipResult);
    subscribe(&HandlerGem::onMsgGemEquipUpdate);
    subscribe(&HandlerGem::onMsgEquipGemsResult);
    subscribe(&HandlerGem::onMsgUnEquipGemsResult);
    subscribe(&HandlerGem::onMsgOneGemUpdate);
    subscribe(&HandlerGem::onMsgDeleteGems);
    subscribe(&HandlerGem::onMsgGemLevelUpResult);
    subscribe(&HandlerGem::onMsgGemFetchNpcOrderResult);
    subscribe(&HandlerGem::onMsgGemFetchDrawCostResult);
    subscribe(&HandlerGem::onMsgGemDrawOneResult);
    subscribe(&HandlerGem::onMsgGemDrawTenResult);
    subscribe(&HandlerGem::onMsgGemChipExchangeListResult);
    subscribe(&HandlerGem::onMsgGemChipExchangeResult);
    subscribe(&HandlerGem::onMsgLockGemRes);
    // The global configuration reaches GemConfig through this hook. The bag limit, slot levels and
    // unequip costs used further down are the ones set here.
    HandlerCommon::getInstance()->hooks.takeGemSettings = [](const MsgQueryGlobalConfigResult& config) {
        GemConfig& gems = *GemConfig::getInstance();
        gems.gemBagLimit = config.gemBagCapacity;
        gems.upgradeCostExponent = config.gemUpgradePriceExponent;
        gems.setGemSlotLevel(config.cardGemSlotLevels, config.heroGemSlotLevels);
        gems.setUnequipStarCost(config.gemUnequipGold, config.gemUnequipCash);
    };
    return true;
}

void HandlerGem::terminate() {
    // Comes first, so that no late message can fill the members again after the reset.
    unsubscribeAll();
    HandlerCommon::getInstance()->hooks.takeGemSettings = nullptr;
    reset();
}

bool HandlerGem::reset() {
    // What belongs to the player goes; subscriptions, hooks and GemConfig stay, so messages are
    // still taken afterwards. The emptied chip list also makes requestGemChipExchangeList ask the
    // server again.
    m_gemBag.clear();
    m_locksBeforeRequest.clear();
    m_slots.clear();
    m_drawResults.clear();
    m_drawLines = {};
    m_chipExchangeList.clear();
    return true;
}

// The bag

bool HandlerGem::requestQueryMyGemBagReq() {
    return MsgOneSendMgr::getInstance()->sendMessage(MsgQueryMyGmeBagReq{});
}

bool HandlerGem::hasNewGems() const {
    return std::ranges::any_of(m_gemBag, [](const auto& entry) { return entry.second.isNew; });
}

void HandlerGem::cleanupNewGems() {
    for (auto& [id, gem] : m_gemBag)
        gem.isNew = false;
}

bool HandlerGem::checkGemBagLimit(int count) const {
    // Reaching the limit exactly still fits: with 100 places and 95 gems, 5 more pass and 6 do
    // not.
    const bool isFull = std::ssize(m_gemBag) + count > GemConfig::getInstance()->gemBagLimit;
    if (isFull)
        notice("GEM_DRAW_BACKPACK_FULL");
    return isFull;
}

// Puts a gem from the server into the bag, over an older copy with the same id. The noted lock is
// dropped because the stored copy now carries the server's own state, so a later refusal finds
// nothing to restore. The pointer stays valid until that gem is erased, since map nodes do not
// move.
Gem* HandlerGem::storeGem(const PlayerGemItem& item) {
    Gem gem;
    if (!gem.initWithGemItem(item))
        return nullptr;
    m_locksBeforeRequest.erase(gem.insId);
    return &(m_gemBag[gem.insId] = gem);
}

void HandlerGem::onMsgQueryMyGmeBagResult(const MsgQueryMyGmeBagResult& message) {
    // Merges into the bag: known gems are overwritten, and gems that the answer lacks stay.
    for (const PlayerGemItem& item : message.gems)
        storeGem(item);
    dispatchEvent(HandlerGemEvent::GEM_BACKPACK_LIST_UPDATE);
}

void HandlerGem::onMsgOneGemUpdate(const MsgOneGemUpdate& message) {
    // Has to be asked before storeGem, which puts the gem into the bag and would make it look
    // known. An update to a gem already held clears its new mark.
    const bool isNew = !getGem(message.gem.gemId);
    if (Gem* gem = storeGem(message.gem)) {
        gem->isNew = isNew;
        dispatchEvent(HandlerGemEvent::GEM_UPDATE, {.value = gem->insId});
    }
}

void HandlerGem::onMsgDeleteGems(const MsgDeleteGems& message) {
    // Slots that name these gems are left alone; getSetGems passes over ids that the bag lacks.
    // Erasing an unknown id does nothing.
    for (const int id : message.gemIds)
        m_gemBag.erase(id);
    dispatchEvent(HandlerGemEvent::GEM_DELETE);
}

bool HandlerGem::requestGemLevelUp(int gemId, const std::vector<int>& materialIds) {
    MsgGemLevelUpReq request;
    request.gemId = gemId;
    // A list that is too long is cut, not refused: of 620 ids the first 500 go.
    request.materialGemIds.assign(materialIds.begin(),
                                  materialIds.begin() +
                                      static_cast<std::ptrdiff_t>(std::min(materialIds.size(), kMaxLevelUpMaterials)));
    return sendMessage(request);
}

void HandlerGem::onMsgGemLevelUpResult(const MsgGemLevelUpResult& message) {
    // Tells the views and leaves the bag alone. The changed gem and the eaten materials are
    // matters for onMsgOneGemUpdate and onMsgDeleteGems.
    if (message.result == PlainResult::Ok)
        dispatchEvent(HandlerGemEvent::GEM_LEVEL_UP, {.flag = message.flag != 0});
}

void HandlerGem::requestGemParam(int gemId, bool lock) {
    const auto gem = m_gemBag.find(gemId);
    if (gem == m_gemBag.end())
        return;
    MsgLockGemReq request;
    request.gemId = gemId;
    request.locked = lock;
    // The lock changes only if sendMessage reports success. std::exchange sets the new state in
    // any case and hands back the old one, but try_emplace notes it only if no earlier note for
    // this gem is waiting. With two quick requests, the state from before the first one is
    // therefore kept.
    if (sendMessage(request))
        m_locksBeforeRequest.try_emplace(gemId, std::exchange(gem->second.locked, lock));
}

void HandlerGem::onMsgLockGemRes(const MsgLockGemRes& message) {
    // Taken out before the checks, so the note is used up whichever way this ends and the next
    // request starts afresh.
    const auto before = m_locksBeforeRequest.extract(message.gemId);
    const bool isRefused = message.result != PlainResult::Ok;
    const auto gem = m_gemBag.find(message.gemId);
    // A refusal without a note has no state to go back to: storeGem dropped it, or an earlier
    // answer used it.
    if (gem == m_gemBag.end() || (isRefused && !before))
        return;
    // Locking an unlocked gem notes false. A refusal puts that false back, while a success takes
    // the value in the answer.
    gem->second.locked = isRefused ? before.mapped() : message.locked;
    dispatchEvent(HandlerGemEvent::GEM_UPDATE, {.value = message.gemId});
    dispatchEvent(HandlerGemEvent::GEM_BACKPACK_LIST_UPDATE, {.value = message.gemId});
}

// The slots

bool HandlerGem::holdsGem(const Slots* slots) {
    // Looks at the ids alone, so a gem that the bag does not know still counts. Null, for an owner
    // without stored slots, gives false.
    return slots && std::ranges::any_of(*slots, [](int gemId) { return gemId > 0; });
}

// Ids that the bag lacks are passed over, so the result can be shorter than the slot list and its
// indexes are not slot numbers.
std::vector<Gem> HandlerGem::getSetGems(InstanceKind kind, int ownerId) const {
    std::vector<Gem> gems;
    if (const Slots* slots = getSlots(kind, ownerId)) {
        for (const int gemId : *slots) {
            if (const Gem* gem = getGem(gemId))
                gems.push_back(*gem);
        }
    }
    return gems;
}

std::vector<int> HandlerGem::getCardGemTypes(int cardId) const {
    return columnOf(getSetGems(InstanceKind::Card, cardId), &GemType::m_iID, Uncategorized::Kept);
}

std::vector<int> HandlerGem::getHeroGemTypes(int heroId) const {
    return columnOf(getSetGems(InstanceKind::Hero, heroId), &GemType::m_iID, Uncategorized::LeftOut);
}

std::vector<int> HandlerGem::getCardGemCategory(int cardId) const {
    return columnOf(getSetGems(InstanceKind::Card, cardId), &GemType::m_iGemCategory, Uncategorized::LeftOut);
}

std::vector<int> HandlerGem::getHeroGemCategory(int heroId) const {
    return columnOf(getSetGems(InstanceKind::Hero, heroId), &GemType::m_iGemCategory, Uncategorized::Kept);
}

int HandlerGem::getCardGemSlotsNum(int cardId) {
    // A card that the player does not hold has level 0, so slots that need level 1 or more stay
    // closed.
    return countOpenSlots(GemConfig::getInstance()->cardSlotLevels, getInstance()->hooks.cardLevel(cardId));
}

int HandlerGem::getHeroGemSlotsNum(int heroId, int level) {
    // A hero stands at the player's level; one that the player does not hold, at none.
    const int heroLevel = getInstance()->hooks.holdsHero(heroId) ? level : 0;
    return countOpenSlots(GemConfig::getInstance()->heroSlotLevels, heroLevel);
}

std::vector<int> HandlerGem::filterCanEquipCards(std::vector<int> cardIds) {
    // Works on the by-value copy, so the caller's list is unchanged; the order of the remaining
    // ids is kept.
    std::erase_if(cardIds, [](int id) { return getCardGemSlotsNum(id) == 0; });
    return cardIds;
}

std::vector<int> HandlerGem::filterCanEquipHeroes(std::vector<int> heroIds, int level) {
    std::erase_if(heroIds, [level](int id) { return getHeroGemSlotsNum(id, level) == 0; });
    return heroIds;
}

void HandlerGem::nofitySelectCard(const HandlerGemEvent::SelectCard& selection) {
    dispatchEvent(HandlerGemEvent::SELECT_CARD, {.card = selection});
}

bool HandlerGem::requestEquipGemsReq(const HandlerGemEvent::SelectCard& selection, const std::vector<int>& gemIds,
                                     const std::vector<int>& slotIndexes) {
    MsgEquipGemsReq request;
    request.isCard = selection.kind == HandlerGemEvent::SelectCard::Kind::Card;
    request.ownerId = selection.id;
    request.gemIds = gemIds;
    request.slotIndexes = slotIndexes;
    // No slot changes yet; that waits for onMsgEquipGemsResult.
    return sendMessage(request);
}

HandlerGem::UnEquipCost HandlerGem::getUnEquipCost(int gemId) const {
    const GemConfig& config = *GemConfig::getInstance();
    const Gem* gem = getGem(gemId);
    const int star = gem ? gem->getType().m_iStar : 0;
    // A gem outside the bag counts as star 0 and gets zero costs, as does a star beyond either
    // list. The lists start at one star, so a three-star gem reads index 2.
    if (star < 1 || star > std::ssize(config.unequipCoinCost) || star > std::ssize(config.unequipCashCost))
        return {};
    const auto index = static_cast<size_t>(star - 1);
    return {config.unequipCoinCost[index], config.unequipCashCost[index]};
}

void HandlerGem::showMsgBoxUnEquipGem(int gemId) {
    if (gemId == 0)
        return;
    const UnEquipCost cost = getUnEquipCost(gemId);
    // Gold goes first, and the text with cash appears only when the gold falls short. At 500 gold
    // or 20 cash, a player with 499 gold is asked about the cash.
    confirm(balanceOf(money_type::Gold) >= cost.gold ? tr("GEM_CONFIRM_UNEQUIP_COST_COIN#0", cost.gold)
                                                     : tr("GEM_CONFIRM_UNEQUIP_COST_CASH#0#1", cost.gold, cost.cash),
            {this, [this, gemId] { unEquipIfAffordable(gemId); }});
}

void HandlerGem::unEquipIfAffordable(int gemId) {
    // Cost and balances are taken again, since they may have changed while the question was open.
    // Either currency is enough by itself, and the request carries the gem's id without saying
    // which one pays.
    const UnEquipCost cost = getUnEquipCost(gemId);
    if (balanceOf(money_type::Gold) >= cost.gold || balanceOf(money_type::Cash) >= cost.cash)
        requestUnEquipGemReq(gemId);
    else
        notice("GEM_UNEQUIP_NOT_ENOUGH_CASH");
}

bool HandlerGem::requestUnEquipGemReq(int gemId) {
    MsgUnEquipGemsReq request;
    request.gemId = gemId;
    return sendMessage(request);
}

void HandlerGem::setSlots(bool isCard, const GemEquiption& equiption) {
    // Replaces the owner's whole slot list, or creates it.
    m_slots[{isCard ? InstanceKind::Card : InstanceKind::Hero, equiption.ownerId}] = equiption.slotGemIds;
}

void HandlerGem::onMsgQueryMyGemEquipResult(const MsgQueryMyGemEquipResult& message) {
    // try_emplace leaves existing entries alone, so slots that an update or an equip answer stored
    // before this message arrived are not overwritten by it. It follows that asking again does not
    // refresh a known owner; setSlots does that.
    for (const GemEquiption& card : message.cardEquiptions)
        m_slots.try_emplace({InstanceKind::Card, card.ownerId}, card.slotGemIds);
    for (const GemEquiption& hero : message.heroEquiptions)
        m_slots.try_emplace({InstanceKind::Hero, hero.ownerId}, hero.slotGemIds);
}

void HandlerGem::onMsgGemEquipUpdate(const MsgGemEquipUpdate& message) {
    setSlots(message.isCard, message.equiption);
}

void HandlerGem::onMsgEquipGemsResult(const MsgEquipGemsResult& message) {
    if (message.result != PlainResult::Ok)
        return;
    setSlots(message.isCard, message.equiption);
    dispatchEvent(HandlerGemEvent::GEM_EQUIP_GEMS_RESULT);
}

void HandlerGem::onMsgUnEquipGemsResult(const MsgUnEquipGemsResult& message) {
    // The slot list is not touched here; it changes when onMsgGemEquipUpdate brings the owner's
    // list.
    if (message.result == PlainResult::Ok)
        dispatchEvent(HandlerGemEvent::GEM_UNEQUIP, {.value = message.gemId});
}

// The draw

std::optional<size_t> HandlerGem::convertToCostType(money_type money) {
    // The number is the currency's index in m_drawLines, so it has to stay below that array's size
    // of 2. Any other currency has no line: getDrawLine gives zeros for it and setDrawLine does
    // nothing.
    switch (money) {
    case money_type::Honor: return 0;
    case money_type::Cash: return 1;
    default: return std::nullopt;
    }
}

HandlerGem::DrawLine HandlerGem::getDrawLine(money_type money) const {
    const auto costType = convertToCostType(money);
    return costType ? m_drawLines[*costType] : DrawLine{};
}

void HandlerGem::setDrawLine(money_type money, DrawLine line) {
    if (const auto costType = convertToCostType(money))
        m_drawLines[*costType] = line;
}

bool HandlerGem::requestGemFetchNpcOrder() {
    return MsgOneSendMgr::getInstance()->sendMessage(MsgGemFetchNpcOrder{});
}

bool HandlerGem::requestGemFetchDrawCost(money_type money) {
    auto request = paidWith<MsgGemFetchDrawCost>(money);
    request.drawCount = 1;
    return sendMessage(request);
}

bool HandlerGem::requestGemDrawOne(money_type money) {
    return sendMessage(paidWith<MsgGemDrawOne>(money));
}

bool HandlerGem::requestGemDrawTen(money_type money) {
    return sendMessage(paidWith<MsgGemDrawTen>(money));
}

void HandlerGem::onMsgGemFetchNpcOrderResult(const MsgGemFetchNpcOrderResult& message) {
    // setDrawLine replaces a whole line, so the known price is read back and stored beside the new
    // index.
    setDrawLine(money_type::Honor, {message.honorNpcIndex, getGemDrawOneCost(money_type::Honor)});
    setDrawLine(money_type::Cash, {message.cashNpcIndex, getGemDrawOneCost(money_type::Cash)});
    dispatchEvent(HandlerGemEvent::GEM_DRAW_INFO_UPDATE_RESULT);
}

void HandlerGem::onMsgGemFetchDrawCostResult(const MsgGemFetchDrawCostResult& message) {
    const money_type money{message.moneyType};
    // The other way round from the order result: the price is new and the known index is kept.
    setDrawLine(money, {getGemNpcIndex(money), message.price});
    dispatchEvent(HandlerGemEvent::GEM_DRAW_INFO_UPDATE_RESULT);
}

void HandlerGem::onMsgGemDrawOneResult(const MsgGemDrawOneResult& message) {
    if (message.result != PlainResult::Ok) {
        dispatchEvent(HandlerGemEvent::GEM_DRAW_RESULT_ERROR, {.value = static_cast<int>(message.result)});
        return;
    }
    // Replaces the previous results. A refused draw has returned above, so the earlier results can
    // still be read after it.
    m_drawResults = {{message.gemDefId, message.npcIndex, message.price}};
    setDrawLine(money_type{message.moneyType}, {message.npcIndex, message.price});
    dispatchEvent(HandlerGemEvent::GEM_DRAW_ONE_RESULT);
}

void HandlerGem::onMsgGemDrawTenResult(const MsgGemDrawTenResult& message) {
    using enum MsgGemDrawTenResult::Result;
    // Two codes count as success; anything else is passed on as the error's value.
    if (message.result != Ok && message.result != AlsoOk) {
        dispatchEvent(HandlerGemEvent::GEM_DRAW_RESULT_ERROR, {.value = static_cast<int>(message.result)});
        return;
    }
    // The three lists go together; whatever one of them lacks was not drawn.
    const size_t drawn = std::min({message.gemDefIds.size(), message.npcIndexes.size(), message.prices.size()});
    // Lists of 10, 10 and 9 entries give 9 results. The clearing waits until the result has been
    // checked, so a refusal keeps the last draw.
    m_drawResults.clear();
    for (size_t draw = 0; draw < drawn; ++draw)
        m_drawResults.push_back({message.gemDefIds[draw], message.npcIndexes[draw], message.prices[draw]});
    // The line takes the message's single index and price, not the last entries of the lists.
    setDrawLine(money_type{message.moneyType}, {message.npcIndex, message.price});
    dispatchEvent(HandlerGemEvent::GEM_DRAW_TEN_RESULT);
}

// The chip exchange

bool HandlerGem::requestGemChipExchangeList() {
    // With offers at hand this returns true and sends nothing, so no GEMCHIP_EXCHANGE_LIST event
    // follows and the caller has to read getChipExchangeList itself. An empty answer leaves the
    // list empty, and the next call asks again.
    return !m_chipExchangeList.empty() || sendMessage(MsgQueryGemChipExchangeListReq{});
}

bool HandlerGem::requestGemChipExchange(int exchangeId) {
    MsgGemChipExchangeReq request;
    request.exchangeId = exchangeId;
    return sendMessage(request);
}

void HandlerGem::onMsgGemChipExchangeListResult(const MsgQueryGemChipExchangeListResult& message) {
    // Cleared first, so that a repeated answer does not double the offers.
    m_chipExchangeList.clear();
    for (const GemChipExchangeItem& item : message.items)
        m_chipExchangeList.push_back({item.exchangeId, item.unused, item.chipCost, item.gemDefId});
    dispatchEvent(HandlerGemEvent::GEMCHIP_EXCHANGE_LIST);
}

void HandlerGem::onMsgGemChipExchangeResult(const MsgGemChipExchangeResult& message) {
    using Result = MsgGemChipExchangeResult::Result;
    constexpr ResultText<Result> kRefusals[] = {
        {Result::NotEnoughChips, "GEMCHIP_EXCHANGE_FAILE_NOTENOUGHCHIP"},
        {Result::InvalidId, "GEMCHIP_EXCHANGE_FAILE_INVALIDID"},
        {Result::BagFull, "GEMCHIP_EXCHANGE_FAILE_GEMBAGFULL"},
        {Result::SystemError, "GEMCHIP_EXCHANGE_FAILE_SYSTEMERROR"},
    };
    // This handler itself changes neither the offers nor the bag; a gem reaches the bag through
    // storeGem.
    noticeResult(kRefusals, message.result);
}

} // namespace qf
