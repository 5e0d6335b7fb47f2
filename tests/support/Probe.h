#pragma once

#include "net/IMsgHandler.h"

namespace qf {

/// A handler that a test subscribes from outside, to hear the messages that reach the client.
///
///     Probe probe;
///     probe.subscribe([&](const MsgPong& pong) { heard.push_back(pong.clientTimeMs); });
struct Probe : IMsgHandler {
    bool initialize() override { return true; }
    void terminate() override {}
    bool reset() override { return true; }

    using IMsgHandler::subscribe;
};

} // namespace qf
