#include "game/common/model/IApplication.h"
#include "game/common/view/ScreenMgr.h"
#include "game/login/model/HandlerPlatformBind.h"
#include "game/login/model/HandlerPlatformLogin.h"
#include "net/local/AccountMessages.h"
#include "net/local/ApplicationMessages.h"
#include "platform/system/DeviceFacts.h"
#include "tests/journeys/LoginJourney.h"
#include "tests/journeys/NoticeOptionsSpy.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using enum AccountResult;
using HostResult = MsgLocPlatformLoginResponse::RESULT;

/// Switching and binding accounts, as the settings ask for them.
class AccountJourney : public LoginJourney {
protected:
    void SetUp() override {
        ASSERT_TRUE(launch());
        facts.setAccounts("ann@example.com||bob@example.com");
        host.emplace();
    }
    void TearDown() override {
        facts.clearAccounts();
        facts.setAndroidId("");
    }

    void switchAccount(LOGIN_PLATFORM platform = LOGIN_PLATFORM_GOOGLE) {
        HandlerPlatformLogin::getInstance()->startLogin(
            platform, {&caller, [this](const HandlerPlatformLoginEvent& event) { results.push_back(event.result); }},
            LOGIN_FLAG_SKIP_SESSION);
        readyAccounts();
    }
    void bind(LOGIN_PLATFORM platform) {
        HandlerPlatformBind::getInstance()->startBind(platform,
                                                      {&caller, [this](const HandlerPlatformBindEvent& event) {
                                                           results.push_back(event.result);
                                                           errCode = event.errCode;
                                                       }});
        readyAccounts();
    }
    void readyAccounts() {
        HostSpy::say(MsgLocActionRes());
        wait(0.2f);
    }
    /// Once the start has come to the Google sign-in and asked for the device's accounts.
    bool readyAccountsAtStart() {
        const auto asked = [this] {
            return std::ranges::any_of(host->received<MsgLocAction>(), [](const MsgLocAction& action) {
                return action.type == MsgLocAction::ACTION_TYPE::AccountsNeeded;
            });
        };
        if (!driver().awaitThat("the accounts asked for", asked, kPatience))
            return false;
        readyAccounts();
        return await("MsgBoxAccountChooseing/m_BtnAccount");
    }
    void hostAnswers(HostResult result) {
        MsgLocPlatformLoginResponse response;
        response.result = result;
        response.account = host->received<MsgLocPlatformLoginRequest>().back().account;
        response.token = "token of " + response.account + "&x=#1";
        HostSpy::say(response);
        wait(0.2f);
    }

    DeviceFacts& facts = *DeviceFacts::getInstance();
    std::optional<HostSpy> host;
    IEventDispatcher caller;
    std::vector<AccountResult> results;
    int32_t errCode = 0;
};

TEST_F(AccountJourney, SwitchesToAGoogleAccountAndBackToTheGuest) {
    const int64_t guest = currentAccount().ulvoId;
    switchAccount();
    answer("m_BtnAccount");
    hostAnswers(HostResult::SignedIn);
    EXPECT_EQ(currentAccount().accountName, "ann@example.com");
    EXPECT_NE(currentAccount().ulvoId, guest);
    EXPECT_EQ(host->received<MsgLocUpdateWytSessionRes>().back().sessionKey, currentAccount().ulvoAccessToken);

    switchAccount();
    shot("chooser");
    EXPECT_THAT(driver().find("m_ListAccounts")->getChildren(), SizeIs(2));
    expect("m_LblAccount", "Guest");
    answer("m_BtnAccount");
    wait(11);
    EXPECT_EQ(currentAccount().ulvoId, guest);
    EXPECT_THAT(results, ElementsAre(Success, Success));
    EXPECT_FALSE(isShown("MsgBoxCommon") || isShown("PanelProgress"));
}

// The spinner of a login names its request, yet never a URL that logs in or carries a token.
TEST_F(AccountJourney, TheLoginSpinnersShowNoTokenAndNoLoginUrl) {
    using testing::Contains;
    using testing::EndsWith;
    using testing::HasSubstr;
    NoticeOptionsSpy prompts(Prompts::get());
    switchAccount();
    answer("m_BtnAccount");
    hostAnswers(HostResult::SignedIn);
    ASSERT_EQ(currentAccount().accountName, "ann@example.com");
    EXPECT_THAT(prompts.waitingMessages,
                Contains(EndsWith("/public/getUserInfoById?m_id=" + std::to_string(currentAccount().ulvoId))));

    switchAccount();
    answer("m_BtnAccount");
    wait(11);
    EXPECT_THAT(prompts.waitingMessages, Contains(EndsWith("/public/guest_user_login_ulvo")));
    for (const std::string& message : prompts.waitingMessages)
        EXPECT_THAT(message, testing::AllOf(testing::Not(HasSubstr("google")), testing::Not(HasSubstr("m_key"))));
}

// A chooser closed tells the caller nothing, and a failure is told; a switch that the player gives up after it took too
// long just ends, and the host's late answer changes nothing.
TEST_F(AccountJourney, ASwitchGivenUpAfterItTookTooLongEndsWithNoAccountChanged) {
    const AccountInfo guest = currentAccount();
    switchAccount();
    back();
    EXPECT_FALSE(isShown("MsgBoxAccountChooseing"));
    EXPECT_TRUE(results.empty()) << "closing the chooser answers nothing";
    switchAccount();
    answer("m_BtnAccount");
    hostAnswers(HostResult::Failed);
    EXPECT_FALSE(isShown("PanelProgress"));

    switchAccount();
    answer("m_BtnAccount");
    for (const char* button : {"m_BtnYes", "m_BtnNo"}) {
        awaitQuestion("taking too long");
        answer(button);
    }
    EXPECT_THAT(host->received<MsgLocPlatformLoginRequest>(), SizeIs(3));
    hostAnswers(HostResult::SignedIn); // Too late.
    EXPECT_THAT(results, ElementsAre(Failed));
    EXPECT_EQ(currentAccount(), guest);
    EXPECT_FALSE(isShown("MsgBoxCommon") || isShown("PanelProgress"));
}

// At the start, a Google account whose session has run out is chosen again. The chooser closed leaves the way in
// waiting, unasked, as the loading screen stands; its reset starts again, which signs the device's guest in, the
// account that ran out having been let go.
TEST_F(AccountJourney, AChooserClosedAtTheStartLeavesTheWayInWaitingUntilItIsReset) {
    AccountInfo expired = currentAccount();
    expired.eLoginPlatform = LOGIN_PLATFORM_GOOGLE;
    expired.accountName = "ann@example.com";
    expired.loginTime = 0;
    AccountMgr::getInstance()->setCurrentAccount(expired);
    IApplication::getInstance()->restartGame({});
    ASSERT_TRUE(readyAccountsAtStart());
    back();
    wait(2);
    EXPECT_FALSE(isShown("MsgBoxAccountChooseing"));
    EXPECT_FALSE(isShown("MsgBoxCommon")) << "nothing was asked of the account service";
    EXPECT_FALSE(isOnline());
    expect("m_LblLoading", "60%");
    shot("waiting");

    tap("m_BtnReset");
    answer("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(awaitGame());
    EXPECT_EQ(currentAccount().eLoginPlatform, LOGIN_PLATFORM_GUEST);
}

TEST_F(AccountJourney, TheSettingsKeepTheAccountThatABindingCompletes) {
    const AccountInfo guest = currentAccount();
    ASSERT_FALSE(guest.binded);
    tap("m_BtnSetting");
    ASSERT_TRUE(awaitScreen(ScreenId::GameMenu));
    answer("m_BtnBind");
    readyAccounts();
    answer("m_BtnAccount");
    hostAnswers(HostResult::SignedIn);
    ASSERT_TRUE(await("MsgBoxCommon"));
    answer("MsgBoxCommon/m_BtnOk");
    EXPECT_EQ(currentAccount().eLoginPlatform, LOGIN_PLATFORM_GOOGLE);
    EXPECT_EQ(currentAccount().ulvoId, guest.ulvoId);
    EXPECT_TRUE(currentAccount().binded);
    shot("bound");
    EXPECT_FALSE(driver().find("m_BtnBind")->isEnabled()) << "bound once, the account offers no second binding";
}

// The chooser closed, by its button or by the back key, tells the binding's caller nothing; the next binding's pick
// reaches its caller once.
TEST_F(AccountJourney, AChooserClosedDuringABindingTellsItsCallerNothing) {
    for (const bool byBackKey : {true, false}) {
        bind(LOGIN_PLATFORM_GOOGLE);
        ASSERT_TRUE(isShown("MsgBoxAccountChooseing"));
        if (byBackKey)
            back();
        else
            tap("MsgBoxAccountChooseing/m_BtnClose");
        wait(0.5f);
        EXPECT_FALSE(isShown("MsgBoxAccountChooseing"));
        EXPECT_THAT(results, ElementsAre()) << (byBackKey ? "the back key" : "the close button");
    }
    bind(LOGIN_PLATFORM_GOOGLE);
    answer("m_BtnAccount");
    hostAnswers(HostResult::SignedIn);
    EXPECT_THAT(results, ElementsAre(Success));
}

TEST_F(AccountJourney, ABoundIdentityLeadsToTheSameAccount) {
    const int64_t guest = currentAccount().ulvoId;
    web().once(LoginState::kGoogleBindRoute, WebResponse{R"({"errCode":10017,"errStr":"taken"})"});
    for (const int32_t code : {10017, 0}) {
        bind(LOGIN_PLATFORM_GOOGLE);
        answer("m_BtnAccount");
        hostAnswers(HostResult::SignedIn);
        EXPECT_EQ(errCode, code);
    }
    switchAccount();
    answer("m_BtnAccount");
    hostAnswers(HostResult::SignedIn);
    EXPECT_EQ(currentAccount().eLoginPlatform, LOGIN_PLATFORM_GOOGLE);
    EXPECT_EQ(currentAccount().ulvoId, guest);
    EXPECT_THAT(std::exchange(results, {}), ElementsAre(Unreadable, Success, Success));

    web().once(LoginState::kBindByKeyRoute, WebResponse{R"({"errCode":0,"result":{"0":{"return":"0"}}})"});
    bind(LOGIN_PLATFORM_GAME_CENTER);
    bind(LOGIN_PLATFORM_GAME_CENTER);
    switchAccount(LOGIN_PLATFORM_GAME_CENTER);
    EXPECT_EQ(currentAccount().eLoginPlatform, LOGIN_PLATFORM_GAME_CENTER);
    EXPECT_EQ(currentAccount().ulvoId, guest);
    EXPECT_THAT(results, ElementsAre(Failed, Success, Success));
}

TEST_F(AccountJourney, ADeviceIdentifierCountsAsBoundOnlyOnceItIs) {
    const AccountMgr& accounts = *AccountMgr::getInstance();
    bind(LOGIN_PLATFORM_GUEST);
    EXPECT_EQ(accounts.getBindDeviceId(), facts.getDeviceIdString());

    facts.setAndroidId("android 1");
    web().once(LoginState::kBindByKeyRoute, WebResponse{R"({"errCode":10005})"});
    bind(LOGIN_PLATFORM_GUEST);
    EXPECT_EQ(accounts.getBindAndroidId(), "");
    bind(LOGIN_PLATFORM_GUEST);
    EXPECT_EQ(accounts.getBindAndroidId(), "android 1");
    bind(LOGIN_PLATFORM_GUEST);
    EXPECT_THAT(web().received(LoginState::kBindByKeyRoute), SizeIs(3));

    facts.setAndroidId("android 2");
    switchAccount(LOGIN_PLATFORM_GUEST);
    EXPECT_EQ(web().received(LoginState::kGuestLoginRoute).back().parameter("m_guest"),
              "guid=" + facts.getDeviceIdString() + ",android 1");
}

// The host's answer may still come once the timer has asked whether to try again. A failure, which the caller has
// heard, takes the question away: a yes would sign in an account that nobody waits for. After a success the question
// stays, and its yes signs the same account in again, which nobody hears of.
TEST_F(AccountJourney, AHostAnswerAfterTheQuestionToTryAgainTakesItAwayOnlyWhenItFailed) {
    switchAccount();
    answer("m_BtnAccount");
    ASSERT_TRUE(awaitQuestion("taking too long"));
    hostAnswers(HostResult::Failed);
    wait(1);
    EXPECT_THAT(std::exchange(results, {}), ElementsAre(Failed));
    EXPECT_FALSE(isShown("MsgBoxCommon")) << "the switch has failed: nothing is left to try again";

    switchAccount();
    answer("m_BtnAccount");
    ASSERT_TRUE(awaitQuestion("taking too long"));
    hostAnswers(HostResult::SignedIn);
    wait(1);
    EXPECT_EQ(currentAccount().accountName, "ann@example.com");
    const int64_t ann = currentAccount().ulvoId;
    EXPECT_THAT(results, ElementsAre(Success));
    ASSERT_TRUE(isShown("MsgBoxCommon/m_BtnYes")) << "the question stays until it is answered";
    answer("MsgBoxCommon/m_BtnYes");
    EXPECT_THAT(host->received<MsgLocPlatformLoginRequest>(), SizeIs(3));
    EXPECT_EQ(host->received<MsgLocPlatformLoginRequest>().back().account, "ann@example.com");
    hostAnswers(HostResult::SignedIn);
    wait(1);
    EXPECT_EQ(currentAccount().ulvoId, ann);
    EXPECT_THAT(results, ElementsAre(Success));
    EXPECT_FALSE(isShown("MsgBoxCommon") || isShown("PanelProgress"));
}

// A switch under way when the game restarts ends there: the host's answer that comes later signs nobody in, and its
// timer puts no question over the restarted game.
TEST_F(AccountJourney, ASwitchUnderWayAtARestartEndsThereAndChangesNothing) {
    const AccountInfo guest = currentAccount();
    switchAccount();
    answer("m_BtnAccount");
    IApplication::getInstance()->restartGame({});
    ASSERT_TRUE(awaitGame());
    hostAnswers(HostResult::SignedIn);
    wait(11);
    EXPECT_EQ(currentAccount().ulvoId, guest.ulvoId);
    EXPECT_EQ(currentAccount().eLoginPlatform, LOGIN_PLATFORM_GUEST);
    EXPECT_FALSE(isShown("MsgBoxCommon") || isShown("PanelProgress"));
    EXPECT_TRUE(results.empty());
}

// A restart closes the chooser with every other box. The switch that asked has ended with the game: the next login is
// told nothing of it and signs in as usual.
TEST_F(AccountJourney, AChooserClosedByARestartTellsTheNextLoginNothing) {
    switchAccount();
    ASSERT_TRUE(isShown("MsgBoxAccountChooseing"));
    IApplication::getInstance()->restartGame({});
    ASSERT_TRUE(awaitGame());
    wait(1);
    EXPECT_FALSE(isShown("MsgBoxAccountChooseing"));
    EXPECT_FALSE(isShown("MsgBoxCommon"));
    EXPECT_THAT(results, ElementsAre());
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::Lobby);
}

} // namespace
} // namespace qf
