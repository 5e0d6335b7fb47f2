#include "base/TimeUtil.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/view/ScreenMgr.h"
#include "game/dungeon/model/HandlerCrusade.h"
#include "game/equip/model/HandlerEquipMateria.h"
#include "game/gods/model/HandlerPvpGods.h"
#include "game/role/model/HandlerRole.h"
#include "gui/core/UiSystem.h"
#include "net/HandlerHeartbeat.h"
#include "protocol/messages/Chat.h"
#include "protocol/messages/Crusade.h"
#include "protocol/messages/GodRuins.h"
#include "protocol/messages/PieceHunt.h"
#include "tests/journeys/HandlerQueries.h"
#include "tests/journeys/LoginJourney.h"
#include "tests/journeys/gallery/Gallery.h"
#include "tests/support/LogGuard.h"

#include <set>

namespace qf {
namespace {

/// What a reset keeps on purpose, or what changes without any player.
const std::set<std::string> kNotThePlayers = {
    // Counted from the clock, which runs on.
    "HandlerActivity.getOnLineCurrEndTime", "HandlerDigBomb.getTimeRemaining", "HandlerFinancial.getTimeRemaining",
    "HandlerGiftCoupon.getRemainGiftCouponEndTime", "HandlerMagicBook.getLeftTime", "HandlerRole.getSysEnergyLeftTime",
    "HandlerWar.getTimeRemaining",
    // The world channel's last lines, kept on the device for whoever plays on it next and read again by a reset.
    "HandlerChat.save",
    // The server's clock, which outlasts a reset so that a new day is still announced.
    "HandlerHeartbeat.getServerTime",
    // Read from the content, which a restart keeps, or from the content and the level together.
    "HandlerActivity.getSevenDayTime", "HandlerUpgrade.levelExpTable", "HandlerMall.getVipIntro",
    "HandlerMall.getVipRewardCash", "HandlerPvpGods.getNeedCardLeve", "HandlerPvpGods.getNeedCardStart",
    "HandlerLegion.getMyTroops", "HandlerLegion.isPersonalJoin", "HandlerActivity.getMonoPolyBagCardMax",
    "HandlerActivity.getMonoPolyBagHeroMax",
    // The events' windows, the same for every player, which come again with the next login.
    "HandlerGiftCoupon.getStartTime", "HandlerGiftCoupon.getEndTime", "HandlerGiftCoupon.getMaxRewardRank",
    "HandlerLootPiece.getActivityId", "HandlerLootPiece.getActivityStart", "HandlerLootPiece.getActivityEnd",
    "HandlerLootPiece.getActivityOpenLevel", "HandlerLootPiece.PieceActivityIsStart", "HandlerDigBomb.GetRewardStatus",
    "HandlerOre.getOreDoubleTime", "HandlerDigBomb.isOpen", "HandlerActivity.isLuckyBagOpen",
    "HandlerActivity.isSpecialPieceWindowOpen",
    // The festival's and the capsule event's windows, quests, prices and prizes, the same for every player, which a
    // reset keeps until the next replies replace them.
    "HandlerActivity.getAllSerMultiCfg", "HandlerActivity.isEventPieceRankOpen", "HandlerActivity.isFestivalOpen",
    "HandlerCapsule.getBuyCountDiscount", "HandlerCapsule.getBuyDiscount", "HandlerCapsule.getBuyDiscountText",
    "HandlerCapsule.getCashConsumeBaseCount", "HandlerCapsule.getOperatorCardDefID",
    "HandlerCapsule.getTreasureInitCount", "HandlerCapsule.isOpenMazeTreasure",
    // The tower season's score awards, the same for every player, which a reset keeps until the next configuration
    // replaces them.
    "HandlerTower.getScoreAwards",
    // The shops' menus and discounts, the same for every player, which the next answers replace.
    // The fragments a scroll costs, the same for every player, which the next report replaces.
    "HandlerAssistant.getNeedFragments", "HandlerMall.getShopMenuList", "HandlerMall.getShopOffAllViewCount",
    "HandlerMall.getShopOffSkillViewCount",
    // Priced by the day's purchase counts, which a reset keeps for the same player's return: they are not another
    // player's once that one has come in.
    "HandlerCrusade.getRefreshCost", "HandlerPvpGods.getBuyChallageCost", "HandlerPvpGods.isChallengeOnSale",
    "HandlerPvpGods.isRefreshOnSale",
    // The guild dungeon's hours of sharing out, which a reset keeps and the next request of its configuration renews.
    "HandlerLegionCopy.getAutoAssignTimes", "HandlerLegionCopy.getCopyAutoAssignTime",
    // The maze's status, board and rival and the roll's state, which a reset keeps and the maze's screens ask for
    // again as they open.
    "HandlerMaze.getChangeFlag", "HandlerMaze.getLastChangedCell", "HandlerMaze.getLastChangedCellType",
    "HandlerMaze.getRivalInfo", "HandlerMaze.getState", "HandlerMaze.getStatus"};

/// A restart within the process, as a switch of accounts makes one: the next player must find nothing of the last.
class ResetJourney : public LoginJourney {
protected:
    /// Opens each entry, lets it come to rest, looks at it and closes it again.
    void visitEach(const Gallery& gallery, ScreenId home, const std::function<void()>& look = [] {}) {
        for (const auto& [name, entry] : gallery.getEntries()) {
            SCOPED_TRACE(name);
            if (UiSystem::getInstance()->isModalWindowShowing())
                closeEverything(*this, home);
            entry.open(*this);
            wait(kRestSeconds);
            look();
            closeEverything(*this, home);
            if (entry.restore)
                entry.restore(*this);
        }
    }

    /// Every handler answers as it did before the first launch, but for what a reset keeps on purpose.
    static void expectAsNew(const std::vector<HandlerQuery>& queries, const std::vector<std::string>& asNew) {
        const std::vector<std::string> afterReset = askAll(queries);
        for (size_t i = 0; i < queries.size(); ++i) {
            if (!kNotThePlayers.contains(queries[i].name))
                EXPECT_EQ(afterReset[i], asNew[i]) << queries[i].name << " outlasts the reset";
        }
    }

    /// The next account has come in, and no handler speaks of the last.
    static void expectNothingOf(const std::string& firstName, const std::vector<HandlerQuery>& queries) {
        ASSERT_NE(HandlerRole::getInstance()->getName(), firstName);
        for (const HandlerQuery& query : queries)
            EXPECT_THAT(query.ask(), testing::Not(testing::HasSubstr(firstName))) << query.name;
    }
};

TEST_F(ResetJourney, TheNextAccountFindsNothingOfTheLastInAnyHandlerOrScreen) {
    const std::vector<HandlerQuery> queries = listHandlerQueries();
    const std::vector<std::string> asNew = askAll(queries);
    ASSERT_TRUE(launch());
    const ScreenId home = ScreenMgr::getInstance()->getCurScreenId();
    const std::string firstName = HandlerRole::getInstance()->getName();
    const int64_t firstId = HandlerRole::getInstance()->getPlayerId();

    // Each module's screens ask for the player's state as they open, those that need more with the gallery's data.
    Gallery screens;
    addScreens(screens);
    Gallery samples;
    addAllSamples(samples);
    Gallery bare = screens;
    for (const auto& [name, entry] : samples.getEntries()) {
        if (screens.getEntries().contains(name)) {
            screens.add(name, entry.open, entry.restore);
            bare.remove(name);
        }
    }
    visitEach(screens, home);

    admitAsAnotherAccount();
    IApplication::getInstance()->restartGame({});
    expectAsNew(queries, asNew);

    ASSERT_TRUE(awaitGame());
    ASSERT_NE(HandlerRole::getInstance()->getPlayerId(), firstId);
    expectNothingOf(firstName, queries);

    // The samples' data is the first player's kind; the screens that open on what the player has show the next one's.
    visitEach(bare, home, [&] { EXPECT_THAT(driver().tree(), testing::Not(testing::HasSubstr(firstName))); });
}

// The handlers and managers outlast a restart, and so still hear the events that were queued before it, in the frame
// that restarted: what they do then is the next account's business, and none of the last account's shows. The
// requests that they make of the connection that the restart dropped are not sent.
TEST_F(ResetJourney, EventsQueuedBeforeARestartShowNothingOfTheLastAccount) {
    const std::vector<HandlerQuery> queries = listHandlerQueries();
    const std::vector<std::string> asNew = askAll(queries);
    ASSERT_TRUE(launch());
    const std::string firstName = HandlerRole::getInstance()->getName();

    // What the handlers hear of each other, queued in the frame that restarts.
    HandlerCommon& common = *HandlerCommon::getInstance();
    for (const E_NORMAL_BUY_TYPE bought : {E_NORMAL_BUY_TYPE::PvpTicket, E_NORMAL_BUY_TYPE::BoardGameTicket})
        common.dispatchEvent(HandlerCommonEvent::NORMAL_BUY_UPDATE, {.type = bought, .count = 1});
    HandlerHeartbeat::getInstance()->dispatchEvent(HandlerHeartbeatEvent::ONE_DAY_BEGIN);
    HandlerRole::getInstance()->dispatchEvent(HandlerRoleEvent::ROLE_INFO_UPDATE);
    HandlerLogin::getInstance()->dispatchEvent(HandlerLoginEvent::RECONNECTED_TO_GAME);
    HandlerEquipMateria::getInstance()->dispatchEvent(HandlerEquipMateriaEvent::EQUIPMATERIA_SMELT_CHANGE_STATE);
    HandlerEquipMateria::getInstance()->dispatchEvent(HandlerEquipMateriaEvent::EQUIPMATERIA_CHANGE);
    admitAsAnotherAccount();
    const ToleratedError unsent("failed, errorNo=");
    IApplication::getInstance()->restartGame({});
    driver().runFrame();
    expectAsNew(queries, asNew);

    ASSERT_TRUE(awaitGame());
    expectNothingOf(firstName, queries);
    EXPECT_THAT(driver().tree(), testing::Not(testing::HasSubstr(firstName)));
}

// The war's notices still queued and today's purchase counts outlast a restart for the same player's return; a restart
// into another account leaves them unshown, so that the next player neither reads the last one's notices nor buys at
// the last one's counts.
TEST_F(ResetJourney, TheQueuedNoticesAndPurchaseCountsAreKeptForTheSamePlayerOnly) {
    for (const bool anotherAccount : {false, true}) {
        SCOPED_TRACE(anotherAccount ? "another account" : "the same account");
        ASSERT_TRUE(launch());
        // Off the lobby, which ends what is queued as it leaves.
        ASSERT_TRUE(open(ScreenId::Deck));
        HandlerCommon& common = *HandlerCommon::getInstance();
        MsgMarqueeNotify marquee;
        marquee.kind = static_cast<int32_t>(NoticeQueues::Channel::WarBattle);
        marquee.text = HandlerRole::getInstance()->getName() + " holds the pass";
        marquee.textMode = MsgMarqueeNotify::TextMode::Literal;
        common.addMsgMarqueeNotify(marquee);
        constexpr int kBought = 3;
        common.onChangeCountUpdate(E_NORMAL_BUY_TYPE::PvpTicket, kBought);
        ASSERT_TRUE(common.hasWarBattleNotice());

        if (anotherAccount)
            admitAsAnotherAccount();
        // The deck screen saves its choice as it leaves, on the connection that the restart has dropped.
        const ToleratedError unsent("failed, errorNo=");
        IApplication::getInstance()->restartGame({});
        EXPECT_TRUE(common.hasWarBattleNotice()) << "the reset itself keeps them";
        ASSERT_NE(common.getNormalBuyInfo(E_NORMAL_BUY_TYPE::PvpTicket), nullptr);
        EXPECT_EQ(common.getNormalBuyInfo(E_NORMAL_BUY_TYPE::PvpTicket)->count, kBought);
        ASSERT_TRUE(awaitGame());
        EXPECT_EQ(common.hasWarBattleNotice(), !anotherAccount);
        const NORMAL_BUY_COUNT_tag* count = common.getNormalBuyInfo(E_NORMAL_BUY_TYPE::PvpTicket);
        if (anotherAccount)
            EXPECT_TRUE(!count || count->count != kBought) << "the last account's count";
        quit();
    }
}

// The God Ruins' challenge under way, its prepared fight, the fight records and the recommended cards outlast a restart
// for the same player's return; a restart into another account leaves none of them to read: neither as the battle's
// end nor as the fight that the next attack would send.
TEST_F(ResetJourney, TheGodRuinsChallengeAndRecordsAreKeptForTheSamePlayerOnly) {
    constexpr int64_t kRival = 88'001;
    constexpr int32_t kSlot = 2;
    constexpr int32_t kCommonCard = 100;
    for (const bool anotherAccount : {false, true}) {
        SCOPED_TRACE(anotherAccount ? "another account" : "the same account");
        ASSERT_TRUE(launch());
        HandlerPvpGods& gods = *HandlerPvpGods::getInstance();
        MsgGodRuinsBeginchallengeRes begun;
        begun.challengeEndTime = TimeUtil::getNowTimeStamp() + 600;
        server().push(begun);
        MsgGodRuinsGetRecommandRes common;
        common.cardDefIds = {kCommonCard};
        server().push(common);
        MsgGodRuinsGetVideoListRes fights;
        fights.fights = {{.fightTime = TimeUtil::getNowTimeStamp() - 60, .opponentId = kRival}};
        server().push(fights);
        ASSERT_TRUE(driver().awaitThat("the challenge and the records", [&gods] {
            return gods.getChallengeEndTime() > 0 && !gods.getSerCommCard().empty() && !gods.getFightMetaList().empty();
        }));
        gods.setSortIndex(kSlot, kRival);

        if (anotherAccount)
            admitAsAnotherAccount();
        IApplication::getInstance()->restartGame({});
        ASSERT_TRUE(awaitGame());
        EXPECT_EQ(gods.getChallengeEndTime(), anotherAccount ? 0 : begun.challengeEndTime) << "the battle's end";
        EXPECT_EQ(gods.getMsgGodRuinschallengeInfo().opponentId, anotherAccount ? 0 : kRival);
        EXPECT_EQ(gods.getMsgGodRuinschallengeInfo().slotIndex, anotherAccount ? 0 : kSlot);
        EXPECT_EQ(gods.getSerCommCard().size(), anotherAccount ? 0U : 1U);
        EXPECT_EQ(gods.getFightMetaList().size(), anotherAccount ? 0U : 1U);
        quit();
    }
}

// The crusade's chain, copies and store rows outlast a restart for the same player's return, the store's countdown
// aside; a restart into another account shows none of them.
TEST_F(ResetJourney, TheCrusadeIsKeptForTheSamePlayerOnly) {
    constexpr int32_t kNode = 7;
    constexpr int32_t kCopy = 91'001;
    for (const bool anotherAccount : {false, true}) {
        SCOPED_TRACE(anotherAccount ? "another account" : "the same account");
        ASSERT_TRUE(launch());
        HandlerCrusade& crusade = *HandlerCrusade::getInstance();
        MsgGetCursadeStateResult state;
        state.firstNode = 1;
        state.lastNode = 10;
        state.currentNode = kNode;
        server().push(state);
        MsgGetCursadeCardGoupResult copies;
        copies.cards = {{.cardInstanceId = kCopy, .hp = 0}};
        server().push(copies);
        MsgFairyLandShopInfo store;
        store.refreshTime = static_cast<int32_t>(HandlerHeartbeat::getInstance()->getServerTime() + 600);
        store.slots.resize(2);
        server().push(store);
        ASSERT_TRUE(driver().awaitThat("the crusade", [&crusade] {
            return crusade.getCurNode() == kNode && crusade.getCursadeCardByInsId(kCopy) &&
                   crusade.getNumStoreItems() == 2;
        }));

        if (anotherAccount)
            admitAsAnotherAccount();
        IApplication::getInstance()->restartGame({});
        ASSERT_TRUE(awaitGame());
        EXPECT_EQ(crusade.getCurNode() == kNode, !anotherAccount);
        EXPECT_EQ(crusade.getCursadeCardByInsId(kCopy) != nullptr, !anotherAccount) << "the copy";
        EXPECT_EQ(crusade.getNumStoreItems(), anotherAccount ? 0U : 2U);
        EXPECT_EQ(crusade.getNextRefreshServerTime(), 0) << "the countdown waits for the next store";
        quit();
    }
}

// The plunder log box outlasts a restart; the next account's log opens without the plunderers of the last one, even
// while its own answer is still on its way.
TEST_F(ResetJourney, TheNextAccountsPlunderLogShowsNoneOfTheLastAccountsPlunderers) {
    ASSERT_TRUE(launch());
    const auto openTheLog = [this] {
        ASSERT_TRUE(open(ScreenId::CardPieceActivity));
        await("PanelCardPieceActivityItem");
        wait(0.5f);
        tap("m_BtnLog");
        ASSERT_TRUE(await("MsgBoxLootPieceLog"));
        wait(0.5f);
    };
    server().replace([](Session& session, const MsgQueryMyPlunderedLogReq&) {
        MsgQueryMyPlunderedLogResult log;
        log.entries = {{.playerId = 880001,
                        .time = static_cast<int32_t>(HandlerHeartbeat::getInstance()->getServerTime()),
                        .pieceDefId = 400,
                        .pieceCount = 1,
                        .name = "Brannoc the Bold"}};
        session.send(log);
    });
    openTheLog();
    ASSERT_TRUE(isShown("MsgBoxLootPieceLog/LootPieceLogItem[0]"));
    tap("MsgBoxLootPieceLog/m_BtnClose");
    awaitGone("MsgBoxLootPieceLog");

    server().replace([](Session&, const MsgQueryMyPlunderedLogReq&) {}); // The next account's log is on its way.
    ASSERT_TRUE(restartAsAnotherAccount());
    openTheLog();
    EXPECT_FALSE(isShown("MsgBoxLootPieceLog/LootPieceLogItem[0]"));
    EXPECT_THAT(driver().tree(), testing::Not(testing::HasSubstr("Brannoc")));
}

// The plunder page outlasts a restart; the next account enters it without the last account's pieces and chances, even
// while its own figures are still on their way.
TEST_F(ResetJourney, TheNextAccountsPlunderPageShowsNoneOfTheLastAccountsCounts) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::CardPieceActivity));
    ASSERT_TRUE(await("PanelCardPieceActivityItem[0]/m_LblCurrNum"));
    wait(0.5f);
    const std::string lastAccounts = driver().text("PanelCardPieceActivityItem[0]/m_LblCurrNum");
    ASSERT_FALSE(lastAccounts.empty());

    server().replace([](Session&, const MsgQueryHuntInfoReq&) {}); // The next account's figures are on their way.
    ASSERT_TRUE(restartAsAnotherAccount());
    ASSERT_TRUE(open(ScreenId::CardPieceActivity));
    wait(1);
    EXPECT_FALSE(isShown("PanelCardPieceActivityItem[0]"));
    EXPECT_THAT(driver().tree(), testing::Not(testing::HasSubstr(lastAccounts)));
}

} // namespace
} // namespace qf
