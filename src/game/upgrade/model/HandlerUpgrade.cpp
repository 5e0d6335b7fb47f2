/*
 * Applies the growth rules to the player's own cards and heroes, and turns the server's answers
 * about levelling, selling and skill upgrades into events or messages. A query follows an instance
 * id from the record to its definition and, where needed, its type, then hands plain numbers to
 * GrowthRules; a missing link ends in zero, nothing or false. The experience table is read in
 * initialize and belongs to the single instance, so before that a card's worth leaves out the
 * levels it has passed.
 */
#include "game/upgrade/model/HandlerUpgrade.h"

#include "base/XmlTable.h"
#include "game/cards/model/CardConfig.h"
#include "game/cards/model/CardData.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/SkillConfig.h"
#include "game/hero/model/HeroConfig.h"
#include "game/lobby/model/HandlerMisc.h"
#include "game/login/model/FeatureSwitches.h"
#include "game/role/model/HandlerRole.h"
#include "protocol/messages/Cards.h"
#include "protocol/messages/SkillCards.h"

#include <algorithm>

namespace qf {
namespace {

constexpr TableLog kLevelExpLog{.readFailed = "load CardLevelUpExp.xml failed",
                                .parseFailed = "parse CardLevelUpExp.xml failed"};
// In order of star, because the position of a column becomes the index that GrowthRules reads:
// star 1 at 0, star 5 at 4.
constexpr const char* kStarColumns[] = {"m_iStar1", "m_iStar2", "m_iStar3", "m_iStar4", "m_iStar5"};

/// A card of the player's with its definition and type, or nothing.
struct OwnCard {
    const SC_CARDINFO_EX* record = nullptr;
    const CardConfig::CARD_DEF_tag* def = nullptr;
    const CardConfig::CARD_TYPE_tag* type = nullptr;

    // Each lookup runs only if the one before it found something, so a type implies a definition
    // and a record. That is why the bool conversion tests the type alone, and why exp() may be
    // called only after that test has passed.
    explicit OwnCard(int insId) : record(HandlerRole::getInstance()->getCardInfoByInsId(insId)) {
        def = record ? CardConfig::getInstance()->getCardDef(record->cardDefId) : nullptr;
        type = def ? CardConfig::getInstance()->getCardType(def->typeId) : nullptr;
    }

    explicit operator bool() const { return type != nullptr; }

    CardExp exp() const { return HandlerUpgrade::GetCardExp(type->m_iStar, type->m_iCost, def->level, record->exp); }
};

const std::vector<int>& expFactors() {
    return DefineConfig::getInstance()->CardExpFactors;
}

} // namespace

HandlerUpgrade::Hooks HandlerUpgrade::hooks;

HandlerUpgrade* HandlerUpgrade::getInstance() {
    static HandlerUpgrade instance;
    return &instance;
}

bool HandlerUpgrade::initialize() {
    subscribe(&HandlerUpgrade::onMsgSellCardResult);
    subscribe(&HandlerUpgrade::onMsgCardLevelupResult);
    subscribe(&HandlerUpgrade::onMsgCardSkillUpResult);
    // Lets a sale of artifacts, which HandlerCardsInfo announces, raise the same event as a sale
    // of cards.
    HandlerCardsInfo::getInstance()->hooks.announceArtifactSale = [this] {
        dispatchEvent(HandlerUpgradeEvent::CARD_SELL_UPDATE);
    };
    // An unreadable table makes initialize fail, though the subscriptions and the hook above are
    // already in place.
    return readUpgradeConfig();
}

// The handler lives as long as the process, its subscriptions and table with it.
void HandlerUpgrade::terminate() {}

bool HandlerUpgrade::reset() {
    // Until the next server list says otherwise, the skill upgrade is shown.
    FeatureSwitches::getInstance()->set(Feature::Skill, true);
    return true;
}

bool HandlerUpgrade::readUpgradeConfig() {
    // Old rows must go first, since try_emplace below would keep them on a second read.
    m_levelExp.clear();
    const XmlTable table(kLevelExpFile, kLevelExpLog);
    if (!table)
        return false;
    for (const XmlRow& row : table.rows("Data")) {
        const XmlField level = row.field("m_iLevel");
        // A row that lacks its level or one of the five star columns fails the whole read.
        if (!level)
            return false;
        std::array<int, GrowthRules::kMaxStar> exps{};
        for (size_t star = 0; star < exps.size(); ++star) {
            const XmlField exp = row.field(kStarColumns[star]);
            if (!exp)
                return false;
            exps[star] = exp.toInt();
        }
        // If a level is listed twice, its first row stays.
        m_levelExp.try_emplace(level.toInt(), exps);
    }
    return true;
}

int HandlerUpgrade::GetLevelUpExp(int level, int /*star*/, int typeId) {
    // The type and level alone select the definition; without one the need is 0.
    const auto* def = CardConfig::getInstance()->getCardDefFromTypeId(typeId, level);
    return def ? def->expToNextLvl : 0;
}

CardExp HandlerUpgrade::GetCardExp(int star, int cost, int level, int exp) {
    return GrowthRules::cardExp(getInstance()->m_levelExp, star, cost, level, exp);
}

int HandlerUpgrade::getTotalExp(int cardInsId) {
    const OwnCard card(cardInsId);
    return card ? GrowthRules::materialExp(card.exp()) : 0;
}

int HandlerUpgrade::getConsumeGold(int star, int cardInsId) {
    // Spares the card lookup for a star that consumeGold would price at zero anyway.
    if (!GrowthRules::isStar(star))
        return 0;
    return GrowthRules::consumeGold(expFactors(), star, getTotalExp(cardInsId));
}

int HandlerUpgrade::CalSellValue(int cardInsId) {
    const OwnCard card(cardInsId);
    return card ? GrowthRules::sellValue(expFactors(), card.type->m_iStar, card.exp()) : 0;
}

SkillExpGain HandlerUpgrade::getSkillUpgradeExp(int skillId, int materialInsId) {
    const auto* skill = SkillConfig::getInstance()->getSkillDef(skillId);
    const SC_CARDINFO_EX* record = HandlerRole::getInstance()->getCardInfoByInsId(materialInsId);
    // The material's level and worth come from its definition, not from the experience in its
    // record. If the skill or the material is unknown, the gain is zero and not marked as reduced.
    const auto* def = record ? CardConfig::getInstance()->getCardDef(record->cardDefId) : nullptr;
    if (!skill || !def)
        return {};
    return GrowthRules::skillExp(skill->level, def->level, def->expUsed,
                                 DefineConfig::getInstance()->CardSkillExpWreck);
}

std::optional<LevelReach> HandlerUpgrade::previewLevel(int cardInsId, int addedExp) {
    const OwnCard card(cardInsId);
    if (!card)
        return std::nullopt;
    // An evolved card has a level cap of its own.
    const int maxLevel = card.record->evolveSkillId > 0 ? CardData::kMaxEvolvedLevel : CardData::kMaxLevel;
    const int star = card.type->m_iStar;
    const int typeId = card.type->m_iID;
    // What the card already holds towards its next level is added to the gain, as reachLevel
    // counts from the start of the current level. With 30 held, 100 added and needs of 120 and
    // then 150, the card rises one level and has 10 left.
    return GrowthRules::reachLevel(card.def->level, maxLevel, card.record->exp + addedExp,
                                   [star, typeId](int level) { return GetLevelUpExp(level, star, typeId); });
}

HandlerUpgrade::SkillReach HandlerUpgrade::reachSkill(int skillId, int exp, int maxLevel) {
    const SkillConfig& skills = *SkillConfig::getInstance();
    const auto* skill = skills.getSkillDef(skillId);
    // A need of zero ends the climb, as do too little experience and maxLevel. With 100
    // experience, needs of 50 and then 80 and room below maxLevel, the skill rises once and keeps
    // 50. An unknown skill comes back under its own id with the experience untouched.
    while (skill && skill->expToNextLvl > 0 && exp >= skill->expToNextLvl && skill->level < maxLevel) {
        const auto* next = skills.getSkillDef(skill->typeId, skill->level + 1);
        // Leaves before the subtraction, so no experience is spent on a level that has no
        // definition.
        if (!next)
            break;
        exp -= skill->expToNextLvl;
        skill = next;
    }
    return {.skillId = skill ? skill->id : skillId, .exp = exp};
}

bool HandlerUpgrade::needPromptOnSellCard(const std::vector<int64_t>& cardInsIds) {
    return std::ranges::any_of(cardInsIds, [](int64_t insId) {
        const OwnCard card(static_cast<int32_t>(insId));
        // One valuable card is enough to ask. Ids that lead to no card are passed over, and so are
        // cards meant as material, whatever their star or level.
        return card && GrowthRules::isValuableCard(card.type->m_iStar, card.def->level, card.type->m_eUsage);
    });
}

bool HandlerUpgrade::needPromptOnSellCard(const std::vector<int>& cardInsIds) {
    // Widens the ids so that both overloads share one rule.
    return needPromptOnSellCard(std::vector<int64_t>(cardInsIds.begin(), cardInsIds.end()));
}

bool HandlerUpgrade::needPromptOnSellHero(const std::vector<int>& heroInsIds) {
    const HeroConfig& heroes = *HeroConfig::getInstance();
    return std::ranges::any_of(heroInsIds, [&heroes](int insId) {
        const SC_HEROINFO_EX* record = HandlerRole::getInstance()->getHeroInfoByInsId(insId);
        const auto* def = record ? heroes.getHeroDef(record->heroDefId) : nullptr;
        const auto* type = def ? heroes.getHeroType(def->typeId) : nullptr;
        // Heroes have no exception by usage, unlike cards: star 4 or level 10 is enough.
        return type && GrowthRules::isValuableHero(type->Star, def->iLvl);
    });
}

bool HandlerUpgrade::isSkillUpgradeShown() {
    return isFeatureOn(Feature::Skill);
}

void HandlerUpgrade::onMsgCardLevelupResult(const MsgCardLevelupResult& answer) {
    // The server kept the card and its materials, so nothing changes for the player.
    if (answer.result != PlainResult::Ok)
        return;
    dispatchEvent(HandlerUpgradeEvent::CARD_LEVEL_UP);
    HandlerMisc::requestAction(MsgLocAction::ACTION_TYPE::CardLevelledUp);
}

void HandlerUpgrade::onMsgSellCardResult(const MsgSellCardResult& answer) {
    if (answer.result != PlainResult::Ok)
        notice("SELL_CARD_ERR_#0", answer.result);
    // Raised after a failed sale too, so a listener has to look at the result it carries.
    dispatchEvent(HandlerUpgradeEvent::CARD_SELL_UPDATE, {.result = answer.result});
}

void HandlerUpgrade::onMsgCardSkillUpResult(const MsgCardSkillUpRes& answer) {
    // A refusal ends in the alert and raises no event, unlike a failed sale.
    if (answer.result != PlainResult::Ok) {
        alert(trMarkup("SKILL_UPGRADE_ERR_#0", static_cast<int32_t>(answer.result)));
        return;
    }
    dispatchEvent(HandlerUpgradeEvent::SKILL_UPGRADE);
}

} // namespace qf
