#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/model/AwaitedRequests.h"
#include "protocol/IMsg.h"

#include <map>

namespace qf {

struct MsgDelayMgrEvent : Event<MsgDelayMgrEvent> {
    /// A server's answer is later than its time limit: the connection stands, but has stopped carrying answers.
    QF_EVENT(ANSWER_OVERDUE);

    MsgId answer = 0;
    /// It was awaited across a reconnect already, which has not brought it either.
    bool outlivedReconnect = false;
};

/// Shows the "please wait" dialog from the sending of an AwaitedRequest to its answer, for no longer than the request's
/// time limit. Features need not call it. The first part of an answer ends its wait, but for a battle's, which is
/// awaited to its last part: each part shows that it is on its way, and its limit runs afresh.
///
/// A lost server answer is not given up: the connection is made again (see HandlerLogin), the server sends again what
/// the client has missed, and the client what the server has, so the answer comes after all and whatever waits for it
/// is let go by its own guard. The break takes the spinner down; the next awaited request brings it back. It listens
/// from the step before the lobby on: the way into the game has no time limits, and waits for its answers.
class MsgDelayMgr final : public IEventDispatcher {
public:
    QF_RTTI(MsgDelayMgr, IEventDispatcher);

    /// How often the time limits are looked at.
    static constexpr float kCheckSeconds = 1;

    /// Never destroyed.
    static MsgDelayMgr* getInstance();

    bool initialize();
    void terminate();
    /// Gives up every wait, and takes the spinner down.
    void reset();
    /// Gives up every wait, for a new session; the spinner goes only if it stood for them.
    void giveUpWaits();

    /// A line for each awaited answer.
    std::string getWaitingMsgIds() const;
    /// Whether the server's time limits run: a connection stands that can bring their answers.
    bool isConnected() const { return m_isConnected; }

    // The connection's news, from HandlerLogin.

    /// The server's time limits stand still until the reconnect. The spinner goes, whoever put it up; the waits stay
    /// listed for the next awaited request to show.
    void onConnectionBreak();
    void onReconnected();

private:
    enum class Peer { Server, Host };

    struct Wait {
        Peer peer = Peer::Server;
        int32_t timeLimitSeconds = 0;
        /// What else ends it, by the request's row.
        std::array<MsgId, AwaitedRequest::kMaxRefusals> refusals{};
        /// On the monotonic clock; on the server's for a wait that lapses at a message.
        double deadline = 0;
        bool outlivedReconnect = false;
        bool lapsesAtAMessage = false;
        bool awaitsLastPart = false;
    };

    MsgDelayMgr() = default;

    void onSendMessage(MsgId request) { startWait(request, Peer::Server); }
    void onSendLocalMessage(MsgId request) { startWait(request, Peer::Host); }
    void startWait(MsgId request, Peer peer);
    void onDispatchMessage(MsgId id, bool completesAnswer);
    /// A part of an answer, or of a refusal, that more parts follow: the waits for the last part run afresh.
    void onAnswerPart(MsgId id);
    void checkTimeLimits();
    /// At a message dispatched: the waits that lapse so, once their limits have passed.
    void dropLapsedWaits();
    /// Hides the spinner when nothing is left to wait for.
    void endWait(MsgId answer);
    /// The answer whose wait the message ends, as the answer itself or as a refusal; 0 for none.
    MsgId findEndedWait(MsgId message, bool completesAnswer) const;

    Subscriptions m_subscriptions{*this};
    /// By their answers.
    std::map<MsgId, Wait> m_waits;
    /// The server's time limits stand still while there is no connection to carry an answer.
    bool m_isConnected = true;
    /// Between an overdue answer and the break that it has brought about.
    bool m_isRecovering = false;
};

} // namespace qf
