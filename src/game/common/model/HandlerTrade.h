#pragma once

#include "base/events/Hook.h"
#include "net/IMsgHandler.h"
#include "protocol/records/Kinds.h"

#include <string>

namespace qf {

struct PayOptions {
    /// What the player is asked before cash is spent; translated rich text. Empty for the usual question.
    std::string question;
    /// Ask that question, unless the player has switched it off.
    bool confirm = true;
    /// When cash is short, offer ways to get more.
    bool offerCash = true;
    /// When another currency is short, say so.
    bool showTip = true;
    /// The balance is short, or the player has declined.
    Callback<> onRefused;
};

/// The check ahead of every purchase. It takes nothing: `onPaid` sends the request, and the server charges.
///
///     pay(money_type::Cash, price, {this, &PanelShop::sendRefresh});
///
/// The outcome comes in a later update, never during the call, and only to this caller.
/// Returns whether the balance covers the amount.
bool pay(money_type money, int64_t amount, const Callback<>& onPaid, const PayOptions& options = {});
/// Only the currencies that are traded can pass; see Currency.
bool pay(EShopMoney money, int64_t amount, const Callback<>& onPaid, const PayOptions& options = {});

/// Does the work of `pay`.
class HandlerTrade final : public IMsgHandler {
public:
    QF_RTTI(HandlerTrade, IMsgHandler);

    struct Hooks {
        /// The premium store's page, where cash is bought. The shops fill it in.
        Hook<void()> openMallUI{"HandlerTrade.openMallUI"};
        /// Where cash is earned rather than bought.
        Hook<void()> openAchievements{"HandlerTrade.openAchievements"};
    } hooks;

    static HandlerTrade* getInstance();

    bool initialize() override;
    void terminate() override;
    /// Outcomes that are on their way are dropped.
    bool reset() override;

    bool isMoneyEnough(money_type money, int64_t amount, const Callback<>& onPaid, const PayOptions& options = {});
    /// Asks `message` first, whatever the setting, and checks the cash on a yes.
    void noticeWithCash(int64_t amount, std::string message, const Callback<>& onPaid,
                        const Callback<>& onRefused = {});

    static money_type getMoneyType(EShopMoney money);

    /// The device's key of the next setting, the same for every player.
    static constexpr const char* kChargeWarnKey = "CHARGE_WARN_STATE";
    /// The setting: whether the player wants to be asked before cash is spent. It is on until it is stored.
    static bool getChargeWarn();
    static void setChargeWarn(bool warn);

private:
    HandlerTrade() = default;

    void verifyCashTrade(const Callback<>& onPaid, const PayOptions& options);
    void offerMoreCash(const Callback<>& onRefused);
    void deliver(const Callback<>& outcome);

    int m_session = 0;
};

} // namespace qf
