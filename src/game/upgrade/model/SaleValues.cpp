/*
 * Turns ids of the player's belongings into sale values. Each lookup goes from the owned thing to
 * its definition and, for cards and heroes, on to its type, and a link that is not found ends it
 * with 0 or, for the prompt, with no reason to ask. Skill cards and heroes then go through the
 * formulas of SaleRules, while gems and artifacts take their price straight from the definition.
 */
#include "game/upgrade/model/SaleValues.h"

#include "game/cards/model/CardConfig.h"
#include "game/cards/model/CardData.h"
#include "game/common/model/SkillConfig.h"
#include "game/gem/model/HandlerGem.h"
#include "game/hero/model/HeroConfig.h"
#include "game/role/model/HandlerRole.h"
#include "game/upgrade/model/SaleRules.h"

namespace qf::SaleValues {
namespace {

using GameDefine::CARD_USAGE;
using GameDefine::DECK_USAGE;

// Both limits must be exceeded: a card of four stars at level 9 raises no question by them, while
// five stars or level 10 does.
constexpr int kPromptedStarAbove = 4;
constexpr int kPromptedLevelAbove = 9;

// `type` is set only when `def` is, so a caller that has checked `type` may read `def` without
// another test.
struct CardFacts {
    const CardConfig::CARD_DEF_tag* def = nullptr;
    const CardConfig::CARD_TYPE_tag* type = nullptr;
};

CardFacts factsOf(int cardId) {
    const SC_CARDINFO_EX* card = HandlerRole::getInstance()->getCardInfoByInsId(cardId);
    if (!card)
        return {};
    const CardConfig& cards = *CardConfig::getInstance();
    const CardConfig::CARD_DEF_tag* def = cards.getCardDef(card->cardDefId);
    return {def, def ? cards.getCardType(def->typeId) : nullptr};
}

int skillLevel(int skillId) {
    const SkillConfig::SKILL_DEF_tag* skill = SkillConfig::getInstance()->getSkillDef(skillId);
    // heroSellPrice counts this value as nothing, so an unknown skill leaves the price as it is.
    return skill ? skill->level : SaleRules::HeroWorth::kNoSkill;
}

} // namespace

int calCardScore(int64_t cardId) {
    const CardFacts card = factsOf(static_cast<int>(cardId));
    return card.type ? SaleRules::skillCardPoints(card.type->m_iStar, card.def->level) : 0;
}

bool needPromptOnSellSkillCards(const std::vector<int>& cardIds) {
    for (const int id : cardIds) {
        const CardFacts card = factsOf(id);
        // A card that cannot be looked up is passed over, and the rest of the list is still
        // examined.
        if (card.type && (card.type->m_iStar > kPromptedStarAbove || card.def->level > kPromptedLevelAbove ||
                          card.type->m_eUsage == CARD_USAGE::SpecialSkill))
            return true;
    }
    return false;
}

int CalSellPrice(int heroId) {
    const SC_HEROINFO_EX* hero = HandlerRole::getInstance()->getHeroInfoByInsId(heroId);
    const HeroConfig& heroes = *HeroConfig::getInstance();
    const HeroConfig::HERO_DEF_tag* def = hero ? heroes.getHeroDef(hero->heroDefId) : nullptr;
    const HeroConfig::HERO_TYPE_tag* type = def ? heroes.getHeroType(def->typeId) : nullptr;
    // One test covers the whole chain: a type can only be found through a hero and its definition,
    // so `hero` is not null below.
    if (!type)
        return 0;
    SaleRules::HeroWorth worth{
        .star = type->Star, .sellPrice = type->SellPrice, .skillLevel = skillLevel(hero->skillIds[0])};
    // A talent id names an innate definition, and the level that counts is that of the skill in
    // its ReactorID. A slot whose definition is not found keeps the initial 0, which is kNoSkill.
    for (size_t slot = 0; slot < worth.innateLevels.size(); ++slot) {
        if (const auto* innate = SkillConfig::getInstance()->getInnateDef(hero->talentIds[slot]))
            worth.innateLevels[slot] = skillLevel(innate->ReactorID);
    }
    return SaleRules::heroSellPrice(worth);
}

int gemGold(int gemId) {
    const Gem* gem = HandlerGem::getInstance()->getGem(gemId);
    return gem && gem->def ? gem->def->iSellPrice : 0;
}

int artifactGold(int64_t artifactId) {
    CardData artifact;
    if (!artifact.initWithCardInsId(artifactId, true, GameDefine::INSTANCE_SRC_ROLE, DECK_USAGE::Artifact))
        return 0;
    // The definition is looked up under the same Artifact usage that the card data was initialised
    // with.
    const CardConfig::CARD_DEF_tag* def =
        CardConfig::getInstance()->getCardDef(artifact.m_iDefID, DECK_USAGE::Artifact);
    return def ? def->sellCoin : 0;
}

} // namespace qf::SaleValues
