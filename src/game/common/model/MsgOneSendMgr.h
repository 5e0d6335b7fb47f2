#pragma once

#include "base/events/Subscriptions.h"
#include "protocol/IMsg.h"

#include <set>

namespace qf {

/// Sends a request only if nobody has sent one of its kind in this session.
class MsgOneSendMgr final : public IEventDispatcher {
public:
    QF_RTTI(MsgOneSendMgr, IEventDispatcher);

    /// Never destroyed.
    static MsgOneSendMgr* getInstance();

    bool initialize();
    void terminate();
    void reset() { m_sentIds.clear(); }

    bool isSended(MsgId id) const { return m_sentIds.contains(id); }
    bool sendMessage(const IMsg& message);

private:
    MsgOneSendMgr() = default;

    Subscriptions m_subscriptions{*this};
    std::set<MsgId> m_sentIds;
};

} // namespace qf
