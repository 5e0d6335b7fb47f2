#pragma once

#include "game/champion/view/ChampionRewardStrip.h"
#include "gui/controls/FastScroll.h"
#include "gui/core/Panel.h"
#include "gui/layout/UiParser.h"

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
    /// Ranks up to this one show a medal.
    static constexpr int32_t kMedalRanks = 3;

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

/// The rows of one ranking, counted only: each row reads its own data from the tournament by its index.
template <class Item>
class ChampionRowList : public FastScroll {
public:
    void addDataList(int32_t count) {
        m_dataCount = count;
        if (getChildCount() > 0)
            setItemCount(count);
    }
    int32_t getDataCount() const { return m_dataCount; }

protected:
    bool onChildrenDataChanged(int index, IWindow* item) override {
        if (!item)
            return false;
        const bool inside = index >= 0 && index < m_dataCount;
        item->setVisible(inside);
        auto* row = dynamic_cast<Item*>(item);
        if (row && inside)
            row->setupUi(index);
        return row != nullptr;
    }

    std::unique_ptr<IWindow> cloneChild() override {
        const auto* sample = dynamic_cast<Item*>(getChildByIndex(0));
        return sample ? cloneWindow(*sample) : nullptr;
    }

private:
    int32_t m_dataCount = 0;
};

class ChampionRankFastList final : public ChampionRowList<PanelChampionRankItem> {
public:
    QF_RTTI(ChampionRankFastList, FastScroll);
};

class ChampBetRankFastList final : public ChampionRowList<PanelChampBetRankItem> {
public:
    QF_RTTI(ChampBetRankFastList, FastScroll);
};

class ChampionBetRankAwardList final : public ChampionRowList<PanelChampionBetRankAwardItem> {
public:
    QF_RTTI(ChampionBetRankAwardList, FastScroll);
};

} // namespace qf
