#pragma once

#include "base/events/Subscriptions.h"
#include "protocol/IMsg.h"

#include <map>

namespace qf {

/// Shows the "please wait" dialog from the sending of an AwaitedRequest to its answer. Features need not call it.
class MsgDelayMgr final : public IEventDispatcher {
public:
    QF_RTTI(MsgDelayMgr, IEventDispatcher);

    /// Never destroyed.
    static MsgDelayMgr* getInstance();

    bool initialize();
    void terminate();
    /// Gives up every wait.
    void reset();
    void onConnectionBreak() { reset(); }

    /// A line for each awaited answer.
    std::string getWaitingMsgIds() const;

private:
    MsgDelayMgr() = default;

    void onSendMessage(MsgId request);
    void onDispatchMessage(MsgId id);

    Subscriptions m_subscriptions{*this};
    /// From an answer to the server time at which the wait for it lapses.
    std::map<MsgId, int64_t> m_deadlines;
};

} // namespace qf
