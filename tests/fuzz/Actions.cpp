/*
 * Loads an action from the input, runs it on a panel for eight frames, then clears all that the
 * run left behind.
 */
#include "app/lists/Lists.h"
#include "gui/actions/ActionMgr.h"
#include "gui/actions/ActionParser.h"
#include "gui/actions/AnimationDataMgr.h"
#include "gui/core/Panel.h"
#include "tests/fuzz/InputFiles.h"
#include "tests/support/StubbedUi.h"

using namespace qf;

/// An action file and the key-frame file that it may name. Whatever loads must also run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto* const stubbed = new StubbedUi;
    static auto* const files = new InputFiles;
    // The comma expression registers the elements once for the whole process, not once for each
    // input.
    [[maybe_unused]] static const bool added = (addActionElements(), true);
    const std::vector<std::string_view> pieces = splitInput(data, size, 2);
    files->set({{".act", pieces[0]}, {"", pieces[1]}});

    auto* panel = stubbed->screen->createChild<Panel>();
    panel->setSize(100, 100, 0);
    if (ActionPtr action = ActionParser::getInstance()->loadFromId(panel, "input")) {
        ActionMgr::getInstance()->runAction(std::move(action));
        // Eight steps of 0.25 play two seconds of the action.
        for (int frame = 0; frame < 8; ++frame)
            stubbed->runFrame(0.25f);
    }

    // The actions go before the panel they run on, and the caches are emptied so that the next
    // input's files are read afresh.
    ActionMgr::getInstance()->removeAllActions();
    ActionParser::getInstance()->freeXmlDocCache();
    AnimationDataMgr::getInstance()->terminate();
    stubbed->screen->removeAllChildren();
    return 0;
}
