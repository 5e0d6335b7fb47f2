/*
 * Runs the login and game listeners on loopback and carries out what clients ask. Control enters
 * through settle or the background thread, and both start a round and then serve. There each frame
 * passes through answer, which decodes and records it, then respond, which settles its fate, then
 * respondNow, which runs the registered answer. The game sessions share one outbox. The lock is
 * recursive because an answer may call back into the server, for example to push.
 */
#include "sandbox/server/MessageServer.h"

#include "base/Digest.h"
#include "base/Log.h"
#include "base/StreamReader.h"
#include "base/TimeUtil.h"
#include "net/IMsgMgr.h"
#include "protocol/Registry.h"
#include "protocol/messages/Session.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace qf {
namespace {

// Beyond this the oldest requests are dropped, so received looks through the latest 4096 at most.
constexpr size_t kKeptRequests = 4096;
constexpr int kBackgroundPollMs = 20;
constexpr int kSettlePollMs = 1;
/// Real time, whatever a manual clock says. Only a fault ever takes this long.
constexpr std::chrono::seconds kSettlePatience{30};

void answerPing(Session& session, const MsgPing& ping) {
    MsgPong pong;
    pong.clientTimeMs = ping.clientTimeMs;
    pong.serverTime = TimeUtil::getNowTimeStamp();
    session.send(pong);
}

} // namespace

MessageServer::Listener::Listener(Session::Listener listenerKind)
    : kind(listenerKind), socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    // The port is left at zero, so bind picks a free one. getsockname then writes the chosen port
    // back into the address, from which it is read below.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t length = sizeof address;
    // Accepted sockets inherit it.
    constexpr int kOn = 1;
    setsockopt(socket.get(), IPPROTO_TCP, TCP_NODELAY, &kOn, sizeof kOn);
    if (bind(socket.get(), generic, length) || listen(socket.get(), SOMAXCONN) ||
        getsockname(socket.get(), generic, &length))
        logError("sandbox: cannot listen on %s: %s", kHost, std::strerror(errno));
    port = ntohs(address.sin_port);
}

MessageServer::MessageServer() {
    on(answerPing);
}

MessageServer::~MessageServer() {
    // Set before the join, or the loop would never end. The thread checks it once a pass, and its
    // poll lasts at most 20 ms. The join comes before the members that the thread uses are
    // destroyed.
    m_stopping = true;
    if (m_thread.joinable())
        m_thread.join();
}

// Answers

void MessageServer::addAnswer(MsgId id, Answer answer, Standing standing) {
    const auto locked = lock();
    Answers& answers = m_answers[id];
    // One-time answers queue up beside the usual one and leave it in place. A second usual answer
    // is taken just as a replacement; otherwise the first one stays.
    if (standing == Standing::Once)
        answers.once.push_back(std::move(answer));
    else if (standing == Standing::First && answers.usual)
        logError("sandbox: message %d has an answer already", id);
    else
        answers.usual = std::move(answer);
}

void MessageServer::addLoss(MsgId id, Loss loss) {
    const auto locked = lock();
    m_losses[id].push_back(loss);
}

bool MessageServer::takeLoss(MsgId id, Loss loss) {
    // Only the front of the queue is compared, so faults come in the order they were added. With a
    // refusal ahead of a lost request, the first such request is refused and the second is lost.
    const auto losses = m_losses.find(id);
    if (losses == m_losses.end() || losses->second.empty() || losses->second.front() != loss)
        return false;
    losses->second.pop_front();
    return true;
}

// Returns an empty function if nothing was taught. The caller gets its own copy, so an answer may
// replace itself while it runs.
MessageServer::Answer MessageServer::takeAnswer(MsgId id) {
    Answers& answers = m_answers[id];
    if (answers.once.empty())
        return answers.usual;
    Answer next = std::move(answers.once.front());
    answers.once.pop_front();
    return next;
}

void MessageServer::answer(Session& session, const Frame& frame) {
    const std::shared_ptr<IMsg> request = createProtocolMessage(frame.id);
    if (!request)
        return logError("sandbox: unknown message %d", frame.id);
    const char* const className = request->getRtti()->getClsName();
    if (StreamReader body(frame.getBody()); !request->fromStream(body))
        return logError("sandbox: malformed %s (%d)", className, frame.id);
    // Once a connection is losing requests, the flag is tested first, so later requests use up no
    // further planned losses. Lost requests are not recorded, and observers do not see them.
    if (frame.id != MsgPing::ID && (session.m_isLosingRequests || takeLoss(frame.id, Loss::Request))) {
        session.m_isLosingRequests = true;
        return logInfo("sandbox: loses %s on its way", className);
    }
    // Before the request is answered, so that its own answer is already among the lost.
    if (takeLoss(frame.id, Loss::Answer))
        session.loseAnswers();
    // The held answers go out ahead of the pong, which is sent by respond further down.
    if (frame.id == MsgPing::ID)
        releaseHeldOf(session);
    if (frame.id == MsgClientLoginToG::ID || frame.id == MsgClientReConnect::ID) {
        leaveEarlierSessions(session);
        session.m_hasEntered = true;
    }

    // Recorded before the answer runs, so that an answer finds its own request last in the list.
    m_requests.push_back({request, md5(asText(frame.bytes))});
    for (const auto& observer : m_observers)
        observer(m_requests.back());
    if (m_requests.size() > kKeptRequests)
        m_requests.pop_front();

    respond(session, request);
}

void MessageServer::respond(Session& session, const std::shared_ptr<const IMsg>& request) {
    // A planned refusal comes before chaos and takes no random draw, so it does not shift the
    // sequence that the seed gives.
    if (takeLoss(request->getMsgId(), Loss::Refusal))
        return respondNow(session, *request, true);
    const Chaos::Decision decision = m_chaos ? m_chaos->decide() : Chaos::Decision{};
    if (decision.fate != Chaos::Fate::Answer)
        logInfo("sandbox: chaos: %s %s", Chaos::describe(decision.fate), request->getRtti()->getClsName());
    switch (decision.fate) {
    case Chaos::Fate::Answer: return respondNow(session, *request, false);
    case Chaos::Fate::Refuse: return respondNow(session, *request, true);
    case Chaos::Fate::Delay:
        // A delay of 240 drawn in round 100 comes due in round 340. The answer itself is looked up
        // on release, so a later request of the same kind may take a one-time answer first.
        m_held.push_back({session.m_number, request, m_round + static_cast<uint64_t>(decision.delay)});
        return;
    case Chaos::Fate::LoseAnswer: session.loseAnswers(); return respondNow(session, *request, false);
    // The request has been taken in and counted, so it is carried out: its answer waits in the outbox for the
    // reconnect, as an answer does that the connection breaks before it reaches the client.
    case Chaos::Fate::HangUp: session.close(); return respondNow(session, *request, false);
    case Chaos::Fate::Reset: session.reset(); return respondNow(session, *request, false);
    }
}

void MessageServer::respondNow(Session& session, const IMsg& request, bool refusing) {
    const Answer answer = takeAnswer(request.getMsgId());
    if (!answer)
        return logError("sandbox: no answer to %s (%d)", request.getRtti()->getClsName(), request.getMsgId());
    if (!refusing)
        return answer(session, request);

    // Each keeper captures its state now, before the answer changes it. The answer then runs in
    // full with its messages withheld, because its result is known only afterwards.
    std::vector<std::function<void()>> restorers;
    restorers.reserve(m_keepers.size());
    for (const Keeper& keep : m_keepers)
        restorers.push_back(keep());
    Outbox outbox = m_outbox;
    session.withholdAnswers();
    answer(session, request);
    // Nothing is put back in this case: the changes stay, and the withheld messages go out as they
    // are.
    if (!session.hasWithheldResult()) {
        logInfo("sandbox: %s has no result to refuse, and is answered", request.getRtti()->getClsName());
        return session.releaseWithheld();
    }
    for (const auto& restore : restorers)
        restore();
    // Before the refusal goes out, which it notes as the client counts it.
    m_outbox = std::move(outbox);
    session.refuseWithheld();
}

void MessageServer::releaseHeld(bool all) {
    // The due requests leave m_held before the first of them runs, so none can run twice if an
    // answer leads back here.
    std::vector<Held> due;
    std::erase_if(m_held, [&](const Held& held) {
        const bool isDue = all || held.dueRound <= m_round;
        if (isDue)
            due.push_back(held);
        return isDue;
    });
    for (const Held& held : due) {
        // Sessions are found by number, since the one that sent the request may have been erased
        // since.
        const auto session =
            std::ranges::find_if(m_sessions, [&](const auto& open) { return open->m_number == held.session; });
        if (session != m_sessions.end() && (*session)->isOpen())
            respondNow(**session, *held.request, false);
    }
}

void MessageServer::releaseHeldOf(Session& session) {
    std::vector<Held> due;
    std::erase_if(m_held, [&](const Held& held) {
        const bool isDue = held.session == session.m_number;
        if (isDue)
            due.push_back(held);
        return isDue;
    });
    // Unlike releaseHeld, this does not ask whether the session is open. serve calls it for closed
    // ones too, whose answers are still to be carried out.
    for (const Held& held : due)
        respondNow(session, *held.request, false);
}

void MessageServer::leaveEarlierSessions(const Session& newest) {
    for (const auto& session : m_sessions) {
        if (session.get() == &newest || session->getListener() != Session::Listener::Game || !session->isOpen())
            continue;
        // Before the login that follows forgets what was sent.
        releaseHeldOf(*session);
        session->close();
    }
}

void MessageServer::nextRound() {
    const auto locked = lock();
    // Counted up before the release, so a delay of 1 ends at the very next round.
    ++m_round;
    releaseHeld(false);
    // A connection whose login or reconnect has yet to be read is skipped: the reconnect sends again all that was
    // noted since the client's count, and would send this once more.
    if (m_sessions.empty() || !m_sessions.back()->isOpen() || !m_sessions.back()->m_hasEntered)
        return;
    for (const auto& act : m_clocked)
        act(*m_sessions.back());
}

void MessageServer::setChaos(std::optional<uint32_t> seed) {
    const auto locked = lock();
    if (seed) {
        // Starts a new generator, so giving the same seed again repeats the same decisions from
        // the beginning. Requests already held stay held.
        m_chaos.emplace(*seed);
        return;
    }
    m_chaos.reset();
    releaseHeld(true);
    for (const auto& session : m_sessions) {
        session->findAnswers();
        // Elsewhere a session is flushed at the end of its turn in serve, and this call may come
        // outside of that.
        session->flush();
    }
}

// What a test does and sees

void MessageServer::push(const IMsg& message) {
    withNewestSession([&](Session& session) { session.send(message); });
}

void MessageServer::pushBytes(ByteView bytes) {
    withNewestSession([&](Session& session) { session.sendBytes(bytes); });
}

void MessageServer::cut() {
    withNewestSession(&Session::close);
}

void MessageServer::reset() {
    withNewestSession(&Session::reset);
}

void MessageServer::withNewestSession(const std::function<void(Session&)>& act) {
    const auto locked = lock();
    // A client that has connected but has not been served yet counts as the newest, so it is
    // accepted first. This may grow m_sessions, but the sessions live on the heap and references
    // to them stay good.
    acceptClients();
    if (!m_sessions.empty() && m_sessions.back()->isOpen())
        act(*m_sessions.back());
    else
        logError("sandbox: no client is connected");
}

std::deque<MessageServer::Request> MessageServer::getRequests() const {
    const auto locked = lock();
    // A copy made under the lock, so the caller can walk it while the background thread goes on
    // serving.
    return m_requests;
}

void MessageServer::forgetRequests() {
    const auto locked = lock();
    m_requests.clear();
}

// Serving

void MessageServer::acceptClients() {
    // The login port is emptied first, so when clients wait on both, a game session ends up as the
    // newest.
    for (const Listener* listener : {&m_login, &m_game}) {
        sockaddr_in client{};
        socklen_t length = sizeof client;
        while (Descriptor socket{accept4(listener->socket.get(), reinterpret_cast<sockaddr*>(&client), &length,
                                         SOCK_NONBLOCK | SOCK_CLOEXEC)}) {
            m_sessions.push_back(std::make_unique<Session>(std::move(socket), listener->kind, ntohs(client.sin_port)));
            // Numbers start at 1 and are not reused, so a held request cannot be answered on a
            // later session by mistake.
            m_sessions.back()->m_number = ++m_sessionCount;
            if (listener->kind == Session::Listener::Game)
                m_sessions.back()->m_outbox = &m_outbox;
        }
    }
}

bool MessageServer::serve() {
    const auto locked = lock();
    acceptClients();
    bool heard = false;
    // By index, since an answer that pushes may accept another client.
    for (size_t i = 0; i < m_sessions.size(); ++i) {
        Session& session = *m_sessions[i];
        heard |= session.receive();
        // Whether the session is open is asked again before each frame, because the previous
        // answer may have closed it. Frames behind that one are then left alone.
        while (const std::optional<Frame> frame = session.isOpen() ? session.m_requests.next() : std::nullopt)
            answer(session, *frame);
        if (session.isOpen() && session.m_requests.isBroken()) {
            logError("sandbox: a frame is shorter than its header");
            session.close();
        }
        // What it has taken in, and counted, is carried out all the same: the answers go into the outbox, which sends
        // them again after the reconnect.
        if (!session.isOpen() || session.m_clientHungUp)
            releaseHeldOf(session);
        session.flush();
    }
    // Erased after the loop, so the index and the references used within it hold. A client that
    // hung up goes too, once its held requests have been carried out.
    std::erase_if(m_sessions, [](const auto& session) { return !session->m_socket || session->m_clientHungUp; });
    return heard;
}

void MessageServer::waitForClients(int milliseconds) const {
    std::vector<pollfd> watched{{m_login.socket.get(), POLLIN}, {m_game.socket.get(), POLLIN}};
    {
        const auto locked = lock();
        for (const auto& session : m_sessions)
            watched.push_back(
                {session->m_socket.get(), static_cast<short>(session->m_unsent.empty() ? POLLIN : POLLOUT)});
    }
    // Polls after the lock is released, so other threads can use the server during the wait.
    poll(watched.data(), watched.size(), milliseconds);
}

void MessageServer::serveInBackground() {
    if (m_thread.joinable())
        return;
    m_thread = std::thread([this] {
        while (!m_stopping) {
            // The wait ends early when a client sends something, so a round may be much shorter
            // than 20 ms.
            waitForClients(kBackgroundPollMs);
            nextRound();
            serve();
        }
    });
}

// Waiting for the client

bool MessageServer::isSettled() const {
    const IMsgMgr& client = *IMsgMgr::getInstance();
    const bool connecting = client.isConnecting();
    const IMsgMgr::Traffic traffic = client.getTraffic();
    if (!traffic.live)
        return true;
    if (connecting)
        return false;
    // The client is talking to some other server, for which there is nothing to wait here.
    if (traffic.serverPort != m_login.port && traffic.serverPort != m_game.port)
        return true;

    // Without an open session, the client has yet to be accepted, or to notice that it was cut off.
    const auto locked = lock();
    // The client's local port picks out its session. Equal byte counts in both directions mean
    // that nothing is still on its way: if the client has sent 120 bytes and 100 have been
    // received, 20 are yet to come.
    return std::ranges::any_of(m_sessions, [&](const auto& session) {
        return session->m_clientPort == traffic.localPort && session->isOpen() && session->m_unsent.empty() &&
               session->m_bytesReceived == traffic.bytesSent && session->m_bytesSent == traffic.bytesReceived;
    });
}

void MessageServer::settle() {
    // Once per call and outside the loop, so chaos delays count calls to settle, however many
    // passes the network needs.
    nextRound();
    const auto deadline = std::chrono::steady_clock::now() + kSettlePatience;
    // Settlement is checked just after a pass that heard nothing, as whatever was heard may have
    // led to new messages.
    while (serve() || !isSettled()) {
        if (std::chrono::steady_clock::now() > deadline)
            return logError("sandbox: the connection does not settle");
        waitForClients(kSettlePollMs);
    }
}

void MessageServer::converse() {
    IMsgMgr& client = *IMsgMgr::getInstance();
    IEventDispatcher listener;
    bool dispatched = false;
    client.registerEvent(IMsgMgrEvent::DISPATCH_MESSAGE, &listener, [&] { dispatched = true; });
    do {
        settle();
        // Handling a message may make the client send more, so a pass that dispatched something is
        // followed by another. The flag is cleared each time, and the first pass that dispatches
        // nothing ends the loop.
        client.dispatchMessageQueue();
    } while (std::exchange(dispatched, false));
}

} // namespace qf
