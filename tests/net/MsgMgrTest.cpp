/*
 * Exercises the client's message manager: subscriptions, the dispatch queue, listener events,
 * sending and the holding of requests. Messages enter the queue from the socket or through
 * addDispatchMessage, and dispatchMessageQueue hands them to the subscribers of their id. Handlers
 * may change the subscriptions, post more messages or reset the client while that runs, and
 * several tests do so. Outgoing messages are framed, announced to listeners, and then written or
 * kept until releaseHeld.
 */
#include "base/Digest.h"
#include "net/local/ServiceMessages.h"
#include "tests/net/NetTest.h"

namespace qf {
namespace {

using MsgMgr = NetTest;

struct Counter : Probe {
    void onPong(const MsgPong& pong) { sum += pong.clientTimeMs; }
    void onAnything() { ++sum; }
    int sum = 0;
};

TEST_F(MsgMgr, SubscribersMayComeAndGoDuringADispatch) {
    Probe first;
    auto doomed = std::make_unique<Probe>();
    Counter late;
    first.subscribe([&](const MsgPong&) {
        // The first pong takes the probe out and destroys it within this condition, before its own
        // handler had a turn. The second pong finds null and returns.
        if (!std::exchange(doomed, nullptr))
            return;
        late.subscribe(&Counter::onPong);
        client.addDispatchMessage(std::make_unique<MsgPong>(pongOf(20)));
    });
    doomed->subscribe([](const MsgPong&) { ADD_FAILURE(); });

    client.addDispatchMessage(std::make_unique<MsgPong>(pongOf(1)));
    client.dispatchMessageQueue();
    // The sum is 20 and not 21: a subscriber added during a dispatch misses the current message,
    // but gets one posted from the handler, even within the same dispatchMessageQueue call.
    EXPECT_EQ(late.sum, 20);

    const ExpectedError duplicate("duplicate subscribe message 1005");
    // One subscriber may hold one handler per message id; a second is refused even if it is
    // another method.
    EXPECT_FALSE(late.subscribe<MsgPong>(&Counter::onAnything));
    EXPECT_TRUE(client.unsubscribeMessage(MsgPong::ID, &late));
    EXPECT_FALSE(client.unsubscribeMessage(MsgPong::ID, &late));
}

TEST_F(MsgMgr, ATypedSubscriberNeverGetsAnotherClass) {
    const ExpectedError mismatch("cannot take a MsgUnknown");
    // The message carries the pong's id but is of another class. Subscribers are found by id, so
    // the class has to be checked before a typed handler is called.
    client.addDispatchMessage(std::make_unique<MsgUnknown>(MsgPong::ID));
    EXPECT_EQ(heard(), Texts{});
}

TEST_F(MsgMgr, AServerCannotPassForTheHostOrTheSocket) {
    connect();
    probe.subscribe([](const MsgLocPlatformShareResponse&) { ADD_FAILURE(); });
    const ExpectedError forgedHost("the server has sent local message 10101");
    const ExpectedError forgedState("the server has sent local message 1");
    server.push(MsgLocPlatformShareResponse());
    // Were this forged state believed, "lost" would be heard and the connection given up; the pong
    // after it shows that neither happens.
    server.push(MsgConnectionState(MsgConnectionState::STATE_CONNECTION_LOST));
    server.push(pongOf(1));
    EXPECT_EQ(heard(), Texts{"1"});
    EXPECT_TRUE(client.isConnected());
}

TEST_F(MsgMgr, AResetFromAHandlerDiscardsTheQueueAndKeepsTheSubscriptions) {
    connect();
    probe.subscribe<MsgAccountFreeze>([&] { client.reset(); });
    server.push(MsgAccountFreeze());
    server.push(pongOf(1));
    // The pong was sent behind the freeze, and the reset made in the freeze's handler discards it.
    EXPECT_EQ(heard(), Texts{});
    EXPECT_FALSE(client.isConnected());
    connect();
}

TEST_F(MsgMgr, ListenersSeeEachFrameGoAndCome) {
    connect();
    Texts seen;
    for (const auto& name :
         {IMsgMgrEvent::PRE_SEND_MESSAGE, IMsgMgrEvent::SEND_MESSAGE, IMsgMgrEvent::DISPATCH_MESSAGE})
        client.registerEvent(name, &probe, [&](const IMsgMgrEvent& event) {
            seen.push_back(std::string(event.getName()) + ' ' + std::to_string(event.msgId) + ' ' +
                           std::to_string(event.source) + ' ' + toHexString(event.frame) + std::string(event.digest));
        });
    server.once([](Session& session, const MsgPing&) { session.send(pongOf(5)); });
    MsgPing ping;
    ping.clientTimeMs = 1000;
    EXPECT_TRUE(client.sendMessage(ping));
    server.converse();
    // The event before sending carries the whole frame: size 8, id 1004, time 1000. The one after
    // it carries neither frame nor digest, and the dispatch event has the digest of the received
    // frame in place of its bytes.
    EXPECT_EQ(seen, (Texts{"PRE_SEND_MESSAGE 1004 2 0800ec03e8030000", "SEND_MESSAGE 1004 0 ",
                           "DISPATCH_MESSAGE 1005 1 " + md5(asText(*encodeFrame(pongOf(5))))}));
}

TEST_F(MsgMgr, AMessageThatNoFrameCanHoldIsRefusedWhole) {
    connect();
    server.ignore<MsgLoginServerValidate>();
    auto message = messageOfSize(Frame::kMaxSize);
    EXPECT_TRUE(client.sendMessage(message));

    const ExpectedError tooLarge("too large for a frame");
    // The message filled a frame exactly, so one more character is too much.
    message.sessionKey += '!';
    EXPECT_FALSE(client.sendMessage(message));

    const ExpectedError unwritable("MsgBigMsg::toStream failed");
    MsgBigMsg part;
    // 65,536 is one more than a 16-bit length can express, so writing the part fails before its
    // frame is complete.
    part.data.resize(UINT16_MAX + 1);
    EXPECT_FALSE(client.sendMessage(part));

    EXPECT_TRUE(client.sendMessage(MsgPing()));
    server.settle();
    // Only the full-sized message and the ping arrive. A fragment of a refused message would have
    // broken the framing of the ping behind it.
    EXPECT_EQ(server.getRequests().size(), 2u);
}

TEST_F(MsgMgr, AnyThreadMayPost) {
    Counter counter;
    counter.subscribe(&Counter::onPong);
    const auto post = [&] {
        for (int i = 0; i < 500; ++i)
            client.addDispatchMessage(std::make_unique<MsgPong>(pongOf(1)));
    };
    // The threads only post; the handler runs in the loop below on this thread, so the sum needs
    // no lock. The loop ends only when all 2 * 500 pongs have been counted.
    const std::jthread posters[] = {std::jthread(post), std::jthread(post)};
    while (counter.sum < 1000)
        client.dispatchMessageQueue();
}

TEST_F(MsgMgr, RequestsHeldWhileTheSocketConnectsFollowTheMessageThatReopensTheSession) {
    Texts reached;
    server.observe([&](const MessageServer::Request& request) {
        const auto* ping = dynamic_cast<const MsgPing*>(request.message.get());
        reached.push_back(ping ? std::to_string(ping->clientTimeMs) : request.message->getRtti()->getClsName());
    });
    // The sandbox has no answer of its own to this message and would log an error; an empty
    // handler accepts it silently.
    server.on([](Session&, const MsgClientReConnect&) {});
    Texts written;
    client.registerEvent(IMsgMgrEvent::PRE_SEND_MESSAGE, &probe,
                         [&](const IMsgMgrEvent& event) { written.push_back(std::to_string(event.msgId)); });
    Texts sent;
    client.registerEvent(IMsgMgrEvent::SEND_MESSAGE, &probe,
                         [&](const IMsgMgrEvent& event) { sent.push_back(std::to_string(event.msgId)); });
    const auto ping = [](int32_t number) {
        MsgPing request;
        request.clientTimeMs = number;
        return request;
    };

    // Held across the connecting, and across a connection that was given up before the session was open again.
    client.holdRequests();
    ASSERT_TRUE(client.connectToServer(MessageServer::kHost, server.getGamePort()));
    EXPECT_TRUE(client.sendMessage(ping(1)));
    // Giving up the connection does not drop the held ping 1, which goes out later over the next
    // connection, ahead of ping 2.
    client.disconnect();
    connect();
    EXPECT_TRUE(client.sendMessage(ping(2)));
    EXPECT_EQ(heard(), Texts{});
    EXPECT_EQ(reached, Texts{});
    EXPECT_EQ(written, Texts{}) << "a kept frame is written later";
    EXPECT_EQ(sent, (Texts{"1004", "1004"})) << "a kept frame is sent as far as the asker knows";

    // The opening goes ahead, and the rest waits until it is let go.
    EXPECT_TRUE(client.sendAheadOfHeld(MsgClientReConnect{}));
    EXPECT_TRUE(client.isHoldingRequests());
    EXPECT_TRUE(client.sendMessage(ping(5)));
    EXPECT_EQ(written, (Texts{"1015"}));
    // Writes the kept frames in the order they were asked for. Each gets its PRE_SEND event now,
    // having had its SEND event when it was accepted.
    client.releaseHeld();
    EXPECT_FALSE(client.isHoldingRequests());
    EXPECT_EQ(heard(), (Texts{"1", "2", "5"}));
    EXPECT_EQ(reached, (Texts{"MsgClientReConnect", "1", "2", "5"}));
    EXPECT_EQ(written, (Texts{"1015", "1004", "1004", "1004"}));
    EXPECT_EQ(sent, (Texts{"1004", "1004", "1015", "1004"})) << "written, a kept frame is not announced again";

    // What a reset finds held is dropped with the session.
    client.holdRequests();
    EXPECT_TRUE(client.sendMessage(ping(3)));
    // Drops ping 3 and ends the holding, so after the next connect ping 4 goes out directly,
    // without a release.
    client.reset();
    EXPECT_FALSE(client.isHoldingRequests());
    connect();
    EXPECT_TRUE(client.sendAheadOfHeld(MsgClientReConnect{}));
    EXPECT_TRUE(client.sendMessage(ping(4)));
    EXPECT_EQ(heard(), Texts{"4"});
}

} // namespace
} // namespace qf
