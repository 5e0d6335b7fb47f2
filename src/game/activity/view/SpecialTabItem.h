#pragma once

#include "base/math/Vector3.h"
#include "gui/core/Panel.h"

namespace qf {

class Picture;
class PictureMarking;
class TabButton;

struct SpecialTabItemEvent : Event<SpecialTabItemEvent> {
    /// The player has tapped the tab.
    QF_EVENT(SPECIALTAB_CHECKED);

    int index = 0;
};

/// One tab of the activity hub's strip: a button that rises while checked, a pointer beneath it and a red dot.
/// Its button's "bind_view" names the view that it shows.
class SpecialTabItem final : public Panel {
public:
    QF_RTTI(SpecialTabItem, Panel);

    /// How far a checked tab's button rises.
    static constexpr float kCheckedLift = -10.0f;

    bool postAttachedFromXml() override;

    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    /// False when it was so already.
    bool setCheck(bool checked);
    bool isCheck() const { return m_checked; }
    /// Hides the red dot for 0 or less.
    void setMarking(int count);
    std::string getBindViewName() const;

private:
    void onTabButtonChecked();

    TabButton* m_BtnTab = nullptr;
    Picture* m_Picture = nullptr;
    PictureMarking* m_PicMarking = nullptr;
    Picture* m_PicArrow = nullptr;
    int m_index = 0;
    bool m_checked = false;
    Vector3 m_buttonPlace;
};

} // namespace qf
