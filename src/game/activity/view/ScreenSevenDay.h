#pragma once

#include "game/activity/model/SevenDayRecords.h"
#include "game/common/model/Guard.h"
#include "game/common/view/PanelScreen.h"
#include "gui/layout/RowList.h"

namespace qf {

class Button;
class ButtonReward;
class Panel;
class Picture;
class PictureMarking;
class ProgressBarH;
class RichLabel;
class TabBar;

/// One task of a day: what to do, how far the player is, the score a claim pays, and the claim or the way there.
class PanelSevenDayTaskItem final : public Panel {
public:
    QF_RTTI(PanelSevenDayTaskItem, Panel);

    bool postAttachedFromXml() override;
    /// Without a configuration the line stays as its layout shows it, with nothing to press.
    void setupUi(const HappyDayTask* task, const SC_HAPPYDAY_TASK_CFG* config, int32_t selectedDay, int32_t today,
                 int32_t freeDay);
    int32_t getTaskType() const { return m_taskType; }

private:
    void onBtnClaimClicked();
    void onBtnGoClicked();

    RichLabel* m_LblName = nullptr;
    Panel* m_PanelExp = nullptr;
    RichLabel* m_LblPercent = nullptr;
    ProgressBarH* m_ProgressBar = nullptr;
    Button* m_BtnClaim = nullptr;
    Button* m_BtnGo = nullptr;
    Picture* m_PicDone = nullptr;
    RichLabel* m_LblScore = nullptr;

    int32_t m_day = 0;
    int32_t m_taskType = -1;
};

/// The home of the seven-day event: a tab a day with its tasks, the current or the free day, the time left, the
/// score, and the corner of the event's card pieces with the ways to the hunt, the exchange and the trader.
class PanelSevenDay final : public ScreenPanel {
public:
    QF_RTTI(PanelSevenDay, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/seven_day_activity1.ui";

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;
    void onPostEnterScreen() override;
    void onPostExitScreen() override;

    void updateUi();

private:
    void onDataUpdate();
    void updateChips();
    void updateScore();
    void onPurchase();
    void onCountDown();
    void onBtnCurrDayClicked();
    void onBalanceMoved();

    RichLabel* m_LblChipProgress = nullptr;
    ButtonReward* m_BtnReward = nullptr;
    RichLabel* m_LblChipCount = nullptr;
    Button* m_BtnTrader = nullptr;
    Button* m_BtnChipExchange = nullptr;
    RichLabel* m_LblScore = nullptr;
    RichLabel* m_LblDayTitle = nullptr;
    RichLabel* m_LblDayCost = nullptr;
    TabBar* m_TabBar = nullptr;
    RichLabel* m_LblTime = nullptr;
    RichLabel* m_LblCurrDayDesc = nullptr;
    RichLabel* m_LblCurrDay = nullptr;
    Button* m_BtnCurrDay = nullptr;
    PictureMarking* m_PicSevenDayMark = nullptr;
    RowList<PanelSevenDayTaskItem> m_tasks;
    Guard m_ticker;
    /// Whether the entry under way found the event in its reward period.
    bool m_offerFreeCash = false;
};

struct ScreenSevenDay final : PanelScreen<PanelSevenDay, ScreenId::SevenDay> {
    QF_RTTI(ScreenSevenDay, VykScreen);
};

} // namespace qf
