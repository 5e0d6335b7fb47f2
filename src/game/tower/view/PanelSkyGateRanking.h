#pragma once

#include "base/events/Subscriptions.h"
#include "gui/core/Panel.h"
#include "gui/layout/RowList.h"
#include "protocol/messages/SkyGate.h"

namespace qf {

class Picture;
class PictureCard;
class RichLabel;
class TabBar;

/// A climber of the ranking: place or medal, portrait, name, clearances, level, rounds and the place's reward.
class PanelSkyGateRankingItem final : public Panel {
public:
    QF_RTTI(PanelSkyGateRankingItem, Panel);

    bool postAttachedFromXml() override;
    void setRank(const CHARTS_ZETATAURI_INFO_DB& row, int bracket);

private:
    RichLabel* m_RankingText = nullptr;
    Picture* m_topThree = nullptr;
    PictureCard* m_PlayerHeadImage = nullptr;
    RichLabel* m_PlayerName = nullptr;
    RichLabel* m_LblFloor = nullptr;
    RichLabel* m_LblLevel = nullptr;
    RichLabel* m_LblTime = nullptr;
    RichLabel* m_LblDesc = nullptr;
};

/// The sky gate's rankings, a tab for each level bracket; it opens on the player's own.
class PanelSkyGateRanking final : public Panel {
public:
    QF_RTTI(PanelSkyGateRanking, Panel);
    static constexpr char kLayout[] = "ui/huds/tianguan_ranking.ui";
    static constexpr int kNumBrackets = 4;

    bool postAttachedFromXml() override;
    void terminate() {}
    /// Made visible, it asks for the player's bracket.
    bool setVisible(bool visible) override;
    void updateUi();

    /// The bracket of a level by the three thresholds between them.
    static int bracketOf(int level, const std::array<int, 3>& thresholds);

private:
    void onBtnRankClicked();

    TabBar* m_TabBar = nullptr;
    RichLabel* m_LblTianGuanDesc = nullptr;
    RichLabel* m_LblMyRank = nullptr;
    RowList<PanelSkyGateRankingItem> m_lines;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
