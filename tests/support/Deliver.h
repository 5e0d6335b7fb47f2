#pragma once

#include "base/events/EventDispatcherMgr.h"
#include "base/events/IEventDispatcher.h"
#include "net/IMsgMgr.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace qf {

/// The server's time, in seconds, at which the handlers' tests stand.
inline constexpr int64_t kNow = 1'800'000'000;

/// A listener that a test hands to the events that a delivered message raises.
struct EventProbe : IEventDispatcher {};

/// Hands the message to its subscribers as a frame does with one that the network has brought: it joins the message
/// queue, the queue is dispatched, and the events raised on it reach their listeners.
///
///     MsgMazeRollDice answer;
///     answer.points = 3;
///     deliverMessage(answer);
template <class Msg>
void deliverMessage(Msg message) {
    IMsgMgr::getInstance()->addDispatchMessage(std::make_unique<Msg>(std::move(message)));
    IMsgMgr::getInstance()->dispatchMessageQueue();
    EventDispatcherMgr::getInstance()->dispatchEvents();
}

} // namespace qf
