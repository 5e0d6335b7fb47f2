#pragma once

#include "game/common/view/PanelScreen.h"

#include <array>

namespace qf {

class Button;
class Picture;
class RichLabel;
class Sprite;
class DataSourceLabel;
struct HandlerTowerEvent;

/// Three doors to a tower fight: the chosen one opens for a second, and then the fight is asked for behind it.
class PanelTowerEntry final : public ScreenPanel {
public:
    QF_RTTI(PanelTowerEntry, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/sky_select_opponent.ui";

    static constexpr int kIdle = -1;
    static constexpr float kOpeningSeconds = 1.0F;

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override { setEffectMode(kIdle); }
    void onPostEnterScreen() override;

    /// kIdle, or the door that is opening.
    void setEffectMode(int mode);
    int getEffectMode() const { return m_effectMode; }
    void updateUi();

private:
    void onDataUpdate(const HandlerTowerEvent& event);
    void onBtnDoorClicked(const ButtonEvent& event);
    void onEffectStop();

    struct DoorLook {
        Sprite* idle = nullptr;
        Sprite* opening = nullptr;
    };

    std::array<Button*, 3> m_doors{};
    std::array<DoorLook, 2> m_looks{};
    Picture* m_PicDoorClosed = nullptr;
    Picture* m_PicDoorOpened = nullptr;
    RichLabel* m_LblCardGroup = nullptr;
    RichLabel* m_LblAddition = nullptr;
    DataSourceLabel* m_LblCash = nullptr;
    RichLabel* m_LblDesc = nullptr;
    Button* m_BtnClose = nullptr;
    RichLabel* m_LblAction = nullptr;
    Button* m_BtnAddAction = nullptr;
    Picture* m_PicFever = nullptr;
    RichLabel* m_LblFever = nullptr;
    Button* m_BtnFever = nullptr;
    RichLabel* m_LblGrace = nullptr;
    int m_effectMode = kIdle;
};

/// The back key waits while a door opens.
class ScreenTowerEntry final : public PanelScreen<PanelTowerEntry, ScreenId::TowerEntry> {
public:
    QF_RTTI(ScreenTowerEntry, VykScreen);

protected:
    bool onKeyPressed(KEY_CODE key) override;
};

} // namespace qf
