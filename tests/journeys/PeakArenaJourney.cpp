#include "base/StringBuilder.h"
#include "base/TimeUtil.h"
#include "game/cards/model/CardConfig.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/MsgDelayMgr.h"
#include "game/common/view/ScreenMgr.h"
#include "game/deck/view/ScreenCommonThreeDeckEditor.h"
#include "game/pvp/model/HandlerPvp.h"
#include "game/pvp/model/HandlerSuperPvp.h"
#include "game/pvp/model/PvpConfig.h"
#include "game/quests/view/DailyTaskGoTo.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Picture.h"
#include "gui/style/PieceInfo.h"
#include "hosts/desktop/driver/Monkey.h"
#include "net/Frame.h"
#include "protocol/messages/PeakArena.h"
#include "protocol/messages/Session.h"
#include "protocol/messages/Tournament.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/answers/Pvp.h"
#include "sandbox/server/answers/SuperPvp.h"
#include "tests/journeys/JourneyTest.h"

#include <cstring>

namespace qf {
namespace {

/// The veteran's first cards and heroes.
constexpr std::array<int64_t, 3> kCards{1, 2, 3};
constexpr std::array<int, 3> kHeroes{1, 2, 3};

class PeakArenaJourney : public JourneyTest {
protected:
    HandlerSuperPvp& superPvp() const { return *HandlerSuperPvp::getInstance(); }

    /// Asks for the decks as the game's ways in do: without a defence the hall asks for one first, which is declined
    /// here so that the arena's own page sets it up.
    void enterArena() {
        superPvp().requestSuperPvpDeckInfo();
        const auto inArena = [] { return ScreenMgr::getInstance()->getCurScreenId() == ScreenId::SuperPvp; };
        ASSERT_TRUE(driver().awaitThat("the hall's answer", [&] { return isShown("MsgBoxCommon") || inArena(); }));
        if (!inArena()) {
            answerBox("defence decks", "m_BtnNo");
            superPvp().requestSuperPvpInfo();
            ASSERT_TRUE(open(ScreenId::SuperPvp));
        }
        ASSERT_TRUE(await("SuperPvpPlayerItem"));
        wait(0.5f);
    }

    void press(std::string_view path) {
        tap(path);
        wait(0.1f);
    }

    void answerBox(std::string_view text, std::string_view button) {
        ASSERT_TRUE(await("MsgBoxCommon"));
        expect("MsgBoxCommon", text);
        tap("MsgBoxCommon/" + std::string(button));
        awaitGone("MsgBoxCommon");
        wait(0.1f);
    }

    /// In the open editor, a hero and a card for each of the three groups.
    void fillGroups() {
        for (size_t group = 0; group < kHeroes.size(); ++group) {
            press(formatText("m_TbnGroup#0", static_cast<int>(group)));
            press("m_TabHeroes");
            press(itemOf("m_ScrollHeros", "ButtonHeroHead", "m_Btn_HeroRight", kHeroes[group]) + "/m_SelectAll");
            press("m_TabCards");
            press(itemOf("m_ScrollCards", "ButtonCardHead", "m_Btn_CardRight", kCards[group]) + "/m_SelectAll");
        }
    }

    /// From the lobby into the hall, whose peak arena asks for a defence first, and the three groups filled.
    void fillTheDefenceAskedForFromTheHall() {
        ASSERT_TRUE(launch());
        ASSERT_TRUE(await("m_BtnPvp"));
        wait(1);
        tap("m_BtnPvp");
        ASSERT_TRUE(awaitScreen(ScreenId::PvpMain));
        wait(1);
        tap("m_BtnSuperPvp");
        answerBox("defence decks", "m_BtnYes");
        ASSERT_TRUE(awaitScreen(ScreenId::CommonThreeDeckEditor));
        wait(0.5f);
        fillGroups();
    }

    /// In the open attack editor, through the three groups as they are to the challenge.
    void fightWithTheGroupsShown() {
        press("m_BtnNext");
        press("m_BtnNext");
        press("m_BtnFight");
        answerBox("", "m_BtnYes");
    }

    void awaitEditorLeft() {
        driver().awaitThat("the editor to be left", [] {
            return ScreenMgr::getInstance()->getCurScreenId() != ScreenId::CommonThreeDeckEditor;
        });
        wait(1);
    }

    void saveDefence() {
        tap("m_PanelTitle/m_BtnEditCard");
        ASSERT_TRUE(awaitScreen(ScreenId::CommonThreeDeckEditor));
        wait(0.5f);
        fillGroups();
        press("m_BtnConfirm");
        answerBox("Defend with these groups?", "m_BtnYes");
        awaitEditorLeft();
    }

    /// Plays each round to its result and taps on, back to the arena.
    void playRounds(size_t rounds) {
        HandlerCombat& combat = *HandlerCombat::getInstance();
        for (size_t round = 1; round <= rounds; ++round) {
            ASSERT_TRUE(await("MsgBoxCombatLoading"));
            awaitGone("MsgBoxCombatLoading");
            wait(0.2f);
            combat.skipCombat();
            ASSERT_TRUE(await("MsgBoxCombatResult"));
            wait(1);
            expect("m_PanelResultSuperPvp/m_lblTitle", formatText("Round #0", static_cast<int>(round)));
            EXPECT_EQ(isShown("m_PanelResultSuperPvp/m_LblClicktoContinue"), round < rounds);
            if (round == rounds)
                shot("final round");
            driver().tapAt({100, 100, 0});
            wait(0.5f);
        }
    }
};

TEST_F(PeakArenaJourney, TheDefenceIsSavedAChallengeIsFoughtOverThreeRoundsAndTheStoreSells) {
    forceOutcome(sandbox(), true);
    ASSERT_TRUE(launch());
    enterArena();
    shot("arena");
    expect("m_PanelMyRank/m_LblRank", "18");
    expect("m_PanelScore/m_LblScore", "30 coins an hour");
    expect("m_PanelTotalScore/m_LblTotalScore", "80/100");

    saveDefence();
    const auto& saved = sandbox().messages().received<MsgPeakArenaSetDefendCardReq>();
    ASSERT_EQ(saved.size(), 1U);
    for (size_t group = 0; group < kPeakArenaRounds; ++group) {
        EXPECT_EQ(saved[0].defenceGroups[group].heroes, std::vector<int32_t>{kHeroes[group]});
        EXPECT_EQ(saved[0].defenceGroups[group].cards, std::vector<int32_t>{static_cast<int32_t>(kCards[group])});
    }
    EXPECT_TRUE(HandlerSuperPvp::checkGroupHaveCard(superPvp().getDefendGroupCard()));
    // The player's own place in the ranking shows the defence just saved, under the player's name.
    superPvp().requestPlayerInfo(HandlerRole::getInstance()->getPlayerId());
    ASSERT_TRUE(await("PanelCommonThreeDeckView/m_PanelDeckView/m_LblPlayerName"));
    wait(0.5f);
    expect("PanelCommonThreeDeckView/m_PanelDeckView/m_LblPlayerName", HandlerRole::getInstance()->getName());
    EXPECT_TRUE(driver().find("PanelCommonThreeDeckView/m_PanelDeckView/m_TbrGroup/TabButton[2]")->isEnabled());
    tap("PanelCommonThreeDeckView/m_BtnReturn");
    awaitGone("PanelCommonThreeDeckView");

    // The challenge opens the editor on the defence groups, as no attack groups are held yet.
    tap("SuperPvpPlayerItem[0]/m_BtnFight");
    ASSERT_TRUE(awaitScreen(ScreenId::CommonThreeDeckEditor));
    wait(0.5f);
    shot("attack groups");
    fightWithTheGroupsShown();
    playRounds(kPeakArenaRounds);
    ASSERT_TRUE(awaitScreen(ScreenId::SuperPvp));
    const auto& challenges = sandbox().messages().received<MsgPeakArenaSetFightCardReq>();
    ASSERT_EQ(challenges.size(), 1U);
    EXPECT_EQ(challenges[0].attackGroups[2].heroes, std::vector<int32_t>{kHeroes[2]});
    // The won challenge brought the player up to the beaten rival's place.
    driver().awaitThat("the new standing", [this] { return superPvp().getSuperPvpInfo().rank == 15; });
    wait(0.5f);
    expect("m_PanelMyRank/m_LblRank", "15");

    // The gathered coins are claimed.
    tap("m_PanelRankAward/m_BtnAward");
    dismissNotices();
    expect("m_PanelTotalScore/m_LblTotalScore", "0/");

    tap("m_PanelTitle/m_BtnStore");
    ASSERT_TRUE(await("MsgBoxSuperPvpStore/PanelSuperPvpStoreItem[5]"));
    wait(0.5f);
    shot("store");
    tap("MsgBoxSuperPvpStore/PanelSuperPvpStoreItem[1]/m_Btn");
    // The question names the price, and the purchase tells what it gave.
    answerBox("Buy it for 150?", "m_BtnYes");
    EXPECT_THAT(dismissNotices(), testing::ElementsAre(testing::HasSubstr("40")));
    ASSERT_EQ(sandbox().messages().received<MsgPeakArenaShopBuyReq>().size(), 1U);
    EXPECT_TRUE(superPvp().getSuperPvpStore()[1].isSold());
}

TEST_F(PeakArenaJourney, RefreshesBoughtInTheStoreBringNewGoodsWithoutAskingForThemAgain) {
    ASSERT_TRUE(launch());
    enterArena();
    tap("m_PanelTitle/m_BtnStore");
    ASSERT_TRUE(await("MsgBoxSuperPvpStore/PanelSuperPvpStoreItem[5]"));
    const size_t asked = sandbox().messages().received<MsgQueryPeakArenaShopReq>().size();
    for (int refresh = 0; refresh < 2; ++refresh) {
        const std::vector<SECRET_SHOP_SLOT_EX_tag> before = superPvp().getSuperPvpStore();
        tap("MsgBoxSuperPvpStore/m_BtnRefresh");
        answerBox("Refresh the store", "m_BtnYes");
        answerBox("Spend diamonds", "m_BtnYes");
        dismissNotices();
        ASSERT_TRUE(driver().awaitThat("the new goods", [&] { return superPvp().getSuperPvpStore() != before; }));
    }
    wait(0.5f);
    EXPECT_EQ(sandbox().messages().received<MsgQueryPeakArenaShopReq>().size(), asked);
}

TEST_F(PeakArenaJourney, TheStoreSellsCardsThatTheTablesKnow) {
    ASSERT_TRUE(launch());
    constexpr int64_t kCoins = 5'000;
    server().withNewestSession(
        [this](Session& session) { playerOf(sandbox()).earn(session, money_type::PeakArenaCoin, kCoins); });
    enterArena();
    tap("m_PanelTitle/m_BtnStore");
    ASSERT_TRUE(await("MsgBoxSuperPvpStore/PanelSuperPvpStoreItem[5]"));
    const std::vector<SECRET_SHOP_SLOT_EX_tag> goods = superPvp().getSuperPvpStore();
    const auto card =
        std::ranges::find(goods, static_cast<int32_t>(ERewardItemType::Card), &SecretShopSlot::rewardKind);
    ASSERT_NE(card, goods.end());
    EXPECT_NE(CardConfig::getInstance()->getCardDef(card->itemId), nullptr) << "a card of definition " << card->itemId;
    const auto index = static_cast<int>(card - goods.begin());
    tap(formatText("MsgBoxSuperPvpStore/PanelSuperPvpStoreItem[#0]/m_Btn", index));
    answerBox("", "m_BtnYes");
    dismissNotices();
    ASSERT_TRUE(superPvp().getSuperPvpStore()[static_cast<size_t>(index)].isSold());
    // Every card the player now holds is one that a fight or a war can field.
    for (const SC_CARDINFO& held : playerOf(sandbox()).cards)
        EXPECT_NE(CardConfig::getInstance()->getCardDef(held.cardDefId), nullptr) << "card " << held.cardId;
}

TEST_F(PeakArenaJourney, TheRankGathersItsScoreHourByHourUpToTheCapAndItIsClaimed) {
    constexpr std::string_view kGathered = "m_PanelTotalScore/m_LblTotalScore";
    const auto hoursGoBy = [this](int64_t hours) {
        peakScoreOf(sandbox()).gatheredAt -= hours * SandboxPeakScore::kHour;
        wait(0.5f);
        back();
        ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
        enterArena();
    };
    ASSERT_TRUE(launch());
    enterArena();
    EXPECT_TRUE(expect(kGathered, "80/100"));
    tap("m_PanelRankAward/m_BtnAward");
    std::vector<std::string> shown = dismissNotices();
    ASSERT_FALSE(shown.empty());
    EXPECT_THAT(shown.front(), testing::HasSubstr("80"));
    EXPECT_TRUE(expect(kGathered, "0/100"));

    // Rank 18 earns 30 an hour.
    hoursGoBy(1);
    EXPECT_TRUE(expect(kGathered, "30/100"));
    // Hours left unclaimed gather no more than the cap.
    hoursGoBy(5);
    EXPECT_TRUE(expect(kGathered, "100/100"));
    shot("gathered");
    tap("m_PanelRankAward/m_BtnAward");
    shown = dismissNotices();
    ASSERT_FALSE(shown.empty());
    EXPECT_THAT(shown.front(), testing::HasSubstr("100"));
    EXPECT_TRUE(expect(kGathered, "0/100"));
}

TEST_F(PeakArenaJourney, TheRestAfterAChallengeIsBoughtOffAndTheNextChallengeOpens) {
    constexpr std::string_view kFight = "SuperPvpPlayerItem[0]/m_BtnFight";
    constexpr std::string_view kCoolingTime = "m_PanelList/m_LblCoolingTime";
    constexpr int64_t kRestLeft = 290;
    ASSERT_TRUE(launch());
    // The server tells of a rest that an earlier challenge began.
    SandboxLadder& ladder = ladderOf(sandbox());
    ladder.peakCooldownEnd = TimeUtil::getNowTimeStamp() + kRestLeft;
    MsgInitPlayerTounamentInfo counts;
    counts.ladderChallengesLeft = static_cast<uint8_t>(ladder.challengesLeft);
    counts.peakChallengesLeft = static_cast<uint8_t>(ladder.peakChallengesLeft);
    counts.peakCooldownEnd = ladder.peakCooldownEnd;
    server().push(counts);
    enterArena();
    wait(1);
    EXPECT_TRUE(expect(kCoolingTime, "Cool-down 04:"));
    const auto cash = [] { return HandlerRole::getInstance()->getBalance(money_type::Cash); };
    const int64_t cashBefore = cash();
    const auto charges = [this] { return sandbox().messages().received<MsgChargeTounament>(); };

    // Declined: only the price was asked.
    tap(kFight);
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnNo"));
    EXPECT_TRUE(expect("MsgBoxCommon", "End the peak arena's rest now for 10 diamonds?"));
    shot("price");
    tap("MsgBoxCommon/m_BtnNo");
    awaitGone("MsgBoxCommon");
    ASSERT_EQ(charges().size(), 1U);
    EXPECT_EQ(charges()[0].type, MsgChargeTounament::CHARGE_TYPE::SuperPvpTime);

    tap(kFight);
    answerBox("10 diamonds", "m_BtnYes");
    answerBox("Bought.", "m_BtnOk");
    ASSERT_TRUE(driver().awaitThat("the rest ended", [] { return HandlerPvp::getInstance()->peakCooldownEnd == 0; }));
    wait(1.5f);
    EXPECT_TRUE(expect(kCoolingTime, "Cool-down 00:00"));
    EXPECT_EQ(cash(), cashBefore - 10);
    EXPECT_EQ(charges().size(), 3U);

    // Rested, the fight button leads to the challenge.
    tap(kFight);
    ASSERT_TRUE(awaitScreen(ScreenId::CommonThreeDeckEditor));
}

TEST_F(PeakArenaJourney, TheLogListsThePeakFightsAndTheirRoundsAreReplayed) {
    ASSERT_TRUE(launch());
    enterArena();
    saveDefence();
    tap("m_PanelTitle/m_BtnReport");
    ASSERT_TRUE(awaitScreen(ScreenId::PvpLog));
    constexpr std::string_view kWon = "m_ListSuperPvp/PanelSuperPvpLogItem[0]";
    constexpr std::string_view kLost = "m_ListSuperPvp/PanelSuperPvpLogItem[1]";
    ASSERT_TRUE(await(kLost));
    wait(0.5f);
    shot("log");
    // Only the tab's own list shows.
    EXPECT_FALSE(isShown("m_ListRob"));
    EXPECT_TRUE(expect(std::string(kWon) + "/m_LblStatus", "+2"));
    EXPECT_TRUE(expect(std::string(kLost) + "/m_LblStatus", "-1"));

    tap(std::string(kLost) + "/m_BtnPlayList");
    ASSERT_TRUE(await("MsgBoxSuperPvpBattleVideoList/m_List/PanelSuperPvpVideoItem[2]"));
    wait(0.5f);
    shot("rounds");
    EXPECT_TRUE(expect("MsgBoxSuperPvpBattleVideoList/m_List/PanelSuperPvpVideoItem[1]/m_LblVideoIndex", "2"));
    tap("MsgBoxSuperPvpBattleVideoList/m_List/PanelSuperPvpVideoItem[1]/m_BtnPlayBack");
    awaitGone("MsgBoxSuperPvpBattleVideoList");
    ASSERT_TRUE(driver().awaitThat(
        "the round asked for", [this] { return !sandbox().messages().received<MsgPeakArenaSeeVideoReq>().empty(); }));
    ASSERT_TRUE(await("MsgBoxCombatLoading"));
    awaitGone("MsgBoxCombatLoading");
    HandlerCombat::getInstance()->skipCombat();
    ASSERT_TRUE(await("MsgBoxCombatResult"));
    for (int box = 0; box < 3 && ScreenMgr::getInstance()->getCurScreenId() != ScreenId::PvpLog; ++box) {
        back();
        wait(1);
    }
    ASSERT_TRUE(awaitScreen(ScreenId::PvpLog));
    // The other tabs are still there to read.
    tap("m_ScrollContainer/m_TabBar/m_TabClassic");
    ASSERT_TRUE(await("m_ListClassic/PanelPvpClassicLogItem[0]"));
}

// Until the battle comes in, the log takes touches: a round played again in that time is refused by the battle handler,
// which only logs it, and the random player takes that line as the game's own answer to a hasty player.
TEST_F(PeakArenaJourney, ARoundPlayedAgainBeforeTheBattleComesInIsRefusedAndTheFirstPlays) {
    std::vector<std::unique_ptr<ToleratedError>> tolerated;
    for (const std::string_view error : Monkey::toleratedErrors())
        tolerated.push_back(std::make_unique<ToleratedError>(std::string(error)));
    ASSERT_TRUE(launch());
    enterArena();
    saveDefence();
    tap("m_PanelTitle/m_BtnReport");
    ASSERT_TRUE(awaitScreen(ScreenId::PvpLog));
    constexpr std::string_view kRow = "m_ListSuperPvp/PanelSuperPvpLogItem[0]";
    constexpr std::string_view kRound = "MsgBoxSuperPvpBattleVideoList/m_List/PanelSuperPvpVideoItem[0]/m_BtnPlayBack";
    ASSERT_TRUE(await(kRow));
    HandlerCombat& combat = *HandlerCombat::getInstance();
    tap(std::string(kRow) + "/m_BtnPlayList");
    ASSERT_TRUE(await(kRound));
    tap(kRound);
    ASSERT_TRUE(combat.isCombatRunning());
    EXPECT_FALSE(isShown("MsgBoxSuperPvpBattleVideoList"));
    // The battle handler refuses the second round without sending it, and the box closes all the same.
    tap(std::string(kRow) + "/m_BtnPlayList");
    ASSERT_TRUE(await(kRound));
    tap(kRound);
    EXPECT_FALSE(isShown("MsgBoxSuperPvpBattleVideoList"));
    ASSERT_TRUE(driver().awaitThat(
        "the round asked for", [this] { return !sandbox().messages().received<MsgPeakArenaSeeVideoReq>().empty(); }));
    ASSERT_TRUE(await("MsgBoxCombatLoading"));
    awaitGone("MsgBoxCombatLoading");
    combat.skipCombat();
    ASSERT_TRUE(await("MsgBoxCombatResult"));
    EXPECT_EQ(sandbox().messages().received<MsgPeakArenaSeeVideoReq>().size(), 1U);
}

TEST_F(PeakArenaJourney, FromTheHallTheDefenceIsSetUpInTheThreeDeckEditorAndThePeakArenaOpens) {
    ASSERT_NO_FATAL_FAILURE(fillTheDefenceAskedForFromTheHall());
    shot("defence");
    press("m_BtnConfirm");
    answerBox("Defend with these groups?", "m_BtnYes");
    ASSERT_TRUE(awaitScreen(ScreenId::SuperPvp));
    ASSERT_TRUE(await("SuperPvpPlayerItem[2]"));
    EXPECT_EQ(sandbox().messages().received<MsgPeakArenaSetDefendCardReq>().size(), 1U);
    wait(0.5f);
    shot("arena");
    // Back in the hall, the peak arena now opens at once.
    tap("m_BtnReturn");
    ASSERT_TRUE(awaitScreen(ScreenId::PvpMain));
    wait(0.5f);
    tap("m_BtnSuperPvp");
    ASSERT_TRUE(awaitScreen(ScreenId::SuperPvp));
    EXPECT_FALSE(isShown("MsgBoxCommon"));
}

TEST_F(PeakArenaJourney, ADefenceThatTheServerRefusesIsAskedForOnceAndTheHallOffersItsSetUpAgain) {
    ASSERT_NO_FATAL_FAILURE(fillTheDefenceAskedForFromTheHall());
    sandbox().messages().refuseOnce<MsgPeakArenaSetDefendCardReq, MsgPeakArenaSetDefendCardRes>(
        E_PeakArenaMsgRes::ServerClosed);
    const size_t asked = sandbox().messages().received<MsgPeakArenaSelftDetailReqeust>().size();
    press("m_BtnConfirm");
    answerBox("Defend with these groups?", "m_BtnYes");
    ASSERT_TRUE(driver().awaitThat(
        "the refusal", [this] { return !sandbox().messages().received<MsgPeakArenaSetDefendCardReq>().empty(); }));
    // The server's decks, still without a defence, are asked for once, and the hall offers the set-up again.
    ASSERT_TRUE(driver().awaitThat("the question again", [this] {
        return isShown("MsgBoxCommon/m_BtnNo") &&
               driver().text("MsgBoxCommon").find("defence decks") != std::string::npos;
    }));
    wait(1);
    EXPECT_EQ(sandbox().messages().received<MsgPeakArenaSelftDetailReqeust>().size(), asked + 1);
    EXPECT_NE(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::SuperPvp);
}

// The decks' report opens the peak arena whoever asked for it, also away from the hall.
TEST_F(PeakArenaJourney, ADefenceReportAskedForAwayFromTheHallOpensThePeakArena) {
    defendThePeakArena(sandbox());
    ASSERT_TRUE(launch());
    ASSERT_TRUE(await("m_BtnPvp"));
    wait(1);
    superPvp().requestSuperPvpDeckInfo();
    ASSERT_TRUE(awaitScreen(ScreenId::SuperPvp));
    EXPECT_TRUE(await("SuperPvpPlayerItem[2]"));
    EXPECT_FALSE(isShown("MsgBoxCommon"));
}

// A daily task's "Go" takes the hall's way in, through the set-up of a defence that is missing.
TEST_F(PeakArenaJourney, TheDailyTaskLeadsIntoThePeakArena) {
    ASSERT_TRUE(launch());
    wait(1);
    constexpr E_DailyTaskType kPeakArenaTask = 10;
    goToDailyTask(kPeakArenaTask);
    // Without a defence, the hall's way asks for one first.
    answerBox("defence decks", "m_BtnYes");
    ASSERT_TRUE(awaitScreen(ScreenId::CommonThreeDeckEditor));
    wait(0.5f);
    fillGroups();
    press("m_BtnConfirm");
    answerBox("Defend with these groups?", "m_BtnYes");
    ASSERT_TRUE(awaitScreen(ScreenId::SuperPvp));
    EXPECT_TRUE(await("SuperPvpPlayerItem[2]"));
}

TEST_F(PeakArenaJourney, ARefusedChallengeLeavesThePageUsable) {
    ASSERT_TRUE(launch());
    enterArena();
    saveDefence();
    sandbox().messages().refuseOnce<MsgPeakArenaSetFightCardReq, MsgPeakArenaSetFightCardRes>(
        E_PeakArenaMsgRes::CoolingDown);
    tap("SuperPvpPlayerItem[1]/m_BtnFight");
    ASSERT_TRUE(awaitScreen(ScreenId::CommonThreeDeckEditor));
    wait(0.5f);
    fightWithTheGroupsShown();
    ASSERT_TRUE(awaitScreen(ScreenId::SuperPvp));
    // The refusal asks for the decks again, whose report refreshes the arena behind its spinner.
    wait(1);
    dismissNotice("You must rest before your next challenge.");
    EXPECT_FALSE(HandlerCombat::getInstance()->isCombatRunning());

    // The page goes on: the rival's decks are shown, and fresh rivals are asked for.
    tap("SuperPvpPlayerItem[1]/m_BtnCardHead");
    ASSERT_TRUE(await("PanelCommonThreeDeckView"));
    shot("rival decks");
    tap("PanelCommonThreeDeckView/m_BtnReturn");
    awaitGone("PanelCommonThreeDeckView");
    // Within the table's top places the rivals stay as they are.
    EXPECT_FALSE(driver().find("m_PanelList/m_BtnRefresh")->isEnabled());
    tap("m_PanelTitle/m_BtnRankList");
    ASSERT_TRUE(awaitScreen(ScreenId::SuperPvpRankList));
    ASSERT_TRUE(await("PanelSuperPvpRankItem[3]"));
    tap("m_BtnClose");
    ASSERT_TRUE(awaitScreen(ScreenId::SuperPvp));
}

/// The frame of `message` with its body cut to `bodySize` bytes.
Bytes cutFrame(const IMsg& message, size_t bodySize) {
    Bytes frame = *encodeFrame(message);
    frame.resize(Frame::kHeaderSize + bodySize);
    const auto size = static_cast<uint16_t>(frame.size());
    std::memcpy(frame.data(), &size, sizeof size);
    return frame;
}

// Standings whose body ends inside the second rival still offer that rival: the server named it.
TEST_F(PeakArenaJourney, AStandingCutShortOffersTheRivalWhoseIdCame) {
    ASSERT_TRUE(launch());
    enterArena();
    const HandlerSuperPvp::SuperPvpInfo& info = superPvp().getSuperPvpInfo();
    ASSERT_GE(info.challengeUsers.size(), 2U);
    MsgPeakArenaChallengUserInfo standing;
    standing.playerId = info.value;
    standing.rank = info.rank;
    standing.storedAward = info.unclaimedScore;
    for (const PeakArenaChallengeUserRankInfo& rival : info.challengeUsers)
        standing.opponents.push_back(rival);
    const int64_t second = info.challengeUsers[1].playerId;
    // The player's id, rank and award, the first rival whole, then the second's id and rank.
    constexpr size_t kHead = sizeof(int64_t) + 2 * sizeof(int32_t);
    constexpr size_t kIdAndRank = sizeof(int64_t) + sizeof(int32_t);
    sandbox().messages().pushBytes(cutFrame(standing, kHead + PeakArenaChallengeUserRankInfo::kWireSize + kIdAndRank));
    ASSERT_TRUE(driver().awaitThat("the cut standing",
                                   [this] { return superPvp().getSuperPvpInfo().challengeUsers.size() == 2; }));
    EXPECT_EQ(superPvp().getSuperPvpInfo().challengeUsers[1].playerId, second);
    wait(0.5f);
    EXPECT_TRUE(isShown("SuperPvpPlayerItem[1]"));
    EXPECT_FALSE(isShown("SuperPvpPlayerItem[2]"));
    shot("cut standing");
}

// A challenge holds nothing while it is on its way, and its answer cut before its result refuses nothing: the page goes
// on.
TEST_F(PeakArenaJourney, AChallengeAnswerWithoutItsResultLeavesThePageAsItIs) {
    ASSERT_TRUE(launch());
    enterArena();
    saveDefence();
    sandbox().messages().ignore<MsgPeakArenaSetFightCardReq>();
    tap("SuperPvpPlayerItem[1]/m_BtnFight");
    ASSERT_TRUE(awaitScreen(ScreenId::CommonThreeDeckEditor));
    wait(0.5f);
    fightWithTheGroupsShown();
    ASSERT_TRUE(driver().awaitThat("the challenge sent", [this] {
        return !sandbox().messages().received<MsgPeakArenaSetFightCardReq>().empty();
    }));
    EXPECT_EQ(MsgDelayMgr::getInstance()->getWaitingMsgIds(), "");
    EXPECT_FALSE(isShown("PanelProgress"));
    sandbox().messages().pushBytes(cutFrame(MsgPeakArenaChallengUserRes{}, 0));
    wait(1);
    EXPECT_FALSE(isShown("MsgBoxCommon"));
    EXPECT_FALSE(HandlerCombat::getInstance()->isCombatRunning());
}

TEST_F(PeakArenaJourney, TheChallengeGoesToTheRivalWhoseFightWasTappedWhenNewRivalsComeMeanwhile) {
    ASSERT_TRUE(launch());
    enterArena();
    saveDefence();
    const HandlerSuperPvp::SuperPvpInfo& info = superPvp().getSuperPvpInfo();
    ASSERT_GE(info.challengeUsers.size(), 2U);
    const int64_t tapped = info.challengeUsers[0].playerId;
    tap("SuperPvpPlayerItem[0]/m_BtnFight");
    ASSERT_TRUE(awaitScreen(ScreenId::CommonThreeDeckEditor));
    wait(0.5f);

    // New rivals come while the decks are chosen, so the tapped row now shows another one.
    MsgPeakArenaChallengUserInfo rivals;
    rivals.playerId = info.value;
    rivals.rank = info.rank;
    rivals.storedAward = info.unclaimedScore;
    for (auto rival = info.challengeUsers.rbegin(); rival != info.challengeUsers.rend(); ++rival)
        rivals.opponents.push_back(*rival);
    server().push(rivals);
    driver().awaitThat("the new rivals",
                       [this, tapped] { return superPvp().getSuperPvpInfo().challengeUsers[0].playerId != tapped; });

    sandbox().messages().refuseOnce<MsgPeakArenaSetFightCardReq, MsgPeakArenaSetFightCardRes>(
        E_PeakArenaMsgRes::NoChallenger);
    fightWithTheGroupsShown();
    ASSERT_TRUE(awaitScreen(ScreenId::SuperPvp));
    wait(1);
    dismissNotice("That rival is no longer offered. Refresh for new rivals.");
    const auto& challenges = sandbox().messages().received<MsgPeakArenaSetFightCardReq>();
    ASSERT_EQ(challenges.size(), 1U);
    EXPECT_EQ(challenges[0].targetId, tapped);
}

// The rank list's page opens at once and only fills from the answer: a lost one puts up no spinner, brings no
// reconnect, and the page can still be left.
TEST_F(PeakArenaJourney, ALostRankListPutsUpNoSpinnerAndThePageCanBeLeft) {
    ASSERT_TRUE(launch());
    enterArena();
    sandbox().messages().loseAnswerOnce<MsgPeakArenaRankListReq>();
    tap("m_PanelTitle/m_BtnRankList");
    ASSERT_TRUE(awaitScreen(ScreenId::SuperPvpRankList));
    wait(1);
    EXPECT_FALSE(isShown("PanelProgress"));
    constexpr float kLongerThanAnyLookup = 20;
    wait(kLongerThanAnyLookup);
    EXPECT_TRUE(sandbox().messages().received<MsgClientReConnect>().empty());
    tap("m_BtnClose");
    EXPECT_TRUE(awaitScreen(ScreenId::SuperPvp));
}

} // namespace

TEST_F(PeakArenaJourney, TheRankRowsGiveMedalsUpToTheThirdPlaceAndEveryTiersScore) {
    ASSERT_TRUE(launch());
    enterArena();
    tap("m_PanelTitle/m_BtnRankList");
    ASSERT_TRUE(awaitScreen(ScreenId::SuperPvpRankList));
    ASSERT_TRUE(await("PanelSuperPvpRankItem[3]"));

    // The tier of the fourth place pays nothing an hour, and is still told.
    PvpConfig& config = *PvpConfig::getInstance();
    const auto tier = config.peakRewards.lower_bound(4);
    ASSERT_NE(tier, config.peakRewards.end());
    const int32_t paid = tier->second.score;
    tier->second.score = 0;
    MsgPeakArenaRankListRes list;
    for (const auto& [rank, name] : {std::pair{0, "Odalys"}, {2, "Rook"}, {4, "Tamsin"}}) {
        PeakArenaUserRankInfo entry;
        entry.playerId = 7100 + rank;
        entry.rank = rank;
        entry.name = name;
        entry.heroId = 101;
        entry.level = 1;
        list.entries.push_back(entry);
    }
    server().push(list);
    ASSERT_TRUE(driver().awaitThat("the list", [] {
        return !HandlerSuperPvp::getInstance()->getSuperPvpRankList().empty() &&
               HandlerSuperPvp::getInstance()->getSuperPvpRankList()[0].rank == 0;
    }));
    wait(0.5f);
    shot("medals");
    EXPECT_TRUE(expect("PanelSuperPvpRankItem[2]/m_LblSuperPvpScore", "0"));
    // A place of no tier tells no score.
    EXPECT_FALSE(isShown("PanelSuperPvpRankItem[0]/m_LblSuperPvpScore"));
    struct Case {
        const char* row;
        const char* medal;
    };
    for (const Case& place :
         {Case{"PanelSuperPvpRankItem[0]", "ranking_icon_00"}, Case{"PanelSuperPvpRankItem[1]", "ranking_icon_02"}}) {
        const std::string row = place.row;
        EXPECT_FALSE(isShown(row + "/m_LblRank")) << row;
        const auto* medal = dynamic_cast<const Picture*>(driver().find(row + "/m_PicRankIcon"));
        ASSERT_NE(medal, nullptr) << row;
        ASSERT_NE(medal->getPieceInfo(), nullptr) << row;
        EXPECT_EQ(medal->getPieceInfo()->getId(), place.medal) << row;
    }
    EXPECT_FALSE(isShown("PanelSuperPvpRankItem[2]/m_PicRankIcon"));
    EXPECT_TRUE(expect("PanelSuperPvpRankItem[2]/m_LblRank", "4"));
    tier->second.score = paid;
    tap("m_BtnClose");
    ASSERT_TRUE(awaitScreen(ScreenId::SuperPvp));
}

} // namespace qf
