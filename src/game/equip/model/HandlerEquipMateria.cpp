/*
 * Keeps the player's materia, the smelting queue and the pool of materia on offer, sends the
 * requests and turns the answers into events. Bag messages pass through setEquipMateria(), which
 * adds, updates or removes an entry by its new count and keeps the bag sorted. The queue is
 * advanced locally against server time by changeEquipMateriaSmeltListState(), one change a call,
 * until the next smelt information replaces it. The pool outlives reset(), so it is stored with
 * the id of its owner and read through getPool().
 */
#include "game/equip/model/HandlerEquipMateria.h"

#include "base/Log.h"
#include "base/Saturating.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/Prompts.h"
#include "net/HandlerHeartbeat.h"

#include <algorithm>
#include <cmath>

namespace qf {
namespace {

using Quality = EquipMateriaConfig::Quality;
using State = E_MATERIALSMELT_STATE;

// Ascending ends here, so entries of this quality are left out of the count in
// getEquipMateriaUpgradeCount().
constexpr int kTopQuality = static_cast<int>(Quality::Orange);
/// The price of finishing a smelt now is counted in started ten-minute steps.
constexpr int64_t kClearCdStepSeconds = 600;
/// The state of the slot before the first, which is never finished.
constexpr int kNoState = -1;

int qualityOf(const EquipMateria& materia) {
    return materia.def ? static_cast<int>(materia.def->quality) : 0;
}

int kindOf(const EquipMateria& materia) {
    return materia.def ? static_cast<int>(materia.def->kind) : static_cast<int>(EquipMateriaConfig::Kind::None);
}

/// `base` doubled `times` times, or kUnaffordable when that no longer fits a price.
int doubledPrice(int base, int times) {
    // Worked out as a double, so many doublings grow large instead of overflowing: 50 doubled 3
    // times is 400, while 50 doubled 40 times is far beyond an int and gives the cap.
    const double price = static_cast<double>(base) * std::pow(2.0, times);
    return price >= HandlerEquipMateria::kUnaffordable ? HandlerEquipMateria::kUnaffordable : static_cast<int>(price);
}

// The clock that all end times of smelts are measured by. It counts in seconds, since smelting
// durations are added to it directly.
int64_t now() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

} // namespace

HandlerEquipMateria* HandlerEquipMateria::getInstance() {
    static HandlerEquipMateria instance;
    return &instance;
}

HandlerEquipMateria::HandlerEquipMateria() {
    reset();
}

// Sorts by kind from the highest value down, then by rising type id, then by the best quality
// first. ForgeOrAdvance has the highest value and so leads the bag, followed by the gem; an entry
// without a definition counts as None, which is -1, and goes last. getEquipMateriaMax() relies on
// this order when it looks at the front.
bool HandlerEquipMateria::SortEquipMateria(const EquipMateria& a, const EquipMateria& b) {
    if (kindOf(a) != kindOf(b))
        return kindOf(a) > kindOf(b);
    const int typeA = a.type ? a.type->typeId : 0;
    const int typeB = b.type ? b.type->typeId : 0;
    if (typeA != typeB)
        return typeA < typeB;
    return qualityOf(a) > qualityOf(b);
}

bool HandlerEquipMateria::initialize() {
    subscribe(&HandlerEquipMateria::onMsgEquipmentMaterial);
    subscribe(&HandlerEquipMateria::onMsgEquipmentMaterialChange);
    subscribe(&HandlerEquipMateria::onMsgRPool);
    subscribe(&HandlerEquipMateria::onMsgRPoolRefresh);
    subscribe(&HandlerEquipMateria::onMsgRBuyRes);
    subscribe(&HandlerEquipMateria::onMsgUpdateRes);
    subscribe(&HandlerEquipMateria::onMsgError);
    subscribe(&HandlerEquipMateria::onMsgSmeltInfoRes);
    // onSmeltAnswer() takes no message, so the type to subscribe to cannot be deduced from it and
    // is named here.
    subscribe<MsgEquipmentMaterialSmeltRes>(&HandlerEquipMateria::onSmeltAnswer);
    subscribe(&HandlerEquipMateria::onMsgSmeltBuyRes);
    subscribe<MsgEquipmentMaterialSmeltGetRes>(&HandlerEquipMateria::onSmeltAnswer);
    subscribe(&HandlerEquipMateria::onMsgSmeltCancelRes);
    subscribe<MsgEquipmentMaterialSmeltClearCDRes>(&HandlerEquipMateria::onSmeltAnswer);
    // This event also moves the queue on. It is no message subscription, so terminate() removes it
    // separately with unregisterEvent().
    registerEvent(HandlerEquipMateriaEvent::EQUIPMATERIA_SMELT_CHANGE_STATE, this,
                  &HandlerEquipMateria::onSmeltChangeState);
    return true;
}

void HandlerEquipMateria::terminate() {
    unsubscribeAll();
    unregisterEvent(this);
    reset();
}

bool HandlerEquipMateria::reset() {
    m_bag.clear();
    m_ascendSelection = 0;
    m_smelts.clear();
    m_clearCdCost = 0;
    m_slotCost = 0;
    m_baseSlotCount = 0;
    m_slotCount = 0;
    // The pool stays until the server deals the next one, which the pool screen asks for whenever it opens; only
    // the player it was dealt to finds it in the meantime.
    return true;
}

// Requests

bool HandlerEquipMateria::requestEquipmentMaterialGet() {
    return sendMessage(MsgEquipmentMaterialGet{});
}

bool HandlerEquipMateria::requestEquipmentMaterialUpdateReq(int materiaDefId) {
    MsgEquipmentMaterialUpdateReq request;
    request.materiaDefId = materiaDefId;
    return sendMessage(request);
}

bool HandlerEquipMateria::requestEquipmentMaterialSmeltInfoReq() {
    return sendMessage(MsgEquipmentMaterialSmeltInfoReq{});
}

bool HandlerEquipMateria::requestEquipmentMaterialSmeltReq(int materiaDefId) {
    MsgEquipmentMaterialSmeltReq request;
    request.materiaDefId = materiaDefId;
    return sendMessage(request);
}

// The slot stays in the local queue until onMsgSmeltCancelRes() takes it out.
bool HandlerEquipMateria::requestEquipmentMaterialSmeltCancelReq(int position) {
    MsgEquipmentMaterialSmeltCancelReq request;
    request.slotIndex = position;
    return sendMessage(request);
}

bool HandlerEquipMateria::requestMsgEquipmentMaterialSmeltBuyReq() {
    return sendMessage(MsgEquipmentMaterialSmeltBuyReq{});
}

bool HandlerEquipMateria::requestEquipmentMaterialSmeltClearCDReq() {
    return sendMessage(MsgEquipmentMaterialSmeltClearCDReq{});
}

bool HandlerEquipMateria::requestMsgEquipmentMaterialSmeltGetReq(int position) {
    MsgEquipmentMaterialSmeltGetReq request;
    request.slotIndex = position;
    return sendMessage(request);
}

bool HandlerEquipMateria::requestEquipmentMaterialRPoolGet() {
    return sendMessage(MsgEquipmentMaterialRPoolGet{});
}

bool HandlerEquipMateria::requestEquipmentMaterialRPoolRefresh() {
    return sendMessage(MsgEquipmentMaterialRPoolRefresh{});
}

bool HandlerEquipMateria::requestEquipmentMaterialRBuyReq(int position) {
    MsgEquipmentMaterialRBuyReq request;
    request.slot = position;
    return sendMessage(request);
}

// The bag

const EquipMateria* HandlerEquipMateria::getEquipMateriaByDefId(int defId) const {
    // The pointer returned leads into the bag and must not be kept across a change, since adding
    // sorts the entries and removing shifts them.
    const auto found = std::ranges::find_if(m_bag, [defId](const EquipMateria& item) { return item.def->id == defId; });
    return found == m_bag.end() ? nullptr : &*found;
}

EquipMateria* HandlerEquipMateria::findInBag(int defId) {
    // Casting const away is sound here because the entry belongs to this object's own bag and this
    // method is not const. It saves a second copy of the search.
    return const_cast<EquipMateria*>(std::as_const(*this).getEquipMateriaByDefId(defId));
}

int HandlerEquipMateria::getEquipMateriaCountByDefId(int defId) const {
    const EquipMateria* materia = getEquipMateriaByDefId(defId);
    return materia ? materia->count : 0;
}

int HandlerEquipMateria::getEquipMateriaCountByTypeId(int typeId) const {
    // All qualities of the type count together: 3 pieces of one quality and 2 of another give 5.
    int count = 0;
    for (const EquipMateria& materia : m_bag)
        count += materia.def->typeId == typeId ? materia.count : 0;
    return count;
}

// Gives one of three answers: the count of the stone, the count of one definition, or with anyMax
// the largest count in the bag, whatever defId says. The stone's id is tested first and so takes
// precedence over anyMax.
int HandlerEquipMateria::getEquipMateriaMax(int defId, bool anyMax) const {
    if (m_bag.empty())
        return 0;
    // The stone is looked for at the head of the bag only, where its kind puts it unless materia of both uses are held.
    if (defId == kStoneDefId)
        return m_bag.front().def->id == kStoneDefId ? m_bag.front().count : 0;
    if (!anyMax)
        return getEquipMateriaCountByDefId(defId);
    int largest = 0;
    for (const EquipMateria& materia : m_bag)
        largest = std::max(largest, materia.count);
    return largest;
}

HandlerEquipMateria::MaxState HandlerEquipMateria::getEquipMaterMaxState(bool withStone, bool announce) {
    MaxState state = MaxState::None;
    if (getEquipMateriaMax(kStoneDefId, true) >= kCountCap) {
        if (!withStone)
            return MaxState::None;
        state = MaxState::Stone;
    } else if (getEquipMateriaMax(0, true) >= kCountCap) {
        state = MaxState::Materia;
    } else if (std::ssize(m_bag) > kBagCap) {
        // A bag of exactly kBagCap entries is still within bounds, whereas a count is reported as
        // soon as it reaches kCountCap.
        state = MaxState::Kinds;
    }
    if (state != MaxState::None && announce)
        dispatchEvent(HandlerEquipMateriaEvent::EQUIPMATERIA_NUM_MAX, {.value = static_cast<int>(state)});
    return state;
}

// Counts entries that can ascend from their own stock, each once however large the stock is. Lower
// qualities are not carried up as in canAscend().
int HandlerEquipMateria::getEquipMateriaUpgradeCount() const {
    return static_cast<int>(std::ranges::count_if(m_bag, [](const EquipMateria& materia) {
        return materia.count >= kAscendCost && (!materia.def || qualityOf(materia) < kTopQuality);
    }));
}

// Null when the bag holds none of the type, even if the config knows it.
const EquipMateriaConfig::EquipMateriaDef* HandlerEquipMateria::getBestMatDef(int typeId) const {
    const EquipMateriaConfig::EquipMateriaDef* best = nullptr;
    for (const EquipMateria& materia : m_bag) {
        if (materia.def->typeId == typeId && (!best || materia.def->quality > best->quality))
            best = materia.def;
    }
    return best;
}

int HandlerEquipMateria::getForgeGemAmount() const {
    const auto* gem = EquipMateriaConfig::getInstance()->getGemMateria();
    return gem ? getEquipMateriaCountByDefId(gem->id) : 0;
}

// A trial on local counts that leaves the bag unchanged. If the pieces held are too few, those of
// lower qualities are counted as though they had been ascended first.
bool HandlerEquipMateria::canAscend(int defId) const {
    EquipMateria materia;
    if (defId < 1 || !materia.initWithEquipMateriaItem(defId, getEquipMateriaCountByDefId(defId)))
        return false;
    if (materia.count >= kAscendCost)
        return true;
    const int quality = qualityOf(materia);
    std::map<int, int> byQuality;
    // Walks down from the definition through the lower qualities of its type. Beyond the lowest
    // the id is -1, for which no definition is found, and that ends the loop.
    const EquipMateriaConfig& config = *EquipMateriaConfig::getInstance();
    for (const auto* def = materia.def; def;
         def = config.getEquipMateriaDef(config.getLastQualityEquipMateriaDefID(def->id)))
        byQuality[static_cast<int>(def->quality)] = getEquipMateriaCountByDefId(def->id);
    // Goes upwards, so that what is carried into one quality can be carried on into the next.
    // Taking a cost of 4 as an example, 8, 3 and 3 pieces of qualities 1, 2 and 3 carry up 2,
    // making 5, and then 1, making 4, which is enough at quality 3.
    for (int lower = 1; lower < quality; ++lower)
        byQuality[lower + 1] += byQuality[lower] / kAscendCost;
    return byQuality[quality] >= kAscendCost && quality < kTopQuality;
}

// The count is the new total, not a difference. A total of 0 or less removes the entry, so one
// that is held has a positive count.
void HandlerEquipMateria::setEquipMateria(int defId, int count) {
    if (count <= 0)
        removeEquipMateria(defId);
    else if (findInBag(defId))
        changeEquipMateria(defId, count);
    else
        addEquipMateria(defId, count);
}

void HandlerEquipMateria::addEquipMateria(int defId, int count) {
    EquipMateria materia;
    if (!materia.initWithEquipMateriaItem(defId, count))
        return;
    m_bag.push_back(std::move(materia));
    // Needed after each addition because the stone is looked for at the front. A changed count
    // needs no sort, as the order does not depend on counts.
    std::ranges::sort(m_bag, &HandlerEquipMateria::SortEquipMateria);
}

void HandlerEquipMateria::changeEquipMateria(int defId, int count) {
    if (EquipMateria* materia = findInBag(defId))
        materia->count = count;
}

bool HandlerEquipMateria::removeEquipMateria(int defId) {
    const auto found = std::ranges::find_if(m_bag, [defId](const EquipMateria& item) { return item.def->id == defId; });
    if (found == m_bag.end())
        return false;
    m_bag.erase(found);
    return true;
}

void HandlerEquipMateria::setEquipMateriaUpdateSelect(int defId) {
    // The choice is stored and announced without asking whether the bag holds that definition.
    m_ascendSelection = defId;
    dispatchEvent(HandlerEquipMateriaEvent::EQUIPMATERIA_UPGREADE_SELECT);
}

// The smelting queue

void HandlerEquipMateria::startSmelt(Equip_Materia_Smelt_Info& slot, int64_t time) const {
    const auto* def = EquipMateriaConfig::getInstance()->getEquipMateriaDef(slot.materiaDefId);
    slot.state = State::Smelting;
    // A materia without a definition takes 0 seconds, so its slot is due at the next check.
    slot.endTime = time + (def ? def->smeltSeconds : 0);
}

// Makes the first change that is due, from the front, and returns true, or returns false when
// nothing is due. Either a waiting slot right behind a finished one starts, or a smelt whose time
// is up finishes and hands over to a waiting slot behind it. Since it stops after one change,
// several that are due need several calls.
bool HandlerEquipMateria::changeEquipMateriaSmeltListState() {
    const int64_t time = now();
    int previous = kNoState;
    for (size_t index = 0; index < m_smelts.size(); ++index) {
        Equip_Materia_Smelt_Info& slot = m_smelts[index];
        if (slot.state == State::Waiting && previous == static_cast<int>(State::Finished)) {
            startSmelt(slot, time);
            return true;
        }
        if (slot.state == State::Smelting && time >= slot.endTime) {
            slot.state = State::Finished;
            slot.endTime = 0;
            // The next smelt runs from the moment of this check, not from the end of the last. If
            // one ended at 1000 and this is seen at 1300, a smelt of 600 seconds ends at 1900.
            // Only the slot directly behind is looked at.
            if (index + 1 < m_smelts.size() && m_smelts[index + 1].state == State::Waiting)
                startSmelt(m_smelts[index + 1], time);
            return true;
        }
        previous = static_cast<int>(slot.state);
    }
    return false;
}

bool HandlerEquipMateria::addEquipMateriaSmeltListInfo(int materiaDefId) {
    m_smelts.push_back({.state = State::Waiting, .materiaDefId = materiaDefId});
    // This may start the new slot if it stands right behind a finished one, but a change due
    // further ahead takes the single step instead. The result is true either way.
    changeEquipMateriaSmeltListState();
    return true;
}

bool HandlerEquipMateria::removeEquipMateriaSmeltFromList(EQUIOP_MATER_DELECT_TYPE mode, int n) {
    // The number is an index or a materia definition id, as the mode says; by definition the first
    // match is taken. Whatever is not found leaves the iterator at the end, which must not reach
    // erase().
    auto found = m_smelts.end();
    if (mode == EQUIOP_MATER_DELECT_TYPE::ByPosition && n >= 0 && n < std::ssize(m_smelts))
        found = m_smelts.begin() + n;
    else if (mode == EQUIOP_MATER_DELECT_TYPE::ByMateriaDefId)
        found = std::ranges::find(m_smelts, n, &Equip_Materia_Smelt_Info::materiaDefId);
    if (found == m_smelts.end()) {
        changeEquipMateriaSmeltListState();
        return false;
    }
    // A successful removal does not move the queue on; that is left to the caller.
    m_smelts.erase(found);
    return true;
}

bool HandlerEquipMateria::getIsEquipMaterialPosHave() const {
    return std::ranges::find(m_smelts, State::Free, &Equip_Materia_Smelt_Info::state) != m_smelts.end();
}

int HandlerEquipMateria::getEquipMaterSmeltStateByIndex(int position) const {
    // Callers may ask for any position; one outside the queue answers kNoState.
    if (position < 0 || position >= std::ssize(m_smelts))
        return kNoState;
    return static_cast<int>(m_smelts[position].state);
}

const HandlerEquipMateria::Equip_Materia_Smelt_Info*
HandlerEquipMateria::getEquipMaterSmeltByState(E_MATERIALSMELT_STATE /*state*/) const {
    return findRow(m_smelts, &Equip_Materia_Smelt_Info::state, State::Smelting);
}

int HandlerEquipMateria::getEquipMaterSmeltFinishCount() const {
    return static_cast<int>(std::ranges::count(m_smelts, State::Finished, &Equip_Materia_Smelt_Info::state));
}

bool HandlerEquipMateria::getEquipMaterSmeltFinish() const {
    // Slots that are still waiting are not looked at; only a running smelt holds this back.
    return !getEquipMaterSmeltByState(State::Smelting) && getEquipMaterSmeltFinishCount() > 0;
}

int HandlerEquipMateria::getClearCDCost() const {
    const Equip_Materia_Smelt_Info* smelting = getEquipMaterSmeltByState(State::Smelting);
    if (!smelting)
        return 0;
    // A smelt that is already over costs nothing more, rather than a negative price.
    const int64_t remaining = std::max<int64_t>(saturatingSub(smelting->endTime, now()), 0);
    // Rounds up to started steps: 601 seconds left make 1200 / 600 = 2 steps, 600 make 1, and 0
    // make none.
    const int64_t steps = (remaining + kClearCdStepSeconds - 1) / kClearCdStepSeconds;
    // The product is formed in 64 bits and limited before it is narrowed, so a long smelt cannot
    // wrap the price.
    return static_cast<int>(std::min<int64_t>(steps * m_clearCdCost, kUnaffordable));
}

int HandlerEquipMateria::getBuySmeltPosCost() const {
    // Each slot beyond the free ones doubles the price: with 2 free, 4 held and a slot cost of
    // 100, the next costs 400. Fewer slots than the free ones cost nothing.
    const int extra = m_slotCount - m_baseSlotCount;
    return extra < 0 ? 0 : doubledPrice(m_slotCost, extra);
}

// The pool

const MsgEquipmentMaterialRPool& HandlerEquipMateria::getPool() const {
    // After a change of player the old pool stays hidden until onMsgRPool() records the new owner.
    // The static default lets callers receive a valid reference in that case too, with no cells to
    // show.
    static const MsgEquipmentMaterialRPool kNone;
    return m_poolOwner == HandlerCommon::getInstance()->hooks.getPlayerId() ? m_pool : kNone;
}

// With 3 free buys and 5 made, this gives 0 and getBuyCostCount() gives 2. At most one of the two
// is above 0.
int HandlerEquipMateria::getBuyFreeCount() const {
    const MsgEquipmentMaterialRPool& pool = getPool();
    return std::max(0, pool.freeBuys - pool.buyCount);
}

int HandlerEquipMateria::getBuyCostCount() const {
    const MsgEquipmentMaterialRPool& pool = getPool();
    return std::max(0, pool.buyCount - pool.freeBuys);
}

int HandlerEquipMateria::getPoolBuyCost() const {
    // The first paid buy costs the plain price, because doubling starts once one has been paid
    // for. After 2 paid buys, a price of 10 has become 40.
    return doubledPrice(getPool().buyCost, getBuyCostCount());
}

int HandlerEquipMateria::getRefreshFreeCount() const {
    const MsgEquipmentMaterialRPool& pool = getPool();
    return std::max(0, pool.freeRefreshes - pool.refreshCount);
}

int HandlerEquipMateria::getEquipMateriaPoolState() const {
    enum PoolState { FirstVisit, Untouched, Begun };
    // One opened cell is enough to answer Begun, whatever the stored flag says. The flag only
    // tells the other two apart, and onMsgRPoolRefresh() clears it.
    if (std::ranges::any_of(getPool().cells, [](const UserMaterialPoolCell& cell) { return cell.openedSlot > 0; }))
        return Begun;
    return hooks.getPoolFirstState() ? FirstVisit : Untouched;
}

// Answers

void HandlerEquipMateria::onMsgEquipmentMaterial(const MsgEquipmentMaterial& message) {
    // The counts are merged into the bag, so a definition that the message omits keeps its entry.
    for (const auto& [defId, count] : message.materia)
        setEquipMateria(defId, count);
    dispatchEvent(HandlerEquipMateriaEvent::EQUIPMATERIA_GET);
}

void HandlerEquipMateria::onMsgEquipmentMaterialChange(const MsgEquipmentMaterialChange& message) {
    setEquipMateria(message.materiaDefId, message.count);
    dispatchEvent(HandlerEquipMateriaEvent::EQUIPMATERIA_CHANGE);
}

void HandlerEquipMateria::onMsgRPool(const MsgEquipmentMaterialRPool& message) {
    m_pool = message;
    // Recorded together with the pool, because getPool() compares this id at each read.
    m_poolOwner = HandlerCommon::getInstance()->hooks.getPlayerId();
    dispatchEvent(HandlerEquipMateriaEvent::EQUIPMATERIA_FLOP_GET);
}

void HandlerEquipMateria::onMsgRPoolRefresh(const MsgEquipmentMaterialRPoolRefresh& /*message*/) {
    // The cells in m_pool stay as they are until onMsgRPool() replaces them; only the flag for the
    // first visit changes here.
    hooks.setPoolFirstState(false);
    notice("EQUIP_MATER_SMELT_OPEN_NEW_POS");
    dispatchEvent(HandlerEquipMateriaEvent::EQUIPMATERIA_FLOP_REFRESH);
}

void HandlerEquipMateria::onMsgRBuyRes(const MsgEquipmentMaterialRBuyRes& message) {
    constexpr int32_t kMultiplierPrize = 2;
    if (message.result != PlainResult::Ok) {
        notice("EQUIP_MATER_FLOP_ERR_NO.#0", static_cast<int32_t>(message.result));
        return;
    }
    // Any other prize comes with the next pool and the bag's own messages.
    if (message.status != kMultiplierPrize)
        return;
    // Only these two fields are patched, and the cells stay. The free buys left, the paid buys and
    // the price of the next are all worked out from buyCount, so they follow at once.
    m_pool.multiplier = message.multiplier;
    m_pool.buyCount = message.buyCount;
    dispatchEvent(HandlerEquipMateriaEvent::EQUIPMATERIA_FLOP_BUY);
}

void HandlerEquipMateria::onMsgUpdateRes(const MsgEquipmentMaterialUpdateRes& /*message*/) {
    // The answer is announced without being read; the counts change through the bag messages.
    dispatchEvent(HandlerEquipMateriaEvent::EQUIPMATERIA_UPGREADE);
}

void HandlerEquipMateria::onMsgError(const MsgEquipmentMaterialError& message) {
    // Any other code passes without a notice.
    if (message.code == MsgEquipmentMaterialError::Code::PoolRefreshed)
        notice("EQUIP_MATER_FLOP_REFRESH_SUCCESS");
}

void HandlerEquipMateria::onMsgSmeltInfoRes(const MsgEquipmentMaterialSmeltInfoRes& message) {
    m_clearCdCost = message.clearCdCost;
    m_slotCost = message.slotCost;
    m_baseSlotCount = message.freeSlots;
    // Kept apart from the size of m_smelts, because local additions and removals change the queue
    // but must not change the price of the next slot.
    m_slotCount = static_cast<int>(message.slots.size());
    m_smelts.clear();
    const int64_t time = now();
    for (const auto& [state, defId] : message.slots) {
        Equip_Materia_Smelt_Info& slot = m_smelts.emplace_back();
        slot.state = static_cast<State>(state);
        slot.materiaDefId = defId;
        // The message has one remaining time, which belongs to the slot that is smelting. It
        // becomes an end time: 90 seconds left at 1000 gives 1090.
        if (slot.state == State::Smelting)
            slot.endTime = time + message.smeltSecondsLeft;
    }
    dispatchEvent(HandlerEquipMateriaEvent::EQUIPMATERIA_SMELT);
}

void HandlerEquipMateria::onMsgSmeltBuyRes(const MsgEquipmentMaterialSmeltBuyRes& message) {
    if (message.result == PlainResult::Ok)
        notice("EQUIP_MATER_SMELT_OPEN_NEW_POS");
    // Listeners hear of a refusal too. The new slot itself appears only with the next smelt
    // information.
    onSmeltAnswer();
}

void HandlerEquipMateria::onMsgSmeltCancelRes(const MsgEquipmentMaterialSmeltCancelRes& message) {
    // A position that names no slot removes nothing, and the failed removal has advanced the queue already.
    removeEquipMateriaSmeltFromList(EQUIOP_MATER_DELECT_TYPE::ByPosition, message.slotIndex);
    // After a removal, a waiting slot may have moved up behind a finished one. If the queue was
    // finished, smelting, waiting and the middle one is cancelled, the last one starts here.
    changeEquipMateriaSmeltListState();
    onSmeltAnswer();
}

void HandlerEquipMateria::onSmeltAnswer() {
    dispatchEvent(HandlerEquipMateriaEvent::EQUIPMATERIA_SMELT);
}

void HandlerEquipMateria::onSmeltChangeState(const HandlerEquipMateriaEvent& /*event*/) {
    // Moves the queue by one change at most, and listeners are told even when nothing was due.
    changeEquipMateriaSmeltListState();
    onSmeltAnswer();
}

} // namespace qf
