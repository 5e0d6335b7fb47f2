#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/model/Question.h"
#include "game/login/model/HandlerLogin.h"
#include "timeline/TimeLine.h"

namespace qf {

/// Logs in to the game server. After a failure the player tries again, waits, or leaves the game.
class HandlerLoginATL final : public TimeLine {
public:
    HandlerLoginATL() : TimeLine("HandlerLoginATL") {}

private:
    void onStart() override;
    bool onInternalUpdate(float) override { return m_result != HandlerLoginEvent::RESULT::Ok; }
    void onInternalStop() override { m_subscriptions.clear(); }
    void onInternalAbort() override { m_subscriptions.clear(); }

    void startLogin();
    void onLoginResult(const HandlerLoginEvent& event);
    void showConnectionFailedDialog();
    /// Yes tries again, the close button or the back key leaves the game, and No only closes the box.
    void onConnectionFailedAnswer(const MsgBoxEvent& answer);
    /// Once more, or after a failed check of the session, with a new one.
    void retry();

    Subscriptions m_subscriptions{*this};
    /// Of the latest attempt.
    std::optional<HandlerLoginEvent::RESULT> m_result;
};

} // namespace qf
