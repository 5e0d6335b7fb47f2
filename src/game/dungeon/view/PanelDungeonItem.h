#pragma once

#include "gui/core/Panel.h"
#include "gui/core/WindowState.h"

namespace qf {

class Button;
class Picture;
class RichLabel;

/// An area of a race: its icon, name and state, and the button to fight it or to hear why it cannot be.
class PanelDungeonItem final : public Panel {
public:
    QF_RTTI(PanelDungeonItem, Panel);

    bool postAttachedFromXml() override;
    void resetWindowState(uint32_t state) override { Panel::resetWindowState(state | WINDOW_STATE_KEEP_XML); }

    void setupUi(int race, int area);
    int getRace() const { return m_race; }
    int getArea() const { return m_area; }

private:
    void onBtnFightClicked();
    void onBtnLockClicked();

    /// Before setupUi: no race.
    int m_race = 4;
    int m_area = 0;
    Vector4 m_color;

    Button* m_BtnLock = nullptr;
    Button* m_BtnFight = nullptr;
    RichLabel* m_LblStatus = nullptr;
    RichLabel* m_LblTitle = nullptr;
    Picture* m_PictureIcon = nullptr;
};

} // namespace qf
