#include "base/Digest.h"
#include "game/common/model/IApplication.h"
#include "game/login/model/FeatureSwitches.h"
#include "game/quests/model/HandlerAchievement.h"
#include "game/quests/model/HandlerEarnCoin.h"
#include "game/quests/view/MsgBoxAchievement.h"
#include "game/quests/view/PanelEarnCoin.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/List.h"
#include "gui/core/UiSystem.h"
#include "net/local/ServiceMessages.h"
#include "protocol/messages/Quests.h"
#include "protocol/messages/Session.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Login.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/journeys/LoginJourney.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class AchievementJourney : public JourneyTest {
protected:
    static int64_t cash() { return HandlerRole::getInstance()->getBalance(money_type::Cash); }

    bool openAchievements() {
        if (!isShown("m_BtnAchievement") && !(tap("m_BtnMenu") && await("m_BtnAchievement")))
            return false;
        return tap("m_BtnAchievement") && await("MsgBoxAchievement/PanelAchievementItem");
    }

    /// The Japanese edition asks for consent at its first start.
    bool launchJapanese() {
        edition.language = LANGUAGES::Japanese;
        return start() && await("ScreenLaunchPublisher") && await("ScreenLaunchMinor") &&
               await("ScreenLaunchProvision") && tap("m_BtnYes") && awaitGame();
    }

    /// The rows of the box from the top: "A" and an achievement's id, or "Q" and a daily quest's.
    static std::vector<std::string> rows() {
        std::vector<std::string> names;
        auto* list = MsgBoxAchievement::getInstance()->find<List>("m_Slider/m_List");
        for (IWindow* child : list->getChildren()) {
            if (auto* row = dynamic_cast<PanelAchievementItem*>(child))
                names.push_back("A" + std::to_string(row->getAchieveId()));
            else if (auto* quest = dynamic_cast<PanelEarnCoinItem*>(child))
                names.push_back("Q" + std::to_string(quest->getEarnCoinId()));
        }
        return names;
    }

    void switchOff(const char* flag) { sandbox().state<LoginState>().serverList["Update"][flag] = "0"; }

    /// The address of the one page that the offer box's button asks the host to open; empty unless there is one.
    std::string openOfferPage(const std::string& button) {
        EXPECT_TRUE(open(ScreenId::Mall));
        tap("m_BtnEarnCoin");
        await("MsgBoxOffer");
        const HostSpy host;
        tap("MsgBoxOffer/" + button);
        wait(0.1f);
        const std::vector<MsgLocShowView> pages = host.received<MsgLocShowView>();
        tap("MsgBoxOffer/m_BtnClose");
        return pages.size() == 1 ? pages[0].url : std::string();
    }
    static std::string playerIdText() { return std::to_string(HandlerRole::getInstance()->getPlayerId()); }
};

TEST_F(AchievementJourney, TheListShowsCollectableQuestsThenClaimsThenTheRestAndAClaimFliesItsReward) {
    ASSERT_TRUE(launch());
    wait(1);
    // The unknown achievement of the sandbox is not shown, yet it counts as the server holds it claimable.
    EXPECT_EQ(HandlerAchievement::getInstance()->getClaimableCount(), 3 + 1);
    ASSERT_TRUE(openAchievements());
    wait(0.5f);
    EXPECT_THAT(rows(),
                ElementsAre("Q1", "Q2", "A201", "A101", "Q3", "Q4", "Q5", "Q6", "A3101", "A301", "A401", "A501"));
    expect("PanelAchievementItem[0]/m_LblName", "Win 5 battles");
    expect("PanelAchievementItem[0]/m_LblConst", "X30");
    // An achievement that pays nothing shows neither reward nor bar, and the invitation leads to its box.
    EXPECT_FALSE(isShown("PanelAchievementItem[4]/m_ProgressBarH"));
    expect("PanelAchievementItem[2]/m_BtnGo", "Invite");
    shot("list");

    const int64_t before = cash();
    tap("PanelAchievementItem[0]/m_BtnClaim");
    wait(0.1f);
    // The reward flies at once; the series' next achievement, also claimable, keeps the row in its place.
    EXPECT_TRUE(isShown("PanelAchievementItem[0]/m_PanelAction"));
    EXPECT_THAT(server().received<MsgTakeAchieveRewardReq>(), SizeIs(1));
    wait(1.5f);
    EXPECT_EQ(cash(), before + 30);
    EXPECT_THAT(rows(),
                ElementsAre("Q1", "Q2", "A202", "A101", "Q3", "Q4", "Q5", "Q6", "A3101", "A301", "A401", "A501"));
    expect("PanelAchievementItem[0]/m_LblName", "Win 20 battles");

    // The collector's next one is under way: the claimed row leaves, and its series comes back below.
    tap("PanelAchievementItem[1]/m_BtnClaim");
    wait(1.5f);
    EXPECT_EQ(cash(), before + 30 + 20);
    EXPECT_THAT(rows(),
                ElementsAre("Q1", "Q2", "A202", "Q3", "Q4", "Q5", "Q6", "A3101", "A102", "A301", "A401", "A501"));
    shot("claimed");
    back();
    awaitGone("MsgBoxAchievement");
    wait(1.1f);
    EXPECT_EQ(MsgBoxAchievement::countClaimable(), 1 + 2 + 1);
}

TEST_F(AchievementJourney, ARowThatClaimedBeforeARestartClaimsAgainAfterIt) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openAchievements());
    wait(0.5f);
    tap("PanelAchievementItem[0]/m_BtnClaim");
    wait(1.5f);
    back();
    awaitGone("MsgBoxAchievement");
    // The box and its rows outlive the restart; the series' next achievement is claimable in the same row.
    IApplication::getInstance()->restartGame({});
    ASSERT_TRUE(awaitGame());
    wait(1);
    ASSERT_TRUE(openAchievements());
    wait(0.5f);
    const int64_t before = cash();
    tap("PanelAchievementItem[0]/m_BtnClaim");
    wait(1.5f);
    EXPECT_THAT(server().received<MsgTakeAchieveRewardReq>(), SizeIs(2));
    EXPECT_GT(cash(), before);
    EXPECT_FALSE(isShown("PanelAchievementItem[0]/m_PanelAction")) << "the claim's reward has flown";
}

TEST_F(AchievementJourney, ARefusedClaimLeavesTheRowClaimableAndTheBoxUsable) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openAchievements());
    wait(0.5f);
    server().once([](Session& session, const MsgTakeAchieveRewardReq&) { session.send(MsgTakeAchieveRewardResult{}); });
    const int64_t before = cash();
    tap("PanelAchievementItem[0]/m_BtnClaim");
    wait(1.5f);
    EXPECT_EQ(cash(), before);
    // The box asks again when it opens, and the claim goes through.
    back();
    awaitGone("MsgBoxAchievement");
    ASSERT_TRUE(openAchievements());
    wait(0.5f);
    expect("PanelAchievementItem[0]/m_LblName", "Win 5 battles");
    tap("PanelAchievementItem[0]/m_BtnClaim");
    wait(1.5f);
    EXPECT_THAT(server().received<MsgTakeAchieveRewardReq>(), SizeIs(2));
    EXPECT_EQ(cash(), before + 30);

    // Once a claim has been confirmed, the end of every flight lays the list out again: a refused claim of a row that
    // would have left comes back in its place, claimable.
    ASSERT_THAT(rows(), testing::Contains("A101"));
    server().once([](Session& session, const MsgTakeAchieveRewardReq&) { session.send(MsgTakeAchieveRewardResult{}); });
    tap("PanelAchievementItem[1]/m_BtnClaim");
    wait(1.5f);
    EXPECT_EQ(cash(), before + 30);
    EXPECT_THAT(rows(),
                ElementsAre("Q1", "Q2", "A202", "A101", "Q3", "Q4", "Q5", "Q6", "A3101", "A301", "A401", "A501"));
    EXPECT_TRUE(isShown("PanelAchievementItem[1]/m_Panel5"));
    EXPECT_TRUE(driver().find("PanelAchievementItem[1]/m_BtnClaim")->isEnabled());

    // A quest's claim that the server refuses names no quest: the line keeps its button and its frame, and the next
    // tap claims.
    server().once([](Session& session, const MsgTakeDailyQuestReq&) { session.send(MsgTakeDailyQuestResult{}); });
    tap("PanelEarnCoinItem[0]/m_BtnClaim");
    wait(1.5f);
    EXPECT_EQ(cash(), before + 30);
    EXPECT_TRUE(isShown("PanelEarnCoinItem[0]/m_Panel5"));
    EXPECT_TRUE(isShown("PanelEarnCoinItem[0]/m_BtnClaim"));
    EXPECT_FALSE(isShown("PanelProgress"));
    EXPECT_EQ(rows().at(0), "Q1");
    tap("PanelEarnCoinItem[0]/m_BtnClaim");
    wait(1.5f);
    EXPECT_THAT(server().received<MsgTakeDailyQuestReq>(), SizeIs(2));
    EXPECT_EQ(cash(), before + 30 + 20);
    EXPECT_EQ(rows().at(0), "Q2");
}

TEST_F(AchievementJourney, TheFirstTouchGrowsTheBoxUntilTheWholeListFitsAndClosingRestoresIt) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openAchievements());
    wait(0.5f);
    IWindow& box = *MsgBoxAchievement::getInstance();
    auto& list = *box.find<List>("m_Slider/m_List");
    IWindow& slider = *box.find("m_Slider");
    IWindow& closer = *box.find("m_BtnReturn");
    const Vector3 boxSize = box.getSize();
    const Vector3 boxAt = box.getPosition();
    const Vector3 listSize = list.getSize();
    const Vector3 sliderAt = slider.getPosition();
    const Vector3 closerAt = closer.getPosition();
    const float growth = list.getContentSize().y - listSize.y;
    // The sample's list is longer than the screen could show.
    ASSERT_GT(boxSize.y + growth, UiSystem::getInstance()->getDesignSize().y);

    // The drag that begins it is held at the top; the box grows over half a second until the whole list fits, and
    // keeps its place.
    ASSERT_TRUE(driver().drag("MsgBoxAchievement/m_Slider/m_List", 0, 40));
    wait(ExpandingList::kExpandSeconds + 0.2f);
    EXPECT_FLOAT_EQ(box.getSize().y, boxSize.y + growth);
    EXPECT_FLOAT_EQ(list.getSize().y, listSize.y + growth);
    EXPECT_EQ(box.getPosition(), boxAt);
    EXPECT_EQ(slider.getPosition(), sliderAt);
    EXPECT_FLOAT_EQ(closer.getPosition().x, box.getSize().x - closer.getSize().x);
    EXPECT_FLOAT_EQ(closer.getPosition().y, 0);
    // Dragged up, the panel stops as far as the box has grown, and the list itself does not scroll.
    ASSERT_TRUE(driver().drag("MsgBoxAchievement/m_Slider/m_List", 0, -2 * growth));
    wait(ScrollContainer::kSettleSeconds + 0.2f);
    EXPECT_FLOAT_EQ(slider.getPosition().y, sliderAt.y - growth);
    EXPECT_FLOAT_EQ(list.getScrollPosition().y, 0);
    shot("expanded");

    back();
    awaitGone("MsgBoxAchievement");
    EXPECT_EQ(box.getSize(), boxSize);
    EXPECT_EQ(box.getPosition(), boxAt);
    EXPECT_EQ(list.getSize(), listSize);
    EXPECT_EQ(slider.getPosition(), sliderAt);
    EXPECT_EQ(closer.getPosition(), closerAt);
}

TEST_F(AchievementJourney, ACompletedAchievementIsToastedInTurnAndAnUnknownOneOnlyCounts) {
    ASSERT_TRUE(launch());
    wait(1);
    MsgNotifyAchieveCompleted unknown;
    unknown.achieveId = 999;
    server().push(unknown);
    wait(1);
    EXPECT_FALSE(isShown("MsgBoxGetAchievement"));

    MsgNotifyAchieveCompleted first;
    first.achieveId = 301;
    MsgNotifyAchieveCompleted second;
    second.achieveId = 501;
    server().push(first);
    server().push(second);
    await("MsgBoxGetAchievement");
    expect("MsgBoxGetAchievement/m_LblTitle", "Explore 10 campaign areas");
    shot("toast");
    // A second touch while it closes starts the closing anew; the toast still closes once, and the next one is not
    // passed over.
    tap("MsgBoxGetAchievement");
    wait(0.1f);
    tap("MsgBoxGetAchievement");
    wait(1);
    // The second waited for the first.
    await("MsgBoxGetAchievement");
    expect("MsgBoxGetAchievement/m_LblTitle", "Spend 1000 gold in the shops");
    tap("MsgBoxGetAchievement");
    awaitGone("MsgBoxGetAchievement");
    // The unknown ones count too: the sandbox's, and the one completed above.
    EXPECT_EQ(HandlerAchievement::getInstance()->getClaimableCount(), 3 + 1 + 1 + 2);
    ASSERT_TRUE(openAchievements());
}

// Two claims tapped before the please-wait box is up: the second is not sent, so its line shows no reward flying to
// the purse and keeps its body and its claim button.
TEST_F(AchievementJourney, ASecondLinesClaimTappedWhileTheFirstIsAwaitedShowsNoRewardFlying) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openAchievements());
    wait(0.5f);
    server().loseAnswerOnce<MsgTakeDailyQuestReq>();
    tap("PanelEarnCoinItem[0]/m_BtnClaim");
    tap("PanelEarnCoinItem[1]/m_BtnClaim");
    wait(0.05f);
    EXPECT_THAT(server().received<MsgTakeDailyQuestReq>(), SizeIs(1));
    EXPECT_TRUE(isShown("PanelEarnCoinItem[0]/m_PanelAction"));
    EXPECT_FALSE(isShown("PanelEarnCoinItem[1]/m_PanelAction"));
    EXPECT_TRUE(isShown("PanelEarnCoinItem[1]/m_Panel5"));
    EXPECT_TRUE(isShown("PanelEarnCoinItem[1]/m_BtnClaim"));
}

// A new list takes every line away, also the one whose reward is still flying: its flight ends with it, and nothing
// is delivered to the line that has gone.
TEST_F(AchievementJourney, AListThatComesWhileAClaimsRewardFliesTakesTheLineAndItsFlightAway) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openAchievements());
    wait(0.5f);
    tap("PanelEarnCoinItem[0]/m_BtnClaim");
    ASSERT_TRUE(isShown("PanelEarnCoinItem[0]/m_PanelAction"));
    const size_t asked = server().received<MsgQueryDailyQuestList>().size();
    ASSERT_TRUE(HandlerEarnCoin::getInstance()->requestEarnCoinList());
    wait(1.5f);
    EXPECT_THAT(server().received<MsgQueryDailyQuestList>(), SizeIs(asked + 1));
    EXPECT_EQ(rows().at(0), "Q2");
    EXPECT_FALSE(isShown("PanelEarnCoinItem[0]/m_PanelAction"));
}

TEST_F(AchievementJourney, AQuestIsClaimedOnceWhileASecondClaimWaitsItsTurn) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openAchievements());
    wait(0.5f);
    const int64_t before = cash();
    HandlerEarnCoin& quests = *HandlerEarnCoin::getInstance();
    // The answer to the first claim is lost on its way.
    server().loseAnswerOnce<MsgTakeDailyQuestReq>();
    tap("PanelEarnCoinItem[0]/m_BtnClaim");
    wait(0.5f);
    // While it is awaited, a second claim is refused and its line keeps its button.
    EXPECT_FALSE(quests.requestTakeDaily(2));
    EXPECT_THAT(server().received<MsgTakeDailyQuestReq>(), SizeIs(1));
    EXPECT_TRUE(isShown("PanelEarnCoinItem[1]/m_BtnClaim"));
    EXPECT_FALSE(isShown("PanelProgress"));
    // The break and the reconnect bring the answer.
    ASSERT_NO_FATAL_FAILURE(breakAndReconnect());
    ASSERT_TRUE(driver().awaitThat("the claim", [&] { return quests.getEarnCoinById(1)->taken; }));
    EXPECT_THAT(server().received<MsgClientReConnect>(), SizeIs(1));
    EXPECT_THAT(server().received<MsgTakeDailyQuestReq>(), SizeIs(1));
    wait(1.5f);
    if (isShown("MsgBoxReward"))
        tap("MsgBoxReward");
    EXPECT_FALSE(isShown("PanelProgress"));
    EXPECT_EQ(cash(), before + 20);
    EXPECT_EQ(rows().at(0), "Q2");
    tap("PanelEarnCoinItem[0]/m_BtnClaim");
    wait(1.5f);
    EXPECT_EQ(cash(), before + 20 + 30);
    EXPECT_EQ(rows().at(0), "A201");
}

TEST_F(AchievementJourney, TheRatingLineTellsThePlayerThatTheDesktopCannotOpenTheStore) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openAchievements());
    wait(0.5f);
    ASSERT_EQ(rows().at(6), "Q5") << "the rating";
    // The first touch grows the box, past the screen's bottom; the panel is then dragged up until the rating stands
    // in the screen's middle.
    ASSERT_TRUE(driver().drag("MsgBoxAchievement/m_Slider/m_List", 0, 1));
    wait(ExpandingList::kExpandSeconds + 0.2f);
    IWindow& rating = *driver().find("PanelEarnCoinItem[4]/m_BtnGo");
    const float toTheMiddle = UiSystem::getInstance()->getDesignSize().y / 2 - rating.toScreen({}).y;
    ASSERT_LT(toTheMiddle, 0) << "below the middle before the drag";
    ASSERT_TRUE(driver().drag("MsgBoxAchievement/m_Slider/m_List", 0, toTheMiddle));
    wait(ScrollContainer::kSettleSeconds + 0.2f);
    tap("PanelEarnCoinItem[4]/m_BtnGo");
    wait(0.6f);
    shot("told");
    // The store's page is the device's own: no error, and the player hears why nothing opens.
    EXPECT_THAT(dismissNotices(), testing::Contains(testing::HasSubstr("This device cannot open")));
    EXPECT_TRUE(isShown("MsgBoxAchievement"));
}

TEST_F(AchievementJourney, TheOfferWallsFollowTheJapaneseEditionAndTheSwitches) {
    edition.language = LANGUAGES::Japanese;
    switchOff("TapjoyOfferShowFlag");
    ASSERT_TRUE(launchJapanese());
    ASSERT_TRUE(openAchievements());
    wait(0.5f);
    tap("PanelEarnCoinItem[2]/m_BtnGo");
    await("MsgBoxOffer");
    EXPECT_TRUE(isShown("MsgBoxOffer/m_BtnCA"));
    for (const char* hidden : {"m_BtnZucks", "m_BtnSponsorPay", "m_BtnTapCash", "m_BtnSending"})
        EXPECT_FALSE(isShown(std::string("MsgBoxOffer/") + hidden)) << hidden;
    EXPECT_FALSE(driver().find("MsgBoxOffer/m_BtnTapjoy")->isEnabled());
    shot("offers");
    tap("MsgBoxOffer/m_BtnClose");
    awaitGone("MsgBoxOffer");
    EXPECT_TRUE(isShown("MsgBoxAchievement"));
}

TEST_F(AchievementJourney, InTheGermanEditionTheSwitchesEnableWhatTheEditionDisabledAndTheMasterSwitchWins) {
    edition.language = LANGUAGES::German;
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::Mall));
    tap("m_BtnEarnCoin");
    await("MsgBoxOffer");
    for (const char* enabled : {"m_BtnTapjoy", "m_BtnTapCash", "m_BtnSending", "m_BtnZucks"})
        EXPECT_TRUE(driver().find(std::string("MsgBoxOffer/") + enabled)->isEnabled()) << enabled;
    tap("MsgBoxOffer/m_BtnSending");
    await("MsgBoxSendingIo");
    tap("MsgBoxSendingIo/m_EditBox");
    driver().type("friend@example.com");
    const HostSpy host;
    tap("MsgBoxSendingIo/m_BtnSend");
    wait(0.1f);
    ASSERT_THAT(host.received<MsgLocSendingIoRequest>(), SizeIs(1));
    EXPECT_EQ(host.received<MsgLocSendingIoRequest>()[0].text, "friend@example.com");
    EXPECT_THAT(LogGuard::lines(),
                testing::Contains(testing::HasSubstr("MsgBoxSendingIo::onBtnSendClicked friend@example.com")));
    tap("MsgBoxSendingIo/m_BtnClose");
    tap("MsgBoxOffer/m_BtnClose");

    awaitGone("MsgBoxOffer");

    FeatureSwitches::getInstance()->set(Feature::Offer, false);
    tap("m_BtnEarnCoin");
    await("MsgBoxOffer");
    for (const char* disabled : {"m_BtnTapjoy", "m_BtnSponsorPay", "m_BtnTapCash", "m_BtnSending"})
        EXPECT_FALSE(driver().find(std::string("MsgBoxOffer/") + disabled)->isEnabled()) << disabled;
    tap("MsgBoxOffer/m_BtnZucks");
    wait(0.1f);
    EXPECT_THAT(host.received<MsgLocShowView>(), SizeIs(1));
}

// After a confirmed claim every flight's end lays the list out again; a claim whose answer is still on its way keeps
// its row without a claim then, so that a second tap cannot send it again, until the answer comes.
TEST_F(AchievementJourney, AClaimWhoseAnswerIsOnItsWayIsNotOfferedAgainWhenItsFlightEnds) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openAchievements());
    wait(0.5f);
    tap("PanelAchievementItem[0]/m_BtnClaim");
    wait(1.5f);
    ASSERT_THAT(server().received<MsgTakeAchieveRewardReq>(), SizeIs(1));

    int32_t held = 0;
    server().once([&held](Session&, const MsgTakeAchieveRewardReq& request) { held = request.achieveId; });
    tap("PanelAchievementItem[0]/m_BtnClaim");
    wait(1.5f);
    ASSERT_NE(held, 0);
    const auto rowOf = [](int32_t id) -> PanelAchievementItem* {
        for (IWindow* child : MsgBoxAchievement::getInstance()->find<List>("m_Slider/m_List")->getChildren()) {
            if (auto* row = dynamic_cast<PanelAchievementItem*>(child); row && row->getAchieveId() == id)
                return row;
        }
        return nullptr;
    };
    ASSERT_NE(rowOf(held), nullptr) << "the row is laid out again";
    EXPECT_FALSE(rowOf(held)->find("m_BtnClaim")->isEnabled());

    // The answer comes at last: the claim is confirmed once.
    MsgTakeAchieveRewardResult answer;
    answer.achieveId = held;
    server().push(answer);
    wait(1);
    EXPECT_THAT(server().received<MsgTakeAchieveRewardReq>(), SizeIs(2));
}

// The daily quests' list that comes while a claimed row's reward flies, before the claim's answer, lays the list out
// again: the flight's end is still heard, so that the answer then shows the series' next achievement in its place.
TEST_F(AchievementJourney, AListLaidOutAgainDuringAFlightStillEndsTheClaim) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openAchievements());
    wait(0.5f);
    ASSERT_EQ(rows().at(3), "A101");
    int32_t held = 0;
    server().once([&held](Session&, const MsgTakeAchieveRewardReq& request) { held = request.achieveId; });
    tap("PanelAchievementItem[1]/m_BtnClaim");
    wait(0.1f);
    ASSERT_TRUE(HandlerEarnCoin::getInstance()->requestEarnCoinList());
    wait(1.5f);
    ASSERT_EQ(held, 101);
    MsgTakeAchieveRewardResult answer;
    answer.achieveId = held;
    server().push(answer);
    wait(1);
    EXPECT_THAT(rows(),
                ElementsAre("Q1", "Q2", "A201", "Q3", "Q4", "Q5", "Q6", "A3101", "A102", "A301", "A401", "A501"));
}

// The offer wall's and the advertising page's addresses know the player by a digest of the id, never the id itself.
TEST_F(AchievementJourney, TheOfferWallCarriesTheSha256OfThePlayerId) {
    ASSERT_TRUE(launchJapanese());
    EXPECT_EQ(openOfferPage("m_BtnCA"), "https://offers.example.com/wall?user=" + sha256(playerIdText()));
}

TEST_F(AchievementJourney, TheAdvertisingPageCarriesTheSha1OfThePlayerId) {
    edition.platform = DEVICE_PLATFORM::Ios;
    ASSERT_TRUE(launch());
    EXPECT_EQ(openOfferPage("m_BtnZucks"), "https://ads.example.com/page?user=" + sha1(playerIdText()));
}

} // namespace
} // namespace qf
