#pragma once

#include "game/common/view/MsgBox.h"
#include "gui/layout/RowList.h"
#include "protocol/records/Ranking.h"

namespace qf {

class Button;
class ButtonReward;
class DataSourceLabel;
class Picture;
class PictureMarking;
class RichLabel;
class TabBar;

/// A row of the arena's rewards: its caption and a list of reward buttons made from the first one of its layout.
class PvPRewardRowBase : public Panel {
public:
    QF_RTTI(PvPRewardRowBase, Panel);

    bool postAttachedFromXml() override;

protected:
    void showRewards(const std::vector<RewardItem>& rewards);
    /// False if the bag has no room for one of them: the check has warned.
    bool haveRoomForRewards() const;

private:
    RowList<ButtonReward> m_rewards;
};

/// The rewards of a range of ranks.
class PanelPvPRewardRankItem final : public PvPRewardRowBase {
public:
    QF_RTTI(PanelPvPRewardRankItem, PvPRewardRowBase);

    bool postAttachedFromXml() override;
    void setupUi(const RankAward& award);

    static std::string rankText(const RankAward& award);

private:
    RichLabel* m_LblRank = nullptr;
};

/// The rewards of a segment.
class PanelPvPRewardSegmentItem final : public PvPRewardRowBase {
public:
    QF_RTTI(PanelPvPRewardSegmentItem, PvPRewardRowBase);

    bool postAttachedFromXml() override;
    void setupUi(const ScoreAward& award);

private:
    Picture* m_PicIcon = nullptr;
    RichLabel* m_LblSegment = nullptr;
};

/// The rewards of a rating, claimed here once it is reached.
class PanelPvPRewardBattleItem final : public PvPRewardRowBase {
public:
    QF_RTTI(PanelPvPRewardBattleItem, PvPRewardRowBase);

    bool postAttachedFromXml() override;
    void setupUi(const ScoreAward& award);

private:
    void onBtnClaimClicked();

    int32_t m_awardId = 0;
    RichLabel* m_LblScore = nullptr;
    Button* m_BtnClaim = nullptr;
    Picture* m_PicSelect = nullptr;
};

/// The season's rewards of the real-time arena, by rank, by segment and by rating, one a tab.
class MsgBoxPvPReward final : public MsgBox<MsgBoxPvPReward> {
public:
    QF_RTTI(MsgBoxPvPReward, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/pvp_reward.ui";
    /// The rating rewards' tab, the only one that shows the player's rating.
    static constexpr int kBattleTab = 2;

    bool postAttachedFromXml() override;
    void updateUi();

protected:
    void onShow() override;
    void onClose() override;

private:
    void onTabChanged();
    void onCountDown();
    void updateTime();

    TabBar* m_TabBar = nullptr;
    PictureMarking* m_PicRewardMark = nullptr;
    DataSourceLabel* m_PicCashBg = nullptr;
    RichLabel* m_LblTime = nullptr;
    Picture* m_PicEmptyRank = nullptr;
    Picture* m_PicEmptySegment = nullptr;
    Picture* m_PicEmptyBattle = nullptr;
    RowList<PanelPvPRewardRankItem> m_rankRows;
    RowList<PanelPvPRewardSegmentItem> m_segmentRows;
    RowList<PanelPvPRewardBattleItem> m_battleRows;
};

} // namespace qf
