/*
 * Checks the sandbox's fault injection at two levels. ResultRefuser and Chaos are first run on
 * their own, with messages and decisions that need no server. Then a real client talks to a server
 * whose chaos is switched on by a seed and off by std::nullopt. Those tests search for a seed
 * whose first decision is the fate they want, so the single ping sent after setChaos meets it.
 */
#include "sandbox/server/Chaos.h"

#include "protocol/messages/Artifacts.h"
#include "protocol/messages/Buffs.h"
#include "tests/net/NetTest.h"

#include <map>

namespace qf {
namespace {

template <class Msg>
Msg refused(Msg message) {
    // The refuser visits the fields of the by-value copy, so the caller's message stays as it was
    // and can be compared with the result.
    ResultRefuser refuser;
    message.fields(refuser);
    return message;
}

TEST(Chaos, ARefusalFailsTheResultAndLeavesTheRest) {
    MsgArtifactSellRes sold;
    sold.sellKind = 2;
    sold.rewards = {{.key = 1, .value = 5}};
    const MsgArtifactSellRes soldRefused = refused(sold);
    EXPECT_NE(soldRefused.result, E_ArtifactRes::Ok);
    EXPECT_EQ(soldRefused.sellKind, 2);
    EXPECT_EQ(soldRefused.rewards.size(), 1u);

    EXPECT_EQ(refused(MsgActivateBuffSlotResult()).result, PlainResult::Failed);
    // A kind of result without a name for failure takes the code after success.
    EXPECT_EQ(static_cast<int>(refused(MsgLevelupBuffSlotResult()).result), 1);
    // A result that already reports something other than success keeps its value; only success is
    // turned into a failure.
    MsgLevelupBuffSlotResult highest;
    highest.result = MsgLevelupBuffSlotResult::Result::HighestLevel;
    EXPECT_EQ(refused(highest).result, MsgLevelupBuffSlotResult::Result::HighestLevel);
}

TEST(Chaos, TheSameSeedDecidesTheSameWayAtTheNamedRates) {
    constexpr int kDecisions = 20000;
    Chaos chaos(7);
    // Both generators must be asked equally often, since each decision is compared with its twin
    // from the same seed.
    Chaos again(7);
    std::map<Chaos::Fate, int> counts;
    for (int count = 0; count < kDecisions; ++count) {
        const Chaos::Decision decision = chaos.decide();
        const Chaos::Decision repeated = again.decide();
        ASSERT_EQ(decision.fate, repeated.fate);
        ASSERT_EQ(decision.delay, repeated.delay);
        if (decision.fate == Chaos::Fate::Delay)
            ASSERT_TRUE(decision.delay >= 1 && decision.delay <= Chaos::kLongestDelay) << decision.delay;
        ++counts[decision.fate];
    }
    // Looking up a fate that was never drawn inserts a zero, so it yields a rate of 0. Of 20,000
    // decisions, a tolerance of 0.01 allows 200 either way.
    const auto rate = [&](Chaos::Fate fate) { return static_cast<double>(counts[fate]) / kDecisions; };
    EXPECT_NEAR(rate(Chaos::Fate::Refuse), Chaos::kRefuseChance, 0.01);
    EXPECT_NEAR(rate(Chaos::Fate::Delay), Chaos::kDelayChance, 0.01);
    EXPECT_NEAR(rate(Chaos::Fate::LoseAnswer), Chaos::kLoseAnswerChance, 0.005);
    EXPECT_NEAR(rate(Chaos::Fate::HangUp) + rate(Chaos::Fate::Reset), Chaos::kCutChance, 0.003);
}

/// A seed whose first request meets the fate.
uint32_t seedThatFirst(Chaos::Fate fate) {
    // Each seed gets a fresh Chaos, because only its first decision counts. The search ends only
    // if the fate can occur at all.
    uint32_t seed = 0;
    while (Chaos(seed).decide().fate != fate)
        ++seed;
    return seed;
}

using ChaoticServer = NetTest;

TEST_F(ChaoticServer, AHeldAnswerComesInALaterRoundOrWhenChaosEnds) {
    connect();
    const uint32_t seed = seedThatFirst(Chaos::Fate::Delay);
    const int delay = Chaos(seed).decide().delay;

    server.setChaos(seed);
    MsgPing ping;
    ping.clientTimeMs = 1;
    ASSERT_TRUE(client.sendMessage(ping));
    // A delay of 3 means three rounds with nothing heard and the pong in the fourth.
    for (int round = 0; round < delay; ++round)
        ASSERT_EQ(heard(), Texts{}) << round;
    EXPECT_EQ(heard(), Texts{"1"});

    server.setChaos(seedThatFirst(Chaos::Fate::Delay));
    ping.clientTimeMs = 2;
    ASSERT_TRUE(client.sendMessage(ping));
    EXPECT_EQ(heard(), Texts{});
    // Ending chaos releases the held answer at once, whatever was left of its delay.
    server.setChaos(std::nullopt);
    EXPECT_EQ(heard(), Texts{"2"});
}

TEST_F(ChaoticServer, ALostAnswerHoldsBackWhatTheClientCountsUntilChaosEndsAndACutIsHeard) {
    int freezes = 0;
    probe.subscribe([&freezes](const MsgAccountFreeze&) { ++freezes; });
    // The countable message goes out before the pong, so the test can tell which of the two
    // answers is withheld.
    server.replace([](Session& session, const MsgPing& ping) {
        session.send(MsgAccountFreeze());
        session.send(pongOf(ping.clientTimeMs));
    });
    connect();
    server.setChaos(seedThatFirst(Chaos::Fate::LoseAnswer));
    ASSERT_TRUE(client.sendMessage(MsgPing()));
    // The pong still passes, so that the heartbeat keeps the connection.
    EXPECT_EQ(heard(), Texts{"0"});
    EXPECT_EQ(freezes, 0);
    server.setChaos(std::nullopt);
    EXPECT_EQ(heard(), Texts{});
    EXPECT_EQ(freezes, 1);

    server.setChaos(seedThatFirst(Chaos::Fate::HangUp));
    ASSERT_TRUE(client.sendMessage(MsgPing()));
    EXPECT_EQ(heard(), Texts{"lost"});
}

} // namespace
} // namespace qf
