#pragma once

#include "game/champion/view/ChampionRewardStrip.h"
#include "game/common/view/MsgBox.h"

#include <array>

namespace qf {

class Button;
class ChampBetRankFastList;
class ChampionBetRankAwardList;
class ChampionRankFastList;
class Picture;
class PictureMarking;
class RichLabel;
class Sprite;
class TabBar;

/// The tournament's leaderboards: the final ranking's grades, the bet ranking, and the steps of the bet points, with
/// the player's own standing, what it earns, and its claim. It follows the tournament for its whole life, so that it
/// is up to date whenever it shows; it opens on the tab last chosen.
class MsgBoxChampionRankList final : public MsgBox<MsgBoxChampionRankList> {
public:
    QF_RTTI(MsgBoxChampionRankList, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/card_king_Leaderboard.ui";

    enum Tab : int { TAB_FINAL_RANK = 0, TAB_BET_RANK = 1, TAB_SCORE_STEPS = 2, TAB_COUNT = 3 };

    bool postAttachedFromXml() override;
    /// Another account opens on the final ranking again.
    void onGameReset() override;
    int32_t getRewardType() const { return m_rewardType; }

    void updateSelfRank();
    void updateRankList();
    void updateBetRankList();
    void updateSignalRewardList();
    void updateBetSignalRewardList();
    void updateMyRankPoints();

protected:
    void onShow() override;

private:
    void onTabChanged();
    void onBtnRefreshClicked();
    void onBtnGetAwardClicked();
    void onScoreBuffClicked();
    void reloadDataCD();
    /// The self panel's own grade or rank, and the reward that it earns.
    WQXReward showOwnStanding(bool blocked);
    void showClaim(bool shown);

    TabBar* m_TabBar = nullptr;
    std::array<PictureMarking*, TAB_COUNT> m_marks{};
    ChampionRankFastList* m_ChampionRankFastList = nullptr;
    ChampBetRankFastList* m_ChampBetRankFastList = nullptr;
    ChampionBetRankAwardList* m_ChampionBetRankAwardList = nullptr;
    std::array<Picture*, TAB_COUNT> m_empty{};
    IWindow* m_PanelRankPoints = nullptr;
    RichLabel* m_LbMyPoints = nullptr;
    IWindow* m_PanelSelf = nullptr;
    RichLabel* m_LblSelfAllRank = nullptr;
    RichLabel* m_LblSelfRank = nullptr;
    RichLabel* m_LblSelfPoint = nullptr;
    RichLabel* m_LblScoreBuff = nullptr;
    Button* m_BtnGetAward = nullptr;
    Sprite* m_SpriteEffect = nullptr;
    RichLabel* m_LbCD = nullptr;
    ChampionRewardStrip m_rewards;
    int32_t m_rewardType = 1;
};

} // namespace qf
