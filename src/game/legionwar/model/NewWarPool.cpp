/*
 * Holds the player's war copies twice: as the server sent them, keyed by 64-bit instance id, and
 * as card and hero records keyed by local id. The two id maps join these sides, so the lists,
 * records and maps must change together. addPart fills them part by part, apply turns a server
 * notice into one of the update methods or remove, and heal sets hit points directly. The methods
 * take local ids, so a notice's instance id is translated on the way in and back again to reach
 * the copy.
 */
#include "game/legionwar/model/NewWarPool.h"

#include "game/cards/model/CardData.h"
#include "game/equip/model/HandlerEquip.h"
#include "game/hero/model/HeroConfig.h"
#include "game/hero/model/HeroData.h"
#include "gui/actions/ActionMgr.h"

#include <algorithm>

namespace qf {
namespace {

constexpr int32_t kPercent = 100;

// The kinds of a change notice.
constexpr int32_t kNoChange = 0;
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

// Gives a pointer into the list itself, or null. Erasing from or adding to the vector may leave it
// dangling, so callers use it at once and don't keep it.
template <class List, class Id, class Field>
auto* findBy(List& items, Id id, Field field) {
    const auto found = std::ranges::find(items, id, field);
    return found == items.end() ? nullptr : &*found;
}

template <class Item, class Id, class Field>
void eraseBy(std::vector<Item>& items, Id id, Field field) {
    if (const auto found = std::ranges::find(items, id, field); found != items.end())
        items.erase(found);
}

/// The attributes that cards and heroes share; true when `attr` was one of them.
template <class Copy>
bool updateLife(Copy* copy, int32_t attr, int32_t value) {
    // True is returned even when the copy is null: it says the attribute is dealt with, so the
    // caller stops and never looks in the records, which this function does not touch.
    if (attr != kAttrHp && attr != kAttrDeathTime)
        return false;
    if (copy)
        (attr == kAttrHp ? copy->hp : copy->deathTime) = value;
    return true;
}

// Each pair names a gem slot by index. Slots that are not named keep their gem, and an index
// outside the array is skipped instead of written.
template <class Copy>
void setGems(Copy* copy, const std::vector<stTypeValue>& slots) {
    if (!copy)
        return;
    for (const stTypeValue& slot : slots) {
        if (slot.type >= 0 && slot.type < static_cast<int32_t>(copy->gems.size()))
            copy->gems[slot.type] = slot.value;
    }
}

// A cure leaves deathTime alone; a revival must clear it too, since NewWarRules judges a hero dead
// by both fields.
template <class Copy>
void setHp(Copy& copy, int32_t hp, bool revive) {
    copy.hp = hp;
    if (revive)
        copy.deathTime = 0;
}

} // namespace

// Gives -1 for an unknown instance.
int32_t NewWarPool::toLocal(int64_t instanceId, bool card) const {
    const auto& ids = card ? cardIds : heroIds;
    const auto found = ids.find(instanceId);
    return found == ids.end() ? -1 : found->second;
}

// The maps are keyed by instance id, so this direction walks the whole map. 0 means not found,
// which is why callers test for 0 or pass it on to a search.
int64_t NewWarPool::toInstance(int32_t localId, bool card) const {
    for (const auto& [instanceId, id] : card ? cardIds : heroIds) {
        if (id == localId)
            return instanceId;
    }
    return 0;
}

const MirroBattleCard* NewWarPool::findCard(int32_t localId) const {
    const int64_t instanceId = toInstance(localId, true);
    return instanceId == 0 ? nullptr : findBy(cards, instanceId, &MirroBattleCard::cardInsId);
}

const MirroBattleHero* NewWarPool::findHero(int32_t localId) const {
    const int64_t instanceId = toInstance(localId, false);
    return instanceId == 0 ? nullptr : findBy(heroes, instanceId, &MirroBattleHero::heroInsId);
}

void NewWarPool::addPart(const MsgGetGuildWarCardsRes& part) {
    // The reset has to come before anything is appended, or the old copies would stay beside the
    // new ones. Equipment is read from the first part alone; later parts leave it as it is.
    if (part.isFirstPart != 0) {
        *this = NewWarPool{};
        equipment = HandlerEquip::findEquipAttrAndSkill(part.equipModifiers, part.equipSkills);
    }
    heroes.insert(heroes.end(), part.heroes.begin(), part.heroes.end());
    cards.insert(cards.end(), part.cards.begin(), part.cards.end());
    for (const MirroBattleHero& hero : part.heroes) {
        // The same fresh id goes into the record and the map; that is the sole link between the
        // record and the server's copy.
        const int32_t id = static_cast<int32_t>(ActionMgr::genId());
        SC_HEROINFO_EX record;
        record.heroId = id;
        const auto* def = HeroConfig::getInstance()->getHeroDef(hero.heroType, hero.level);
        // The definition depends on type and level together. Without a matching one the record
        // keeps 0.
        record.heroDefId = def ? def->id : 0;
        // Stops at the shorter of the two lists, so surplus skills are dropped and missing ones
        // leave the record's slots as constructed.
        for (size_t i = 0; i < record.talentIds.size() && i < hero.innateSkills.size(); ++i)
            record.talentIds[i] = hero.innateSkills[i];
        record.skillIds[0] = hero.skillId;
        record.awakenLevel = hero.awaken;
        heroRecords.push_back(record);
        heroIds[hero.heroInsId] = id;
    }
    for (const MirroBattleCard& card : part.cards) {
        const int32_t id = static_cast<int32_t>(ActionMgr::genId());
        SC_CARDINFO record;
        record.cardId = id;
        record.cardDefId = card.cardDefId;
        record.evolveSkillId = card.extraSkillId;
        for (size_t i = 0; i < record.skills.size() && i < card.skills.skillIds.size(); ++i)
            record.skills[i].id = card.skills.skillIds[i];
        cardRecords.push_back(record);
        cardIds[card.cardInsId] = id;
    }
}

bool NewWarPool::apply(const MsgGuildWarCardsUpdate& change) {
    const int32_t kind = change.updateType;
    if (kind == kNoChange)
        return false;
    // A kind this client does not know changes nothing, yet still tells the views to look again.
    if (kind < kUpdateHeroAttrs || kind > kRemoveCard)
        return true;
    const bool isHero = kind == kUpdateHeroAttrs || kind == kUpdateHeroGems || kind == kRemoveHero;
    // An instance that is not in the pool becomes -1, which matches no generated record or map
    // entry. The update then changes nothing, though apply still returns true.
    const int32_t id = toLocal(change.instanceId, !isHero);
    switch (kind) {
    case kUpdateHeroAttrs:
        for (const stTypeValue& pair : change.values)
            updateHeroAttr(id, pair.type, pair.value);
        break;
    case kUpdateCardAttrs:
        for (const stTypeValue& pair : change.values)
            updateCardAttr(id, pair.type, pair.value);
        break;
    case kUpdateHeroGems:
    case kUpdateCardGems: updateGems(id, !isHero, change.values); break;
    // The range check above leaves just the two removal kinds for this branch.
    default: remove(id, !isHero); break;
    }
    return true;
}

// Works on the server copy alone; the records carry no hit points here. An unknown copy ends the
// call before a view is built.
void NewWarPool::heal(int32_t localId, bool card, int32_t hp, int32_t percent, bool revive) {
    const int64_t instanceId = toInstance(localId, card);
    if (card) {
        MirroBattleCard* copy = findBy(cards, instanceId, &MirroBattleCard::cardInsId);
        if (!copy)
            return;
        if (hp == kTableHp) {
            CardData view;
            view.initWithCardInsId(localId, true, kSource);
            // Multiplies before dividing, because percent / kPercent alone would be 0 in whole
            // numbers for anything under 100. A maximum of 1250 at 30 percent gives 37500 / 100 =
            // 375.
            hp = view.m_iMaxHp * percent / kPercent;
        }
        return setHp(*copy, hp, revive);
    }
    MirroBattleHero* copy = findBy(heroes, instanceId, &MirroBattleHero::heroInsId);
    if (!copy)
        return;
    if (hp == kTableHp) {
        HeroData view;
        // Unlike a card's view, a hero's also needs the level, which is taken from the copy so
        // that earlier level changes count.
        view.initWithHeroInstId(localId, copy->level, true, kSource);
        hp = view.m_nMaxHp * percent / kPercent;
    }
    setHp(*copy, hp, revive);
}

// Copy and record are looked up separately and each is written only if found, so one missing side
// does not stop the other from being updated.
void NewWarPool::updateCardAttr(int32_t localId, int32_t attr, int32_t value) {
    MirroBattleCard* copy = findBy(cards, toInstance(localId, true), &MirroBattleCard::cardInsId);
    if (updateLife(copy, attr, value))
        return;
    SC_CARDINFO* info = findBy(cardRecords, localId, &SC_CARDINFO::cardId);
    switch (attr) {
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

void NewWarPool::updateHeroAttr(int32_t localId, int32_t attr, int32_t value) {
    MirroBattleHero* copy = findBy(heroes, toInstance(localId, false), &MirroBattleHero::heroInsId);
    if (updateLife(copy, attr, value))
        return;
    SC_HEROINFO_EX* info = findBy(heroRecords, localId, &SC_HEROINFO_EX::heroId);
    switch (attr) {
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
        // The innate attributes run on without a gap, so the distance from the first is the slot:
        // 5 gives slot 0, 6 gives 1 and 7 gives 2.
        if (attr >= kAttrInnate1 && attr <= kAttrInnate3) {
            const size_t slot = static_cast<size_t>(attr - kAttrInnate1);
            if (copy) {
                // The copy's list may be shorter than the slot asks for. It grows with zeros, so
                // setting slot 2 on an empty list leaves slots 0 and 1 at 0.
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

// Gems live in the copies alone, so no record changes.
void NewWarPool::updateGems(int32_t localId, bool card, const std::vector<stTypeValue>& slots) {
    const int64_t instanceId = toInstance(localId, card);
    if (card)
        setGems(findBy(cards, instanceId, &MirroBattleCard::cardInsId), slots);
    else
        setGems(findBy(heroes, instanceId, &MirroBattleHero::heroInsId), slots);
}

void NewWarPool::remove(int32_t localId, bool card) {
    if (card)
        eraseBy(cardRecords, localId, &SC_CARDINFO::cardId);
    else
        eraseBy(heroRecords, localId, &SC_HEROINFO_EX::heroId);
    // The instance id must be read while the map entry still exists; erasing the entry first would
    // leave the copy in its list with no way to find it.
    const int64_t instanceId = toInstance(localId, card);
    if (instanceId == 0)
        return;
    if (card) {
        eraseBy(cards, instanceId, &MirroBattleCard::cardInsId);
        cardIds.erase(instanceId);
    } else {
        eraseBy(heroes, instanceId, &MirroBattleHero::heroInsId);
        heroIds.erase(instanceId);
    }
}

} // namespace qf
