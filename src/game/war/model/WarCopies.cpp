/*
 * Stores each war copy in two forms, the server's record and an info struct for the client, and
 * ties them together with a map from 64-bit instance id to local id. Infos are found by local id
 * and records by instance id, so reaching a record from a local id goes through the map first.
 * Inserting and removing have to keep both lists and the map in step, while an update touches
 * whichever form holds the value. Relive and cure prices combine the record's hp and fall time
 * with the settings in JointWarCfg.
 */
#include "game/war/model/WarCopies.h"

#include "base/Saturating.h"
#include "game/cards/model/CardData.h"
#include "game/hero/model/HeroConfig.h"
#include "game/hero/model/HeroData.h"
#include "game/war/model/JointWarCfg.h"
#include "gui/actions/ActionMgr.h"

#include <algorithm>

namespace qf {
namespace {

constexpr auto kSource = GameDefine::INSTANCE_SRC_WAR;

void fillCardInfo(SC_CARDINFO_EX& info, const BattleCard& card) {
    // The local id is saved across the reset; without it findCardInfo could no longer find this
    // entry.
    const int localId = info.cardId;
    info = {};
    info.cardId = localId;
    info.cardDefId = card.cardDefId;
    info.evolveSkillId = card.extraSkillId;
    for (size_t slot = 0; slot < info.skills.size(); ++slot)
        info.skills[slot].id = card.skills.skillIds[slot];
}

void fillHeroInfo(SC_HEROINFO_EX& info, const BattleHero& hero) {
    const int localId = info.heroId;
    info = {};
    info.heroId = localId;
    // The definition depends on type and level together, so it is looked up again on each fill; 0
    // stands for a pair that has none.
    const HeroConfig::HERO_DEF_tag* def = HeroConfig::getInstance()->getHeroDef(hero.heroTypeId, hero.level);
    info.heroDefId = def ? def->id : 0;
    // The record's list can be shorter than the talent slots, and the slots left over are set to
    // 0.
    for (size_t slot = 0; slot < info.talentIds.size(); ++slot)
        info.talentIds[slot] = slot < hero.innateSkillIds.size() ? hero.innateSkillIds[slot] : 0;
    info.skillIds[0] = hero.skillId;
    info.awakenLevel = hero.awakeningId;
}

// The pointer leads into the vector, so it must not be kept across an insertion or removal.
template <class Info, class Id>
Info* findInfo(std::vector<Info>& infos, Id id, int localId) {
    const auto found = std::ranges::find(infos, localId, id);
    return found == infos.end() ? nullptr : &*found;
}

// The map is keyed the other way round, so this walks its values. 0 means not found, which is why
// 0 cannot serve as a real instance id here.
int64_t instanceOf(const std::map<int64_t, int>& ids, int localId) {
    for (const auto& [insId, local] : ids) {
        if (local == localId)
            return insId;
    }
    return 0;
}

void setGems(std::vector<int32_t>& slots, const std::vector<stTypeValue>& gems) {
    for (const stTypeValue& gem : gems) {
        // The gem's type is its slot. The sign is tested before the cast, which would turn a
        // negative number into a huge index. With four slots, type 2 sets the third and type 4 is
        // dropped; slots not named keep their gems.
        if (gem.type >= 0 && static_cast<size_t>(gem.type) < slots.size())
            slots[static_cast<size_t>(gem.type)] = gem.value;
    }
}

} // namespace

void WarCopies::insertCard(const BattleCard& card) {
    // One call both searches and reserves the entry. The placeholder id is replaced just below
    // when the instance is new.
    auto [place, isNew] = m_cardIds.try_emplace(card.instanceId, kNoLocalId);
    if (isNew) {
        place->second = static_cast<int>(ActionMgr::genId());
        SC_CARDINFO_EX info;
        // The id has to be in place before fillCardInfo, which carries it over its reset.
        info.cardId = place->second;
        fillCardInfo(info, card);
        m_cardInfos.push_back(info);
        m_cards.push_back(card);
        return;
    }
    // A known instance keeps its local id, so ids that screens already hold stay valid while both
    // forms take the new values.
    if (SC_CARDINFO_EX* info = findCardInfo(place->second))
        fillCardInfo(*info, card);
    if (BattleCard* copy = findCard(place->second))
        *copy = card;
}

void WarCopies::insertHero(const BattleHero& hero) {
    auto [place, isNew] = m_heroIds.try_emplace(hero.instanceId, kNoLocalId);
    if (isNew) {
        place->second = static_cast<int>(ActionMgr::genId());
        SC_HEROINFO_EX info;
        info.heroId = place->second;
        fillHeroInfo(info, hero);
        m_heroInfos.push_back(info);
        m_heroes.push_back(hero);
        return;
    }
    // A repeated hero also keeps its id, and its definition is looked up afresh, as the level may
    // have changed.
    if (SC_HEROINFO_EX* info = findHeroInfo(place->second))
        fillHeroInfo(*info, hero);
    if (BattleHero* copy = findHero(place->second))
        *copy = hero;
}

void WarCopies::removeCard(int localId) {
    if (const auto info = std::ranges::find(m_cardInfos, localId, &SC_CARDINFO_EX::cardId); info != m_cardInfos.end())
        m_cardInfos.erase(info);
    // The instance id is read while the map still has the entry, for the record can be found by
    // nothing else. An unknown local id ends here.
    const int64_t insId = instanceOf(m_cardIds, localId);
    if (insId == 0)
        return;
    std::erase_if(m_cards, [insId](const BattleCard& card) { return card.instanceId == insId; });
    m_cardIds.erase(insId);
}

void WarCopies::removeHero(int localId) {
    if (const auto info = std::ranges::find(m_heroInfos, localId, &SC_HEROINFO_EX::heroId); info != m_heroInfos.end())
        m_heroInfos.erase(info);
    const int64_t insId = instanceOf(m_heroIds, localId);
    if (insId == 0)
        return;
    std::erase_if(m_heroes, [insId](const BattleHero& hero) { return hero.instanceId == insId; });
    m_heroIds.erase(insId);
}

void WarCopies::updateCardAttr(int localId, EBattleCardAttr attr, int value) {
    BattleCard* card = findCard(localId);
    SC_CARDINFO_EX* info = findCardInfo(localId);
    // Hp and fall time live in the record alone, while the definition and the extra skill are held
    // in both forms and must change in both. Either pointer may be null, so each is tested by
    // itself.
    switch (attr) {
    case EBattleCardAttr::Hp:
        if (card)
            card->hp = value;
        break;
    case EBattleCardAttr::FallTime:
        if (card)
            card->fallTime = value;
        break;
    case EBattleCardAttr::DefId:
        if (card)
            card->cardDefId = value;
        if (info)
            info->cardDefId = value;
        break;
    case EBattleCardAttr::Fourth:
        if (card)
            card->extraSkillId = value;
        if (info)
            info->evolveSkillId = value;
        break;
    // Attributes that a card does not handle are ignored.
    default: break;
    }
}

void WarCopies::updateHeroAttr(int localId, EBattleCardAttr attr, int value) {
    BattleHero* hero = findHero(localId);
    SC_HEROINFO_EX* info = findHeroInfo(localId);
    switch (attr) {
    case EBattleCardAttr::Hp:
        if (hero)
            hero->hp = value;
        break;
    case EBattleCardAttr::FallTime:
        if (hero)
            hero->fallTime = value;
        break;
    case EBattleCardAttr::DefId:
        // Goes to the info alone, replacing the definition that fillHeroInfo derived from type and
        // level.
        if (info)
            info->heroDefId = value;
        break;
    case EBattleCardAttr::Fourth:
        if (hero)
            hero->skillId = value;
        if (info)
            info->skillIds[0] = value;
        break;
    case EBattleCardAttr::Skill0:
    case EBattleCardAttr::Skill1:
    case EBattleCardAttr::Skill2: {
        // The distance from Skill0 is the slot number, so Skill0 itself gives 0.
        const auto slot = static_cast<size_t>(static_cast<int>(attr) - static_cast<int>(EBattleCardAttr::Skill0));
        if (hero) {
            // The list grows just far enough, with zeros in the gaps: writing slot 2 of an empty
            // list leaves 0, 0 and the new value.
            if (hero->innateSkillIds.size() <= slot)
                hero->innateSkillIds.resize(slot + 1, 0);
            hero->innateSkillIds[slot] = value;
        }
        if (info)
            info->talentIds[slot] = value;
        break;
    }
    case EBattleCardAttr::HeroValue:
        if (hero)
            hero->unused = value;
        break;
    case EBattleCardAttr::Awakening:
        if (info)
            info->awakenLevel = value;
        break;
    }
}

void WarCopies::updateCardGem(int localId, const std::vector<stTypeValue>& gems) {
    if (BattleCard* card = findCard(localId))
        setGems(card->gemIds, gems);
}

void WarCopies::updateHeroGem(int localId, const std::vector<stTypeValue>& gems) {
    if (BattleHero* hero = findHero(localId))
        setGems(hero->gemIds, gems);
}

const SC_CARDINFO_EX* WarCopies::getCardInfo(int localId) const {
    // The find methods are not const because the updates write through their results. The cast
    // lets the const getters share them, and the pointer is handed out as const again.
    return const_cast<WarCopies*>(this)->findCardInfo(localId);
}

const SC_HEROINFO_EX* WarCopies::getHeroInfo(int localId) const {
    return const_cast<WarCopies*>(this)->findHeroInfo(localId);
}

// The argument is a local id, whatever the name suggests; findCard translates it to the instance
// id.
const BattleCard* WarCopies::getCardInfoByInsId(int localId) const {
    return const_cast<WarCopies*>(this)->findCard(localId);
}

const BattleHero* WarCopies::getHeroInfoByInsId(int localId) const {
    return const_cast<WarCopies*>(this)->findHero(localId);
}

int64_t WarCopies::getInstanceID64(int localId, bool card) const {
    return instanceOf(card ? m_cardIds : m_heroIds, localId);
}

int WarCopies::getInstanceID32(int64_t insId, bool card) const {
    const auto& ids = card ? m_cardIds : m_heroIds;
    const auto found = ids.find(insId);
    return found == ids.end() ? kNoLocalId : found->second;
}

void WarCopies::getAllCard(std::vector<int>& ids) const {
    // What the caller's vector held before is discarded.
    ids.clear();
    for (const auto& [insId, localId] : m_cardIds)
        ids.push_back(localId);
}

void WarCopies::getAllHero(std::vector<int>& ids) const {
    ids.clear();
    for (const auto& [insId, localId] : m_heroIds)
        ids.push_back(localId);
}

int WarCopies::getReliveCost(int localId, bool card, int64_t now) const {
    const JointWarCfg& config = *JointWarCfg::getInstance();
    if (card) {
        const BattleCard* copy = getCardInfoByInsId(localId);
        // A price needs a fallen copy with a known fall time and a window still open. With a
        // window of 3600 and a fall at 1000, a relive is priced up to 4599 and no longer at 4600.
        if (!copy || copy->hp != 0 || copy->fallTime <= 0 ||
            saturatingSub(now, copy->fallTime) >= config.m_cardReliveWindow)
            return kNoPrice;
        CardData data;
        if (!data.initWithCardDefId(copy->cardDefId))
            return kNoPrice;
        // The price grows with the stars: 50 per star makes 150 for a card of three.
        return config.m_cardRelivePrice * data.m_iStar;
    }
    const BattleHero* copy = getHeroInfoByInsId(localId);
    if (!copy || copy->hp != 0 || copy->fallTime <= 0 ||
        saturatingSub(now, copy->fallTime) >= config.m_heroReliveWindow)
        return kNoPrice;
    HeroData data;
    if (!data.initWithHeroType(copy->heroTypeId, copy->level))
        return kNoPrice;
    return config.m_heroRelivePrice * data.m_nStar;
}

int WarCopies::getRecoverCost(int localId, bool card) const {
    const JointWarCfg& config = *JointWarCfg::getInstance();
    if (card) {
        const BattleCard* copy = getCardInfoByInsId(localId);
        if (!copy || copy->hp <= 0)
            return kNoPrice;
        CardData data;
        // The limit is the maximum hp of this very copy, so the data is built from its local id
        // rather than its definition.
        if (!data.initWithCardInsId(localId, true, kSource) || copy->hp >= data.m_iMaxHp)
            return kNoPrice;
        // The missing hp plays no part: a copy one point short of full costs as much as one with a
        // single point left.
        return config.m_cardCurePrice * data.m_iStar;
    }
    const BattleHero* copy = getHeroInfoByInsId(localId);
    if (!copy || copy->hp <= 0)
        return kNoPrice;
    HeroData data;
    if (!data.initWithHeroInstId(localId, copy->level, true, kSource) || copy->hp >= data.m_nMaxHp)
        return kNoPrice;
    return config.m_heroCurePrice * data.m_nStar;
}

// Returns 0 if the data cannot be built. The level matters for heroes alone, so relive passes 0
// for a card.
int WarCopies::fullHealth(int localId, bool card, int level) {
    if (card) {
        CardData data;
        return data.initWithCardInsId(localId, true, kSource) ? data.m_iMaxHp : 0;
    }
    HeroData data;
    return data.initWithHeroInstId(localId, level, true, kSource) ? data.m_nMaxHp : 0;
}

void WarCopies::relive(int localId, bool card) {
    if (card) {
        // Restoring hp is what ends the fallen state: getReliveCost stops naming a price as soon
        // as hp is not 0. The fall time stays as it was.
        if (BattleCard* copy = findCard(localId))
            copy->hp = fullHealth(localId, true, 0);
        return;
    }
    if (BattleHero* copy = findHero(localId))
        copy->hp = fullHealth(localId, false, copy->level);
}

// Assigning a fresh object empties both forms and the id maps together, so no id outlives its
// copy.
void WarCopies::clear() {
    *this = WarCopies();
}

BattleCard* WarCopies::findCard(int localId) {
    const int64_t insId = instanceOf(m_cardIds, localId);
    const auto found = std::ranges::find(m_cards, insId, &BattleCard::instanceId);
    // The test for 0 keeps an unknown local id from matching a record whose own instance id is 0.
    return insId == 0 || found == m_cards.end() ? nullptr : &*found;
}

BattleHero* WarCopies::findHero(int localId) {
    const int64_t insId = instanceOf(m_heroIds, localId);
    const auto found = std::ranges::find(m_heroes, insId, &BattleHero::instanceId);
    return insId == 0 || found == m_heroes.end() ? nullptr : &*found;
}

SC_CARDINFO_EX* WarCopies::findCardInfo(int localId) {
    return findInfo(m_cardInfos, &SC_CARDINFO_EX::cardId, localId);
}

SC_HEROINFO_EX* WarCopies::findHeroInfo(int localId) {
    // The member is named through SC_HEROINFO, which std::ranges::find accepts as a projection
    // because SC_HEROINFO_EX inherits it.
    return findInfo(m_heroInfos, &SC_HEROINFO::heroId, localId);
}

} // namespace qf
