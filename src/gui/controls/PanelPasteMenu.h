#pragma once

#include "gui/core/Panel.h"

namespace qf {

class EditBox;

/// The "Paste" button that a long touch brings up over an edit box. The panel around it catches the other touches.
class PanelPasteMenu : public Panel {
public:
    QF_RTTI(PanelPasteMenu, Panel);

    /// False if the layout cannot be read.
    static bool initialize();
    static void terminate();
    /// Null outside the two.
    static PanelPasteMenu* getInstance() { return m_pPanelPasteMenu; }

    /// The button stands above `anchor`, a point of the screen. Nothing happens without a text or a box.
    void show(std::string_view text, EditBox* box, const Vector3& anchor);
    bool close();

    bool postAttachedFromXml() override;

private:
    bool onKeyPressed(KEY_CODE key) override;
    void onTouchEnd(const Vector3& point) override;
    void onBtnPaste();

    static inline PanelPasteMenu* m_pPanelPasteMenu = nullptr;

    /// Attached at the first `show`: the styles that it names are loaded only after the UI system has started.
    LayoutSource m_pendingLayout;
    Button* m_BtnPaste = nullptr;
    Handle<EditBox> m_target;
    std::string m_text;
    /// Whether the long touch that opened the menu has ended.
    bool m_hasSeenRelease = false;
};

} // namespace qf
