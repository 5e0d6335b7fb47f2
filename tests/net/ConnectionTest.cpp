/*
 * Drives a real client socket against the sandbox server through splitting, refusal, hang-up,
 * reset and blocked sending. Most tests provoke one event and compare the texts that heard()
 * gathers, where pongs show as their number and the connection as "connecting", "connected",
 * "failed" or "lost". settle() lets bytes arrive without dispatching them, which matters where a
 * test needs something waiting in the queue. The recurring rule is that a connection reports its
 * end once and leaves nothing behind for the next one.
 */
#include "tests/net/NetTest.h"

#include <sys/resource.h>

namespace qf {
namespace {

using Connection = NetTest;

const Texts kFailed{"connecting", "failed"};
const Texts kLost{"lost"};

TEST_F(Connection, TheSameMessagesArriveInOrderHoweverTheBytesAreSplit) {
    connect();
    // This pong travels inside two big-message parts, cut after 5 bytes, one byte past its 4-byte
    // header. It must come out between the plain pongs 1 and 3.
    const Bytes whole = *encodeFrame(pongOf(2));
    MsgBigMsg front;
    front.data.assign(whole.begin(), whole.begin() + 5);
    MsgBigMsg back;
    back.part = MsgBigMsg::Part::Last;
    back.data.assign(whole.begin() + 5, whole.end());
    const Bytes stream = *encodeFrame(pongOf(1)) + *encodeFrame(front) + *encodeFrame(back) + *encodeFrame(pongOf(3));

    // Piece sizes run from single bytes to the whole stream at once, all on one connection, so
    // leftovers from one size would spoil the next.
    for (size_t pieceSize = 1; pieceSize <= stream.size(); ++pieceSize) {
        for (size_t start = 0; start < stream.size(); start += pieceSize) {
            server.pushBytes(ByteView(stream).subspan(start, std::min(pieceSize, stream.size() - start)));
            server.settle();
        }
        ASSERT_EQ(heard(), (Texts{"1", "2", "3"})) << "in pieces of " << pieceSize;
    }
}

TEST_F(Connection, LargeMessagesJoin) {
    connect();
    Texts keys;
    probe.subscribe([&](const MsgLoginServerValidate& message) { keys.push_back(message.sessionKey); });
    // The sizes sit on the edges of splitting: 2048 still goes as one frame and 2049 needs two
    // parts. At 2039 data bytes a part, 4078 fills two, 4079 needs three, and 65535 takes 33 (32
    // full ones and 287 bytes). That gives the 40 log lines counted below.
    for (const size_t size : {2048, 2049, 2 * 2039, 2 * 2039 + 1, 65535}) {
        const auto message = messageOfSize(size);
        server.push(message);
        server.converse();
        // Taking the keys out empties the list for the next size. Comparing inside EXPECT_TRUE
        // keeps a failure from printing keys of up to 64 KB.
        EXPECT_TRUE(std::exchange(keys, {}) == Texts{message.sessionKey}) << size;
    }
    EXPECT_THAT(LogGuard::lines(), testing::Contains(testing::HasSubstr("type=MsgBigMsg")).Times(2 + 2 + 3 + 33));
}

TEST_F(Connection, AHostNameIsResolved) {
    // A name that no resolver is asked about: the loopback address in hexadecimal.
    EXPECT_TRUE(client.connectToServer("0x7f000001", server.getLoginPort()));
    EXPECT_EQ(heard(), (Texts{"connecting", "connected"}));

    const ExpectedError unresolved("resolve");
    // An unresolvable name fails within the call: it returns false and "connecting" is never
    // heard. A refused address returns true and fails afterwards.
    EXPECT_FALSE(client.connectToServer("not..a name", server.getLoginPort()));
    EXPECT_EQ(heard(), Texts{"failed"});
    EXPECT_FALSE(client.isConnected());
}

TEST_F(Connection, ARefusedOrMalformedAddressFails) {
    const ExpectedError failed("connect to server  failed");
    // The temporary server is gone at the end of this statement, which leaves a port number that
    // nobody listens on.
    const uint16_t closedPort = MessageServer().getGamePort();
    EXPECT_TRUE(client.connectToServer(MessageServer::kHost, closedPort));
    EXPECT_EQ(heard(), kFailed);
    EXPECT_FALSE(client.isConnecting());

    for (const char* literal : {"", "127.0.0.1.1"}) {
        EXPECT_TRUE(client.connectToServer(literal, server.getGamePort()));
        EXPECT_EQ(heard(), kFailed) << literal;
    }
}

TEST_F(Connection, RunningOutOfDescriptorsFails) {
    const ExpectedError failed("create socket failed");
    // dup returns the lowest free number. If that is 9, a limit of 9 allows only 0 to 8, which are
    // all taken, so no new socket can be opened.
    const int lowestFree = Descriptor(dup(STDERR_FILENO)).get();
    connect();
    client.disconnect();
    server.settle();

    rlimit usual{};
    getrlimit(RLIMIT_NOFILE, &usual);
    const rlimit none{static_cast<rlim_t>(lowestFree), usual.rlim_max};
    setrlimit(RLIMIT_NOFILE, &none);
    const bool started = client.connectToServer(MessageServer::kHost, server.getGamePort());
    // The usual limit comes back before anything is checked, since whatever needs a descriptor in
    // between would fail too.
    setrlimit(RLIMIT_NOFILE, &usual);
    EXPECT_FALSE(started);
    EXPECT_EQ(heard(), Texts{"failed"});
}

TEST_F(Connection, AHangUpIsOneLossAfterWhatWasSaid) {
    connect();
    server.push(pongOf(1));
    server.cut();
    EXPECT_EQ(heard(), (Texts{"1", "lost"}));
    EXPECT_FALSE(client.isConnected());
}

// A server that answers and hangs up (the login server does) leaves its loss queued when the next connection starts:
// taken for the new connection's, it would end that one as it opens.
TEST_F(Connection, ALossLeftQueuedByTheEarlierConnectionDoesNotEndTheNext) {
    connect();
    server.push(pongOf(1));
    server.cut();
    server.settle(); // the pong and the loss wait in the queue, undispatched
    ASSERT_TRUE(client.connectToServer(MessageServer::kHost, server.getGamePort()));
    // The pong queued by the old connection is still delivered, ahead of "connecting"; only the
    // stale loss is dropped.
    EXPECT_EQ(heard(), (Texts{"1", "connecting", "connected"}));
    EXPECT_TRUE(client.isConnected());
}

TEST_F(Connection, AResetInMidFrameIsOneLossAndLeavesNothingForTheNextConnection) {
    connect();
    MsgBigMsg part;
    part.data = {1, 2, 3};
    server.push(part);
    // Two things are left unfinished: a big message without its last part and a frame cut after 7
    // bytes. Either would corrupt the pong of the next connection if it survived the reset.
    server.pushBytes(ByteView(*encodeFrame(pongOf(1))).first(7));
    server.settle();

    const ExpectedError reset("receive message failed: recvLength=-1, errno=104");
    server.reset();
    EXPECT_EQ(heard(), kLost);
    EXPECT_EQ(client.getLastError(), ECONNRESET);

    connect();
    server.push(pongOf(2));
    EXPECT_EQ(heard(), Texts{"2"});
}

TEST_F(Connection, GarbageIsALoss) {
    connect();
    const ExpectedError garbage("shorter than its header");
    // A length of 3 is less than the header's own 4 bytes, so the next frame's start is unknown.
    // Pong 2 is therefore never heard, although it is well formed.
    server.pushBytes(*encodeFrame(pongOf(1)) + Bytes{3, 0} + *encodeFrame(pongOf(2)));
    EXPECT_EQ(heard(), (Texts{"1", "lost"}));
}

TEST_F(Connection, SendingToAServerThatHasGoneFailsWithoutASignal) {
    connect();
    server.cut();
    server.settle();

    const ExpectedError failed("send message MsgPing failed, errorNo=-1");
    // The system may accept a send or more before it learns that the peer has gone, so this
    // repeats until one fails. By default, writing to such a socket raises SIGPIPE, which would
    // end the process.
    while (client.sendMessage(MsgPing())) {
    }
    EXPECT_EQ(heard(), kLost);

    // What could not be sent does not reach the next server.
    EXPECT_FALSE(client.sendMessage(MsgPing()));
    connect();
    EXPECT_TRUE(client.sendMessage(MsgPing()));
    EXPECT_EQ(heard(), Texts{"0"});
}

TEST_F(Connection, AServerThatTakesNothingEndsTheConnectionInsteadOfHoldingTheGame) {
    connect();
    // The server reads nothing until it is next asked to converse, so the socket's buffers fill up.
    constexpr size_t kLargeFrame = 60'000;
    constexpr auto kLongestHold = std::chrono::seconds(15);
    const ExpectedError failed("send message MsgLoginServerValidate failed, errorNo=-1");
    // How many of the large messages reach the server depends on the socket buffers, so this error
    // may or may not appear.
    const ToleratedError unanswered("no answer to MsgLoginServerValidate");
    const auto start = std::chrono::steady_clock::now();
    while (client.sendMessage(messageOfSize(kLargeFrame))) {
        ASSERT_LT(std::chrono::steady_clock::now() - start, kLongestHold);
    }
    // The send that finally fails leaves the loop without passing the check inside it, so its time
    // is checked here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, kLongestHold);
    EXPECT_EQ(heard(), kLost);
}

TEST_F(Connection, DisconnectingAtAnyMomentIsSilentAndLeavesNothingOpen) {
    const auto descriptors = LeakCheck::countDescriptors();
    // Fifty pauses from 0 to 490 microseconds let the disconnect fall before, during or after the
    // connecting. Hence either event may be heard or missing, but never "failed" or "lost".
    for (int microseconds = 0; microseconds < 500; microseconds += 10) {
        ASSERT_TRUE(client.connectToServer(MessageServer::kHost, server.getGamePort()));
        usleep(microseconds);
        EXPECT_TRUE(client.disconnect());
        EXPECT_FALSE(client.isConnected() || client.isConnecting());
        EXPECT_THAT(heard(), testing::IsSubsetOf({"connecting", "connected"}));
    }
    EXPECT_FALSE(client.disconnect());
    // The server's end of the last connection may still be open.
    EXPECT_LE(LeakCheck::countDescriptors(), descriptors + 1);
}

TEST_F(Connection, TheLoginServerHangingUpDoesNotEndTheConnectionToTheGameServer) {
    server.on([&](Session& session, const MsgClientLoginToL&) {
        EXPECT_EQ(session.getListener(), Session::Listener::Login);
        MsgLoginServerValidate ticket;
        ticket.address = MessageServer::kHost;
        ticket.port = server.getGamePort();
        session.send(ticket);
        session.close();
    });
    probe.subscribe([&](const MsgLoginServerValidate& ticket) {
        // The new connection is started from inside the dispatch of the old one's message, while
        // the login server is hanging up. That hang-up must not be taken for a loss of the game
        // connection.
        client.connectToServer(ticket.address, static_cast<uint16_t>(ticket.port));
    });

    client.connectToServer(MessageServer::kHost, server.getLoginPort());
    // Sent before any dispatch has reported the connection as open; sendMessage accepts it all the
    // same.
    EXPECT_TRUE(client.sendMessage(MsgClientLoginToL()));
    EXPECT_EQ(heard(), (Texts{"connecting", "connected", "connecting", "connected"}));
    EXPECT_TRUE(client.isConnected());
}

} // namespace
} // namespace qf
