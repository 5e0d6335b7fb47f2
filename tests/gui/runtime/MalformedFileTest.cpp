#include "base/Localization.h"
#include "gui/layout/UiParser.h"
#include "gui/render/IRenderSystem.h"
#include "gui/style/StyleMgr.h"
#include "gui/text/FontMgr.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/MemoryFiles.h"

namespace qf {
namespace {

using namespace std::string_literals;

struct FileKind {
    const char* name;
    /// A sound file of the kind. Its bytes are replaced for the test.
    const char* path;
    void (*load)(const char* path);
    /// Faults of the kind's own, beyond those that any file can have.
    std::vector<std::string> faults = {};
    /// Faults of its own that it turns down without naming the file.
    std::vector<std::string> unnamedFaults = {};
    /// What the error of every other fault contains where it is not the file's name: the layout reader's lines
    /// leave the file out.
    const char* logged = nullptr;
};

StyleMgr& styles() {
    return *StyleMgr::getInstance();
}

const FileKind kKinds[] = {
    {"Layout",
     "ui/Sample.ui",
     [](const char* path) { UiParser::getInstance()->loadFromFile(path); },
     {},
     // Comments alone read well as a document: no window is built, and there is no error to tell.
     {"<!-- -->", "<NoSuchClass/>", "<Panel><NoSuchClass/></Panel>",
      R"(<Panel><Panel template="ui/Sample.ui"/></Panel>)"},
     "loadFromXml failed "},
    {"PieceList",
     "ui/styles/ImagePieceList.style",
     [](const char* path) { styles().loadImagePieceFromXml(path, "test"); },
     {"<List><ImageList/></List>"}},
    {"BitmapStyleList", "ui/styles/BitmapStyleList.style",
     [](const char* path) { styles().loadBitmapStyleFromXml(path); }},
    {"NineGridStyleList", "ui/styles/NineGridStyleList.style",
     [](const char* path) { styles().loadNineGridStyleFromXml(path); }},
    {"ColorStyleList", "ui/styles/ColorStyleList.style",
     [](const char* path) { styles().loadColorStyleFromXml(path); }},
    {"FontConfig", "fonts/FontConfig_en_us.xml", [](const char*) { FontMgr::getInstance()->reload("en_us"); }},
    {"Font",
     "fonts/en_us/title.fnt",
     [](const char*) {
         FontMgr::getInstance()->terminate();
         FontMgr::getInstance()->findFont("title");
     },
     {},
     // A font file without its description says nothing; a glyph on a page that the file lacks names the page.
     {"<font/>", R"(<font><info/><common/><chars><char id="65" page="3"/></chars></font>)"}},
    {"Shader",
     "shaders/mask_rect.shader",
     [](const char* path) { IRenderSystem::getInstance()->createShader(path); },
     {"<shader/>",
      R"(<shader vertex_shader="absent"><attributes><attribute size="4" type="AIT_FLOAT" name="a"/></attributes></shader>)"}},
    {"Catalog",
     "configs/en_us.mo",
     [](const char* path) { Localization::getInstance()->initialize(path); },
     {"\xDE\x12\x04\x95\0\0\0\0"s + std::string(20, '\xFF')}},
};

class MalformedFileTest : public GuiTest, public testing::WithParamInterface<FileKind> {};

TEST_P(MalformedFileTest, IsNamedInTheLogAndTheScreenStaysAsItWas) {
    const FileKind& kind = GetParam();
    load(R"(<Panel width="200" height="200" style="frame_dialog"/>)");
    const Image before = driver.frame();
    std::string sound;
    ASSERT_TRUE(IFileUtil::getInstance()->readFileIntoString(sound, kind.path));

    std::vector<std::string> faults = {"",         "\x89PNG\r\n\x1A\n\0\xFF"s,       "<a><b></a>", "<a b=\"\xF0",
                                       "<!-- -->", sound.substr(0, sound.size() / 2)};
    faults.insert(faults.end(), kind.faults.begin(), kind.faults.end());
    // A kind may turn one of the common faults down without naming the file.
    std::erase_if(faults, [&](const std::string& fault) {
        return std::ranges::find(kind.unnamedFaults, fault) != kind.unnamedFaults.end();
    });
    for (const std::string& fault : faults) {
        SCOPED_TRACE(testing::PrintToString(fault.substr(0, 80)));
        const MemoryFiles files{{kind.path, fault}};
        const ToleratedError details("");
        const ExpectedError error(kind.logged ? kind.logged : kind.path);
        kind.load(kind.path);
    }
    for (const std::string& fault : kind.unnamedFaults) {
        SCOPED_TRACE(testing::PrintToString(fault.substr(0, 80)));
        const MemoryFiles files{{kind.path, fault}};
        const ToleratedError details("");
        kind.load(kind.path);
    }
    EXPECT_TRUE(driver.frame() == before);
}

INSTANTIATE_TEST_SUITE_P(A, MalformedFileTest, testing::ValuesIn(kKinds),
                         [](const auto& kind) { return kind.param.name; });

} // namespace
} // namespace qf
