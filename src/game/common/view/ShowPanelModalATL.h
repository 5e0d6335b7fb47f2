#pragma once

#include "game/common/view/PanelModal.h"
#include "timeline/TimeLine.h"

namespace qf {

/// A modal panel of class `Panel`, filled with a copy of its `Data` record and shown with `showModal`, as a step that
/// lasts while the panel shows. A step stopped early closes the panel. Without a panel it ends at once.
template <class Panel, class Data>
class ShowPanelModalATL final : public TimeLine {
public:
    ShowPanelModalATL(std::string name, Panel* panel, Data data, uint32_t showFlags = MODAL_DIM_BACKGROUND)
        : TimeLine(std::move(name)), m_panel(panel), m_data(std::move(data)), m_showFlags(showFlags) {}

protected:
    void onStart() override {
        if (!m_panel)
            return;
        m_panel->setupUi(m_data);
        m_panel->showModal(m_showFlags);
    }

    bool onInternalUpdate(float /*dt*/) override { return m_panel && m_panel->isShowing(); }

    void onInternalAbort() override {
        if (m_panel)
            m_panel->closeModal();
    }

private:
    Panel* m_panel = nullptr;
    Data m_data;
    uint32_t m_showFlags = MODAL_DIM_BACKGROUND;
};

} // namespace qf
