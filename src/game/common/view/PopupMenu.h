#pragma once

#include "gui/core/Panel.h"
#include "timeline/CascadingMenuATL.h"

namespace qf {

class List;

struct MenuEvent : Event<MenuEvent> {
    QF_EVENT(ITEM_SELECTED);
    QF_EVENT(MENU_OPENED);
    QF_EVENT(MENU_CLOSED);

    /// The entry chosen last.
    int index = 0;
};

/// Buttons that fold out and away in a cascade. They are its children, or those of its list "m_List".
class PopupMenu final : public Panel {
public:
    QF_RTTI(PopupMenu, Panel);

    /// The lowest bit picks an axis, but the entries' positions have the last word.
    enum class POPUP_STATE : uint32_t { Default = 2 };

    bool postAttachedFromXml() override;

    // These four refuse while the menu slides.
    bool openMenu();
    bool closeMenu();
    bool toggle();
    /// The other entries close ranks.
    bool setMenuItemVisible(int index, bool visible);

    void setPopupState(POPUP_STATE state);
    bool isOpen() const { return m_cascade.open; }

private:
    static constexpr float kSlideSeconds = 0.3f;

    struct Entry {
        Button* button = nullptr;
        Vector3 position;
        int childIndex = 0;
    };

    IWindow& getContainer();
    bool playMenuAction(bool open);
    void packEntries();
    void onMenuBtnClick(int index);

    List* m_List = nullptr;
    std::vector<Entry> m_entries;
    CascadingMenuATL::Info m_cascade{.menu = this, .open = true, .duration = kSlideSeconds, .autoOffset = true};
    Handle<TimeLine> m_slide;
    int m_selected = 0;
};

} // namespace qf
