#include "gui/core/Arrivals.h"

#include "gui/core/Screen.h"

#include <algorithm>

namespace qf {

void Arrivals::addScreen(Screen& screen) {
    m_screen = {.window = &screen};
}

void Arrivals::addBox(IWindow& box) {
    if (box.hasWindowState(WINDOW_STATE_NOT_DRAWN))
        return;
    box.setWindowState(WINDOW_STATE_NOT_DRAWN, true);
    m_boxes.push_back({.window = &box});
}

void Arrivals::removeBox(const IWindow& box) {
    std::erase_if(m_boxes, [&box](const Arrival& held) {
        if (held.window.get() != &box)
            return false;
        held.window->setWindowState(WINDOW_STATE_NOT_DRAWN, false);
        return true;
    });
}

void Arrivals::removeBoxes() {
    for (const Arrival& box : m_boxes) {
        if (box.window)
            box.window->setWindowState(WINDOW_STATE_NOT_DRAWN, false);
    }
    m_boxes.clear();
}

void Arrivals::update() {
    if (m_screen.window && hasCome(m_screen))
        m_screen = {};
    std::erase_if(m_boxes, [this](Arrival& box) {
        if (!box.window)
            return true;
        // A box taken away by other means than closing it is let go as well.
        if (box.window->getParent() && !hasCome(box))
            return false;
        box.window->setWindowState(WINDOW_STATE_NOT_DRAWN, false);
        return true;
    });
}

bool Arrivals::holdsAllBoxes(int numBoxes) const {
    return std::ranges::count_if(m_boxes, [](const Arrival& box) { return static_cast<bool>(box.window); }) >= numBoxes;
}

Screen* Arrivals::getScreenToDraw(Screen* current) {
    const bool isHeld = current && m_screen.window.get() == current;
    if (isHeld && m_drawnScreen && m_drawnScreen.get() != current)
        return m_drawnScreen.get();
    if (isHeld)
        return nullptr;
    m_drawnScreen = current;
    return current;
}

void Arrivals::clear() {
    removeBoxes();
    m_screen = {};
    m_drawnScreen.reset();
}

bool Arrivals::hasCome(Arrival& arrival) {
    if (m_pictures.areReady(*arrival.window))
        return true;
    if (++arrival.framesHeld < kMostFramesHeld)
        return false;
    m_pictures.finish(*arrival.window);
    return true;
}

} // namespace qf
