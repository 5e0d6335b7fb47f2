#include "app/lists/Lists.h"
#include "game/tutorial/view/TutorialMgr.h"
#include "gui/layout/UiParser.h"
#include "tests/fuzz/InputFiles.h"
#include "tests/support/StubbedUi.h"

using namespace qf;

/// The list of tutorials and a script (see splitInput). The first tutorial of the list plays from that script,
/// over an empty screen, until it ends; then it is skipped.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr int kMostFrames = 40;
    static auto* const stubbed = new StubbedUi;
    static auto* const files = new InputFiles;
    [[maybe_unused]] static const bool added = (addWindowClasses(*UiParser::getInstance()), addActionElements(), true);
    const std::vector<std::string_view> pieces = splitInput(data, size, 2);
    files->set({{"TutorialList.xml", pieces[0]}, {".tur", pieces[1]}});

    TutorialMgr& tutorials = *TutorialMgr::getInstance();
    if (tutorials.initialize() && tutorials.triggerTutorial(firstAttribute(pieces[0], "name"))) {
        for (int frame = 0; frame < kMostFrames; ++frame)
            stubbed->runFrame(0.5f);
        tutorials.end();
        stubbed->runFrame();
    }
    tutorials.reset();
    tutorials.terminate();
    stubbed->screen->removeAllChildren();
    stubbed->runFrame();
    return 0;
}
