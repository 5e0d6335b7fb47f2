#include "gui/core/WindowPropCache.h"

#include "gui/core/IWindow.h"

#include <algorithm>

namespace qf {

bool WindowPropCache::addWindow(IWindow* window) {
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
        // A window pinned to the screen's sides was remembered where they stood then, or before it was pinned: it
        // goes back to them where they are now, as a shade laid across the screen must reach both of them.
        remembered->placePinned();
    }
}

} // namespace qf
