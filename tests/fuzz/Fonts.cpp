#include "gui/controls/RichLabel.h"
#include "gui/text/FontMgr.h"
#include "tests/fuzz/InputFiles.h"
#include "tests/support/StubbedUi.h"

using namespace qf;

/// A font file and the configuration that names the fonts (see splitInput), as a download may replace any of the
/// game's. Labels then lay text out and draw it, in the default font and in the first that the configuration names.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto* const stubbed = new StubbedUi;
    static auto* const files = new InputFiles;
    const std::vector<std::string_view> pieces = splitInput(data, size, 2);
    files->set({{".fnt", pieces[0]}, {"/FontConfig_en_us.xml", pieces[1]}});
    FontMgr& fonts = *FontMgr::getInstance();
    fonts.reload("en_us");
    const std::string named = firstAttribute(pieces[1], "id");

    for (const std::string& fontId : {std::string(), named}) {
        auto* label = stubbed->screen->createChild<RichLabel>();
        label->setSize(120, 40, 0);
        if (!fontId.empty())
            label->setFontId(fontId);
        label->setText("Ab 12, <b>x</b> y\n\xe2\x80\xa6 z");
        for (const uint32_t style : {uint32_t{0}, TextStyle::Wrap | TextStyle::Ellipsis}) {
            label->resetTextStyle(style);
            stubbed->runFrame();
        }
    }

    stubbed->screen->removeAllChildren();
    fonts.terminate();
    return 0;
}
