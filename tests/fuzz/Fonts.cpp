#include "gui/controls/RichLabel.h"
#include "gui/text/FontMgr.h"
#include "tests/fuzz/InputFiles.h"
#include "tests/support/StubbedUi.h"

using namespace qf;

/// A font file, as a download may replace any of the game's. A label then lays text out and draws it in that font.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto* const stubbed = new StubbedUi;
    static auto* const files = new InputFiles;
    files->set({{".fnt", {reinterpret_cast<const char*>(data), size}}});

    auto* label = stubbed->screen->createChild<RichLabel>();
    label->setSize(120, 40, 0);
    label->setText("Ab 12, <b>x</b> y\n\xe2\x80\xa6 z");
    for (const uint32_t style : {uint32_t{0}, TextStyle::Wrap | TextStyle::Ellipsis}) {
        label->resetTextStyle(style);
        stubbed->runFrame();
    }

    stubbed->screen->removeAllChildren();
    FontMgr::getInstance()->terminate();
    return 0;
}
