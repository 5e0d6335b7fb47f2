/*
 * Loads four style lists from one input, then draws a panel in the first bitmap style and another
 * in the first nine-grid style.
 */
#include "gui/core/Panel.h"
#include "gui/style/StyleMgr.h"
#include "tests/fuzz/InputFiles.h"
#include "tests/support/StubbedUi.h"

using namespace qf;

/// The four style lists (see splitInput): images and pieces, bitmap, nine-grid and colour styles.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto* const stubbed = new StubbedUi;
    const std::vector<std::string_view> lists = splitInput(data, size, 4);
    StyleMgr& styles = *StyleMgr::getInstance();
    styles.parseImagePieceFromXml("styles", std::string(lists[0]), "main_ui_texture");
    styles.parseBitmapStyleFromXml(std::string(lists[1]));
    styles.parseNineGridStyleFromXml(std::string(lists[2]));
    styles.parseColorStyleFromXml(std::string(lists[3]));

    for (const std::string_view list : {lists[1], lists[2]}) {
        auto* panel = stubbed->screen->createChild<Panel>();
        panel->setSize(50, 7, 0);
        // A list without an id gives an empty style name, which the panel must also bear.
        panel->setBgStyle(firstAttribute(list, "id"));
    }
    stubbed->runFrame();

    stubbed->screen->removeAllChildren();
    // The panels are removed before the styles go; starting the manager again keeps one input's
    // styles from reaching the next.
    styles.terminate();
    styles.initialize();
    return 0;
}
