/*
 * Keeps the player's equipment as the server reports it and sends the requests that change it.
 * Server messages fill the bag and two maps of worn ids: m_confirmedWorn is what the server last
 * stated, m_worn adds the items the player has asked to put on since. A dress answer or a refusal
 * makes the two equal again. Bonuses and lookups resolve worn ids through the bag. The item list
 * must therefore arrive before the worn list, which drops an id that the bag lacks, and each item
 * list starts by clearing everything.
 */
#include "game/equip/model/HandlerEquip.h"

#include "game/common/model/HostActions.h"
#include "game/common/model/Prompts.h"
#include "game/equip/model/EquipConfig.h"
#include "game/equip/model/HandlerEquipMateria.h"
#include "protocol/messages/Equipment.h"

#include <algorithm>
#include <limits>

namespace qf {
namespace {

constexpr int32_t kLocked = 1;

// A skill counts once however many items carry it, and the list keeps the order in which skills
// were first met.
void addSkills(EquipBonus& bonus, const auto& skillIds) {
    for (const int id : skillIds) {
        if (id != kNoDefinition && std::ranges::count(bonus.skills, id) == 0)
            bonus.skills.push_back(id);
    }
}

/// The server's numbers may be anything, so a total stops at the ends of its range.
void addAttr(EquipBonus& bonus, int attrId, double value) {
    using Limits = std::numeric_limits<int>;
    int& total = bonus.attrs[attrId];
    // The sum is formed as a double, so 2147483000 plus 1000 stops at 2147483647 instead of
    // wrapping. The fraction is dropped at each addition: 10 plus 1.9 leaves 11.
    total = static_cast<int>(std::clamp<double>(total + value, Limits::min(), Limits::max()));
}

void noticeAbout(const Equip& item, std::string_view key) {
    notice(key, EquipConfig::getQualityName(item.def->quality), item.def->name);
}

template <class Request>
Request requestAbout(int64_t equipId) {
    Request request;
    request.equipId = equipId;
    return request;
}

} // namespace

HandlerEquip* HandlerEquip::getInstance() {
    static HandlerEquip instance;
    return &instance;
}

bool HandlerEquip::initialize() {
    subscribe(&HandlerEquip::onMsgEquipment);
    subscribe(&HandlerEquip::onMsgEquipmentDress);
    subscribe(&HandlerEquip::onMsgEquipmentRefresh);
    subscribe(&HandlerEquip::onMsgEquipmentDel);
    subscribe(&HandlerEquip::onMsgEquipError);
    subscribe(&HandlerEquip::onMsgEquipDressChangeRes);
    subscribe(&HandlerEquip::onMsgEquipForgingLevel);
    subscribe(&HandlerEquip::onMsgEquipForgingRes);
    subscribe(&HandlerEquip::onMsgEquipUpdateRes);
    subscribe(&HandlerEquip::onMsgEquipDecomposeRes);
    return true;
}

void HandlerEquip::terminate() {
    unsubscribeAll();
    reset();
}

// Also run at the start of each full item list, so worn ids, forge levels and capacity go with the
// bag until MsgEquipmentDress brings them back. With a capacity of 0, isBagFull() answers true
// until then.
bool HandlerEquip::reset() {
    m_bag.clear();
    m_forgeLevels.clear();
    m_confirmedWorn.clear();
    m_worn.clear();
    m_bagCapacity = 0;
    return true;
}

// Requests

bool HandlerEquip::requestEquips() {
    // The worn list can only mark items that are already in the bag, so the item list is asked for
    // first; if that send fails, the second is not tried.
    return sendMessage(MsgEquipmentGetReq{}) && sendMessage(MsgEquipmentDressGetReq{});
}

void HandlerEquip::requestSetEquip(Position position, int64_t equipId, bool dress) {
    if (dress)
        m_worn[position] = equipId;
    // The request carries the whole set to be worn, not the one change. With 11 and 12 worn on two
    // places, taking off 12 sends 11 alone, while m_worn keeps 12 until the server answers. An id
    // of 0 means no item and is left out.
    MsgEquipmentDressChangeReq request;
    for (const auto& [place, id] : m_worn) {
        if (id != 0 && (dress || place != position))
            request.dressed.push_back({static_cast<int32_t>(place), id});
    }
    // A request that never left asks for nothing.
    if (!sendMessage(request))
        restoreConfirmedWorn();
}

void HandlerEquip::unequip(int64_t equipId) {
    // Nothing is sent for an item that the bag lacks or that is not marked as dressed.
    if (const Equip* item = getEquip(equipId); item && item->dressed)
        requestSetEquip(item->type->position, equipId, false);
}

void HandlerEquip::requestEquipOption(int64_t equipId, bool lock) {
    if (lock)
        sendMessage(requestAbout<MsgEquipmentLock>(equipId));
    else
        sendMessage(requestAbout<MsgEquipmentUnLock>(equipId));
}

void HandlerEquip::requestEquipDecompose(const Equip* item) const {
    if (item)
        sendMessage(requestAbout<MsgEquipmentDecomposeReq>(item->id));
}

void HandlerEquip::requestEquipUpgrade(const std::vector<int64_t>& equipIds) {
    MsgEquipmentUpdateReq request;
    // The request has a fixed number of places. Without this check the copy could write past their
    // end or leave some unfilled.
    if (equipIds.size() != request.equipIds.size())
        return;
    std::ranges::copy(equipIds, request.equipIds.begin());
    sendMessage(request);
}

bool HandlerEquip::requestEquipForging(const ForgeOrder& order) {
    MsgEquipmentForgingReq request;
    request.equipTypeId = order.typeId;
    request.advanced = order.advance ? 1 : 0;
    // The base goes out by the id in the order, so order.base, which the rates use, need not be
    // set for a request.
    request.attachedEquipId = order.baseId;
    request.gems = order.gems;
    request.materiaDefIds.assign(order.materiaDefIds.begin(), order.materiaDefIds.end());
    return sendMessage(request);
}

// Queries

const Equip* HandlerEquip::getDressEquip(Position position) const {
    const int64_t* id = findRow(m_worn, position);
    return id ? getEquip(*id) : nullptr;
}

int HandlerEquip::getForgeLevel(Position position) const {
    const int* level = findRow(m_forgeLevels, position);
    return level ? *level : 0;
}

int HandlerEquip::getEquipCount(Position position) const {
    return static_cast<int>(std::ranges::count_if(m_bag, [position](const auto& entry) {
        return position == Position::All || entry.second.type->position == position;
    }));
}

// Goes through m_worn rather than the dressed flags, so an item asked for counts before the server
// has agreed, and the one it replaces no longer does.
EquipBonus HandlerEquip::findEquipAttrAndSkill() const {
    EquipBonus bonus;
    for (const auto& [position, id] : m_worn) {
        if (const Equip* item = getEquip(id)) {
            for (const auto& [attrId, value] : item->getAttrs())
                addAttr(bonus, attrId, value);
            addSkills(bonus, item->skills);
        }
    }
    return bonus;
}

EquipBonus HandlerEquip::findEquipAttrAndSkill(const EquipModifiers& modifiers, const EquipSkillIds& skillIds) {
    EquipBonus bonus;
    addSkills(bonus, skillIds);
    // The index of a modifier is its attribute id, so their order carries meaning. An amount of
    // 0.9 is skipped, and 1.5 adds 1.
    for (size_t attrId = 0; attrId < modifiers.size(); ++attrId) {
        // Only the amount counts: a whole part of at least 1. The word before it is the server's.
        if (const float amount = modifiers[attrId].second; amount >= 1)
            addAttr(bonus, static_cast<int>(attrId), amount);
    }
    return bonus;
}

// One piece of each materia type is enough, in whatever quality. A true answer for the advanced
// form does not promise that getBestEquip() finds a base, because that one must also be spare.
bool HandlerEquip::canForge(const EquipType* type, bool advance) const {
    const auto isOwned = [](int materiaType) {
        return HandlerEquipMateria::getInstance()->getEquipMateriaCountByTypeId(materiaType) > 0;
    };
    const auto isPlainOfType = [type](const auto& entry) {
        return entry.second.type == type && !entry.second.def->advance;
    };
    return type && std::ranges::all_of(type->getMateriaTypes(advance), isOwned) &&
           (!advance || std::ranges::any_of(m_bag, isPlainOfType));
}

const Equip* HandlerEquip::getBestEquip(const EquipDef* def) const {
    const EquipType* type = def ? EquipConfig::getInstance()->getType(def->typeId) : nullptr;
    if (!type)
        return nullptr;
    const Equip* best = nullptr;
    for (const auto& [id, item] : m_bag) {
        // An advanced definition needs a plain item of exactly its type; a plain definition takes
        // an item of any type up to its level, advanced or not.
        const bool fits = def->advance ? item.type == type && !item.def->advance : item.type->level <= type->level;
        if (fits && item.isSpare() &&
            (!best || item.def->quality > best->def->quality || item.type->level > best->type->level))
            best = &item;
    }
    return best;
}

std::vector<const Equip*> HandlerEquip::getAscendEquip(const Equip* item) const {
    std::vector<const Equip*> partners;
    if (!item)
        return partners;
    // Partners match in form, quality and level but may be of another type. The pointers lead into
    // the bag and must not be kept past a message that removes or clears items.
    for (const auto& [id, other] : m_bag) {
        if (id != item->id && other.isSpare() && other.def->advance == item->def->advance &&
            other.def->quality == item->def->quality && other.type->level == item->type->level)
            partners.push_back(&other);
    }
    return partners;
}

ForgeRates HandlerEquip::calEquipmentRate(const ForgeOrder& order) {
    return calcForgeRates(order, HandlerEquipMateria::getInstance()->getForgeGemAmount());
}

// Messages

void HandlerEquip::setForgeLevels(const std::vector<KEY_VAL>& levels) {
    // Levels are merged, so a position that the message omits keeps the level it had.
    for (const auto& [position, level] : levels)
        m_forgeLevels[Position{position}] = level;
}

void HandlerEquip::restoreConfirmedWorn() {
    m_worn = m_confirmedWorn;
    // A refresh may have marked an item that was only asked for.
    for (auto& [id, item] : m_bag)
        item.dressed = std::ranges::find(m_worn, id, &WornIds::value_type::second) != m_worn.end();
}

const Equip* HandlerEquip::markDressed(int64_t equipId, bool dressed) {
    const auto item = m_bag.find(equipId);
    if (item == m_bag.end())
        return nullptr;
    item->second.dressed = dressed;
    return &item->second;
}

void HandlerEquip::onMsgEquipment(const MsgEquipment& message) {
    reset();
    for (size_t index = 0; index < message.equips.size(); ++index) {
        // Locks belong to items by index, and an item beyond the end of that list counts as
        // unlocked.
        const bool locked = index < message.locks.size() && message.locks[index] == kLocked;
        // An entry that yields no item is skipped, and of two with the same id the first stays.
        if (const auto item = Equip::initEquip(message.equips[index], locked))
            m_bag.try_emplace(item->id, *item);
    }
    dispatchEvent(HandlerEquipEvent::BASE_EQUIP_UPDATE);
}

void HandlerEquip::onMsgEquipmentRefresh(const MsgEquipmentRefresh& message) {
    if (auto item = Equip::initEquip(message.equip, message.equip.locked == kLocked)) {
        const int64_t* wornId = findRow(m_worn, item->type->position);
        // The fresh item replaces the one in the bag, so its flag is set again from m_worn. This
        // also marks an item that is only asked for, which restoreConfirmedWorn() can undo.
        item->dressed = wornId && *wornId == item->id;
        m_bag[item->id] = *item;
    }
    dispatchEvent(HandlerEquipEvent::BASE_EQUIP_UPDATE);
}

void HandlerEquip::onMsgEquipmentDel(const MsgEquipmentDel& message) {
    const auto namesIt = [&](const WornIds::value_type& entry) { return entry.second == message.equipId; };
    m_bag.erase(message.equipId);
    // The id leaves both worn maps, so that neither a later restore nor the next dress request
    // brings back a removed item.
    std::erase_if(m_confirmedWorn, namesIt);
    std::erase_if(m_worn, namesIt);
    dispatchEvent(HandlerEquipEvent::BASE_EQUIP_UPDATE);
}

void HandlerEquip::onMsgEquipmentDress(const MsgEquipmentDress& message) {
    m_bagCapacity = message.bagCapacity;
    setForgeLevels(message.forgeLevels);
    // The message states the whole worn set, so the flags are cleared first and an item it omits
    // ends up as not worn.
    for (auto& [id, item] : m_bag)
        item.dressed = false;
    m_confirmedWorn.clear();
    for (const auto& [position, id] : message.dressed) {
        if (markDressed(id, true))
            m_confirmedWorn[Position{position}] = id;
    }
    m_worn = m_confirmedWorn;
    dispatchEvent(HandlerEquipEvent::DRESS_EQUIP_UPDATE);
}

void HandlerEquip::onMsgEquipDressChangeRes(const MsgEquipmentDressChangeRes& message) {
    // Taking off comes before putting on. If a swap names one position in both lists, the other
    // order would erase the id just confirmed for it.
    for (const auto& [position, id] : message.unmounted) {
        m_confirmedWorn.erase(Position{position});
        if (const Equip* item = markDressed(id, false))
            noticeAbout(*item, "EQUIP_UNMOUNT_CHANGE_C_TIP_#0_#1");
    }
    for (const auto& [position, id] : message.mounted) {
        if (const Equip* item = markDressed(id, true)) {
            m_confirmedWorn[Position{position}] = id;
            noticeAbout(*item, "EQUIP_MOUNT_CHANGE_C_TIP_#0_#1");
        }
    }
    // The answer settles the wishes too: an item asked for that it did not mount stops counting.
    m_worn = m_confirmedWorn;
    dispatchEvent(HandlerEquipEvent::DRESS_EQUIP_UPDATE);
}

void HandlerEquip::onMsgEquipForgingLevel(const MsgEquipmentForgingLevel& message) {
    setForgeLevels(message.forgeLevels);
}

void HandlerEquip::onMsgEquipForgingRes(const MsgEquipmentForgingRes& message) {
    // A refused forge raises nothing: the forge waits for the player to choose again.
    if (message.result != PlainResult::Ok)
        return;
    // The new item is not put into the bag here. Only onMsgEquipment() and onMsgEquipmentRefresh()
    // add items, so a listener may not find this id yet.
    dispatchEvent(HandlerEquipEvent::FORGE_SUCCEED, {.value = message.equip.equipId});
    tellHostOfAction(MsgLocAction::ACTION_TYPE::EquipmentForged);
}

void HandlerEquip::onMsgEquipUpdateRes(const MsgEquipmentUpdateRes& message) {
    if (message.result != PlainResult::Ok)
        return;
    dispatchEvent(HandlerEquipEvent::COMPOSITE_SUCCEED, {.value = message.equip.equipId});
}

void HandlerEquip::onMsgEquipDecomposeRes(const MsgEquipmentDecomposeRes& message) {
    std::vector<int> materiaDefIds;
    // Only the keys are passed on. The decomposed item stays in the bag until another message
    // removes it.
    for (const KEY_VAL& materia : message.materials)
        materiaDefIds.push_back(materia.key);
    dispatchEvent(HandlerEquipEvent::DECOMPOSE_SUCCEED, {.ids = materiaDefIds});
}

void HandlerEquip::onMsgEquipError(const MsgEquipmentError& message) {
    using Code = MsgEquipmentError::Code;
    constexpr ResultText<Code> kErrors[] = {
        {Code::Failed, "PLAYER_EQUIP_RES_ERROR_#0"},
        {Code::NoMaterial, "PLAYER_EQUIP_RES_NO_MATERIAL_#0"},
        {Code::NoForging, "PLAYER_EQUIP_RES_NO_FORGING_#0"},
        {Code::NoEquipment, "PLAYER_EQUIP_RES_NO_EQUIP_#0"},
        {Code::MaxQuality, "PLAYER_EQUIP_RES_MAX_QUALITY_LIMIT_#0"},
        {Code::WrongLevel, "PLAYER_EQUIP_RES_LEVEL_ERROR_#0"},
        {Code::BagFull, "PLAYER_EQUIP_RES_NO_BLANK_PACKAGE_#0"},
    };
    if (message.code == Code::None)
        return;
    notice(findResultKey(kErrors, message.code, "PLAYER_EQUIP_RES_CODE_#0"), message.code);
    // A refused dress request leaves the set that the server holds, rather than one it never accepted.
    if (m_worn != m_confirmedWorn) {
        restoreConfirmedWorn();
        // Sent only when a pending change was undone, so an error with nothing pending does not
        // disturb the listeners.
        dispatchEvent(HandlerEquipEvent::DRESS_EQUIP_UPDATE);
    }
}

} // namespace qf
