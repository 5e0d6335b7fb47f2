/*
 * Declares the box for one star chest, which keeps only the map id and chest index from setupUi
 * and reads the award and its claim state anew when needed.
 */
#pragma once

#include "game/common/model/DefineConfig.h"
#include "game/common/view/MsgBox.h"

namespace qf {

class ButtonReward;
class RichLabel;

/// What a star chest holds, and the button that claims it.
class MsgBoxStarAward final : public MsgBox<MsgBoxStarAward> {
public:
    QF_RTTI(MsgBoxStarAward, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/dungeon_rewards.ui";

    bool postAttachedFromXml() override;
    void setupUi(int32_t mapId, size_t index);

private:
    // Items of a gift beyond this number are not shown.
    static constexpr size_t kNumRewards = 4;

    const DefineConfig::StarAward* findAward() const;
    void onShow() override;
    void onStarAwardUpdate();
    void onBtnOkClicked();

    int32_t m_mapId = 0;
    // Place among the map's awards, from 0; it also picks the chest's name.
    size_t m_index = 0;

    RichLabel* m_RichLabel = nullptr;
    RichLabel* m_LblTitle = nullptr;
    RichLabel* m_LblTip = nullptr;
    Button* m_BtnOk = nullptr;
    IWindow* m_Panel = nullptr;
    std::array<ButtonReward*, kNumRewards> m_rewardButtons{};
};

} // namespace qf
