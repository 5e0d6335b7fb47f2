#include "protocol/Registry.h"

#include "protocol/messages/Session.h"

#include <algorithm>

namespace qf {
namespace {

constexpr MessageTypes (*kFamilies[])() = {
    // The session
    sessionMessages,

    // The player, the campaign and the early features

    // Guilds, the crusade and the peak arena

    // Gems, the tower, hunts, the mine and the faction war

    // Equipment, the guild war and the late events
};

std::vector<MessageType> gatherFamilies() {
    std::vector<MessageType> types;
    for (const auto family : kFamilies)
        std::ranges::copy(family(), std::back_inserter(types));
    std::ranges::sort(types, {}, &MessageType::id);
    return types;
}

} // namespace

MessageTypes protocolMessages() {
    // Never destroyed: a receive thread may still be decoding while the process exits.
    static const auto* const types = new std::vector(gatherFamilies());
    return *types;
}

std::unique_ptr<IMsg> createProtocolMessage(MsgId id) {
    const MessageTypes types = protocolMessages();
    const auto found = std::ranges::lower_bound(types, id, {}, &MessageType::id);
    return found != types.end() && found->id == id ? found->create() : nullptr;
}

} // namespace qf
