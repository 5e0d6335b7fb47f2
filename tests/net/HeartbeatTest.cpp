/*
 * Runs the heartbeat against the sandbox server on a manual clock, so minutes and days pass at
 * once. Each played second lets the server converse, moves the clock and then updates the handler;
 * pings, silence and server time follow from that. The handler is a singleton shared by the tests,
 * so the fixture initializes it before and clears it after each one. A reset ends a heartbeat but
 * keeps the server clock and the known day, which forgetServerClock and the day event build on.
 */
#include "base/Clock.h"
#include "base/TimeUtil.h"
#include "gui/core/UiSystem.h"
#include "net/HandlerHeartbeat.h"
#include "tests/net/NetTest.h"

namespace qf {
namespace {

constexpr int64_t kServerTime = 1'800'000'000;

struct Heartbeat : NetTest {
    Heartbeat() {
        heartbeat.initialize();
        connect();
    }

    ~Heartbeat() override {
        // The in-game test may refer to a local of the test that has just ended, so it is dropped
        // before the handler is touched again.
        heartbeat.setInGameTest({});
        heartbeat.reset();
        heartbeat.terminate();
    }

    /// One frame a second.
    void play(int seconds) {
        while (seconds-- > 0) {
            server.converse();
            clock.advance(1);
            UiSystem::getInstance()->systemUpdate(1);
            heartbeat.update(1);
        }
        // Delivers what the last update sent; otherwise a ping of the final second would be
        // missing from the count.
        server.converse();
    }

    size_t pings() { return server.received<MsgPing>().size(); }

    void answerNextPingWith(int64_t serverTime) {
        server.once([serverTime](Session& session, const MsgPing& ping) {
            MsgPong pong = pongOf(ping.clientTimeMs);
            pong.serverTime = serverTime;
            session.send(pong);
        });
    }

    ManualClock clock;
    HandlerHeartbeat& heartbeat = *HandlerHeartbeat::getInstance();
};

TEST_F(Heartbeat, ItPingsEveryFiveSecondsWhileInTheGame) {
    bool inGame = true;
    heartbeat.setInGameTest([&] { return inGame; });
    heartbeat.startHeartbeat();
    // Starting twice must not ping twice: one ping at the start and 200 / 5 = 40 after it.
    heartbeat.startHeartbeat();
    play(200);
    EXPECT_EQ(pings(), 1u + 40);

    inGame = false;
    play(200);
    EXPECT_EQ(pings(), 1u + 40);
    // Outside the game no pings go out, so 200 quiet seconds do not count as a lost connection.
    EXPECT_TRUE(client.isConnected());
}

TEST_F(Heartbeat, SilenceIsALostConnection) {
    // The first ping is not counted, so its answer is worth one more tick.
    for (const bool answersFirst : {false, true}) {
        server.ignore<MsgPing>();
        if (answersFirst) {
            // The first pass ended in a loss, so the second needs a connection of its own.
            connect();
            server.once([](Session& session, const MsgPing&) { session.send(MsgPong()); });
        }
        heartbeat.startHeartbeat();
        // One tick is 5 seconds. Without an answer the loss falls on second 125, and with the
        // first ping answered on second 130; each time, the second before must still be quiet.
        play(answersFirst ? 129 : 124);
        EXPECT_THAT(heard(), testing::Not(testing::Contains("lost")));
        play(1);
        EXPECT_EQ(heard(), Texts{"lost"});
        EXPECT_FALSE(client.isConnected());
    }
}

TEST_F(Heartbeat, TheServerClockCountsFromThePingAcrossAWrapOfTheClientClock) {
    // Half a second before the client's 32-bit millisecond clock wraps.
    constexpr int64_t kClockSpanMs = int64_t{1} << 32;
    constexpr double kMillisecondsPerSecond = 1000;
    // The subtraction is done in 64 bits, since 2^32 does not fit the client's 32-bit clock.
    clock.advance(static_cast<double>(kClockSpanMs - TimeUtil::getTime()) / kMillisecondsPerSecond - 0.5);
    ASSERT_GT(TimeUtil::getTime(), static_cast<uint32_t>(kClockSpanMs - kMillisecondsPerSecond));
    server.once([&](Session& session, const MsgPing& ping) {
        // The ping left at about 4,294,966,796 ms, and after this second the clock reads about
        // 500. Only wrapping 32-bit subtraction gives the 1000 ms between them.
        clock.advance(1);
        MsgPong pong = pongOf(ping.clientTimeMs);
        pong.serverTime = 5000;
        session.send(pong);
    });
    heartbeat.startHeartbeat();
    server.converse();
    clock.advance(1.5);
    // 1 + 1.5 seconds have passed since the ping, so 5000 becomes 5002. Counting from the pong's
    // arrival would give 5001.
    EXPECT_EQ(heartbeat.getServerTime(), 5002);
}

TEST_F(Heartbeat, TheServerClockRunsOnWhileTheConnectionIsMended) {
    answerNextPingWith(kServerTime);
    heartbeat.setServerTimeOfZone(kSecondsPerHour);
    heartbeat.startHeartbeat();
    server.converse();
    heartbeat.reset();
    clock.advance(3);
    // The clock carries on from the last answer although the handler no longer calls itself
    // synchronised.
    EXPECT_EQ(heartbeat.getServerTime(), kServerTime + 3);
    EXPECT_EQ(heartbeat.getServerTimeOfZoneInSecs(), kSecondsPerHour);
    EXPECT_FALSE(heartbeat.isServerTimeSynchronised());

    heartbeat.forgetServerClock();
    EXPECT_LT(heartbeat.getServerTime(), kServerTime) << "back to the client's guess";
    EXPECT_EQ(heartbeat.getServerTimeOfZoneInSecs(), 0);
}

TEST_F(Heartbeat, APongCutShortBeforeTheServersTimeLeavesTheClockAndTheDayAlone) {
    // A day is known, so that a clock thrown back to the epoch would also announce a new one.
    answerNextPingWith(kServerTime);
    heartbeat.startHeartbeat();
    server.converse();
    int days = 0;
    heartbeat.registerEvent(HandlerHeartbeatEvent::ONE_DAY_BEGIN, &probe, [&] { ++days; });

    // The header and the echoed time: the server's time is missing.
    constexpr size_t kCutFrameSize = Frame::kHeaderSize + sizeof(int32_t);
    server.once([&](Session& session, const MsgPing& ping) {
        Bytes frame = *encodeFrame(pongOf(ping.clientTimeMs));
        frame.resize(kCutFrameSize);
        // The length is rewritten to the 8 bytes that remain. With the old length the decoder
        // would wait for more bytes instead of rejecting the frame.
        frame[0] = static_cast<uint8_t>(kCutFrameSize);
        session.sendBytes(frame);
    });
    const ExpectedError rejected("parse message failed, type=MsgPong");
    play(6);
    // The ping at 5 seconds got the cut pong, so the time still counts from the first answer.
    EXPECT_EQ(heartbeat.getServerTime(), kServerTime + 6);
    EXPECT_EQ(days, 0);
}

TEST_F(Heartbeat, ANewDayInTheServersZoneIsAnnouncedOnceEvenAcrossAReset) {
    // An hour east of UTC, and 12 seconds before midnight there.
    clock.setWallSeconds(20'000LL * kSecondsPerDay - kSecondsPerHour - 12);
    const auto logIn = [&] {
        heartbeat.reset();
        heartbeat.setServerTimeOfZone(kSecondsPerHour);
        heartbeat.startHeartbeat();
    };
    logIn();
    play(1);

    int days = 0;
    int starts = 0;
    heartbeat.registerEvent(HandlerHeartbeatEvent::ONE_DAY_BEGIN, &probe, [&] { ++days; });
    heartbeat.registerEvent(HandlerHeartbeatEvent::HEARTBEAT_INIT_EVENT, &probe, [&] { ++starts; });
    play(13);
    // Fourteen seconds have been played and midnight passed after 12, yet the day is not announced
    // at that very moment; the next 30 seconds bring it.
    EXPECT_EQ(days, 0);
    play(30);
    EXPECT_EQ(days, 1);
    EXPECT_EQ(starts, 0);

    clock.advance(kSecondsPerDay);
    // The reset in here must not forget the day, or the change that happened while no heartbeat
    // ran would go unannounced.
    logIn();
    play(30);
    EXPECT_EQ(days, 2);
    EXPECT_EQ(starts, 1);
}

} // namespace
} // namespace qf
