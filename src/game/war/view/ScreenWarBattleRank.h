#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/PanelScreen.h"
#include "game/war/model/WarRecords.h"
#include "gui/layout/RowList.h"
#include "protocol/messages/FactionWarRewards.h"

#include <vector>

namespace qf {

class Grid;
class List;
class Picture;
class PictureCard;
class RichLabel;
class TabBar;
class TabButton;

/// One player of a line's ranking: the place, the portrait, the name, the level and the score.
class PanelWarBattleRankItem final : public Panel {
public:
    QF_RTTI(PanelWarBattleRankItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const BATTLE::RankInfo& row);

private:
    Picture* m_PicRankIcon = nullptr;
    RichLabel* m_LblRank = nullptr;
    PictureCard* m_PicHead = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_PlayerLevel = nullptr;
    RichLabel* m_LblScore = nullptr;
};

/// One camp's ranking on one line, two players to a row, sized to its rows.
class PanelWarBattleRankInfo final : public Panel {
public:
    QF_RTTI(PanelWarBattleRankInfo, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const std::vector<BATTLE::RankInfo>& rows, int camp, int line);
    void updateGridSize();

private:
    RichLabel* m_LblTitle = nullptr;
    Grid* m_Grid = nullptr;
    RowList<PanelWarBattleRankItem> m_rows;
    /// Of the block without its grid.
    float m_fixedHeight = 0;
};

/// A zone's rankings of one day of the war: each line of the player's camp, then of the other camp. The caller names
/// the zone with `setupUi`, which asks for the lists, and then pushes the screen.
class PanelWarBattleRank final : public ScreenPanel {
public:
    QF_RTTI(PanelWarBattleRank, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/gassen_battlefield_ranking.ui";
    static constexpr int kSecondsAMinute = 60;

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;
    void onPostExitScreen() override;

    /// Asks for the zone's lists and shows the screen; nothing when the screen is not there.
    static void open(E_BATTLE_ZONE zone);

    void setupUi(E_BATTLE_ZONE zone);
    void updateUi();

private:
    void onBtnPageScroll();
    void onCountDown();

    RichLabel* m_Lbltime = nullptr;
    TabBar* m_TabBar = nullptr;
    std::vector<TabButton*> m_tabs;
    List* m_ListRank = nullptr;
    RowList<PanelWarBattleRankInfo> m_blocks;
    RichLabel* m_LblTitle = nullptr;
    int32_t m_zone = -1;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

struct ScreenWarBattleRank final : PanelScreen<PanelWarBattleRank, ScreenId::WarBattleRank> {
    QF_RTTI(ScreenWarBattleRank, VykScreen);
};

} // namespace qf
