#pragma once

#include "game/cards/view/PanelCommonRewardItem.h"
#include "game/common/view/MsgBox.h"
#include "gui/layout/RowList.h"

namespace qf {

/// The rewards of all game modes that the player can claim now.
class MsgBoxCommonReward final : public MsgBox<MsgBoxCommonReward> {
public:
    QF_RTTI(MsgBoxCommonReward, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/sky_glory_box.ui";

    bool postAttachedFromXml() override;

    void setupUi(const std::vector<COMMON_REWARD_tag>& rewards);

protected:
    void onShow() override;

private:
    void updateTimes();
    void onRewardSettled(const CommonRewardsEvent& event);

    RowList<PanelCommonRewardItem> m_lines;
};

} // namespace qf
