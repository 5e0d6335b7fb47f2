#include "base/StringBuilder.h"
#include "base/TimeUtil.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/MsgDelayMgr.h"
#include "game/common/view/ScreenMgr.h"
#include "game/hero/model/HeroConfig.h"
#include "game/tower/model/HandlerMagicBook.h"
#include "game/tower/view/MsgBoxMagicBookExchange.h"
#include "game/tower/view/PanelMagicBookRecommend.h"
#include "game/tower/view/ScreenMagicBook.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/IWindow.h"
#include "net/Frame.h"
#include "net/HandlerHeartbeat.h"
#include "protocol/messages/Combat.h"
#include "protocol/messages/MagicBook.h"
#include "protocol/messages/Session.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Combat.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/support/Matchers.h"

#include <cstring>
#include <set>
#include <string>

namespace qf {

// The sandbox's first boss is today's and the second the next day's, with five fights a day for 10 energy each. Of
// the pieces, 6 of the 5 rough rubies that buy a cut one are held, none of the 3 rough emeralds for a cut one and 14 of
// the 15 chips for a polished ruby; a search costs 500 of the score.
class MagicBookJourney : public JourneyTest {
protected:
    void enter() {
        ASSERT_TRUE(launch());
        tap("m_BtnPortals");
        tap("m_BtnMagicBook");
        ASSERT_TRUE(awaitScreen(ScreenId::MagicBook));
        ASSERT_TRUE(await("PanelMagicBookSkillItem[0]"));
    }

    void press(std::string_view path) {
        tap(path);
        wait(0.2f);
    }

    /// From the page, through the deck editor, to the fight.
    void fightWithTheFirstCardAndHero() {
        press("m_BtnFight");
        ASSERT_TRUE(awaitScreen(ScreenId::CommonDeckEditor));
        press("m_ScrollCards/ButtonCardHead[0]/m_SelectAll");
        press("m_TabHeroes");
        press("m_ScrollHeros/ButtonHeroHead[0]/m_SelectAll");
        press("m_BtnSave");
        HandlerCombat::getInstance()->setView(nullptr);
    }
};

TEST_F(MagicBookJourney, TodaysBossIsStudiedAndFoughtWithADeckOfOnesOwn) {
    forceOutcome(sandbox(), true);
    enter();
    shot("page");
    expect("m_PicFightCount/m_LblFightCount", "5/5");
    // The boss's skills are named once each, and the hint speaks of the boss that the page shows.
    std::set<std::string> skills;
    for (int row = 0;; ++row) {
        const IWindow* name = driver().find("PanelMagicBookSkillItem[" + std::to_string(row) + "]/m_LblSkillName");
        if (!name)
            break;
        EXPECT_TRUE(skills.insert(name->getShownText()).second) << name->getShownText() << " twice";
    }
    EXPECT_GE(skills.size(), 2U);
    const HandlerMagicBook::AREA_INFO_tag* area = HandlerMagicBook::getInstance()->getArea(1, 1);
    ASSERT_NE(area, nullptr);
    const HeroConfig::HERO_DEF_tag* boss = HeroConfig::getInstance()->getHeroDef(area->heroDefId);
    ASSERT_NE(boss, nullptr);
    EXPECT_THAT(area->describe, testing::HasSubstr(boss->displayName));
    // The boss of the page, and the next day's.
    press("m_BtnDetail");
    ASSERT_TRUE(await("MsgBoxMagicBookDetail/m_PanelCards/m_BtnCardHead3"));
    EXPECT_FALSE(isShown("MsgBoxMagicBookDetail/m_PanelCards/m_BtnCardHead4"));
    EXPECT_TRUE(isShown("MsgBoxMagicBookDetail/m_PanelReward/m_BtnReward0"));
    EXPECT_FALSE(isShown("MsgBoxMagicBookDetail/m_PanelReward/m_BtnReward0/m_RichLabel")) << "a drop shows no count";
    expect("MsgBoxMagicBookDetail/m_LblTitle", "Today's boss");
    shot("detail");
    press("MsgBoxMagicBookDetail/m_BtnView");
    EXPECT_FALSE(isShown("MsgBoxMagicBookDetail/m_PanelCards/m_BtnCardHead0"));
    press("MsgBoxMagicBookDetail/m_BtnClose");
    awaitGone("MsgBoxMagicBookDetail");
    press("m_BtnViewNext");
    // The box keeps the artifacts in view, and names the cards.
    expect("MsgBoxMagicBookDetail/m_BtnView", "Cards");
    press("MsgBoxMagicBookDetail/m_BtnView");
    ASSERT_TRUE(await("MsgBoxMagicBookDetail/m_PanelCards/m_BtnCardHead0"));
    expect("MsgBoxMagicBookDetail/m_LblTitle", "Tomorrow's boss");
    press("MsgBoxMagicBookDetail/m_BtnClose");

    // A harder star asks for its boss.
    press("m_ToggleButton");
    press("m_PanelStar/m_ToggleButton2");
    driver().awaitThat("the third star", [] { return HandlerMagicBook::getInstance()->getArea(1, 3) != nullptr; });
    EXPECT_EQ(HandlerMagicBook::getInstance()->m_nSelectedDifficulty, 3);

    // A deck taken without cards is refused here; then a hero and a card make a fight.
    press("m_BtnFight");
    ASSERT_TRUE(awaitScreen(ScreenId::CommonDeckEditor));
    press("m_BtnSave");
    dismissBoxes();
    press("m_ScrollCards/ButtonCardHead[0]/m_SelectAll");
    press("m_TabHeroes");
    press("m_ScrollHeros/ButtonHeroHead[0]/m_SelectAll");
    const int64_t score = playerOf(sandbox()).balances[money_type::MagicBookScore];
    press("m_BtnSave");
    HandlerCombat& combat = *HandlerCombat::getInstance();
    combat.setView(nullptr);
    ASSERT_TRUE(await("MsgBoxCombatResult"));
    wait(1);
    shot("won");
    EXPECT_EQ(sandbox().messages().received<MsgProphesyFightReq>().size(), 1U);
    EXPECT_EQ(sandbox().messages().received<MsgProphesyFightReq>()[0].starLevel, 3);
    // The boss was fought round by round, and the win tells the score that it gave, after the third star's drop.
    EXPECT_THAT(sandbox().messages().received<MsgContinueCombatReq>(), testing::Not(testing::IsEmpty()));
    tap("MsgBoxCombatResult");
    ASSERT_TRUE(await("MsgBoxReward"));
    wait(1);
    shot("score");
    EXPECT_THAT(dismissNotices(), testing::Contains(testing::HasSubstr("X300")));
    EXPECT_EQ(playerOf(sandbox()).balances[money_type::MagicBookScore], score + 300);
    ASSERT_TRUE(awaitScreen(ScreenId::MagicBook));
    ASSERT_TRUE(await("PanelMagicBookSkillItem[0]"));
    expect("m_PicFightCount/m_LblFightCount", "4/5");
}

TEST_F(MagicBookJourney, ChipsBuyAGemAndTheScoreASearch) {
    playersOf(sandbox()).onCreate([](SandboxPlayer& player) { player.balances[money_type::MagicBookScore] = 600; });
    enter();
    press("m_BtnExchange");
    ASSERT_TRUE(await("MsgBoxMagicBookExchange/PanelMagicBookExchangeItem[2]"));
    wait(0.5f);
    expect("PanelMagicBookExchangeItem[0]/m_LblProgress", "6/5");
    expect("PanelMagicBookExchangeItem[2]/m_LblProgress", "14/15");
    EXPECT_FALSE(driver().find("PanelMagicBookExchangeItem[2]/m_BtnExchange")->isEnabled());
    shot("exchange");

    // A refusal tells why, and the row can be tried again.
    sandbox().messages().refuseOnce<MsgGemExchangeReq, MsgGemExchangeRes>(MsgGemExchangeRes::Result::NotEnoughPieces);
    press("PanelMagicBookExchangeItem[0]/m_BtnExchange");
    tap("MsgBoxCommon/m_BtnYes");
    dismissNotice("You do not have enough pieces.");
    press("PanelMagicBookExchangeItem[0]/m_BtnExchange");
    tap("MsgBoxCommon/m_BtnYes");
    // The pieces buy a better gem of their own stone, which the notice tells as a gain, not a win.
    EXPECT_THAT(dismissNotices(), testing::Contains(testing::HasSubstr("You receive: Cut Ruby")));
    ASSERT_TRUE(driver().awaitThat("the new counts", [this] {
        return driver().find("PanelMagicBookExchangeItem[0]/m_LblProgress") &&
               driver().expect("PanelMagicBookExchangeItem[0]/m_LblProgress", "1/5");
    }));
    press("MsgBoxMagicBookExchange/m_BtnClose");

    press("m_BtnSearch");
    ASSERT_TRUE(await("MsgBoxMagicBookSearch/m_BtnSearch"));
    expect("MsgBoxMagicBookSearch/m_Panel2/m_LblCount", "600");
    shot("search");
    press("MsgBoxMagicBookSearch/m_BtnPreview");
    ASSERT_TRUE(await("MsgBoxCardPackPreview"));
    shot("finds");
    back();
    awaitGone("MsgBoxCardPackPreview");
    press("MsgBoxMagicBookSearch/m_BtnSearch");
    dismissNotices();
    expect("MsgBoxMagicBookSearch/m_Panel2/m_LblCount", "100");
    EXPECT_FALSE(driver().find("MsgBoxMagicBookSearch/m_BtnSearch")->isEnabled());
    press("MsgBoxMagicBookSearch/m_BtnClose");
}

// A search holds nothing while it is on its way, and its answer that ends before its result is a success, which shows
// nothing: the search box stays as it is.
TEST_F(MagicBookJourney, ASearchAnswerWithoutItsResultShowsNothing) {
    playersOf(sandbox()).onCreate([](SandboxPlayer& player) { player.balances[money_type::MagicBookScore] = 600; });
    enter();
    press("m_BtnSearch");
    ASSERT_TRUE(await("MsgBoxMagicBookSearch/m_BtnSearch"));
    sandbox().messages().ignore<MsgProphesyOpenBoxReq>();
    press("MsgBoxMagicBookSearch/m_BtnSearch");
    EXPECT_EQ(MsgDelayMgr::getInstance()->getWaitingMsgIds(), "");
    EXPECT_FALSE(isShown("PanelProgress"));

    // The frame of an empty body: its header alone, with the answer's id.
    Bytes answer = *encodeFrame(MsgProphesyOpenBoxReq());
    ASSERT_EQ(answer.size(), Frame::kHeaderSize);
    constexpr size_t kIdOffset = sizeof(uint16_t);
    const uint16_t id = MsgProphesyOpenBoxRes::ID;
    std::memcpy(answer.data() + kIdOffset, &id, sizeof(id));
    sandbox().messages().pushBytes(answer);
    wait(1);
    EXPECT_FALSE(isShown("MsgBoxCommon"));
    EXPECT_TRUE(driver().find("MsgBoxMagicBookSearch/m_BtnSearch"));
}

TEST_F(MagicBookJourney, TheRecommendationsReplaceThePageUntilBack) {
    enter();
    press("m_BtnRecommend");
    ASSERT_TRUE(await("ButtonCardHeadEx[3]")) << driver().tree();
    shot("recommended");
    EXPECT_FALSE(isShown("m_BtnFight"));
    back();
    ASSERT_TRUE(await("m_BtnFight"));
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::MagicBook);
}

// A shorter exchange table gives up the box's first rows, and a shorter recommendation the first cells of each grid:
// the rows and cells that stay are the last ones, filled again.
TEST_F(MagicBookJourney, AShorterTableGivesUpTheFirstRowsAndCells) {
    const auto windows = [this](const std::string& path, size_t count) {
        std::vector<Handle<IWindow>> found;
        for (size_t index = 0; index < count; ++index)
            found.emplace_back(driver().find(path + "[" + std::to_string(index) + "]"));
        return found;
    };
    for (const PixelSize shape : {PixelSize{1280, 720}, PixelSize{1560, 720}, PixelSize{960, 720}}) {
        SCOPED_TRACE(shape.width);
        deviceSize = shape;
        enter();
        press("m_BtnExchange");
        const std::string rows = "MsgBoxMagicBookExchange/PanelMagicBookExchangeItem";
        ASSERT_TRUE(await(rows + "[2]"));
        wait(0.5f);
        const std::vector<Handle<IWindow>> oldRows = windows(rows, 3);
        std::map<int, HandlerMagicBook::GEM_EXCHANGE_tag>& table = HandlerMagicBook::getInstance()->m_mapGemExchange;
        const auto first = *table.begin();
        table.erase(table.begin());
        MsgBoxMagicBookExchange::getInstance()->updateUi();
        wait(0.2f);
        EXPECT_FALSE(oldRows[0]);
        EXPECT_EQ(windows(rows, 2), std::vector(oldRows.begin() + 1, oldRows.end()));
        expect(rows + "[1]/m_LblProgress", "14/15");
        shot(formatText("shorter exchange#0", shape.width));
        table.insert(first);
        press("MsgBoxMagicBookExchange/m_BtnClose");

        // Today's boss has four cards and two heroes recommended; the second boss two cards and one hero.
        press("m_BtnRecommend");
        const std::string cards = "m_CardGridList/ButtonCardHeadEx";
        const std::string heroes = "m_HeroGridList/ButtonHeroHeadEx";
        ASSERT_TRUE(await(cards + "[3]"));
        const std::vector<Handle<IWindow>> oldCards = windows(cards, 4);
        const std::vector<Handle<IWindow>> oldHeroes = windows(heroes, 2);
        ScreenMgr::getInstance()->getScreen<ScreenMagicBook>()->recommendPanel().setupUi(2, 1);
        wait(0.2f);
        EXPECT_FALSE(oldCards[0] || oldCards[1] || oldHeroes[0]);
        EXPECT_EQ(windows(cards, 2), std::vector(oldCards.begin() + 2, oldCards.end()));
        EXPECT_EQ(windows(heroes, 1), std::vector(oldHeroes.begin() + 1, oldHeroes.end()));
        EXPECT_FALSE(driver().find(cards + "[2]"));
        shot(formatText("shorter recommendation#0", shape.width));
        quit();
    }
}

// A win brings what the boss's box promised, each told with its count, and then the score, at each shape.
TEST_F(MagicBookJourney, AWinBringsTheBossesDropAndItsScore) {
    for (const PixelSize shape : {PixelSize{1280, 720}, PixelSize{1560, 720}, PixelSize{960, 720}}) {
        SCOPED_TRACE(shape.width);
        deviceSize = shape;
        forceOutcome(sandbox(), true);
        enter();
        // The first star's boss drops its box of gold, diamonds and scrolls.
        press("m_BtnDetail");
        ASSERT_TRUE(await("MsgBoxMagicBookDetail/m_PanelReward/m_BtnReward2"));
        shot(formatText("detail#0", shape.width));
        // Without a count of their own, the rewards name themselves in their tips.
        std::vector<std::string> tips;
        for (int reward = 0; reward < 3; ++reward)
            tips.push_back(driver()
                               .find(formatText("MsgBoxMagicBookDetail/m_PanelReward/m_BtnReward#0/m_BtnComon", reward))
                               ->getTip());
        EXPECT_THAT(tips, testing::ElementsAre("10,000 gold", "80 diamonds", "2 scrolls"));
        press("MsgBoxMagicBookDetail/m_BtnClose");
        awaitGone("MsgBoxMagicBookDetail");
        const SandboxPlayer& player = playerOf(sandbox());
        const int64_t gold = player.balances.at(money_type::Gold);
        const int64_t cash = player.balances.at(money_type::Cash);
        fightWithTheFirstCardAndHero();
        ASSERT_TRUE(await("MsgBoxCombatResult"));
        wait(1);
        shot(formatText("won#0", shape.width));
        tap("MsgBoxCombatResult");
        ASSERT_TRUE(await("MsgBoxReward"));
        wait(1);
        shot(formatText("drop#0", shape.width));
        const std::vector<std::string> told = dismissNotices();
        EXPECT_THAT(told, testing::UnorderedElementsAre(testing::HasSubstr("X10,000"), testing::HasSubstr("X80"),
                                                        testing::HasSubstr("Scrolls x2"), testing::HasSubstr("X100")));
        EXPECT_EQ(player.balances.at(money_type::Gold), gold + 10'000);
        EXPECT_EQ(player.balances.at(money_type::Cash), cash + 80);
        ASSERT_TRUE(awaitScreen(ScreenId::MagicBook));
        press("m_BtnExchange");
        ASSERT_TRUE(await("MsgBoxMagicBookExchange/PanelMagicBookExchangeItem[2]"));
        wait(0.5f);
        shot(formatText("exchange#0", shape.width));
        quit();
    }
}

// Each row of the boss is as tall as its description's text and a margin: 15 under a skill, 5 under the boss's own
// line. Nothing in a row reaches into the next, at each shape.
TEST_F(MagicBookJourney, EachRowOfTheBossIsAsTallAsItsText) {
    constexpr float kSkillMargin = 15;
    constexpr float kLineMargin = 5;
    for (const PixelSize shape : {PixelSize{1280, 720}, PixelSize{1560, 720}, PixelSize{960, 720}}) {
        SCOPED_TRACE(shape.width);
        deviceSize = shape;
        enter();
        shot(formatText("page#0", shape.width));
        expect("m_PicFightCount/m_LblFightCount", "5/5");
        int rows = 0;
        for (;; ++rows) {
            const std::string path = formatText("PanelMagicBookSkillItem[#0]", rows);
            const IWindow* row = driver().find(path);
            if (!row)
                break;
            SCOPED_TRACE(path);
            auto* skill = dynamic_cast<RichLabel*>(driver().find(path + "/m_LblSkillDesc"));
            auto* line = dynamic_cast<RichLabel*>(driver().find(path + "/m_LblDesc"));
            ASSERT_NE(skill == nullptr, line == nullptr) << "a skill or a line, never both";
            RichLabel& text = skill ? *skill : *line;
            EXPECT_FLOAT_EQ(row->getHeight(), text.getTextSize().y + (skill ? kSkillMargin : kLineMargin));
            for (const char* label : {"/m_LblSkillName", "/m_LblSkillDesc", "/m_LblDesc"}) {
                if (auto* shown = dynamic_cast<RichLabel*>(driver().find(path + label)))
                    EXPECT_LE(shown->getPosition().y + shown->getTextSize().y, row->getHeight()) << label;
            }
        }
        EXPECT_EQ(rows, 5) << "four skills and the boss's line";
        quit();
    }
}

// The lit stars follow the chosen difficulty, though it be above the highest that the tables offer now.
TEST_F(MagicBookJourney, TheLitStarsFollowTheDifficulty) {
    ASSERT_TRUE(launch());
    constexpr int kChosen = 7;
    ASSERT_LT(DefineConfig::getInstance()->MagicBookMaxStar, kChosen);
    HandlerMagicBook::getInstance()->m_nSelectedDifficulty = kChosen;
    tap("m_BtnPortals");
    tap("m_BtnMagicBook");
    ASSERT_TRUE(await("PanelMagicBookSkillItem[0]"));
    for (int star = 0; star < PanelMagicBook::kMaxStars; ++star)
        EXPECT_EQ(isShown(formatText("m_PicStar/m_PicStar#0", star)), star < kChosen) << star;
    EXPECT_FALSE(isShown("m_PanelStar/m_ToggleButton6")) << "the choices stay as the tables offer them";
}

// A fight that the server refuses, such as one that another device has used up, tells why and leaves the player on
// the page, with no battle left behind.
TEST_F(MagicBookJourney, AFightTheServerRefusesLeavesThePlayerOnThePage) {
    enter();
    server().refuseOnce<MsgProphesyFightReq, MsgProphesyFightRes>(E_PROPHESY_FIGHT_RES::NoFightsLeft);
    fightWithTheFirstCardAndHero();
    dismissNotice("No fights are left today.");
    ASSERT_TRUE(awaitScreen(ScreenId::MagicBook));
    EXPECT_FALSE(HandlerCombat::getInstance()->isCombatRunning());
    ASSERT_TRUE(await("PanelMagicBookSkillItem[0]"));
}

// The page asks for the new day's boss once the server's midnight has passed, whichever second its tick falls on, and
// only once; a resync that sets the clock back a little in the day asks for nothing.
TEST_F(MagicBookJourney, TheNewDaysBossIsAskedForOnceMidnightHasPassed) {
    // The pongs tell the server's clock as the journey has set it.
    int64_t shift = 0;
    server().replace([&shift](Session& session, const MsgPing& ping) {
        MsgPong pong;
        pong.clientTimeMs = ping.clientTimeMs;
        pong.serverTime = TimeUtil::getNowTimeStamp() + shift;
        session.send(pong);
    });
    enter();
    HandlerHeartbeat& clock = *HandlerHeartbeat::getInstance();
    const auto setClock = [&](int64_t time) {
        shift = time - TimeUtil::getNowTimeStamp();
        clock.synchronizeServerTime(time, static_cast<int32_t>(TimeUtil::getTime()));
    };
    const int64_t zone = clock.getServerTimeOfZoneInSecs();
    const int64_t midnight = (clock.getServerTime() + zone) / kSecondsPerDay * kSecondsPerDay + kSecondsPerDay - zone;
    const struct {
        const char* what;
        int64_t from;
        int64_t to;
        size_t asks;
    } cases[] = {
        {"a resync two seconds back at noon", midnight - kSecondsPerDay / 2, midnight - kSecondsPerDay / 2 - 2, 0},
        {"the ticks through midnight", midnight - 3, midnight - 1, 1},
        {"a game put aside over midnight", midnight + kSecondsPerDay - 10, midnight + kSecondsPerDay + 30, 1},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.what);
        setClock(expected.from);
        wait(1.5f);
        const size_t asked = server().received<MsgProphesyBossInfoReq>().size();
        setClock(expected.to);
        wait(3);
        EXPECT_EQ(server().received<MsgProphesyBossInfoReq>().size(), asked + expected.asks);
    }
    // Entered in midnight's own second, the page asks once, though the answer redraws it within that second.
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::SecretPortals));
    const size_t asked = server().received<MsgProphesyBossInfoReq>().size();
    setClock(midnight + 2 * kSecondsPerDay);
    tap("m_BtnMagicBook");
    wait(3);
    EXPECT_EQ(server().received<MsgProphesyBossInfoReq>().size(), asked + 1);
}

// The stores' piece screen has a way to the same exchange.
TEST_F(MagicBookJourney, ThePieceScreenOpensTheChipExchange) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::CardPiece));
    press("m_PanelPiece/m_BtnGemChip");
    ASSERT_TRUE(await("MsgBoxMagicBookExchange/PanelMagicBookExchangeItem[2]"));
    press("MsgBoxMagicBookExchange/m_BtnClose");
    EXPECT_TRUE(awaitGone("MsgBoxMagicBookExchange"));
}

TEST_F(MagicBookJourney, WithoutEnergyOrFightsTheFightIsRefusedHere) {
    playersOf(sandbox()).onCreate([](SandboxPlayer& player) { player.balances[money_type::Energy] = 3; });
    enter();
    press("m_BtnFight");
    ASSERT_TRUE(await("MsgBoxReward"));
    shot("energy");
    dismissNotice("You do not have enough energy.");
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::MagicBook);
    // Fights are bought only once none are left.
    press("m_PicFightCount/m_BtnAddFightCount");
    ASSERT_TRUE(await("MsgBoxCommon"));
    expect("MsgBoxCommon", "You can buy fights only once none are left today.");
    dismissBoxes();
    EXPECT_TRUE(sandbox().messages().received<MsgProphesyFightReq>().empty());
    back();
    EXPECT_TRUE(awaitScreen(ScreenId::SecretPortals));
}

// A boss whose answer never comes holds no spinner over the page and seeks no reconnect: the page can be left, and
// entered again it asks again and fills.
TEST_F(MagicBookJourney, ALostBossLeavesThePageToBeLeftAndEnteredAgain) {
    ASSERT_TRUE(launch());
    MessageServer& server = sandbox().messages();
    server.once([](Session&, const MsgProphesyBossInfoReq&) {});
    tap("m_BtnPortals");
    tap("m_BtnMagicBook");
    ASSERT_TRUE(awaitScreen(ScreenId::MagicBook));
    constexpr float kLongWait = 60;
    wait(kLongWait);
    EXPECT_FALSE(isShown("PanelProgress"));
    EXPECT_THAT(server.received<MsgClientReConnect>(), testing::IsEmpty());
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::SecretPortals));
    tap("m_BtnMagicBook");
    ASSERT_TRUE(awaitScreen(ScreenId::MagicBook));
    ASSERT_TRUE(await("PanelMagicBookSkillItem[0]"));
    expect("m_PicFightCount/m_LblFightCount", "5/5");
    EXPECT_EQ(server.received<MsgProphesyBossInfoReq>().size(), 2U);
}

} // namespace qf
