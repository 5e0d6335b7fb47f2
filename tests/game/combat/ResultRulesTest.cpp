/*
 * Checks how the outcome of a battle becomes what the result panels show: the wording and choice
 * of rewards, the advice after a defeat, and the cells of the reward lists. The first tests work
 * on plain values and on XML held in memory. The last one builds a layout through UiParser,
 * because the reward cells are copied from one that a layout has made. That model cell is kept for
 * the whole class, so the fixture drops it before and after each test.
 */
#include "game/combat/model/CombatRewards.h"
#include "game/combat/model/FailureTipConfig.h"
#include "game/combat/view/PanelCombatRewardItem.h"
#include "game/map/model/MapRecords.h"
#include "game/map/view/PanelResultRewards.h"
#include "gui/controls/RichLabel.h"
#include "gui/layout/PanelParser.h"
#include "gui/layout/UiParser.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"

namespace qf {
namespace {

using testing::ElementsAre;
using enum CombatReward::Kind;

TEST(CombatRewards, AreWordedByKindAndAdjustment) {
    using Adjust = E_ITEM_DROP_ADJUST_TYPE;
    // A ratio shows only where the adjustment suits the kind: Drops at 150 gives Gold "150%" but
    // Honor nothing, and 100 is not worth showing. Experience at 50 and 20 reads "120%", which
    // fits 100 plus the last value. Most amounts get thousands separators, while ArenaPoints stays
    // "1500" and BattlePoints 0 turns red and loses its X.
    const struct {
        CombatReward reward;
        std::string amount, ratio;
        bool showsAddition = false;
    } cases[] = {
        {{Gold, 12345, Adjust::Drops, 150}, "X 12,345", "150%"},
        {{Gold, 1, Adjust::Drops, 100}, "X 1", ""},
        {{Honor, 1, Adjust::Drops, 150}, "X 1", ""},
        {{Honor, 1, Adjust::Honor, 50}, "X 1", "50%"},
        {{Experience, -5, Adjust::Nothing, 50, 20}, "X -5", "120%", true},
        {{TowerScore, 1, Adjust::Nothing, 250}, "X 1", "250%", true},
        {{ArenaPoints, 1500}, "X 1500", ""},
        {{BattlePoints, 0}, R"(<font color="cs_redTxt01"> 0</font>)", ""},
        {{CombatReward::Kind{9}, 1000, Adjust::Drops, 150}, "X 1,000", ""},
    };
    for (const auto& [reward, amount, ratio, showsAddition] : cases) {
        const CombatReward::Look look = reward.getLook();
        EXPECT_EQ(std::tie(look.amount, look.ratio, look.showsAddition), std::tie(amount, ratio, showsAddition));
    }
}

TEST(CombatRewards, AreListedByModeAndOutcome) {
    const auto kinds = [](CombatType type, bool isWon) {
        std::vector<CombatReward::Kind> listed;
        // Both modes get the same figures, so the differences come from mode and outcome alone:
        // SkyGate leaves out the experience and scrolls that Arena lists. A negative amount, such
        // as exp -5, still earns a row.
        for (const auto& reward : listRewards({.exp = -5, .coins = 500, .scrolls = 3, .pvpPoints = -2}, type, isWon))
            listed.push_back(reward.kind);
        return listed;
    };
    EXPECT_THAT(kinds(CombatType::SkyGate, true), ElementsAre(Gold, SkyGateScore));
    EXPECT_THAT(kinds(CombatType::Arena, false), ElementsAre(Gold, Experience, Scroll, ArenaPoints));
}

TEST(FailureTips, ComeFromTheLastRowThatIsNotBeyondTheKey) {
    // The default ids name 3, which has a common row below, and 9, which has none.
    const auto mapRow = [](std::string map, std::string gate, std::string ids = "3,9") {
        return "<MapFailure><MapId>" + map + "</MapId><GateId>" + gate + "</GateId><StarId>1</StarId><FailureId>" +
               ids + "</FailureId></MapFailure>";
    };
    const auto robRow = [](std::string level) {
        return "<RobFailure><LvId>" + level + "</LvId><FailureId>3</FailureId></RobFailure>";
    };
    // A common row with Id 0 is there on purpose: it lets the empty piece in "3,,9" lead to a tip.
    MemoryFiles files{
        {"configs/FailureCommonDisplayConfig.xml",
         "<r><FailureCommon><Id>3</Id><Tip>7</Tip></FailureCommon><FailureCommon><Id>0</Id><Tip>2</Tip></"
         "FailureCommon></r>"},
        {"configs/MapFailureDisplayConfig.xml",
         "<r>" + mapRow("1", "1") + mapRow("1", "2") + mapRow("2", "3", "3,,9") + "</r>"},
        {"configs/TianGuanFailureDisplayConfig.xml", "<r/>"},
        {"configs/ZoneFailureDisplayConfig.xml", "<r/>"},
        {"configs/RobFailureDisplayConfig.xml", "<r>" + robRow("1") + robRow("20") + robRow("40") + "</r>"}};
    FailureTipConfig tips;
    ASSERT_TRUE(tips.initialize());

    // Keys are compared map first. (1, 3) lies after (1, 2) and before (2, 3), so the row for (1,
    // 2) answers; a match on the area alone would pick (2, 3).
    EXPECT_THAT(tips.findMapFailureItem(1, 3)->keys, ElementsAre(1, 2, 1)) << "not the next map's third area";
    const FailureItem& last = *tips.findMapFailureItem(3, 1);
    EXPECT_THAT(last.keys, ElementsAre(2, 3, 1));
    EXPECT_THAT(last.failureIds, ElementsAre(3, 0, 9)) << "an empty piece is id 0";
    // Three ids but two tips: 9 has no common row and adds none, though it stays among the ids.
    ASSERT_EQ(last.tips.size(), 2);
    EXPECT_EQ(last.tips[1].Tip, 2);
    // Level 25 falls back to row 20 and 99 to row 40. Level 0 lies before every row and still gets
    // the first.
    for (const auto& [level, key] : {std::pair{0, 1}, {25, 20}, {40, 40}, {99, 40}})
        EXPECT_EQ(tips.findPvpRobFailureItem(level)->keys[0], key);
    // Only a table without rows answers null, as far as these lookups go, which is why the others
    // are dereferenced directly.
    EXPECT_EQ(tips.findSkygateFailureItem(1), nullptr);
    const std::vector<FailureTipEntry>& found = tips.findMapFailureItem(1, 1)->tips;
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].Tip, 7);
    // The row has no such element, and the field then reads None.
    EXPECT_EQ(found[0].TipModule2, AdviceKind::None);

    // Adding a path again replaces its text. A row without FailureId makes the whole
    // initialization fail. This broken table stays in place below, where the error expected is the
    // one about the map table.
    files.add("configs/RobFailureDisplayConfig.xml", "<r><RobFailure><LvId>1</LvId></RobFailure></r>");
    EXPECT_FALSE(FailureTipConfig().initialize());
    files.add("configs/MapFailureDisplayConfig.xml", "<!-- no root -->");
    const ExpectedError error("parse MapFailureDisplayConfig.xml failed");
    EXPECT_FALSE(FailureTipConfig().initialize());
}

class RewardCells : public GuiTest {
protected:
    // The parsers must be registered before load(), since the layouts name these panels in
    // implement_class.
    RewardCells() {
        UiParser& reader = *UiParser::getInstance();
        reader.addParser<PanelParserTemplate<PanelCombatRewardItem>>();
        reader.addParser<PanelParserTemplate<PanelResultNormal>>();
        reader.addParser<PanelParserTemplate<PanelResultLoseCommon>>();
        PanelCombatRewardItem::forgetXmlData();
    }
    ~RewardCells() override { PanelCombatRewardItem::forgetXmlData(); }

    // The width is the mark that tells the cells of one list from those of the other.
    static std::string list(int cellWidth) {
        return R"(<Panel id="m_ListReward"><Panel id="m_PanelRewardItem" implement_class="PanelCombatRewardItem" width=")" +
               std::to_string(cellWidth) +
               R"("><Picture id="m_PicIcon"/><RichLabel id="m_LblReward"/><RichLabel id="m_LblRatio"/>)"
               R"(<Picture id="m_PicAddition"/><Button id="m_BtnFever"><Sprite id="m_SpriteFever"/></Button></Panel></Panel>)";
    }
};

TEST_F(RewardCells, EveryListMakesItsCellsFromTheFirstCellThatALayoutBuilt) {
    EXPECT_EQ(PanelCombatRewardItem::clone(), nullptr) << "before any cell was built";
    // The normal panel comes first with cells 120 wide, the lose panel second with 90, so the
    // first cell built is the one of 120.
    load("<Panel>"
         R"(<Panel id="m_PanelResultNormal" implement_class="PanelResultNormal">)" +
         list(120) +
         R"(<RichLabel id="m_LblWinDesc"><Picture id="m_PicWin"/><Picture id="m_PicLose"/></RichLabel></Panel>)"
         R"(<Panel id="m_PanelResultLoseCommon" implement_class="PanelResultLoseCommon">)" +
         list(90) + R"(<RichLabel id="m_LblLoseDesc"/></Panel></Panel>)");

    auto& lose = *get<PanelResultLoseCommon>("m_PanelResultLoseCommon");
    lose.showRewards({{.kind = Gold, .amount = 5}, {.kind = Experience, .amount = 7}});
    const std::vector<IWindow*>& cells = lose.find<IWindow>("m_ListReward")->getChildren();
    // One cell for each reward: the cell written in the layout must not remain as a third child.
    ASSERT_EQ(cells.size(), 2);
    for (const IWindow* cell : cells)
        EXPECT_EQ(cell->getWidth(), 120) << "the other list's cell";
    EXPECT_EQ(cells[0]->bind<RichLabel>("m_LblReward")->getText(), "X 5");
}

} // namespace
} // namespace qf
