/*
 * Plays the ranking boxes, the festival quests and the code exchange as a player would: each test
 * launches the game against the sandbox server, taps controls by path, and checks both what the
 * screen shows and which requests the server received. Answers are scripted beforehand with
 * refuseOnce or once, which cover a single request, so the next tap gets the sandbox's ordinary
 * answer. The request lists grow through a test unless forgetRequests is called, so later counts
 * include the earlier refused and unanswered attempts.
 */
#include "base/events/Subscriptions.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/view/MsgBoxEventPieceRank.h"
#include "game/common/view/ScreenMgr.h"
#include "gui/core/IWindow.h"
#include "hosts/desktop/driver/Driver.h"
#include "net/IMsgMgr.h"
#include "net/local/ServiceMessages.h"
#include "platform/system/ISystemUtil.h"
#include "protocol/messages/ConsumeRanking.h"
#include "protocol/messages/Festival.h"
#include "protocol/messages/Giveaways.h"
#include "protocol/messages/Session.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Login.h"
#include "tests/journeys/JourneyTest.h"

namespace qf {
namespace {

// The sandbox's spending ranking is in its reward window: the player stands fifth, in the award row of places 4 to
// 10. Its festival ranking has Marrow first with 25 pieces and the player second with 6.
constexpr const char* kConsume = "MsgBoxConsumeRank";
constexpr const char* kFestival = "MsgBoxEventPieceRank";

class RankingJourney : public JourneyTest {
protected:
    // Joins a box and a control into one path, as in "MsgBoxConsumeRank/m_LblTime". The first part
    // may itself be a path, which is how a single row of a list is addressed further down.
    std::string in(std::string_view box, std::string_view control) const {
        return std::string(box) + "/" + std::string(control);
    }
};

TEST_F(RankingJourney, TheSpendingRankingShowsThePlayersRowAndItsClaim) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(await("m_BtnConsume"));
    tap("m_BtnConsume");
    // Waits for the second row, not the first, so that both rows exist before either is read.
    ASSERT_TRUE(await(in(kConsume, "PanelConsumeRankItem[1]")));
    wait(1);
    expect(in(kConsume, "PanelConsumeRankItem[0]/m_PicHeadBg/m_LblName"), "Marrow");
    EXPECT_TRUE(isShown(in(kConsume, "PanelConsumeRankItem[0]/m_PicRankIcon")));
    // The index is the position in the list, not the place in the ranking: the row at index 1
    // shows place 5.
    expect(in(kConsume, "PanelConsumeRankItem[1]/m_LblRank"), "5");
    expect(in(kConsume, "m_PanelBottom/m_PanelSelfRank/m_LblSelfRank"), "5");
    expect(in(kConsume, "m_PanelBottom/m_LblReward"), "800");
    expect(in(kConsume, "m_LblTime"), "claimed for");
    EXPECT_TRUE(isShown(in(kConsume, "m_PanelBottom/m_LstReward/ButtonReward")));
    shot("ranking");

    // A refusal is told and the claim stays open.
    server().refuseOnce<MsgConsumeGetAwardReq, MsgConsumeGetAwardRes>(MsgConsumeGetAwardRes::Result::Closed);
    // This tap uses up the one refusal; the same tap further down, after the notice is dismissed,
    // is the one that succeeds.
    tap(in(kConsume, "m_PanelBottom/m_BtnGetAward"));
    ASSERT_TRUE(await("MsgBoxReward"));
    tap("MsgBoxReward");
    wait(1);
    expect(in(kConsume, "m_PanelBottom/m_BtnGetAward"), "Claim");
    tap(in(kConsume, "m_PanelBottom/m_BtnGetAward"));
    wait(1);
    dismissNotices();
    expect(in(kConsume, "m_PanelBottom/m_BtnGetAward"), "Claimed");
    EXPECT_FALSE(driver().find(in(kConsume, "m_PanelBottom/m_BtnGetAward"))->isEnabled());
}

TEST_F(RankingJourney, TheFestivalRankingRefreshesOnceAndItsQuestIsClaimed) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(await("m_BtnEventPiece"));
    wait(1);
    EXPECT_THAT(server().received<MsgFestivalSummaryReq>(), testing::SizeIs(1)) << "asked as the lobby is entered";
    // The button asks for the quests as it opens the box, whose first tab asks for the ranking.
    tap("m_BtnEventPiece");
    ASSERT_TRUE(await(in(kFestival, "PanelEventPieceRankItem[1]")));
    // The row's arrival ends the await at once, so this pause gives a surplus request time to
    // reach the server before the counts are checked.
    wait(0.5f);
    EXPECT_THAT(server().received<MsgFestivalMultiCfg>(), testing::SizeIs(1));
    EXPECT_THAT(server().received<MsgFestivalRankingReq>(), testing::SizeIs(1));
    expect(in(kFestival, "PanelEventPieceRankItem[0]/m_LblName"), "Marrow");
    expect(in(kFestival, "m_Panelindividual/m_PanelRank/m_LblSelfRank"), "2");
    EXPECT_FALSE(isShown(in(kFestival, "m_Panelindividual/m_PanelRank/m_LblNoRank")));

    // A refresh asked for on the other tab is told once the ranking comes on this one.
    tap(in(kFestival, "m_TabBar/m_BtnAllServer"));
    ASSERT_TRUE(await(in(kFestival, "PanelPieceAllServerItem[1]")));
    wait(0.5f);
    tap(in(kFestival, "m_BtnRefresh"));
    wait(1);
    // The refresh was tapped a second ago, and no notice may show while the quest tab is open; it
    // has to appear only after the switch back.
    EXPECT_FALSE(isShown("MsgBoxReward"));
    tap(in(kFestival, "m_TabBar/m_BtnIndividual"));
    ASSERT_TRUE(await("MsgBoxReward"));
    expect("MsgBoxReward", "up to date");
    tap("MsgBoxReward");

    tap(in(kFestival, "m_TabBar/m_BtnAllServer"));
    ASSERT_TRUE(await(in(kFestival, "PanelPieceAllServerItem[0]/m_BtnClaim")));
    wait(0.5f);
    // The second quest is reached by neither: its claim waits.
    EXPECT_FALSE(driver().find(in(kFestival, "PanelPieceAllServerItem[1]/m_BtnClaim"))->isEnabled());
    shot("quests");
    server().refuseOnce<MsgFestivalMultiReward, MsgFestivalMultiRewardR>(PlainResult::Failed);
    tap(in(kFestival, "PanelPieceAllServerItem[0]/m_BtnClaim"));
    wait(1);
    EXPECT_TRUE(isShown(in(kFestival, "PanelPieceAllServerItem[0]/m_BtnClaim")));
    // A claim that is never answered holds nothing: no spinner, and the claim can be tapped again.
    server().once([](Session&, const MsgFestivalMultiReward&) {});
    tap(in(kFestival, "PanelPieceAllServerItem[0]/m_BtnClaim"));
    wait(1);
    EXPECT_FALSE(isShown("PanelProgress"));
    // Asserted and not merely expected, because the next line dereferences what find returns for
    // this button.
    ASSERT_TRUE(isShown(in(kFestival, "PanelPieceAllServerItem[0]/m_BtnClaim")));
    EXPECT_TRUE(driver().find(in(kFestival, "PanelPieceAllServerItem[0]/m_BtnClaim"))->isEnabled());
    tap(in(kFestival, "PanelPieceAllServerItem[0]/m_BtnClaim"));
    ASSERT_TRUE(await(in(kFestival, "PanelPieceAllServerItem[0]/m_PicDone")));
    // Three claims reached the server: the refused one, the unanswered one and the one that
    // succeeded.
    EXPECT_THAT(server().received<MsgFestivalMultiReward>(), testing::SizeIs(3));
    EXPECT_FALSE(isShown(in(kFestival, "PanelPieceAllServerItem[0]/m_BtnClaim")));
}

TEST_F(RankingJourney, TheLobbyEnteredDuringABreakAsksForTheFestivalOnceTheGameIsBack) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(await("m_BtnEventPiece"));
    tap("m_BtnPortals");
    tap("m_BtnDungeon");
    ASSERT_TRUE(awaitScreen(ScreenId::Dungeon));
    wait(1);
    // Clears the summary request made when the lobby was first entered, so that the final count of
    // one covers only what follows the cut.
    server().forgetRequests();
    server().cut();
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    // The lobby is entered while the question about the lost connection still stands, so its
    // request for the festival falls into the break.
    ScreenMgr::getInstance()->popToScreen(ScreenId::Lobby);
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    // Looks before each tap, so nothing is tapped if the box has already gone, and taps again
    // every 0.2 seconds for as long as it is shown.
    for (; isShown("MsgBoxCommon/m_BtnYes"); wait(0.2f))
        tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(driver().awaitThat("the reconnect", [] { return IMsgMgr::getInstance()->isConnected(); }));
    // Leaves time for a late request as well as for a duplicate: the count must be exactly one, so
    // neither a forgotten request nor a repeated one passes.
    wait(1);
    EXPECT_THAT(server().received<MsgFestivalSummaryReq>(), testing::SizeIs(1));
}

TEST_F(RankingJourney, ACrossPromotionCodeIsExchangedOnceItIsTyped) {
    // Set before launch, so that the flag is in place when the client logs in and the button
    // awaited below can appear.
    sandbox().state<LoginState>().serverList["Update"]["isEnablePelmora"] = "1";
    ASSERT_TRUE(launch());
    IEventDispatcher caller;
    Subscriptions listening{caller};
    std::vector<int32_t> sent;
    // Records the id of each message sent through the system utility from here on. The list is
    // read only at the very end, after the join button is tapped.
    listening.listen(*ISystemUtil::getInstance(), ISystemUtilEvent::SEND_MESSAGE,
                     [&sent](const ISystemUtilEvent& event) { sent.push_back(event.msgId); });
    ASSERT_TRUE(await("m_BtnPelmora"));
    tap("m_BtnPelmora");
    constexpr const char* kTask = "MsgBoxPelmora/PanelPelmoraItem[0]";
    ASSERT_TRUE(await(in(kTask, "m_BtnExchange")));
    wait(0.5f);
    EXPECT_TRUE(isShown(in(kTask, "m_BtnCard")));
    EXPECT_TRUE(isShown("MsgBoxPelmora/PanelPelmoraItem[1]/m_BtnHero"));
    EXPECT_EQ(driver().text("MsgBoxPelmora/PanelPelmoraItem[2]/m_LblName"), "") << "cash has no name";

    // An empty code sends nothing; a wrong one is refused and the task stays open.
    tap(in(kTask, "m_BtnExchange"));
    ASSERT_TRUE(await("MsgBoxReward"));
    expect("MsgBoxReward", "Type the code first");
    tap("MsgBoxReward");
    // Nothing has been sent so far, so the single request counted after the next attempt must be
    // the one with the wrong code.
    EXPECT_TRUE(server().received<MsgZTRewardReq>().empty());
    // The code goes as typed, spaces and all.
    tap(in(kTask, "m_EditBox"));
    driver().type("NO PE ");
    tap(in(kTask, "m_BtnExchange"));
    ASSERT_TRUE(await("MsgBoxReward"));
    expect("MsgBoxReward", "not valid");
    tap("MsgBoxReward");
    wait(0.5f);
    // Asserted because front() on an empty list is undefined.
    ASSERT_EQ(server().received<MsgZTRewardReq>().size(), 1U);
    EXPECT_EQ(server().received<MsgZTRewardReq>().front().serial, "NO PE ");
    EXPECT_TRUE(isShown(in(kTask, "m_BtnExchange")));

    // The right code gives the task's card.
    const auto cardsOf101 = [this] {
        // Counts the player's cards in the sandbox whose cardDefId is 101. The test compares the
        // count before and after, so it holds even if the player already owns such cards.
        return std::ranges::count(playerOf(sandbox()).cards, 101, &SC_CARDINFO::cardDefId);
    };
    const auto cardsBefore = cardsOf101();
    tap(in(kTask, "m_EditBox"));
    // The refused code is still in the edit box, and its six characters, spaces included, take six
    // backspaces. With fewer, the remainder would stand in front of the new code and the serial
    // checked below would not match.
    driver().type("\b\b\b\b\b\bQUILLFEN");
    // An exchange that is never answered holds nothing: no spinner, and the code can be sent again.
    server().once([](Session&, const MsgZTRewardReq&) {});
    tap(in(kTask, "m_BtnExchange"));
    wait(1);
    EXPECT_FALSE(isShown("PanelProgress"));
    ASSERT_TRUE(isShown(in(kTask, "m_BtnExchange")));
    EXPECT_TRUE(driver().find(in(kTask, "m_BtnExchange"))->isEnabled());
    tap(in(kTask, "m_BtnExchange"));
    ASSERT_TRUE(await("MsgBoxReward"));
    expect("MsgBoxReward", "accepted");
    tap("MsgBoxReward");
    wait(0.5f);
    // The wrong code, the unanswered exchange and the accepted one make three; the empty code is
    // not among them.
    ASSERT_EQ(server().received<MsgZTRewardReq>().size(), 3U);
    EXPECT_EQ(server().received<MsgZTRewardReq>().back().serial, "QUILLFEN");
    // Exactly one card more, although the right code was sent twice: the handler that swallowed
    // the first sending gives nothing.
    EXPECT_EQ(cardsOf101(), cardsBefore + 1);
    EXPECT_FALSE(isShown(in(kTask, "m_BtnExchange")));
    EXPECT_FALSE(isShown(in(kTask, "m_EditBox")));
    shot("claimed");

    tap("MsgBoxPelmora/m_BtnJoinZT");
    wait(0.2f);
    // Searches the whole record for the message, so other messages sent before or after it do not
    // matter.
    EXPECT_NE(std::ranges::find(sent, MsgLocShowView::ID), sent.end());
}

} // namespace
} // namespace qf
