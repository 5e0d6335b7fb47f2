/*
 * Hosts one panel in a screen, passes the screen's events on to it and controls how long it lives.
 * `initialize` builds the panel if there is none, attaches the layout, centres it and only then
 * initializes it. If the layout fails, `hasPanel` stays false and the hooks and the back key skip
 * the panel.
 */
#include "game/common/view/PanelScreen.h"

#include "gui/animation/Particle.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/layout/UiParser.h"

#include <utility>

namespace qf {

const DynamicAttribute& ScreenPanel::getArguments() const {
    for (const IWindow* window = getParent(); window; window = window->getParent()) {
        if (const auto* screen = dynamic_cast<const Screen*>(window))
            return screen->getArguments();
    }
    return NULL_DYNAMIC_ATTR;
}

PanelScreenBase::PanelScreenBase(ScreenId id, MakePanel make, std::string_view layout, PanelLife life)
    : VykScreen(id), m_make(make), m_life(life), m_layout(layout) {
    if (m_life == PanelLife::Screen)
        m_panel = addChild(m_make());
}

bool PanelScreenBase::onKeyPressed(KEY_CODE key) {
    if (key == KEY_CODE::Back && hasPanel() && m_panel->onBackKey())
        return true;
    return VykScreen::onKeyPressed(key);
}

bool PanelScreenBase::initialize() {
    if (!m_panel)
        m_panel = addChild(m_make());
    m_isAttached = UiParser::getInstance()->attachFromFile(m_layout, m_panel);
    if (!m_isAttached)
        return false;
    CoordinateUtil::centerWindow(m_panel);
    return m_panel->initialize();
}

void PanelScreenBase::terminate() {
    // Told before `m_isAttached` is cleared, since `tell` reaches only an attached panel.
    tell(&ScreenPanel::terminate);
    if (m_life != PanelLife::Start || !m_panel)
        return;
    m_isAttached = false;
    // The member is null before the removal starts, so `content` does not hand out a panel on its
    // way out.
    removeChild(std::exchange(m_panel, nullptr));
}

void PanelScreenBase::reset() {
    tell(&ScreenPanel::reset);
    if (hasPanel())
        cutShortParticleEffects(*m_panel);
}

void PanelScreenBase::tell(void (ScreenPanel::*hook)()) {
    if (hasPanel())
        (m_panel->*hook)();
}

} // namespace qf
