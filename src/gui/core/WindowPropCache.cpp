/*
 * Keeps one snapshot of each added window and writes it back through the window's setters. Entries
 * hold handles, so windows that are gone are skipped.
 */
#include "gui/core/WindowPropCache.h"

#include "gui/core/IWindow.h"

#include <algorithm>

namespace qf {

bool WindowPropCache::addWindow(IWindow* window) {
    // Null is refused first, so an entry whose window is gone, which yields null, cannot match.
    if (!window || std::ranges::any_of(m_props, [window](const Props& props) { return props.window.get() == window; }))
        return false;
    m_props.push_back(
        {window, window->getPosition(), window->getRotation(), window->getScale(), window->getColorScale()});
    return true;
}

void WindowPropCache::restoreProps(const IWindow* window) const {
    for (const Props& props : m_props) {
        IWindow* remembered = props.window.get();
        if (!remembered || (window && remembered != window))
            continue;
        remembered->setPosition(props.position);
        remembered->setRotation(props.rotation);
        remembered->setScale(props.scale);
        remembered->setColorScale(props.color);
    }
}

} // namespace qf
