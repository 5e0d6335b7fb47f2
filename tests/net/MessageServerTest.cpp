/*
 * Checks the sandbox server's own tools for tests: overriding answers, recording requests, logging
 * mistakes and serving without being driven.
 */
#include "tests/net/NetTest.h"

namespace qf {
namespace {

struct SandboxMessages : NetTest {
    void ping(int32_t number) {
        MsgPing request;
        request.clientTimeMs = number;
        client.sendMessage(request);
    }
};

TEST_F(SandboxMessages, ATestCanOverrideAnswersAndSeeWhatWasSent) {
    connect();
    // Answers one ping only, after which the usual echo returns: ping 1 gets -1 and ping 2 gets 2.
    server.once([](Session& session, const MsgPing&) { session.send(pongOf(-1)); });
    ping(1);
    ping(2);
    EXPECT_EQ(heard(), (Texts{"-1", "2"}));

    server.replace([count = 10](Session& session, const MsgPing&) mutable { session.send(pongOf(++count)); });
    ping(3);
    ping(4);
    EXPECT_EQ(heard(), (Texts{"11", "12"}));
    // Requests are recorded whichever handler answered them.
    ASSERT_EQ(server.received<MsgPing>().size(), 4u);
    EXPECT_EQ(server.received<MsgPing>().back().clientTimeMs, 4);
}

TEST_F(SandboxMessages, MistakesAreLoggedAsErrors) {
    const ExpectedError nobody("no client is connected");
    const ExpectedError twice("message 1004 has an answer already");
    const ExpectedError unanswered("no answer to MsgClientReConnect (1015)");
    const ExpectedError unknown("sandbox: unknown message 54321");
    server.push(MsgPong());
    // The ping already has an answer, so this handler is refused and ping 1 is still echoed.
    server.on([](Session&, const MsgPing&) {});
    connect();
    client.sendMessage(MsgClientReConnect());
    client.sendMessage(MsgUnknown(54321));
    ping(1);
    EXPECT_EQ(heard(), Texts{"1"});
}

TEST_F(SandboxMessages, InTheBackgroundItAnswersByItself) {
    server.serveInBackground();
    connect();
    int pongs = 0;
    Probe rally;
    // Each pong sends the next ping, so the loop below ends only if none of the 50 goes missing.
    // No call here makes the server converse.
    rally.subscribe<MsgPong>([&] { ping(++pongs); });
    ping(0);
    while (pongs < 50)
        client.dispatchMessageQueue();
}

} // namespace
} // namespace qf
