#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/MsgBox.h"
#include "gui/layout/RowList.h"
#include "protocol/messages/Tower.h"

#include <array>

namespace qf {

class ButtonReward;
class Picture;
class RichLabel;
struct HandlerTowerEvent;

/// Up to seven rewards of an award, in a row of buttons.
class TowerRewardCells {
public:
    static constexpr size_t kCells = 7;

    void bind(IWindow& row);
    /// Kinds that are no reward take no button and leave no gap.
    void show(const std::vector<RewardItem>& rewards);
    static bool isShown(const RewardItem& reward);

private:
    std::array<ButtonReward*, kCells> m_cells{};
};

/// A rank band and what it wins.
class TowerRankRewardItem final : public Panel {
public:
    QF_RTTI(TowerRankRewardItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const TowerRankAwardEx& award);
    /// "#0" for a single rank, "#0 ~ #1" for a band.
    static std::string bandText(int32_t first, int32_t last);

private:
    RichLabel* m_LblRank = nullptr;
    TowerRewardCells m_cells;
};

/// A score to reach, what it wins, and its claim.
class TowerScoreRewardItem final : public Panel {
public:
    QF_RTTI(TowerScoreRewardItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const TowerScoreAwardEx& award);

private:
    void onBtnClaimClicked();

    int32_t m_awardId = 0;
    RichLabel* m_LblScore = nullptr;
    Picture* m_PicDone = nullptr;
    Button* m_BtnClaim = nullptr;
    TowerRewardCells m_cells;
};

class PanelTowerRankReward final : public Panel {
public:
    QF_RTTI(PanelTowerRankReward, Panel);

    bool postAttachedFromXml() override;
    /// A table that the handler holds empty leaves the rows as they were.
    void updateUi();

private:
    RowList<TowerRankRewardItem> m_rows;
};

class PanelTowerScoreReward final : public Panel {
public:
    QF_RTTI(PanelTowerScoreReward, Panel);

    bool postAttachedFromXml() override;
    void updateUi();
    void updateCD();

private:
    RichLabel* m_LblCD = nullptr;
    RowList<TowerScoreRewardItem> m_rows;
};

/// The tower's awards: by final rank, and by score, where each is claimed.
class MsgBoxTowerReward final : public MsgBox<MsgBoxTowerReward> {
public:
    QF_RTTI(MsgBoxTowerReward, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/sky_arena_awards.ui";

    bool postAttachedFromXml() override;
    void setupUi();

protected:
    void onShow() override;
    void onClose() override;

private:
    void onDataUpdate(const HandlerTowerEvent& event);

    PanelTowerRankReward* m_Panel0 = nullptr;
    PanelTowerScoreReward* m_Panel1 = nullptr;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
