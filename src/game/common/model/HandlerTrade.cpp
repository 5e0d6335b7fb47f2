/*
 * Decides whether a purchase may go ahead and reports the decision through one of two callbacks.
 * Both `pay` overloads end in `isMoneyEnough`, which compares the balance and then branches: cash
 * may pass through a question, other currencies go straight on, and a shortfall leads to an offer
 * or a notice. Each branch ends in `deliver`, which posts the callback as an event stamped with
 * the current session. The listener set up by `initialize` runs it, so no outcome arrives before
 * that call or after `terminate`.
 */
#include "game/common/model/HandlerTrade.h"

#include "game/common/model/Currency.h"
#include "game/common/model/Prompts.h"
#include "platform/settings/Cache.h"

namespace qf {
namespace {

/// Carries an outcome into the next update. It is private, so that no purchase can hear of another's.
struct HandlerTradeEvent : Event<HandlerTradeEvent> {
    static constexpr Name TRADEEVENT_CASH_BUY_VERIFY{"cash_buy_verify"};

    Callback<> outcome;
    int session = 0;
};

} // namespace

bool pay(money_type money, int64_t amount, const Callback<>& onPaid, const PayOptions& options) {
    return HandlerTrade::getInstance()->isMoneyEnough(money, amount, onPaid, options);
}

bool pay(EShopMoney money, int64_t amount, const Callback<>& onPaid, const PayOptions& options) {
    return pay(HandlerTrade::getMoneyType(money), amount, onPaid, options);
}

HandlerTrade* HandlerTrade::getInstance() {
    static auto* instance = new HandlerTrade;
    return instance;
}

bool HandlerTrade::initialize() {
    registerEvent(HandlerTradeEvent::TRADEEVENT_CASH_BUY_VERIFY, this, [this](const HandlerTradeEvent& event) {
        // An outcome posted in session 3 is skipped once `reset` has moved the counter to 4.
        if (event.session == m_session)
            event.outcome();
    });
    return true;
}

void HandlerTrade::terminate() {
    unregisterEvent(this);
    reset();
}

bool HandlerTrade::reset() {
    ++m_session;
    return true;
}

bool HandlerTrade::isMoneyEnough(money_type money, int64_t amount, const Callback<>& onPaid,
                                 const PayOptions& options) {
    const Currency& currency = Currency::of(money);
    // A balance equal to the amount passes: 100 covers 100, 99 does not. An untraded currency
    // fails before its balance is read.
    const bool isEnough = currency.isTraded() && currency.getBalance() >= amount;
    const bool isCash = money == money_type::Cash;

    if (isEnough && isCash) {
        verifyCashTrade(onPaid, options);
    } else if (isEnough) {
        deliver(onPaid);
    } else if (isCash && options.offerCash) {
        offerMoreCash(options.onRefused);
    } else {
        if (!isCash && options.showTip)
            noticeText(tr("Your #0 is not enough", currency.isTraded() ? tr(currency.tradeNameKey) : ""),
                       {.slideIn = false});
        deliver(options.onRefused);
    }
    // True does not mean paid: the player may still decline the cash question, so callers must
    // wait for the callback.
    return isEnough;
}

void HandlerTrade::verifyCashTrade(const Callback<>& onPaid, const PayOptions& options) {
    if (!options.confirm || !getChargeWarn()) {
        deliver(onPaid);
        return;
    }
    const auto onAnswer = [this, onPaid, onRefused = options.onRefused](const MsgBoxEvent& answer) {
        // The toggle only stores the setting and delivers neither callback; a checked box stores
        // false, which makes later cash purchases skip the question.
        if (answer.button == MsgBoxEvent::Toggle)
            setChargeWarn(!answer.toggleChecked);
        else
            deliver(answer.button == MsgBoxEvent::Yes ? onPaid : onRefused);
    };
    ask({.message = options.question.empty() ? tr("Do you want to do the exchange?") : options.question,
         .buttons = MsgBoxEvent::Yes | MsgBoxEvent::No | MsgBoxEvent::Toggle,
         .noText = tr("NO"),
         .toggleText = tr("bu zai tan chu ci lei ti shi, ke zai xi tong she zhi zhong kai qi")},
        {this, onAnswer});
}

void HandlerTrade::offerMoreCash(const Callback<>& onRefused) {
    const auto onAnswer = [this, onRefused](const MsgBoxEvent& answer) {
        // Every answer refuses this purchase, even one that opens a page to get cash, so the
        // player has to start it again.
        deliver(onRefused);
        if (answer.button == MsgBoxEvent::Yes)
            hooks.openAchievements();
        if (answer.button == MsgBoxEvent::No)
            hooks.openMallUI();
    };
    ask({.message = tr("tong guo yi xia tu jing huo de jing zuan"),
         .buttons = MsgBoxEvent::Yes | MsgBoxEvent::No | MsgBoxEvent::Close,
         .yesText = tr("earn gems"),
         .noText = tr("buy more")},
        {this, onAnswer});
}

void HandlerTrade::noticeWithCash(int64_t amount, std::string message, const Callback<>& onPaid,
                                  const Callback<>& onRefused) {
    // The player has already agreed to `message`, so `confirm` is off to avoid a second question.
    // The callbacks are captured by value because the answer comes after this function has
    // returned.
    const auto check = [=] { pay(money_type::Cash, amount, onPaid, {.confirm = false, .onRefused = onRefused}); };
    confirm(std::move(message), {this, check}, {.onNo = onRefused});
}

void HandlerTrade::deliver(const Callback<>& outcome) {
    dispatchEvent(HandlerTradeEvent::TRADEEVENT_CASH_BUY_VERIFY, {.outcome = outcome, .session = m_session});
}

money_type HandlerTrade::getMoneyType(EShopMoney money) {
    return Currency::of(money).getTradedMoney();
}

bool HandlerTrade::getChargeWarn() {
    return Cache::getBool(kChargeWarnKey, true);
}

void HandlerTrade::setChargeWarn(bool warn) {
    Cache::setBool(kChargeWarnKey, warn);
    Cache::flush();
}

} // namespace qf
