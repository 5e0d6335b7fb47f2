#include "net/IMsgMgr.h"
#include "protocol/messages/BoardGame.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/answers/MonoPoly.h"
#include "tests/support/Matchers.h"
#include "tests/support/Probe.h"
#include "tests/support/TempFolder.h"

#include <optional>

namespace qf {
namespace {

// The sample board: the temple on cell 10, a free plot on 11, the chest on 12 and the first rival's house of level 2
// on 13.
constexpr int16_t kTemple = 10;
constexpr int16_t kFreePlot = 11;
constexpr int16_t kRivalsHouse = 13;
constexpr int16_t kRival = 2;
/// Three steps from the temple onto the rival's house.
constexpr int32_t kToTheRivalsHouse = 12;
constexpr int32_t kThrow = 1;
constexpr int32_t kGun = 5;
constexpr int32_t kHandcuffs = 6;
constexpr int32_t kIllegalBuilding = 7;
constexpr int32_t kRobberCard = 9;
/// The action status bits that the board reports: a prop used before the throw, the robber's offer.
constexpr int32_t kPropUsed = 4;
constexpr int32_t kRobberOffered = 16;

/// A client that plays the board game by its requests alone.
class MonoPolyTurns : public testing::Test {
public:
    MonoPolyTurns() {
        client.initialize();
        listener.subscribe([this](const MsgRichmanRoundRollRes& answer) { m_answer = answer; });
        listener.subscribe([this](const MsgRichmanRoundActionRes& answer) { m_answer = answer; });
        EXPECT_TRUE(client.connectToServer(MessageServer::kHost, sandbox.messages().getGamePort()));
        send(MsgRichmanEnterMapReq{});
        EXPECT_TRUE(vault().isPlaying());
    }

    ~MonoPolyTurns() override { client.terminate(); }

    MonoPolyVault& vault() { return monoPolyOf(sandbox); }

    void send(const IMsg& request) {
        client.sendMessage(request);
        sandbox.messages().converse();
    }

    /// The answer to a move, when it came whole.
    std::optional<RichmanRoundBody> move(int32_t operation, int16_t target = 0, int32_t param = 0) {
        m_answer.reset();
        MsgRichmanRoundRollReq request;
        request.operation = operation;
        request.targetUser = target;
        request.param = param;
        send(request);
        return m_answer;
    }

    std::optional<RichmanRoundBody> decide(int32_t operation) {
        m_answer.reset();
        MsgRichmanRoundActionReq request;
        request.operation = operation;
        send(request);
        return m_answer;
    }

    /// The board waits on that cell for the player's decision.
    void waitOn(int16_t cell) {
        vault().cell = cell;
        vault().userStatus = 1;
    }

    TempFolder folder;
    Sandbox sandbox{{.folder = folder.path(), .contentFolder = QF_CONTENT_DIR}};
    IMsgMgr& client = *IMsgMgr::getInstance();
    Probe listener;

private:
    std::optional<RichmanRoundBody> m_answer;
};

TEST_F(MonoPolyTurns, AThrowPassesOnlyTheTempleByAndAnyOtherWaitingCellKeepsItsDecision) {
    const auto gold = vault().gold;
    for (const int16_t cell : {kFreePlot, kRivalsHouse}) {
        SCOPED_TRACE(cell);
        waitOn(cell);
        if (cell == kRivalsHouse)
            vault().actionStatus = kRobberOffered;
        const auto answer = decide(kThrow);
        EXPECT_EQ(answer ? answer->result : E_Richman_RES::Ok, E_Richman_RES::WrongTiming);
        EXPECT_EQ(vault().cell, cell) << "the token stays";
        EXPECT_EQ(vault().userStatus, 1) << "the decision still waits";
        EXPECT_EQ(vault().gold, gold) << "no rent paid, nothing bought";
    }
    EXPECT_EQ(vault().actionStatus, kRobberOffered) << "the offer on the rival's house stands";

    // Past the temple onto the rival's house: the landing's robber offer holds for the decision to come.
    vault().actionStatus = 0;
    vault().props[kRobberCard] = 1;
    waitOn(kTemple);
    const int32_t round = vault().round;
    vault().throws.push_back(kToTheRivalsHouse);
    decide(kThrow);
    EXPECT_EQ(vault().cell, kRivalsHouse);
    EXPECT_EQ(vault().round, round + 1) << "the temple's round ended there";
    EXPECT_EQ(vault().userStatus, 1);
    EXPECT_EQ(vault().actionStatus, kRobberOffered);
}

TEST_F(MonoPolyTurns, APropUsedOnARivalIsReportedUntilTheThrow) {
    struct Case {
        const char* prop;
        int32_t operation;
        int32_t param;
    };
    const Case cases[] = {
        {"the gun", kGun, 0},
        {"the handcuffs", kHandcuffs, 0},
        {"the illegal building", kIllegalBuilding, kRivalsHouse},
    };
    for (const Case& use : cases) {
        SCOPED_TRACE(use.prop);
        vault().props[use.operation] = 1;
        const auto used = move(use.operation, kRival, use.param);
        ASSERT_TRUE(used);
        EXPECT_EQ(used->result, E_Richman_RES::Ok);
        EXPECT_EQ(used->actionStatus & kPropUsed, kPropUsed) << "the bag takes no other prop before the throw";

        move(kThrow);
        EXPECT_EQ(vault().actionStatus & kPropUsed, 0) << "the throw opens the bag again";
        vault().userStatus = 0;
        vault().actionStatus = 0;
    }
}

} // namespace
} // namespace qf
