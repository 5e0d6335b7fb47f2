#pragma once

#include "game/common/view/MsgBox.h"
#include "gui/layout/RowList.h"
#include "protocol/messages/DigRooms.h"

namespace qf {

class ButtonReward;
class List;
class Picture;
class RichLabel;
class ToggleButton;

/// One layer of a dig-room report: its score and what it gave.
class PanelDigBombReportLayerItem final : public Panel {
public:
    QF_RTTI(PanelDigBombReportLayerItem, Panel);
    /// Where the reward buttons stand in their row.
    static constexpr float kRewardStep = 98;
    static constexpr float kRewardX = -46;
    static constexpr float kRewardY = -22;

    bool postAttachedFromXml() override;
    /// `layer` counts from 1.
    void setupUi(const BombLayerReport& report, int layer);

private:
    RichLabel* m_LblTitle = nullptr;
    RichLabel* m_LblScore = nullptr;
    RowList<ButtonReward> m_rewards;
};

/// One match of the player's in a dig room; its layers fold out below it.
class PanelDigBombReportItem final : public Panel {
public:
    QF_RTTI(PanelDigBombReportItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const BombReport& report);

private:
    void onBtnSwitchClicked();

    RichLabel* m_LblTitle = nullptr;
    RichLabel* m_LblProgress = nullptr;
    RichLabel* m_LblScore = nullptr;
    RichLabel* m_LblTime = nullptr;
    RichLabel* m_LblDesc = nullptr;
    ToggleButton* m_BtnToggle = nullptr;
    IWindow* m_Panel = nullptr;
    RowList<PanelDigBombReportLayerItem> m_layers;
};

/// The player's past dig-room matches. Filling it remembers the newest shown, for the lobby's badge.
class MsgBoxDigBombReport final : public MsgBox<MsgBoxDigBombReport> {
public:
    QF_RTTI(MsgBoxDigBombReport, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/different_space_file.ui";
    /// What the count shows as the most that is kept; every report held is listed.
    static constexpr int32_t kShownLimit = 50;

    bool postAttachedFromXml() override;
    void setupUi();

protected:
    void onShow() override;

private:
    List* m_LstRecord = nullptr;
    RowList<PanelDigBombReportItem> m_lines;
    Picture* m_PicEmpty = nullptr;
    RichLabel* m_LblCount = nullptr;
};

} // namespace qf
