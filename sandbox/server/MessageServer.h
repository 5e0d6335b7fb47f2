#pragma once

#include "sandbox/server/Chaos.h"
#include "sandbox/server/Session.h"

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

namespace qf {

/// The request that an answer takes.
template <class Function>
struct RequestOf : RequestOf<decltype(&Function::operator())> {};
template <class Lambda, class Msg>
struct RequestOf<void (Lambda::*)(Session&, const Msg&) const> : std::type_identity<Msg> {};
template <class Lambda, class Msg>
struct RequestOf<void (Lambda::*)(Session&, const Msg&)> : std::type_identity<Msg> {};
template <class Msg>
struct RequestOf<void (*)(Session&, const Msg&)> : std::type_identity<Msg> {};

/// The sandbox's login server and game server: real TCP on loopback, on ports chosen at start.
///
///     server.on([&player](Session& session, const MsgSellCardReq& request) { session.send(sell(player, request)); });
///
/// It works only inside `settle`, on the caller's thread, so a test runs the same way every time; or, for a
/// person at play, on a thread of its own after `serveInBackground`.
class MessageServer {
public:
    static constexpr const char* kHost = "127.0.0.1";

    struct Request {
        std::shared_ptr<const IMsg> message;
        /// The MD5 of its frame.
        std::string digest;
    };

    /// Listens at once. It answers pings, and logs an error for any other request until it is taught an answer.
    MessageServer();
    ~MessageServer();

    uint16_t getLoginPort() const { return m_login.port; }
    uint16_t getGamePort() const { return m_game.port; }

    /// Teaches the answer to a request. A second answer to the same request is an error.
    template <class Function>
    void on(Function answer) {
        addAnswer(RequestOf<Function>::type::ID, untyped(std::move(answer)), Standing::First);
    }

    /// Overrides the answer to a request from now on.
    template <class Function>
    void replace(Function answer) {
        addAnswer(RequestOf<Function>::type::ID, untyped(std::move(answer)), Standing::Replacement);
    }

    /// Overrides the answer to the next such request only. Several are used in the order given.
    template <class Function>
    void once(Function answer) {
        addAnswer(RequestOf<Function>::type::ID, untyped(std::move(answer)), Standing::Once);
    }

    /// Answers the next such request with `result` alone. A request that is its own answer is sent back so.
    ///
    ///     server.refuseOnce<MsgSearchMapArea, MsgSearchMapAreaRes>(MsgSearchMapAreaRes::Result::Failed);
    template <class Msg, class Answer = Msg>
    void refuseOnce(decltype(Answer::result) result) {
        once([result](Session& session, const Msg& request) {
            Answer answer;
            if constexpr (std::is_same_v<Answer, Msg>)
                answer = request;
            answer.result = result;
            session.send(answer);
        });
    }

    /// Leaves a request unanswered from now on, and without complaint.
    template <class Msg>
    void ignore() {
        replace([](Session&, const Msg&) {});
    }

    /// The next such request is lost on its way in, and so is every later request on that connection but pings, as on
    /// a connection that has stalled one way. The client finds out when an answer is overdue, and sends them again.
    template <class Msg>
    void loseRequestOnce() {
        addLoss(Msg::ID, Loss::Request);
    }

    /// The next such request is carried out, but its answer is lost on the way, and so is every later message to the
    /// client on that connection but pongs. After a reconnect they are sent again.
    template <class Msg>
    void loseAnswerOnce() {
        addLoss(Msg::ID, Loss::Answer);
    }

    /// Returns what puts back, as it is now, state that answers change.
    using Keeper = std::function<std::function<void()>()>;
    /// A refused request is not carried out. Its answer runs, for the answer that it would give, but then every state
    /// that a keeper keeps is put back as it was, and only that answer goes out, with a failing result: whatever else
    /// the answer said (pushes, notices, a fight's script) is dropped. An answer without a result cannot be refused,
    /// and is carried out, and said whole, though a message with a result follows it (Session::sendAnswer).
    void keepState(Keeper keeper) {
        const auto locked = lock();
        m_keepers.push_back(std::move(keeper));
    }

    /// What has been sent to the player since they logged in to the game server.
    Outbox& outbox() { return m_outbox; }

    /// The observer sees every request just before it is answered, by whatever answer.
    void observe(std::function<void(const Request&)> observer) { m_observers.push_back(std::move(observer)); }

    /// Runs `act` on the newest open connection at every round of `settle`, and of the background loop: for what a
    /// server does by the clock, such as a room that moves on when its deadline passes. Not before the player has
    /// logged in or reconnected on that connection.
    void everyRound(std::function<void(Session&)> act) { m_clocked.push_back(std::move(act)); }

    // These act on the newest connection. It is an error if there is none.
    void push(const IMsg& message);
    /// Runs server code as an answer would, for what a server does of its own accord.
    void withNewestSession(const std::function<void(Session&)>& act);
    void pushBytes(ByteView bytes);
    /// Hangs up in good order.
    void cut();
    /// Breaks the connection with a reset, which the client logs as an error.
    void reset();

    /// The latest requests, oldest first. During an answer, its own request is the last.
    std::deque<Request> getRequests() const;
    void forgetRequests();

    template <class Msg>
    std::vector<Msg> received() const {
        std::vector<Msg> found;
        for (const Request& request : getRequests()) {
            if (const auto* message = dynamic_cast<const Msg*>(request.message.get()))
                found.push_back(*message);
        }
        return found;
    }

    /// Returns when all that this process's client has sent is answered, and all that the server has said or done
    /// waits in the client's queue. It dispatches nothing and needs no clock to move: call it before each frame.
    void settle();

    /// The next such request is refused as the chaos refuses one (Chaos.h): its usual answer goes out with a failing
    /// result, and what it did besides is undone (keepState).
    template <class Msg>
    void refuseAsChaosOnce() {
        addLoss(Msg::ID, Loss::Refusal);
    }
    /// Settles and dispatches the client's queue, again and again until neither side has more to say.
    void converse();

    void serveInBackground();

    /// From now on refuses, delays and loses answers and cuts the connection now and then (Chaos.h); or, given
    /// nothing, answers as it should again, at once those that it was holding back or had lost.
    void setChaos(std::optional<uint32_t> seed);

    /// Answers run under this lock. Take it to touch their state from another thread.
    [[nodiscard]] std::unique_lock<std::recursive_mutex> lock() const { return std::unique_lock(m_mutex); }
    std::recursive_mutex& getMutex() const { return m_mutex; }

private:
    using Answer = std::function<void(Session&, const IMsg&)>;
    enum class Standing { First, Replacement, Once };
    enum class Loss { Request, Answer, Refusal };

    struct Answers {
        Answer usual;
        std::deque<Answer> once;
    };

    /// An answer that chaos holds back until a later round of serving, or until the client's next ping on that
    /// connection: rounds pass in real time when serving in the background, and a headless client's clock may run
    /// far ahead of it, whereas its pings keep its own time, well inside the time limit of any answer.
    struct Held {
        uint64_t session;
        std::shared_ptr<const IMsg> request;
        uint64_t dueRound;
    };

    struct Listener {
        explicit Listener(Session::Listener kind);

        Session::Listener kind;
        Descriptor socket;
        uint16_t port = 0;
    };

    template <class Function>
    static Answer untyped(Function answer) {
        // Shared, so that an answer can keep state of its own although each call goes through a copy.
        return [shared = std::make_shared<Function>(std::move(answer))](Session& session, const IMsg& request) {
            (*shared)(session, static_cast<const typename RequestOf<Function>::type&>(request));
        };
    }

    void addAnswer(MsgId id, Answer answer, Standing standing);
    void addLoss(MsgId id, Loss loss);
    bool takeLoss(MsgId id, Loss loss);
    Answer takeAnswer(MsgId id);

    void acceptClients();
    /// Does all that can be done without waiting. Returns whether a client had sent anything.
    bool serve();
    void answer(Session& session, const Frame& frame);
    /// Sends the answer to a request, or does with it what chaos decides.
    void respond(Session& session, const std::shared_ptr<const IMsg>& request);
    void respondNow(Session& session, const IMsg& request, bool refusing);
    void releaseHeld(bool all);
    /// Sends the answers held for this connection.
    void releaseHeldOf(Session& session);
    /// A player who logs in again, or reconnects, has left their earlier connection, and the client sends again what
    /// it sent there and was not told had arrived. What comes late on that connection, behind the new one's request,
    /// is neither counted nor carried out, or it would be done twice and the counts of both sides would part.
    void leaveEarlierSessions(const Session& newest);
    /// Chaos counts its delays in these.
    void nextRound();
    void waitForClients(int milliseconds) const;
    bool isSettled() const;

    const Listener m_login{Session::Listener::Login};
    const Listener m_game{Session::Listener::Game};

    mutable std::recursive_mutex m_mutex;
    std::vector<std::unique_ptr<Session>> m_sessions;
    std::unordered_map<MsgId, Answers> m_answers;
    std::unordered_map<MsgId, std::deque<Loss>> m_losses;
    Outbox m_outbox;
    std::vector<std::function<void(const Request&)>> m_observers;
    std::vector<std::function<void(Session&)>> m_clocked;
    std::vector<Keeper> m_keepers;
    std::deque<Request> m_requests;
    std::optional<Chaos> m_chaos;
    std::vector<Held> m_held;
    uint64_t m_round = 0;
    uint64_t m_sessionCount = 0;

    std::atomic<bool> m_stopping = false;
    std::thread m_thread;
};

} // namespace qf
