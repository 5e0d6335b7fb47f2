/*
 * Fills one table of creators by id from the three message lists when getInstance first runs, then
 * answers lookups from it, as decodeFrame does for each frame it reads.
 */
#include "net/MsgRegistry.h"

#include "base/Log.h"
#include "net/TransportMessages.h"
#include "net/local/LocalMessages.h"
#include "protocol/Registry.h"

namespace qf {

MsgRegistry* MsgRegistry::getInstance() {
    // Allocated and not deleted here, so no static destructor takes the table from a thread still
    // decoding at exit.
    static auto* const instance = new MsgRegistry;
    return instance;
}

MsgRegistry::MsgRegistry() {
    // The order decides a clash: for an id in two lists, the earlier list's creator stays.
    for (const MessageTypes family : {transportMessages(), localMessages(), protocolMessages()}) {
        for (const MessageType& type : family)
            addMsgFuncCreator(type.id, type.create);
    }
}

bool MsgRegistry::addMsgFuncCreator(MsgId id, Creator creator) {
    const bool added = m_creators.emplace(id, creator).second;
    if (!added)
        logError("duplicate add message func creator %d", id);
    return added;
}

MsgRegistry::Creator MsgRegistry::findMsgFuncCreator(MsgId id) const {
    const auto found = m_creators.find(id);
    return found == m_creators.end() ? nullptr : found->second;
}

std::unique_ptr<IMsg> MsgRegistry::createMessage(MsgId id) const {
    const Creator create = findMsgFuncCreator(id);
    return create ? create() : nullptr;
}

} // namespace qf
