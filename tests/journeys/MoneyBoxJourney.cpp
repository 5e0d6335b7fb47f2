#include "base/TimeUtil.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/view/MsgBoxMoneyBox.h"
#include "game/common/model/IApplication.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/common/view/ScreenMgr.h"
#include "platform/engine/Engine.h"
#include "protocol/messages/MoneyBox.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/MoneyBox.h"
#include "sandbox/server/answers/Recharge.h"
#include "tests/journeys/LoginJourney.h"

namespace qf {
namespace {

// The sandbox's boxes: kind 0 is bought and holds 300 of 500, kind 1 waits to be bought, kind 2 is full.
constexpr const char* kBox = "MsgBoxMoneyBox";

class MoneyBoxJourney : public LoginJourney {
protected:
    bool openBox() {
        return await("m_BtnMoneyBox") && tap("m_BtnMoneyBox") && await("MsgBoxMoneyBox/m_LblBoxTitle") &&
               (wait(0.5f), true);
    }
    std::string path(std::string_view control) const { return std::string(kBox) + "/" + std::string(control); }
    bool shown(std::string_view control) { return isShown(path(control)); }
    // Confirms breaking the first box, whose answer the sandbox then loses; the box queue is closed while it waits.
    bool breakWithItsAnswerLost() {
        if (!openBox())
            return false;
        showKind(0);
        server().loseAnswerOnce<MsgMoneyBoxOpenReq>();
        tap(path("m_Panel1/m_PanelProgress/m_BtnBroken"));
        if (!await("MsgBoxCommon/m_BtnYes"))
            return false;
        tap("MsgBoxCommon/m_BtnYes");
        wait(0.5f);
        return true;
    }
    void showKind(int32_t kind) {
        while (MsgBoxMoneyBox::getInstance()->getCurType() != kind)
            tap(path("m_Panel1/m_BtnNext"));
        wait(0.2f);
    }
};

TEST_F(MoneyBoxJourney, AFullBoxBreaksWithItsAnimationBeforeItsRewardShows) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openBox());
    expect(path("m_Panel1/m_PanelProgress/m_LblProgressTag"), "Filling up");
    expect(path("m_Panel1/m_PanelProgress/m_ProgressBar/m_LblProgress"), "300/500");
    // The arrows wrap round: back from the first kind is the last.
    tap(path("m_Panel1/m_BtnPrev"));
    wait(0.2f);
    EXPECT_EQ(MsgBoxMoneyBox::getInstance()->getCurType(), 2);
    expect(path("m_Panel1/m_PanelProgress/m_LblProgressTag"), "Full to the brim!");
    EXPECT_TRUE(shown("m_Panel1/m_PanelProgress/m_BtnBroken/m_PicBreath"));
    shot("full");

    tap(path("m_Panel1/m_PanelProgress/m_BtnBroken"));
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    expect("MsgBoxCommon", "The box is full");
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(await(path("m_PanelBroken")));
    // The reward waits for the animation, which the back key does not cut short.
    wait(0.3f);
    shot("breaking");
    EXPECT_FALSE(isShown("MsgBoxReward"));
    back();
    EXPECT_TRUE(isShown(kBox));
    ASSERT_TRUE(awaitGone(path("m_PanelBroken")));
    ASSERT_TRUE(await("MsgBoxReward"));
    expect("MsgBoxReward", "X4900");
    shot("reward");
    tap("MsgBoxReward");
    wait(0.5f);
    expect(path("m_Panel1/m_PanelProgress/m_LblProgressTag"), "Broken open");
    EXPECT_FALSE(shown("m_Panel1/m_PanelProgress/m_BtnBroken"));
    EXPECT_EQ(server().received<MsgMoneyBoxOpenReq>().size(), 1U);
}

TEST_F(MoneyBoxJourney, ABoxThatIsNotFullAsksFirstAndARefusalLeavesTheQueueOpen) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openBox());
    showKind(0);
    tap(path("m_Panel1/m_PanelProgress/m_BtnBroken"));
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnNo"));
    expect("MsgBoxCommon", "not full yet");
    tap("MsgBoxCommon/m_BtnNo");
    wait(0.5f);
    EXPECT_TRUE(server().received<MsgMoneyBoxOpenReq>().empty());

    server().refuseOnce<MsgMoneyBoxOpenReq, MsgMoneyBoxOpenRes>(MsgMoneyBoxOpenRes::Result::Closed);
    tap(path("m_Panel1/m_PanelProgress/m_BtnBroken"));
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    tap("MsgBoxCommon/m_BtnYes");
    // The refusal's notice shows at once: the queue of boxes is open again.
    ASSERT_TRUE(await("MsgBoxReward"));
    EXPECT_FALSE(shown("m_PanelBroken"));
    shot("refused");
    tap("MsgBoxReward");
    wait(0.5f);
    EXPECT_TRUE(shown("m_Panel1/m_PanelProgress/m_BtnBroken"));
    tap(path("m_Panel1/m_BtnNext"));
    wait(0.2f);
    EXPECT_EQ(MsgBoxMoneyBox::getInstance()->getCurType(), 1);
    expect(path("m_Panel1/m_LblBoxTitle"), "Silver money box");
}

TEST_F(MoneyBoxJourney, ALostAnswerComesWithTheReconnectAndTheBoxStillBreaks) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(breakWithItsAnswerLost());
    EXPECT_TRUE(MsgboxMgr::getInstance()->isClosed());
    // A second tap while the answer is on its way asks nothing more.
    tap(path("m_Panel1/m_PanelProgress/m_BtnBroken"));
    wait(0.5f);
    EXPECT_FALSE(isShown("MsgBoxCommon"));
    // The overdue answer breaks the connection off, and the reconnect brings it: the box breaks after all, once.
    for (int second = 0; second < 40 && !shown("m_PanelBroken"); ++second)
        wait(1);
    ASSERT_TRUE(shown("m_PanelBroken"));
    ASSERT_TRUE(awaitGone(path("m_PanelBroken")));
    ASSERT_TRUE(await("MsgBoxReward"));
    expect("MsgBoxReward", "X300");
    EXPECT_EQ(server().received<MsgMoneyBoxOpenReq>().size(), 1U);
}

TEST_F(MoneyBoxJourney, ABoxClosedWhileItsAnswerIsOnTheWayHoldsNoBoxesBack) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(breakWithItsAnswerLost());
    ASSERT_TRUE(MsgboxMgr::getInstance()->isClosed());
    // The box goes while the answer is on its way: nothing is left to animate, and the reward shows as it comes.
    MsgBoxMoneyBox::getInstance()->closeModal();
    EXPECT_FALSE(MsgboxMgr::getInstance()->isClosed());
    // The reconnect tells of itself first.
    bool rewarded = false;
    for (int second = 0; second < 40 && !rewarded; ++second) {
        wait(1);
        if (!isShown("MsgBoxReward"))
            continue;
        rewarded = driver().text("MsgBoxReward").find("X300") != std::string::npos;
        if (!rewarded)
            tap("MsgBoxReward");
    }
    EXPECT_TRUE(rewarded);
    EXPECT_FALSE(isShown(kBox));
}

TEST_F(MoneyBoxJourney, ABoxClosedAsItsBreakIsConfirmedHoldsNoBoxesBack) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openBox());
    showKind(0);
    tap(path("m_Panel1/m_PanelProgress/m_BtnBroken"));
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    // The back key comes before the confirmation has reached the box.
    tap("MsgBoxCommon/m_BtnYes");
    back();
    ASSERT_TRUE(await("MsgBoxReward"));
    expect("MsgBoxReward", "X300");
    EXPECT_FALSE(isShown(kBox));
    tap("MsgBoxReward");
    wait(0.5f);
    EXPECT_FALSE(MsgboxMgr::getInstance()->isClosed());
    EXPECT_TRUE(MsgboxMgr::getInstance()->isMsgBoxMgrEmpty());
}

TEST_F(MoneyBoxJourney, ABoxBoughtInTheStoreStartsToFill) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openBox());
    showKind(1);
    EXPECT_TRUE(shown("m_Panel1/m_PanelBuy"));
    expect(path("m_Panel1/m_PanelBuy/m_LblSource"), "4.99");
    shot("for sale");
    tap(path("m_Panel1/m_PanelBuy/m_BtnBuy"));
    ASSERT_TRUE(awaitScreen(ScreenId::Mall));
    const size_t asked = server().received<MsgMoneyBoxStatusReq>().size();
    ASSERT_TRUE(deliverRecharge(sandbox(), "6002"));
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnOk"));
    tap("MsgBoxCommon/m_BtnOk");
    wait(1);
    EXPECT_EQ(server().received<MsgMoneyBoxStatusReq>().size(), asked + 1);
    const MONEY_BOX_INFO* box = HandlerActivity::getInstance()->findMoneyBoxByType(1);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->status, MONEY_BOX_INFO::Filling);
    EXPECT_EQ(box->currentCash, 300);
}

TEST_F(MoneyBoxJourney, AnOfferThatEndsWhileTheGameSleepsIsAskedForOnceItWakes) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openBox());
    showKind(1);
    playerOf(sandbox()).state<MoneyBoxVault>().endTime = TimeUtil::getNowTimeStamp() + 2;
    HandlerActivity::getInstance()->requestMoneyBoxStatus();
    wait(0.5f);
    ASSERT_TRUE(shown("m_Panel1/m_PanelBuy/m_BtnBuy"));
    const size_t asked = server().received<MsgMoneyBoxStatusReq>().size();
    // The phone puts the game aside past the end: no frame runs, and the clock goes on.
    Engine::getInstance()->setPaused(true);
    wait(4);
    Engine::getInstance()->setPaused(false);
    wait(3);
    EXPECT_EQ(server().received<MsgMoneyBoxStatusReq>().size(), asked + 1);
    expect(path("m_LblTime"), "The offer has ended");
    EXPECT_FALSE(shown("m_Panel1/m_PanelBuy/m_BtnBuy"));
    wait(3);
    EXPECT_EQ(server().received<MsgMoneyBoxStatusReq>().size(), asked + 1);
}

// The kind on show is the box's own choice, which a restart of the game leaves as the arrows set it, into the same
// account or another, which sees its own box of that kind.
TEST_F(MoneyBoxJourney, TheKindOnShowOutlastsARestart) {
    for (const bool anotherAccount : {false, true}) {
        SCOPED_TRACE(anotherAccount ? "another account" : "the same account");
        ASSERT_TRUE(launch());
        ASSERT_TRUE(openBox());
        showKind(anotherAccount ? 1 : 2);
        const int32_t kind = MsgBoxMoneyBox::getInstance()->getCurType();
        const std::string title = driver().text(path("m_Panel1/m_LblBoxTitle"));
        back();
        ASSERT_TRUE(awaitGone(kBox));
        if (anotherAccount)
            admitAsAnotherAccount();
        IApplication::getInstance()->restartGame({});
        ASSERT_TRUE(awaitGame());
        ASSERT_TRUE(openBox());
        EXPECT_EQ(MsgBoxMoneyBox::getInstance()->getCurType(), kind);
        expect(path("m_Panel1/m_LblBoxTitle"), title);
        quit();
    }
}

struct BoxShape {
    const char* name;
    PixelSize size;
};

class MoneyBoxShapesJourney : public MoneyBoxJourney, public testing::WithParamInterface<BoxShape> {
protected:
    void SetUp() override {
        deviceSize = GetParam().size;
        ASSERT_TRUE(launch());
    }
};

// The headlines: pieces of the five-star hero, whose press shows her, and the five-star card that the server picks as
// it gives it, which has no view of its own, so that its press shows what the box on show may give. Every box
// advertises both, so what each box may give holds both.
TEST_P(MoneyBoxShapesJourney, TheHeadlineHeroShowsHerselfAndTheCardWhatTheBoxMayGive) {
    ASSERT_TRUE(openBox());
    const std::string hero = path("m_PanelAdwardItem0/m_PanelReward/m_BtnHeroPiece");
    const std::string card = path("m_PanelAdwardItem1/m_PanelReward/m_BtnCardHead");
    constexpr int32_t kLastKind = 2;
    for (int32_t kind = 0; kind <= kLastKind; ++kind) {
        SCOPED_TRACE(testing::Message() << "box kind " << kind);
        showKind(kind);
        ASSERT_TRUE(isShown(hero));
        ASSERT_TRUE(isShown(card));
        expect(path("m_PanelAdwardItem0/m_LblDes"), "Astrid Stormborn");
        EXPECT_EQ(driver().find(card)->getTip(), "Any 5-Star Card");
        if (kind == 0)
            shot("headlines");

        tap(card);
        ASSERT_TRUE(await("MsgBoxCardPackPreview"));
        expect("MsgBoxCardPackPreview", "Astrid Stormborn");
        expect("MsgBoxCardPackPreview", "Any 5-Star Card");
        wait(0.5f);
        shot("preview " + std::to_string(kind));
        if (kind == kLastKind)
            break;
        tap("MsgBoxCardPackPreview/m_BtnClose");
        ASSERT_TRUE(awaitGone("MsgBoxCardPackPreview"));
    }
    tap("MsgBoxCardPackPreview/ButtonCardHeadEx");
    wait(0.3f);
    EXPECT_FALSE(isShown("MsgBoxCardView"));
    // The box may also give a five-star hero of the server's choosing, which names itself and has no view either.
    const std::string anyHero = "MsgBoxCardPackPreview/ButtonHeroHeadEx[1]";
    ASSERT_TRUE(isShown(anyHero));
    EXPECT_EQ(driver().find(anyHero)->getTip(), "Any 5-Star Hero");
    tap(anyHero);
    wait(0.3f);
    EXPECT_FALSE(isShown("MsgBoxHeroView"));
    tap("MsgBoxCardPackPreview/m_BtnClose");
    ASSERT_TRUE(awaitGone("MsgBoxCardPackPreview"));

    tap(hero);
    ASSERT_TRUE(await("MsgBoxHeroView"));
    EXPECT_FALSE(isShown("MsgBoxCardPackPreview"));
    expect("MsgBoxHeroView", "Astrid Stormborn");
    wait(0.5f);
    shot("hero");
}

INSTANTIATE_TEST_SUITE_P(, MoneyBoxShapesJourney,
                         testing::Values(BoxShape{"4x3", {1024, 768}}, BoxShape{"16x9", {1138, 640}},
                                         BoxShape{"19_5x9", {2340, 1080}}),
                         [](const testing::TestParamInfo<BoxShape>& info) { return std::string(info.param.name); });

} // namespace
} // namespace qf
