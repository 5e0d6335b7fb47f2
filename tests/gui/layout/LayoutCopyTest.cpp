/*
 * Checks that cloneWindow gives the same window as attaching the layout anew, whether it copies a
 * built state or has to read the layout again. Each test puts a sample row in a list through
 * sampleOf and clones it; expectCopiesAsAttached compares the clones with a fresh attachment.
 * Small test controls reveal which way was taken, by counting reads or by holding data that only
 * one way provides. Further tests change the sample, a copy or the translations between clones,
 * and count the users of sprite data.
 */
#include "base/Localization.h"
#include "gui/animation/SpriteMgr.h"
#include "gui/layout/IWindowParser.h"
#include "gui/layout/PanelParser.h"
#include "gui/layout/UiParser.h"
#include "tests/gui/GuiTest.h"
#include "tests/gui/layout/WindowDescription.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/TestImages.h"

namespace qf {
namespace {

/// A control that may be copied from its built state, and counts the times that a layout was read into it.
struct CopyKnob : Panel {
    QF_RTTI(CopyKnob, Panel);
    QF_COPIED_FROM_LAYOUT_STATE(CopyKnob);
    // Starts at 0, a value that neither the parser's default of 1 nor the rows' 6 can be mistaken
    // for.
    int turns = 0;
    // Deliberately left out of the parser's copy: a clone with the right turns and 0 reads can
    // only come from a built state.
    int reads = 0;
};

// Has both halves, read for the layout and copy for the built state, so a knob never forces its
// row back to the layout.
struct CopyKnobParser : ControlParser<CopyKnobParser, CopyKnob, PanelParser> {
    QF_RTTI(CopyKnobParser, PanelParser);
    static void read(const LayoutElement& element, CopyKnob& knob) {
        ++knob.reads;
        knob.turns = element.getInt("turns", 1);
    }
    // Whatever read sets has to be carried over here too, or clones would lose it. Only the count
    // stays behind, on purpose.
    static void copy(const CopyKnob& from, CopyKnob& to) { to.turns = from.turns; }
};

/// One that reads a property of its own and has no copy of it, and one whose class does not say it may be copied.
struct CopyDial : Panel {
    QF_RTTI(CopyDial, Panel);
    QF_COPIED_FROM_LAYOUT_STATE(CopyDial);
    int turns = 0;
};

// Defines read but no copy. The class itself says it may be copied, so it is this gap that sends
// every clone of a dial back to the layout.
struct CopyDialParser : ControlParser<CopyDialParser, CopyDial, PanelParser> {
    QF_RTTI(CopyDialParser, PanelParser);
    static void read(const LayoutElement& element, CopyDial& dial) {
        ++reads;
        dial.turns = element.getInt("turns", 1);
    }
    // Shared by all dials, because each clone holds a dial of its own and the test wants the
    // total. It runs on from test to test, so whoever compares it must reset it first.
    static inline int reads = 0;
};

// Lacks the line that marks the others as copyable, and that is all it is for: it adds no property
// that could be lost.
struct CopyPlain : Panel {
    QF_RTTI(CopyPlain, Panel);
};

/// Takes its own element as text, which only a layout gives.
struct CopyKeeper : Panel {
    QF_RTTI(CopyKeeper, Panel);
    QF_COPIED_FROM_LAYOUT_STATE(CopyKeeper);
    // The text is set from nowhere else, so it stays empty in a window that was not attached from
    // a layout.
    void fetchXmlData(const std::string& text) override { xml = text; }
    std::string xml;
};

/// Rows of every class that may be copied, with what their layouts may set, copied from their built state and
/// compared with the same layout attached anew.
class LayoutCopies : public GuiTest {
protected:
    // The parsers have to be known before sampleOf attaches a row that names these classes. The
    // reader is a shared instance, so each test registers them on it again.
    LayoutCopies() {
        reader.addParser<CopyKnobParser>();
        reader.addParser<CopyDialParser>();
        reader.addParser<PanelParserTemplate<CopyPlain>>();
        reader.addParser<PanelParserTemplate<CopyKeeper>>();
        list = screen().createChild<Panel>();
        list->setSize(kDesignSize.width, kDesignSize.height, 0);
    }
    // Runs before the members are destroyed, so the rows go while the in-memory files they were
    // built from still exist.
    ~LayoutCopies() override { list->removeAllChildren(); }

    /// The sample "row" of a list built from the layout file.
    IWindow& sampleOf(const std::string& row) {
        // Each call replaces the file and destroys the sample before it, so a reference from an
        // earlier call must not be used afterwards.
        files.add("ui/list.ui", "<Panel>" + row + "</Panel>");
        list->removeAllChildren();
        EXPECT_TRUE(reader.attachFromFile("ui/list.ui", list));
        // The returned window belongs to the list. The row must carry the id "row", since the
        // result is dereferenced without a check.
        return *list->bind("row");
    }

    /// Copies the sample twice; a copy of the knob, where there is one, was not read from the layout.
    void expectCopiesAsAttached(const IWindow& sample, const std::string& what) {
        copies.expectAsAttached(sample, what, [](const IWindow& copy) {
            // Rows without a knob pass this step unchecked; they are still compared with their
            // layout.
            if (const auto* knob = copy.find<CopyKnob>("knob")) {
                // Ties the rows to this check: a knob in any of them has to be given 6 turns.
                EXPECT_EQ(knob->turns, 6);
                EXPECT_EQ(knob->reads, 0) << "copied from the built state";
            }
        });
    }

    // A reference to the shared reader, not a reader of this test's own.
    UiParser& reader = *UiParser::getInstance();
    // Holds what the rows refer to by name: a template with a layout, a style, a picture and a
    // text of its own, and a sprite whose two frames differ in size, with a plain red picture to
    // cut them from.
    MemoryFiles files{{"ui/plate.ui", R"(<Panel width="120" height="40" style="frame_inset">
        <window_layout value="1"/>
        <Picture id="m_PicIcon" width="30" height="30"><piece_info value="icon_sword"/></Picture>
        <RichLabel id="m_LblName" width="80" height="30"><font_size value="18"/><text value="Accept"/></RichLabel>
    </Panel>)"},
                      {"sprites/spin.xml", R"(<spin imagePath="spin.png" width="16" height="16" scale_x="2">
        <sprite dr="60000" w="16" h="16"/><sprite dr="60000" w="8" h="8"/></spin>)"},
                      {"sprites/spin.png", pngOf({16, 16}, {255, 0, 0, 255})}};
    // Owned by the screen that created it; this pointer only refers to it.
    Panel* list;
    // The two names are the dynamic_attr keys that the first row below sets.
    CopiesOfLayouts copies{driver, screen(), {"score", "name"}};
};

TEST_F(LayoutCopies, ACopyOfEveryClassHoldsAndDrawsWhatItsLayoutGives) {
    // Every row carries a knob with 6 turns. One class in it that could not be copied would send
    // the row back to the layout, and the knob's count of reads would show it. A class added here
    // needs the knob beside it, or the row would pass without proving that a copy took place.
    const struct {
        // Names the case in a failure, as the rows are too long to tell apart.
        const char* what;
        // Holds one root with the id "row", as sampleOf requires. The attributes mostly come in
        // unusual values, since a property left at its default would look right even if the copy
        // forgot it.
        std::string row;
    } cases[] = {
        {"what every window has",
         R"(<Panel id="row" x="20" y="30" z="1" width="200" height="90" style="frame_inset" window_state="8323">
              <scale x="1.5" y="1.25" z="1"/> <rotation z="0.1"/> <color_scale x="1" y="0.5" z="0.5" w="0.75"/>
              <gray_scale value="0.5"/> <blend_mode value="2"/> <anchor_point x="0" y="0.5"/>
              <window_layout value="2"/> <window_layout_align_h value="1"/> <window_layout_align_v value="3"/>
              <text_tip value="A short tip"/> <tip_align_h value="3"/>
              <tip_align_v value="1"/> <tip_text_align_h value="1"/> <tip_text_max_w value="140"/>
              <dynamic_attr key="score" type="int" value="12"/> <dynamic_attr key="name" type="string" value="x"/>
              <CopyKnob id="knob" width="20" height="20" style="cs_gold"><turns value="6"/></CopyKnob>
              <Panel id="hidden" width="30" height="20" style="cs_slate" window_state="0"/>
              <Panel id="shown" width="40" height="20" style="cs_black_trans"/>
          </Panel>)"},
        {"texts, translated, and their looks",
         R"(<Panel id="row" width="400" height="200">
              <CopyKnob id="knob" width="20" height="20"><turns value="6"/></CopyKnob>
              <Label id="plain" x="10" y="10" width="150" height="30"><font_size value="20"/><text_color value="cs_gold"/><text_align_h value="1"/><text_align_v value="3"/><text_style value="1"/><text value="Accept"/>
                  <text_offset x="2" y="1"/> <text_margin x="1" y="2" z="3" w="4"/></Label>
              <RichLabel id="rich" x="10" y="50" width="200" height="60"><font_size value="16"/><rich_label_state value="5"/><outline_color value="cs_gold"/><line_height value="22"/><smooth value="0.05"/><glyph_center value="0.45"/><outline_center value="0.55"/><num_char_to_render value="9"/><text value="Atk: #0"/></RichLabel>
              <Button id="button" x="220" y="10" width="120" height="40" style="frame_dialog"><font_size value="18"/>
                  <text value="ADVICE_GO"/></Button>
              <EditBox id="password" x="10" y="120" width="200" height="40"><font_size value="18"/><text value="Accept"/>
                  <edit_box_state value="1"/><tips value="ADVICE_GO"/><text_offset x="12" y="0"/></EditBox>
              <EditBox id="empty" x="220" y="120" width="160" height="40"><tips value="Accept"/></EditBox>
          </Panel>)"},
        {"pictures, masked ones and buttons that press",
         R"(<Panel id="row" width="400" height="200">
              <CopyKnob id="knob" width="20" height="20"><turns value="6"/></CopyKnob>
              <Picture id="natural" x="10" y="10"><piece_info value="card_back"/></Picture>
              <Picture id="fitted" x="120" y="10" width="40" height="60"><piece_info value="card_back"/><scale_mode value="2"/></Picture>
              <PictureMask id="masked" x="200" y="10" width="76" height="76"><piece_info value="frame_slot"/><mask_piece value="icon_sword"/><mask_scale value="2"/><mul_factor value="0.5"/><add_factor value="0.25"/>
                  <mask_offset x="0.1" y="0.2"/></PictureMask>
              <ButtonAction id="pressed" x="10" y="120" width="100" height="40" style="frame_dialog"><action_scale value="0.3"/><glow_piece_info value="icon_heart"/><glow_scale value="1.5"/><text value="Accept"/>
              </ButtonAction>
          </Panel>)"},
        {"toggles in either state, with texts of their own, and bars",
         R"(<Panel id="row" width="460" height="200">
              <CopyKnob id="knob" width="20" height="20"><turns value="6"/></CopyKnob>
              <ToggleButton id="checked" x="20" y="30" width="120" height="40"><checked value="1"/>
                  <checked_bg_style value="frame_dialog"/><unchecked_bg_style value="frame_inset"/>
                  <checked_text_color_style value="cs_gold"/><unchecked_text_color_style value="cs_slate"/>
                  <checked_text value="ADVICE_GO"/><unchecked_text value="Accept"/></ToggleButton>
              <ToggleButton id="unchecked" x="160" y="30" width="120" height="40">
                  <checked_bg_style value="frame_dialog"/><unchecked_bg_style value="frame_inset"/>
                  <unchecked_text_color_style value="cs_gold"/><unchecked_text value="Accept"/></ToggleButton>
              <ToggleButton id="worded" x="300" y="30" width="120" height="40"><text value="Accept"/>
                  <checked value="1"/><checked_bg_style value="frame_inset"/></ToggleButton>
              <ProgressBarH id="plain" x="20" y="90" width="400" height="20"><progress_style value="frame_inset"/>
                  <progress value="60"/></ProgressBarH>
              <ProgressBarH id="ranged" x="20" y="120" width="300" height="24"><progress value="40"/>
                  <progress_min value="20"/><progress_max value="120"/><progress_style value="frame_dialog"/>
                  <edge_picture value="icon_heart"/><edge_picture_scale x="0.5" y="0.5" z="1"/></ProgressBarH>
              <ProgressBarH id="beyond" x="20" y="160" width="200" height="20"><progress value="400"/>
                  <progress_style value="frame_inset"/></ProgressBarH>
          </Panel>)"},
        {"grids, filled either way",
         R"(<Panel id="row" width="400" height="300">
              <CopyKnob id="knob" width="20" height="20"><turns value="6"/></CopyKnob>
              <Grid id="rows" x="10" y="30" width="180" height="200"><column value="3"/>
                  <gap x="60" y="50" z="1"/>
                  <Picture width="30" height="30"><piece_info value="icon_sword"/></Picture>
                  <Picture><piece_info value="icon_heart"/></Picture>
                  <Picture width="20" height="40"><piece_info value="icon_sword"/></Picture>
                  <Panel width="50" height="20" style="cs_gold"/></Grid>
              <Grid id="columns" x="200" y="30" width="180" height="200"><mode value="2"/><row value="2"/>
                  <gap x="45" y="45" z="1"/>
                  <Picture width="30" height="30"><piece_info value="icon_sword"/></Picture>
                  <Picture><piece_info value="icon_heart"/></Picture>
                  <Panel width="40" height="40" style="cs_slate"/></Grid>
          </Panel>)"},
        {"particles, waiting to start and not",
         R"(<Panel id="row" width="300" height="200">
              <CopyKnob id="knob" width="20" height="20"><turns value="6"/></CopyKnob>
              <Particle id="burst" x="40" y="40" numberOfParticles="70" EmitterLife="0.1" window_state="0">
                  <autoPlay/> <posGen X="3" Y="4" VarX="8" VarY="8"/> <emitterAngle Angle="45" AngleVar="180"/>
                  <moveArg fLife="1" fLifeVar="0.3" speed="130" speedVar="90" GravityY="-160"/>
                  <textureInfo imagePath="particles/spark.png"/></Particle>
              <Particle id="still" x="150" y="40" numberOfParticles="12"><textureInfo imagePath="particles/spark.png"/>
              </Particle>
          </Panel>)"},
        {"lists and scroll containers, with what they scroll",
         R"(<Panel id="row" width="400" height="200">
              <CopyKnob id="knob" width="20" height="20"><turns value="6"/></CopyKnob>
              <List id="across" x="10" y="30" width="180" height="60"><list_state value="1"/>
                  <scroll_state value="1"/><content_size x="300" y="60" z="0"/>
                  <page_size x="90" y="60" z="1"/><slider_bar value="m_Bar"/>
                  <Picture width="40" height="40"><piece_info value="icon_sword"/></Picture>
                  <Picture width="30" height="20"><piece_info value="icon_heart"/></Picture></List>
              <List id="down" x="10" y="100" width="180" height="90">
                  <Panel width="60" height="30" style="cs_gold"/><Panel width="120" height="30" style="cs_slate"/></List>
              <ScrollContainer id="plain" x="200" y="30" width="150" height="150"><scroll_state value="2"/>
                  <content_size x="150" y="400" z="0"/><page_size x="150" y="50" z="1"/>
                  <Panel width="100" height="300" style="cs_gold"/></ScrollContainer>
          </Panel>)"},
        {"sprites, playing and not, hidden while stopped and not",
         R"(<Panel id="row" width="300" height="200">
              <CopyKnob id="knob" width="20" height="20"><turns value="6"/></CopyKnob>
              <Sprite id="playing" x="20" y="20"><sprite_file value="sprites/spin.xml"/><sprite_state value="5"/></Sprite>
              <Sprite id="resting" x="120" y="20"><sprite_file value="sprites/spin.xml"/></Sprite>
              <Sprite id="hidden" x="220" y="20" width="10" height="10"><sprite_file value="sprites/spin.xml"/>
                  <sprite_state value="4"/></Sprite>
          </Panel>)"},
        {"templates, placed and scaled by their users",
         R"(<Panel id="row" width="400" height="120">
              <window_layout value="1"/>
              <CopyKnob id="knob" width="20" height="20"><turns value="6"/></CopyKnob>
              <Panel id="first" x="5" template="ui/plate.ui"/>
              <Panel id="second" x="9" template="ui/plate.ui"><scale x="0.5" y="0.5" z="1"/></Panel>
          </Panel>)"},
    };
    // The sample lives until the next round's sampleOf, which is long enough for the comparison.
    for (const auto& [what, row] : cases)
        expectCopiesAsAttached(sampleOf(row), what);
}

TEST_F(LayoutCopies, ACopyIsOfTheLayoutWhateverTheSampleBecameSinceItWasBuilt) {
    const std::string row = R"(<Panel id="row" width="300" height="60" style="frame_inset">
        <CopyKnob id="knob" width="20" height="20"><turns value="6"/></CopyKnob>
        <RichLabel id="name" x="30" width="200" height="30"><text value="Accept"/></RichLabel>
        <Picture id="icon" x="240" width="30" height="30"><piece_info value="icon_sword"/></Picture></Panel>)";
    // Kept by reference through the whole test, so sampleOf must not be called again here.
    IWindow& sample = sampleOf(row);
    // Clones once before anything changes, so that the later clones are made after a first one
    // already exists.
    expectCopiesAsAttached(sample, "as built");
    // Changes of several kinds follow: a text, a picture, a plain member, the place, the
    // visibility and the children themselves. None may show in a clone.
    sample.bind<RichLabel>("name")->setText("Changed");
    sample.bind<Picture>("icon")->setPieceInfo("card_back");
    // The check in expectCopiesAsAttached still wants 6 turns, so a clone that took its value from
    // the live sample would fail with 1.
    sample.bind<CopyKnob>("knob")->turns = 1;
    sample.setPosition(50, 60, 0);
    sample.setVisible(false);
    // Clones must still have the icon, and must not have the child added next.
    sample.removeChild(sample.bind("icon"));
    sample.createChild<Panel>()->setId("added");
    expectCopiesAsAttached(sample, "after code changed the sample");

    // Nor does the copy that the others are made from change with what is done to a copy.
    std::unique_ptr<IWindow> copy = cloneWindow(sample);
    // Changes a child first and then removes them all. Had the clone shared its children or their
    // texts with the state that others are made from, the last comparison would differ.
    copy->bind<RichLabel>("name")->setText("Changed too");
    copy->removeAllChildren();
    expectCopiesAsAttached(sample, "after code changed a copy");
}

// The sprite built for copies is never shown: it checks out no data and so plays nothing, and each copy checks out
// and starts its own, as a sprite attached from the layout does.
TEST_F(LayoutCopies, OnlyTheCopiesOfASpriteCheckOutItsDataAndPlay) {
    const IWindow& sample = sampleOf(R"(<Panel id="row"><Sprite id="m_Sprite">
        <sprite_file value="sprites/spin.xml"/><sprite_state value="1"/></Sprite></Panel>)");
    // Found as null if the row was not built; the next line allows for that, and the assertion
    // then ends the test before data is used.
    const auto* sprite = sample.find<Sprite>("m_Sprite");
    const SpriteData* data = sprite ? sprite->getSpriteData() : nullptr;
    ASSERT_NE(data, nullptr);
    // Taken once the sample has its data but before any clone, so that only users added by cloning
    // are counted from here.
    const int users = data->getUsers();
    // Both clones are held to the end of the test, so they still count as users when the number is
    // compared.
    const std::unique_ptr<IWindow> first = cloneWindow(sample);
    const std::unique_ptr<IWindow> second = cloneWindow(sample);
    // One user for each clone. A sprite built for copying that checked out the data as well would
    // make it three.
    EXPECT_EQ(data->getUsers(), users + 2);
    for (const IWindow* copy : {first.get(), second.get()}) {
        sprite = copy->find<Sprite>("m_Sprite");
        // The find may fail, so the pointer is tested before it is asked.
        EXPECT_TRUE(sprite && sprite->isPlaying());
    }
}

TEST_F(LayoutCopies, AnySubtreeThatCannotBeCopiedIsAttachedFromItsLayout) {
    // One row for each reason to refuse: the parser has no copy, the class is not marked, and the
    // window keeps its own element. All three use the same id, and none has a knob, since here the
    // clones are meant to be read from the layout.
    const struct {
        const char* what;
        std::string row;
    } cases[] = {
        {"a reader without its copy", R"(<Panel id="row"><CopyDial id="m_Dial"><turns value="3"/></CopyDial></Panel>)"},
        {"a class that does not say so", R"(<Panel id="row"><CopyPlain id="m_Dial"/></Panel>)"},
        {"a window that keeps its element", R"(<Panel id="row"><CopyKeeper id="m_Dial" window_state="17"/></Panel>)"},
    };
    for (const auto& [what, row] : cases)
        expectCopiesAsAttached(sampleOf(row), what);
    // Attached from the layout, the dial reads its turns and the keeper gets its element.
    EXPECT_EQ(cloneWindow(sampleOf(cases[0].row))->bind<CopyDial>("m_Dial")->turns, 3);
    EXPECT_THAT(cloneWindow(sampleOf(cases[2].row))->bind<CopyKeeper>("m_Dial")->xml,
                testing::HasSubstr("<CopyKeeper"));
}

TEST_F(LayoutCopies, ALayoutThatCannotBeCopiedIsNeverBuiltForCopies) {
    // Told by the classes that its elements and their templates name: each copy reads the dial once, from its
    // layout, and no more.
    files.add("ui/dial_plate.ui", R"(<Panel width="60" height="20"><Panel><CopyDial id="m_Dial"/></Panel></Panel>)");
    // The dial sits below a further panel in both rows, and in the second it is named only by the
    // template's file. A look at the row's direct children, or at the row's own text, would miss
    // it.
    const struct {
        const char* what;
        std::string row;
    } cases[] = {
        {"in the layout", R"(<Panel id="row"><Panel><CopyDial id="m_Dial"/></Panel></Panel>)"},
        {"in a template", R"(<Panel id="row"><Panel><Panel id="plate" template="ui/dial_plate.ui"/></Panel></Panel>)"},
    };
    for (const auto& [what, row] : cases) {
        // Adds the case to the messages of the checks below, which do not name it themselves.
        SCOPED_TRACE(what);
        const IWindow& sample = sampleOf(row);
        // Reset after sampleOf, because attaching the sample has just read the dial once itself.
        CopyDialParser::reads = 0;
        constexpr int kCopies = 3;
        // Each clone is dropped at once; the count of reads is static and outlives it.
        for (int copy = 0; copy < kCopies; ++copy)
            ASSERT_NE(cloneWindow(sample)->find<CopyDial>("m_Dial"), nullptr);
        // Exactly one read a clone, so 3. Building the row once to try whether it can be copied
        // would make it 4.
        EXPECT_EQ(CopyDialParser::reads, kCopies);
    }
}

TEST_F(LayoutCopies, ACopyTakesTheCatalogAsItStandsNow) {
    IWindow& sample = sampleOf(R"(<Panel id="row" width="200" height="40">
        <Label id="m_Lbl" width="200" height="40"><text value="ADVICE_GO"/></Label></Panel>)");
    // Makes a new clone at every call, as a clone made before the catalog changed would not tell
    // what copies get now.
    const auto textOfCopy = [&] { return cloneWindow(sample)->bind<Label>("m_Lbl")->getText(); };
    EXPECT_EQ(textOfCopy(), "Go");
    Translator& catalog = Localization::getInstance()->getTranslator();
    // Has to come before the catalog is emptied: from then on the lookup of ADVICE_GO misses, and
    // the listener would be told of it.
    catalog.setMissingKeyListener({});
    catalog.clear();
    // Without an entry the key itself is shown. A built state that had stored the translated word
    // would still give "Go".
    EXPECT_EQ(textOfCopy(), "ADVICE_GO");
    // Fills the catalog again, which shows that clones also follow it back. The Localization
    // instance is shared, so this also leaves it with its texts for whatever runs next.
    ASSERT_TRUE(Localization::getInstance()->initialize("configs/en_us.mo"));
    EXPECT_EQ(textOfCopy(), "Go");
}

} // namespace
} // namespace qf
