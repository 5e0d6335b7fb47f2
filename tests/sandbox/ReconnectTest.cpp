/*
 * Drives the sandbox's message server, within the test process, through delayed answers, lost
 * connections and reconnects, and checks what the client hears and what the server counts.
 * Messages go out through the shared IMsgMgr instance or a raw socket, and the server's converse()
 * is then called to move them along, so a check holds only after enough rounds. Most tests log in
 * first and only then give the server a chaos seed, since the seed's first fate falls on the next
 * request.
 */
#include "base/Digest.h"
#include "net/Descriptor.h"
#include "net/Frame.h"
#include "net/IMsgMgr.h"
#include "protocol/messages/PeachHouse.h"
#include "protocol/messages/Session.h"
#include "protocol/messages/Welfare.h"
#include "sandbox/server/Chaos.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/answers/Login.h"
#include "tests/support/LogGuard.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <optional>

namespace qf {
namespace {

// Handlers need no setup here, so the lifecycle methods do nothing. The using-declaration makes
// subscribe callable from the test bodies, which register lambdas that write to their own locals.
struct Listener : IMsgHandler {
    bool initialize() override { return true; }
    void terminate() override {}
    bool reset() override { return true; }

    using IMsgHandler::subscribe;
};

/// A client's connection of the test's own, beside the message manager's, which can stay open as a client leaves it.
class RawConnection {
public:
    explicit RawConnection(uint16_t port) : m_socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        // A failed connect throws nothing and is only remembered, so a test has to assert
        // isConnected() before it sends.
        m_isConnected = ::connect(m_socket.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }

    bool isConnected() const { return m_isConnected; }

    void send(const IMsg& message) {
        // MSG_NOSIGNAL matters because the server may already have closed this connection: a write
        // would then raise SIGPIPE and end the whole test process. The outcome of the send is not
        // reported to the caller.
        const Bytes frame = encodeFrame(message).value();
        ::send(m_socket.get(), frame.data(), frame.size(), MSG_NOSIGNAL);
    }

    /// Reads what has come, and tells whether the server has hung up.
    bool isHungUp() {
        uint8_t block[4096];
        ssize_t count = 0;
        // Drains without blocking and drops what it reads, so those bytes cannot be examined
        // afterwards. The loop ends on 0, the peer's orderly close, or on -1: EAGAIN then means
        // open but quiet, while another error, such as a connection reset, counts as hung up.
        while ((count = recv(m_socket.get(), block, sizeof block, MSG_DONTWAIT)) > 0) {
        }
        return count == 0 || (count < 0 && errno != EAGAIN);
    }

private:
    Descriptor m_socket;
    bool m_isConnected = false;
};

/// The sign-in of one of the sandbox's accounts.
MsgClientLoginToG loginOf(int64_t account) {
    MsgClientLoginToG login;
    login.identity = account;
    // The key is the digest of the account's access token. The reconnects below reuse this same
    // key to name the session they resume.
    login.sessionKey = md5(accessTokenOf(account));
    return login;
}

/// A seed whose network does this to the first request and answers the next.
uint32_t seedThatDoesToTheFirstOnly(Chaos::Fate fate) {
    // Tries seeds upward from 0, each with a fresh Chaos, and returns the first whose opening two
    // draws are the wanted fate and then Answer. A seed that draws Delay twice is passed over, for
    // example. A fate that is never drawn first would keep the loop running.
    for (uint32_t seed = 0;; ++seed) {
        Chaos chaos(seed);
        if (chaos.decide().fate == fate && chaos.decide().fate == Chaos::Fate::Answer)
            return seed;
    }
}

uint32_t seedThatDelaysTheFirstOnly() {
    return seedThatDoesToTheFirstOnly(Chaos::Fate::Delay);
}

TEST(SandboxChaos, ADelayedAnswerComesBeforeTheAnswerToTheClientsNextPing) {
    constexpr int64_t kAccount = 1;
    TempFolder folder;
    Sandbox sandbox{{.folder = folder.path(), .contentFolder = QF_CONTENT_DIR}};
    MessageServer& server = sandbox.messages();
    IMsgMgr& client = *IMsgMgr::getInstance();
    client.initialize();
    Listener listener;
    std::vector<MsgId> heard;
    listener.subscribe([&heard](const MsgSysEnergyInfoRes&) { heard.push_back(MsgSysEnergyInfoRes::ID); });
    listener.subscribe([&heard](const MsgPong&) { heard.push_back(MsgPong::ID); });
    ASSERT_TRUE(client.connectToServer(MessageServer::kHost, server.getGamePort()));
    client.sendMessage(loginOf(kAccount));
    server.converse();

    // Set only after the login has been answered; otherwise the login would take the delay and the
    // energy request would be answered at once.
    server.setChaos(seedThatDelaysTheFirstOnly());
    client.sendMessage(MsgSysEnergyInfoReq{});
    server.converse();
    EXPECT_TRUE(heard.empty()) << "held back";
    // The ping takes the seed's second fate, Answer. Its pong must still come behind the held
    // answer, so the order heard is energy first, then pong.
    client.sendMessage(MsgPing{});
    server.converse();
    server.setChaos(std::nullopt);
    client.terminate();
    EXPECT_EQ(heard, (std::vector<MsgId>{MsgSysEnergyInfoRes::ID, MsgPong::ID}));
}

TEST(SandboxChaos, ARequestHeldBackOrHungUpOnIsCarriedOutForTheReconnectToBring) {
    for (const Chaos::Fate fate : {Chaos::Fate::Delay, Chaos::Fate::HangUp, Chaos::Fate::Reset}) {
        SCOPED_TRACE(Chaos::describe(fate));
        constexpr int64_t kAccount = 1;
        TempFolder folder;
        Sandbox sandbox{{.folder = folder.path(), .contentFolder = QF_CONTENT_DIR}};
        MessageServer& server = sandbox.messages();
        IMsgMgr& client = *IMsgMgr::getInstance();
        client.initialize();
        ASSERT_TRUE(client.connectToServer(MessageServer::kHost, server.getGamePort()));
        client.sendMessage(loginOf(kAccount));
        server.converse();
        // The baseline is taken after the login's own answers, so that the energy answer alone
        // accounts for the difference at the end.
        const size_t sent = server.outbox().sentCount();

        const ToleratedError lost("receive message failed");
        const ToleratedError reset("Connection reset by peer");
        server.setChaos(seedThatDoesToTheFirstOnly(fate));
        client.sendMessage(MsgSysEnergyInfoReq{});
        server.converse();
        // A delay leaves the connection standing and the count unchanged, so the test has to cut
        // the connection itself. The other two fates break it on their own.
        if (fate == Chaos::Fate::Delay) {
            EXPECT_EQ(server.outbox().sentCount(), sent) << "held back";
            server.cut();
            server.converse();
        }
        server.setChaos(std::nullopt);
        client.terminate();
        // Exactly one more than before: a request that was dropped would leave the count at sent,
        // and one carried out twice would raise it further.
        EXPECT_EQ(server.outbox().sentCount(), sent + 1) << "the answer waits in the outbox";
    }
}

TEST(SandboxReconnect, ALateAnswerTellsOfTheMomentThatTheReconnectCame) {
    constexpr int64_t kAccount = 1;
    TempFolder folder;
    Sandbox sandbox{{.folder = folder.path(), .contentFolder = QF_CONTENT_DIR}};
    MessageServer& server = sandbox.messages();
    IMsgMgr& client = *IMsgMgr::getInstance();
    client.initialize();
    Listener listener;
    std::optional<MsgSyncLastRecvMsg> reached;
    int houses = 0;
    listener.subscribe([&reached](const MsgSyncLastRecvMsg& message) { reached = message; });
    listener.subscribe([&houses](const MsgPeachHouseInfoRes&) { ++houses; });
    ASSERT_TRUE(client.connectToServer(MessageServer::kHost, server.getGamePort()));
    const MsgClientLoginToG login = loginOf(kAccount);
    client.sendMessage(login);
    client.sendMessage(MsgSysEnergyInfoReq{});
    server.converse();

    // The reconnect's answer is held back while a request sent after it is answered.
    server.setChaos(seedThatDelaysTheFirstOnly());
    MsgClientReConnect reconnect;
    reconnect.identity = kAccount;
    reconnect.sessionKey = login.sessionKey;
    client.sendMessage(reconnect);
    server.converse();
    client.sendMessage(MsgPeachHouseInfoReq{});
    // Runs at most kLongestDelay + 1 rounds and stops as soon as the answer is heard, so an answer
    // that never comes fails the assertion below instead of hanging the test.
    for (int round = 0; round <= Chaos::kLongestDelay && !reached; ++round)
        server.converse();
    server.setChaos(std::nullopt);
    client.terminate();

    ASSERT_TRUE(reached.has_value());
    EXPECT_EQ(reached->lastMsgId, MsgSysEnergyInfoReq::ID);
    // Counting starts at 0 with the login and the energy request makes it 1. The house request,
    // sent after the reconnect, would have made it 2 had the answer been filled in when it was
    // finally let go.
    EXPECT_EQ(reached->lastIndex, 1);
    // What the client asked for since has reached it, and is not sent again.
    EXPECT_EQ(houses, 1);
}

TEST(SandboxReconnect, WhatTheClockPushesWhileTheReconnectIsOnItsWayReachesTheClientOnce) {
    constexpr int64_t kAccount = 1;
    TempFolder folder;
    Sandbox sandbox{{.folder = folder.path(), .contentFolder = QF_CONTENT_DIR}};
    MessageServer& server = sandbox.messages();
    IMsgMgr& client = *IMsgMgr::getInstance();
    client.initialize();
    Listener listener;
    int notices = 0;
    listener.subscribe([&notices](const MsgPeachHouseInfoRes&) { ++notices; });
    bool isDue = false;
    // This runs every round, so the exchange clears the flag as it reads it: raising isDue once
    // brings one notice, not one a round.
    server.everyRound([&isDue](Session& session) {
        if (std::exchange(isDue, false))
            session.send(MsgPeachHouseInfoRes{});
    });
    ASSERT_TRUE(client.connectToServer(MessageServer::kHost, server.getGamePort()));
    const MsgClientLoginToG login = loginOf(kAccount);
    client.sendMessage(login);
    server.converse();
    // The last message before the break, whose digest the reconnect names.
    const MsgPeachHouseInfoRes last;
    server.push(last);
    server.converse();
    ASSERT_EQ(notices, 1);

    MsgClientReConnect reconnect;
    reconnect.identity = kAccount;
    reconnect.sessionKey = login.sessionKey;
    // Taken while the client has heard everything sent so far, and before the clock's notice. The
    // count and the digest must describe the same point in the stream, with the pushed message as
    // its last frame.
    reconnect.receivedCount = static_cast<int32_t>(server.outbox().sentCount());
    reconnect.lastDigest = md5(asText(encodeFrame(last).value()));
    client.disconnect();
    ASSERT_TRUE(client.connectToServer(MessageServer::kHost, server.getGamePort()));
    // The new connection is taken in, and the clock comes round before its reconnect is read.
    server.converse();
    // Raised after the new connection is taken in and before the reconnect is sent, so the notice
    // falls in the gap between them.
    isDue = true;
    server.converse();
    client.sendMessage(reconnect);
    server.converse();
    server.converse();
    client.terminate();

    EXPECT_FALSE(isDue);
    // One notice from before the break and one from the clock. A total of 1 would mean the clock's
    // was lost, 3 that one was repeated.
    EXPECT_EQ(notices, 2);
}

TEST(SandboxReconnect, WhatComesLateOnTheConnectionThatThePlayerLeftIsNeitherCountedNorCarriedOut) {
    constexpr int64_t kAccount = 1;
    const MsgClientLoginToG login = loginOf(kAccount);
    MsgClientReConnect reconnect;
    reconnect.identity = kAccount;
    reconnect.sessionKey = login.sessionKey;
    struct Case {
        const char* name;
        // Held by reference, so the login and reconnect messages above must outlive the cases.
        const IMsg& later;
        /// The server's count of requests once the late one has come.
        int32_t reached;
    };
    // The first request was counted before the client left; a new login counts from 0.
    const Case cases[] = {{"reconnect", reconnect, 1}, {"login", login, 0}};
    for (const auto& [name, later, reached] : cases) {
        SCOPED_TRACE(name);
        TempFolder folder;
        Sandbox sandbox{{.folder = folder.path(), .contentFolder = QF_CONTENT_DIR}};
        MessageServer& server = sandbox.messages();
        IMsgMgr::getInstance()->initialize();

        RawConnection earlier(server.getGamePort());
        ASSERT_TRUE(earlier.isConnected());
        earlier.send(login);
        earlier.send(MsgSysEnergyInfoReq{});
        server.converse();
        // The earlier socket stays open on the client's side, so only the server can end it when
        // the same account arrives here.
        RawConnection newer(server.getGamePort());
        ASSERT_TRUE(newer.isConnected());
        newer.send(later);
        server.converse();
        // Sent before the client left, it was held up on the way.
        earlier.send(MsgPeachHouseInfoReq{});
        server.converse();

        // Had the late house request been counted, this would be 2 after the reconnect or 1 after
        // the new login.
        EXPECT_EQ(sandbox.state<LoginState>().lastRequest.lastIndex, reached);
        EXPECT_TRUE(server.received<MsgPeachHouseInfoReq>().empty());
        EXPECT_TRUE(earlier.isHungUp());
        EXPECT_FALSE(newer.isHungUp());
    }
}

} // namespace
} // namespace qf
