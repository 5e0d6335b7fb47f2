#pragma once

#include "game/login/model/IPlatformBindHandler.h"

#include <memory>

namespace qf {

/// Attaches a platform identity to the current account, so that the player can sign in with it later.
class HandlerPlatformBind final : public IMsgHandler {
public:
    QF_RTTI(HandlerPlatformBind, IMsgHandler);

    using Receiver = Callback<const HandlerPlatformBindEvent&>;

    static HandlerPlatformBind* getInstance();

    bool initialize() override;
    void terminate() override;
    bool reset() override;

    /// The receiver replaces any earlier one, and hears one result; a guest binding has none.
    /// False for a platform that has no handler.
    bool startBind(LOGIN_PLATFORM platform, Receiver receiver = {});

private:
    void addHandler(std::unique_ptr<IPlatformBindHandler> handler);
    void onPlatformBindResult(const HandlerPlatformBindEvent& event);

    std::vector<std::unique_ptr<IPlatformBindHandler>> m_handlers;
    Receiver m_receiver;
};

} // namespace qf
