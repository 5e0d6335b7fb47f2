#pragma once

#include "game/cards/view/ButtonReward.h"
#include "game/common/model/Guard.h"
#include "game/common/view/MsgBox.h"
#include "gui/layout/RowList.h"
#include "protocol/messages/FactionWarRewards.h"

#include <vector>

namespace qf {

class Button;
class Picture;
class ProgressBarH;
class RichLabel;
class TabBar;

/// The row of a tier's rewards.
void showWarRewards(RowList<ButtonReward>& buttons, const std::vector<BATTLE::Reward>& rewards);

/// One band of ranks and what it earns.
class PanelWarAwardRankItem final : public Panel {
public:
    QF_RTTI(PanelWarAwardRankItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const BATTLE::RankReward& tier, int category);

private:
    RichLabel* m_pLblRankZone = nullptr;
    RowList<ButtonReward> m_rewards;
};

/// One score or quest tier with its claim: claimable, out of reach, or claimed.
class PanelWarGetAwardItem final : public Panel {
public:
    QF_RTTI(PanelWarGetAwardItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const BATTLE::ScoreReward& tier, int category);

private:
    void showScoreTier();
    void showQuest();

    int m_category = BATTLE::kNoRewardCategory;
    int m_scoreNeeded = 0;
    RichLabel* m_RLItemRank = nullptr;
    Button* m_BtnClaim = nullptr;
    Picture* m_PicSelect = nullptr;
    IWindow* m_Panel_Exp = nullptr;
    ProgressBarH* m_PreViewBarHExp = nullptr;
    ProgressBarH* m_ProgressBarHExp = nullptr;
    RichLabel* m_LblPercent = nullptr;
    RichLabel* m_RLItemDes = nullptr;
    Picture* m_PicIcon_1 = nullptr;
    Picture* m_PicIcon_2 = nullptr;
    RowList<ButtonReward> m_rewards;
};

/// Every reward of the war on four tabs: the bands of the exploit and construction rankings, and the score and quest
/// tiers, which are claimed here. A line counts down the war's time left.
class MsgBoxWarAward final : public MsgBox<MsgBoxWarAward> {
public:
    QF_RTTI(MsgBoxWarAward, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/gassen_activity_award.ui";

    enum WAR_TABS : int { TAB_HONOR_RANK = 0, TAB_BUILD_RANK = 1, TAB_HONOR_AWARD = 2, TAB_TASK_AWARD = 3 };

    bool postAttachedFromXml() override;
    void showTab(int tab);

protected:
    void onShow() override;
    void onClose() override;

private:
    void initData();
    void updateUi();
    void reloadDataCD();

    int m_tab = TAB_HONOR_RANK;
    std::vector<BATTLE::ScoreReward> m_scoreRewards;
    std::vector<BATTLE::QuestReward> m_questRewards;
    std::vector<BATTLE::RankReward> m_exploitRanks;
    std::vector<BATTLE::RankReward> m_constructionRanks;
    TabBar* m_TabBar = nullptr;
    IWindow* m_PanelHonorRank = nullptr;
    IWindow* m_PanelHonorAward = nullptr;
    RichLabel* m_RLRankDes = nullptr;
    RichLabel* m_RLAwardDes = nullptr;
    RichLabel* m_RLAwardTime = nullptr;
    RowList<PanelWarAwardRankItem> m_rankItems;
    RowList<PanelWarGetAwardItem> m_awardItems;
    Guard m_countdown;
};

} // namespace qf
