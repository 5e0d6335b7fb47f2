#pragma once

#include "game/common/view/PanelScreen.h"
#include "game/war/model/WarRecords.h"
#include "gui/layout/RowList.h"

namespace qf {

class Button;
class Picture;
class PictureCard;
class RichLabel;

/// One of the player's war fights: the opponent, the result, what it earned and when, with its replay.
class PanelWarBattleVedioItem final : public Panel {
public:
    QF_RTTI(PanelWarBattleVedioItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const WarFight& fight);

private:
    void onBtnPlayBackClicked();

    int64_t m_videoId = 0;
    int64_t m_fightTime = 0;
    RichLabel* m_LblTime = nullptr;
    RichLabel* m_LblCredit = nullptr;
    Picture* m_PicResult1 = nullptr;
    Picture* m_PicResult0 = nullptr;
    RichLabel* m_LblWin = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblLevel = nullptr;
    PictureCard* m_PicHead = nullptr;
    IWindow* m_PicPowerFight = nullptr;
};

/// The player's recent war fights, as the server lists them, each with its replay.
class PanelWarBattleVedio final : public ScreenPanel {
public:
    QF_RTTI(PanelWarBattleVedio, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/gassen_battle_report.ui";
    /// The reports asked for: from the newest, this many.
    static constexpr uint8_t kReportCount = 25;

    bool postAttachedFromXml() override;
    void onPostEnterScreen() override;
    void updateUi();

private:
    RowList<PanelWarBattleVedioItem> m_rows;
    IWindow* m_PanelTip = nullptr;
};

struct ScreenWarBattleVedio final : PanelScreen<PanelWarBattleVedio, ScreenId::WarBattleVedio> {
    QF_RTTI(ScreenWarBattleVedio, VykScreen);
};

} // namespace qf
