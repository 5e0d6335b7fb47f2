#pragma once

#include "game/common/view/MsgBox.h"
#include "gui/layout/RowList.h"
#include "protocol/records/Ranking.h"

#include <string_view>

namespace qf {

class ButtonReward;
class RichLabel;

/// One tier of the board game's rewards: its range of ranks or floors and what it gives.
class MonoPolyRewardTierRow : public Panel {
public:
    QF_RTTI(MonoPolyRewardTierRow, Panel);

    /// "#0" for a tier of one value, else "#0~#1".
    static std::string rangeOf(const RankAward& tier);

protected:
    void bindTier(std::string_view rangeId);
    void fill(const RankAward& tier, std::string_view rangeKey);

private:
    RichLabel* m_range = nullptr;
    RowList<ButtonReward> m_rewards;
};

class PanelMonoPolyRewardRankItem final : public MonoPolyRewardTierRow {
public:
    QF_RTTI(PanelMonoPolyRewardRankItem, MonoPolyRewardTierRow);

    bool postAttachedFromXml() override { return bindTier("m_LblRank"), true; }
    void setupUi(const RankAward& tier) { fill(tier, "MSGBOX_MONOPOLY_REWARD_RANK_ITEM_C_RANK_#0"); }
};

/// A floor's tier. Its claim is made elsewhere, so its button and mark stay hidden.
class PanelMonoPolyRewardFloorItem final : public MonoPolyRewardTierRow {
public:
    QF_RTTI(PanelMonoPolyRewardFloorItem, MonoPolyRewardTierRow);

    bool postAttachedFromXml() override;
    void setupUi(const RankAward& tier);

private:
    IWindow* m_BtnClaim = nullptr;
    IWindow* m_PicDone = nullptr;
};

/// The tiers of the board game's rank and floor rewards, a tab each. It only shows them.
class MsgBoxMonoPolyReward final : public MsgBox<MsgBoxMonoPolyReward> {
public:
    QF_RTTI(MsgBoxMonoPolyReward, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/monopoly_activity_reward.ui";

    bool postAttachedFromXml() override;
    void updateUi();

protected:
    void onShow() override;

private:
    RowList<PanelMonoPolyRewardRankItem> m_rankRows;
    RowList<PanelMonoPolyRewardFloorItem> m_floorRows;
};

} // namespace qf
