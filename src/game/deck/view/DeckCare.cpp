/*
 * Turns a press on a button's revive or cure control into a request to the mode, in two stages.
 * The press is first stored as the pending copy, priced, checked against the player's gold and
 * cash, and put as a question. A yes prices the copy again and then sends the request or says that
 * nothing is left to do. Both kinds of question share the one pending copy, and m_source picks the
 * mode at every step, so both must still fit when the answer comes. Results arrive through the
 * card library's events.
 */
#include "game/deck/view/DeckCare.h"

#include "base/Translate.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/cards/view/CardFastList.h"
#include "game/cards/view/HeroFastList.h"
#include "game/cards/view/IButtonHero.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/Prompts.h"

#include <algorithm>
#include <string_view>

namespace qf {
namespace {

/// How a mode words the care of its copies. A mode that is not listed has no words for "done already".
struct CareWords {
    GameDefine::INSTANCE_SRC source;
    std::string_view relivedYet;
    std::string_view recoveredYet;
    /// Whether its cure is priced in gold before cash.
    bool curesForGold = false;
};

// A key left empty means that the mode says nothing in that case, as tellDone checks for it.
constexpr CareWords kCareWords[] = {
    {GameDefine::INSTANCE_SRC_CRUSADE, "CRUSADE_RELIVE_SUCC_YET", ""},
    {GameDefine::INSTANCE_SRC_WAR, "CRUSADE_RELIVE_SUCC_YET", "WAR_RECOVER_SUCC_YET"},
    {GameDefine::INSTANCE_SRC_LEGION_NEW_WAR, "NEWWAR_RELIVE_SUCC_YET", "NEWWAR_RECOVER_SUCC_YET", true},
};

const CareWords* wordsOf(GameDefine::INSTANCE_SRC source) {
    // A mode without a row yields null, so callers must test the result before they read its
    // words.
    const auto* found = std::ranges::find(kCareWords, source, &CareWords::source);
    return found == std::end(kCareWords) ? nullptr : found;
}

/// The buttons of a list, whose item windows it reuses as it scrolls.
template <class Button, class List>
void forEachButton(List& list, auto visit) {
    for (IWindow* child : list.getChildren()) {
        // Children of another type are skipped, so the list may hold other windows beside its
        // buttons.
        if (auto* button = dynamic_cast<Button*>(child))
            visit(*button);
    }
}

template <class Button>
Button* findButton(const IWindow& list, auto shows) {
    for (IWindow* child : list.getChildren()) {
        if (auto* button = dynamic_cast<Button*>(child); button && shows(*button))
            return button;
    }
    return nullptr;
}

} // namespace

void DeckCare::start(INSTANCE_SRC source, const Listener& listener, bool ticks) {
    // Ending the earlier run first keeps a second start from hearing each update twice, and ends
    // an old timer even when `ticks` is now false.
    stop();
    setSource(source);
    m_updates.listen(*HandlerCardsInfo::getInstance(),
                     {HandlerCardsInfoEvent::CARD_REBORN_UPDATE, HandlerCardsInfoEvent::HERO_REBORN_UPDATE,
                      HandlerCardsInfoEvent::CARD_RECOVER_UPDATE, HandlerCardsInfoEvent::HERO_RECOVER_UPDATE},
                     [onUpdate = listener.onUpdate](const HandlerCardsInfoEvent& event) { onUpdate(event); });
    if (ticks)
        m_ticks = everySecond(listener.onTick);
}

void DeckCare::stop() {
    // m_source and m_pending stay as they are, so a question still open can be answered after
    // this.
    m_updates.clear();
    m_ticks = {};
}

void DeckCare::watch(CardFastList& cards) {
    forEachButton<IButtonCard>(cards, [this](IButtonCard& button) {
        // The lists reuse their buttons, so watch may meet one it has already set up. Without this
        // removal a second pair of handlers would be added, and one press would ask twice.
        button.unregisterEvent(&m_owner);
        // The handlers keep the button and read its id at the press, because by then it may show
        // another copy than it does now.
        IButtonCard* pressed = &button;
        button.registerEvent(ICardEvent::BTN_REBORN_CLICKED, &m_owner,
                             [this, pressed] { relive(InstanceKind::Card, pressed->getCardData().m_llInsId); });
        button.registerEvent(ICardEvent::BTN_RECOVER_CLICKED, &m_owner,
                             [this, pressed] { recover(InstanceKind::Card, pressed->getCardData().m_llInsId); });
        button.updateReborn();
        button.updateRecover();
    });
}

void DeckCare::watch(HeroFastList& heroes) {
    forEachButton<IButtonHero>(heroes, [this](IButtonHero& button) {
        button.unregisterEvent(&m_owner);
        IButtonHero* pressed = &button;
        button.registerEvent(IHeroEvent::BTN_REBORN_CLICKED, &m_owner,
                             [this, pressed] { relive(InstanceKind::Hero, pressed->getHeroData().m_nInstId); });
        button.registerEvent(IHeroEvent::BTN_RECOVER_CLICKED, &m_owner,
                             [this, pressed] { recover(InstanceKind::Hero, pressed->getHeroData().m_nInstId); });
        button.updateReborn();
        button.updateRecover();
    });
}

// Registers nothing, unlike watch, so it can run every second without touching the handlers.
void DeckCare::refresh(CardFastList& cards, HeroFastList& heroes, bool mayChoose) {
    forEachButton<IButtonCard>(cards, [mayChoose](IButtonCard& button) {
        button.updateReborn();
        button.updateRecover();
        button.setToggleEnable(mayChoose);
    });
    forEachButton<IButtonHero>(heroes, [mayChoose](IButtonHero& button) {
        button.updateReborn();
        button.updateRecover();
        button.setToggleEnable(mayChoose);
    });
}

IButtonCard* DeckCare::findCard(const CardFastList& cards, int64_t insId) {
    // Compares the whole 64-bit id, not the low half that m_pending keeps.
    return findButton<IButtonCard>(
        cards, [insId](const IButtonCard& button) { return button.getCardData().m_llInsId == insId; });
}

IButtonHero* DeckCare::findHero(const HeroFastList& heroes, int insId) {
    return findButton<IButtonHero>(
        heroes, [insId](const IButtonHero& button) { return button.getHeroData().m_nInstId == insId; });
}

// A mode without a price asks at 0 as well; its yes sends nothing.
void DeckCare::relive(InstanceKind kind, int64_t insId) {
    // A new press replaces the pending copy, and the answer reads it from here. The cast keeps the
    // low 32 bits of the id: 4294967301, which is 2^32 + 5, becomes 5.
    m_pending = {.kind = kind, .insId = static_cast<int>(insId)};
    const CarePrice price = mode().getRelivePrice(kind, m_pending.insId).value_or(CarePrice{});
    // This price serves the money check and the wording of the question; onReliveConfirmed asks
    // the mode for a fresh one.
    payThen(price, {&m_owner, [this, price] { askRelive(price); }});
}

void DeckCare::recover(InstanceKind kind, int64_t insId) {
    m_pending = {.kind = kind, .insId = static_cast<int>(insId)};
    const CarePrice price = mode().getRecoverPrice(kind, m_pending.insId).value_or(CarePrice{});
    payThen(price, {&m_owner, [this, price] { askRecover(price); }});
}

void DeckCare::payThen(const CarePrice& price, Callback<> next) {
    // The player is asked by askRelive or askRecover afterwards, so the payment helper must not
    // put a question of its own.
    const PayOptions check{.confirm = false};
    const auto payCash = [price, next, check] {
        if (price.cash > 0)
            pay(money_type::Cash, price.cash, next, check);
        else
            next();
    };
    // The two checks are chained, so `next` runs after both have passed. A price of 500 gold and
    // 20 cash checks 500 gold, then 20 cash, then calls `next`; one of 20 cash goes straight to
    // the cash; one of 0 and 0 calls `next` at once.
    if (price.gold > 0)
        pay(money_type::Gold, price.gold, {&m_owner, payCash}, check);
    else
        payCash();
}

void DeckCare::askRelive(CarePrice price) {
    confirm(trMarkup("COMMON_RELIVE_CONFIRM", price.cash), {&m_owner, [this] { onReliveConfirmed(); }},
            {.closeButton = true});
}

void DeckCare::askRecover(CarePrice price) {
    const CareWords* words = wordsOf(m_source);
    std::string text = trMarkup("COMMON_RECOVER_CONFIRM", price.cash);
    // A mode that cures for gold names the cash only when there is some: 300 gold and 0 cash uses
    // the text with one figure, 300 gold and 5 cash the one with both. Other modes keep the text
    // with the cash figure.
    if (words && words->curesForGold)
        text = price.cash < 1 ? trMarkup("COMMON_RECOVER_CONFIRM_COIN_#0", price.gold)
                              : trMarkup("COMMON_RECOVER_CONFIRM_COIN_CASH_#0_#1", price.gold, price.cash);
    confirm(std::move(text), {&m_owner, [this] { onRecoverConfirmed(); }}, {.closeButton = true});
}

void DeckCare::onReliveConfirmed() {
    // The copy may have risen by itself while the player thought.
    const std::optional<CarePrice> price = mode().getRelivePrice(m_pending.kind, m_pending.insId);
    // Three outcomes: a price still due sends the request, a price no longer due tells the player
    // so, and no price at all ends without a word.
    if (price && price->isDue())
        mode().requestRelive(m_pending.kind, m_pending.insId);
    else if (price)
        tellDone(true);
}

void DeckCare::onRecoverConfirmed() {
    // Priced afresh for the same reason as a revival, since the copy's state can change while the
    // question is open.
    const std::optional<CarePrice> price = mode().getRecoverPrice(m_pending.kind, m_pending.insId);
    if (price && price->isDue())
        mode().requestRecover(m_pending.kind, m_pending.insId);
    else if (price)
        tellDone(false);
}

void DeckCare::tellDone(bool ofRelive) const {
    const CareWords* words = wordsOf(m_source);
    // An unlisted mode gets an empty key here, which the test below treats like a listed mode
    // without words.
    const std::string_view key = !words ? std::string_view() : ofRelive ? words->relivedYet : words->recoveredYet;
    if (!key.empty())
        alert(tr(key));
}

} // namespace qf
