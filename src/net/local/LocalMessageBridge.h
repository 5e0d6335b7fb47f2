#pragma once

#include "platform/system/ISystemUtil.h"

#include <span>

namespace qf {

/// Frames the messages of ISystemUtil::sendLocalMessage and hands them to the host.
class LocalMessageBridge final : private ISystemUtil::LocalMessageSender {
public:
    /// A host calls this before anything else, and before another thread can call decodeLocalMsg.
    static void install();

private:
    bool send(const IMsg& message) override;
    void sendTapjoyActionComplete(std::string_view actionId) override;
};

/// Queues the messages that the host has sent, from any thread. A frame that is cut off is discarded.
void decodeLocalMsg(std::span<const uint8_t> frames);

} // namespace qf
