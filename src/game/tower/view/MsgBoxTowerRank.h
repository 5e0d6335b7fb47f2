#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/MsgBox.h"
#include "gui/layout/RowList.h"
#include "protocol/records/Ranking.h"

namespace qf {

class List;
class Picture;
class PictureCard;
class RichLabel;
class TabBar;
struct HandlerTowerEvent;

/// A player of a tower ranking.
class TowerRankItem final : public Panel {
public:
    QF_RTTI(TowerRankItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const TowerUserRankInfo& entry);

private:
    void onBtnHeadClicked();

    int64_t m_playerId = 0;
    Picture* m_PicRankIcon = nullptr;
    RichLabel* m_LblRank = nullptr;
    PictureCard* m_PicHead = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblLevel = nullptr;
    RichLabel* m_LblPower = nullptr;
    RichLabel* m_LblScore = nullptr;
    Picture* m_PicBg = nullptr;
};

/// The tower's two rankings: this season's, with the player's own place and the list scrolled to it, and the other.
class MsgBoxTowerRank final : public MsgBox<MsgBoxTowerRank> {
public:
    QF_RTTI(MsgBoxTowerRank, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/sky_arena_rank.ui";

    bool postAttachedFromXml() override;
    void setupUi();

    /// Where a list stands to show the row at `rowTop` first, without passing its end.
    static float scrollTarget(float rowTop, float listHeight, float contentHeight);

protected:
    void onShow() override;

private:
    void onDataUpdate(const HandlerTowerEvent& event);
    void requestCurrentTab();
    bool isFirstTab() const;

    RichLabel* m_LblCD = nullptr;
    TabBar* m_TbrGroup = nullptr;
    RichLabel* m_LblRank = nullptr;
    List* m_ListRank0 = nullptr;
    List* m_ListRank1 = nullptr;
    RowList<TowerRankItem> m_rows0;
    RowList<TowerRankItem> m_rows1;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
