/*
 * Stacks modal windows above the current screen, with one panel just behind the topmost window
 * that asks for dimming. The entries run from bottom to top and are kept in step with the children
 * by the two child hooks. Adding records an entry, then attaches the window, and the hook places
 * it and the panel; detaching drops the entry through the other hook.
 */
#include "gui/core/ModalScreen.h"

#include "gui/core/CoordinateUtil.h"

#include <algorithm>

namespace qf {

ModalScreen::ModalScreen() {
    m_PanelModelScreenBg.setId("m_PanelModelScreenBg");
    m_PanelModelScreenBg.setSize(getSize());
}

ModalScreen::~ModalScreen() {
    // Done while the entries and the panel still exist, as the removal hook uses both.
    removeAllChildren();
}

bool ModalScreen::addModalWindow(IWindow* window, uint32_t flags) {
    if (!window || findChild(window) || window->contains(this))
        return false;
    // Recorded before attaching, because onChildAdded takes a child that is not the top entry for
    // a plain one.
    m_entries.push_back({window, flags});
    return addGuest(window);
}

bool ModalScreen::removeModalWindow(IWindow* window) {
    return window != &m_PanelModelScreenBg && detachChild(window);
}

bool ModalScreen::raiseModalWindow(IWindow* window) {
    const auto shown = std::ranges::find(m_entries, window, &Entry::window);
    if (shown == m_entries.end() || window == getTopModalWindow())
        return false;
    // Copied first, since removal erases the entry that `shown` points at.
    const uint32_t flags = shown->flags;
    removeModalWindow(window);
    return addModalWindow(window, flags);
}

std::vector<IWindow*> ModalScreen::getModalWindowsBelow(const IWindow& window) const {
    const auto shown = std::ranges::find(m_entries, &window, &Entry::window);
    std::vector<IWindow*> below;
    for (auto entry = std::make_reverse_iterator(shown); shown != m_entries.end() && entry != m_entries.rend(); ++entry)
        below.push_back(entry->window);
    return below;
}

void ModalScreen::removeAllModalWindow() {
    while (removeModalWindow(getTopModalWindow())) {
    }
}

bool ModalScreen::checkModalWindowsState(uint32_t flags) const {
    // A single window must carry all the flags: 0x1 and 0x2 on two windows do not answer 0x3.
    return std::ranges::any_of(m_entries, [flags](const Entry& entry) { return (entry.flags & flags) == flags; });
}

void ModalScreen::setModalScreenBgStyle(std::string_view styleId, const Vector4& color) {
    m_PanelModelScreenBg.setBgStyle(styleId);
    m_PanelModelScreenBg.setColorScale(color);
}

void ModalScreen::fitToDevice() {
    Screen::fitToDevice();
    m_PanelModelScreenBg.setPosition({});
    m_PanelModelScreenBg.setSize(getSize());
}

void ModalScreen::onChildAdded(IWindow& child) {
    if (&child == &m_PanelModelScreenBg)
        return;
    if (getTopModalWindow() != &child) {
        // It came through addChild, perhaps at some index: show it as addModalWindow would have.
        detachChild(&child);
        addModalWindow(&child, MODAL_DIM_BACKGROUND);
        return;
    }
    if (!(m_entries.back().flags & MODAL_KEEP_POSITION))
        CoordinateUtil::centerWindow(&child);
    updatePanelBgLayer();
}

void ModalScreen::onChildRemoved(IWindow& child) {
    if (std::erase_if(m_entries, [&child](const Entry& entry) { return entry.window == &child; }) > 0)
        updatePanelBgLayer();
}

void ModalScreen::updatePanelBgLayer() {
    // Taken out first, so that the index below counts windows alone: with A dimming, B plain and C
    // dimming, the panel goes in at 2, between B and C.
    removeChild(&m_PanelModelScreenBg);
    const auto dims = [](const Entry& entry) { return (entry.flags & MODAL_DIM_BACKGROUND) != 0; };
    if (const auto last = std::find_if(m_entries.rbegin(), m_entries.rend(), dims); last != m_entries.rend())
        addGuest(&m_PanelModelScreenBg, getChildIndex(last->window));
}

} // namespace qf
