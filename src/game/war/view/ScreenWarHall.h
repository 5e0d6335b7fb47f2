#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/PanelScreen.h"

#include <array>

namespace qf {

class Button;
class Picture;
class RichLabel;

/// The war's home for a player with a force: the force, the three zones, exploit and construction with their ranks,
/// the running chain of fights and the war's outcome, and the ways to the battlefield, awards, rankings and reports.
class PanelWarHall final : public ScreenPanel {
public:
    QF_RTTI(PanelWarHall, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/gassen_forces_hall.ui";
    static constexpr int kDailyTipWidth = 275;

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;

    /// Redraws from the handler's figures, as each answer of the player's war information comes.
    void onBattleInfo();

private:
    void onBtnView();

    std::array<RichLabel*, 3> m_zoneLabels{};
    Button* m_BtnWarInfo = nullptr;
    RichLabel* m_LblExploit = nullptr;
    RichLabel* m_LblConstruction = nullptr;
    RichLabel* m_LblTitle = nullptr;
    RichLabel* m_RLExploitRank = nullptr;
    RichLabel* m_RLConstructionRank = nullptr;
    Button* m_BtnBattleField = nullptr;
    IWindow* m_PanelTips = nullptr;
    RichLabel* m_RLWinStreak = nullptr;
    Picture* m_PicEmpireBg = nullptr;
    Picture* m_PicUnionBg = nullptr;
    Picture* m_PicUnion = nullptr;
    Picture* m_PicEmpire = nullptr;
    IWindow* m_PanelTipsOver = nullptr;
    RichLabel* m_RLWin = nullptr;
    Button* m_BtnView = nullptr;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

struct ScreenWarHall final : PanelScreen<PanelWarHall, ScreenId::WarHall> {
    QF_RTTI(ScreenWarHall, VykScreen);
};

} // namespace qf
