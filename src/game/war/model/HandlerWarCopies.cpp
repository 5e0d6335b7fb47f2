/*
 * Carries the war copies in m_copies between the server's messages and the InstanceKind calls that
 * read and change them. Requests are sent with a 64-bit instance id looked up from the local id,
 * and answers are turned back into local ids before they reach the store. Sending a request
 * changes no copy: hp moves when a success answer or an update comes in, and an event then tells
 * listeners to read again. The copies have to be inserted by a group answer or an add message
 * first, since ids are assigned on insertion.
 */
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/common/model/Prompts.h"
#include "game/war/model/HandlerWar.h"
#include "game/war/model/JointWarCfg.h"

#include <algorithm>

// The war's copies of the player's cards and heroes (instance source 5): how they fall, rise again and heal, and
// what the deck screens read of them.

namespace qf {
namespace {

using WarEvent = HandlerWarEvent;

using ReliveResult = MsgBattleReliveRes::Result;
// Ok has no row, since onMsgBattleReliveRes turns to this table once it has ruled that result out.
constexpr ResultText<ReliveResult> kReliveRefusals[] = {
    {ReliveResult::InvalidCard, "WAR_RELIVE_RES_INVALID_CARDID"},
    {ReliveResult::InvalidHero, "WAR_RELIVE_RES_INVALID_HEROID"},
    {ReliveResult::NotEnoughCash, "WAR_RELIVE_RES_CASH_NOT_ENOUGH"},
    {ReliveResult::NotFallen, "WAR_RELIVE_RES_NO_NEED_RELIVE"},
    {ReliveResult::NotOpen, "WAR_RELIVE_RES_NO_OPEN"},
    {ReliveResult::SystemError, "WAR_RELIVE_RES_SYSTEM_ERROR"},
};
using CureResult = MsgBattleCureRes::Result;
// A cure needs a copy that is alive and below full health, hence separate rows for NotWounded and
// Fallen. WarCopies::getRecoverCost tests the same two bounds before it names a price.
constexpr ResultText<CureResult> kCureRefusals[] = {
    {CureResult::InvalidCard, "WAR_RECOVER_RES_INVALID_CARDID"},
    {CureResult::InvalidHero, "WAR_RECOVER_RES_INVALID_HEROID"},
    {CureResult::NotEnoughCash, "WAR_RECOVER_RES_CASH_NOTENOUGH"},
    {CureResult::NotWounded, "WAR_RECOVER_RES_NEED_TO_CURE"},
    {CureResult::Fallen, "WAR_RECOVER_RES_IS_DEAD"},
    {CureResult::NotOpen, "WAR_RECOVER_RES_NOT_OPEN"},
};

// The callers treat whatever is not a Card as a hero, so a new InstanceKind would take the hero
// branch until they are extended.
bool isCardKind(InstanceKind kind) {
    return kind == InstanceKind::Card;
}

} // namespace

// Requests

bool HandlerWar::requestBattleRelive(int id, bool card) {
    // The flag has to match the kind of the local id, because cards and heroes are looked up in
    // separate maps.
    MsgBattleReliveReq request;
    request.isCard = card;
    request.instanceId = getInstanceID64(id, card);
    return sendMessage(request);
}

bool HandlerWar::requestBattleCardGroup() {
    return sendMessage(MsgGetBattleCardGoupReq());
}

// The answer fills JointWarCfg through onMsgBattleReliveCfg. Until then the relive windows are 0,
// which getReliveCost counts as already over, so it names no price.
bool HandlerWar::requestBattleReliveCfg() {
    return sendMessage(MsgGetBattleConfigReq());
}

bool HandlerWar::requestBattleRecover(int id, bool card) {
    MsgBattleCureReq request;
    request.isCard = card;
    request.instanceId = getInstanceID64(id, card);
    return sendMessage(request);
}

// The clock is read on each call, so a price disappears by itself once the window since the fall
// has run out.
int HandlerWar::getReliveCost(int localId, bool card) const {
    return m_copies.getReliveCost(localId, card, now());
}

// Source 5

std::vector<int> HandlerWar::listInstances(InstanceKind kind, int64_t /*owner*/) const {
    // The owner is ignored, as the store has one set of copies. The ids come in the order of the
    // 64-bit instance ids that key the maps, not in order of arrival.
    std::vector<int> ids;
    if (isCardKind(kind))
        m_copies.getAllCard(ids);
    else
        m_copies.getAllHero(ids);
    return ids;
}

// Builds a snapshot of one copy; nullopt means that the store holds no copy under this local id.
// Later changes to the copy do not reach a state already handed out.
std::optional<InstanceState> HandlerWar::getState(InstanceKind kind, int localId) const {
    InstanceState state;
    if (isCardKind(kind)) {
        const BattleCard* copy = m_copies.getCardInfoByInsId(localId);
        if (!copy)
            return std::nullopt;
        state.gemDefIds = std::vector<int>(copy->gemIds.begin(), copy->gemIds.end());
        state.skillIds.assign(copy->skills.skillIds.begin(), copy->skills.skillIds.end());
        state.hp = copy->hp;
        state.deathTime = copy->fallTime;
        return state;
    }
    const BattleHero* copy = m_copies.getHeroInfoByInsId(localId);
    if (!copy)
        return std::nullopt;
    state.gemDefIds = std::vector<int>(copy->gemIds.begin(), copy->gemIds.end());
    state.awakenLevel = copy->awakeningId; // The shown level stays the player's: the copy's only picks its definition.
    state.hp = copy->hp;
    // A relive writes hp and leaves the old fall time in the copy, so a living hero has to report
    // 0 here or it would still carry its last death.
    state.deathTime = copy->hp == 0 ? copy->fallTime : 0;
    return state;
}

// The window is in the same unit as the difference between now() and a copy's fallTime, against
// which getReliveCost measures it.
int HandlerWar::getReliveTime(InstanceKind kind) const {
    const JointWarCfg& config = *JointWarCfg::getInstance();
    return isCardKind(kind) ? config.m_cardReliveWindow : config.m_heroReliveWindow;
}

// Changes the copy and dispatches nothing; onMsgBattleReliveRes takes the same step and adds the
// event.
void HandlerWar::onRelived(InstanceKind kind, int64_t localId) {
    m_copies.relive(static_cast<int>(localId), isCardKind(kind));
}

void HandlerWar::onRecovered(InstanceKind kind, int64_t localId) {
    m_copies.recover(static_cast<int>(localId), isCardKind(kind));
}

// A price comes back even where no relive is possible. The floor at 0 keeps a negative cost from
// reaching the caller, who has to judge from the state whether the copy can be relived at all.
std::optional<CarePrice> HandlerWar::getRelivePrice(InstanceKind kind, int localId) const {
    return CarePrice{.cash = std::max(getReliveCost(localId, isCardKind(kind)), 0)};
}

std::optional<CarePrice> HandlerWar::getRecoverPrice(InstanceKind kind, int localId) const {
    return CarePrice{.cash = std::max(getRecoverCost(localId, isCardKind(kind)), 0)};
}

// The result of sending is dropped; success or refusal is reported later by onMsgBattleReliveRes.
void HandlerWar::requestRelive(InstanceKind kind, int localId) {
    requestBattleRelive(localId, isCardKind(kind));
}

void HandlerWar::requestRecover(InstanceKind kind, int localId) {
    requestBattleRecover(localId, isCardKind(kind));
}

// Messages

void HandlerWar::onMsgBattleReliveRes(const MsgBattleReliveRes& answer) {
    // A refusal leaves the copy untouched and sends no event, so the player sees the notice alone.
    if (answer.result != ReliveResult::Ok) {
        notice(findResultKey(kReliveRefusals, answer.result, "WAR_RELIVE_RES_SYSTEM_ERROR"));
        return;
    }
    const int localId = getInstanceID32(answer.instanceId, answer.isCard);
    m_copies.relive(localId, answer.isCard);
    // The copy is changed before the event goes out, so that a listener reading it at once finds
    // the new hp. The event is sent through HandlerCardsInfo rather than this handler, so
    // listeners must register there.
    HandlerCardsInfo::getInstance()->dispatchEvent(answer.isCard ? HandlerCardsInfoEvent::CARD_REBORN_UPDATE
                                                                 : HandlerCardsInfoEvent::HERO_REBORN_UPDATE,
                                                   {.targetId = localId, .isCard = answer.isCard});
}

void HandlerWar::onMsgBattleRecoverRes(const MsgBattleCureRes& answer) {
    if (answer.result != CureResult::Ok) {
        notice(findResultKey(kCureRefusals, answer.result, "WAR_RECOVER_RES_SYSTEM_ERROR"));
        return;
    }
    const int localId = getInstanceID32(answer.instanceId, answer.isCard);
    m_copies.recover(localId, answer.isCard);
    HandlerCardsInfo::getInstance()->dispatchEvent(answer.isCard ? HandlerCardsInfoEvent::CARD_RECOVER_UPDATE
                                                                 : HandlerCardsInfoEvent::HERO_RECOVER_UPDATE,
                                                   {.targetId = localId, .isCard = answer.isCard});
}

// Known copies are overwritten and new ones added. Nothing is cleared first, so a copy that the
// answer leaves out stays in the store.
void HandlerWar::onMsgBattleCardGroupRes(const MsgGetBattleCardGoupRes& answer) {
    for (const BattleCard& card : answer.cards)
        m_copies.insertCard(card);
    for (const BattleHero& hero : answer.heroes)
        m_copies.insertHero(hero);
    dispatchEvent(WarEvent::WAR_CARD_GROUP_INFO);
}

void HandlerWar::onMsgBattleCardGroupUpdate(const MsgBattleCardGoupUpdate& message) {
    using Kind = MsgBattleCardGoupUpdate::Kind;
    if (message.kind == Kind::None)
        return;
    // The kind of copy must be settled before the id is looked up, because the id maps of cards
    // and heroes are separate.
    const bool isCard =
        message.kind == Kind::CardAttributes || message.kind == Kind::CardGems || message.kind == Kind::CardLeaves;
    const int localId = getInstanceID32(message.instanceId, isCard);
    // The same type and value pairs serve two purposes: for attributes the type is an
    // EBattleCardAttr, for gems it is the slot number that setGems checks against the copy's
    // slots.
    switch (message.kind) {
    case Kind::HeroAttributes:
        for (const stTypeValue& change : message.changes)
            m_copies.updateHeroAttr(localId, EBattleCardAttr{change.type}, change.value);
        break;
    case Kind::CardAttributes:
        for (const stTypeValue& change : message.changes)
            m_copies.updateCardAttr(localId, EBattleCardAttr{change.type}, change.value);
        break;
    case Kind::HeroGems: m_copies.updateHeroGem(localId, message.changes); break;
    case Kind::CardGems: m_copies.updateCardGem(localId, message.changes); break;
    // Removal also drops the local id, so the same instance gets a new one if it is inserted
    // again.
    case Kind::HeroLeaves: m_copies.removeHero(localId); break;
    case Kind::CardLeaves: m_copies.removeCard(localId); break;
    default: break;
    }
    dispatchEvent(WarEvent::WAR_CARD_GROUP_UPDATE);
}

// The message is const, so a local hero is changed instead: it enters the store with no gems,
// whatever the message held.
void HandlerWar::onMsgBattleAddNewHero(const MsgBattleAddNewHero& message) {
    BattleHero hero = message.hero;
    hero.gemIds.clear();
    m_copies.insertHero(hero);
    dispatchEvent(WarEvent::WAR_CARD_GROUP_INFO);
}

void HandlerWar::onMsgBattleAddNewCard(const MsgBattleAddNewCard& message) {
    BattleCard card = message.card;
    // The skills are reset before insertion, so the record and the card info filled from it both
    // start with empty skills.
    card.skills = {};
    m_copies.insertCard(card);
    dispatchEvent(WarEvent::WAR_CARD_GROUP_INFO);
}

void HandlerWar::onMsgBattleReliveCfg(const MsgGetBattleConfigRes& config) {
    JointWarCfg::getInstance()->setReliveConfig(config);
}

} // namespace qf
