#include "game/dungeon/model/HandlerCrusade.h"
#include "game/role/model/HandlerRole.h"
#include "protocol/messages/Crusade.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Crusade.h"
#include "tests/journeys/JourneyTest.h"

namespace qf {

/// The crusade's records against the sandbox, before any of its screens: each request, its answer, and a refusal.
class CrusadeCopiesJourney : public JourneyTest {
protected:
    /// Sends, and waits until the answer has been taken in.
    bool ask(std::string_view what, const std::function<void()>& send, const std::function<bool()>& arrived) {
        send();
        return driver().awaitThat(what, arrived);
    }

    HandlerCrusade& crusade = *HandlerCrusade::getInstance();
};

TEST_F(CrusadeCopiesJourney, TheChainTheCopiesAndTheirReviveTheBoxesTheStoreAndTheReset) {
    SandboxPlayer& player = playerOf(sandbox());
    CrusadeState& kept = player.state<CrusadeState>();
    kept.currentNode = 3; // Two adversaries beaten, the first box opened.
    kept.openedBoxes = 1u << 1;
    ASSERT_TRUE(launch());

    ASSERT_TRUE(ask("the chain", [&] { crusade.queryCurrentState(); }, [&] { return crusade.getCurNode() == 3; }));
    EXPECT_EQ(crusade.getCrusadeState().firstNode, 1);
    EXPECT_EQ(crusade.getCrusadeState().lastNode, 15);
    EXPECT_EQ(crusade.getOpenBoxNode(), 2);
    EXPECT_EQ(crusade.getNextActionType(), HandlerCrusade::NextAction::OpenBox);

    // A box that is not offered is refused; the next one opens and brings crusade score.
    const int64_t scoreBefore = HandlerRole::getInstance()->getBalance(money_type::CrusadeScore);
    crusade.requestOpenBox(5);
    ASSERT_TRUE(
        driver().awaitThat("the refusal", [&] { return crusade.getOpenBoxResult().result != PlainResult::Ok; }));
    ASSERT_TRUE(ask(
        "the box", [&] { crusade.requestOpenBox(2); },
        [&] { return crusade.getOpenBoxResult().result == PlainResult::Ok; }));
    dismissNotices();
    ASSERT_TRUE(ask("the chain", [&] { crusade.queryCurrentState(); }, [&] { return crusade.getOpenBoxNode() == -1; }));
    EXPECT_EQ(crusade.getNextActionType(), HandlerCrusade::NextAction::Challenge);
    EXPECT_GT(HandlerRole::getInstance()->getBalance(money_type::CrusadeScore), scoreBefore);

    // The copies: the last card fell a while ago, the one before it is hurt.
    ASSERT_TRUE(ask(
        "the copies", [&] { crusade.queryCardList(); }, [&] { return !crusade.getCrusadeCardList().cards.empty(); }));
    const int fallen = player.cards.back().cardId;
    const int hurt = player.cards[player.cards.size() - 2].cardId;
    EXPECT_EQ(crusade.getCursadeCardByInsId(fallen)->hp, 0);
    EXPECT_EQ(crusade.getCursadeCardByInsId(hurt)->hp, 1);
    EXPECT_GT(crusade.getCursadeCardByInsId(player.cards.front().cardId)->hp, 1);
    EXPECT_EQ(crusade.getReliveCost(hurt, true), -1);
    const int price = crusade.getReliveCost(fallen, true);
    ASSERT_GT(price, 0);

    // Refused once, then raised at its price; the next list agrees.
    server().refuseOnce<MsgCursadeReliveReq, MsgCursadeReliveResult>(MsgCursadeReliveResult::Result::SystemError);
    crusade.requestRelive(fallen, true);
    dismissNotice("The revive failed. Please try again.");
    EXPECT_EQ(crusade.getCursadeCardByInsId(fallen)->hp, 0);
    const int64_t cashBefore = HandlerRole::getInstance()->getCash();
    ASSERT_TRUE(ask(
        "the revive", [&] { crusade.requestRelive(fallen, true); },
        [&] { return crusade.getCursadeCardByInsId(fallen)->hp > 0; }));
    EXPECT_EQ(crusade.getCursadeCardByInsId(fallen)->deathTime, 0);
    EXPECT_EQ(HandlerRole::getInstance()->getCash(), cashBefore - price);

    // The store: the first ware at a discount, the fourth sold out; a purchase is paid in crusade score.
    ASSERT_TRUE(ask("the store", [&] { crusade.queryStoreList(); }, [&] { return crusade.isStoreReceived(); }));
    ASSERT_EQ(crusade.getNumStoreItems(), 6U);
    EXPECT_EQ(crusade.getStoreItems()[0].discount(), 20);
    EXPECT_TRUE(crusade.getStoreItems()[3].isSold());
    EXPECT_GT(crusade.getNextRefreshServerTime(), 0);
    const int64_t score = HandlerRole::getInstance()->getBalance(money_type::CrusadeScore);
    ASSERT_TRUE(ask(
        "the purchase", [&] { crusade.requestPurchaseWithIndex(1); },
        [&] { return crusade.getStoreItems()[1].isSold(); }));
    dismissNotices();
    EXPECT_EQ(HandlerRole::getInstance()->getBalance(money_type::CrusadeScore),
              score - crusade.getStoreItems()[1].price);

    // The reset begins the chain again.
    ASSERT_TRUE(ask("the reset", [&] { crusade.requestReset(); }, [&] { return kept.currentNode == 1; }));
    ASSERT_TRUE(ask("the chain", [&] { crusade.queryCurrentState(); }, [&] { return crusade.getCurNode() == 1; }));
    EXPECT_EQ(crusade.getCrusadeState().openedBoxes, 0U);
}

} // namespace qf
