/*
 * Passes local messages to a hook that must be set beforehand, and derives the texture budget from
 * the physical memory.
 */
#include "platform/system/ISystemUtil.h"

#include "platform/system/MemoryFigures.h"

namespace qf {
namespace {

ISystemUtil::LocalMessageSender* localMessageSender = nullptr;

} // namespace

void ISystemUtil::setLocalMessageSender(LocalMessageSender* sender) {
    localMessageSender = sender;
}

bool ISystemUtil::sendLocalMessage(const IMsg& message) {
    // Without a sender the result is false, and the message is dropped rather than kept.
    return localMessageSender && localMessageSender->send(message);
}

void ISystemUtil::TapjoyActionComplete(std::string_view actionId) {
    if (localMessageSender)
        localMessageSender->sendTapjoyActionComplete(actionId);
}

int64_t ISystemUtil::getMaxTextureMemoryUsage() const {
    return textureBudgetFor(getTotalPhysicsMemory());
}

} // namespace qf
