/*
 * Checks that a row copied from a sample holds and draws the same as one attached from its layout.
 * The fixture registers a parser for each class that the rows name, attaches one sample at a time
 * to a shared list panel and hands it to the copy checker. The second test drives RowList instead:
 * it binds lists to cells in two layouts and grows them in turns. Marks with different ids then
 * tell which layout each row was copied from.
 */
#include "game/activity/view/MsgboxRechargeRebate.h"
#include "game/activity/view/PanelConsumeRankItem.h"
#include "game/activity/view/PanelPelmoraItem.h"
#include "game/activity/view/PanelRebateAdwardItem.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/ButtonReward.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/view/PictureActivityFlag.h"
#include "game/common/view/PictureMarking.h"
#include "game/gem/view/ButtonGem.h"
#include "game/lobby/view/ButtonLobbyEntry.h"
#include "game/mining/view/MsgBoxOreStore.h"
#include "game/pvp/view/MsgBoxRankList.h"
#include "game/pvp/view/MsgBoxSuperPvpStore.h"
#include "game/quests/view/MsgBoxGetRandomEvent.h"
#include "game/shop/view/PanelShopItem.h"
#include "game/shop/view/PanelTimeLimitMallItem.h"
#include "game/social/view/PanelFriendItem.h"
#include "gui/controls/ButtonAction.h"
#include "gui/controls/ButtonParser.h"
#include "gui/controls/Picture.h"
#include "gui/controls/PictureMask.h"
#include "gui/layout/PanelParser.h"
#include "gui/layout/RowList.h"
#include "gui/layout/UiParser.h"
#include "tests/gui/GuiTest.h"
#include "tests/gui/layout/WindowDescription.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/RewardFaceParsers.h"

#include <set>

namespace qf {
namespace {

/// The rows that the game's lists copy, from the game's own layouts, copied and compared with their layouts attached
/// anew.
class RowCopies : public GuiTest {
protected:
    // Every class that a row names in implement_class needs its parser before the first attach, so
    // all of them are registered here. A row added to the cases with a new class needs a line here
    // too, for itself and for what it holds inside.
    RowCopies() {
        addRewardFaceParsers(reader);
        reader.addParser<ButtonParserTemplate<ButtonGem>>();
        reader.addParser<ButtonActionParserTemplate<ButtonLobbyEntry>>();
        reader.addParser<PanelParserTemplate<PanelRankItem>>();
        reader.addParser<PictureParserTemplate<PictureMarking>>();
        reader.addParser<PanelParserTemplate<PanelFriendItem>>();
        reader.addParser<PanelParserTemplate<PanelFriendNormal>>();
        reader.addParser<PanelParserTemplate<PanelRechargeRebateInfo>>();
        reader.addParser<PanelParserTemplate<PanelRebateAdwardItem>>();
        reader.addParser<PanelParserTemplate<PanelConsumeRankItem>>();
        reader.addParser<PanelParserTemplate<PanelPelmoraItem>>();
        reader.addParser<PanelParserTemplate<PanelShopItem>>();
        reader.addParser<PictureParserTemplate<PictureActivityFlag>>();
        reader.addParser<PictureParserTemplate<PictureRandomEvent>>();
        // The screen creates and holds this panel, and the fixture keeps a plain pointer to it. It
        // spans the whole design size, so a row's position inside it is also its position on the
        // screen.
        list = screen().createChild<Panel>();
        list->setSize(kDesignSize.width, kDesignSize.height, 0);
    }
    // Rows go while the files, the reader and the screen still exist, because a destructor's body
    // runs before the members and the base class are destroyed. The row lists of a test are locals
    // and are gone by then.
    ~RowCopies() override { list->removeAllChildren(); }

    // Attaches one row and returns it. The reference lasts only until the next call, which empties
    // the list, so a caller must finish with one sample before it asks for another. The row's
    // outermost element must have the id "row", or it is not found.
    IWindow& sampleOf(const std::string& row) {
        // One path serves every row: each call puts the new text in place of the last one.
        files.add("ui/rows.ui", "<Panel>" + row + "</Panel>");
        // The previous sample has the id "row" as well, so it has to leave before bind looks for
        // the new one.
        list->removeAllChildren();
        EXPECT_TRUE(reader.attachFromFile("ui/rows.ui", list));
        return *list->bind("row");
    }

    // The one shared reader, not a reader of this fixture's own: the parsers added in the
    // constructor are added to that instance.
    UiParser& reader = *UiParser::getInstance();
    MemoryFiles files;
    Panel* list;
    // Built from the driver and the screen of the base class, which are ready before any member
    // here is initialized.
    CopiesOfLayouts copies{driver, screen()};
};

// Adding a case is enough to cover another row. The rows run through one test body, so the
// description is what tells a failing row from the others.
TEST_F(RowCopies, ACopyOfEveryRowHoldsAndDrawsWhatItsLayoutGives) {
    // Rows with a template attribute take their content from the file it names, so they follow the
    // game's layout when that changes. The three rows without one spell out their children here,
    // and such a case must be kept in step by hand with the ids that its class looks for.
    const struct {
        const char* what;
        std::string row;
    } cases[] = {
        {"a reward, with the faces of cards, heroes and their pieces",
         R"(<Panel id="row" x="10" y="10" implement_class="ButtonReward" template="ui/common/button_reward.ui"/>)"},
        {"a gem", R"(<Button id="row" x="10" y="10" implement_class="ButtonGem" template="ui/gems/gem_bag.ui"/>)"},
        {"a card that a deck editor offers, with the toggle that takes it",
         R"(<Button id="row" x="10" y="10" implement_class="ButtonCardHead" template="ui/deck/choice_card.ui"/>)"},
        {"an entry of the lobby, with its badge",
         R"(<ButtonAction id="row" x="10" y="10" implement_class="ButtonLobbyEntry" template="ui/lobby/entry.ui"/>)"},
        {"a friend", R"(<Panel id="row" implement_class="PanelFriendItem" template="ui/social/friend_row.ui"/>)"},
        {"a tier of the recharge rebate, its rewards on a grid",
         R"(<Panel id="row" implement_class="PanelRechargeRebateInfo" template="ui/activity/recharge_rebate_tier.ui"/>)"},
        {"a shop's draw, with the flags of its activity and of a random event",
         R"(<Panel id="row" implement_class="PanelShopItem" template="ui/shop/shop_item.ui"/>)"},
        {"a rank of the diamond spending, its rewards in a list",
         R"(<Panel id="row" implement_class="PanelConsumeRankItem" width="748" height="88" style="frame_row">
              <Picture id="m_PicRankIcon" x="12" y="16" width="56" height="56" look="icon"/>
              <RichLabel id="m_LblRank" x="4" y="16" width="72" height="56" look="heading"/>
              <Picture id="m_PicHeadBg" x="84" y="6" width="260" height="76" look="image" style="blank">
                  <PictureMask id="m_PicHead" implement_class="PictureCard" x="4" y="4" width="68" height="68"
                               look="image"/>
                  <RichLabel id="m_LblName" x="82" y="4" width="176" height="68" look="text left"/>
              </Picture>
              <RichLabel id="m_LblReward" x="344" y="16" width="184" height="56" look="text gold" font_size="19"/>
              <List id="m_LstReward" x="530" y="8" width="210" height="72" look="row">
                  <Panel id="m_BtnReward" implement_class="ButtonReward" template="ui/common/button_reward.ui"/>
              </List>
          </Panel>)"},
        {"a task of the cross-promotion, with its field for a code",
         R"(<Panel id="row" implement_class="PanelPelmoraItem" width="736" height="132" style="frame_row">
              <Button id="m_BtnCard" implement_class="ButtonCard" template="ui/cards/card.ui" x="-45" y="-73"
                      scale="0.4 0.4 1"/>
              <Button id="m_BtnHero" implement_class="ButtonHero" template="ui/heroes/hero.ui" x="-45" y="-73"
                      scale="0.4 0.4 1"/>
              <Picture id="m_activity_card01" x="80" y="90" width="32" height="32" look="icon" piece_info="icon_crown"/>
              <RichLabel id="m_LblName" x="4" y="100" width="112" height="28" look="small" font_size="14"/>
              <RichLabel id="m_LblDesc" x="130" y="10" width="380" height="60" look="text left" text_style="8"/>
              <RichLabel id="m_LblTag" x="130" y="74" width="380" height="30" look="small left gold"/>
              <EditBox id="m_EditBox" x="520" y="14" width="204" look="edit" style="frame_edit" text_offset="12 0"
                       font_size="20" tips="MSGBOX_PELMORA_C_CODE_HINT"/>
              <Button id="m_BtnExchange" x="544" y="70" look="button_green" text="MSGBOX_PELMORA_C_EXCHANGE"/>
          </Panel>)"},
        {"a rank, with a portrait",
         R"(<Panel id="row" implement_class="PanelRankItem" width="748" height="88" style="frame_row">
              <Picture id="m_PicRankIcon" x="12" y="16" width="56" height="56" window_state="8334" scale_mode="3"/>
              <RichLabel id="m_LblRank" x="4" y="16" width="72" height="56" font_id="title" font_size="26"
                         text_color="cs_gold" rich_label_state="1"><text value="Accept"/></RichLabel>
              <PictureMask id="m_PicHead" implement_class="PictureCard" x="84" y="10" width="68" height="68"
                           window_state="8334" scale_mode="4" piece_info="frame_slot"/>
              <RichLabel id="m_LblName" x="162" y="6" width="220" height="40" font_size="22" text_color="cs_text"
                         text_align_h="1"/>
              <RichLabel id="m_LblLevel" x="162" y="46" width="220" height="34" font_size="18"
                         text_color="cs_text_dim" text_align_h="1"/>
              <RichLabel id="m_LblPower" x="390" y="6" width="170" height="40" font_size="18"/>
              <RichLabel id="m_LblWinRate" x="390" y="46" width="170" height="34" font_size="18"/>
              <RichLabel id="m_LblTotalBattle" x="566" y="24" width="170" height="40" font_size="18"/>
          </Panel>)"},
    };
    // The sample is made, copied and compared within one turn, before the next turn empties the
    // list under it.
    for (const auto& [what, row] : cases)
        copies.expectAsAttached(sampleOf(row), what);
}

// A cell of the shops that sell single goods, with a mark of its own beside what every such cell holds.
std::string shopCell(std::string_view mark) {
    // The mark becomes the id of the last picture: shopCell("m_PicMallMark") ends in a Picture
    // with id="m_PicMallMark". The text is therefore cut in two in the middle of that attribute,
    // and the closing quote opens the second half. Everything else is the same in each cell, so
    // that id alone shows where a copy came from.
    return R"(<Panel width="236" height="200">
        <Picture id="m_PicBg" width="236" height="200" look="image" piece_info="shop_itembg_01"/>
        <RichLabel id="m_RichLabel" x="10" y="8" width="216" height="30" look="text gold"/>
        <RichLabel id="m_LblGoldNum" x="10" y="8" width="216" height="30" look="text gold"/>
        <Button id="m_BtnItem" x="82" y="42" width="72" height="72"><Picture id="m_PicItem" look="icon"/></Button>
        <Panel id="m_BtnCardHead" implement_class="ButtonReward" template="ui/common/button_reward.ui" x="82" y="42"/>
        <RichLabel id="m_LblItemNum" x="10" y="116" width="216" height="26" look="small"/>
        <Button id="m_Btn" x="38" y="146" width="160" height="46" look="button_green">
            <Picture id="m_Picture" x="12" y="8" width="30" height="30" look="icon"/>
        </Button>
        <Picture id="m_PicDiscount" x="158" y="56" width="74" height="30" style="badge">
            <RichLabel id="m_LblDiscount" width="74" height="30" look="small untouchable"/>
        </Picture>
        <Picture id=")" +
           std::string(mark) + R"(" width="30" height="30" look="icon"/>
    </Panel>)";
}

// The time-limited shop, the peak arena's store and the mine's store have cells of one kind. Each shop's cells follow
// its own layout, whichever shop was opened before, and so does a class that two layouts give different cells.
TEST_F(RowCopies, EachShopsCellsFollowTheCellThatItsOwnLayoutGives) {
    // The layouts below name these three classes, so their parsers must be known before the first
    // attach.
    reader.addParser<PanelParserTemplate<PanelTimeLimitMallItem>>();
    reader.addParser<PanelParserTemplate<PanelSuperPvpStoreItem>>();
    reader.addParser<PanelParserTemplate<PanelOreStoreItem>>();
    // Three cells that differ in nothing but their mark: a row with the arena's mark can only have
    // been copied from the arena's cell.
    files.add("ui/cells/mall.ui", shopCell("m_PicMallMark"));
    files.add("ui/cells/arena.ui", shopCell("m_PicArenaMark"));
    files.add("ui/cells/mine.ui", shopCell("m_PicMineMark"));
    // This layout is attached and its list filled before the other one exists, which makes the
    // mall the shop that was opened first.
    files.add("ui/shops/mall.ui", R"(<Panel>
        <Panel id="m_Mall"><Panel id="m_Cell" implement_class="PanelTimeLimitMallItem" template="ui/cells/mall.ui"/></Panel>
    </Panel>)");
    // The sale uses the mall's row class with the mine's cell. A sample remembered by class alone
    // would give the sale the mall's cells, or the mall the sale's, and this pair is here to show
    // it.
    files.add("ui/shops/others.ui", R"(<Panel>
        <Panel id="m_Arena"><Panel id="m_Cell" implement_class="PanelSuperPvpStoreItem" template="ui/cells/arena.ui"/></Panel>
        <Panel id="m_Mine"><Panel id="m_Cell" implement_class="PanelOreStoreItem" template="ui/cells/mine.ui"/></Panel>
        <Panel id="m_Sale"><Panel id="m_Cell" implement_class="PanelTimeLimitMallItem" template="ui/cells/mine.ui"/></Panel>
    </Panel>)");
    ASSERT_TRUE(reader.attachFromFile("ui/shops/mall.ui", list));
    RowList<PanelTimeLimitMallItem> mall;
    // All four cells have the id m_Cell, so the path goes through the parent, whose id is
    // different for each shop.
    mall.bind(*list, "m_Mall/m_Cell");
    // Two mall rows are made before any other shop is attached. The third is made only after the
    // sale has copied the same class from another cell.
    mall.fit(2);
    // A second panel under the same list keeps the mall's rows alive beside the new shops, and it
    // goes with them when the fixture empties the list.
    Panel& others = *list->createChild<Panel>();
    ASSERT_TRUE(reader.attachFromFile("ui/shops/others.ui", &others));
    RowList<PanelSuperPvpStoreItem> arena;
    arena.bind(others, "m_Arena/m_Cell");
    RowList<PanelOreStoreItem> mine;
    mine.bind(others, "m_Mine/m_Cell");
    RowList<PanelTimeLimitMallItem> sale;
    sale.bind(others, "m_Sale/m_Cell");
    // The lists grow in turns, not one after another, so each copy follows copies of other cells.
    // The round to 2 leaves the mall as it is; the round to 3 adds one row to every list, the
    // mall's right after the sale's.
    for (const int count : {2, 3}) {
        arena.fit(count);
        mine.fit(count);
        sale.fit(count);
        mall.fit(count);
    }
    // Collects the marks found in any row of a list. A mark counts once however many rows have it,
    // so a list that mixed two cells would give two names and fail the comparison with a set of
    // one.
    const auto marks = [](const auto& rows) {
        std::set<std::string> found;
        for (const IWindow* row : rows.all()) {
            for (const char* mark : {"m_PicMallMark", "m_PicArenaMark", "m_PicMineMark"}) {
                if (row->findChildById(mark))
                    found.insert(mark);
            }
        }
        return found;
    };
    EXPECT_EQ(marks(mall), std::set<std::string>{"m_PicMallMark"});
    EXPECT_EQ(marks(arena), std::set<std::string>{"m_PicArenaMark"});
    EXPECT_EQ(marks(mine), std::set<std::string>{"m_PicMineMark"});
    // The class is the mall's, but the mark is the mine's: the layout decides, not the class.
    EXPECT_EQ(marks(sale), std::set<std::string>{"m_PicMineMark"});
    // The sets say nothing about how many rows there are, so the count of the last round is
    // checked separately.
    for (const size_t size : {mall.size(), arena.size(), mine.size(), sale.size()})
        EXPECT_EQ(size, 3U);
}

} // namespace
} // namespace qf
