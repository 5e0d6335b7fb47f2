// The model's life. What it does with messages is in HandlerRoleProfile.cpp and HandlerRoleCollection.cpp.

#include "game/role/model/HandlerRole.h"

#include "game/cards/model/HandlerCardsInfo.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/HandlerCommon.h"

#include <functional>
#include <utility>

namespace qf {
namespace {

// Both initialize and terminate walk this list, so each source supplied is also withdrawn.
constexpr GameDefine::INSTANCE_SRC kOwnSources[] = {GameDefine::INSTANCE_SRC_ROLE, GameDefine::INSTANCE_SRC_PVP_GODS};

} // namespace

// RoleCollection stands before RoleDecks among the bases in the header, so it is already built
// when RoleDecks receives it. That order decides, not the order written here.
HandlerRole::HandlerRole()
    : RoleDecks(static_cast<const RoleCollection&>(*this)), DeckFigures(this), RoleSelections(*this, *this) {}

HandlerRole* HandlerRole::getInstance() {
    // Created at the first call and never deleted, so the `this` held by the hooks below stays
    // valid.
    static auto* instance = new HandlerRole;
    return instance;
}

bool HandlerRole::initialize() {
    subscribeToProfile();
    subscribeToCards();
    subscribeToHeroes();
    subscribeToDecks();

    for (const auto source : kOwnSources)
        InstanceSources::supply(source, *this);
    // No player is reported until cards, heroes, decks and profile have all arrived, so nobody
    // reads a level from a half-filled model.
    FunctionLockConfig::getInstance()->hooks.getPlayer = [this] {
        return isInitialized() ? std::optional(FunctionLockConfig::Player{getLevel(), isVip()}) : std::nullopt;
    };
    HandlerCommon::Hooks& common = HandlerCommon::getInstance()->hooks;
    common.getBalance = [this](money_type money) {
        // Board gold is not part of the profile's balance, so this one currency is asked of the
        // hook.
        return money == money_type::MonopolyMoney ? hooks.getBoardGold() : getBalance(money);
    };
    common.isVip = std::bind_front(&HandlerRole::isVip, this);
    common.getPlayerLevel = std::bind_front(&HandlerRole::getLevel, this);
    common.getPlayerId = std::bind_front(&HandlerRole::getPlayerId, this);
    connectCards();
    return true;
}

void HandlerRole::connectCards() {
    HandlerCardsInfo::Hooks& cards = HandlerCardsInfo::getInstance()->hooks;
    cards.ownsCardType = std::bind_front(&HandlerRole::hasCardInfoByTypeId, this);
    cards.ownsHeroType = std::bind_front(&HandlerRole::hasHeroInfoByTypeId, this);
    cards.lockCard = std::bind_front(&HandlerRole::requestCardLock, this);
    cards.lockHero = std::bind_front(&HandlerRole::requestHeroLock, this);
    cards.awakenHero = &HandlerRole::requestHeroAwaken;
    cards.getCardBag = [this] { return HandlerCardsInfo::Bag{getCurrCardNum(), getCardSoftUpperLimit()}; };
    cards.getHeroBag = [this] { return HandlerCardsInfo::Bag{getCurrHeroNum(), getRuneSoftUpperLimit()}; };
    cards.getArtifactLimit = std::bind_front(&HandlerRole::getArtifactLimit, this);
    cards.announceArtifacts = [this] { notifyRoleEvent(HandlerRoleEvent::CARDS_INFO_UPDATE); };
    cards.announceArtifactLevelUp = [this] { notifyRoleEvent(HandlerRoleEvent::ARTIFACT_LEVEL_UP); };
}

void HandlerRole::terminate() {
    // Messages stop first, then the hooks that lead back here are emptied, and only then is the
    // model cleared. No message or hook call can thus reach a model being emptied.
    unsubscribeAll();
    HandlerCommon::Hooks& common = HandlerCommon::getInstance()->hooks;
    common.getBalance = nullptr;
    common.isVip = nullptr;
    common.getPlayerLevel = nullptr;
    common.getPlayerId = nullptr;
    HandlerCardsInfo::getInstance()->hooks = {};
    for (const auto source : kOwnSources)
        InstanceSources::withdraw(source);
    forgetModes();
    m_state = 0; // Nobody is left to hear of the reset.
    reset();
}

bool HandlerRole::reset() {
    // Must come before the state is cleared, because notifyRoleEvent drops everything once the
    // arrival bits are gone. After terminate has zeroed the state, this call stays silent.
    onSlotUnlockEffStop();
    m_state = 0;
    m_talentOffer = {};
    m_talentRoll = {};
    forgetProfile();
    forgetCollection();
    forgetDecks();
    forgetPieces();
    return true;
}

bool HandlerRole::setRoleState(uint32_t bits, bool on) {
    // From state 0x7, switching on 0x8 gives 0xF and returns true; doing it again returns false.
    const uint32_t state = on ? m_state | bits : m_state & ~bits;
    return std::exchange(m_state, state) != state;
}

void HandlerRole::notifyRoleEvent(const EventName<HandlerRoleEvent>& name, int value, int result) {
    // An early event is dropped, not queued. Listeners lose nothing by it if they read the model
    // once ROLE_INFO_INITIALIZED comes.
    if (!isInitialized())
        return;
    // The bit is set before the dispatch, so a listener that raises another event in reply does
    // not announce the start twice. The first event to pass takes the state from 0xF to 0x1F and
    // follows the announcement; later ones go out alone.
    if (setRoleState(Announced, true))
        dispatchEvent(HandlerRoleEvent::ROLE_INFO_INITIALIZED);
    dispatchEvent(name, {.value = value, .result = result});
}

std::vector<int> HandlerRole::listInstances(InstanceKind kind, int64_t /*owner*/) const {
    // The owner is ignored, as this model holds one player. Any kind other than Card is answered
    // with heroes.
    return kind == InstanceKind::Card ? getPlainCards() : getPlainHeroes();
}

} // namespace qf
