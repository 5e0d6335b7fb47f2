#include "game/common/view/PanelScreen.h"

#include "gui/core/CoordinateUtil.h"
#include "gui/layout/UiParser.h"

namespace qf {

const DynamicAttribute& ScreenPanel::getArguments() const {
    for (const IWindow* window = getParent(); window; window = window->getParent()) {
        if (const auto* screen = dynamic_cast<const Screen*>(window))
            return screen->getArguments();
    }
    return NULL_DYNAMIC_ATTR;
}

PanelScreenBase::PanelScreenBase(ScreenId id, std::unique_ptr<ScreenPanel> panel, std::string_view layout)
    : VykScreen(id), m_panel(addChild(std::move(panel))), m_layout(layout) {}

bool PanelScreenBase::initialize() {
    m_isAttached = UiParser::getInstance()->attachFromFile(m_layout, m_panel);
    if (!m_isAttached)
        return false;
    CoordinateUtil::centerWindow(m_panel);
    return m_panel->initialize();
}

void PanelScreenBase::tell(void (ScreenPanel::*hook)()) {
    if (m_isAttached)
        (m_panel->*hook)();
}

} // namespace qf
