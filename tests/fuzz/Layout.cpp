#include "app/lists/Lists.h"
#include "gui/core/Panel.h"
#include "gui/layout/UiParser.h"
#include "tests/support/StubbedUi.h"

using namespace qf;

/// A layout as a download may bring it, read with every window class of the game. Whatever attaches must also draw.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    static auto* const stubbed = new StubbedUi;
    [[maybe_unused]] static const bool added = (addWindowClasses(*UiParser::getInstance()), true);
    auto* root = stubbed->screen->createChild<Panel>();
    UiParser::getInstance()->attachFromXml(std::string(data, size), root);
    stubbed->runFrame();
    root->findWindowUnderPoint({1, 1, 0});
    stubbed->screen->removeAllChildren();
    return 0;
}
