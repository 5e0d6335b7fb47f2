/*
 * Loads a layout file into a fresh Screen and makes that the current one, handing the Screen to
 * the caller, who must keep it because the UI system is given only a raw pointer.
 */
#include "app/LayoutPreview.h"

#include "gui/core/CoordinateUtil.h"
#include "gui/core/Screen.h"
#include "gui/core/UiSystem.h"
#include "gui/layout/UiParser.h"

namespace qf {

std::unique_ptr<Screen> showLayoutPreview(std::string_view path) {
    std::unique_ptr<IWindow> layout = UiParser::getInstance()->loadFromFile(path);
    if (!layout)
        return nullptr;
    auto screen = std::make_unique<Screen>();
    // Ownership has already moved to the screen here, so the centring uses what `addChild` returns
    // and not `layout`.
    CoordinateUtil::centerWindow(screen->addChild(std::move(layout)));
    UiSystem::getInstance()->setCurrentScreen(screen.get());
    return screen;
}

} // namespace qf
