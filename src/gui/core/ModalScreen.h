#pragma once

#include "gui/core/ModalFlags.h"
#include "gui/core/Panel.h"
#include "gui/core/Screen.h"

namespace qf {

/// The layer above the current screen, which takes all input while it shows a window. Modal windows are its
/// guests, so closing one never destroys it. A window added as a plain child becomes a dimming modal window.
class ModalScreen : public Screen {
public:
    QF_RTTI(ModalScreen, Screen);

    ModalScreen();
    ~ModalScreen() override;

    bool addModalWindow(IWindow* window, uint32_t flags);
    bool removeModalWindow(IWindow* window);
    /// Brings a window that the layer shows under others to the top, with the flags it was shown with; false when
    /// the layer does not show it or it is on top already.
    bool raiseModalWindow(IWindow* window);
    void removeAllModalWindow();

    int getNumModalWindow() const { return static_cast<int>(m_entries.size()); }
    /// The window shown last, or null.
    IWindow* getTopModalWindow() const { return m_entries.empty() ? nullptr : m_entries.back().window; }
    /// The windows shown under `window`, the nearest first; none when the layer does not show it.
    std::vector<IWindow*> getModalWindowsBelow(const IWindow& window) const;
    /// Whether some window was shown with all of the flags.
    bool checkModalWindowsState(uint32_t flags) const;

    void setModalScreenBgStyle(std::string_view styleId, const Vector4& color);
    void fitToDevice() override;

protected:
    void onChildAdded(IWindow& child) override;
    void onChildRemoved(IWindow& child) override;

private:
    struct Entry {
        IWindow* window;
        uint32_t flags;
    };

    void updatePanelBgLayer();

    std::vector<Entry> m_entries;
    Panel m_PanelModelScreenBg;
};

} // namespace qf
