/*
 * Drives the gift rankings box through its live, settling and finished phases, and checks its
 * lines, medals, rewards, refresh button and claim. The phase comes from the sandbox player's
 * GiftCouponState, which a test changes before it opens the box; the ranking shown comes from
 * selectedRankIndex in the shared handler. Once open, the box changes with the server's answers
 * and with a tick each second, so the waits are chosen around those ticks. Tests on traffic
 * compare the number of ranking requests with a count taken earlier.
 */
#include "game/activity/model/HandlerGiftCoupon.h"
#include "game/activity/view/MsgBoxGiftRankList.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/style/PieceInfo.h"
#include "protocol/messages/PeachHouse.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/GiftCoupon.h"
#include "tests/journeys/JourneyTest.h"

#include <vector>

namespace qf {
namespace {

class GiftRankJourney : public JourneyTest {
protected:
    static HandlerGiftCoupon& gifts() { return *HandlerGiftCoupon::getInstance(); }

    // Asks for the main info and the settings of three rankings, gives the answers half a second,
    // then shows the box. The ranking's lines are not asked for here: the box does that as it
    // opens. Pass another path when a fourth line cannot appear, as with a list of three or one
    // hidden by settling.
    bool openRankings(std::string_view shownFirst = "MsgBoxGiftRankList/PanelGiftRankItem[3]") {
        HandlerGiftCoupon::requestGiftMainInfo();
        for (int ranking = 0; ranking < 3; ++ranking)
            HandlerGiftCoupon::requestGiftRankCfg(ranking);
        wait(0.5f);
        MsgBoxGiftRankList::getInstance()->showModal();
        const bool shown = await(shownFirst);
        wait(1);
        return shown;
    }

    // One ranking line as the server sends it. Its `rank` may differ from its position in the
    // list, which the tests on ties and places rely on.
    struct Line {
        int32_t rank;
        int64_t playerId;
        const char* name;
    };
    /// The event is over, and every ranking is answered with these lines.
    void answerEveryRankingWith(std::vector<Line> lines) {
        playerOf(sandbox()).state<GiftCouponState>().finish();
        server().replace([lines = std::move(lines)](Session& session, const MsgPHRankInfoReq& request) {
            MsgPHRankInfoRes answer;
            answer.board = request.board;
            answer.listKey = 1;
            for (const Line& shown : lines) {
                WQXUserBetScoreInfo line;
                line.rank = shown.rank;
                line.playerId = shown.playerId;
                line.name = shown.name;
                line.level = kLevel;
                line.score = kScore;
                answer.rows.push_back(line);
            }
            session.send(answer);
        });
    }

    static constexpr int32_t kLevel = 30;
    static constexpr int32_t kScore = 500;
};

TEST_F(GiftRankJourney, TheLiveRankingShowsItsLinesAndTheOtherRankingsTheirCountdown) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openRankings());
    // Medals for the first three, and another player's name shown as written.
    expect("MsgBoxGiftRankList/PanelGiftRankItem[1]/m_LblName", "<b>Rook</b>");
    expect("MsgBoxGiftRankList/m_LblSelfRank", "My place:");
    EXPECT_FALSE(isShown("MsgBoxGiftRankList/PanelGiftRankItem[3]/m_PicRankIcon"));
    expect("MsgBoxGiftRankList/PanelGiftRankItem[3]/m_LblRank", "4");
    shot("live");

    // The refresh rests for its six seconds, counted from the first tick a second after the tap down to 0.
    const auto* refresh = dynamic_cast<Button*>(driver().find("MsgBoxGiftRankList/m_BtnRefresh"));
    ASSERT_NE(refresh, nullptr);
    tap("MsgBoxGiftRankList/m_BtnRefresh");
    // The extra 0.2 s keeps the checks clear of the ticks. At 1.2 s the first tick has shown 5s,
    // at 6.2 s the sixth has shown 0s with the button still off, and at 7.2 s the seventh has
    // hidden the countdown and freed the button.
    wait(0.2f);
    EXPECT_FALSE(refresh->isEnabled());
    EXPECT_FALSE(isShown("MsgBoxGiftRankList/m_LbRefreshTime"));
    wait(1);
    expect("MsgBoxGiftRankList/m_LbRefreshTime", "5s");
    wait(5);
    expect("MsgBoxGiftRankList/m_LbRefreshTime", "0s");
    EXPECT_FALSE(refresh->isEnabled());
    wait(1);
    EXPECT_FALSE(isShown("MsgBoxGiftRankList/m_LbRefreshTime"));
    EXPECT_TRUE(refresh->isEnabled());

    tap("MsgBoxGiftRankList/m_TabBar/TabButton[1]");
    ASSERT_TRUE(await("MsgBoxGiftRankList/m_LbCD_Other"));
    // The choice is kept in the handler, not in the box, so other tests set it to 0 before opening
    // to start from the first ranking.
    EXPECT_EQ(gifts().selectedRankIndex, 1);
    EXPECT_TRUE(isShown("MsgBoxGiftRankList/PanelGiftRankItem[1]"));
    shot("other");
    tap("MsgBoxGiftRankList/m_BtnClose");
    ASSERT_TRUE(awaitGone("MsgBoxGiftRankList"));
}

TEST_F(GiftRankJourney, AFinishedRankingPaysItsRewardOnceAndARefusalKeepsTheClaimOpen) {
    ASSERT_TRUE(launch());
    playerOf(sandbox()).state<GiftCouponState>().finish();
    gifts().selectedRankIndex = 0;
    ASSERT_TRUE(openRankings());
    wait(1.5f);
    shot("claimable");
    // The first claim uses up this refusal, so the second tap below meets the usual answer.
    server().refuseOnce<MsgPHGetRewardReq, MsgPHGetRewardRes>(PlainResult::Failed);
    tap("MsgBoxGiftRankList/m_BtnGetAward");
    wait(1);
    EXPECT_EQ(gifts().getRanking(0).rankFlag, 0);
    expect("MsgBoxGiftRankList/m_BtnGetAward", "Claim");
    dismissNotices();

    tap("MsgBoxGiftRankList/m_BtnGetAward");
    wait(1);
    EXPECT_EQ(gifts().getRanking(0).rankFlag, 1);
    expect("MsgBoxGiftRankList/m_BtnGetAward", "Claimed");
}

TEST_F(GiftRankJourney, TheSettlingRankingIsHiddenAndAskedForOnceWhenItIsOver) {
    ASSERT_TRUE(launch());
    // The event ended a little less than the settling minute ago.
    constexpr int64_t kSettlingLeft = 20;
    GiftCouponState& event = playerOf(sandbox()).state<GiftCouponState>();
    event.finish();
    // Written after finish(), so that this end time is the one that stands. With a settling time
    // of 60 seconds, the event ended 40 seconds ago and 20 are left.
    event.endTime = TimeUtil::getNowTimeStamp() - HandlerGiftCoupon::kSettleSeconds + kSettlingLeft;
    gifts().selectedRankIndex = 0;
    ASSERT_TRUE(openRankings("MsgBoxGiftRankList/m_PanelTip"));
    // Counted after the opening, so that earlier requests are not mistaken for the one due when
    // the settling ends.
    const size_t asked = server().received<MsgPHRankInfoReq>().size();
    EXPECT_TRUE(isShown("MsgBoxGiftRankList/m_PanelTip"));
    expect("MsgBoxGiftRankList/m_LblTip", "The ranking is being settled...");
    EXPECT_FALSE(isShown("MsgBoxGiftRankList/m_GiftRankFastList"));

    const int64_t settledAt = event.endTime + HandlerGiftCoupon::kSettleSeconds;
    // Worked out from the clock, since the opening has used part of the 20 seconds: if 3 are gone,
    // this waits 17 + 2. The 2 spare seconds leave room for a tick and the answer.
    wait(static_cast<float>(settledAt - TimeUtil::getNowTimeStamp() + 2));
    EXPECT_FALSE(isShown("MsgBoxGiftRankList/m_PanelTip"));
    EXPECT_TRUE(isShown("MsgBoxGiftRankList/m_GiftRankFastList"));
    EXPECT_EQ(server().received<MsgPHRankInfoReq>().size(), asked + 1);
    wait(2);
    EXPECT_EQ(server().received<MsgPHRankInfoReq>().size(), asked + 1);
}

TEST_F(GiftRankJourney, ARefreshCutShortByClosingTheBoxIsOfferedAgainOnceItsRestIsOver) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openRankings());
    tap("MsgBoxGiftRankList/m_BtnRefresh");
    wait(1);
    tap("MsgBoxGiftRankList/m_BtnClose");
    ASSERT_TRUE(awaitGone("MsgBoxGiftRankList"));
    // The rest of six seconds runs out while the box is closed, so a countdown that merely froze
    // on closing would still show in the reopened box.
    wait(MsgBoxGiftRankList::kRefreshSeconds + 2);

    MsgBoxGiftRankList::getInstance()->showModal();
    ASSERT_TRUE(await("MsgBoxGiftRankList/m_BtnRefresh"));
    wait(1.5f);
    EXPECT_FALSE(isShown("MsgBoxGiftRankList/m_LbRefreshTime"));
    const auto* refresh = dynamic_cast<Button*>(driver().find("MsgBoxGiftRankList/m_BtnRefresh"));
    ASSERT_NE(refresh, nullptr);
    EXPECT_TRUE(refresh->isEnabled());
}

TEST_F(GiftRankJourney, AnotherRankingShowsItsLinesWhileTheOwnIsSettled) {
    ASSERT_TRUE(launch());
    GiftCouponState& event = playerOf(sandbox()).state<GiftCouponState>();
    event.finish();
    // 30 seconds of settling are left, more than this test's own waits use up, so the first
    // ranking is still being settled when the other is looked at.
    event.endTime = TimeUtil::getNowTimeStamp() - HandlerGiftCoupon::kSettleSeconds + 30;
    gifts().selectedRankIndex = 0;
    ASSERT_TRUE(openRankings("MsgBoxGiftRankList/m_PanelTip"));
    EXPECT_FALSE(isShown("MsgBoxGiftRankList/m_GiftRankFastList"));

    tap("MsgBoxGiftRankList/m_TabBar/TabButton[1]");
    ASSERT_TRUE(await("MsgBoxGiftRankList/m_LbCD_Other"));
    wait(1);
    EXPECT_TRUE(isShown("MsgBoxGiftRankList/PanelGiftRankItem[0]"));
    EXPECT_TRUE(isShown("MsgBoxGiftRankList/PanelGiftRankItem[1]"));
}

TEST_F(GiftRankJourney, ALineShowsTheRewardsOfItsPlaceInTheListWhateverItsRecordSays) {
    ASSERT_TRUE(launch());
    // The settled ranking, as sent: two players share the first place, and the second line stands in place 2,
    // whose rewards are two.
    answerEveryRankingWith({{1, 7101, "Odalys"}, {1, 7102, "Rook"}, {3, 7103, "Tamsin"}});
    gifts().selectedRankIndex = 0;
    ASSERT_TRUE(openRankings("MsgBoxGiftRankList/PanelGiftRankItem[2]"));
    EXPECT_TRUE(isShown("MsgBoxGiftRankList/PanelGiftRankItem[0]/m_BtnReward"));
    EXPECT_FALSE(isShown("MsgBoxGiftRankList/PanelGiftRankItem[0]/m_BtnReward[1]"));
    // Place 1 has one reward and place 2 has two. This line's record says rank 1, so a second
    // button here shows that the position decides.
    EXPECT_TRUE(isShown("MsgBoxGiftRankList/PanelGiftRankItem[1]/m_BtnReward[1]"));
    // The medal follows the line's own record.
    EXPECT_TRUE(isShown("MsgBoxGiftRankList/PanelGiftRankItem[1]/m_PicRankIcon"));
    shot("tied");
}

TEST_F(GiftRankJourney, APlaceOf0ShowsItsMedalAndAPlaceAfterTheThirdItsWords) {
    ASSERT_TRUE(launch());
    answerEveryRankingWith({{0, 7101, "Odalys"}, {2, 7102, "Rook"}, {4, 7103, "Tamsin"}});
    gifts().selectedRankIndex = 0;
    ASSERT_TRUE(openRankings("MsgBoxGiftRankList/PanelGiftRankItem[2]"));
    // The picture's number is the record's rank, not the position: the first line has rank 0 and
    // gives 00, the second has rank 2 and gives 02.
    for (const auto& [line, piece] : {std::pair{"0", "ranking_icon_00"}, {"1", "ranking_icon_02"}}) {
        const std::string row = std::string("MsgBoxGiftRankList/PanelGiftRankItem[") + line + "]";
        EXPECT_TRUE(isShown(row + "/m_PicRankIcon")) << row;
        EXPECT_FALSE(isShown(row + "/m_LblRank")) << row;
        const auto* medal = dynamic_cast<const Picture*>(driver().find(row + "/m_PicRankIcon"));
        ASSERT_NE(medal, nullptr);
        ASSERT_NE(medal->getPieceInfo(), nullptr) << row;
        EXPECT_EQ(medal->getPieceInfo()->getId(), piece) << row;
    }
    EXPECT_FALSE(isShown("MsgBoxGiftRankList/PanelGiftRankItem[2]/m_PicRankIcon"));
    expect("MsgBoxGiftRankList/PanelGiftRankItem[2]/m_LblRank", "4");
}

TEST_F(GiftRankJourney, OpeningLeavesTheViewToTheAnswerAndTicksASecondLater) {
    ASSERT_TRUE(launch());
    HandlerGiftCoupon::requestGiftMainInfo();
    wait(0.5f);
    gifts().selectedRankIndex = 0;
    // Set before the box is shown, because the box asks as it opens. openRankings is not used,
    // since it would wait for a line that never comes.
    server().ignore<MsgPHRankInfoReq>();
    MsgBoxGiftRankList::getInstance()->showModal();
    ASSERT_TRUE(await("MsgBoxGiftRankList/m_BtnGetAward"));
    const auto* claim = dynamic_cast<Button*>(driver().find("MsgBoxGiftRankList/m_BtnGetAward"));
    ASSERT_NE(claim, nullptr);
    wait(0.3f);
    // Nothing has come yet: the claim stands as laid out until the first tick turns it off in the live event.
    EXPECT_TRUE(claim->isEnabled());
    wait(1);
    EXPECT_FALSE(claim->isEnabled());
}

TEST_F(GiftRankJourney, OpeningASettledRankingAsksForItOnce) {
    ASSERT_TRUE(launch());
    playerOf(sandbox()).state<GiftCouponState>().finish();
    gifts().selectedRankIndex = 0;
    // Taken before openRankings, which sends no ranking request of its own, so the one extra
    // request is the box's.
    const size_t before = server().received<MsgPHRankInfoReq>().size();
    ASSERT_TRUE(openRankings());
    wait(2);
    // The box asks as it opens; the ticks that follow ask for nothing more.
    EXPECT_EQ(server().received<MsgPHRankInfoReq>().size(), before + 1);
}

} // namespace
} // namespace qf
