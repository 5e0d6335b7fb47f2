/*
 * Walks a dotted path of ids down the window tree, and tries it from the modal layer and the
 * current screen in either order.
 */
#include "game/tutorial/model/TutorialWindowPath.h"

#include "gui/core/ModalScreen.h"
#include "gui/core/Screen.h"
#include "gui/core/UiSystem.h"

namespace qf {

IWindow* findTutorialWindow(IWindow* root, std::string_view path) {
    IWindow* window = root;
    while (window && !path.empty()) {
        // For "panel.ok" the first pass looks up "panel" and keeps "ok"; the second finds no dot,
        // takes the rest as the id and empties the path, which ends the loop.
        const size_t dot = path.find('.');
        window = window->findChildById(path.substr(0, dot));
        path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    }
    return window;
}

IWindow* findTutorialWindowModalFirst(std::string_view path) {
    const UiSystem& ui = *UiSystem::getInstance();
    // An empty path yields the modal layer itself if there is one, and the screen is then not
    // tried.
    if (IWindow* window = findTutorialWindow(ui.getModalScreen(), path))
        return window;
    return findTutorialWindow(ui.getCurrentScreen(), path);
}

IWindow* findTutorialWindowScreenFirst(std::string_view path) {
    const UiSystem& ui = *UiSystem::getInstance();
    if (IWindow* window = findTutorialWindow(ui.getCurrentScreen(), path))
        return window;
    return findTutorialWindow(ui.getModalScreen(), path);
}

} // namespace qf
