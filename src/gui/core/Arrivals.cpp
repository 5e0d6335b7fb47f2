/*
 * Holds new screens and boxes back until their pictures are ready, so that the last drawn screen
 * stays up meanwhile. Windows are registered on arrival; `update` then counts the frames each one
 * waits and lets it go when it is ready, when nothing can stand in for it, or when it has waited
 * too long. The drawing side asks which screen to draw and hides the held boxes around it.
 */
#include "gui/core/Arrivals.h"

#include "gui/core/Screen.h"

#include <algorithm>

namespace qf {

void Arrivals::addScreen(Screen* screen) {
    m_screen = {.window = screen};
}

void Arrivals::addBox(IWindow& box) {
    // Drops records of destroyed windows. A box added twice keeps its first record, and with it
    // the frames already counted.
    std::erase_if(m_boxes, [](const Arrival& held) { return !held.window; });
    if (std::ranges::none_of(m_boxes, [&box](const Arrival& held) { return held.window.get() == &box; }))
        m_boxes.push_back({.window = &box});
}

void Arrivals::removeBox(const IWindow& box) {
    std::erase_if(m_boxes, [&box](const Arrival& held) { return held.window.get() == &box; });
}

void Arrivals::removeBoxes() {
    m_boxes.clear();
}

void Arrivals::update() {
    if (m_screen.window) {
        const auto* screen = static_cast<const Screen*>(m_screen.window.get());
        if (hasCome(m_screen, hasStandIn(screen)))
            m_screen = {};
    }
    // A box shows over whatever screen was drawn last, which stands in for it meanwhile.
    const bool canStandIn = static_cast<bool>(m_drawnScreen);
    std::erase_if(m_boxes, [this, canStandIn](Arrival& box) {
        // A box taken away by other means than closing it is let go as well.
        return !box.window || !box.window->getParent() || hasCome(box, canStandIn);
    });
}

// Releases what has become ready without counting a frame or forcing pictures to finish. Arrivals
// that `update` has not held yet are left to it.
void Arrivals::letInArrived() {
    const auto hasArrived = [this](const Arrival& arrival) {
        return arrival.framesHeld > 0 && arrival.window && m_pictures.areReady(*arrival.window);
    };
    if (hasArrived(m_screen))
        m_screen = {};
    std::erase_if(m_boxes, hasArrived);
}

Screen* Arrivals::getScreenToDraw(Screen* current) {
    // While the current screen is held, m_drawnScreen is not replaced, so it goes on standing in.
    if (current && isHeld(*current))
        return m_drawnScreen.get();
    m_drawnScreen = current;
    return current;
}

bool Arrivals::isHeld(const IWindow& window) const {
    const auto holds = [&window](const Arrival& arrival) {
        return arrival.window.get() == &window && arrival.framesHeld > 0;
    };
    return holds(m_screen) || std::ranges::any_of(m_boxes, holds);
}

bool Arrivals::holdsAny() const {
    const auto holds = [](const Arrival& arrival) { return arrival.window && arrival.framesHeld > 0; };
    return holds(m_screen) || std::ranges::any_of(m_boxes, holds);
}

bool Arrivals::holdsAllBoxes(int numBoxes) const {
    const auto isHeldBox = [](const Arrival& box) { return box.window && box.framesHeld > 0; };
    return std::ranges::count_if(m_boxes, isHeldBox) >= numBoxes;
}

void Arrivals::clear() {
    m_clearedFrameStandsIn = false;
    removeBoxes();
    m_screen = {};
    m_drawnScreen.reset();
}

// The window must exist, which `update` checks first. With a limit of n frames, n calls may answer
// false; the next one finishes the pictures on the spot and lets the window in.
bool Arrivals::hasCome(Arrival& arrival, bool canStandIn) {
    if (m_pictures.areReady(*arrival.window))
        return true;
    if (!canStandIn || arrival.framesHeld >= kMostFramesHeld) {
        m_pictures.finish(*arrival.window);
        return true;
    }
    ++arrival.framesHeld;
    return false;
}

bool Arrivals::hasStandIn(const Screen* current) const {
    if (!m_drawnScreen)
        return m_clearedFrameStandsIn;
    // A hidden screen would draw nothing in its place.
    return m_drawnScreen.get() != current && m_drawnScreen->isVisible();
}

// Call it with true before drawing and with false after it, with the same boxes held in between: a
// box released between the calls would keep the flag.
void Arrivals::hideHeldBoxes(bool hide) {
    for (Arrival& box : m_boxes) {
        if (!box.window || box.framesHeld == 0)
            continue;
        // Remembers boxes that were already not drawn, so that the second call does not reveal
        // them.
        if (hide)
            box.wasNotDrawn = box.window->hasWindowState(WINDOW_STATE_NOT_DRAWN);
        if (!box.wasNotDrawn)
            box.window->setWindowState(WINDOW_STATE_NOT_DRAWN, hide);
    }
}

} // namespace qf
