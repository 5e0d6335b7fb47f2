#pragma once

#include "gui/core/UiSystem.h"
#include "timeline/TimeLine.h"

namespace qf {

/// A window of class `Window`, filled with a copy of its `Data` record and shown in the modal layer, as a step that
/// lasts while the window shows. The window's own buttons close it; the step ends in the update after. A step
/// stopped early takes the window away. Without a window it ends at once and shows nothing.
///
///     then(std::make_unique<ShowWndATL<PanelCrusadeAdversary, PanelCrusadeAdversary::Data>>(
///         "SHOW_CRUSADE_ADVERSARY", &m_adversary, data));
template <class Window, class Data>
class ShowWndATL final : public TimeLine {
public:
    static constexpr uint32_t kShowFlags = MODAL_DIM_BACKGROUND;

    ShowWndATL(std::string name, Window* window, Data data)
        : TimeLine(std::move(name)), m_window(window), m_data(std::move(data)) {}

protected:
    void onStart() override {
        if (!m_window)
            return;
        m_window->setupUi(m_data);
        UiSystem::getInstance()->showModalWindow(m_window, kShowFlags);
    }

    bool onInternalUpdate(float /*dt*/) override {
        return m_window && UiSystem::getInstance()->isModalWindowShowing(m_window);
    }

    void onInternalAbort() override {
        if (m_window)
            UiSystem::getInstance()->closeModalWindow(m_window);
    }

private:
    Window* m_window = nullptr;
    Data m_data;
};

} // namespace qf
