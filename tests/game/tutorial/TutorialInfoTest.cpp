#include "game/tutorial/model/TutorialInfo.h"

#include "game/tutorial/model/TutorialElementAction.h"
#include "game/tutorial/model/TutorialElementCtrl.h"
#include "game/tutorial/model/TutorialElementGameState.h"
#include "game/tutorial/model/TutorialElementParserMgr.h"
#include "game/tutorial/model/TutorialElementSprite.h"
#include "game/tutorial/view/TutorialElementConversation.h"
#include "game/tutorial/view/TutorialElementMask.h"
#include "game/tutorial/view/TutorialMgr.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/TestCatalog.h"

#include <tinyxml.h>

namespace qf {
namespace {

using testing::ElementsAre;

/// The attributes of an element as written, in order.
std::vector<std::string> attributesOf(const TiXmlElement& xml) {
    std::vector<std::string> attributes;
    for (const TiXmlAttribute* attribute = xml.FirstAttribute(); attribute; attribute = attribute->Next())
        attributes.push_back(std::string(attribute->Name()) + "=" + attribute->Value());
    return attributes;
}

/// With the steps of the views connected, as at start-up.
TutorialElementParserMgr& parsers() {
    TutorialMgr::connectStepWindows();
    return *TutorialElementParserMgr::getInstance();
}

TEST(TutorialInfo, TheReaderKnowsEveryKindOfStepFromTheStart) {
    const TutorialElementParserMgr& parsers = *TutorialElementParserMgr::getInstance();
    for (const char* name : {"TutorialElementConversation", "TutorialElementMask", "TutorialElementSprite",
                             "TutorialElementAction", "TutorialElementGameState", "TutorialElementCtrl"})
        EXPECT_NE(parsers.findParser(name), nullptr) << name;
}

std::unique_ptr<ITutorialElement> parse(const char* xml) {
    TiXmlDocument document;
    document.Parse(xml);
    const TiXmlElement* element = document.RootElement();
    const ITutorialElementParser* parser = parsers().findParser(element->Value());
    return parser ? parser->fromXml(*element) : nullptr;
}

std::vector<std::string> writeBack(const ITutorialElement& element) {
    const ITutorialElementParser* parser = parsers().findParser(element.getRtti()->getClsName());
    return attributesOf(*parser->toXml(element));
}

TEST(TutorialInfo, LoadsTheStepsItKnowsInOrder) {
    const TestCatalog catalog{{"HELLO", "Hello there"}};
    const MemoryFiles files{{"tutorial/a.tur", R"(<Script name="a" id="7" trigger="1" id_dependency="3">
        <TutorialElementConversation conv="HELLO"/>
        <TutorialElementUnknown control_path="x"/>
        <TutorialElementSprite control_path="no effect named"/>
        <TutorialElementAction act_id="spin" control_path="m_Panel.m_Btn"/>
        <TutorialElementMask type="1" control_path="m_Btn"/>
        <TutorialElementGameState game_state="5" param="1500"/>
        <TutorialElementCtrl control_path="m_Btn"/>
    </Script>)"}};
    parsers();
    TutorialInfo script;
    ASSERT_TRUE(script.loadFromFile("tutorial/a.tur"));
    EXPECT_EQ(script.getName(), "a");
    EXPECT_EQ(script.getId(), 7);
    EXPECT_TRUE(script.isTrigger());
    EXPECT_EQ(script.getIdDependency(), 3);

    std::vector<std::string> kinds;
    for (int index = 0; index < script.getElementCount(); ++index)
        kinds.emplace_back(script.getElementFromIndex(index)->getRtti()->getClsName());
    EXPECT_THAT(kinds, ElementsAre("TutorialElementConversation", "TutorialElementAction", "TutorialElementMask",
                                   "TutorialElementGameState", "TutorialElementCtrl"));
    EXPECT_EQ(script.getElementFromIndex(-1), nullptr);
    EXPECT_EQ(script.getElementFromIndex(5), nullptr);

    const auto* conversation = dynamic_cast<TutorialElementConversation*>(script.getElementFromIndex(0));
    ASSERT_TRUE(conversation);
    EXPECT_EQ(conversation->text, "Hello there") << "the text is translated as it is read";
    const auto* ctrl = dynamic_cast<TutorialElementCtrl*>(script.getElementFromIndex(4));
    ASSERT_TRUE(ctrl);
    EXPECT_FALSE(ctrl->visible) << "a flag that the file leaves out is off";
    EXPECT_FALSE(ctrl->enabled);

    // A number that is not whole, or has more after it, is no number: the default stays.
    const MemoryFiles rough{
        {"tutorial/rough.tur", R"(<Script name="rough" id="7.5" trigger="1x" id_dependency="3.0"/>)"}};
    TutorialInfo roughScript;
    ASSERT_TRUE(roughScript.loadFromFile("tutorial/rough.tur"));
    EXPECT_EQ(roughScript.getId(), 0);
    EXPECT_FALSE(roughScript.isTrigger());
    EXPECT_EQ(roughScript.getIdDependency(), 0);
}

TEST(TutorialInfo, RefusesAScriptWithoutANameOrThatCannotBeRead) {
    const MemoryFiles files{{"tutorial/nameless.tur", R"(<Script id="1"><TutorialElementCtrl/></Script>)"},
                            {"tutorial/broken.tur", "<Script name=\"b\"><TutorialElementCtrl></Script>"},
                            {"tutorial/empty.tur", R"(<Script name="e"><Other/></Script>)"}};
    EXPECT_FALSE(TutorialInfo().loadFromFile("tutorial/nameless.tur"));
    {
        const ExpectedError error("parse file failed tutorial/broken.tur");
        EXPECT_FALSE(TutorialInfo().loadFromFile("tutorial/broken.tur"));
    }
    {
        const ExpectedError error("read file failed tutorial/none.tur");
        EXPECT_FALSE(TutorialInfo().loadFromFile("tutorial/none.tur"));
    }
    TutorialInfo empty;
    EXPECT_TRUE(empty.loadFromFile("tutorial/empty.tur"));
    EXPECT_EQ(empty.getElementCount(), 0);
}

TEST(TutorialElementParsers, ReadDefaultsAndWriteBackOnlyWhatDiffers) {
    const TestCatalog catalog{{"GO", "Go on"}};
    struct Case {
        const char* xml;
        std::vector<std::string> written;
    };
    const Case cases[] = {
        {R"(<TutorialElementConversation conv="GO"/>)", {"type=0", "left=0", "conv=Go on"}},
        {R"(<TutorialElementConversation type="2" left="1" right="3" conv="GO" x="12" y="0" w="100" h="7"
             arrow_rotation="45" dialog_type="6" click_anywhere_to_continue="1" skip_anim="1" use_abs_pos="1"
             control_path="a.b"/>)",
         {"type=2", "left=1", "right=3", "conv=Go on", "control_path=a.b", "use_abs_pos=1", "skip_anim=1",
          "click_anywhere_to_continue=1", "x=12", "w=100", "h=7", "arrow_rotation=45", "dialog_type=6"}},
        {R"(<TutorialElementConversation type="1" right="2" x="abc"/>)", {"type=1", "right=2", "conv="}},
        {R"(<TutorialElementConversation type="1.5" left="3x" conv="GO" x="12.7" use_abs_pos="1x" arrow_rotation="45deg"
             dialog_type="2.0"/>)",
         {"type=0", "left=0", "conv=Go on"}},
        {R"(<TutorialElementMask/>)", {"type=0"}},
        {R"(<TutorialElementMask type="1" control_path="m_Btn" arrow_type="2" use_abs_pos="1" x="30" y="40"
             w="90" h="60" offset_x="-5" offset_y="8"/>)",
         {"type=1", "control_path=m_Btn", "arrow_type=2", "use_abs_pos=1", "x=30", "y=40", "w=90", "h=60",
          "offset_x=-5", "offset_y=8"}},
        {R"(<TutorialElementMask type="1x" arrow_type="2.5" w="90px" offset_x="-5.5"/>)", {"type=0"}},
        {R"(<TutorialElementCtrl control_path="m_Btn"/>)", {"control_path=m_Btn", "visible=0", "enable=0"}},
        {R"(<TutorialElementCtrl visible="1" enable="1"/>)", {"visible=1", "enable=1"}},
        {R"(<TutorialElementCtrl visible="1.0" enable="1 "/>)", {"visible=0", "enable=0"}},
        {R"(<TutorialElementSprite effect_id="ring"/>)", {"effect_id=ring", "control_path="}},
        {R"(<TutorialElementAction act_id="spin" control_path="m_Btn"/>)", {"act_id=spin", "control_path=m_Btn"}},
        {R"(<TutorialElementGameState/>)", {"game_state=0"}},
        {R"(<TutorialElementGameState game_state="9" param="3"/>)", {"game_state=9", "param=3"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.xml);
        const auto element = parse(test.xml);
        ASSERT_TRUE(element);
        EXPECT_THAT(writeBack(*element), testing::ElementsAreArray(test.written));
        EXPECT_THAT(writeBack(*element->clone()), testing::ElementsAreArray(test.written));
    }

    const auto conversation = parse(R"(<TutorialElementConversation x="12"/>)");
    const auto& read = dynamic_cast<const TutorialElementConversation&>(*conversation);
    EXPECT_EQ(read.position.x, 12.0f);
    EXPECT_EQ(read.arrowRotation, 90);
    EXPECT_EQ(read.dialogType, TutorialConversationData::DIALOG_TYPE::Normal);
    EXPECT_EQ(parse(R"(<TutorialElementSprite control_path="m_Btn"/>)"), nullptr);
    EXPECT_EQ(parse(R"(<TutorialElementAction control_path="m_Btn"/>)"), nullptr);

    const TutorialElementCtrl unparsed;
    EXPECT_TRUE(unparsed.visible && unparsed.enabled) << "only the files leave the flags off";
}

class NamedParser final : public ITutorialElementParser {
public:
    using ITutorialElementParser::ITutorialElementParser;
    std::unique_ptr<ITutorialElement> fromXml(const TiXmlElement&) const override { return nullptr; }
    std::unique_ptr<TiXmlElement> toXml(const ITutorialElement&) const override { return nullptr; }
};

TEST(TutorialElementParserMgr, KeepsTheFirstParserOfAName) {
    TutorialElementParserMgr& known = parsers();
    const ITutorialElementParser* mask = known.findParser("TutorialElementMask");
    ASSERT_TRUE(mask);
    EXPECT_FALSE(known.addParser(std::make_unique<NamedParser>("TutorialElementMask")));
    EXPECT_EQ(known.findParser("TutorialElementMask"), mask);
    EXPECT_EQ(known.findParser("Tutorial"), nullptr);
}

} // namespace
} // namespace qf
