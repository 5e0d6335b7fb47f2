#pragma once

#include "base/events/EventDispatcherMgr.h"
#include "net/IMsgMgr.h"

#include <memory>
#include <utility>

namespace qf {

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
