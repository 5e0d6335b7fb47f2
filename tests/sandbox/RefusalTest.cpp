#include "base/Digest.h"
#include "net/IMsgMgr.h"
#include "protocol/messages/Cards.h"
#include "protocol/messages/Combat.h"
#include "protocol/messages/Equipment.h"
#include "protocol/messages/GodRuins.h"
#include "protocol/messages/Maze.h"
#include "protocol/messages/PeachHouse.h"
#include "protocol/messages/PieceHunt.h"
#include "protocol/messages/Session.h"
#include "protocol/messages/Welfare.h"
#include "sandbox/server/ModuleStates.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/answers/Login.h"
#include "tests/support/Probe.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace qf {
namespace {

/// A client signed in as the sandbox's veteran, which hears the answers of a few modules.
class Refusals : public testing::Test {
public:
    struct Heard {
        MsgId id = 0;
        int32_t result = 0;
        bool operator==(const Heard&) const = default;
    };

    Refusals() {
        client.initialize();
        hear<MsgSellCardResult>();
        hear<MsgPHTradeR>();
        hear<MsgMazeBoxImprove>();
        EXPECT_TRUE(client.connectToServer(MessageServer::kHost, server().getGamePort()));
        MsgClientLoginToG login;
        login.identity = kAccount;
        login.sessionKey = md5(accessTokenOf(kAccount));
        send(login);
    }

    ~Refusals() override { client.terminate(); }

    MessageServer& server() { return sandbox.messages(); }
    SandboxPlayer& player() { return playerOf(sandbox); }

    void send(const IMsg& request) {
        client.sendMessage(request);
        server().converse();
    }

    static constexpr int64_t kAccount = 1;
    TempFolder folder;
    Sandbox sandbox{{.folder = folder.path(), .contentFolder = QF_CONTENT_DIR}};
    IMsgMgr& client = *IMsgMgr::getInstance();
    Probe listener;
    std::vector<Heard> heard;

    template <class Answer>
    void hear() {
        listener.subscribe(
            [this](const Answer& answer) { heard.push_back({Answer::ID, static_cast<int32_t>(answer.result)}); });
    }
};

constexpr int32_t kOk = 0;
constexpr int32_t kFailed = 1;

// A refused request is not carried out: the player keeps what they paid and has nothing of what it would have
// brought, the client hears only its answer, failing, and the same request succeeds next.
TEST_F(Refusals, ARefusedRequestLeavesThePlayerAsTheyWereAndTheNextOneSucceeds) {
    constexpr int32_t kCheapestCardSlot = 0;
    constexpr int16_t kChest = 3;
    MsgSellCardReq sale;
    sale.cardIds = {player().cards.front().cardId};
    MsgPHTrade trade;
    trade.slotIndex = kCheapestCardSlot;
    MsgMazeBoxImprove chest;
    chest.position = kChest;
    chest.improve = 1;
    struct Case {
        const char* name;
        const IMsg& request;
        MsgId answer;
        std::function<void(MessageServer&)> refuseOnce;
    };
    const Case cases[] = {
        {"a card sold", sale, MsgSellCardResult::ID, &MessageServer::refuseAsChaosOnce<MsgSellCardReq>},
        {"a peach house trade", trade, MsgPHTradeR::ID, &MessageServer::refuseAsChaosOnce<MsgPHTrade>},
        {"a maze chest", chest, MsgMazeBoxImprove::ID, &MessageServer::refuseAsChaosOnce<MsgMazeBoxImprove>},
    };
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.name);
        const SandboxPlayer before = player();
        const size_t sent = server().outbox().sentCount();
        heard.clear();
        refused.refuseOnce(server());
        send(refused.request);
        EXPECT_EQ(heard, (std::vector<Heard>{{refused.answer, kFailed}}));
        EXPECT_EQ(server().outbox().sentCount(), sent + 1) << "nothing is said beside the refusal";
        EXPECT_EQ(player().balances, before.balances);
        EXPECT_EQ(player().cards.size(), before.cards.size());

        heard.clear();
        send(refused.request);
        EXPECT_EQ(heard, (std::vector<Heard>{{refused.answer, kOk}}));
        EXPECT_NE(player().balances, before.balances);
    }
}

// An answer that has no result cannot be refused, so it is carried out and said whole.
TEST_F(Refusals, ARequestWhoseAnswerHasNoResultIsAnsweredAllTheSame) {
    int answers = 0;
    listener.subscribe([&answers](const MsgSysEnergyInfoRes&) { ++answers; });
    server().refuseAsChaosOnce<MsgSysEnergyInfoReq>();
    send(MsgSysEnergyInfoReq{});
    EXPECT_EQ(answers, 1);
}

// A battle's next round is answered by its script, which has no result; the hunt's state that follows it has one. A
// refusal that failed the hunt's state in its place would leave the client waiting for the script for good.
TEST_F(Refusals, AnAnswerWithoutAResultIsSaidWholeThoughASideMessageAfterItHasOne) {
    std::vector<MsgId> said;
    listener.subscribe([&said](const MsgCombatSequenceAll&) { said.push_back(MsgCombatSequenceAll::ID); });
    hear<MsgQueryHuntInfoResult>();
    server().replace([](Session& session, const MsgContinueCombatReq&) {
        sendScript(session, "round");
        session.send(MsgQueryHuntInfoResult{});
    });
    server().refuseAsChaosOnce<MsgContinueCombatReq>();
    send(MsgContinueCombatReq{});
    EXPECT_EQ(said, (std::vector<MsgId>{MsgCombatSequenceAll::ID})) << "the script comes";
    EXPECT_EQ(heard, (std::vector<Heard>{{MsgQueryHuntInfoResult::ID, kOk}})) << "and what follows it, as it was said";
}

// The client takes a protection answer's times whatever its result, so a purchase refused for its price names the
// protection that still runs.
TEST_F(Refusals, ARefusedProtectionNamesTheEndThatStillStands) {
    std::vector<int64_t> ends;
    listener.subscribe([&ends](const MsgGodRuinsSetProtectTimeRes& answer) {
        ends.push_back(answer.protectBase + static_cast<int64_t>(answer.protectSeconds));
    });
    send(MsgGodRuinsSetProtectTimeReq{});
    player().balances[money_type::Cash] = 0;
    send(MsgGodRuinsSetProtectTimeReq{});
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_GT(ends[0], 0);
    EXPECT_EQ(ends[1], ends[0]);
}

struct Counter {
    int count = 0;
};

// What holds a state keeps it when a copy is put back; a state made since the copy is gone again.
TEST(ModuleStates, PuttingACopyBackRestoresEachStateWhereItStands) {
    ModuleStates states;
    int& number = states.get<int>();
    number = 1;
    const ModuleStates saved = states;
    number = 2;
    states.get<Counter>().count = 3;
    states = saved;
    EXPECT_EQ(&states.get<int>(), &number);
    EXPECT_EQ(number, 1);
    EXPECT_EQ(states.get<Counter>().count, 0);
}

// A forge or a combination that the server turns down tells the player why, and is then answered with a failing
// result, so that the client knows the request has ended.
TEST_F(Refusals, ATurnedDownForgeOrCombinationIsToldAndThenAnsweredFailing) {
    listener.subscribe([this](const MsgEquipmentError& error) {
        heard.push_back({MsgEquipmentError::ID, static_cast<int32_t>(error.code)});
    });
    hear<MsgEquipmentForgingRes>();
    hear<MsgEquipmentUpdateRes>();
    constexpr int64_t kNotOwned = 990;
    MsgEquipmentForgingReq forgeWithNothing;
    MsgEquipmentUpdateReq combineTheUnowned;
    combineTheUnowned.equipIds = {kNotOwned, kNotOwned + 1, kNotOwned + 2, kNotOwned + 3};
    const struct {
        const IMsg& request;
        MsgEquipmentError::Code why;
        MsgId answer;
    } cases[] = {
        {forgeWithNothing, MsgEquipmentError::Code::NoMaterial, MsgEquipmentForgingRes::ID},
        {combineTheUnowned, MsgEquipmentError::Code::NoEquipment, MsgEquipmentUpdateRes::ID},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.answer);
        heard.clear();
        send(refused.request);
        EXPECT_EQ(heard, (std::vector<Heard>{{MsgEquipmentError::ID, static_cast<int32_t>(refused.why)},
                                             {refused.answer, kFailed}}));
    }
}

} // namespace
} // namespace qf
