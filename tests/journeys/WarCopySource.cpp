/*
 * Keeps the state and care prices of a mode's copies in m_copies, while the cards and heroes
 * themselves, and the list of them, come from the player's own source. Relive and cure each begin
 * with a request message, and an Ok answer becomes a HandlerCardsInfo event that leaves m_copies
 * alone. An entry goes only when onRelived or onRecovered is called; until then getState still
 * reports the copy as fallen or hurt.
 */
#include "tests/journeys/WarCopySource.h"

#include "game/cards/model/HandlerCardsInfo.h"
#include "net/HandlerHeartbeat.h"
#include "protocol/messages/FactionWar.h"

namespace qf {

WarCopySource::WarCopySource(Copies copies, GameDefine::INSTANCE_SRC source)
    : m_copies(std::move(copies)), m_source(source) {
    // One time serves all the fallen, and it is set before supply() so that the provider is
    // complete once it can be asked.
    m_fallenAt = HandlerHeartbeat::getInstance()->getServerTime();
    InstanceSources::supply(m_source, *this);
    subscribe(&WarCopySource::onMsgBattleReliveRes);
    subscribe(&WarCopySource::onMsgBattleCureRes);
}

WarCopySource::~WarCopySource() {
    InstanceSources::withdraw(m_source);
}

const SC_CARDINFO* WarCopySource::findCard(int insId) const {
    return InstanceSources::of(GameDefine::INSTANCE_SRC_ROLE).findCard(insId);
}

const SC_HEROINFO_EX* WarCopySource::findHero(int insId) const {
    return InstanceSources::of(GameDefine::INSTANCE_SRC_ROLE).findHero(insId);
}

std::vector<int> WarCopySource::listInstances(InstanceKind kind, int64_t /*owner*/) const {
    return InstanceSources::of(GameDefine::INSTANCE_SRC_ROLE).listInstances(kind, 0);
}

// Never empty: a copy in neither map gets a default InstanceState. Fallen is looked up first and
// wins over an entry in hurt.
std::optional<InstanceState> WarCopySource::getState(InstanceKind kind, int insId) const {
    InstanceState state;
    if (m_copies.fallen.contains(keyOf(kind, insId))) {
        state.hp = 0;
        state.deathTime = m_fallenAt;
    } else if (const auto hurt = m_copies.hurt.find(keyOf(kind, insId)); hurt != m_copies.hurt.end()) {
        state.hp = hurt->second.first;
    }
    return state;
}

void WarCopySource::onRelived(InstanceKind kind, int64_t insId) {
    m_copies.fallen.erase(keyOf(kind, insId));
}

void WarCopySource::onRecovered(InstanceKind kind, int64_t insId) {
    m_copies.hurt.erase(keyOf(kind, insId));
}

// No value means that the mode has no prices at all, whereas a price of 0 means that this copy has
// not fallen.
std::optional<CarePrice> WarCopySource::getRelivePrice(InstanceKind kind, int insId) const {
    if (!m_copies.isPriced)
        return std::nullopt;
    const auto fallen = m_copies.fallen.find(keyOf(kind, insId));
    return CarePrice{.cash = fallen == m_copies.fallen.end() ? 0 : fallen->second};
}

std::optional<CarePrice> WarCopySource::getRecoverPrice(InstanceKind kind, int insId) const {
    if (!m_copies.isPriced)
        return std::nullopt;
    const auto hurt = m_copies.hurt.find(keyOf(kind, insId));
    // The pair holds hit points, then price: a hurt entry of {40, 5} gives hp 40 in getState and a
    // price of 5 here.
    return CarePrice{.cash = hurt == m_copies.hurt.end() ? 0 : hurt->second.second};
}

void WarCopySource::requestRelive(InstanceKind kind, int insId) {
    MsgBattleReliveReq request;
    request.isCard = kind == InstanceKind::Card;
    request.instanceId = insId;
    sendMessage(request);
}

void WarCopySource::requestRecover(InstanceKind kind, int insId) {
    MsgBattleCureReq request;
    request.isCard = kind == InstanceKind::Card;
    request.instanceId = insId;
    sendMessage(request);
}

void WarCopySource::onMsgBattleReliveRes(const MsgBattleReliveRes& answer) {
    if (answer.result != MsgBattleReliveRes::Result::Ok)
        return;
    // The event's id is an int, so the answer's id has to fit in one.
    HandlerCardsInfo::getInstance()->dispatchEvent(
        answer.isCard ? HandlerCardsInfoEvent::CARD_REBORN_UPDATE : HandlerCardsInfoEvent::HERO_REBORN_UPDATE,
        {.targetId = static_cast<int>(answer.instanceId), .isCard = answer.isCard});
}

void WarCopySource::onMsgBattleCureRes(const MsgBattleCureRes& answer) {
    // Any other result raises no event, and the copy stays hurt at its price.
    if (answer.result != MsgBattleCureRes::Result::Ok)
        return;
    HandlerCardsInfo::getInstance()->dispatchEvent(
        answer.isCard ? HandlerCardsInfoEvent::CARD_RECOVER_UPDATE : HandlerCardsInfoEvent::HERO_RECOVER_UPDATE,
        {.targetId = static_cast<int>(answer.instanceId), .isCard = answer.isCard});
}

} // namespace qf
