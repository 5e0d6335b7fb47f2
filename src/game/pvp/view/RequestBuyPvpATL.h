#pragma once

#include "base/events/AwaitOnce.h"
#include "protocol/messages/Tournament.h"
#include "timeline/TimeLine.h"

namespace qf {

struct HandlerPvpEvent;

/// Buys an arena convenience: the end of a ladder or peak-arena cool-down, ladder challenges, or protection from
/// robbers. It asks the server's price, lets the player decide, buys, and tells the outcome. The counts and times that
/// change come through the handler's own messages.
class RequestBuyPvpATL final : public TimeLine {
public:
    using CHARGE_TYPE = MsgChargeTounament::CHARGE_TYPE;

    /// Starts the purchase on the root timeline. The server's answers may take as long as they take: the step waits.
    static void start(CHARGE_TYPE type);

    explicit RequestBuyPvpATL(CHARGE_TYPE type, std::string name = "RequestBuyPvpATL");

    /// The question for that price; #1 of the protection's is its length.
    static std::string confirmationText(CHARGE_TYPE type, int32_t price, int32_t seconds);
    static std::string outcomeText(int32_t result);

protected:
    void onStart() override;
    bool onInternalUpdate(float dt) override;

private:
    void onChargeSimulateResult(const HandlerPvpEvent& event);
    void onConfirmed();
    void onChargeResult(const HandlerPvpEvent& event);
    void finish();

    CHARGE_TYPE m_type;
    bool m_running = true;
    AwaitOnce<RequestBuyPvpATL> m_answer{*this};
};

} // namespace qf
