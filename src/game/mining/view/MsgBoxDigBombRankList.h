#pragma once

#include "game/common/model/Guard.h"
#include "game/common/view/MsgBox.h"
#include "gui/layout/RowList.h"
#include "protocol/records/RankPage.h"

namespace qf {

class Button;
class ButtonReward;
class List;
class Picture;
class PictureCard;
class RichLabel;
class TabBar;
struct HandlerDigBombEvent;

/// A player of the dig rooms' ranking.
class PanelDigBombRankSelfItem final : public Panel {
public:
    QF_RTTI(PanelDigBombRankSelfItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const WQXUserBetScoreInfo& entry);

private:
    Picture* m_PicBg = nullptr;
    Picture* m_PicRankIcon = nullptr;
    RichLabel* m_LblRank = nullptr;
    RichLabel* m_LblName = nullptr;
    PictureCard* m_PicHead = nullptr;
    RichLabel* m_LblScore = nullptr;
};

/// A tier of the dig rooms' rank rewards: its ranks and what they give.
class PanelDigBombRankRewardItem final : public Panel {
public:
    QF_RTTI(PanelDigBombRankRewardItem, Panel);
    /// Where the reward buttons stand in their row.
    static constexpr float kRewardStep = 69;
    static constexpr float kRewardX = -23;
    static constexpr float kRewardY = -22;

    bool postAttachedFromXml() override;
    void setupUi(const WQXReward& tier);

private:
    RichLabel* m_LblRank = nullptr;
    RowList<ButtonReward> m_rewards;
};

/// The dig rooms' ranking, with the player's place and the claim of the rank reward, and the reward tiers; each page
/// counts down to the reward period or to its end.
class MsgBoxDigBombRankList final : public MsgBox<MsgBoxDigBombRankList> {
public:
    QF_RTTI(MsgBoxDigBombRankList, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/different_degree_rank.ui";

    bool postAttachedFromXml() override;
    void setupUi();
    void onCountDown();

protected:
    void onShow() override;

private:
    void onDataUpdate(const HandlerDigBombEvent& event);
    void updateClaimButton();
    void onTabChanged();

    TabBar* m_TabBar = nullptr;
    List* m_ListReward = nullptr;
    RowList<PanelDigBombRankRewardItem> m_tiers;
    Picture* m_PicRankRewardEmpty = nullptr;
    RichLabel* m_LblRewardTime = nullptr;
    List* m_ListRank = nullptr;
    RowList<PanelDigBombRankSelfItem> m_players;
    Picture* m_PicRankSelfEmpty = nullptr;
    RichLabel* m_LblSelfTime = nullptr;
    Button* m_BtnClaim = nullptr;
    RichLabel* m_LblRankSelfTag = nullptr;
    RichLabel* m_LblRankSelf = nullptr;
    RichLabel* m_LblRankScore = nullptr;
};

} // namespace qf
