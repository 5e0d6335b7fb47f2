/*
 * Narrows and orders lists of instance ids by what the records and the configuration say about
 * them. Each id is resolved from its record to the definition and on to the type, or, for
 * artifacts, to the CardData that HandlerCardsInfo holds. The filters drop ids from a copy and
 * return it, while the sorts rearrange the caller's list. Each sort hands sortByFigures a function
 * that turns an id into a key and tie-breakers, so the rules for ties and missing data sit in one
 * place.
 */
#include "game/cards/model/CardListRules.h"

#include "game/cards/model/HandlerCardsInfo.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/InstanceRecords.h"
#include "game/common/model/InstanceSources.h"
#include "game/common/model/SkillConfig.h"
#include "game/gem/model/HandlerGem.h"
#include "game/hero/model/HeroConfig.h"

#include <algorithm>

namespace qf {
namespace {

using GameDefine::CARD_ORDER;
using GameDefine::INSTANCE_SRC;
using Choice = CardListRules::TS_SORTPARAM_tag;

// Refers to the provider's record and the configuration rows without owning them, so it is meant
// for use on the spot.
struct OwnedCard {
    const SC_CARDINFO& record;
    const CardConfig::CARD_DEF_tag& def;
    const CardConfig::CARD_TYPE_tag& type;
};

struct OwnedHero {
    const SC_HEROINFO_EX& record;
    const HeroConfig::HERO_DEF_tag& def;
    const HeroConfig::HERO_TYPE_tag& type;
};

/// As far as it goes: a missing record leaves the definition missing, and a missing definition the type.
struct CardLookups {
    const SC_CARDINFO* record = nullptr;
    const CardConfig::CARD_DEF_tag* def = nullptr;
    const CardConfig::CARD_TYPE_tag* type = nullptr;
};

// Each step depends on the one before, so a definition implies a record, and a type implies both.
CardLookups lookUpCard(int id, INSTANCE_SRC source) {
    CardLookups card{.record = InstanceSources::of(source).findCard(id)};
    card.def = card.record ? CardConfig::getInstance()->getCardDef(card.record->cardDefId) : nullptr;
    card.type = card.def ? CardConfig::getInstance()->getCardType(card.def->typeId) : nullptr;
    return card;
}

std::optional<OwnedCard> findCard(int id, INSTANCE_SRC source) {
    const CardLookups card = lookUpCard(id, source);
    // Testing the type alone is enough before all three pointers are followed.
    return card.type ? std::optional(OwnedCard{*card.record, *card.def, *card.type}) : std::nullopt;
}

std::optional<OwnedHero> findHero(int id, INSTANCE_SRC source) {
    const auto* record = InstanceSources::of(source).findHero(id);
    const auto* def = record ? HeroConfig::getInstance()->getHeroDef(record->heroDefId) : nullptr;
    const auto* type = def ? HeroConfig::getInstance()->getHeroType(def->typeId) : nullptr;
    return type ? std::optional(OwnedHero{*record, *def, *type}) : std::nullopt;
}

// Filtering

bool passesLock(LockFilter filter, int flags) {
    return filter == LockFilter::Any || filter == (isLockedByFlags(flags) ? LockFilter::Locked : LockFilter::Unlocked);
}

// The race value doubles as a switch: 5 asks for a tower addition whatever the race, 4 admits
// every race, and other values are compared with the race itself. The star value counts from 0, so
// 2 admits three-star entries and 5 admits all.
bool passes(const Choice& choice, int stars, GameDefine::RACE_TYPE race, int flags, int towerAddition) {
    const bool passesRace = choice.race == CardListRules::kTowerBonus
                                ? towerAddition > 0
                                : choice.race == CardListRules::kAnyRace || choice.race == static_cast<int>(race);
    return passesRace && passesLock(choice.lock, flags) &&
           (choice.star == CardListRules::kAnyStar || choice.star + 1 == stars);
}

// A hero is fresh if neither it nor any filled skill slot has experience and no known skill is
// above level 1. Empty slots are skipped along with their experience.
bool isFresh(const SC_HEROINFO& hero) {
    for (size_t slot = 0; slot < hero.skillIds.size(); ++slot) {
        if (hero.skillIds[slot] <= 0)
            continue;
        const auto* skill = SkillConfig::getInstance()->getSkillDef(hero.skillIds[slot]);
        if ((skill && skill->level > 1) || hero.skillExps[slot] > 0)
            return false;
    }
    return hero.exp <= 0;
}

// Sorting

struct Figures {
    // The value the order is about; the fields below only break ties, and stay 0 where a sort does
    // not supply them.
    int64_t key = 0;
    int flags = 0;
    int typeId = 0;
    int level = 0;
    /// Whether every lookup was found: among equal keys, those that lack one go after the others.
    bool complete = true;
};

/// The orders come in pairs, the descending one first.
CARD_ORDER descendingOf(CARD_ORDER order) {
    // Clears the lowest bit, so 4 and 5 both give 4. This needs each descending order to be even
    // and its ascending partner to be one higher.
    return static_cast<CARD_ORDER>(static_cast<int>(order) & ~1);
}

/// Asks `figuresOf` once for each id.
template <class Id, class FiguresOf>
void sortByFigures(std::vector<Id>& ids, CARD_ORDER order, FiguresOf figuresOf) {
    using Rank = std::tuple<bool, int64_t, bool, bool, int, int>;
    // Negating the key lets one ascending sort serve both directions: keys 5 and 3 become -5 and
    // -3, which puts 5 first.
    const int direction = order == descendingOf(order) ? -1 : 1;
    std::vector<std::pair<Rank, Id>> ranked;
    ranked.reserve(ids.size());
    for (const Id id : ids) {
        const std::optional<Figures> found = figuresOf(id);
        // Ids without figures all get the same defaults, so they differ only by id.
        const auto [key, flags, typeId, level, complete] = found.value_or(Figures{});
        // False sorts before true, hence the negated flags: found before missing, complete before
        // incomplete, locked before unlocked. Type and level are negated regardless of the
        // direction, so the higher goes first either way. If all that is equal, the pair compares
        // the ids, which makes the result independent of the incoming order.
        ranked.emplace_back(Rank{!found, direction * key, !complete, !isLockedByFlags(flags), -typeId, -level}, id);
    }
    std::ranges::sort(ranked);
    // There is one entry for each id, so the list can be overwritten in place.
    std::ranges::transform(ranked, ids.begin(), &std::pair<Rank, Id>::second);
}

int gemBonus(InstanceKind kind, int id, int GemConfig::GemDef::* bonus) {
    return sumGemBonus(HandlerGem::getInstance()->getSetGems(kind, id), bonus);
}

/// Whether the source's copies carry hit points of their own into its fights, by which its lists sort. Any other
/// source, the ruins too whatever they carried over from a fight, sorts by the whole hit points with the gems.
bool keepsOwnHitPoints(INSTANCE_SRC source) {
    // Relies on the order of the enumerators: both ends are included, and so is whatever is
    // declared between them.
    return source >= GameDefine::INSTANCE_SRC_CRUSADE && source <= GameDefine::INSTANCE_SRC_LEGION_NEW_WAR;
}

// With 1000 base and 200 from gems, a source without its own hit points gives 1200. One that keeps
// them gives the state's figure, say 350, or the bare 1000 if the state has none.
int hitPoints(InstanceKind kind, int id, INSTANCE_SRC source, int baseHp) {
    if (!keepsOwnHitPoints(source))
        return baseHp + gemBonus(kind, id, &GemConfig::GemDef::hpAdd);
    const std::optional<InstanceState> state = InstanceSources::of(source).getState(kind, id);
    return state && state->hp ? *state->hp : baseHp;
}

/// Nothing when the card lacks what the order reads: the time is the record's, the hit points and the attack the
/// definition's, and the rest need the type too.
std::optional<int> cardKey(const CardLookups& card, CARD_ORDER order, INSTANCE_SRC source) {
    const auto& [record, def, type] = card;
    switch (descendingOf(order)) {
    case CARD_ORDER::TimeDescending: return record ? std::optional(record->obtainTime) : std::nullopt;
    // From here on a definition is enough to follow the record too, because it was found through
    // it.
    case CARD_ORDER::HpDescending:
        return def ? std::optional(hitPoints(InstanceKind::Card, record->cardId, source, def->hp)) : std::nullopt;
    case CARD_ORDER::AttackDescending:
        if (!def)
            return std::nullopt;
        // Gems count towards the attack only for the player's own cards; for other sources the
        // level's bare figure is used.
        if (source != GameDefine::INSTANCE_SRC_ROLE)
            return def->atk;
        return def->atk + gemBonus(InstanceKind::Card, record->cardId, &GemConfig::GemDef::atkAdd);
    default: break;
    }
    if (!type)
        return std::nullopt;
    switch (descendingOf(order)) {
    case CARD_ORDER::StarDescending: return type->m_iStar;
    case CARD_ORDER::LevelDescending: return def->level;
    default: {
        // Uses the level range of CardData::isEvolved, so the key matches the cost a card shows:
        // at level 12 the new cost counts even without an evolve skill, at level 10 only with one.
        const bool hasEvolvedLevel = def->level > CardData::kMaxLevel && def->level <= CardData::kMaxEvolvedLevel;
        return record->evolveSkillId > 0 || hasEvolvedLevel ? type->m_iNewCost : type->m_iCost;
    }
    }
}

std::optional<int> heroKey(const OwnedHero& hero, CARD_ORDER order, INSTANCE_SRC source) {
    switch (descendingOf(order)) {
    case CARD_ORDER::StarDescending: return hero.type.Star;
    case CARD_ORDER::HpDescending:
        // The base grows with the player's level, not with one of the hero's own: 500 at first and
        // 20 for each level make 1100 at level 30.
        return hitPoints(InstanceKind::Hero, hero.record.heroId, source,
                         hero.type.InitHp + HandlerCommon::getInstance()->hooks.getPlayerLevel() * hero.type.GrowHp);
    default:
        // The level orders end up here and go by the hero's first skill. If that skill is unknown
        // there is no key, and the hero sorts last.
        const auto* skill = SkillConfig::getInstance()->getSkillDef(hero.record.skillIds.front());
        return skill ? std::optional(skill->level) : std::nullopt;
    }
}

} // namespace

CardListRules::Ids CardListRules::cardFilter(Ids ids, const Choice& choice, bool onlyFresh, INSTANCE_SRC source) {
    // Removal keeps the remaining ids in their order, so a list sorted before stays sorted.
    std::erase_if(ids, [&](int id) {
        const auto card = findCard(id, source);
        // Cards start at level 0 here, so any level above that counts as training, as does
        // experience.
        if (!card || (onlyFresh && (card->record.exp > 0 || card->def.level > 0)))
            return true;
        return !passes(choice, card->type.m_iStar, card->type.m_eRace, card->record.flags, card->def.towerAddition);
    });
    return ids;
}

CardListRules::Ids CardListRules::heroFilter(Ids ids, const Choice& choice, bool onlyFresh, INSTANCE_SRC source) {
    std::erase_if(ids, [&](int id) {
        const auto hero = findHero(id, source);
        if (!hero || (onlyFresh && !isFresh(hero->record)))
            return true;
        return !passes(choice, hero->type.Star, hero->type.Race, hero->record.flags, hero->def.towerAddition);
    });
    return ids;
}

void CardListRules::cardSort(Ids& ids, CARD_ORDER order, INSTANCE_SRC source) {
    // An order outside this range leaves the list as it is. The test depends on how the
    // enumerators are arranged.
    if (order < CARD_ORDER::StarDescending || order > CARD_ORDER::AttackAscending)
        return;
    sortByFigures(ids, order, [&](int id) -> std::optional<Figures> {
        const CardLookups card = lookUpCard(id, source);
        const std::optional<int> key = cardKey(card, order, source);
        if (!key)
            return std::nullopt;
        // Orders by time, hit points or attack can have a key without the type. Such a card keeps
        // its place by key but comes after complete ones with an equal key, and its lock is not
        // considered.
        if (!card.type)
            return Figures{.key = *key, .complete = false};
        return Figures{*key, card.record->flags, card.type->m_iID, card.def->level};
    });
}

void CardListRules::heroSort(Ids& ids, CARD_ORDER order, INSTANCE_SRC source) {
    // The list arrives newest first, so ascending time is just the reverse and descending time
    // needs no work. This has to come before the return below, which ends both time orders.
    if (order == CARD_ORDER::TimeAscending)
        std::ranges::reverse(ids);
    if (order < CARD_ORDER::StarDescending || order > CARD_ORDER::LevelAscending ||
        descendingOf(order) == CARD_ORDER::TimeDescending)
        return;
    sortByFigures(ids, order, [&](int id) -> std::optional<Figures> {
        const auto hero = findHero(id, source);
        const auto key = hero ? heroKey(*hero, order, source) : std::nullopt;
        // No level is given, so heroes equal in key, lock and type are ordered by id.
        return key ? std::optional(Figures{*key, hero->record.flags, hero->type.id}) : std::nullopt;
    });
}

ArtifactListRules::Ids ArtifactListRules::cardFilter(Ids ids, const TS_SORTPARAM_tag& choice, bool onlyUpgraded) {
    std::erase_if(ids, [&](int64_t id) {
        const CardData* artifact = HandlerCardsInfo::getInstance()->getArtifactByInstId(id);
        // Unlike cards, artifacts count as upgraded only above level 1, and this switch keeps the
        // trained ones where onlyFresh drops them.
        if (!artifact || (onlyUpgraded && artifact->m_iLvl <= 1) || !passesLock(choice.lock, artifact->m_iFlags))
            return true;
        return choice.race != kAnyRace && choice.race != static_cast<int>(artifact->m_eArtifactRace);
    });
    return ids;
}

void ArtifactListRules::cardSort(Ids& ids, CARD_ORDER order) {
    const bool byLevel = descendingOf(order) == CARD_ORDER::LevelDescending;
    const bool byCost = descendingOf(order) == CARD_ORDER::CostDescending;
    if (!byLevel && !byCost && descendingOf(order) != CARD_ORDER::TimeDescending)
        return;
    sortByFigures(ids, order, [&](int64_t id) -> std::optional<Figures> {
        const CardData* artifact = HandlerCardsInfo::getInstance()->getArtifactByInstId(id);
        if (!artifact)
            return std::nullopt;
        // Under the time orders every key is 0, so the lock, the type and finally the id decide.
        // An artifact never counts as evolved, so its cost is always m_iCost.
        const int key = byLevel ? artifact->m_iLvl : byCost ? artifact->getCost() : 0;
        return Figures{key, artifact->m_iFlags, artifact->m_iTypeID};
    });
}

} // namespace qf
