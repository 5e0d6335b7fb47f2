/*
 * Plays a sandbox server through the client's message manager and checks which daily tasks an
 * action moves, how far, and when not at all. A test sets up the server's player directly through
 * player(), acts with send(), and takes the task updates that came back with heard(). Both of
 * these run sandbox.messages().converse(); a test that waits for another answer has to call it
 * itself. Expectations are exact, so a test first puts the tasks it looks at to a known progress.
 */
#include "net/IMsgMgr.h"
#include "protocol/messages/Artifacts.h"
#include "protocol/messages/Campaign.h"
#include "protocol/messages/Cards.h"
#include "protocol/messages/Combat.h"
#include "protocol/messages/Friends.h"
#include "protocol/messages/GemDraw.h"
#include "protocol/messages/Heroes.h"
#include "protocol/messages/Mall.h"
#include "protocol/messages/Materia.h"
#include "protocol/messages/Maze.h"
#include "protocol/messages/PeachHouse.h"
#include "protocol/messages/PieceHunt.h"
#include "protocol/messages/Quests.h"
#include "protocol/messages/SkillCards.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/answers/Map.h"
#include "sandbox/server/answers/Quests.h"
#include "sandbox/server/answers/Social.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/Probe.h"
#include "tests/support/TempFolder.h"

#include <functional>

namespace qf {
namespace {

using Task = MsgDailyTaskUpdateAll::Task;

struct Progress {
    int32_t taskId = 0;
    int16_t progress = 0;

    bool operator==(const Progress&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Progress& heard) {
        return out << "task " << heard.taskId << " at " << heard.progress;
    }
};

/// A client that plays the sandbox by its requests alone, and hears which daily tasks move.
class DailyTaskCounts : public testing::Test {
public:
    // The subscription comes before the connection, so no update can slip by unheard. A failed
    // connection is only reported by EXPECT_TRUE, since a constructor cannot use ASSERT_TRUE, and
    // the test body still runs.
    DailyTaskCounts() {
        client.initialize();
        listener.subscribe(
            [this](const MsgDailyTaskUpdateOne& update) { m_heard.push_back({update.taskId, update.progress}); });
        EXPECT_TRUE(client.connectToServer(MessageServer::kHost, sandbox.messages().getGamePort()));
        for (const money_type money : {money_type::Gold, money_type::Cash, money_type::Energy, money_type::Honor})
            player().balances[money] = kPlenty;
    }

    // Runs before the members are destroyed, so the client is closed while the sandbox it talks to
    // still exists.
    ~DailyTaskCounts() override { client.terminate(); }

    // A reference into the server's own state: what a test writes here takes effect without any
    // request, and what it reads is what the server holds.
    SandboxPlayer& player() { return playerOf(sandbox); }

    void send(const IMsg& request) {
        client.sendMessage(request);
        sandbox.messages().converse();
    }

    /// A draw of the card shop's gold menu: `kDrawOne` or `kDrawFive`.
    void drawForGold(int32_t item) {
        MsgShopBuyReq draw;
        draw.menuId = kGoldMenu;
        draw.itemId = item;
        send(draw);
    }

    /// The updates that have come since the last call.
    std::vector<Progress> heard() {
        sandbox.messages().converse();
        // The exchange empties m_heard, so each update is returned once and one case never sees
        // those of the case before.
        return std::exchange(m_heard, {});
    }

    /// Two cards that are in no deck: one to raise and one to spend on it.
    std::pair<int32_t, int32_t> spareCards() {
        std::vector<int32_t> spare;
        for (const SC_CARDINFO& card : player().cards) {
            const bool inDeck = std::ranges::any_of(player().decks, [&](const auto& deck) {
                return std::ranges::find(deck.second.cardIds, card.cardId) != deck.second.cardIds.end();
            });
            // Besides the deck cards, a card whose flags end in the decimal digit 1 is passed
            // over: 21 is left out, 12 is not.
            if (!inDeck && card.flags % 10 != 1)
                spare.push_back(card.cardId);
        }
        EXPECT_GE(spare.size(), 2U);
        // EXPECT_GE does not leave the function, so too few cards must still give a pair; indexing
        // spare would read past its end.
        return spare.size() < 2 ? std::pair{0, 0} : std::pair{spare[0], spare[1]};
    }

    static constexpr int64_t kPlenty = 1'000'000;
    static constexpr int32_t kGoldMenu = 1;
    static constexpr int32_t kDrawOne = 101;
    static constexpr int32_t kDrawFive = 105;

    // The order matters: the sandbox is built from folder's path, so folder comes first and, as
    // members go in reverse order, is destroyed after it.
    TempFolder folder;
    Sandbox sandbox{{.folder = folder.path(), .contentFolder = QF_CONTENT_DIR}};
    IMsgMgr& client = *IMsgMgr::getInstance();
    Probe listener;

private:
    std::vector<Progress> m_heard;
};

TEST_F(DailyTaskCounts, EachCountedThingMovesItsOwnTask) {
    struct Case {
        const char* action;
        DailyTask task;
        std::function<void(DailyTaskCounts&)> act;
    };
    const Case cases[] = {
        {"an area explored", DailyTask::Campaign,
         [](DailyTaskCounts& test) {
             test.player().state<CampaignState>().area(1, 1).stars = 1;
             MsgSearchMapArea explore;
             explore.mapId = 1;
             explore.areaId = 1;
             test.send(explore);
         }},
        {"a die rolled in the maze", DailyTask::Maze, [](DailyTaskCounts& test) { test.send(MsgMazeRollDice{}); }},
        {"energy sent to a friend", DailyTask::Friends,
         [](DailyTaskCounts& test) {
             MsgSendGiftReq gift;
             gift.playerId = SocialState::kOtherPlayerId;
             test.send(gift);
         }},
        {"a draw of five in the card shop", DailyTask::CardDraws,
         [](DailyTaskCounts& test) { test.drawForGold(kDrawFive); }},
        {"a card levelled up", DailyTask::Training,
         [](DailyTaskCounts& test) {
             const auto [card, material] = test.spareCards();
             MsgCardLevelupReq levelUp;
             levelUp.cardId = card;
             levelUp.materialIds = {material};
             test.send(levelUp);
         }},
        {"a card's skill raised", DailyTask::Training,
         [](DailyTaskCounts& test) {
             // Asked for anew, not shared with the level-up above: all cases run on one player,
             // and the card spent there may be gone.
             const auto [card, material] = test.spareCards();
             MsgCardSkillUpReq raise;
             raise.cardInstanceId = card;
             raise.skillSlot = 0;
             raise.materialIds = {material};
             test.send(raise);
         }},
        {"an artifact raised with universal pieces", DailyTask::Training,
         [](DailyTaskCounts& test) {
             // The constructor fills gold, cash, energy and honor only, so this balance has to be
             // set here.
             test.player().balances[money_type::ArtifactScore] = kPlenty;
             MsgArtifactLevelUp raise;
             raise.artifactId = 1;
             raise.pieceDefId = 20101;
             raise.boxTicked = 1;
             test.send(raise);
         }},
        {"a hero's skill raised", DailyTask::Training,
         [](DailyTaskCounts& test) {
             // The veteran holds enough pieces of this hero for its first skill's next level.
             constexpr int32_t kWellStockedHero = 601;
             const auto& heroes = test.player().heroes;
             const auto hero = std::ranges::find(heroes, kWellStockedHero,
                                                 [](const SandboxPlayer::Hero& held) { return held.record.heroDefId; });
             // Leaves only this lambda when it fails; the loop goes on and then also reports the
             // missing update. It must come before hero is dereferenced.
             ASSERT_NE(hero, heroes.end());
             MsgHeroSkillStrengthReq raise;
             raise.heroId = hero->record.heroId;
             test.send(raise);
         }},
        {"a rob fought to its end", DailyTask::Rob,
         [](DailyTaskCounts& test) {
             // Two requests, one count: the hunt opens the fight and the second request carries it
             // to its end, and together they may send a single update.
             MsgHuntForCardPieceReq hunt;
             hunt.playerId = 880001;
             hunt.pieceDefId = 400;
             test.send(hunt);
             MsgContinueCombatReq onwards;
             onwards.automatic = 1;
             test.send(onwards);
         }},
        {"a gem drawn", DailyTask::GemDraws,
         [](DailyTaskCounts& test) {
             MsgGemDrawOne draw;
             draw.moneyType = static_cast<int32_t>(money_type::Cash);
             test.send(draw);
         }},
        {"ten gems drawn", DailyTask::GemDraws,
         [](DailyTaskCounts& test) {
             // Progress counts requests, not gems: ten at once must give 1, as one gem does, and
             // so must the draw of five cards.
             MsgGemDrawTen draw;
             draw.moneyType = static_cast<int32_t>(money_type::Cash);
             test.send(draw);
         }},
        {"a materia smelted", DailyTask::Smelts,
         [](DailyTaskCounts& test) {
             MsgEquipmentMaterialSmeltReq smelt;
             smelt.materiaDefId = 11;
             test.send(smelt);
         }},
        {"a card turned in the materia pool", DailyTask::MateriaPool,
         [](DailyTaskCounts& test) {
             MsgEquipmentMaterialRBuyReq turn;
             turn.slot = 1;
             test.send(turn);
         }},
        {"a box opened in the gift event", DailyTask::Events,
         [](DailyTaskCounts& test) {
             MsgPHUseItemReq open;
             open.itemId = 2001;
             open.count = 1;
             test.send(open);
         }},
    };
    constexpr int16_t kTarget = 30;
    for (const Case& test : cases) {
        // Puts all tasks back to 0, not just the one tested, so that one moved by mistake has room
        // to show itself. Without it the second of the four training cases would be heard at 2
        // instead of 1.
        for (int32_t id = 0; id < static_cast<int32_t>(MsgDailyTaskUpdateAll{}.tasks.size()); ++id)
            dailyTaskOf(player(), DailyTask{id}) = {.target = kTarget, .progress = 0};
        test.act(*this);
        EXPECT_EQ(heard(), (std::vector<Progress>{{static_cast<int32_t>(test.task), 1}})) << test.action;
    }
}

TEST_F(DailyTaskCounts, ATaskMovesUpToItsTargetAndNoFurtherAndAClaimedOrAbsentOneNotAtAll) {
    struct Case {
        Task before;
        std::vector<int16_t> heard;
        int16_t after;
    };
    // Progress holds -1 once the award is claimed. Counting on from there would give 0 and wipe
    // out that mark.
    constexpr int16_t kClaimed = -1;
    // With a target of 3, a draw at 2 is heard as 3; at 3 nothing is heard and the task stays at
    // 3. A target of 0 stands for an absent task, which stays at 0.
    const Case cases[] = {
        {{.target = 3, .progress = 1}, {2}, 2}, {{.target = 3, .progress = 2}, {3}, 3},
        {{.target = 3, .progress = 3}, {}, 3},  {{.target = 3, .progress = kClaimed}, {}, kClaimed},
        {{.target = 0, .progress = 0}, {}, 0},
    };
    const int32_t draws = static_cast<int32_t>(DailyTask::CardDraws);
    for (const Case& test : cases) {
        Task& task = dailyTaskOf(player(), DailyTask::CardDraws);
        task = test.before;
        drawForGold(kDrawOne);
        std::vector<Progress> expected;
        for (const int16_t progress : test.heard)
            expected.push_back({draws, progress});
        EXPECT_EQ(heard(), expected) << test.before.target << " " << test.before.progress;
        EXPECT_EQ(task.progress, test.after);
    }

    // What is refused counts nothing.
    dailyTaskOf(player(), DailyTask::CardDraws) = {.target = 3, .progress = 0};
    // With 0 of 3 done the task has room to move, so silence here comes from the refused draw and
    // not from a full task.
    player().balances[money_type::Gold] = 0;
    drawForGold(kDrawOne);
    EXPECT_THAT(heard(), testing::IsEmpty());
}

TEST_F(DailyTaskCounts, ATaskMovedToItsTargetIsPaidWhenClaimed) {
    dailyTaskOf(player(), DailyTask::Maze) = {.target = 1, .progress = 0, .exp = 40, .fragments = 2};
    send(MsgMazeRollDice{});
    ASSERT_EQ(heard(), (std::vector<Progress>{{static_cast<int32_t>(DailyTask::Maze), 1}}));

    std::vector<MsgFetchDailyTaskAwards> paid;
    listener.subscribe([&](const MsgFetchDailyTaskAwards& answer) { paid.push_back(answer); });
    MsgRequestFetchDailyTaskAwards claim;
    claim.taskId = static_cast<int32_t>(DailyTask::Maze);
    send(claim);
    sandbox.messages().converse();
    ASSERT_EQ(paid.size(), 1U);
    EXPECT_EQ(paid[0].exp, 40);
    EXPECT_EQ(paid[0].fragments, 2);
    // Claimed, it counts no more rolls.
    send(MsgMazeRollDice{});
    // Nothing has been taken since the assertion on the first roll, so this would show an update
    // caused by the claim, too.
    EXPECT_THAT(heard(), testing::IsEmpty());
}

} // namespace
} // namespace qf
