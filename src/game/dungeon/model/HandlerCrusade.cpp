/*
 * Keeps the current player's crusade as the server last sent it: the chain's state, the copies of
 * cards and heroes with their wounds, the adversary, the answers and the store. Requests only
 * send; the onMsg methods store what comes back through claim and then dispatch an event, upon
 * which listeners read it through the getters. Records carry their owner, so reads after a change
 * of player find nothing until new messages arrive. The handler also registers as an instance
 * source, through which cards and heroes of the crusade are looked up like others.
 */
#include "game/dungeon/model/HandlerCrusade.h"

#include "base/Saturating.h"
#include "base/Translate.h"
#include "game/cards/model/CardData.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/MonsterNameConfig.h"
#include "game/common/model/Prompts.h"
#include "game/equip/model/HandlerEquip.h"
#include "game/hero/model/HeroConfig.h"
#include "game/hero/model/HeroData.h"
#include "game/lobby/model/HandlerMisc.h"
#include "game/login/model/FeatureSwitches.h"
#include "game/role/model/HandlerRole.h"
#include "net/HandlerHeartbeat.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace qf {
namespace {

using CrusadeEvent = HandlerCrusadeEvent;

constexpr int kSecondsAMinute = 60;
/// A price is rounded up once its fraction reaches a thousandth; a smaller one is dropped.
constexpr int64_t kPriceGrain = 1000;

// A refusal that is not listed here gives an empty key, and the player sees no notice.
constexpr ResultText<MsgCursadeReliveResult::Result> kReliveRefusals[] = {
    {MsgCursadeReliveResult::Result::InvalidCard, "CRUSADE_RELIVE_FAIL_ERROR_CARDID"},
    {MsgCursadeReliveResult::Result::InvalidHero, "CRUSADE_RELIVE_FAIL_ERROR_HEROID"},
    {MsgCursadeReliveResult::Result::NoMoney, "CRUSADE_RELIVE_FAIL_ERROR_NO_MONEY"},
    {MsgCursadeReliveResult::Result::NotDead, "CRUSADE_RELIVE_FAIL_ERROR_NO_DEAD"},
    {MsgCursadeReliveResult::Result::NotOpen, "CRUSADE_RELIVE_FAIL_ERROR_NOT_OPEN"},
    {MsgCursadeReliveResult::Result::SystemError, "CRUSADE_RELIVE_FAIL_ERROR_SYS"},
};

bool isCardKind(InstanceKind kind) {
    return kind == InstanceKind::Card;
}

// The result points into the list itself, so it holds only until that list is replaced. Null means
// that no copy has the id; among duplicates the first one wins.
template <class Copy>
const Copy* findCopy(const std::vector<Copy>& copies, auto Copy::* id, int insId) {
    const auto found = std::ranges::find(copies, insId, id);
    return found == copies.end() ? nullptr : &*found;
}

SC_CARDINFO cardInfoOf(const CursadeCard& copy, const CardSkill* skills) {
    SC_CARDINFO info;
    info.cardId = copy.cardInstanceId;
    // The card definition is a type at one level, so the level comes with it; the copy's last field is the
    // skill of the evolved slot.
    info.cardDefId = copy.cardDefId;
    info.evolveSkillId = copy.evolvedSkillId;
    // Without a skill entry for the card, each slot gets id 0.
    for (size_t slot = 0; slot < info.skills.size(); ++slot)
        info.skills[slot].id = skills ? skills->skillIds[slot] : 0;
    return info;
}

SC_HEROINFO_EX heroInfoOf(const CursadeHero& copy) {
    SC_HEROINFO_EX info;
    info.heroId = copy.heroInstanceId;
    const HeroConfig::HERO_DEF_tag* def = HeroConfig::getInstance()->getHeroDef(copy.heroTypeId, copy.level);
    // A type and level without a definition leave the id at 0; the rest of the hero is still
    // filled in.
    info.heroDefId = def ? def->id : 0;
    // The copy may list fewer innate skills than there are slots; the remaining slots are set to 0
    // and nothing is read past its end.
    for (size_t slot = 0; slot < info.talentIds.size(); ++slot)
        info.talentIds[slot] = slot < copy.innateSkillIds.size() ? copy.innateSkillIds[slot] : 0;
    info.skillIds[0] = copy.skillId;
    info.awakenLevel = copy.awakening;
    return info;
}

void insertFirst(std::map<int, std::vector<int>>& gems, int insId, const std::vector<int32_t>& ids) {
    // The first gems of an id stay, which agrees with findCopy returning the first copy of that
    // id.
    gems.try_emplace(insId, ids.begin(), ids.end());
}

// Leaves out as it was when the id is unknown, so a caller has to check the result or pass an
// empty list.
bool copyGems(const std::map<int, std::vector<int>>& gems, int insId, std::vector<int>& out) {
    const auto found = gems.find(insId);
    if (found == gems.end())
        return false;
    out = found->second;
    return true;
}

/// Whole units, plus one once the fraction reaches a thousandth.
int roundPrice(float cost) {
    // A cost of 12.25 gives 12 whole and 12250 thousandths; the remainder of 250 raises it to 13.
    // A cost of 12.0005 gives 12000 thousandths, with no remainder, and stays 12. The cut-off
    // keeps tiny float errors from adding a whole unit.
    const auto whole = static_cast<int64_t>(cost);
    const auto thousandths = static_cast<int64_t>(cost * static_cast<float>(kPriceGrain));
    return static_cast<int>(whole + (thousandths % kPriceGrain != 0 ? 1 : 0));
}

} // namespace

// The position in modifiers is the attribute's id. Flat amounts are added on top of what
// findEquipAttrAndSkill returned, so that call has to come first. Amounts below 1 are skipped, and
// the sum is held within the 32-bit range instead of wrapping round.
EquipBonus HandlerCrusade::equipmentOf(const EquipModifiers& modifiers, const EquipSkillIds& skillIds) {
    EquipBonus bonus = HandlerEquip::findEquipAttrAndSkill(modifiers, skillIds);
    for (size_t attrId = 0; attrId < modifiers.size(); ++attrId) {
        if (const float amount = modifiers[attrId].first; amount >= 1) {
            int& total = bonus.attrs[static_cast<int>(attrId)];
            total = clampToInt32(saturatingAdd(total, truncateToInt32(amount)));
        }
    }
    return bonus;
}

HandlerCrusade* HandlerCrusade::getInstance() {
    // Created on first use and not deleted, so it outlives static objects that might still call it
    // at exit.
    static auto* instance = new HandlerCrusade;
    return instance;
}

bool HandlerCrusade::initialize() {
    m_records.store.isLoaded = false;
    m_records.store.refreshTime = 0;
    subscribe(&HandlerCrusade::onMsgCrusadeState);
    subscribe(&HandlerCrusade::onMsgCrusadeCardList);
    subscribe(&HandlerCrusade::onMsgCurrentAdversary);
    subscribe(&HandlerCrusade::onMsgOpenTreasureBoxResult);
    subscribe(&HandlerCrusade::onMsgStartCombatRet);
    subscribe(&HandlerCrusade::onMsgResetRet);
    subscribe(&HandlerCrusade::onMsgCrusadeStoreUpdate);
    subscribe(&HandlerCrusade::onMsgPurchaseRet);
    subscribe(&HandlerCrusade::onMsgCursadeReliveResult);
    // From here on, lookups under kSource reach this object; terminate withdraws it again.
    InstanceSources::supply(kSource, *this);
    return true;
}

void HandlerCrusade::terminate() {
    unsubscribeAll();
    InstanceSources::withdraw(kSource);
    m_records = {};
    m_owner = 0;
}

bool HandlerCrusade::reset() {
    // The chain, the copies, the adversary, the answers and the store's rows stand until the next messages replace
    // them; the store counts down again only once it has been sent anew.
    m_records.store.isLoaded = false;
    // The owner is left alone, so the records that stay remain readable for the same player.
    m_records.store.refreshTime = 0;
    m_records.equipment = {};
    m_records.lastFightArtifacts.clear();
    return true;
}

int64_t HandlerCrusade::currentPlayer() {
    return HandlerCommon::getInstance()->hooks.getPlayerId();
}

// The read side of ownership. When the player has changed since the last stored message, callers
// get a shared empty set instead of the former player's data, so getters need no check of their
// own.
const HandlerCrusade::Records& HandlerCrusade::mine() const {
    static const Records kNone;
    return m_owner == currentPlayer() ? m_records : kNone;
}

// The write side of ownership: the first message stored for another player wipes everything kept
// for the previous one. Message handlers must write through this, or old and new records would mix
// under one owner.
HandlerCrusade::Records& HandlerCrusade::claim() {
    if (m_owner != currentPlayer()) {
        m_records = {};
        m_owner = currentPlayer();
    }
    return m_records;
}

// Requests

void HandlerCrusade::queryCurrentState() {
    sendMessage(MsgGetCursadeStateReq());
}

void HandlerCrusade::queryCardList() {
    sendMessage(MsgGetCursadeCardGoupReq());
}

void HandlerCrusade::queryCurAdversary() {
    sendMessage(MsgGetCursadeEnemyReq());
}

// The node is the chain's own number, the same one that selects the bit in openedBoxes.
void HandlerCrusade::requestOpenBox(int node) {
    MsgOpenCursadeBoxReq request;
    request.boxNode = node;
    sendMessage(request);
}

void HandlerCrusade::requestReset() {
    sendMessage(MsgResetCursadeReq());
}

void HandlerCrusade::requestRelive(int insId, bool isCard) {
    MsgCursadeReliveReq request;
    request.isCard = isCard;
    request.instanceId = insId;
    sendMessage(request);
}

void HandlerCrusade::queryStoreList() {
    sendMessage(MsgQueryFairyLandShopReq());
}

void HandlerCrusade::requestPurchaseWithIndex(int index) {
    MsgFairyLandShopBuyReq request;
    request.slotIndex = index;
    sendMessage(request);
}

// The chain

int HandlerCrusade::getOpenBoxNode(const MsgGetCursadeStateResult& state) {
    const int current = state.currentNode;
    if (state.firstNode >= current || current > kLastBoxNode)
        return kNoBox;
    // Bits cover nodes 0 to 31 only: a chain that starts below 0 has no boxes there.
    for (int node = std::max(state.firstNode, 0); node < current; ++node) {
        if ((state.openedBoxes & (1u << static_cast<unsigned>(node))) == 0)
            return node;
    }
    return kNoBox;
}

HandlerCrusade::NextAction HandlerCrusade::getNextActionType(const MsgGetCursadeStateResult& state) {
    // A shut box goes before the next fight. With no box left, a current node outside the chain,
    // such as one past the last, leaves nothing to do.
    if (getOpenBoxNode(state) != kNoBox)
        return NextAction::OpenBox;
    if (state.firstNode <= state.currentNode && state.currentNode <= state.lastNode)
        return NextAction::Challenge;
    return NextAction::Nothing;
}

int HandlerCrusade::getRefreshCost() const {
    const NORMAL_BUY_COUNT_tag* buys =
        HandlerCommon::getInstance()->getNormalBuyInfo(E_NORMAL_BUY_TYPE::CrusadeShopRefresh);
    // Without an entry for this kind of purchase the cost is 0.
    return buys ? buys->price : 0;
}

// The copies

const SC_CARDINFO* HandlerCrusade::getCardInfoByInsId(int insId) const {
    return findCopy(mine().cardInfos, &SC_CARDINFO::cardId, insId);
}

const SC_HEROINFO_EX* HandlerCrusade::getHeroInfoByInsId(int insId) const {
    const auto& heroes = mine().heroInfos;
    const auto found = std::ranges::find(heroes, insId, &SC_HEROINFO_EX::heroId);
    return found == heroes.end() ? nullptr : &*found;
}

const CursadeCard* HandlerCrusade::getCursadeCardByInsId(int insId) const {
    return findCopy(getCrusadeCardList().cards, &CursadeCard::cardInstanceId, insId);
}

const CursadeHero* HandlerCrusade::getCrusadeHeroByInsId(int insId) const {
    return findCopy(getCrusadeCardList().heroes, &CursadeHero::heroInstanceId, insId);
}

// An index rather than a pointer, because cardSkills runs parallel to cards and is read at the
// same position.
std::optional<size_t> HandlerCrusade::findCardIndex(int insId) const {
    const auto& cards = getCrusadeCardList().cards;
    const auto found = std::ranges::find(cards, insId, &CursadeCard::cardInstanceId);
    if (found == cards.end())
        return std::nullopt;
    return static_cast<size_t>(found - cards.begin());
}

bool HandlerCrusade::getCardGems(int insId, std::vector<int>& gems) const {
    return copyGems(mine().cardGems, insId, gems);
}

bool HandlerCrusade::getHeroGems(int insId, std::vector<int>& gems) const {
    return copyGems(mine().heroGems, insId, gems);
}

// Replaces whatever the caller's list held, in the order the server sent.
void HandlerCrusade::getAllCommonCard(std::vector<int>& ids) const {
    ids.clear();
    for (const CursadeCard& card : getCrusadeCardList().cards)
        ids.push_back(card.cardInstanceId);
}

void HandlerCrusade::getAllCommonHero(std::vector<int>& ids) const {
    ids.clear();
    for (const CursadeHero& hero : getCrusadeCardList().heroes)
        ids.push_back(hero.heroInstanceId);
}

int HandlerCrusade::initCardData(CardData& card, const CursadeCard& copy, const CardSkill& skills,
                                 const EquipBonus& equip) {
    const CardData::ExtraSkills extra{.evolveSkill = copy.evolvedSkillId};
    // The definition is loaded first, as the base on which gems, skills and equipment are then
    // placed.
    card.initWithCardDefId(copy.cardDefId, true, &extra);
    card.loadGems({copy.gemIds.begin(), copy.gemIds.end()});
    card.m_llInsId = copy.cardInstanceId;
    card.m_bLocked = false;
    card.m_iExp = 0;
    card.setSkillDefIds(skills.skillIds);
    card.loadEquips(equip.attrs, equip.skills);
    // Written last, so that the copy's wound stands over any hit points set by the steps before.
    card.m_iHp = copy.hp;
    return card.m_iHp;
}

void HandlerCrusade::initHeroData(HeroData& hero, const CursadeHero& copy, const EquipBonus& equip) {
    hero.initWithHeroType(copy.heroTypeId, copy.level, true);
    hero.m_nRecInfo1 = 0;
    hero.m_nRecInfo2 = 0;
    // Bounded by the shorter of the two lists; slots beyond the copy's skills keep what the hero
    // type gave them.
    for (size_t slot = 0; slot < std::min(hero.m_aInnateSkill.size(), copy.innateSkillIds.size()); ++slot)
        hero.m_aInnateSkill[slot] = copy.innateSkillIds[slot];
    hero.m_nSkillId = copy.skillId;
    hero.m_bLocked = false;
    hero.loadGems(copy.gemIds);
    hero.loadEquips(equip.attrs, equip.skills);
    hero.loadAwaken(copy.awakening);
    hero.m_nHp = copy.hp;
}

// The price falls as the free revival comes nearer, because it is charged for the minutes left in
// the window. kNoRelive is returned for a copy that has hit points or no death time, and for one
// whose window has run out.
int HandlerCrusade::getReliveCost(int insId, bool isCard) const {
    const HandlerCommon& common = *HandlerCommon::getInstance();
    const float pricePerMinute =
        common.getGlobalFloat(isCard ? GlobalCfg::CrusadeCardRelivePrice : GlobalCfg::CrusadeHeroRelivePrice);
    const int64_t window = common.getGlobalInt(isCard ? GlobalCfg::CrusadeCardReborn : GlobalCfg::CrusadeHeroReborn);

    std::optional<std::pair<int, int64_t>> wound; // Hit points and death time of the copy.
    if (isCard) {
        if (const CursadeCard* card = getCursadeCardByInsId(insId))
            wound.emplace(card->hp, card->deathTime);
    } else if (const CursadeHero* hero = getCrusadeHeroByInsId(insId)) {
        wound.emplace(hero->hp, hero->deathTime);
    }
    // An id that is none of the crusade's has no death to count from: its price is the whole window's.
    int64_t elapsed = 0;
    if (wound) {
        const auto [hp, deathTime] = *wound;
        if (hp != 0 || deathTime <= 0)
            return kNoRelive;
        elapsed = saturatingSub(HandlerHeartbeat::getInstance()->getServerTime(), deathTime);
        if (elapsed >= window)
            return kNoRelive;
    }

    const int64_t remaining = window - elapsed;
    // Rounds up to whole minutes. With a window of 3600 seconds and 1000 elapsed, 2600 remain,
    // which makes 44 minutes; at 0.3 a minute that is 13.2, and roundPrice turns it into 14.
    const int64_t minutes = (remaining + kSecondsAMinute - 1) / kSecondsAMinute;
    return roundPrice(static_cast<float>(minutes) * pricePerMinute);
}

// Heals the stored copy without waiting for a new card list. It does nothing if the records belong
// to another player or the id is unknown.
void HandlerCrusade::relive(int insId, bool isCard) {
    if (m_owner != currentPlayer())
        return;
    if (isCard) {
        const auto index = findCardIndex(insId);
        if (!index)
            return;
        // The copy stores only its present hit points, so a temporary card is built from this
        // source to learn the maximum.
        CardData view;
        view.initWithCardInsId(insId, true, kSource);
        CursadeCard& copy = m_records.cardList.cards[*index];
        copy.hp = view.m_iMaxHp;
        // Full hit points with no death time is the state for which getReliveCost answers
        // kNoRelive.
        copy.deathTime = 0;
        return;
    }
    auto& heroes = m_records.cardList.heroes;
    const auto found = std::ranges::find(heroes, insId, &CursadeHero::heroInstanceId);
    if (found == heroes.end())
        return;
    HeroData view;
    // Unlike a card, whose definition includes its level, the hero is built at the role's level,
    // and its maximum follows from that.
    view.initWithHeroInstId(insId, HandlerRole::getInstance()->getLevel(), true, kSource);
    found->hp = view.m_nMaxHp;
    found->deathTime = 0;
}

bool HandlerCrusade::isModuleEnabled() const {
    return isFeatureOn(Feature::Crusade);
}

void HandlerCrusade::enableModule(bool enabled) {
    FeatureSwitches::getInstance()->set(Feature::Crusade, enabled);
}

// Source 2

std::vector<int> HandlerCrusade::listInstances(InstanceKind kind, int64_t /*owner*/) const {
    std::vector<int> ids;
    if (isCardKind(kind))
        getAllCommonCard(ids);
    else
        getAllCommonHero(ids);
    return ids;
}

// A deck has one hero, at position 0, and its cards by position. An answer of 0 means that nothing
// is there, which covers positions out of range.
int HandlerCrusade::getDeckedInstance(InstanceKind kind, int position) const {
    const MsgGetCursadeCardGoupResult& list = getCrusadeCardList();
    if (!isCardKind(kind))
        return position == 0 ? list.deckHeroId : 0;
    const auto& cards = list.deckCardIds;
    return position >= 0 && position < std::ssize(cards) ? cards[static_cast<size_t>(position)] : 0;
}

std::optional<InstanceState> HandlerCrusade::getState(InstanceKind kind, int insId) const {
    const MsgGetCursadeCardGoupResult& list = getCrusadeCardList();
    InstanceState state;
    state.equipment = getEquipment();
    // The optional has to hold a list before the gem getters write through it. A copy without gems
    // thus reports an empty list rather than none.
    state.gemDefIds.emplace();
    if (isCardKind(kind)) {
        const auto index = findCardIndex(insId);
        if (!index)
            return std::nullopt;
        const CursadeCard& copy = list.cards[*index];
        getCardGems(insId, *state.gemDefIds);
        // The server may send fewer skill entries than cards; a card without one reports no
        // skills.
        if (*index < list.cardSkills.size()) {
            const auto& skills = list.cardSkills[*index].skillIds;
            state.skillIds.assign(skills.begin(), skills.end());
        }
        state.hp = copy.hp;
        state.deathTime = copy.deathTime;
        return state;
    }
    const CursadeHero* copy = getCrusadeHeroByInsId(insId);
    if (!copy)
        return std::nullopt;
    getHeroGems(insId, *state.gemDefIds);
    state.awakenLevel = copy->awakening;
    // The copy's level names its definition, with its type; the hero stands at the level that the caller gives, its
    // owner's, as the player's own does.
    state.hp = copy->hp;
    state.deathTime = copy->deathTime;
    return state;
}

int HandlerCrusade::getReliveTime(InstanceKind kind) const {
    return HandlerCommon::getInstance()->getGlobalInt(isCardKind(kind) ? GlobalCfg::CrusadeCardReborn
                                                                       : GlobalCfg::CrusadeHeroReborn);
}

void HandlerCrusade::onRelived(InstanceKind kind, int64_t insId) {
    relive(static_cast<int>(insId), isCardKind(kind));
}

std::optional<CarePrice> HandlerCrusade::getRelivePrice(InstanceKind kind, int insId) const {
    const int cost = getReliveCost(insId, isCardKind(kind));
    // CarePrice has no way to say that no revival is due, so a negative cost becomes 0. A price is
    // returned in each case, for unknown ids too.
    return CarePrice{.cash = std::max(cost, 0)};
}

void HandlerCrusade::requestRelive(InstanceKind kind, int insId) {
    requestRelive(insId, isCardKind(kind));
}

// Messages

void HandlerCrusade::onMsgCrusadeState(const MsgGetCursadeStateResult& state) {
    claim().state = state;
    dispatchEvent(CrusadeEvent::CRUSADE_STATE_UPDATE);
}

void HandlerCrusade::onMsgCrusadeCardList(const MsgGetCursadeCardGoupResult& list) {
    Records& records = claim();
    records.cardList = list;
    // The infos and gems are derived from the list, so they are rebuilt with it; entries left from
    // the previous list would describe copies that may be gone.
    records.cardInfos.clear();
    records.cardGems.clear();
    for (size_t index = 0; index < list.cards.size(); ++index) {
        const CursadeCard& card = list.cards[index];
        records.cardInfos.push_back(
            cardInfoOf(card, index < list.cardSkills.size() ? &list.cardSkills[index] : nullptr));
        insertFirst(records.cardGems, card.cardInstanceId, card.gemIds);
    }
    records.heroInfos.clear();
    records.heroGems.clear();
    for (const CursadeHero& hero : list.heroes) {
        insertFirst(records.heroGems, hero.heroInstanceId, hero.gemIds);
        records.heroInfos.push_back(heroInfoOf(hero));
    }
    // One set of equipment serves all copies: getState hands the same one to each card and hero.
    records.equipment = equipmentOf(list.equipModifiers, list.equipSkills);
    // Sent only after every derived record is in place, since listeners read them through the
    // getters.
    dispatchEvent(CrusadeEvent::CRUSADE_CARD_LIST_RET);
}

void HandlerCrusade::onMsgCurrentAdversary(const MsgGetCursadeEnemyResult& adversary) {
    MsgGetCursadeEnemyResult& kept = claim().adversary;
    kept = adversary;
    // Overwrites the name just copied with the one that MonsterNameConfig gives for it, so readers
    // of the adversary need no lookup.
    kept.name = MonsterNameConfig::getInstance()->getMonsterName(adversary.name);
    dispatchEvent(CrusadeEvent::CRUSADE_ADVERSARY_RET);
}

void HandlerCrusade::onMsgOpenTreasureBoxResult(const MsgOpenCursadeBoxResult& answer) {
    claim().openBoxResult = answer;
    dispatchEvent(CrusadeEvent::CRUSADE_OPEN_BOX_RET);
}

void HandlerCrusade::onMsgStartCombatRet(const MsgStartCursadeCombatResult& answer) {
    claim().combatResult = answer;
    // Listeners hear the answer before the combat is cancelled or the start is reported, and can
    // already read it from the records.
    dispatchEvent(CrusadeEvent::CRUSADE_QUERY_CHALLENE_RET);
    if (answer.result != PlainResult::Ok)
        HandlerCombat::getInstance()->cancelCombat();
    else
        HandlerMisc::requestAction(MsgLocAction::ACTION_TYPE::CrusadeFightStarted);
}

void HandlerCrusade::onMsgResetRet(const MsgResetCursadeResult& answer) {
    claim().resetResult = answer;
    dispatchEvent(CrusadeEvent::CRUSADE_STATE_RESET_RET);
}

void HandlerCrusade::onMsgCrusadeStoreUpdate(const MsgFairyLandShopInfo& store) {
    RefreshShop& kept = claim().store;
    // Takes at most kMaxStoreRows rows. The loaded mark and the refresh time, which reset clears,
    // are set again before the event goes out.
    kept.fill({store.slots.begin(), store.slots.end()}, {store.pricePercents.begin(), store.pricePercents.end()},
              kMaxStoreRows);
    kept.isLoaded = true;
    kept.refreshTime = store.refreshTime;
    dispatchEvent(CrusadeEvent::CRUSADE_STORE_UPDATE);
}

void HandlerCrusade::onMsgPurchaseRet(const MsgFairyLandShopBuyResult& answer) {
    // The result travels in the event alone; neither the records nor the store's rows change here.
    dispatchEvent(CrusadeEvent::CRUSADE_STORE_PUCHASE_RET, {.result = static_cast<int32_t>(answer.result)});
}

void HandlerCrusade::onMsgCursadeReliveResult(const MsgCursadeReliveResult& answer) {
    if (answer.result == MsgCursadeReliveResult::Result::Ok) {
        // The copy is healed before the event, so that listeners who look it up find it alive. The
        // event goes out through HandlerCardsInfo, not through this handler.
        relive(answer.instanceId, answer.isCard);
        HandlerCardsInfo::getInstance()->dispatchEvent(answer.isCard ? HandlerCardsInfoEvent::CARD_REBORN_UPDATE
                                                                     : HandlerCardsInfoEvent::HERO_REBORN_UPDATE,
                                                       {.targetId = answer.instanceId, .isCard = answer.isCard});
        return;
    }
    if (const std::string_view key = findResultKey(kReliveRefusals, answer.result); !key.empty())
        noticeText(tr(key), {.slideIn = false});
}

} // namespace qf
