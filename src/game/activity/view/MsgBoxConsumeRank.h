#pragma once

#include "game/common/view/MsgBox.h"
#include "gui/layout/RowList.h"

namespace qf {

class Button;
class ButtonReward;
class ConsumeRankFastList;
class Picture;
class RichLabel;
class Sprite;

/// The spending ranking: the ranked players with their spending and rewards, the player's own place, spending and
/// reward, the countdown of whichever window runs, and the claim once the ranking is settled.
class MsgBoxConsumeRank final : public MsgBox<MsgBoxConsumeRank> {
public:
    QF_RTTI(MsgBoxConsumeRank, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/diamond_ranking.ui";

    bool postAttachedFromXml() override;
    void updateUi();

private:
    void onShow() override;
    void onCountDown();
    void showCountdown(int64_t now);
    void showClaim();
    void showOwnRank();
    void onBtnGetAwardClicked();

    RichLabel* m_LblTime = nullptr;
    ConsumeRankFastList* m_ConsumeRankFastList = nullptr;
    Picture* m_PicEmpty = nullptr;
    IWindow* m_LstReward = nullptr;
    RowList<ButtonReward> m_rewards;
    RichLabel* m_LblTip = nullptr;
    RichLabel* m_LblSelfRank = nullptr;
    RichLabel* m_LblSelfRankTag = nullptr;
    Sprite* m_SpriteEffect = nullptr;
    Button* m_BtnGetAward = nullptr;
    RichLabel* m_LblReward = nullptr;
};

} // namespace qf
