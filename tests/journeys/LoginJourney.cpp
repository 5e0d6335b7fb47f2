/*
 * Follows the way into the game and back into it: the server list, the account service, the login
 * server and the game server, each made to fail, stall or refuse in turn. A fake web, a sandbox
 * message server and a host spy record what the client sends, and the count of logins or
 * reconnects usually tells which path it took. start() begins the way in and leaves the questions
 * to the journey, while launch() and awaitGame() go on until the game is reached. Failures are
 * queued with once() before the step that meets them and are used up in that order. Errors that
 * such a failure logs are announced beforehand by a ToleratedError or an ExpectedError that is in
 * scope when they occur.
 */
#include "tests/journeys/LoginJourney.h"

#include "app/DumpUploader.h"
#include "base/AtomicFile.h"
#include "base/TimeUtil.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/common/model/AwaitedRequests.h"
#include "game/common/model/IApplication.h"
#include "game/common/model/MsgDelayMgr.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/MsgBoxCommon.h"
#include "game/login/model/FeatureSwitches.h"
#include "game/login/model/ServerListMgr.h"
#include "game/login/view/LoadServerListATL.h"
#include "net/HandlerHeartbeat.h"
#include "net/IMsgMgr.h"
#include "net/local/ApplicationMessages.h"
#include "net/local/ServiceMessages.h"
#include "platform/engine/Engine.h"
#include "platform/settings/Cache.h"
#include "protocol/messages/Cards.h"
#include "protocol/messages/Mall.h"
#include "protocol/messages/Offers.h"
#include "protocol/messages/Player.h"
#include "timeline/RootTimeLine.h"

#include <filesystem>
#include <functional>
#include <numeric>

namespace qf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;
using Refusal = MsgGameServerLoginResp::Result;

constexpr auto kServerList = LoginState::kServerListRoute;
constexpr auto kGuestLogin = LoginState::kGuestLoginRoute;
const WebResponse kUnavailable{.status = WebResponse::kUnavailable};

struct FailingTransfers {
    // Bundles the two errors that a failed web transfer logs. A journey keeps it in a named local,
    // so the tolerance lasts to the end of the scope and covers later retries too.
    ToleratedError curl{"curl "}, loader{"HttpLoader loading failed"};
};

template <class Request>
auto refuse(Refusal refusal) {
    // The request type picks the message that is refused, while its contents are ignored. A login
    // and a reconnect get the same kind of answer, so one helper serves both. Passed to once(), it
    // refuses a single request, and the next one is treated normally.
    return [refusal](Session& session, const Request&) {
        MsgGameServerLoginResp answer;
        answer.result = refusal;
        session.send(answer);
    };
}

/// A request that the server is told to leave unanswered, so that what reaches it can be counted.
void sell(int32_t cardId) {
    // One card for each request makes the card's id a serial number, by which a lost, repeated or
    // reordered request can be recognised.
    MsgSellCardReq request;
    request.cardIds = {cardId};
    IMsgMgr::getInstance()->sendMessage(request);
}

/// The cards that the server was asked to sell, in the order it heard.
std::vector<int32_t> soldCards(MessageServer& server) {
    // After sell(1) and sell(2) this gives {1, 2}. A request that was sent twice would show up
    // twice, as nothing is sorted or merged.
    std::vector<int32_t> sold;
    for (const MsgSellCardReq& request : server.received<MsgSellCardReq>())
        sold.push_back(request.cardIds.at(0));
    return sold;
}

// A stored account of a platform that this client cannot sign in to would stop every start: a guest comes in instead.
TEST_F(LoginJourney, AStoredPlatformThatNoHandlerServesLetsAGuestIn) {
    ASSERT_TRUE(launch());
    constexpr auto kUnserved = LOGIN_PLATFORM{5};
    AccountInfo account = currentAccount();
    account.eLoginPlatform = kUnserved;
    // Stored before the restart, which reads the account again on its way in. Two guest logins
    // follow in all: one from the launch, one from the restart that could not use the stored
    // platform.
    AccountMgr::getInstance()->setCurrentAccount(account);
    const ExpectedError unserved("can not handle platform 5");
    IApplication::getInstance()->restartGame({});
    ASSERT_TRUE(awaitGame());
    EXPECT_TRUE(isOnline());
    EXPECT_EQ(currentAccount().eLoginPlatform, LOGIN_PLATFORM_GUEST);
    EXPECT_THAT(web().received(kGuestLogin), SizeIs(2));
}

TEST_F(LoginJourney, TheFirstLaunchSignsAGuestInAndTheSecondUsesTheStoredSession) {
    state().zoneOffset = 3 * kSecondsPerHour;
    state().serverList["Update"]["isCrusadeShowFlag"] = "0";
    // Counts the players that enter over both launches. Two entries against a single guest login
    // prove that the second launch went all the way in with the stored session.
    int entries = 0;
    whenPlayerEnters(sandbox(), [&](Session&) { ++entries; });
    ASSERT_TRUE(launch());
    const AccountInfo account = currentAccount();
    EXPECT_TRUE(isOnline());
    EXPECT_EQ(account.ulvoId, state().accountId);
    EXPECT_THAT(account.name, HasSubstr("Traveller"));
    EXPECT_FALSE(account.binded);
    EXPECT_FALSE(isFeatureOn(Feature::Crusade));
    EXPECT_EQ(server().received<MsgClientLoginToG>().at(0).gameId, 1'000'000'001);
    EXPECT_EQ(HandlerHeartbeat::getInstance()->getServerTimeOfZoneInSecs(), 3 * kSecondsPerHour);
    // Waits for a second ping, as one alone would not show that the heartbeat goes on beating.
    driver().awaitThat("the heartbeat", [&] { return server().received<MsgPing>().size() > 1; }, kPatience);

    ASSERT_TRUE(relaunch());
    // The whole account is compared, so the second launch may not have changed a single field of
    // it.
    EXPECT_EQ(currentAccount(), account);
    EXPECT_THAT(web().received(kGuestLogin), SizeIs(1));
    EXPECT_EQ(entries, 2);
}

TEST_F(LoginJourney, ALaunchAfterAnotherGoesOnFromTheTimeThatTheLastReached) {
    ASSERT_TRUE(launch());
    constexpr float kPlayed = 120;
    // Moves the time on before it is noted: a relaunch that began again at the first launch's
    // start would be two minutes behind and fail.
    wait(kPlayed);
    const int64_t reached = TimeUtil::getNowTimeStamp();
    ASSERT_TRUE(relaunch());
    // The sandbox's deadlines stand in this time: turned back, a deadline just passed would lie ahead again.
    EXPECT_GE(TimeUtil::getNowTimeStamp(), reached);
}

TEST_F(LoginJourney, GoingToTheBackgroundStoresTheSettings) {
    ASSERT_TRUE(launch());
    // Written to the cache without a flush, so the value can reach the file only through the step
    // into the background. The file itself is read, because the cache would return the value
    // either way.
    Cache::setString("NOT_FLUSHED", "yet kept");
    Engine::getInstance()->enterBackground();
    EXPECT_THAT(folder().read("data/settings.json"), HasSubstr("yet kept"));
    Engine::getInstance()->enterForeground();
}

TEST_F(LoginJourney, ASessionOlderThanThirtyDaysIsReplaced) {
    ASSERT_TRUE(launch());
    // The count of guest logins includes the one of the launch. At 29 days the stored session
    // still serves and the count stays at 1; at 31 days a new login makes it 2.
    for (const auto [days, logins] : {std::pair(29, 1), std::pair(31, 2)}) {
        AccountInfo account = currentAccount();
        // The login is dated back instead of moving the clock forward, so nothing else in the game
        // ages with it.
        account.loginTime = TimeUtil::getNowTimeStamp() - days * kSecondsPerDay;
        AccountMgr::getInstance()->setCurrentAccount(account);
        IApplication::getInstance()->restartGame({});
        ASSERT_TRUE(awaitGame());
        EXPECT_THAT(web().received(kGuestLogin), SizeIs(logins));
    }
}

TEST_F(LoginJourney, NoLogStoredFileOrCrashReportHoldsTheToken) {
    // Set before the start, since the loading texts checked here are shown on the way in.
    edition.environment = ENVIRONMENT::PreAlpha; // It shows the most.
    const FailingTransfers failing;
    // The first login fails, so that the error path, its log lines and its question are among the
    // things searched for the token.
    web().once(kGuestLogin, kUnavailable);
    const ToleratedError retry("platform login error");
    // With start() the journey keeps control during the way in, and can read the spinner's text
    // while it stands there.
    ASSERT_TRUE(start());
    std::string shown;
    // Runs at every poll: it gathers what the spinner shows, agrees to the retry when asked and
    // ends once the client is online. The text has to be gathered here, as the spinner is gone by
    // the time the login is done.
    const auto watch = [&] {
        if (const IWindow* spinner = driver().find("PanelProgress"))
            shown += spinner->find("m_PicLoading/m_LblDesc")->getShownText();
        if (isShown("m_BtnYes"))
            answer("m_BtnYes");
        return isOnline();
    };
    ASSERT_TRUE(driver().awaitThat("the login", watch, kPatience));
    EXPECT_THAT(shown, HasSubstr("/public/"));
    // The search uses a piece of the token from after its first '+', since that sign is written
    // differently in an address and a search for the whole could miss it there. In "ab+cdef" the
    // piece is "cdef", with 32 characters at most. Without a '+', npos + 1 wraps to 0 and the
    // piece starts at the beginning.
    const std::string token = currentAccount().ulvoAccessToken;
    // The part that reads the same in an address.
    const std::string secret = token.substr(token.find('+') + 1, 32);

    // As an earlier version left it.
    Cache::setString(AccountMgr::LAST_LOGIN_ACCESS_TOKEN, token);
    // Brings the old plain form to the file, from which the relaunch reads it.
    Cache::flush();
    ASSERT_TRUE(relaunch());
    // The second login still carries the same token, so the old form was understood; the next line
    // then checks that the stored value no longer holds it in plain sight.
    EXPECT_EQ(server().received<MsgClientLoginToL>().at(1).accessToken, token);
    EXPECT_THAT(Cache::getString(AccountMgr::LAST_LOGIN_ACCESS_TOKEN), Not(HasSubstr(secret)));

    const auto report = DumpUploader::dumpUploadParameters();
    DumpUploader::saveUploadParameters(folder().path("data/crash.dmp"), report);
    EXPECT_EQ(report.at("UlvoAccount"), std::to_string(currentAccount().ulvoId));
    // The logs are stored encoded in the report. Searched in that form, they would hide a
    // credential, so they are decoded first. value() throws if that fails.
    std::string logs = StringUtil::decodeStoredText(report.at("Param3")).value();
    for (const std::string& line : LogGuard::lines())
        logs += line;
    const std::string sessionKey = server().received<MsgClientLoginToG>().at(0).sessionKey;
    for (const std::string& credential :
         {secret, sessionKey, ISystemUtil::getInstance()->getDeviceId(), std::string("m_data")})
        EXPECT_THAT(logs + shown, Not(HasSubstr(credential)));
    // Walks the data folder with its subfolders, which takes in the settings and what was saved
    // beside the crash dump.
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder().path("data"))) {
        if (file.is_regular_file())
            EXPECT_THAT(readWholeFile(file.path().string()).value(), Not(HasSubstr(secret))) << file.path();
    }
}

// The server list

TEST_F(LoginJourney, MaintenanceKeepsOutAllButTheWhiteList) {
    // The first launch comes before the maintenance, so that there is an account id to put on the
    // white list later.
    ASSERT_TRUE(launch());
    const int64_t accountId = currentAccount().ulvoId;
    Json::Value& update = state().serverList["Update"];
    update["isMaintain"] = "1";
    // The signs '<', '>' and '&' have to reach the player as written, and not be taken for markup.
    update["Message"] = "Back at <noon> & no later.";
    IApplication::getInstance()->restartGame({});
    awaitQuestion("Back at <noon> & no later.");
    shot("maintenance");
    {
        // Yes opens a view at the host and leaves the question standing, so the box can still be
        // closed afterwards; closing it asks the host to end the game.
        const HostSpy host;
        answer("m_BtnYes");
        EXPECT_THAT(host.received<MsgLocShowView>(), SizeIs(1));
        answer("m_BtnClose");
        EXPECT_THAT(host.received<MsgLocExitGame>(), SizeIs(1));
    }
    EXPECT_FALSE(isOnline());

    // The account stands second in the list, behind another id, so a check of the first entry
    // alone would keep it out. The maintenance is still on.
    update["WhiteList"] = "7," + std::to_string(accountId);
    EXPECT_TRUE(relaunch());
}

TEST_F(LoginJourney, AnOfferedUpdateCanBeDeclinedButAForcedOneLeadsToTheStore) {
    // The reference stays valid for the whole journey, and what is changed through it later is
    // found by the next request for the list. Here version_prompt alone is raised, which makes an
    // offer that can be declined.
    Json::Value& update = state().serverList["Update"];
    update["isUpdate"] = "1";
    update["version_prompt"] = "99.0.0";
    update["content"] = "New cards await.";
    update["url"] = "https://store.example.com/game";
    ASSERT_TRUE(start());
    awaitQuestion("New cards await.");
    answer("m_BtnNo");
    ASSERT_TRUE(awaitGame());

    // Raising version as well turns the same update into a forced one: a different title, and an
    // OK in place of the choice.
    update["version"] = "99.0.0";
    IApplication::getInstance()->restartGame({});
    awaitQuestion("New cards await.");
    expect("m_LblTitle", "Update Required");
    shot("forced");
    const HostSpy host;
    answer("m_BtnOk");
    // Gives the client time to go on into the game, which it must not do after leading to the
    // store.
    wait(2);
    EXPECT_EQ(host.received<MsgLocUpdateRequest>().at(0).link, "https://store.example.com/game");
    EXPECT_FALSE(isOnline());
}

TEST_F(LoginJourney, ADeadMirrorGivesWayToTheNextAndAllOfThemToTheStoredCopy) {
    const FailingTransfers failing;
    // Used up in order: the first mirror is unavailable, the second answers with a page that is no
    // list, the third gives the real one. That makes three requests.
    web().once(kServerList, kUnavailable);
    web().once(kServerList, WebResponse{"<html>sign in</html>"});
    ASSERT_TRUE(launch());
    EXPECT_THAT(web().received(kServerList), SizeIs(3));
    // Kept to show later that a useless answer does not overwrite the stored list.
    const std::string stored = Cache::getString(LoadServerListATL::SERVER_INFO_CACHE_KEY);

    // Unlike once(), this holds for the following requests too, so no mirror is left and the
    // stored copy has to do.
    web().replace(kServerList, WebResponse{"<html>sign in</html>"});
    ASSERT_TRUE(relaunch());
    EXPECT_TRUE(isOnline());
    EXPECT_EQ(Cache::getString(LoadServerListATL::SERVER_INFO_CACHE_KEY), stored);
}

TEST_F(LoginJourney, TheServerListTakesAwayOnlyItsOwnQuestion) {
    ASSERT_TRUE(launch());
    // Noted before the restart, so the wait below ends with the restart's own request and not with
    // the launch's.
    const size_t asked = web().received(kServerList).size();
    // The answer is held back, which leaves time to open the player's question while the list is
    // still on its way.
    web().stallOnce(kServerList, 0);
    IApplication::getInstance()->restartGame({});
    driver().awaitThat("the server list to be asked for", [&] { return web().received(kServerList).size() > asked; });

    tap("m_BtnReset");
    ASSERT_TRUE(awaitQuestion("Stop loading and start again?"));
    // The list now arrives while that question is open. The loading goes on to the game, and the
    // question has to be still there.
    web().resume();
    ASSERT_TRUE(awaitGame());
    expect("m_LblMessage", "Stop loading and start again?");
}

TEST_F(LoginJourney, ABadCertificateIsRefused) {
    const FailingTransfers failing;
    ASSERT_TRUE(launch());
    // The stored copy has to go first, as it would let the game in without a fresh list, as in the
    // journey of the dead mirrors.
    Cache::setString(LoadServerListATL::SERVER_INFO_CACHE_KEY, "");
    web().forgetRequests();
    web().setImpostor(true);
    IApplication::getInstance()->restartGame({.relogin = true});
    awaitQuestion("list of servers");
    // The connection is given up before a request is written, so the impostor learns nothing of
    // what was wanted. The launch's requests were forgotten above to make the zero mean this.
    EXPECT_THAT(web().received(kServerList), SizeIs(0));

    web().setImpostor(false);
    answer("m_BtnOk");
    EXPECT_TRUE(awaitGame());
}

TEST_F(LoginJourney, AnAnswerOfTheAccountServiceWithoutACodeIsGranted) {
    // The answer holds a name but no code of success or error. The name in the account shows that
    // its contents were used.
    web().once(LoginState::kUserInfoRoute, WebResponse{R"({"result":{"0":{"m_fullname":"Quiet Traveller"}}})"});
    ASSERT_TRUE(launch());
    EXPECT_EQ(currentAccount().name, "Quiet Traveller");
}

// Refusals

TEST_F(LoginJourney, ARejectedSignInLeavesTheAccountAloneAndOffersARetry) {
    ASSERT_TRUE(launch());
    const AccountInfo account = currentAccount();
    const ExpectedError refusal("ulvoErrorString is banned, errorCode = 10013"), step("platform login error result");
    // Three kinds of refusal: an error with its code, a success without any account in it, and
    // something that is not JSON. Each has to lead to the same question.
    for (const char* body : {R"({"errCode":10013,"errStr":"banned"})", R"({"errCode":0})", "<html>"}) {
        web().once(kGuestLogin, WebResponse{body});
        // With relogin the stored session is passed over; otherwise the guest login would not be
        // asked for, and the prepared answer would lie unused.
        IApplication::getInstance()->restartGame({.relogin = true});
        awaitQuestion("could not be signed in");
        // Checked while the question is open: the rejected answer must not have reached the
        // account, not even in part.
        EXPECT_EQ(currentAccount(), account);
        EXPECT_FALSE(isShown("PanelProgress"));
        answer("m_BtnYes");
        ASSERT_TRUE(awaitGame());
    }

    // No leaves the way in waiting where it stands: the game goes on to no server, and does not end.
    web().once(kGuestLogin, WebResponse{"{}"});
    IApplication::getInstance()->restartGame({.relogin = true});
    awaitQuestion("could not be signed in");
    // Counted before the No, so that after three seconds the same number proves that no further
    // login was made.
    const size_t logins = server().received<MsgClientLoginToG>().size();
    answer("m_BtnNo");
    wait(3);
    EXPECT_FALSE(hasAskedToEnd());
    EXPECT_FALSE(isShown("MsgBoxCommon"));
    EXPECT_EQ(server().received<MsgClientLoginToG>().size(), logins);
}

TEST_F(LoginJourney, TheGameServersRefusalIsRetriedAndABadSessionIsRenewed) {
    // The two refusals are met one after the other. After the first the client tries again with
    // the session it has; after the second it gets a new one from the account service.
    server().once(refuse<MsgClientLoginToG>(Refusal::DuplicateLogin));
    server().once(refuse<MsgClientLoginToG>(Refusal::VerifyFailed));
    ASSERT_TRUE(start());
    awaitQuestion("error 7");
    shot("refused");
    answer("m_BtnYes");
    awaitQuestion("error 8");
    // Counted between the two answers: the first retry has been made without a new guest login.
    // The second brings the count to 2.
    EXPECT_THAT(web().received(kGuestLogin), SizeIs(1));
    answer("m_BtnYes");
    ASSERT_TRUE(awaitGame());
    EXPECT_THAT(web().received(kGuestLogin), SizeIs(2));
}

TEST_F(LoginJourney, DeadLoginServersAreTriedInTurn) {
    const ToleratedError refused("connect to server  failed");
    const ExpectedError unknown("resolve no..such.host failed");
    Json::Value& servers = state().serverList["Server"][0]["LoginServer"];
    // A copy, taken before the entry is overwritten; the working address is needed again further
    // down.
    const std::string alive = servers.asString();
    // The list is separated by line breaks. On the first entry nobody listens, and the second has
    // an empty label in its name and cannot be resolved, so the two fail at different steps.
    const std::string dead = "127.0.0.1:1\r\nno..such.host:1\r\n";
    servers = dead;
    ASSERT_TRUE(start());
    awaitQuestion("error 1");
    // No leaves the way in waiting where it stands; the back key leaves the game.
    answer("m_BtnNo");
    // Long enough for another attempt or a new question to show itself, of which there should be
    // none.
    wait(3);
    EXPECT_FALSE(hasAskedToEnd());
    EXPECT_FALSE(isShown("MsgBoxCommon"));
    EXPECT_THAT(server().received<MsgClientLoginToL>(), SizeIs(0));
    shot("waiting");
    // The loading screen's restart is the way on from there.
    answer("m_BtnReset");
    awaitQuestion("start again?");
    answer("m_BtnYes");
    awaitQuestion("error 1");
    // Back on the question is not the same as No: it asks to end the game.
    back();
    wait(0.1f);
    EXPECT_TRUE(hasAskedToEnd());

    // Four dead entries stand before the living one, so the client has to get through the whole
    // list in a single start, without a question in between.
    servers = dead + dead + alive;
    EXPECT_TRUE(relaunch());

    // Here the login server answers, but sends the client on to a game server whose name cannot be
    // resolved. The failure lies one step later than before, and the question says "error 2"
    // instead of "error 1".
    server().once([](Session& session, const MsgClientLoginToL&) {
        MsgLoginServerValidate ticket;
        ticket.address = "no..such.host";
        session.send(ticket);
    });
    IApplication::getInstance()->restartGame({});
    awaitQuestion("error 2");
    answer("m_BtnYes");
    EXPECT_TRUE(awaitGame());
}

TEST_F(LoginJourney, AFailedLoginThatIsTriedAgainLeavesNoQuestionAboutABreakBehind) {
    const ToleratedError refused("connect to server  failed");
    const ExpectedError unknown("resolve no..such.host failed");
    server().once([](Session& session, const MsgClientLoginToL&) {
        MsgLoginServerValidate ticket;
        ticket.address = "no..such.host";
        session.send(ticket);
    });
    ASSERT_TRUE(start());
    awaitQuestion("error 2");
    answer("m_BtnYes");
    ASSERT_TRUE(awaitGame());
    // A question about the failed connection could come late, after the game has been reached. The
    // wait gives it time to appear before its absence is checked.
    wait(3);
    EXPECT_FALSE(isShown("m_LblMessage"));
    EXPECT_TRUE(isOnline());
}

TEST_F(LoginJourney, ASecondLoginWhileOnlineIsRefusedAndLeavesTheAwaitedAnswersAlone) {
    // Without an answer the request stays among the awaited ones, with the spinner shown, for as
    // long as the journey needs it.
    server().ignore<MsgGetShopMenuReq>();
    ASSERT_TRUE(launch());
    IMsgMgr::getInstance()->sendMessage(MsgGetShopMenuReq{});
    wait(0.1f);
    const std::string awaited = MsgDelayMgr::getInstance()->getWaitingMsgIds();
    // Must not be empty: two empty lists would be equal below and would prove nothing about the
    // awaited answers.
    ASSERT_THAT(awaited, Not(testing::IsEmpty()));
    ASSERT_TRUE(isShown("PanelProgress"));

    // The refusal is the false returned here. It must come before anything is reset: the
    // connection, the awaited answers and the spinner stay, and no second login goes out.
    EXPECT_FALSE(HandlerLogin::getInstance()->startLogin(ServerListMgr::getInstance()->getCurrServerInfo()));
    wait(0.1f);
    EXPECT_TRUE(isOnline());
    EXPECT_EQ(MsgDelayMgr::getInstance()->getWaitingMsgIds(), awaited);
    EXPECT_TRUE(isShown("PanelProgress"));
    EXPECT_THAT(server().received<MsgClientLoginToL>(), SizeIs(1));
}

// A broken connection

TEST_F(LoginJourney, AReconnectResendsExactlyWhatTheServerMissed) {
    // The requests are recorded but not answered, so that no answer tells the client which of them
    // arrived.
    server().ignore<MsgSellCardReq>();
    ASSERT_TRUE(launch());
    const ToleratedError unsent("send message MsgSellCardReq failed"), reset("receive message failed");
    // Cards 1 and 2 are read by the server, 3 is written but lost in the reset, 4 is asked for
    // while the connection is broken, 5 after the reconnect. Each has to arrive once, in this
    // order: 3 and 4 must be sent again, 1 and 2 must not.
    sell(1);
    sell(2);
    wait(0.1f);
    sell(3); // Written, but never read.
    server().reset();
    awaitQuestion("connection to the server was lost");
    sell(4);
    EXPECT_THAT(server().received<MsgSellCardReq>(), SizeIs(2));

    answer("m_BtnYes");
    driver().awaitThat("the reconnect", isOnline);
    sell(5);
    wait(0.1f);
    shot("reconnected");
    const std::vector<int32_t> sold = soldCards(server());
    EXPECT_THAT(sold, ElementsAre(1, 2, 3, 4, 5));
    // The single login shows that the session was taken up again, and not begun anew.
    EXPECT_THAT(server().received<MsgClientLoginToG>(), SizeIs(1));
    EXPECT_GE(server().received<MsgClientReConnect>().at(0).receivedCount, 1);
}

TEST_F(LoginJourney, ManyRequestsWhileTheBreakIsAskedAboutAreAllSentAfterTheReconnect) {
    // More than the client keeps for sending again: a player who plays on under the question about the break.
    constexpr int32_t kAskedMeanwhile = 2 * static_cast<int32_t>(MessageLedger::kCacheSize);
    server().ignore<MsgSellCardReq>();
    ASSERT_TRUE(launch());
    const ToleratedError unsent("send message MsgSellCardReq failed"), reset("receive message failed");
    sell(1);
    // Lets the server read the first request before the break, so the client has to tell one that
    // arrived from the many that did not.
    wait(0.1f);
    server().reset();
    awaitQuestion("connection to the server was lost");
    // Card 1 has been sent, so these are cards 2 to kAskedMeanwhile + 1. Were the cache's size 50,
    // that would be cards 2 to 101, twice as many as it holds.
    for (int32_t card = 2; card <= kAskedMeanwhile + 1; ++card)
        sell(card);
    answer("m_BtnYes");
    driver().awaitThat("the reconnect", isOnline);
    wait(0.1f);
    const std::vector<int32_t> sold = soldCards(server());
    std::vector<int32_t> asked(static_cast<size_t>(kAskedMeanwhile) + 1);
    // The expected order, 1, 2, 3 and so on: the equality catches a gap, a repetition or a change
    // of order among the requests.
    std::iota(asked.begin(), asked.end(), 1);
    EXPECT_EQ(sold, asked);
}

TEST_F(LoginJourney, AFailedOrRefusedReconnectRestartsTheGame) {
    // A cut that finds the lobby's first requests still unread ends the connection with a reset.
    const ToleratedError reset("receive message failed");
    // The first reconnect is hung up on, the second refused. Both have to end in a whole new
    // login.
    server().once([](Session& session, const MsgClientReConnect&) { session.close(); });
    server().once(refuse<MsgClientReConnect>(Refusal::VerifyFailed));
    ASSERT_TRUE(launch());
    // The launch made the first login, so the restarts bring the count to 2 and then to 3. The
    // journey waits for the game each time, as the next cut needs an established session.
    for (const int logins : {2, 3}) {
        server().cut();
        awaitQuestion("Reconnect?");
        answer("m_BtnYes");
        driver().awaitThat("a new login", isOnline);
        ASSERT_TRUE(awaitGame());
        EXPECT_THAT(server().received<MsgClientLoginToG>(), SizeIs(logins));
    }
    server().cut();
    awaitQuestion("Reconnect?");
    // The third break is answered with the back key, which asks to end the game instead of
    // reconnecting.
    back();
    wait(0.1f);
    EXPECT_TRUE(hasAskedToEnd());
}

TEST_F(LoginJourney, AQuestionAboutABreakThatGoesUnansweredIsAskedAgain) {
    // A cut that finds the lobby's first requests still unread ends the connection with a reset.
    const ToleratedError reset("receive message failed");
    ASSERT_TRUE(launch());
    // As a screen does that closes the shared box as it leaves, and as a notice does that comes later.
    const std::pair<const char*, std::function<void()>> withdrawals[] = {
        {"closed", [] { MsgBoxCommon::getInstance()->closeModal(); }},
        {"replaced",
         [this] {
             // The second kind of withdrawal: another message takes over the shared box and is
             // then answered, so the question about the break is gone without the player having
             // decided on it.
             ask({.message = "The purchase has failed.", .buttons = MsgBoxEvent::Ok});
             answer("MsgBoxCommon/m_BtnOk");
         }},
    };
    // In each round the question has to come twice, before and after it is withdrawn, and just the
    // second one is answered. Two rounds give two reconnects.
    for (const auto& [how, withdraw] : withdrawals) {
        server().cut();
        ASSERT_TRUE(awaitQuestion("Reconnect?")) << how;
        withdraw();
        ASSERT_TRUE(awaitQuestion("Reconnect?")) << how;
        answer("m_BtnYes");
        EXPECT_TRUE(driver().awaitThat("the reconnect", isOnline)) << how;
    }
    EXPECT_THAT(server().received<MsgClientReConnect>(), SizeIs(2));
    EXPECT_THAT(server().received<MsgClientLoginToG>(), SizeIs(1)) << "the game went on without a restart";
}

// Answers that do not come on the way in

TEST_F(LoginJourney, AnAnswerThatDoesNotComeOnTheWayInHoldsItWithoutAQuestionOrAReconnect) {
    // The way in has no time limits of its own: a step that is not answered holds every later step.
    constexpr float kLongerThanAnyTimeLimit = 45;
    // Each case names the step whose answer is left out. The function arranges for that on the
    // server; afterARestart tells whether a complete launch comes before it.
    struct Case {
        const char* what;
        bool afterARestart;
        std::function<void(MessageServer&)> silence;
    };
    const Case cases[] = {
        {"the login server", false, [](MessageServer& s) { s.once([](Session&, const MsgClientLoginToL&) {}); }},
        {"the game server", false, [](MessageServer& s) { s.once([](Session&, const MsgClientLoginToG&) {}); }},
        {"the completed tutorials", false, [](MessageServer& s) { s.loseAnswerOnce<MsgGetCourseInfo>(); }},
        {"the completed tutorials after a restart", true,
         [](MessageServer& s) { s.loseAnswerOnce<MsgGetCourseInfo>(); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // After a restart the silence must be arranged between the launch and the restart, or the
        // launch itself would use it up and be held. In the other cases it has to be there before
        // the start.
        if (test.afterARestart) {
            ASSERT_TRUE(launch());
            test.silence(server());
            IApplication::getInstance()->restartGame({});
        } else {
            test.silence(server());
            ASSERT_TRUE(start());
        }
        wait(kLongerThanAnyTimeLimit);
        // The timeline of the way in has to be still running: it waits at the silent step, and has
        // neither finished nor been given up.
        EXPECT_FALSE(RootTimeLine::getInstance()->getSubTimeLinesByName("StartGameATL").empty()) << "the way in ended";
        EXPECT_FALSE(isShown("MsgBoxCommon"));
        EXPECT_FALSE(isShown("PanelProgress"));
        EXPECT_THAT(server().received<MsgClientReConnect>(), testing::IsEmpty());
        // One login belongs to each way in, so a case with a restart has two: the launch's and the
        // restart's. A third, or a second without a restart, would be a repeated attempt.
        EXPECT_THAT(server().received<MsgClientLoginToL>(), SizeIs(test.afterARestart ? 2 : 1))
            << "the login was tried again";
        // The client is ended and the records are emptied, so the next case counts from zero.
        quit();
        server().forgetRequests();
    }
}

TEST_F(LoginJourney, ARefusedLoginTriedAgainLeavesNothingInTheCountsOfTheNextSession) {
    // The refusal is the one answer that the refused session receives; the next session's server never sent it.
    server().once(refuse<MsgClientLoginToG>(Refusal::DuplicateLogin));
    // start() is used because the refusal puts its question before the game is reached.
    ASSERT_TRUE(start());
    awaitQuestion("error 7");
    answer("m_BtnYes");
    ASSERT_TRUE(awaitGame());
    // An answer lost in the next session is overdue, and its reconnect reports that session's counts.
    server().loseAnswerOnce<MsgCashShopAwardInfoReq>();
    // Sends the request whose answer was just arranged to be lost.
    HandlerActivity::getInstance()->requestRechargeRebate();
    // The limit comes from the client's own table, so the wait follows a change there. With a
    // limit of 15 seconds the journey waits for up to 25, which leaves 10 for the reconnect and
    // the answer.
    const float limit = static_cast<float>(AwaitedRequest::find(MsgCashShopAwardInfoReq::ID)->timeLimitSeconds);
    ASSERT_TRUE(driver().awaitThat("the reconnect", [this] { return isReconnectedAndAnswered(); }, limit + 10));
    EXPECT_THAT(server().received<MsgClientReConnect>(), SizeIs(1));
    // The refused login and its retry make two. Had counts of the refused session been carried
    // over into the reconnect, the server's view would not match them, and a restart would add a
    // third.
    EXPECT_THAT(server().received<MsgClientLoginToG>(), SizeIs(2)) << "the lost answer came without a restart";
    EXPECT_FALSE(isShown("PanelProgress"));
}

TEST_F(LoginJourney, RequestsThatNoneOfReachedTheServerBeforeABreakAreSentAgainAfterTheReconnect) {
    ASSERT_TRUE(launch());
    // The restarted game's first ping is hung up on: the requests that follow it on the way in never reach the
    // server, and the tutorial list goes out on the broken connection.
    server().once([](Session& session, const MsgPing&) { session.close(); });
    // The first pattern names no message, since several kinds of request may fail on the broken
    // connection.
    const ToleratedError unsent("send message "), reset("receive message failed");
    IApplication::getInstance()->restartGame({});
    ASSERT_TRUE(awaitQuestion("Reconnect?"));
    answer("m_BtnYes");
    ASSERT_TRUE(awaitGame());
    // One login from the launch and one from the restart, so the reconnect carried on without a
    // third. The tutorial list was likewise heard twice, which means the one that was lost has
    // been sent again, and once.
    EXPECT_THAT(server().received<MsgClientLoginToG>(), SizeIs(2));
    EXPECT_THAT(server().received<MsgGetCourseInfo>(), SizeIs(2));
}

// Before signing in

TEST_F(LoginJourney, TheKoreanEditionWantsBothTextsAcceptedOnce) {
    // Set before the start, as the two texts are shown before signing in.
    edition.language = LANGUAGES::Korean;
    ASSERT_TRUE(start());
    await("ScreenLaunchLicense");
    // The back key must not get past the texts; the boxes are still there to be ticked afterwards.
    back();
    answer("m_BtnCheckBox0");
    // One ticked box is not enough: the button stays disabled until both are.
    EXPECT_FALSE(driver().find("m_BtnOk")->isEnabled());
    answer("m_BtnCheckBox1");
    shot("license");
    answer("m_BtnOk");
    EXPECT_TRUE(awaitGame());
    // Nobody answers anything here, so reaching the game shows that the acceptance was stored.
    EXPECT_TRUE(relaunch());
}

TEST_F(LoginJourney, ATesterChoosesTheServerAndPlaysAsAnotherDevice) {
    edition.environment = ENVIRONMENT::Dev;
    // Plays one round on the chosen server and returns the account that the sandbox had for it.
    // The id is taken before quitting; the new start then leads back to the chooser, so the next
    // call finds its button there.
    const auto play = [&](std::string_view serverButton) {
        answer(serverButton);
        EXPECT_TRUE(awaitGame());
        const int64_t accountId = state().accountId;
        quit();
        EXPECT_TRUE(start() && await("MsgBoxServerListChooser"));
        return accountId;
    };
    ASSERT_TRUE(start() && await("MsgBoxServerListChooser"));
    back();
    EXPECT_FALSE(isShown("m_BtnDel"));
    const int64_t own = play("m_BtnTestServer");
    // No request to this route so far: the tester's choice of server decides which list is
    // fetched. After the round with m_BtnPreAlpha there is exactly one.
    EXPECT_THAT(web().received("/vyk_cdn/orrowyn_x/android/en_us/pre-alpha/server_config"), SizeIs(0));

    answer("m_BtnAdd");
    const int64_t fake = play("m_BtnPreAlpha");
    // The added device is unknown to the account service, so it gets an account of its own.
    EXPECT_NE(fake, own);
    EXPECT_THAT(web().received("/vyk_cdn/orrowyn_x/android/en_us/pre-alpha/server_config"), SizeIs(1));
    expect("m_EBUlvoId", std::to_string(fake));
    shot("chooser");

    answer("m_BtnDel");
    // With the made-up device deleted the client is its own device again and has to come back to
    // the first account.
    EXPECT_EQ(play("m_BtnTestServer"), own);
}

// OK stores the typed account id for the made-up device and leaves the box, and what was typed, as they were.
TEST_F(LoginJourney, ATesterStoresTheAccountIdTypedForAMadeUpDevice) {
    edition.environment = ENVIRONMENT::Dev;
    ASSERT_TRUE(start() && await("MsgBoxServerListChooser"));
    answer("m_BtnAdd");
    ASSERT_TRUE(tap("m_EBUlvoId"));
    // The field already holds a 0, so typing 042 makes it read 0042.
    driver().type("042");
    wait(0.2F);
    expect("m_EBUlvoId", "0042");

    answer("m_BtnOK");
    // Stored as a number, the id loses its leading zeros, while the field goes on showing what was
    // typed.
    EXPECT_EQ(currentAccount().ulvoId, 42);
    EXPECT_TRUE(isShown("MsgBoxServerListChooser"));
    expect("m_EBUlvoId", "0042");
    shot("stored");
}

} // namespace
} // namespace qf
