#pragma once

#include "game/champion/view/ChampionRewardStrip.h"
#include "game/common/view/CountedRowList.h"
#include "gui/core/Panel.h"

namespace qf {

class Button;
class ButtonReward;
class Picture;
class PictureCard;
class RichLabel;
class Sprite;

/// A grade of the final ranking: its rank and rewards, and for the first two the champion and the runner-up.
class PanelChampionRankItem final : public Panel {
public:
    QF_RTTI(PanelChampionRankItem, Panel);
    QF_COPIED_FROM_LAYOUT_STATE(PanelChampionRankItem);
    /// Rows above this one show their rank in numbers; the first two show the players who hold it.
    static constexpr int32_t kPlacesShown = 2;

    bool postAttachedFromXml() override;
    void setupUi(int32_t index);

private:
    Picture* m_PicRankIcon = nullptr;
    RichLabel* m_LblRank = nullptr;
    IWindow* m_PicHeadBg = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblLevel = nullptr;
    PictureCard* m_PicHead = nullptr;
    ChampionRewardStrip m_rewards;
    int32_t m_rowIndex = 0;
};

/// A place of the bet ranking, found by its rank: the player who holds it with his points, or nobody yet, and the
/// rank's rewards.
class PanelChampBetRankItem final : public Panel {
public:
    QF_RTTI(PanelChampBetRankItem, Panel);
    QF_COPIED_FROM_LAYOUT_STATE(PanelChampBetRankItem);

    bool postAttachedFromXml() override;
    void setupUi(int32_t index);

private:
    Picture* m_PicRankIcon = nullptr;
    RichLabel* m_LblRank = nullptr;
    IWindow* m_PicHeadBg = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblLevel = nullptr;
    PictureCard* m_PicHead = nullptr;
    RichLabel* m_RankNoOne = nullptr;
    RichLabel* m_LbBet = nullptr;
    ChampionRewardStrip m_rewards;
    int32_t m_betRank = 0;
};

/// A step of the bet points: the points it needs, its rewards and its own claim.
class PanelChampionBetRankAwardItem final : public Panel {
public:
    QF_RTTI(PanelChampionBetRankAwardItem, Panel);
    QF_COPIED_FROM_LAYOUT_STATE(PanelChampionBetRankAwardItem);

    bool postAttachedFromXml() override;
    void setupUi(int32_t index);

private:
    void onBtnGetAwardClicked();

    RichLabel* m_LbBet = nullptr;
    Button* m_BtnGetAward = nullptr;
    Sprite* m_SpriteEffect = nullptr;
    ChampionRewardStrip m_rewards;
    int32_t m_rowIndex = 0;
};

class ChampionRankFastList final : public CountedRowList<PanelChampionRankItem> {
public:
    QF_RTTI(ChampionRankFastList, FastScroll);
};

class ChampBetRankFastList final : public CountedRowList<PanelChampBetRankItem> {
public:
    QF_RTTI(ChampBetRankFastList, FastScroll);
};

class ChampionBetRankAwardList final : public CountedRowList<PanelChampionBetRankAwardItem> {
public:
    QF_RTTI(ChampionBetRankAwardList, FastScroll);
};

} // namespace qf
