/*
 * Checks that the war's screens and boxes show what the war's data says. Two tests call static
 * rules with plain numbers; the others build a panel from its layout, put figures into HandlerWar,
 * JointWarCfg or a message struct, trigger a redraw and read the controls back by their ids. The
 * parsers for custom row classes have to be registered before a layout that uses them is loaded,
 * or the rows would not come out as those classes. HandlerWar and the configuration tables are
 * shared instances that outlive a panel, so several tests and fixtures empty them again at the
 * end.
 */
#include "base/StringBuilder.h"
#include "game/cards/view/PictureCard.h"
#include "game/tower/model/PveBuffConfig.h"
#include "game/war/model/HandlerWar.h"
#include "game/war/model/JointWarCfg.h"
#include "game/war/view/MsgBoxWarBattleResult.h"
#include "game/war/view/MsgBoxWarBuff.h"
#include "game/war/view/MsgBoxWarRank.h"
#include "game/war/view/ScreenWarBattle.h"
#include "game/war/view/ScreenWarBattleRank.h"
#include "game/war/view/ScreenWarBattleVedio.h"
#include "game/war/view/ScreenWarHall.h"
#include "game/war/view/ScreenWarTower.h"
#include "gui/controls/Button.h"
#include "gui/controls/FastScroll.h"
#include "gui/controls/Picture.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/RichLabel.h"
#include "gui/layout/ControlParser.h"
#include "gui/layout/PanelParser.h"
#include "gui/layout/UiParser.h"
#include "gui/style/PieceInfo.h"
#include "protocol/messages/FactionWarTowers.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/HandlerFixture.h"
#include "tests/support/Matchers.h"

#include <functional>

namespace qf {
namespace {

// Sets only the result and the streak; all other fields keep their defaults, so a test that needs
// more fills them in afterwards.
WarFight fightOf(bool won, int32_t streak) {
    WarFight fight;
    fight.video.won = won ? 1 : 0;
    fight.video.winStreak = streak;
    return fight;
}

TEST(WarViewRules, TheChainsTimeLeftFollowsItsBestStreakOfWinsAndTheStateOfTheFight) {
    struct Case {
        std::vector<WarFight> feed;
        int32_t state;
        int32_t seconds;
    };
    // Each row pairs a feed and a state with the seconds expected. The second feed holds two wins,
    // of 3 and 2, to show that the best streak is the one used, and the third a streak of 12,
    // where a single minute is left. 2,190 seconds are 36.5 minutes, hence the 37 in the note on
    // the first row.
    const Case cases[] = {
        {{}, HandlerWar::FIGHT_MATCHED, 2'190}, // 37 minutes, rounded up.
        {{fightOf(true, 3), fightOf(true, 2)}, HandlerWar::FIGHT_ACCEPTED, 1'500},
        {{fightOf(true, 12)}, HandlerWar::FIGHT_ACCEPTED, 60},
        {{fightOf(true, 2), fightOf(false, 7)}, HandlerWar::FIGHT_LEFT, 1'710}, // A loss's streak counts for nothing.
        {{fightOf(true, 1)}, HandlerWar::FIGHT_IDLE, 2'160},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MsgBoxWarBattleResult::chainSecondsLeft(c.feed, c.state), c.seconds) << c.seconds;
}

TEST(WarViewRules, ALinesBarShowsTheUnionsShareAndHalfWhenNeitherHasScored) {
    // With no score on either side the share would be a division by zero, so this case has an
    // answer of its own. Otherwise it is the union's part of the sum in percent: 1 of 1 + 3 is 25.
    EXPECT_EQ(PanelWarBattle::scoreShare(0, 0), 50);
    EXPECT_EQ(PanelWarBattle::scoreShare(1, 3), 25);
    EXPECT_EQ(PanelWarBattle::scoreShare(7, 0), 100);
    EXPECT_EQ(PanelWarBattle::scoreShare(0, 9), 0);
    // Beyond what 32 bits hold.
    EXPECT_EQ(PanelWarBattle::scoreShare(3'000'000'000, 1'000'000'000), 75);
}

/// The map of the east, from its layout, with the figures of both sides set by the test.
class PanelWarBattleTest : public GuiTest {
protected:
    // The panel is only attached here, not drawn. A test first sets the lines' figures and then
    // calls setupUi(), which reads them from the handler.
    PanelWarBattleTest() {
        map = screen().createChild<PanelWarBattle>();
        EXPECT_TRUE(UiParser::getInstance()->attachFromFile(PanelWarBattle::kLayout, map));
    }

    // Returns a reference into the shared handler's force, so an assignment through it is what the
    // next setupUi() of the map sees.
    HandlerWar::LineState& line(int camp, int number) {
        return war.getForce(BATTLE_ZONE_EAST, camp)->lines[static_cast<size_t>(number)];
    }
    Picture& marker(int camp, int number, int index) {
        return *map->getRoad(camp, number).markers[static_cast<size_t>(index)];
    }
    /// Where the marker stands in its layout.
    Vector3 slot(std::string_view id, int number) {
        return layout->bind<Picture>(formatText("m_PanelBattle/m_PanelRoad#0/", number + 1) + std::string(id))
            ->getPosition();
    }
    static std::string pieceOf(const Picture& picture) {
        // A picture without a piece gives an empty string, so a comparison fails with a readable
        // message instead of following a null pointer.
        return picture.getPieceInfo() ? picture.getPieceInfo()->getId() : std::string();
    }

    HandlerWar& war = *HandlerWar::getInstance();
    PanelWarBattle* map = nullptr;
    // A second set of windows, loaded beside the map under test. Its markers stay where the file
    // puts them and serve as the reference after setupUi() has moved the map's own.
    IWindow* layout = loadFile("ui/huds/gassen_western_battle.ui");
};

TEST_F(PanelWarBattleTest, TheStrongerSidesFrontMarkerAdvancesAndEqualSidesMeetInTheMiddle) {
    line(BATTLE_CAMP_UNION, 0).level = 3;
    line(BATTLE_CAMP_EMPIRE, 0).level = 0;
    line(BATTLE_CAMP_UNION, 1).level = 2;
    line(BATTLE_CAMP_EMPIRE, 1).level = 2;
    line(BATTLE_CAMP_UNION, 2).level = 0;
    line(BATTLE_CAMP_EMPIRE, 2).level = 0;
    map->setupUi(BATTLE_ZONE_EAST);

    // Three against none: all three shown, the front one on the empire's rear slot, the state panel visible.
    for (int index = 0; index < PanelWarBattle::kMarkers; ++index) {
        EXPECT_TRUE(marker(BATTLE_CAMP_UNION, 0, index).isVisible());
        EXPECT_FALSE(marker(BATTLE_CAMP_EMPIRE, 0, index).isVisible());
    }
    // Index 0 is the front marker. The union leads by three levels to none, so its front marker
    // leaves its own slot on the left and stands on R3, on the empire's side.
    EXPECT_EQ(marker(BATTLE_CAMP_UNION, 0, 0).getPosition(), slot("m_PicRoleR3", 0));
    EXPECT_TRUE(map->getRoad(BATTLE_CAMP_UNION, 0).state->isVisible());

    // Two against two: markers 2 and 3 of each side, the second drawn on the first's slot.
    EXPECT_FALSE(marker(BATTLE_CAMP_UNION, 1, 0).isVisible());
    // With a level of 2 the marker at index 0 is hidden and those at 1 and 2 remain. Index 1 is
    // now the foremost and takes the front slot L1, or R1 for the empire, so no gap is left where
    // the two sides meet.
    EXPECT_TRUE(marker(BATTLE_CAMP_UNION, 1, 1).isVisible());
    EXPECT_EQ(marker(BATTLE_CAMP_UNION, 1, 1).getPosition(), slot("m_PicRoleL1", 1));
    EXPECT_EQ(marker(BATTLE_CAMP_EMPIRE, 1, 1).getPosition(), slot("m_PicRoleR1", 1));
    const IWindow& state = *map->getRoad(BATTLE_CAMP_UNION, 1).state;
    // The middle lies between the left edge of L1 and the right edge of R1. With L1 at 100, R1 at
    // 200 and a marker 40 wide, it is (100 + 200 + 40) / 2 = 170. The slots are measured inside
    // the road panel and the state panel is not, so the road's own x is added.
    const float middle = (slot("m_PicRoleL1", 1).x + slot("m_PicRoleR1", 1).x + marker(0, 1, 0).getSize().x) / 2 +
                         map->getRoad(BATTLE_CAMP_UNION, 1).road->getPosition().x;
    EXPECT_FLOAT_EQ(state.getPosition().x + state.getSize().x / 2, middle);

    // None on either side: no marker, and no state panel.
    EXPECT_FALSE(map->getRoad(BATTLE_CAMP_UNION, 2).state->isVisible());

    // The next redraw starts from the layout again.
    line(BATTLE_CAMP_UNION, 0).level = 1;
    line(BATTLE_CAMP_EMPIRE, 0).level = 1;
    map->setupUi(BATTLE_ZONE_EAST);
    // The first draw left this marker on R3. If setupUi() moved markers from where they stood
    // instead of from their layout positions, it would not be back on L1 now.
    EXPECT_EQ(marker(BATTLE_CAMP_UNION, 0, 0).getPosition(), slot("m_PicRoleL1", 0));
    // At level 1 the marker at index 2 is the foremost one, so it is drawn on the front slot.
    EXPECT_EQ(marker(BATTLE_CAMP_UNION, 0, 2).getPosition(), slot("m_PicRoleL1", 0));
}

TEST_F(PanelWarBattleTest, TowersCountsAndBarsFollowTheLinesFigures) {
    // The whole state is assigned, not single fields, so any field not named here falls back to
    // its default and nothing set earlier on the shared handler shows through.
    line(BATTLE_CAMP_UNION, 0) = {.value = 4, .roleCount = 9, .level = 1, .score = 1};
    line(BATTLE_CAMP_EMPIRE, 0) = {.value = 0, .roleCount = 10, .level = 1, .score = 3};
    line(BATTLE_CAMP_UNION, 1) = {.value = 0, .roleCount = 0, .level = 0, .score = 0};
    line(BATTLE_CAMP_EMPIRE, 1) = {.value = 0, .roleCount = 0, .level = 0, .score = 0};
    map->setupUi(BATTLE_ZONE_EAST);

    const PanelWarBattle::TS_ROAD_TAG& unionSide = map->getRoad(BATTLE_CAMP_UNION, 0);
    const PanelWarBattle::TS_ROAD_TAG& empire = map->getRoad(BATTLE_CAMP_EMPIRE, 0);
    EXPECT_EQ(pieceOf(*unionSide.towerPicture), "formal_icon_a369");
    EXPECT_EQ(pieceOf(*empire.towerPicture), "formal_icon_a392");
    EXPECT_TRUE(unionSide.count->isVisible());
    EXPECT_FALSE(empire.count->isVisible());
    EXPECT_EQ(unionSide.progressBar->getProgress(), 25);
    EXPECT_EQ(unionSide.progress->getTip(), "1 : 3");
    EXPECT_FALSE(map->getRoad(BATTLE_CAMP_UNION, 1).tower->isVisible());
    EXPECT_EQ(map->getRoad(BATTLE_CAMP_UNION, 1).progressBar->getProgress(), 50);
}

// The hall follows each answer of the player's war information even while another screen stands over it.
TEST_F(GuiTest, TheHallKeepsUpWithTheWarInformationWhileHidden) {
    HandlerWar& war = *HandlerWar::getInstance();
    auto* hall = screen().createChild<PanelWarHall>();
    ASSERT_TRUE(UiParser::getInstance()->attachFromFile(PanelWarHall::kLayout, hall));
    war.m_myForce = war.getForce(BATTLE_CAMP_EMPIRE);
    war.m_exploit = 1'234;
    // The test never enters the hall's screen, so the label can only have changed through this
    // event. The force and the exploit are set before it because the event is sent without figures
    // of its own.
    war.invokeEvent(HandlerWarEvent::RECEIVE_BATTLE_INFO);
    EXPECT_EQ(hall->bind<RichLabel>("m_Panel/m_Panel1/m_LblExploit")->getText(), "1234");
    // The handler is shared, so the force and exploit set here would otherwise still be there for
    // the next test.
    war.reset();
}

/// One tower of the construction screen, from its layout, with a level table of two levels.
class PanelWarTowerItemTest : public GuiTest {
protected:
    PanelWarTowerItemTest() {
        // Has to come before the layout is attached: the cast further down gives null if the
        // grid's child was not created as a PanelWarTowerItem.
        UiParser::getInstance()->addParser<PanelParserTemplate<PanelWarTowerItem>>();
        screenPanel = screen().createChild<PanelWarTower>();
        EXPECT_TRUE(UiParser::getInstance()->attachFromFile(PanelWarTower::kLayout, screenPanel));
        JointWarCfg::getInstance()->initialize({}, {{1, 1, 5, 100}, {2, 1, 10, 300}}, {});
        item = dynamic_cast<PanelWarTowerItem*>(screenPanel->find<IWindow>("m_Grid")->getChildren().at(1));
    }
    // Leaves the shared configuration with empty tables, so the two levels used here do not reach
    // other tests.
    ~PanelWarTowerItemTest() override { JointWarCfg::getInstance()->initialize({}, {}, {}); }

    std::string text(std::string_view id) { return item->bind<RichLabel>(id)->getText(); }
    bool shows(std::string_view icon) { return item->bind<Picture>(icon)->isVisible(); }

    PanelWarTower* screenPanel = nullptr;
    PanelWarTowerItem* item = nullptr;
};

TEST_F(PanelWarTowerItemTest, ATowerShowsItsLevelTowardsTheNextAndAFullBarAtTheTop) {
    // Key 0 carries the level and key 1 the points. At level 1 the target is the 100 or 300 of the
    // table's next row, here level 2 with 300, so 45 points make 15.00%.
    item->updateUi({{0, 1}, {1, 45}, {4, 1}});
    EXPECT_THAT(text("m_LblTiltle"), testing::HasSubstr("1"));
    EXPECT_EQ(text("m_PanelExp/m_LblPercent"), "15.00%");
    EXPECT_TRUE(shows("m_ItemIcon1"));
    EXPECT_FALSE(shows("m_ItemIcon2"));

    // At the top: the top-level text, a full bar whatever the points, only the last icon.
    item->updateUi({{0, 2}, {1, 7}});
    EXPECT_EQ(text("m_PanelExp/m_LblPercent"), "100.00%");
    // The bar stands at the top level's 300 although the tower reports only 7 points, since there
    // is no further level to count towards.
    EXPECT_EQ(item->bind<ProgressBarH>("m_PanelExp/m_PreViewBarHExp")->getProgress(), 300);
    EXPECT_FALSE(shows("m_ItemIcon1"));
    EXPECT_TRUE(shows("m_ItemIcon2"));
    EXPECT_EQ(item->getLine(), 1);

    // Unbuilt: no effect, the first level's requirement as the target.
    item->updateUi({{1, 50}, {4, 2}});
    EXPECT_EQ(text("m_PanelExp/m_LblPercent"), "50.00%");
    EXPECT_TRUE(shows("m_ItemIcon0"));
}

/// One row of the route's fight results, from the box's layout.
class PanelWarBattleResultItemTest : public GuiTest {
protected:
    PanelWarBattleResultItemTest() {
        UiParser::getInstance()->addParser<PanelParserTemplate<PanelWarBattleResultItem>>();
        UiParser::getInstance()->addParser<PictureMaskParserTemplate<PictureCard>>();
        item = loadFile()->bind<PanelWarBattleResultItem>("m_List/m_PanelWarBattleResultItem");
    }
    // Hides the base class's loadFile, which takes a path, so the call to it has to name GuiTest.
    IWindow* loadFile() { return GuiTest::loadFile("ui/huds/gassen_road_coalition.ui"); }
    bool shows(std::string_view mark) { return item->bind<Picture>(mark)->isVisible(); }

    PanelWarBattleResultItem* item = nullptr;
};

TEST_F(PanelWarBattleResultItemTest, AFightShowsTheLossMarkOnlyWhenLostAndAnyOtherResultAsAWin) {
    struct Case {
        uint8_t won;
        bool lossShown;
        bool winShown;
    };
    // The result is a byte, and only 0 means a loss. The 2 covers a value other than 0 and 1: a
    // check for exactly 1 would leave that fight without its win mark.
    for (const Case& c : {Case{0, true, false}, Case{1, false, true}, Case{2, false, true}}) {
        WarFight fight = fightOf(true, 1);
        fight.video.won = c.won;
        item->setupUi(fight);
        // Streaming a uint8_t prints a character, so the value is widened to int to make the
        // failure message readable.
        EXPECT_EQ(shows("m_PicResult0"), c.lossShown) << int{c.won};
        EXPECT_EQ(shows("m_PicResult1"), c.winShown) << int{c.won};
    }
}

/// The tower construction screen from its layout, with the war's handler sending into nothing.
class PanelWarTowerTest : public HandlerFixture<HandlerWar> {
protected:
    PanelWarTowerTest() {
        UiParser::getInstance()->addParser<PanelParserTemplate<PanelWarTowerItem>>();
        panel = screen().createChild<PanelWarTower>();
        EXPECT_TRUE(UiParser::getInstance()->attachFromFile(PanelWarTower::kLayout, panel));
        JointWarCfg::getInstance()->initialize({}, {{1, 1, 5, 100}, {2, 1, 10, 300}}, {});
        // Children that are not towers are skipped. The order of the grid is kept, so the tests
        // can use an index as the number of the tower.
        for (IWindow* child : panel->find<IWindow>("m_Grid")->getChildren()) {
            if (auto* item = dynamic_cast<PanelWarTowerItem*>(child))
                items.push_back(item);
        }
    }
    ~PanelWarTowerTest() override { JointWarCfg::getInstance()->clear(); }

    PanelWarTower* panel = nullptr;
    std::vector<PanelWarTowerItem*> items;
};

TEST_F(PanelWarTowerTest, EachEntryAsksForTheTowersAloneWhateverTheLevelTableHolds) {
    // With the level table empty, an entry that also asked for missing levels would show up as an
    // extra message. Entering twice shows that the request is sent again each time and not only
    // once.
    JointWarCfg::getInstance()->clear();
    panel->onPreEnterScreen();
    panel->onPreEnterScreen();
    EXPECT_THAT(sent, ElementsAre(MsgBattleTowerGetBattleTowerBuildReq::ID, MsgBattleTowerGetBattleTowerBuildReq::ID));
}

TEST_F(PanelWarTowerTest, EveryTowerMessageRefreshesAllThreeTowersAndTheirDonateButtons) {
    // Stops the test here if the layout gave fewer towers, since items[2] is read below.
    ASSERT_EQ(items.size(), size_t{kBattleLines});
    // One map for each tower, the third already at the top level 2. Its donate button is expected
    // to be enabled like the others, because materials are in stock.
    handler.m_towerInfos = {{{{0, 1}, {4, 0}}, {{0, 1}, {4, 1}}, {{0, 2}, {4, 2}}}};
    handler.m_towerMaterials = 5;
    handler.m_construction = 40;
    panel->onTowerInfo();
    for (PanelWarTowerItem* item : items)
        EXPECT_TRUE(item->bind<Button>("m_BtnDonate")->isEnabled()) << item->getLine();
    EXPECT_TRUE(items[2]->bind<Picture>("m_ItemIcon2")->isVisible());
    EXPECT_EQ(panel->bind<RichLabel>("m_PanelContruction/m_LblConstruction")->getText(), "40");

    // Out of materials, and the third tower gone back to nothing: each button and icon follows.
    handler.m_towerInfos = {{{{0, 1}, {4, 0}}, {{0, 1}, {4, 1}}, {}}};
    // No materials disable the buttons of all three towers, the two whose figures did not change
    // included.
    handler.m_towerMaterials = 0;
    panel->onTowerInfo();
    for (PanelWarTowerItem* item : items)
        EXPECT_FALSE(item->bind<Button>("m_BtnDonate")->isEnabled()) << item->getLine();
    EXPECT_TRUE(items[2]->bind<Picture>("m_ItemIcon0")->isVisible());
    // The icon from the earlier level has to be hidden as well; showing the new one alone would
    // leave two icons on the tower.
    EXPECT_FALSE(items[2]->bind<Picture>("m_ItemIcon2")->isVisible());
    EXPECT_EQ(panel->bind<RichLabel>("m_PicMat/m_LblMat")->getText(), "0");
}

// Both of the war's rankings, the rank box and the battlefield's: a medal for every place up to the third, a place of
// 0 among them, and the number for the places after it.
TEST_F(GuiTest, TheWarsRankingsGiveEveryPlaceUpToTheThirdItsMedalAndTheRestTheirNumber) {
    UiParser::getInstance()->addParser<PanelParserTemplate<PanelWarRankItem>>();
    UiParser::getInstance()->addParser<FastScrollParserTemplate<WarRankFastList>>();
    UiParser::getInstance()->addParser<PanelParserTemplate<PanelWarBattleRankInfo>>();
    UiParser::getInstance()->addParser<PanelParserTemplate<PanelWarBattleRankItem>>();
    UiParser::getInstance()->addParser<PictureMaskParserTemplate<PictureCard>>();
    auto* boxRow = loadFile(MsgBoxWarRank::kLayout)->bind<PanelWarRankItem>("m_RankFastList/m_WarRankItem");
    auto* block =
        loadFile(PanelWarBattleRank::kLayout)->bind<PanelWarBattleRankInfo>("m_ListRank/m_PanelWarBattleRankInfo");
    /// Each ranking's row with one place, as its list shows it.
    const std::vector<std::function<IWindow*(const BATTLE::RankInfo&)>> rankings{
        [boxRow](const BATTLE::RankInfo& info) {
            boxRow->setupUi(info);
            return boxRow;
        },
        [block](const BATTLE::RankInfo& info) {
            block->setupUi({info}, BATTLE_CAMP_UNION, 0);
            return block->find<IWindow>("m_Grid")->getChildByIndex(0);
        },
    };
    struct Case {
        int32_t rank;
        const char* medal; ///< Empty: the number shows.
    };
    for (const auto& showPlace : rankings) {
        // The cases go from places with a medal to places without one. The box's row is used again
        // for each, so its medal has to be hidden and its number shown once place 4 follows place
        // 3.
        for (const Case& c : {Case{0, "ranking_icon_00"}, Case{1, "ranking_icon_01"}, Case{3, "ranking_icon_03"},
                              Case{4, ""}, Case{57, ""}}) {
            BATTLE::RankInfo info;
            info.rank = c.rank;
            IWindow* row = showPlace(info);
            ASSERT_TRUE(row);
            const Picture& medal = *row->bind<Picture>("m_PicRankIcon");
            const RichLabel& number = *row->bind<RichLabel>("m_LblRank");
            const std::string shown = medal.getPieceInfo() ? medal.getPieceInfo()->getId() : std::string();
            const bool hasMedal = *c.medal != '\0';
            EXPECT_EQ(medal.isVisible(), hasMedal) << row->getId() << " " << c.rank;
            EXPECT_EQ(number.isVisible(), !hasMedal) << row->getId() << " " << c.rank;
            if (hasMedal)
                EXPECT_EQ(shown, c.medal) << row->getId();
            else
                EXPECT_EQ(number.getText(), std::to_string(c.rank)) << row->getId();
        }
    }
}

// Fewer reports than rows on show let the rows at the front go; those that stay are filled again in order.
TEST_F(GuiTest, FewerBattleReportsLetTheFirstRowsGoAndRefillTheRestInOrder) {
    UiParser::getInstance()->addParser<PanelParserTemplate<PanelWarBattleVedioItem>>();
    UiParser::getInstance()->addParser<PictureMaskParserTemplate<PictureCard>>();
    auto* panel = screen().createChild<PanelWarBattleVedio>();
    ASSERT_TRUE(UiParser::getInstance()->attachFromFile(PanelWarBattleVedio::kLayout, panel));
    IWindow& list = *panel->bind<IWindow>("m_List");
    HandlerWar& war = *HandlerWar::getInstance();
    // Each report is told apart by its opponent's level alone. The field is a byte, so the levels
    // given here have to stay within 255.
    const auto reportsOf = [](std::initializer_list<int32_t> levels) {
        std::vector<WarFight> reports;
        for (const int32_t level : levels) {
            WarFight& fight = reports.emplace_back();
            fight.video.opponentLevel = static_cast<uint8_t>(level);
        }
        return reports;
    };
    war.m_reports = reportsOf({11, 12, 13});
    panel->updateUi();
    ASSERT_EQ(list.getChildCount(), 3);
    // Handles are kept instead of plain pointers because the next update may destroy these rows,
    // and the test still has to ask about them afterwards.
    const Handle<IWindow> first(list.getChildByIndex(0));
    const Handle<IWindow> last(list.getChildByIndex(2));

    war.m_reports = reportsOf({21});
    panel->updateUi();
    ASSERT_EQ(list.getChildCount(), 1);
    // Three rows for one report means two too many. They are taken from the front, so the window
    // that was last is now the only child, and it shows level 21 in place of its old report.
    EXPECT_EQ(list.getChildByIndex(0), last.get());
    // Accepts either outcome for a dropped row: already destroyed, or still alive but no longer in
    // the list.
    EXPECT_FALSE(first && first->getParent());
    EXPECT_THAT(last->bind<RichLabel>("m_LblLevel")->getText(), testing::HasSubstr("21"));
    EXPECT_FALSE(panel->bind<IWindow>("m_PanelTip")->isVisible());

    war.m_reports.clear();
    panel->updateUi();
    EXPECT_EQ(list.getChildCount(), 0);
    EXPECT_TRUE(panel->bind<IWindow>("m_PanelTip")->isVisible());
}

} // namespace
} // namespace qf

namespace qf {

/// The zone buff box over a level table of two levels, both of buff type 1.
TEST_F(GuiTest, TheZoneBuffsKeepTheirFiguresBetweenOpeningsButNotIntoTheNextAccount) {
    UiParser::getInstance()->addParser<PanelParserTemplate<PanelWarBuffItem>>();
    UiParser::getInstance()->addParser<PictureMaskParserTemplate<PictureCard>>();
    ASSERT_TRUE(PveBuffConfig::getInstance()->initialize());
    // Only the third list, the one with the contribution levels, is filled; the zone buffs take
    // their targets from it.
    JointWarCfg::getInstance()->initialize({}, {}, {{1, 1, 5, 100}, {2, 1, 10, 300}});
    auto* box = screen().createChild<MsgBoxWarBuff>();
    ASSERT_TRUE(UiParser::getInstance()->attachFromFile(MsgBoxWarBuff::kLayout, box));
    HandlerWar& war = *HandlerWar::getInstance();
    const std::string north = "m_PanelProfile/m_PanelBuff0/";
    // Looks the panel up at each call, so it reports the visibility after the latest update.
    const auto hasBuff = [&] { return box->bind(north + "m_PanelBuff")->isVisible(); };

    // Key 0 puts the north at level 1 and key 3 gives it 120 points. The next level needs 300,
    // which makes the 120/300 below.
    war.m_buffs = {{0, 1}, {3, 120}};
    box->updateUi();
    ASSERT_TRUE(hasBuff());
    EXPECT_EQ(box->bind<RichLabel>(north + "m_PanelBuff/m_LblExp")->getText(), "120/300");
    // A reply that leaves the zone out keeps what the last one told.
    war.m_buffs.clear();
    box->updateUi();
    EXPECT_TRUE(hasBuff());

    // Another account comes in: its reply, leaving the zone out too, shows it without a buff.
    box->onGameReset();
    war.reset();
    box->updateUi();
    EXPECT_FALSE(hasBuff());
    EXPECT_TRUE(box->bind(north + "m_LblNoBuff")->isVisible());

    // Both tables are shared instances filled by this test, so they are emptied again for the
    // tests that follow.
    JointWarCfg::getInstance()->clear();
    PveBuffConfig::getInstance()->terminate();
}

} // namespace qf
