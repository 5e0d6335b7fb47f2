/*
 * Hands a bind request to the first handler that serves the platform, and passes that handler's
 * result on to the receiver given with the request. Handlers answer through PLATFORM_BIND_RESULT,
 * so initialize has to fill the list before startBind can find one.
 */
#include "game/login/model/HandlerPlatformBind.h"

#include "base/Log.h"
#include "game/login/model/PlatformBindHandlers.h"

#include <utility>

namespace qf {

HandlerPlatformBind* HandlerPlatformBind::getInstance() {
    static auto* const instance = new HandlerPlatformBind;
    return instance;
}

bool HandlerPlatformBind::initialize() {
    addHandler(std::make_unique<GooglePlatformBindHandler>());
    addHandler(std::make_unique<GameCenterPlatformBindHandler>());
    addHandler(std::make_unique<GuestPlatformBindHandler>());
    return true;
}

void HandlerPlatformBind::addHandler(std::unique_ptr<IPlatformBindHandler> handler) {
    handler->registerEvent(HandlerPlatformBindEvent::PLATFORM_BIND_RESULT, this,
                           &HandlerPlatformBind::onPlatformBindResult);
    handler->initialize();
    m_handlers.push_back(std::move(handler));
}

void HandlerPlatformBind::terminate() {
    reset();
    m_handlers.clear();
}

bool HandlerPlatformBind::reset() {
    m_receiver = {};
    for (const auto& handler : m_handlers)
        handler->reset();
    return true;
}

bool HandlerPlatformBind::startBind(LOGIN_PLATFORM platform, Receiver receiver) {
    // Stored before a handler starts, so that a result reported from within its startBind already
    // finds the receiver.
    m_receiver = std::move(receiver);
    for (const auto& handler : m_handlers) {
        if (handler->canHandler(platform))
            return handler->startBind();
    }
    logDebug("can not bind to platform=%d", platform);
    return false;
}

void HandlerPlatformBind::onPlatformBindResult(const HandlerPlatformBindEvent& event) {
    // The member is emptied before the call, so a receiver that starts another bind from here
    // keeps the new receiver it sets.
    std::exchange(m_receiver, {})(event);
}

} // namespace qf
