/*
 * Sends requests for evolution and inheritance, keeps the last answers and a cache of proficiency
 * by card, and works out which of the player's cards may take each part. Answers arrive through
 * the handlers that initialize subscribes, and these store what came before they dispatch an
 * event. The star range and the senior factor hold defaults until the global configuration
 * arrives, and reset puts the defaults back. Listing the materials for an apprentice also chooses
 * the one that costs the player least, which stays remembered until the next listing or reset.
 */
#include "game/upgrade/model/HandlerCardEvolve.h"

#include "base/Log.h"
#include "game/cards/model/CardData.h"
#include "game/common/model/HandlerCommon.h"
#include "game/gem/model/HandlerGem.h"
#include "game/role/model/HandlerRole.h"

#include <algorithm>
#include <utility>

namespace qf {
namespace {

constexpr int kDefaultLowestStar = 3;
constexpr int kDefaultHighestStar = 5;

const HandlerRole& role() {
    return *HandlerRole::getInstance();
}

// An id that fails to load becomes nullopt, so callers can test and use the card in one value.
std::optional<CardData> loadCard(int id) {
    CardData card;
    return card.initWithCardInsId(id) ? std::optional(std::move(card)) : std::nullopt;
}

// Materials and instructors both pass through this test, so a card that is in a group or holds a
// gem is offered as neither.
bool isSpare(int card) {
    return !role().checkCardIsInGroup(card) && !HandlerGem::getInstance()->isCardHasGem(card);
}

bool isUniversal(const CardData& card) {
    return card.m_eUsage == GameDefine::CARD_USAGE::UniversalInherit;
}

} // namespace

// Built at the first call. The constructor runs reset, so the defaults are in place even before
// initialize.
HandlerCardEvolve* HandlerCardEvolve::getInstance() {
    static HandlerCardEvolve instance;
    return &instance;
}

bool HandlerCardEvolve::initialize() {
    subscribe(&HandlerCardEvolve::onMsgEvolveResult);
    subscribe(&HandlerCardEvolve::onMsgCardInheritInfo);
    subscribe(&HandlerCardEvolve::onMsgInheritSkillResult);
    HandlerCommon::getInstance()->registerEvent(HandlerCommonEvent::EVENT_GLOBAL_CFG_INIT, this,
                                                &HandlerCardEvolve::onInitGlobalServerCfg);
    return true;
}

void HandlerCardEvolve::terminate() {
    unsubscribeAll();
    HandlerCommon::getInstance()->unregisterEvent(HandlerCommonEvent::EVENT_GLOBAL_CFG_INIT, this,
                                                  &HandlerCardEvolve::onInitGlobalServerCfg);
    // The suppliers are dropped here and not in reset, so those already added outlast a reset.
    m_busyCardSuppliers.clear();
    reset();
}

bool HandlerCardEvolve::reset() {
    // Both bounds are stored one below the star they stand for, as checkStarIsValid expects. Stars
    // 3 to 5 are held as 2 and 4: star 3 passes because 2 < 3, star 5 because 5 - 1 <= 4, and star
    // 6 fails.
    m_evolveStarLow = kDefaultLowestStar - 1;
    m_evolveStarHigh = kDefaultHighestStar - 1;
    m_seniorRateFactor = 0;
    m_evolveResult = MsgCardEvoluteResult::Result::Failed;
    m_evolvedCardInsId = kNoCard;
    m_evolvedSkillId = CardData::kNoSkill;
    m_inheritResult = MsgInheritSkillResult::Result::AttemptFailed;
    m_enableFunction = true;
    m_retainSameNameMater = false;
    m_minLevelMater = {};
    // Card instance ids are counted per account, and a restart may bring another account, whose card under an id is
    // another card: proficiency fetched before it is asked for again.
    m_proficiency.clear();
    return true;
}

void HandlerCardEvolve::enableFunction(bool enabled) {
    // exchange stores the new flag and returns the old one, so the event goes out only on a real
    // change, with the new flag already set.
    if (std::exchange(m_enableFunction, enabled) != enabled)
        dispatchEvent(HandlerCardEvolveEvent::EVENT_FUNCTION_ENABLE);
}

void HandlerCardEvolve::onInitGlobalServerCfg() {
    const HandlerCommon& common = *HandlerCommon::getInstance();
    // A configured star below 1 is raised to 1 before the subtraction, so neither bound can become
    // negative.
    m_evolveStarLow = std::max(common.getGlobalInt(GlobalCfg::EvolveMinStar), 1) - 1;
    m_evolveStarHigh = std::max(common.getGlobalInt(GlobalCfg::EvolveMaxStar), 1) - 1;
    m_seniorRateFactor = common.getGlobalFloat(GlobalCfg::InheritRateFactor, 1);
    dispatchEvent(HandlerCardEvolveEvent::EVENT_EVOLVE_INITED);
}

void HandlerCardEvolve::requestEvolveCard(int card) {
    MsgCardEvoluteReq request;
    request.cardInstanceId = card;
    sendMessage(request);
}

void HandlerCardEvolve::onMsgEvolveResult(const MsgCardEvoluteResult& answer) {
    m_evolveResult = answer.result;
    m_evolvedCardInsId = answer.cardInstanceId;
    m_evolvedSkillId = answer.evolvedSkillId;
    // The role learns of the new skill before the event is dispatched. Other results leave the
    // role alone but still raise the event.
    if (answer.result == MsgCardEvoluteResult::Result::Ok)
        HandlerRole::getInstance()->evolveCardSuccess(answer.cardInstanceId, answer.evolvedSkillId);
    dispatchEvent(HandlerCardEvolveEvent::EVENT_EVOLVE_RESULT, {.result = static_cast<int>(answer.result)});
}

bool HandlerCardEvolve::checkLevelIsValid(int level) {
    return level == CardData::kMaxLevel;
}

bool HandlerCardEvolve::checkCardCanEvolve(bool isEvolved, int star, int level) const {
    return checkStarIsValid(star) && !isEvolved && checkLevelIsValid(level);
}

bool HandlerCardEvolve::checkCardCanEvolve(int card) const {
    const auto data = loadCard(card);
    return data && checkCardCanEvolve(data->isEvolved(), data->m_iStar, data->m_iLvl);
}

bool HandlerCardEvolve::checkCardIsEvolved(int card) {
    const SC_CARDINFO* record = role().getCardInfoByInsId(card);
    return record && record->evolveSkillId > 0;
}

HandlerCardEvolve::Ids HandlerCardEvolve::getAllCanEvolveCardList(bool onlyInDeck) const {
    Ids cards = role().getAllCommonCard();
    // The group test comes first, so with onlyInDeck a card outside the groups is dropped without
    // being loaded.
    std::erase_if(
        cards, [&](int card) { return (onlyInDeck && !role().checkCardIsInGroup(card)) || !checkCardCanEvolve(card); });
    return cards;
}

void HandlerCardEvolve::requestInhertCardSkill(int apprentice, int material, int instructor, int skillIndex,
                                               bool senior) {
    MsgInheritSkillReq request;
    request.instructorInstanceId = instructor;
    request.apprenticeInstanceId = apprentice;
    request.materialInstanceId = material;
    request.skillSlotIndex = skillIndex;
    request.senior = senior;
    sendMessage(request);
}

void HandlerCardEvolve::onMsgInheritSkillResult(const MsgInheritSkillResult& answer) {
    using enum MsgInheritSkillResult::Result;
    m_inheritResult = answer.result;
    // A failed attempt still earns proficiency and therefore takes the same path as a success; the
    // other results leave the cache alone.
    if (answer.result == Ok || answer.result == AttemptFailed) {
        float& proficiency = m_proficiency[answer.cardInstanceId][answer.skillId];
        proficiency += answer.proficiencyAdded;
        if (proficiency != answer.proficiencyTotal)
            logError("INHERIT_ERROR_ADD_PROFICIENCY");
        dispatchEvent(HandlerCardEvolveEvent::EVENT_INHERIT_PROFICIENCY_CHANGE,
                      {.cardInsId = answer.cardInstanceId, .skillId = answer.skillId});
    }
    // Raised for every result, whereas the proficiency event above is limited to the two results
    // that change it.
    dispatchEvent(HandlerCardEvolveEvent::EVENT_INHERIT_RESULT,
                  {.skillId = answer.skillId, .result = static_cast<int>(answer.result)});
}

void HandlerCardEvolve::requestInheritProficiencyInfo(int card) {
    // A cached card raises the same event as an answer from the server, so a caller waits for one
    // event in both cases.
    if (hasLocalProficiencyData(card)) {
        dispatchEvent(HandlerCardEvolveEvent::EVENT_INHERIT_PROFICIENCY_INFO);
        return;
    }
    MsgQueryCardInheritInfoReq request;
    request.cardInstanceId = card;
    sendMessage(request);
}

void HandlerCardEvolve::onMsgCardInheritInfo(const MsgQueryCardInheritInfoResult& answer) {
    // Replaces all that was held for the card. An empty answer is stored too, so a card without
    // proficiency counts as fetched and is not asked for again.
    m_proficiency[answer.cardInstanceId] = answer.proficiencies;
    dispatchEvent(HandlerCardEvolveEvent::EVENT_INHERIT_PROFICIENCY_INFO);
}

const HandlerCardEvolve::Proficiencies& HandlerCardEvolve::getProficiencyByCardInsId(int card) const {
    // The result is a reference, so the empty map has to outlive the call. A reference to a cached
    // map, in turn, ends when reset clears the cache.
    static const Proficiencies kNone;
    const Proficiencies* found = findRow(m_proficiency, card);
    return found ? *found : kNone;
}

float HandlerCardEvolve::getProficiencyByCardInsIdAndSkillId(int card, int skillId) const {
    const float* found = findRow(getProficiencyByCardInsId(card), skillId);
    return found ? *found : 0;
}

bool HandlerCardEvolve::checkCardCanInherit(const CardData& card) {
    // Listing the materials also replaces the pick behind getMinLevelMaterCardId. For a card that
    // is not evolved the second test is skipped, and the earlier pick stays.
    return card.isEvolved() && !getAllInheritMateCardList(card.m_iTypeID, static_cast<int>(card.m_llInsId)).empty();
}

bool HandlerCardEvolve::checkCardCanInherit(int card) {
    const auto data = loadCard(card);
    return data && checkCardCanInherit(*data);
}

bool HandlerCardEvolve::checkSkillCanInherit(int typeId, int skillId) {
    const auto* type = CardConfig::getInstance()->getCardType(typeId);
    return type && std::ranges::count(type->m_vInheritSkillPool, skillId) > 0;
}

bool HandlerCardEvolve::hasUniversalInheritCard(const CardData& card, const Ids& ids) {
    for (const int id : ids) {
        const auto other = loadCard(id);
        if (!other)
            return false;
        if (other->m_eRace == card.m_eRace && other->m_iStar == card.m_iStar)
            return true;
    }
    return false;
}

bool HandlerCardEvolve::isOpenDoubleRadix() {
    return HandlerCommon::getInstance()->isOpenOperationByType(E_OPERATION_ACT_TYPE::DoubleInheritRate);
}

HandlerCardEvolve::Ids HandlerCardEvolve::getAllCanInheritCardList(bool onlyInDeck) {
    // The map puts the types in ascending order of id, while cards of one type keep the order in
    // which the role lists them.
    std::map<int, Ids> byType;
    for (const int card : role().getAllCommonCard()) {
        if (!checkCardIsEvolved(card) || (onlyInDeck && !role().checkCardIsInGroup(card)))
            continue;
        if (const auto data = loadCard(card))
            byType[data->m_iTypeID].push_back(card);
    }
    Ids cards;
    for (const auto& [typeId, ofType] : byType)
        cards.insert(cards.end(), ofType.begin(), ofType.end());
    return cards;
}

HandlerCardEvolve::Ids HandlerCardEvolve::getAllInheritMateCardList(int typeId, int excludedCard) {
    const auto* type = CardConfig::getInstance()->getCardType(typeId);
    if (!type)
        return {};
    // Starts the choice over, so that a pick from an earlier list cannot win against the cards of
    // this one. If no card qualifies, the pick stays kNoCard.
    m_minLevelMater = {};
    Ids materials;
    for (const Ids& candidates : {role().getUnEquippedCommonCard(), role().getUniversalInheritCard()}) {
        for (const int card : candidates) {
            // The apprentice itself is left out, as it cannot be used up for its own lesson. The
            // cheap tests run before the card is loaded.
            const auto data = card != excludedCard && isSpare(card) ? loadCard(card) : std::nullopt;
            if (!data)
                continue;
            // A universal card replaces one of the apprentice's type only if both race and star
            // agree with that type.
            const bool standsIn =
                isUniversal(*data) && data->m_eRace == type->m_eRace && data->m_iStar == type->m_iStar;
            if (data->m_iTypeID == typeId || standsIn) {
                materials.push_back(card);
                m_minLevelMater.consider(*data);
            }
        }
    }
    return materials;
}

// An empty pick counts as evolved, with the highest possible level and experience, so the first
// unlocked card that is not evolved takes its place whatever its level. A pick at level 5 with 40
// experience gives way to an ordinary card at level 5 with 10, but not to an identical one, so the
// earlier of two equals stays. Locked cards may stand in the list of materials but are never
// picked.
void HandlerCardEvolve::MaterialPick::consider(const CardData& material) {
    const bool isFirstUnevolved = isEvolved && !material.isEvolved();
    const bool isLessDeveloped = material.m_iLvl <= level && material.m_iExp < exp && !isUniversal(material);
    if (!material.m_bLocked && (isFirstUnevolved || isLessDeveloped))
        *this = {static_cast<int>(material.m_llInsId), material.m_iLvl, material.m_iExp, material.isEvolved()};
}

HandlerCardEvolve::Ids HandlerCardEvolve::getAllInstructorCardList(int typeId) const {
    // The suppliers are asked anew at each call and fill one set, so an id that two of them add
    // counts once.
    std::set<int> busy;
    for (const auto& addBusyCards : m_busyCardSuppliers)
        addBusyCards(busy);
    Ids cards = role().getAllCommonCard();
    std::erase_if(cards, [&](int card) {
        const auto data = isSpare(card) && !busy.contains(card) ? loadCard(card) : std::nullopt;
        // Cards of typeId itself are removed, the reverse of the rule for materials. A card that
        // is in use or fails to load has no data and goes too.
        return !data || data->m_iTypeID == typeId;
    });
    return cards;
}

} // namespace qf
