#include "base/AtomicFile.h"
#include "base/TimeUtil.h"
#include "base/events/Subscriptions.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/combat/view/BattleATL.h"
#include "game/common/model/AwaitedRequests.h"
#include "game/common/model/ModuleMgr.h"
#include "game/common/model/MsgDelayMgr.h"
#include "game/common/model/NormalBuyATL.h"
#include "game/login/model/HandlerLogin.h"
#include "game/map/view/PanelWorld.h"
#include "game/role/model/HandlerRole.h"
#include "net/IMsgMgr.h"
#include "protocol/messages/Artifacts.h"
#include "protocol/messages/BettingTournament.h"
#include "protocol/messages/BoardGame.h"
#include "protocol/messages/BoardGameRewards.h"
#include "protocol/messages/Campaign.h"
#include "protocol/messages/Cards.h"
#include "protocol/messages/Combat.h"
#include "protocol/messages/ConsumeRanking.h"
#include "protocol/messages/Crusade.h"
#include "protocol/messages/DigRooms.h"
#include "protocol/messages/FactionWar.h"
#include "protocol/messages/FactionWarRewards.h"
#include "protocol/messages/Friends.h"
#include "protocol/messages/Gems.h"
#include "protocol/messages/GodRuins.h"
#include "protocol/messages/Guild.h"
#include "protocol/messages/GuildBattle.h"
#include "protocol/messages/GuildDungeon.h"
#include "protocol/messages/GuildMembership.h"
#include "protocol/messages/LiveArena.h"
#include "protocol/messages/MagicBook.h"
#include "protocol/messages/Mall.h"
#include "protocol/messages/Maze.h"
#include "protocol/messages/PeakArena.h"
#include "protocol/messages/Plunder.h"
#include "protocol/messages/Quests.h"
#include "protocol/messages/RaceDungeon.h"
#include "protocol/messages/Session.h"
#include "protocol/messages/SevenDays.h"
#include "protocol/messages/SkyGate.h"
#include "protocol/messages/Tournament.h"
#include "protocol/messages/Tower.h"
#include "protocol/messages/Welfare.h"
#include "sandbox/server/SandboxPlayers.h"
#include "tests/journeys/LoginJourney.h"
#include "timeline/RootTimeLine.h"

namespace qf {
namespace {

/// The threads of the socket and of the loaders at work at once: CI plays this under ThreadSanitizer.
class ReconnectJourney : public LoginJourney {
protected:
    /// Buys energy for 20 diamonds of 60, as the player would, and leaves the purchase waiting for its answer.
    void startBuyingEnergy(const std::function<void()>& onLaunched = {}) {
        playerOf(sandbox()).balances[money_type::Cash] = 60;
        playerOf(sandbox()).buyCounts[E_NORMAL_BUY_TYPE::Energy] = 1;
        ASSERT_TRUE(launch());
        if (onLaunched)
            onLaunched();
        energy = role.getEnergy();
        RootTimeLine::getInstance()->addSubTimeLine(std::make_unique<NormalBuyATL>(
            NormalBuyATL::Info{.type = E_NORMAL_BUY_TYPE::Energy, .count = 1, .result = &result}));
        ASSERT_TRUE(awaitQuestion("Buy energy for 20 diamonds?"));
        answer("m_BtnYes");
        ASSERT_TRUE(awaitQuestion("Spend diamonds"));
        answer("m_BtnYes");
    }

    /// The spinner stands until the answer's time limit; the break takes it down, and the reconnect leaves the screen
    /// free until the answer.
    void awaitRecovery() {
        const float limit = static_cast<float>(AwaitedRequest::find(MsgNormalBuyReq::ID)->timeLimitSeconds);
        wait(limit - 1);
        shot("answer awaited");
        EXPECT_TRUE(isShown("PanelProgress"));
        EXPECT_FALSE(result.done);
        EXPECT_THAT(server().received<MsgClientReConnect>(), testing::IsEmpty());
        ASSERT_TRUE(driver().awaitThat("the purchase", [this] { return result.done; }));
        EXPECT_EQ(result.outcome, NormalBuyATL::Outcome::Bought);
        EXPECT_TRUE(isOnline());
        EXPECT_THAT(server().received<MsgClientReConnect>(), testing::SizeIs(1));
        EXPECT_THAT(server().received<MsgClientLoginToG>(), testing::SizeIs(1));
    }

    /// Bought once, and the screen takes touches again: the player dismisses the notices of the reconnect and of the
    /// purchase, in whichever order they came.
    void expectBoughtOnce() {
        EXPECT_THAT(server().received<MsgNormalBuyReq>(), testing::SizeIs(1));
        EXPECT_EQ(role.getCash(), 40);
        EXPECT_EQ(role.getEnergy(), energy + 60);
        EXPECT_EQ(playerOf(sandbox()).balances[money_type::Cash], 40);
        wait(1);
        EXPECT_FALSE(isShown("PanelProgress"));
        shot("recovered");
        std::vector<std::string> notices;
        while (notices.size() < 2 && await("MsgBoxReward/m_LblNormal")) {
            notices.push_back(driver().find("MsgBoxReward/m_LblNormal")->getShownText());
            tap("MsgBoxReward");
            wait(0.5f);
        }
        EXPECT_THAT(notices, testing::UnorderedElementsAre(testing::HasSubstr("connected again"),
                                                           testing::HasSubstr("Purchase complete")));
    }

    /// The battle waits behind its loading box, with no spinner over it, for an opening script that never comes; no
    /// reconnect goes out for it. The battle gives up by itself at its own time, and the next fight opens.
    void expectBattleGivesUp() {
        constexpr int32_t kShortFight = 1;
        HandlerCombat& combat = *HandlerCombat::getInstance();
        ASSERT_TRUE(combat.requestCustomCombat(kShortFight));
        wait(BattleATL::kSecondsToAnswer - 1);
        EXPECT_FALSE(isShown("PanelProgress"));
        EXPECT_TRUE(isShown("MsgBoxCombatLoading"));
        EXPECT_TRUE(combat.isCombatRunning());

        const ExpectedError given("no battle script has come");
        ASSERT_TRUE(driver().awaitThat("the battle's end", [&] { return !combat.isCombatRunning(); }, 2));
        ASSERT_TRUE(awaitGone("MsgBoxCombatLoading"));
        dismissBoxes();
        EXPECT_THAT(server().received<MsgClientReConnect>(), testing::IsEmpty());
        EXPECT_TRUE(isOnline());
        EXPECT_TRUE(combat.requestCustomCombat(kShortFight)) << "the next fight is not held back";
        EXPECT_TRUE(await("MsgBoxCombatLoading"));
    }

    HandlerRole& role = *HandlerRole::getInstance();
    NormalBuyATL::Result result;
    int32_t energy = 0;
};

TEST_F(ReconnectJourney, ARequestLostBehindTheSpinnerIsSentAgainThroughAReconnectOfTheGamesOwn) {
    server().loseRequestOnce<MsgNormalBuyReq>();
    startBuyingEnergy();
    EXPECT_TRUE(isShown("PanelProgress"));
    EXPECT_THAT(server().received<MsgNormalBuyReq>(), testing::IsEmpty());
    awaitRecovery();
    expectBoughtOnce();
}

TEST_F(ReconnectJourney, ARequestLostRightAfterTheReconnectThatSentAnotherAgainIsSentAgainToo) {
    // The player asks for something while the reconnect is under way: that request waits, and reaches the server after
    // the purchase that is sent again.
    IEventDispatcher listener;
    Subscriptions listening{listener};
    bool hasAsked = false;
    IMsgMgr& client = *IMsgMgr::getInstance();
    listening.listen(client, IMsgMgrEvent::SEND_MESSAGE, [&](const IMsgMgrEvent& sent) {
        if (sent.msgId == MsgClientReConnect::ID && !std::exchange(hasAsked, true))
            client.sendMessage(MsgSysEnergyInfoReq{});
    });
    constexpr int32_t kDiamonds = 1000;
    playerOf(sandbox()).balances[money_type::Cash] = kDiamonds;
    ASSERT_TRUE(launch());
    const auto buyEnergy = [this] {
        result = {};
        RootTimeLine::getInstance()->addSubTimeLine(std::make_unique<NormalBuyATL>(
            NormalBuyATL::Info{.type = E_NORMAL_BUY_TYPE::Energy, .count = 1, .result = &result}));
        ASSERT_TRUE(awaitQuestion("Buy energy for"));
        answer("m_BtnYes");
        ASSERT_TRUE(awaitQuestion("Spend diamonds"));
        answer("m_BtnYes");
    };
    server().loseRequestOnce<MsgNormalBuyReq>();
    // The first request after the purchase is sent again, the ranking's of what the player has spent, is lost too,
    // and so is the next purchase, which follows it on the stalled connection.
    server().loseRequestOnce<MsgConsumeInfoReq>();
    buyEnergy();
    awaitRecovery();
    EXPECT_TRUE(hasAsked);
    EXPECT_THAT(server().received<MsgSysEnergyInfoReq>(), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(server().received<MsgConsumeInfoReq>(), testing::SizeIs(1));
    dismissBoxes();

    buyEnergy();
    const float limit = static_cast<float>(AwaitedRequest::find(MsgNormalBuyReq::ID)->timeLimitSeconds);
    ASSERT_TRUE(driver().awaitThat(
        "the second purchase", [this] { return result.done; }, limit + MsgDelayMgr::kCheckSeconds + 2));
    listening.clear();
    EXPECT_EQ(result.outcome, NormalBuyATL::Outcome::Bought);
    EXPECT_THAT(server().received<MsgClientReConnect>(), testing::SizeIs(2));
    EXPECT_THAT(server().received<MsgClientLoginToG>(), testing::SizeIs(1));
    EXPECT_THAT(server().received<MsgNormalBuyReq>(), testing::SizeIs(2));
    EXPECT_THAT(server().received<MsgConsumeInfoReq>(), testing::SizeIs(2));
    EXPECT_EQ(playerOf(sandbox()).balances[money_type::Cash], role.getCash());
}

TEST_F(ReconnectJourney, ARequestMadeWhileTheSocketConnectsAgainFollowsTheReconnectAndTheLostPurchaseIsSentAgain) {
    // The player asks for something while the socket connects again. It waits until the server has said how far it
    // got, and follows the purchase that the server missed: ahead of it, the server would count that request where
    // the lost purchase stands.
    IEventDispatcher listener;
    Subscriptions listening{listener};
    bool hasAsked = false;
    IMsgMgr& client = *IMsgMgr::getInstance();
    listening.listen(client, IMsgMgrEvent::DISPATCH_MESSAGE, [&](const IMsgMgrEvent& dispatched) {
        const bool isConnecting =
            HandlerLogin::getInstance()->getLoginState() == HandlerLogin::LOGIN_STATE_RECONNECTING;
        if (dispatched.msgId == MsgConnectionState::ID && isConnecting && !std::exchange(hasAsked, true))
            client.sendMessage(MsgSysEnergyInfoReq{});
    });
    std::vector<std::string> order;
    server().observe([&order](const MessageServer::Request& request) {
        // From the reconnect on.
        const MsgId id = request.message->getMsgId();
        const bool isFollowed = id == MsgSysEnergyInfoReq::ID || id == MsgNormalBuyReq::ID;
        if (id == MsgClientReConnect::ID || (isFollowed && !order.empty()))
            order.emplace_back(request.message->getRtti()->getClsName());
    });
    server().loseRequestOnce<MsgNormalBuyReq>();
    startBuyingEnergy();
    awaitRecovery();
    listening.clear();
    EXPECT_TRUE(hasAsked);
    EXPECT_EQ(order, (std::vector<std::string>{"MsgClientReConnect", "MsgNormalBuyReq", "MsgSysEnergyInfoReq"}));
    expectBoughtOnce();
}

TEST_F(ReconnectJourney, AnAnswerLostBehindTheSpinnerComesAgainWithoutASecondPurchase) {
    server().loseAnswerOnce<MsgNormalBuyReq>();
    startBuyingEnergy();
    EXPECT_THAT(server().received<MsgNormalBuyReq>(), testing::SizeIs(1));
    EXPECT_EQ(playerOf(sandbox()).balances[money_type::Cash], 40);
    EXPECT_EQ(role.getCash(), 60);
    awaitRecovery();
    expectBoughtOnce();
}

// The break that an overdue answer brings about takes the spinner down, as every break does; the wait stays listed, and
// the next awaited request shows it again.
TEST_F(ReconnectJourney, TheBreakAfterAnOverdueAnswerTakesTheSpinnerDown) {
    IEventDispatcher listener;
    Subscriptions listening{listener};
    bool isReconnectSent = false;
    std::optional<bool> isSpinnerShownAtTheReconnect;
    listening.listen(*IMsgMgr::getInstance(), IMsgMgrEvent::SEND_MESSAGE, [&](const IMsgMgrEvent& sent) {
        isReconnectSent = isReconnectSent || sent.msgId == MsgClientReConnect::ID;
    });
    // Looked at as the first message after the reconnect's comes in.
    listening.listen(*IMsgMgr::getInstance(), IMsgMgrEvent::DISPATCH_MESSAGE, [&] {
        if (isReconnectSent && !isSpinnerShownAtTheReconnect)
            isSpinnerShownAtTheReconnect = isShown("PanelProgress");
    });
    std::optional<bool> isSpinnerShownAtTheBreak;
    std::string awaitedAtTheBreak;
    listening.listen(*HandlerLogin::getInstance(), HandlerLoginEvent::CONNECTION_BREAK, [&] {
        if (!isReconnectSent && !isSpinnerShownAtTheBreak) {
            isSpinnerShownAtTheBreak = isShown("PanelProgress");
            awaitedAtTheBreak = MsgDelayMgr::getInstance()->getWaitingMsgIds();
        }
    });
    server().loseAnswerOnce<MsgNormalBuyReq>();
    startBuyingEnergy();
    awaitRecovery();
    listening.clear();
    ASSERT_TRUE(isSpinnerShownAtTheBreak.has_value()) << "the break was heard before the reconnect went out";
    EXPECT_FALSE(*isSpinnerShownAtTheBreak);
    EXPECT_THAT(awaitedAtTheBreak, testing::HasSubstr(std::to_string(MsgNormalBuyRes::ID)));
    EXPECT_EQ(isSpinnerShownAtTheReconnect, false) << "the reconnect is no awaited request";
    expectBoughtOnce();
}

TEST_F(ReconnectJourney, AMessageWhoseBodyTheClientRejectedStillCountsAmongThoseReceived) {
    // A bare header where a result is required: the client drops the message, yet the server sent it, and one more.
    const ExpectedError rejected("parse message failed, type=MsgArtifactLevelUpRes");
    server().loseAnswerOnce<MsgNormalBuyReq>();
    startBuyingEnergy([this] {
        server().withNewestSession([](Session& session) {
            Bytes frame = *encodeFrame(MsgArtifactLevelUpRes());
            frame.resize(Frame::kHeaderSize);
            frame[0] = static_cast<uint8_t>(Frame::kHeaderSize);
            session.sendFrame(MsgArtifactLevelUpRes::ID, frame);
            session.send(MsgNotifyFirstLogin());
        });
        wait(1);
    });
    awaitRecovery();
    expectBoughtOnce();
}

TEST_F(ReconnectJourney, AnAnswerThatAReconnectDoesNotBringEitherRestartsTheGame) {
    server().ignore<MsgNormalBuyReq>();
    startBuyingEnergy();
    const float limit = static_cast<float>(AwaitedRequest::find(MsgNormalBuyReq::ID)->timeLimitSeconds);
    wait(limit + MsgDelayMgr::kCheckSeconds + 1);
    EXPECT_THAT(server().received<MsgClientReConnect>(), testing::SizeIs(1));
    // The break took the spinner down; the reconnect does not put it up again.
    EXPECT_FALSE(isShown("PanelProgress"));
    EXPECT_THAT(server().received<MsgClientLoginToG>(), testing::SizeIs(1));

    ASSERT_TRUE(driver().awaitThat(
        "a new login", [this] { return server().received<MsgClientLoginToG>().size() == 2; }, limit + 2));
    ASSERT_TRUE(awaitGame());
    EXPECT_FALSE(isShown("PanelProgress"));
    EXPECT_THAT(server().received<MsgNormalBuyReq>(), testing::SizeIs(1));
}

TEST_F(ReconnectJourney, AReconnectWhoseAnswerIsLostIsMadeAgainAndThePurchaseComes) {
    server().loseAnswerOnce<MsgNormalBuyReq>();
    server().loseAnswerOnce<MsgClientReConnect>();
    startBuyingEnergy();
    const float limit = static_cast<float>(AwaitedRequest::find(MsgNormalBuyReq::ID)->timeLimitSeconds);
    ASSERT_TRUE(driver().awaitThat(
        "the reconnect", [this] { return !server().received<MsgClientReConnect>().empty(); }, limit + 2));
    const float reconnectLimit = HandlerLogin::kReconnectAnswerSeconds;
    wait(reconnectLimit - 1);
    EXPECT_FALSE(isShown("PanelProgress"));
    EXPECT_THAT(server().received<MsgClientReConnect>(), testing::SizeIs(1));

    ASSERT_TRUE(driver().awaitThat("the purchase", [this] { return result.done; }, reconnectLimit));
    EXPECT_EQ(result.outcome, NormalBuyATL::Outcome::Bought);
    EXPECT_TRUE(isOnline());
    EXPECT_THAT(server().received<MsgClientReConnect>(), testing::SizeIs(2));
    EXPECT_THAT(server().received<MsgClientLoginToG>(), testing::SizeIs(1));
    expectBoughtOnce();
}

TEST_F(ReconnectJourney, ASecondReconnectWhoseAnswerIsLostRestartsTheGame) {
    server().loseRequestOnce<MsgNormalBuyReq>();
    server().loseAnswerOnce<MsgClientReConnect>();
    server().loseAnswerOnce<MsgClientReConnect>();
    startBuyingEnergy();
    const float limit = static_cast<float>(AwaitedRequest::find(MsgNormalBuyReq::ID)->timeLimitSeconds);
    const float reconnectLimit = HandlerLogin::kReconnectAnswerSeconds;
    ASSERT_TRUE(driver().awaitThat(
        "a new login", [this] { return server().received<MsgClientLoginToG>().size() == 2; },
        limit + 2 * (reconnectLimit + MsgDelayMgr::kCheckSeconds) + 2));
    EXPECT_THAT(server().received<MsgClientReConnect>(), testing::SizeIs(2));
    ASSERT_TRUE(awaitGame());
    EXPECT_FALSE(isShown("PanelProgress"));
    EXPECT_TRUE(isOnline());
}

TEST_F(ReconnectJourney, ABattleWhoseRequestIsLostGivesUpByItselfWithoutAReconnect) {
    ASSERT_TRUE(launch());
    server().loseRequestOnce<MsgRequestCustomCombat>();
    expectBattleGivesUp();
}

TEST_F(ReconnectJourney, ABattleWhoseScriptIsLostGivesUpByItselfWithoutAReconnect) {
    ASSERT_TRUE(launch());
    server().loseAnswerOnce<MsgRequestCustomCombat>();
    expectBattleGivesUp();
}

// The screens that send these requests wait for their answers themselves, or a battle gives up by itself: an answer
// that never comes puts up no spinner, and no reconnect goes out for it.
TEST_F(ReconnectJourney, RequestsThatTheirScreensAwaitThemselvesPutUpNoSpinnerAndSeekNoReconnect) {
    ASSERT_TRUE(launch());
    const auto sendUnanswered = [this]<class... Requests>() {
        (server().ignore<Requests>(), ...);
        (IMsgMgr::getInstance()->sendMessage(Requests{}), ...);
    };
    sendUnanswered.operator()<MsgMazeFightReq, MsgReqFightLog, MsgReqZetaTauriFightLog, MsgMapAreaStartFight,
                              MsgSeeVidieo, MsgFightWithFriendReq, MsgRequestCustomCombat, MsgRaceFightReq,
                              MsgPeakArenaSeeVideoReq, MsgGodRuinschallengeReq, MsgGodRuinsGetVideo,
                              MsgBattleLogisticsFightReq, MsgBattleVedioReq, MsgWQXGetVideoReq, MsgPVPSeeVideoReq>();
    sendUnanswered.operator()<MsgSellCardReq, MsgChargeTounament, MsgSearchPlunderTarget, MsgUpdateGuildReq,
                              MsgBuyGuildFlagsReq, MsgPublishGuildOfferReq, MsgAttackBattleGuildReq,
                              MsgProphesyBossInfoReq, MsgGemExchangeReq, MsgGodRuinsSearchReq, MsgSellGemReq,
                              MsgBombOpenBoxReq, MsgHappyTakeFreeCashReq, MsgHappyHuntReq, MsgRichmanRoundActionReq>();
    sendUnanswered.
    operator()<MsgGodRuinsBeginchallengeReq, MsgBattleFightExitReq, MsgRichmanCellShopListReq, MsgRichmanBossInfoReq,
               MsgTowerGetRankAwardReq, MsgBattleGetReward, MsgPVPGetAwardReq, MsgRichmanGetAwardReq>();
    // Their screens hold still by themselves: the maze's die spins, the crusade's and the sky gate's steps wait, the
    // tower's doors and the guild's founding button stay off, the board game's loading box stays up.
    sendUnanswered.
    operator()<MsgMazeRollDice, MsgMazeBoxImprove, MsgZetaTauriInfoReq, MsgZetaTauriFightReq, MsgQueryDailyQuestList,
               MsgTakeDailyQuestReq, MsgGetCursadeStateReq, MsgGetCursadeCardGoupReq, MsgGetCursadeEnemyReq,
               MsgOpenCursadeBoxReq, MsgStartCursadeCombatReq, MsgResetCursadeReq, MsgRaceSummaryReq>();
    sendUnanswered.
    operator()<MsgCreateGuildReq, MsgLegionCopyCfgReq, MsgTowerFightReq, MsgRichmanMapInfoReq, MsgRichmanEnterMapReq>();
    wait(1);
    EXPECT_FALSE(isShown("PanelProgress"));
    EXPECT_EQ(MsgDelayMgr::getInstance()->getWaitingMsgIds(), "");
    constexpr float kLongWait = 60;
    wait(kLongWait);
    EXPECT_THAT(server().received<MsgClientReConnect>(), testing::IsEmpty());
    EXPECT_TRUE(isOnline());
    EXPECT_FALSE(isShown("PanelProgress"));
}

TEST_F(ReconnectJourney, AMapDownloadOutlastsACutConnection) {
    const std::string route = "/android/en/maps/maps/map_002.jpg";
    const std::string picture =
        readWholeFile(sandbox().getOptions().contentFolder + "/downloads/maps/maps/map_002.jpg").value();
    const ToleratedError lost("receive message failed");
    ASSERT_TRUE(launch());

    web().stallOnce(route, picture.size() / 2);
    ASSERT_TRUE(ModuleMgr::getInstance()->openFunctionById(E_FUNCTION_ID::Campaign, "2020"));
    awaitScreen(ScreenId::Map);
    ASSERT_TRUE(await("MsgBoxCombatLoading"));
    wait(1);

    server().cut();
    ASSERT_TRUE(awaitQuestion("Reconnect?"));
    answer("m_BtnYes");
    driver().awaitThat("the reconnect", [&] { return !server().received<MsgClientReConnect>().empty(); });
    web().resume();
    awaitGone("MsgBoxCombatLoading");
    expect("MsgBoxMission", "Viper Dunes");
    expect("m_LblMapName", "The Cinder Wastes");
    EXPECT_EQ(PanelWorld::getInstance()->getCurMapId(), 2);
    EXPECT_THAT(server().received<MsgClientReConnect>(), testing::SizeIs(1));
}

TEST_F(ReconnectJourney, AReconnectThatDoesNotSayHowFarTheRequestsGotIsMadeAgainAndThePurchaseComes) {
    // The server lets the player in again, but does not say how far the requests got: what the player asks waits.
    startBuyingEnergy([this] {
        server().once([](Session& session, const MsgClientReConnect&) {
            MsgGameServerLoginResp answer;
            answer.serverTime = static_cast<int32_t>(TimeUtil::getNowTimeStamp());
            session.send(answer);
        });
        const ToleratedError lost("receive message failed");
        server().cut();
        ASSERT_TRUE(awaitQuestion("Reconnect?"));
        answer("m_BtnYes");
        ASSERT_TRUE(driver().awaitThat("the reconnect", [] { return isOnline(); }));
        dismissNotices();
    });
    const float limit = HandlerLogin::kReconnectAnswerSeconds;
    ASSERT_TRUE(
        driver().awaitThat("the purchase", [this] { return result.done; }, limit + MsgDelayMgr::kCheckSeconds + 2));
    EXPECT_EQ(result.outcome, NormalBuyATL::Outcome::Bought);
    EXPECT_THAT(server().received<MsgClientReConnect>(), testing::SizeIs(2));
    EXPECT_THAT(server().received<MsgClientLoginToG>(), testing::SizeIs(1));
    EXPECT_THAT(server().received<MsgNormalBuyReq>(), testing::SizeIs(1));
}

} // namespace
} // namespace qf
