/*
 * Builds the lists of cards, heroes and artifacts that the player may pick from for upgrading,
 * selling, feeding and the modes. Most card and hero lists start from the owned collection, look
 * up each record's table rows and keep those that pass a test. Lists of what may be used up then
 * go through keepSpareCards or keepSpareHeroes, which drop whatever holds a gem or stands in a
 * deck. Nothing is cached, so a list shows the state at the time of the call and can be outdated
 * after the next change.
 */
#include "game/role/model/RoleSelections.h"

#include "game/cards/model/HandlerCardsInfo.h"
#include "game/common/model/SkillConfig.h"
#include "game/common/model/StringUtilEx.h"
#include "game/gem/model/HandlerGem.h"
#include "game/hero/model/HeroConfig.h"
#include "game/role/model/RoleCollection.h"
#include "game/role/model/RoleDecks.h"

namespace qf {
namespace {

using GameDefine::CARD_USAGE;
using Ids = RoleSelections::Ids;
using HeroType = HeroConfig::HERO_TYPE_tag;

// Applies to material and universal inherit cards only; other cards are offered for sale whatever
// their star.
constexpr int kMinStarOfSpecialSale = 3;
// Inclusive: an artifact of level 9 is offered, one of level 10 is not.
constexpr int kMaxLevelOfSoldArtifact = 9;

/// A card with its rows of the tables.
struct KnownCard {
    // These are references into the collection and the config, so a KnownCard is for use on the
    // spot and must not be kept.
    const SC_CARDINFO& record;
    const CardConfig::CARD_DEF_tag& def;
    const CardConfig::CARD_TYPE_tag& type;

    bool is(CARD_USAGE usage) const { return type.m_eUsage == usage; }
    bool isPlain() const { return is(CARD_USAGE::Plain); }
    bool isSkillCard() const { return is(CARD_USAGE::Skill) || is(CARD_USAGE::SpecialSkill); }
};

// Goes from the record to its def and from the def to its type. If either row is missing the
// result is empty, so callers need no null checks on the rows.
std::optional<KnownCard> lookUp(const SC_CARDINFO& record) {
    const CardConfig& config = *CardConfig::getInstance();
    const auto* def = config.getCardDef(record.cardDefId);
    const auto* type = def ? config.getCardType(def->typeId) : nullptr;
    return type ? std::optional(KnownCard{record, *def, *type}) : std::nullopt;
}

/// Cards and heroes that the tables do not know never pass.
Ids selectCards(const RoleCollection& owned, const auto& passes) {
    return owned.getCards().select([&](const SC_CARDINFO& record) {
        const auto card = lookUp(record);
        // std::invoke lets callers pass either a lambda or a member function such as
        // &KnownCard::isPlain.
        return card && std::invoke(passes, *card);
    });
}

Ids selectHeroes(const RoleCollection& owned, const auto& passes) {
    return owned.getHeroes().select([&](const SC_HEROINFO& record) {
        const HeroType* type = HeroConfig::getInstance()->getHeroTypeOfDef(record.heroDefId);
        return type && passes(*type);
    });
}

bool isPlainHero(const HeroType& type) {
    return CARD_USAGE{type.Usage} == CARD_USAGE::Plain;
}

bool isForSale(CARD_USAGE usage) {
    return usage == CARD_USAGE::Plain || usage == CARD_USAGE::Treasure;
}

// Takes the ids by value and erases in place, so the remaining ones keep their order. The others
// may be a vector or a set.
Ids without(Ids ids, const auto& others) {
    std::erase_if(ids, [&](int id) { return StringUtilEx::find(others, id); });
    return ids;
}

} // namespace

// Does not consult the tables, so cards without a def or type are listed too, unlike in the lists
// made by selectCards.
Ids RoleSelections::getAllCardList() const {
    return m_owned.getCards().select([](const SC_CARDINFO&) { return true; });
}

Ids RoleSelections::getPlainCards() const {
    return selectCards(m_owned, &KnownCard::isPlain);
}

Ids RoleSelections::getAllCommonCard(GameDefine::INSTANCE_SRC source, int64_t owner) const {
    return InstanceSources::of(source).listInstances(InstanceKind::Card, owner);
}

Ids RoleSelections::getEnableUpgradeCard() const {
    return selectCards(m_owned, [](const KnownCard& card) {
        // The limit depends on the single card: without an evolve skill it stops at kMaxLevel,
        // with one at kMaxEvolvedLevel. A card that has reached its limit is left out.
        const int maxLevel = card.record.evolveSkillId > 0 ? CardData::kMaxEvolvedLevel : CardData::kMaxLevel;
        return card.isPlain() && card.def.level < maxLevel;
    });
}

Ids RoleSelections::getEnableUpgradeSkillCard() const {
    return m_owned.getCards().select([](const SC_CARDINFO& record) {
        CardData card;
        // The card data must be filled before it can be asked; a card for which that fails is left
        // out.
        return card.initWithCardInsId(record.cardId) && card.canSkillUpgrade();
    });
}

Ids RoleSelections::getSkillCard(int skillDefId, int minStar) const {
    const SkillConfig& skills = *SkillConfig::getInstance();
    // The wanted def is reduced to its type, so the same cards fit every def of that skill type.
    // An unknown def gives an empty list.
    const auto* wanted = skills.getSkillDef(skillDefId);
    if (!wanted)
        return {};
    // A skill card keeps the type of skill that it teaches in its first slot.
    const auto teachesIt = [&](const CardConfig::CARD_TYPE_tag& type) {
        // The test for an empty list must come first, since front() on an empty vector is
        // undefined.
        return !type.m_vSkill.empty() && type.m_vSkill.front().skillId == wanted->typeId;
    };
    return selectCards(m_owned, [&](const KnownCard& card) {
        // The star limit holds for both kinds. A special skill card then fits whatever skill is
        // wanted, a plain skill card only its own.
        return card.type.m_iStar >= minStar &&
               (card.is(CARD_USAGE::SpecialSkill) || (card.is(CARD_USAGE::Skill) && teachesIt(card.type)));
    });
}

Ids RoleSelections::getAllSkillCard() const {
    return selectCards(m_owned, &KnownCard::isSkillCard);
}

Ids RoleSelections::getUniversalInheritCard() const {
    return selectCards(m_owned, [](const KnownCard& card) { return card.is(CARD_USAGE::UniversalInherit); });
}

// Leaves out only the cards in the player's own decks; a card in another mode's deck is still
// listed.
Ids RoleSelections::getWithoutEditorCard() const {
    return without(getPlainCards(), m_decks.getAllEditorCard());
}

// Stricter than getWithoutEditorCard: the decks supplied by the modes count as well. Cards with
// gems remain.
Ids RoleSelections::getUnEquippedCommonCard() const {
    return without(getPlainCards(), m_decks.getEquippedCard());
}

Ids RoleSelections::getMateriaCard() const {
    return keepSpareCards(
        selectCards(m_owned, [](const KnownCard& card) { return card.isPlain() || card.is(CARD_USAGE::Material); }));
}

// Goes by type alone, so the usage is not limited to plain cards.
Ids RoleSelections::getUnEquippedSameTypeCard(int typeId) const {
    return keepSpareCards(selectCards(m_owned, [=](const KnownCard& card) { return card.def.typeId == typeId; }));
}

Ids RoleSelections::getUnEquippedSameStarCard(int star) const {
    return keepSpareCards(
        selectCards(m_owned, [=](const KnownCard& card) { return card.isPlain() && card.type.m_iStar == star; }));
}

Ids RoleSelections::getSellCard(CARD_USAGE usage) const {
    // These two usages are listed each on its own, by usage and star. Any other value gives the
    // common list of plain and treasure cards together.
    if (usage == CARD_USAGE::Material || usage == CARD_USAGE::UniversalInherit) {
        return selectCards(m_owned, [=](const KnownCard& card) {
            return card.is(usage) && card.type.m_iStar >= kMinStarOfSpecialSale;
        });
    }
    return keepSpareCards(selectCards(m_owned, [](const KnownCard& card) { return isForSale(card.type.m_eUsage); }));
}

// Picks the least valuable cards first, leaving out those locked by their flags.
std::set<int> RoleSelections::selectedDefaultCardsByTypeId(int typeId, int count) const {
    Ids ids = keepSpareCards(selectCards(m_owned, [=](const KnownCard& card) {
        return card.def.typeId == typeId && card.isPlain() && !isLockedByFlags(card.record.flags);
    }));
    // Sorts by level, then experience, then falling id. Cards 5 and 8, both of level 0 with 10
    // experience, and card 3 of level 1 come out as 8, 5, 3; a count of 2 picks 8 and 5.
    std::ranges::sort(ids, {}, [this](int insId) {
        const auto card = lookUp(*m_owned.getCardInfoByInsId(insId));
        return card ? std::tuple(card->def.level, card->record.exp, -insId) : std::tuple(0, 0, -insId);
    });
    // The clamp keeps the end iterator within the list: of three ids, a count of 5 takes three and
    // a count of -1 none. The set orders the picked ids by number, so the sorting decides only
    // which are taken.
    return {ids.begin(), ids.begin() + std::clamp(count, 0, static_cast<int>(ids.size()))};
}

Ids RoleSelections::getAllHeroList() const {
    return m_owned.getHeroes().select([](const SC_HEROINFO&) { return true; });
}

Ids RoleSelections::getPlainHeroes() const {
    return selectHeroes(m_owned, isPlainHero);
}

Ids RoleSelections::getAllCommonHero(GameDefine::INSTANCE_SRC source, int64_t owner) const {
    return InstanceSources::of(source).listInstances(InstanceKind::Hero, owner);
}

Ids RoleSelections::getMateriaHero() const {
    return keepSpareHeroes(getPlainHeroes());
}

Ids RoleSelections::getSellHero() const {
    return keepSpareHeroes(
        selectHeroes(m_owned, [](const HeroType& type) { return isForSale(CARD_USAGE{type.Usage}); }));
}

// As with cards of one type, the usage is not tested here, while the list by star takes plain
// heroes only.
Ids RoleSelections::getUnEquippedSameTypeHero(int typeId) const {
    return keepSpareHeroes(selectHeroes(m_owned, [=](const HeroType& type) { return type.id == typeId; }));
}

Ids RoleSelections::getUnEquippedSameStarHero(int star) const {
    return keepSpareHeroes(
        selectHeroes(m_owned, [=](const HeroType& type) { return isPlainHero(type) && type.Star == star; }));
}

std::vector<int64_t> RoleSelections::getSellArtifact() const {
    const HandlerCardsInfo& artifacts = *HandlerCardsInfo::getInstance();
    // Fetched once before the loop, because each call gathers the decks of every mode anew.
    const std::set<int64_t> decked = m_decks.getEquippedArtifact();
    std::vector<int64_t> ids = artifacts.getAllArtifact();
    std::erase_if(ids, [&](int64_t insId) {
        CardData artifact;
        // The order matters: fromArtifactIns has to fill the artifact before its level is read,
        // and an artifact that cannot be loaded is dropped.
        return decked.contains(insId) || !artifact.fromArtifactIns(insId) ||
               artifact.m_iLvl > kMaxLevelOfSoldArtifact || artifacts.isArtifactLocked(insId);
    });
    return ids;
}

// The callback is given the def id, while the list holds instance ids. The hero tables are not
// consulted.
Ids RoleSelections::getAllPvpGodsHeroList(const std::function<bool(int)>& isShown) const {
    return m_owned.getHeroes().select([&](const SC_HEROINFO& hero) { return isShown(hero.heroDefId); });
}

Ids RoleSelections::getPvpGodsAtkCardCommonCard(int minLevel, int minStar) const {
    return selectCards(m_owned, [=](const KnownCard& card) {
        return card.isPlain() && card.def.level >= minLevel && card.type.m_iStar >= minStar;
    });
}

// Common cards come first, with their def id in both places; owned cards follow with their
// instance id and the def id of their base.
std::vector<TS_PVP_GODS_CARD_Tag> RoleSelections::getAllPvpGodsCardList(const PvpGodsPlanting& planting) const {
    using Entry = TS_PVP_GODS_CARD_Tag;
    std::vector<Entry> entries;
    for (const int defId : planting.commonDefIds)
        entries.push_back({Entry::Kind::Common, defId, defId});

    for (const int insId : getAllCardList()) {
        // The ids were just taken from the collection, so the record is there to dereference; only
        // its table rows may be missing.
        const auto card = lookUp(*m_owned.getCardInfoByInsId(insId));
        if (!card || card->def.level < planting.minLevel || card->type.m_iStar < planting.minStar)
            continue;
        // The level limit was tested on the card's own def. From here on the type's base def
        // stands for it, so owned cards of one type share one def id whatever their level.
        const auto* base = CardConfig::getInstance()->getCardDefFromTypeId(card->def.typeId, 0);
        // At most one own entry is added per base def, and none if a common card already has it.
        // With two fitting cards of one type, the first in the collection's order is kept.
        if (base && planting.accepts(base->id) && !findRow(entries, &Entry::defId, base->id))
            entries.push_back({Entry::Kind::Own, insId, base->id});
    }
    return entries;
}

// Drops cards that hold a gem, then those in a deck of any mode. Lists of cards to be used up
// should end here.
Ids RoleSelections::keepSpareCards(Ids ids) const {
    std::erase_if(ids, [](int insId) { return HandlerGem::getInstance()->isCardHasGem(insId); });
    return without(std::move(ids), m_decks.getEquippedCard());
}

Ids RoleSelections::keepSpareHeroes(Ids ids) const {
    std::erase_if(ids, [](int insId) { return HandlerGem::getInstance()->isHeroHasGem(insId); });
    return without(std::move(ids), m_decks.getEquippedHero());
}

} // namespace qf
