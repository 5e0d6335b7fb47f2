#include "game/monopoly/view/PanelMonoPolyMap.h"

#include "game/activity/model/HandlerActivity.h"
#include "game/cards/view/PictureCard.h"
#include "game/monopoly/view/MonoPolyBlock.h"
#include "game/monopoly/view/MonoPolyChar.h"
#include "game/monopoly/view/PanelMonoPolyUserItem.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/RichLabel.h"
#include "gui/layout/PanelParser.h"
#include "gui/layout/UiParser.h"
#include "gui/style/PieceInfo.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/LogGuard.h"

#include <algorithm>
#include <functional>
#include <numbers>

namespace qf {
namespace {

using testing::ElementsAre;
using Cell = MonoPolyConfig::MonoPolyBlock_Cfg;

constexpr float kPi = std::numbers::pi_v<float>;

std::string pieceOf(const Picture& picture) {
    return picture.getPieceInfo() ? picture.getPieceInfo()->getId() : std::string();
}

RichmanUserInfo player(int64_t id, int16_t cell, int32_t gold = 1000, int16_t colour = 0) {
    RichmanUserInfo info;
    info.playerId = id;
    info.userIndex = colour == 0 ? static_cast<int16_t>(id) : colour;
    info.cellIndex = cell;
    info.gold = gold;
    info.name = "Rival";
    return info;
}

/// The sample board 1: a ring of 18 cells (1 the start, 7 the prison, 16 the time tunnel) with a branch from 8 by
/// 19 and 20 (a god building) to 10; its layout has a cell window for each of the 20.
class PanelMonoPolyMapTest : public GuiTest {
protected:
    /// As wide as the design area, and as high as the board screen's view of the board.
    static constexpr Vector3 kView{960, 456, 0};

    PanelMonoPolyMapTest() {
        UiParser& reader = *UiParser::getInstance();
        reader.addParser<PictureParserTemplate<MonoPolyBlock>>();
        reader.addParser<PanelParserTemplate<MonoPolyChar>>();
        reader.addParser<PanelParserTemplate<PanelMonoPolyUserItem>>();
        reader.addParser<PictureMaskParserTemplate<PictureCard>>();
        EXPECT_TRUE(MonoPolyConfig::getInstance()->initialize());
        token = createFromLayout<MonoPolyChar>("ui/huds/monopoly_map_char.ui");
        EXPECT_NE(token, nullptr);

        MONOPOLY_MAP_tag& map = record();
        map = {};
        map.MapID = 1;
        map.planID = 1;
        map.cells = MonoPolyConfig::getInstance()->getMap(1, 1)->cells;
        map.cells.erase(12);
        map.cells[3].ownerUser = 2;
        map.cells[3].houseLevel = 3;
        map.players = {player(1, 15), player(2, 15), player(3, 4), player(4, 4, 0)};
        map.bossMaxHp = 1000;
        map.bossHp = 1000;

        board = screen().createChild<PanelMonoPolyMap>();
        board->setPortal({}, kView);
        EXPECT_TRUE(board->loadMap(map, token.get()));
        board->registerEvent(PanelMonoPolyMapEvent::MOVMENT_STEP, &screen(),
                             [this](PanelMonoPolyMapEvent& event) { steps.push_back(event.blockIndex); });
        board->registerEvent(PanelMonoPolyMapEvent::MOVMENT_END, &screen(), [this] { ++ends; });
        board->registerEvent(PanelMonoPolyMapEvent::EVENT_STOP, &screen(), [this] { ++stops; });
        board->registerEvent(PanelMonoPolyMapEvent::BLOCK_CLICKED, &screen(),
                             [this](PanelMonoPolyMapEvent& event) { clicked.push_back(event.blockIndex); });
    }

    ~PanelMonoPolyMapTest() override {
        record() = {};
        MonoPolyConfig::getInstance()->terminate();
    }

    static MONOPOLY_MAP_tag& record() { return HandlerActivity::getInstance()->editMonoPolyMap(); }

    MonoPolyChar& tokenOf(int64_t id) {
        if (MonoPolyChar* found = board->getChar(id))
            return *found;
        ADD_FAILURE() << "no token of " << id;
        return *screen().createChild<MonoPolyChar>();
    }

    MonoPolyBlock& cell(int32_t index) {
        if (MonoPolyBlock* found = board->getBlock(index))
            return *found;
        ADD_FAILURE() << "no cell " << index;
        return *screen().createChild<MonoPolyBlock>();
    }

    Vector3 pawnAt(int64_t id) { return tokenOf(id).getPicChar()->getPosition(); }

    std::unique_ptr<MonoPolyChar> token;
    PanelMonoPolyMap* board = nullptr;
    std::vector<int32_t> steps;
    std::vector<int32_t> clicked;
    int ends = 0;
    int stops = 0;
};

TEST_F(PanelMonoPolyMapTest, ALoadRegistersTheBoardsCellsAndPutsEachTokenAboveItsCell) {
    EXPECT_EQ(board->getLoadedMapId(), 1);
    EXPECT_EQ(board->getBlocks().size(), 19);
    EXPECT_EQ(board->getBlock(12), nullptr);
    EXPECT_EQ(board->getBlockPos(12), Vector3{});
    EXPECT_EQ(board->getChars().size(), 4);
    EXPECT_EQ(tokenOf(1).getPosition(), board->getBlockPos(15));
    EXPECT_GT(board->getChildIndex(&tokenOf(3)), board->getChildIndex(&cell(4)));
    EXPECT_TRUE(tokenOf(3).isVisible());
    EXPECT_FALSE(tokenOf(4).isVisible()) << "a player without gold is out of the game";
    EXPECT_EQ(pieceOf(*tokenOf(1).getPicChar()), "icon_maze_red");

    // The cells wear their records: a rival's house at its level, a free plot's sign, a wide cell's icon.
    EXPECT_EQ(pieceOf(cell(3)), "green_builing_03");
    EXPECT_EQ(pieceOf(cell(2)), "monopoly_billboard");
    EXPECT_EQ(cell(1).getLayoutMode(), MonoPolyBlock::kLayoutWide);
    EXPECT_EQ(pieceOf(*cell(1).getIconPicture()), "formal_icon_a605");
    EXPECT_EQ(pieceOf(cell(1)), "");

    // The view is on the own token, within the board.
    const Vector3 own = tokenOf(1).getPosition();
    EXPECT_EQ(board->getScrollPosition().x, std::clamp(own.x - kView.x / 2, 0.0f, board->getContentSize().x - kView.x));

    // The same board again: the layout stays, the cells and tokens are made anew.
    MonoPolyBlock* before = &cell(3);
    record().cells[3].ownerUser = 0;
    record().players.pop_back();
    EXPECT_TRUE(board->loadMap(record(), token.get()));
    EXPECT_EQ(&cell(3), before);
    EXPECT_EQ(pieceOf(cell(3)), "monopoly_billboard");
    EXPECT_EQ(board->getChars().size(), 3);
    const auto tokensOnTheBoard = [this] {
        return std::ranges::count_if(board->getChildren(),
                                     [](IWindow* child) { return dynamic_cast<MonoPolyChar*>(child) != nullptr; });
    };
    EXPECT_EQ(tokensOnTheBoard(), 3);

    // A player listed twice has the token of the first entry; the second would stand where nothing moves it.
    record().players.push_back(player(2, 4));
    EXPECT_TRUE(board->loadMap(record(), token.get()));
    EXPECT_EQ(board->getChars().size(), 3);
    EXPECT_EQ(tokenOf(2).getCellIndex(), 15);
    EXPECT_EQ(tokensOnTheBoard(), 3);
}

TEST_F(PanelMonoPolyMapTest, ABoardWhoseLayoutFailsIsReadAgainNextTime) {
    MONOPOLY_MAP_tag other = record();
    other.MapID = 99;
    {
        const ExpectedError missing("monopoly_map_099.ui");
        EXPECT_FALSE(board->loadMap(other, token.get()));
        EXPECT_TRUE(board->getBlocks().empty());
        EXPECT_FALSE(board->loadMap(other, token.get()));
        EXPECT_EQ(missing.count(), 2);
    }
    EXPECT_TRUE(board->loadMap(record(), token.get()));
    EXPECT_EQ(board->getBlocks().size(), 19);
}

TEST_F(PanelMonoPolyMapTest, AWalkStepsCellByCellPastTheStartAndRefusesASecondMove) {
    board->moveTo(1, 2, true, true);
    board->moveTo(3, 6, true, true);
    EXPECT_TRUE(board->isMoving());
    driver.wait(1.2f);
    EXPECT_THAT(steps, ElementsAre(16, 17));
    EXPECT_EQ(ends, 0);
    driver.wait(2);
    EXPECT_THAT(steps, ElementsAre(16, 17, 18, 1, 2));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(board->isMoving());
    EXPECT_EQ(tokenOf(1).getPosition(), board->getBlockPos(2));
    EXPECT_EQ(tokenOf(1).getCellIndex(), 2);
    EXPECT_EQ(record().players[0].cellIndex, 2);
    EXPECT_EQ(tokenOf(3).getCellIndex(), 4) << "the move asked during the walk was dropped";
    // Along the bottom row it walks right.
    EXPECT_EQ(tokenOf(1).getPicChar()->getRotation().y, 2 * kPi);

    // Back along the ring, leftwards, one cell.
    board->moveTo(1, 1, false, true);
    driver.wait(1);
    EXPECT_THAT(steps, ElementsAre(16, 17, 18, 1, 2, 1));
    EXPECT_EQ(tokenOf(1).getPicChar()->getRotation().y, kPi);

    // Off a wide cell the pawn first goes back to its resting place, which takes a little longer.
    steps.clear();
    board->moveTo(1, 2, true, true);
    driver.wait(0.6f);
    EXPECT_TRUE(steps.empty());
    driver.wait(0.3f);
    EXPECT_THAT(steps, ElementsAre(2));
    EXPECT_EQ(pawnAt(1), Vector3(MonoPolyChar::kRestX, MonoPolyChar::kRestY, 0));
}

// A walk's end is heard an update or two after it stops. A walk begun in between still ends once, when it has
// walked: each end answers its own walk.
TEST_F(PanelMonoPolyMapTest, EachWalkEndsOnceThoughTheNextBeginsBeforeTheEndIsHeard) {
    board->moveTo(1, 2, true, true);
    for (int frame = 0; frame < 600 && board->isMoving(); ++frame)
        driver.runFrame();
    ASSERT_FALSE(board->isMoving());
    ASSERT_EQ(ends, 0) << "not heard yet";

    board->moveTo(3, 6, true, true);
    driver.wait(0.1f);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(board->isMoving());
    driver.wait(3);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(tokenOf(3).getCellIndex(), 6);
}

TEST_F(PanelMonoPolyMapTest, MovesThatNeedNoWalkEndAtOnce) {
    struct Case {
        const char* what;
        int64_t id;
        int32_t target;
        bool animated;
        int32_t cellAfter;
    };
    const Case cases[] = {
        {"a player without a token", 9, 3, true, 15},
        {"to the own cell", 1, 15, true, 15},
        {"put down at once", 1, 5, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = ends;
        board->moveTo(c.id, c.target, true, c.animated);
        driver.wait(0.1f);
        EXPECT_EQ(ends, before + 1);
        EXPECT_TRUE(steps.empty());
        EXPECT_EQ(record().players[0].cellIndex, c.cellAfter);
    }
    EXPECT_EQ(tokenOf(1).getPosition(), board->getBlockPos(5));

    // A token on cell 0 stands on the start.
    record().players[2].cellIndex = 0;
    tokenOf(3).setCellIndex(0);
    board->moveTo(3, 1, true, true);
    driver.wait(0.1f);
    EXPECT_EQ(ends, 4);
}

TEST_F(PanelMonoPolyMapTest, TokensShareACellByTheirNumberAndPlace) {
    struct Case {
        const char* what;
        int16_t cell;
        int players;
        Vector3 first, last;
    };
    const Case cases[] = {
        {"one on a plot", 2, 1, {-41, -76, 0}, {-41, -76, 0}},
        {"two on a plot", 2, 2, {-61, -76, 0}, {-21, -76, 0}},
        {"three on a plot", 2, 3, {-35, -92, 0}, {-19, -72, 0}},
        {"four on a plot", 2, 4, {-30, -88, 0}, {-40, -63, 0}},
        {"one on the start", 1, 1, {-44, -102, 0}, {-44, -102, 0}},
        {"four in the prison", 7, 4, {-90, -98, 0}, {-100, -33, 0}},
        {"two in the time tunnel", 16, 2, {-26, -67, 0}, {66, -67, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        record().players.clear();
        for (int id = 1; id <= c.players; ++id)
            record().players.push_back(player(id, c.cell));
        EXPECT_TRUE(board->loadMap(record(), token.get()));
        EXPECT_EQ(pawnAt(1), c.first);
        EXPECT_EQ(pawnAt(c.players), c.last);
    }

    // One left out of the game: its token hides and the other stands as if alone.
    record().players = {player(1, 2), player(2, 2)};
    record().excludedUsers = {2};
    board->updateChar();
    EXPECT_FALSE(tokenOf(2).isVisible());
    EXPECT_EQ(pawnAt(1), Vector3(-41, -76, 0));
}

// A move changes the count of tokens on the cell it leaves and the one it reaches: both stand their tokens again, so
// that no two pawns share one spot and none stays aside for a rival that has gone.
TEST_F(PanelMonoPolyMapTest, AMoveStandsTheTokensOfTheCellsItLeavesAndReaches) {
    constexpr Vector3 kAlone{-41, -76, 0};
    constexpr Vector3 kFirstOfTwo{-61, -76, 0};
    constexpr Vector3 kSecondOfTwo{-21, -76, 0};
    struct Case {
        const char* what;
        int16_t firstCell, secondCell;
        int64_t mover;
        int32_t target;
        bool animated;
        Vector3 first, second;
    };
    const Case cases[] = {
        {"a walk onto a rival's cell", 17, 2, 1, 2, true, kFirstOfTwo, kSecondOfTwo},
        {"a jump onto a rival's cell", 5, 2, 1, 2, false, kFirstOfTwo, kSecondOfTwo},
        {"a walk off a shared cell", 2, 2, 2, 3, true, kAlone, kAlone},
        {"a jump off a shared cell", 2, 2, 2, 5, false, kAlone, kAlone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        record().players = {player(1, c.firstCell), player(2, c.secondCell)};
        ASSERT_TRUE(board->loadMap(record(), token.get()));
        const int before = ends;
        board->moveTo(c.mover, c.target, true, c.animated);
        driver.wait(3);
        ASSERT_EQ(ends, before + 1);
        EXPECT_EQ(pawnAt(1), c.first);
        EXPECT_EQ(pawnAt(2), c.second);
    }
}

TEST_F(PanelMonoPolyMapTest, TheActivePlayerAndATipShowOnTheirTokenOnly) {
    board->updateChar(2);
    EXPECT_FALSE(tokenOf(1).getPicTip()->isVisible());
    EXPECT_TRUE(tokenOf(2).getPicTip()->isVisible());

    // The tip leaves the view where it is: whichever corner it shows, a token that speaks does not move it.
    for (const int32_t corner : {16, 7}) {
        board->updateScrollPosByBlock(corner, 0);
        const Vector3 shown = board->getScrollPosition();
        board->updateChar(3, "Hello", 2);
        EXPECT_EQ(board->getScrollPosition(), shown) << "the view at cell " << corner;
    }
    EXPECT_TRUE(tokenOf(3).getPanelTip()->isVisible());
    EXPECT_EQ(board->getChildren().back(), &tokenOf(3));
    driver.wait(2.1f);
    EXPECT_FALSE(tokenOf(3).getPanelTip()->isVisible());

    board->updateChar(3, "Stays", 0);
    driver.wait(5);
    EXPECT_TRUE(tokenOf(3).getPanelTip()->isVisible());
    board->updateChar(3, "", 0);
    EXPECT_FALSE(tokenOf(3).getPanelTip()->isVisible());
}

// The pawns that step, jump or are stood on their cells while a token speaks stay under its bubble, which a pawn
// drawn later would hide.
TEST_F(PanelMonoPolyMapTest, ATokensBubbleStaysOverThePawnsThatMoveWhileItShows) {
    const auto isOverEveryOtherToken = [this](int64_t speaker) {
        for (const auto& [id, other] : board->getChars())
            if (id != speaker && board->getChildIndex(other) > board->getChildIndex(&tokenOf(speaker)))
                return false;
        return true;
    };
    struct Case {
        const char* what;
        std::function<void()> move;
        float seconds;
    };
    const Case cases[] = {
        {"a rival halfway along a walk", [this] { board->moveTo(1, 2, true, true); }, 1.2f},
        {"the walk at its end", [] {}, 1.5f},
        {"a rival put down at once", [this] { board->moveTo(2, 5, true, false); }, 0},
        {"the tokens stood on their cells again", [this] { board->updateChar(); }, 0},
    };
    board->updateChar(3, "Aldric paid  200 gold in rent.", 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.move();
        driver.wait(c.seconds);
        EXPECT_TRUE(isOverEveryOtherToken(3));
    }

    // A token that speaks next goes over the one still speaking, and under it again once its own bubble is gone.
    board->updateChar(1, "Bryn paid  50 gold in rent.", 1);
    EXPECT_TRUE(isOverEveryOtherToken(1));
    driver.wait(1.1f);
    board->moveTo(1, 6, true, false);
    EXPECT_TRUE(isOverEveryOtherToken(3));
    // With no bubble up, the pawn that moves last is drawn last.
    board->updateChar(3, "", 0);
    board->moveTo(2, 7, true, false);
    EXPECT_TRUE(isOverEveryOtherToken(2));
}

// Two bubbles on one cell would stand at one spot, the newer one and its pawn over the older one's text.
TEST_F(PanelMonoPolyMapTest, ATokenThatSpeaksSilencesTheOthersOnItsCellOnly) {
    board->updateChar(3, "Aldric paid  200 gold in rent.", 0);
    board->updateChar(1, "Elowen gained 50 gold.", 0);
    board->updateChar(4, "Corvin paid  200 gold in rent.", 0);
    EXPECT_FALSE(tokenOf(3).isTipShown()) << "a rival spoke on its cell";
    EXPECT_TRUE(tokenOf(4).isTipShown());
    EXPECT_TRUE(tokenOf(1).isTipShown()) << "on another cell";

    // Hiding a bubble silences nobody.
    board->updateChar(2, "", 0);
    EXPECT_TRUE(tokenOf(1).isTipShown());
}

TEST_F(PanelMonoPolyMapTest, EventEffectsPlayOnTheirTokenOrCellAndAlwaysEnd) {
    struct Case {
        const char* what;
        RICHMAN_ACTION_EVENT event;
        float endsWithin;
    };
    RICHMAN_ACTION_EVENT spoken{.ownerUser = 2, .action = MonoPolyEvent::kGoldLost};
    spoken.fightData = "Pays the rent";
    RICHMAN_ACTION_EVENT quiet{.ownerUser = 1, .action = MonoPolyEvent::kFightReplay};
    quiet.fightData = "A fight";
    const Case cases[] = {
        {"an unlisted event", {.ownerUser = 1, .action = MonoPolyEvent::kCardGained}, 0.1f},
        {"a player without a token", {.ownerUser = 7, .action = MonoPolyEvent::kGoldLost}, 0.1f},
        {"a house lost to rent",
         {.ownerUser = 1, .action = MonoPolyEvent::kHouseLost, .num = 3, .param1 = MonoPolyEvent::kRent},
         0.1f},
        {"a plot occupied off the board",
         {.ownerUser = 1, .userCellIndex = 12, .action = MonoPolyEvent::kPlotOccupied},
         0.1f},
        {"sent to prison while there", {.ownerUser = 3, .userCellIndex = 4, .action = MonoPolyEvent::kPrison}, 0.1f},
        {"a token effect", {.ownerUser = 1, .action = MonoPolyEvent::kBoxOpened}, 3},
        {"a cell effect", {.ownerUser = 1, .action = MonoPolyEvent::kHouseRaised, .param1 = 3}, 3},
        {"a replay says nothing and plays at once", quiet, 3},
        {"a spoken event plays after its tip", spoken, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stops = 0;
        board->playEventEffect(&c.event);
        driver.wait(c.endsWithin);
        EXPECT_EQ(stops, 1);
    }

    // The tip comes first, the effect a second later.
    stops = 0;
    board->playEventEffect(&spoken);
    driver.wait(0.5f);
    EXPECT_TRUE(tokenOf(2).getPanelTip()->isVisible());
    EXPECT_FALSE(tokenOf(2).getSpriteChar()->isPlaying());
    driver.wait(0.7f);
    EXPECT_TRUE(tokenOf(2).getSpriteChar()->isPlaying());
    driver.wait(3);
    EXPECT_EQ(stops, 1);

    board->playEventEffect(&quiet);
    driver.wait(0.05f);
    EXPECT_FALSE(tokenOf(1).getPanelTip()->isVisible());

    // A house raised hides the tokens on it while its cell plays.
    record().players[2].cellIndex = 3;
    tokenOf(3).setCellIndex(3);
    const RICHMAN_ACTION_EVENT raised{.ownerUser = 1, .action = MonoPolyEvent::kHouseRaised, .param1 = 3};
    board->playEventEffect(&raised);
    driver.wait(0.05f);
    EXPECT_FALSE(tokenOf(3).isVisible());
    EXPECT_TRUE(cell(3).getEffectSprite()->isVisible());
}

TEST_F(PanelMonoPolyMapTest, TheBossShowsItsHealthAndFlinchesOnlyWhenItFalls) {
    auto* bar = get<ProgressBarH>("m_BtnProgress/m_ProgressBarH");
    auto* hit = get<Sprite>("m_SpriteBossHit");
    auto* boss = get<Sprite>("m_SpriteBoss");
    EXPECT_EQ(bar->getProgress(), 1000);
    EXPECT_EQ(bar->getMaximum(), 1000);
    EXPECT_FALSE(hit->isVisible());
    EXPECT_THAT(boss->getSpriteFile(), testing::HasSubstr("mono_drake_standby"));

    // Board 1 shows the health as a bar alone; a board with a health text compares with what that text says.
    for (const bool withText : {false, true}) {
        SCOPED_TRACE(withText ? "with a health text" : "with the bar alone");
        record().bossHp = 1000;
        if (withText) {
            auto* text = get("m_BtnProgress")->createChild<RichLabel>();
            text->setId("m_RichLabel");
            EXPECT_TRUE(board->loadMap(record(), token.get()));
            EXPECT_EQ(text->getText(), "1000/1000");
        }
        board->updateBoss();
        driver.wait(0.1f);
        EXPECT_FALSE(hit->isVisible()) << "an equal health";

        record().bossHp = -5;
        board->updateBoss();
        EXPECT_EQ(record().bossHp, 0);
        EXPECT_EQ(bar->getProgress(), 0);
        EXPECT_TRUE(hit->isVisible());
        EXPECT_THAT(boss->getSpriteFile(), testing::HasSubstr("mono_drake_gethit"));
        if (withText)
            EXPECT_EQ(get<RichLabel>("m_BtnProgress/m_RichLabel")->getText(), "0/1000");
        driver.wait(2);
        EXPECT_THAT(boss->getSpriteFile(), testing::HasSubstr("mono_drake_standby"));
    }
}

TEST_F(PanelMonoPolyMapTest, CellsReportTouchesOnceAndShowTheSelectionMarks) {
    // Cells in the view: a plot, and the time tunnel, which takes touches on its icon.
    cell(14).setupUi(record().findCell(14));
    driver.tapAt(Driver::centreOf(cell(14)));
    driver.tapAt(Driver::centreOf(*cell(16).getIconPicture()));
    driver.wait(0.1f);
    EXPECT_THAT(clicked, ElementsAre(14, 16));

    // The house choices mark only the listed cells; the time tunnel shows its grid on all of them.
    board->enableSelect({2, 3}, MonoPolyCellType::kHousePlot);
    EXPECT_TRUE(cell(2).getMarker()->isVisible());
    EXPECT_FALSE(cell(5).getMarker()->isVisible());
    board->enableSelect({2}, MonoPolyCellType::kTimeTunnel);
    EXPECT_TRUE(cell(5).getGridSprite()->isVisible());
    EXPECT_FALSE(cell(2).getMarker()->isVisible());

    // A record without an entry only goes back to the plain mode; a reset clears the picture.
    board->updateBlock(1, 1);
    EXPECT_EQ(cell(1).getLayoutMode(), MonoPolyBlock::kLayoutWide);
    cell(1).setupUi(nullptr);
    EXPECT_EQ(cell(1).getLayoutMode(), MonoPolyBlock::kLayoutPlain);
    EXPECT_TRUE(cell(1).getIconPicture()->isVisible());
    cell(2).reset();
    EXPECT_EQ(pieceOf(cell(2)), "");

    // A blank cell shows the mystery mark; the prison's bars play over its icon.
    Cell blank{.cellIndex = 2, .cellType = MonoPolyCellType::kBlank};
    cell(2).setupUi(&blank);
    EXPECT_TRUE(cell(2).getGridSprite()->isVisible());
    EXPECT_EQ(cell(2).getGridSprite()->getPosition(), Vector3(-36, -120, 0));
    // The mark outlasts the house choices that every event clears, and comes back after a time-tunnel choice.
    board->enableSelect({}, MonoPolyCellType::kHousePlot);
    EXPECT_TRUE(cell(2).getGridSprite()->isVisible());
    board->enableSelect({}, MonoPolyCellType::kTimeTunnel);
    EXPECT_EQ(cell(2).getGridSprite()->getPosition(), Vector3(-32, -61, 0));
    board->enableSelect({}, MonoPolyCellType::kHousePlot);
    EXPECT_TRUE(cell(2).getGridSprite()->isVisible());
    EXPECT_EQ(cell(2).getGridSprite()->getPosition(), Vector3(-36, -120, 0));
    EXPECT_FALSE(cell(5).getGridSprite()->isVisible()) << "a plot has no mark of its own";
    cell(2).reset();
    board->enableSelect({}, MonoPolyCellType::kHousePlot);
    EXPECT_FALSE(cell(2).getGridSprite()->isVisible()) << "a cell the board no longer holds";

    // An effect that can't be loaded ends at once.
    const ExpectedError missing("no_such_effect");
    cell(4).playEffect("sprites/no_such_effect.xml");
    driver.wait(0.1f);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(cell(4).getEffectSprite()->isVisible());
}

TEST_F(PanelMonoPolyMapTest, TheViewCentresOnACellWithinTheBoard) {
    board->updateScrollPosByBlock(16, 0);
    EXPECT_EQ(board->getScrollPosition(), Vector3{}) << "the top left corner";
    board->updateScrollPosByBlock(7, 0);
    const Vector3 end = board->getContentSize() - kView;
    EXPECT_EQ(board->getScrollPosition().x, end.x);
    EXPECT_EQ(board->getScrollPosition().y, end.y);

    // Wherever the view follows a token, the boss in the board's middle and its health show whole from top to bottom.
    for (const auto& [index, shown] : record().cells) {
        board->updateScrollPosByBlock(index, 0);
        const float top = board->getScrollPosition().y;
        for (const char* part : {"m_SpriteBoss", "m_BtnProgress"}) {
            const IWindow* window = board->find<IWindow>(part);
            ASSERT_NE(window, nullptr);
            EXPECT_GE(window->getPosition().y, top) << part << " at cell " << index;
            EXPECT_LE(window->getPosition().y + window->getHeight(), top + kView.y) << part << " at cell " << index;
        }
    }

    // A board smaller than its view scrolls to content minus view, below zero.
    board->setContentSize(800, 400);
    board->updateScrollPosByBlock(16, 0);
    EXPECT_EQ(board->getScrollPosition().x, -160);
    EXPECT_EQ(board->getScrollPosition().y, -56);
}

TEST_F(PanelMonoPolyMapTest, APlayersRowShowsGoldOrBrokeAndTheirFrame) {
    auto row = createFromLayout<PanelMonoPolyUserItem>("ui/huds/monopoly_map_user.ui");
    ASSERT_NE(row, nullptr);
    auto* shown = screen().addChild(std::move(row));
    int taps = 0;
    shown->registerEvent(ButtonEvent::BUTTON_CLICKED, &screen(), [&] { ++taps; });

    const RichmanUserInfo rival = player(3, 2, 2400);
    shown->setupUi(&rival);
    EXPECT_EQ(shown->getLblCash()->getText(), "2400");
    EXPECT_TRUE(shown->getPicHead()->isEnabled());
    EXPECT_FALSE(shown->getBorders()[0]->isVisible());
    EXPECT_TRUE(shown->getBorders()[1]->isVisible());
    EXPECT_FALSE(shown->getBorders()[2]->isVisible());
    driver.tapAt(Driver::centreOf(*shown->getPicHead()));
    driver.wait(0.1f);
    EXPECT_EQ(taps, 1);

    const RichmanUserInfo broke = player(2, 2, 0);
    shown->setupUi(&broke);
    EXPECT_EQ(shown->getLblCash()->getText(), "Broke");
    EXPECT_FALSE(shown->getPicHead()->isEnabled());
    EXPECT_TRUE(shown->getBorders()[0]->isVisible());

    shown->setTurn(true);
    shown->setRichest(true);
    EXPECT_TRUE(shown->getBtnTurn()->isVisible());
    EXPECT_TRUE(shown->getPicRichest()->isVisible());
    shown->enable(false);
    EXPECT_TRUE(shown->getPicHead()->hasWindowState(WINDOW_STATE_NO_TOUCH));
}

} // namespace
} // namespace qf
