/*
 * Covers the magic book in three layers: reading its configuration tables, the rules for the end
 * of the day, and the handler that answers server messages. The table tests swap the XML files for
 * text in memory and load a local MagicBookConfig. The day rules are static functions and need no
 * setup. The handler tests share a fixture that records prompts, outgoing message ids and area
 * updates while messages are delivered to the singleton.
 */
#include "base/Translate.h"
#include "game/common/model/HandlerCommon.h"
#include "game/tower/model/HandlerMagicBook.h"
#include "game/tower/model/MagicBookConfig.h"
#include "net/IMsgMgr.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/Deliver.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/Probe.h"
#include "tests/support/RecordingPrompts.h"

namespace qf {
namespace {

using testing::ElementsAre;

TEST(MagicBookTables, AnIncompleteRowEndsItsFileAndASearchWithoutACountGivesNone) {
    // Every file has a row with a missing field and, where order matters, a complete row behind
    // it, which must not be read. The first recommendation also mixes a usable card with 0, -3 and
    // an empty element, and only 1205 may remain.
    const MemoryFiles files{{"configs/MagicBookRecommend.xml", R"(<r>
            <record><BossType>3</BossType><Difficulty>1</Difficulty>
              <cards><card>1205</card><card>0</card><card>-3</card><card/></cards><heroes><hero>7</hero></heroes></record>
            <record><BossType>3</BossType><Difficulty>2</Difficulty></record></r>)"},
                            {"configs/GemExchangeCfg.xml",
                             "<r><Gem><GemId>1</GemId><ExchangeNum>5</ExchangeNum><GemPieceId>9</GemPieceId></"
                             "Gem><Gem><GemId>2</GemId></Gem>"
                             "<Gem><GemId>3</GemId><ExchangeNum>5</ExchangeNum><GemPieceId>8</GemPieceId></Gem></r>"},
                            {"configs/ProphesyBossCfg.xml", R"(<r>
            <Boss><BossType>1</BossType><Difficulty>1</Difficulty><DropId>4</DropId><DescribeId>K</DescribeId></Boss>
            <Boss><BossType>1</BossType><Difficulty>1</Difficulty><DropId>5</DropId><DescribeId>L</DescribeId></Boss>
            <Boss><BossType>1</BossType><Difficulty>2</Difficulty><DescribeId>M</DescribeId></Boss>
            <Box><BoxOpenCost>500</BoxOpenCost><BoxDropId>6</BoxDropId></Box></r>)"},
                            {"configs/MagicBookSearchCfg.xml",
                             R"(<r><record><itemtype>0</itemtype><itemid>50</itemid><itemnum>50</itemnum></record>
            <record><itemtype>2</itemtype><itemid>203</itemid></record><record><itemid>1</itemid></record>
            <record><itemtype>0</itemtype><itemid>9</itemid></record></r>)"}};
    MagicBookConfig table;
    // Loading still succeeds: these gaps end the reading of one file but do not fail the whole
    // table.
    ASSERT_TRUE(table.initialize());
    EXPECT_THAT(table.getRecommends(3, 2)->cards, ElementsAre(1205));
    EXPECT_EQ(table.getRecommends(3, 2)->difficulty, 1) << "the difficulty takes no part";
    // Gem 2 lacks its count and its piece, so gem 3 is not reached although it is complete.
    EXPECT_EQ(table.m_vecGemExchange.size(), 1U);
    // Two rows have type 1 and difficulty 1; the first, with drop 4, is the one found.
    EXPECT_EQ(table.getBossCfg(1, 1)->dropId, 4);
    EXPECT_FALSE(table.getBossCfg(1, 2));
    EXPECT_EQ(table.m_nBoxOpenCost, 0) << "an incomplete boss ends the file before its box";
    // The third record has no item type and ends the file, so the complete fourth is left out.
    ASSERT_EQ(table.m_vecSearchItem.size(), 2U);
    EXPECT_EQ(table.m_vecSearchItem[0].unused, 50);
    EXPECT_EQ(table.m_vecSearchItem[1].unused, 0) << "a record without a count gives none";
}

TEST(MagicBookTables, ARecommendationWithoutItsDifficultyFailsAndStopsTheRest) {
    const MemoryFiles files{
        {"configs/MagicBookRecommend.xml", "<r><record><BossType>1</BossType><Difficulty>1</Difficulty></"
                                           "record><record><BossType>2</BossType></record></r>"},
        {"configs/GemExchangeCfg.xml",
         "<r><Gem><GemId>1</GemId><ExchangeNum>5</ExchangeNum><GemPieceId>9</GemPieceId></Gem></r>"}};
    MagicBookConfig table;
    EXPECT_FALSE(table.initialize());
    // The row read before the faulty one stays in the table even though loading failed.
    EXPECT_EQ(table.m_vecRecommend.size(), 1U);
    // The gem file is complete, so its empty list shows that loading stopped at the
    // recommendations.
    EXPECT_TRUE(table.m_vecGemExchange.empty());
}

// The time left is 86400 minus the seconds already gone: 23:59:59 is 86399 seconds in, which
// leaves 1. Midnight itself counts as the start of a full day and gives 86400, not 0.
TEST(MagicBookRules, TheDayEndsAtTheServersMidnight) {
    EXPECT_EQ(HandlerMagicBook::getLeftTimeAt(23, 59, 59), 1);
    EXPECT_EQ(HandlerMagicBook::getLeftTimeAt(0, 0, 0), 86400);
    EXPECT_EQ(HandlerMagicBook::getLeftTimeAt(12, 0, 0), 43200);
}

TEST(MagicBookRules, ANewDayIsTheCrossingOfMidnightWhicheverSecondTheTickFallsOn) {
    using Clock = HandlerMagicBook::DayClock;
    constexpr int64_t kMidnight = 1'800'000'000;
    // A reading pairs the server's time with the seconds left in its day, and their sum is the
    // midnight that ends the day. The day has turned where that sum grows by 86400, as from (-1,
    // 1) to (0, 86400) around kMidnight. An empty last reading never counts as a turn.
    const struct {
        Clock last;
        Clock now;
        bool turned;
    } cases[] = {
        {{kMidnight - 1, 1}, {kMidnight, 86400}, true},        // the tick on midnight itself
        {{kMidnight - 2, 2}, {kMidnight + 1, 86399}, true},    // a tick that fell a second past it
        {{kMidnight - 5, 5}, {kMidnight + 400, 86000}, true},  // a frame held up for minutes
        {{kMidnight - 100, 100}, {kMidnight - 99, 99}, false}, // the day counting down
        {{kMidnight, 86400}, {kMidnight, 86400}, false},       // a redraw within midnight's second
        {{kMidnight, 86400}, {kMidnight + 1, 86399}, false},   // the first second of the new day, already heard
        {{}, {kMidnight, 86400}, false},                       // the first reading after entering: the entry asked
        {{kMidnight - 5000, 5000}, {kMidnight - 5002, 5002}, false}, // a resync that sets the clock back in the day
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.last.left << " then " << expected.now.left);
        EXPECT_EQ(HandlerMagicBook::hasDayTurned(expected.last, expected.now), expected.turned);
    }
}

class HandlerMagicBookTest : public GuiTest {
protected:
    HandlerMagicBookTest() {
        IMsgMgr::getInstance()->initialize();
        book.initialize();
        Prompts::connect(&prompts);
        // Ids are noted before sending, so a request is seen even though the tests have no
        // connection.
        IMsgMgr::getInstance()->registerEvent(IMsgMgrEvent::PRE_SEND_MESSAGE, &probe,
                                              [this](const IMsgMgrEvent& event) { sent.push_back(event.msgId); });
        book.registerEvent(HandlerMagicBookEvent::MAGIC_BOOK_AREA_UPDATE, &probe, [this] { ++areaUpdates; });
    }

    ~HandlerMagicBookTest() override {
        // The callbacks capture the fixture, so they are removed while it still exists; the probe
        // is the key they were registered under.
        IMsgMgr::getInstance()->unregisterEvent(&probe);
        book.unregisterEvent(&probe);
        Prompts::connect(nullptr);
        book.terminate();
        IMsgMgr::getInstance()->terminate();
    }

    static MsgProphesyBossCfgRes bossOf(int type, int stars, int hero, int price) {
        MsgProphesyBossCfgRes boss;
        boss.bossId = type;
        boss.starLevel = stars;
        boss.bossHeroId = hero;
        // The zero in the middle stands for an empty card place.
        boss.cardDefIds = {1001, 0, 1003};
        boss.searchCost = price;
        return boss;
    }

    // Requests go out without a connection here, so the resulting "send message" error is
    // tolerated.
    const ToleratedError unconnected{"send message"};
    RecordingPrompts prompts;
    Probe probe;
    std::vector<MsgId> sent;
    int areaUpdates = 0;
    HandlerMagicBook& book = *HandlerMagicBook::getInstance();
};

TEST_F(HandlerMagicBookTest, AKnownBossIsNotAskedForAgainAndALaterAnswerOnlyMovesThePrice) {
    deliverMessage(bossOf(1, 2, 301, 500));
    // The second answer for the same boss names hero 999 and price 700. Only the price is taken
    // over; hero 301 stays.
    deliverMessage(bossOf(1, 2, 999, 700));
    EXPECT_EQ(book.getArea(1, 2)->heroDefId, 301);
    EXPECT_EQ(book.m_nSearchCost, 700);
    EXPECT_EQ(book.getArea(1, 2)->dropId, 0) << "a boss that the table lacks has no reward box";

    // Cleared so that the checks see only what the next request causes.
    sent.clear();
    areaUpdates = 0;
    // A known area is reported as available straight away: the call returns true and queues an
    // update instead of sending a request.
    EXPECT_TRUE(book.requestMagicBookCfg(1, 2));
    EventDispatcherMgr::getInstance()->dispatchEvents();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(areaUpdates, 1);
    // Difficulty 3 of the same boss has not been delivered, so this one must ask the server.
    book.requestMagicBookCfg(1, 3);
    EXPECT_THAT(sent, ElementsAre(MsgProphesyBossCfgReq::ID));
}

TEST_F(HandlerMagicBookTest, RefusalsAreToldAndAnExchangeWithoutItsGemStillRefreshesTheChips) {
    MsgProphesyFightRes fight;
    // Result 9 is told as a system error.
    fight.result = E_PROPHESY_FIGHT_RES{9};
    deliverMessage(fight);
    // Success shows no prompt, and neither does search result 4 below, so four answers leave only
    // two texts.
    fight.result = E_PROPHESY_FIGHT_RES::Ok;
    deliverMessage(fight);
    MsgProphesyOpenBoxRes search;
    search.result = MsgProphesyOpenBoxRes::Result::NoSearchesLeft;
    deliverMessage(search);
    search.result = MsgProphesyOpenBoxRes::Result{4};
    deliverMessage(search);
    EXPECT_THAT(prompts.texts(),
                ElementsAre(tr("MAGIC_BOOK_FIGHT_RES_FAIL_SYSERROR"), tr("MAGIC_BOOK_SEARCH_RES_COUNT")));

    prompts.notices.clear();
    sent.clear();
    // The answer does not say which gem it is for. With none remembered there is nothing to
    // announce, but the chips are still asked for again.
    deliverMessage(MsgGemExchangeRes{});
    EXPECT_TRUE(prompts.notices.empty()) << "no gem was asked for";
    EXPECT_THAT(sent, ElementsAre(MsgGemPieceInfoReq::ID));

    // The request stores gem 1201, since the answer alone could not tell which gem was exchanged.
    book.requestMagicBookExchange(9, 1201);
    MsgGemExchangeRes refused;
    refused.result = MsgGemExchangeRes::Result::NotEnoughPieces;
    deliverMessage(refused);
    EXPECT_EQ(book.m_nExchangeGemId, 1201) << "a refusal keeps it";
    EXPECT_THAT(prompts.texts(), ElementsAre(tr("MAGIC_BOOK_EXCHANGE_RES_FAIL_COUNT")));
}

// Every word of the mode stands in place; only the gem that an exchange brings slides in.
TEST_F(HandlerMagicBookTest, TheModesTextsStandInPlaceAndOnlyTheExchangedGemSlidesIn) {
    MsgProphesyFightRes fight;
    fight.result = E_PROPHESY_FIGHT_RES::NoEnergy;
    deliverMessage(fight);
    MsgProphesyOpenBoxRes search;
    search.result = MsgProphesyOpenBoxRes::Result::Failed;
    deliverMessage(search);
    MsgGemExchangeRes refused;
    refused.result = MsgGemExchangeRes::Result::InvalidGem;
    deliverMessage(refused);
    HandlerCommon& common = *HandlerCommon::getInstance();
    // invokeEvent runs the listeners at once, so no queue has to be worked off. The purchase
    // without a state is told as a success, the one with state 2 as a failure.
    common.invokeEvent(HandlerCommonEvent::NORMAL_BUY_UPDATE, {.type = E_NORMAL_BUY_TYPE::ProphesyFight});
    common.invokeEvent(HandlerCommonEvent::NORMAL_BUY_UPDATE, {.type = E_NORMAL_BUY_TYPE::ProphesyFight, .state = 2});
    book.requestMagicBookExchange(9, 1201);
    // A default answer is a success, and the gem shown comes from the request just before it.
    deliverMessage(MsgGemExchangeRes{});

    // Three refusals, two purchases and one exchanged gem, in that order. The gem is last, so only
    // the last notice may slide in.
    ASSERT_EQ(prompts.notices.size(), 6U);
    for (size_t told = 0; told < prompts.notices.size(); ++told) {
        SCOPED_TRACE(prompts.described()[told]);
        EXPECT_EQ(prompts.optionsOf[told].slideIn, told == prompts.notices.size() - 1);
        EXPECT_FALSE(prompts.optionsOf[told].keepDoubles);
    }
    EXPECT_THAT(prompts.described(),
                ElementsAre(tr("MAGIC_BOOK_FIGHT_RES_FAIL_ENERGY"), tr("MAGIC_BOOK_SEARCH_RES_FAIL"),
                            tr("MAGIC_BOOK_EXCHANGE_RES_FAIL_GEM"), tr("MAGIC_BOOK_BUY_TICKET_C_RES_SUCC"),
                            tr("MAGIC_BOOK_BUY_TICKET_C_RES_FAIL"), "tip 18 1201x1"));
}

TEST_F(HandlerMagicBookTest, AResetForgetsTheAccountAndASwitchedOffBookIsClosed) {
    MsgProphesyBossInfoRes info;
    info.bossId = 2;
    info.nextBossId = 3;
    info.fightsLeft = 4;
    deliverMessage(info);
    deliverMessage(bossOf(2, 1, 301, 500));
    // Set to something other than 1, so that the check after the reset proves it went back to the
    // first difficulty.
    book.m_nSelectedDifficulty = 3;
    book.reset();
    EXPECT_EQ(book.m_nTodayBossType, 0);
    EXPECT_EQ(book.m_nLeftFightCount, 0);
    EXPECT_EQ(book.m_nSelectedDifficulty, 1);
    EXPECT_EQ(book.m_nSearchCost, 0);
    // The stored areas go as well, so a boss known to the last account is not shown to the next.
    EXPECT_FALSE(book.getArea(2, 1));

    std::string reason;
    book.m_bEnable = false;
    EXPECT_FALSE(book.isEnable(reason));
    EXPECT_EQ(reason, tr("MAGIC_BOOK_C_NOT_OPEN"));
    // The handler is a singleton, so the switch is turned on again for the tests that follow.
    book.m_bEnable = true;
}

} // namespace
} // namespace qf
