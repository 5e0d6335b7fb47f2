#pragma once

#include "game/common/view/MsgBox.h"
#include "gui/layout/RowList.h"
#include "protocol/records/Ranking.h"

namespace qf {

class Picture;
class PictureCard;
class RichLabel;
class TabBar;

/// What both rows of the arena's rankings show: the place, the player's avatar, name and level, and the score.
class PvPRankRowBase : public Panel {
public:
    QF_RTTI(PvPRankRowBase, Panel);

    bool postAttachedFromXml() override;

protected:
    void fillPlayer(const TowerUserRankInfo& entry, std::string_view levelKey, std::string_view scoreKey);

private:
    RichLabel* m_LblRank = nullptr;
    Picture* m_PicRankIcon = nullptr;
    PictureCard* m_PicHead = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblLevel = nullptr;
    RichLabel* m_LblScore = nullptr;
};

/// A player of the arena's score ranking, with the power of their deck.
class PanelPvPScoreRankItem final : public PvPRankRowBase {
public:
    QF_RTTI(PanelPvPScoreRankItem, PvPRankRowBase);

    bool postAttachedFromXml() override;
    void setupUi(const TowerUserRankInfo& entry);

private:
    RichLabel* m_LblPower = nullptr;
};

/// A player of the arena's segment ranking, with the segment their score reaches.
class PanelPvPSegmentRankItem final : public PvPRankRowBase {
public:
    QF_RTTI(PanelPvPSegmentRankItem, PvPRankRowBase);

    bool postAttachedFromXml() override;
    void setupUi(const TowerUserRankInfo& entry);

private:
    Picture* m_PicSegment = nullptr;
    RichLabel* m_LblSegment = nullptr;
};

/// The season's two rankings of the real-time arena, one a tab, with the player's own place and the time left.
class MsgBoxPvPRank final : public MsgBox<MsgBoxPvPRank> {
public:
    QF_RTTI(MsgBoxPvPRank, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/pvp_ranking.ui";
    /// The not-joined sentence wraps inside this share of its panel.
    static constexpr float kNoJoinShare = 0.8f;

    bool postAttachedFromXml() override;
    void updateUi();

protected:
    void onShow() override;
    void onClose() override;

private:
    void onTabBarChanged();
    void onCountDown();
    void updateTime();
    void updateSelfRank(int32_t tab);

    TabBar* m_TabBar = nullptr;
    RichLabel* m_LblTime = nullptr;
    RichLabel* m_LblSelfRank = nullptr;
    RichLabel* m_LblSelfRankTag = nullptr;
    Picture* m_PicEmptyScore = nullptr;
    Picture* m_PicEmptySegment = nullptr;
    RowList<PanelPvPScoreRankItem> m_scoreRows;
    RowList<PanelPvPSegmentRankItem> m_segmentRows;
};

} // namespace qf
