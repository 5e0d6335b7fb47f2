#pragma once

#include "game/common/view/MsgBox.h"
#include "gui/controls/FastScroll.h"
#include "protocol/messages/FactionWarRewards.h"

#include <vector>

namespace qf {

class Picture;
class PictureCard;
class RichLabel;
class TabBar;

/// One player of a war ranking: place, hero, name, level, and the figures of the tab in the list's tag.
class PanelWarRankItem final : public Panel {
public:
    QF_RTTI(PanelWarRankItem, Panel);
    QF_COPIED_FROM_LAYOUT_STATE(PanelWarRankItem);

    bool postAttachedFromXml() override;
    void setupUi(const BATTLE::RankInfo& row);

private:
    int m_heroId = 0;
    Picture* m_PicRankIcon = nullptr;
    RichLabel* m_LblRank = nullptr;
    PictureCard* m_PicHead = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblLevel = nullptr;
    RichLabel* m_RLMaxPower = nullptr;
    RichLabel* m_RLHighest = nullptr;
    RichLabel* m_RLBuilder = nullptr;
};

/// The rows of a war ranking, made as they scroll into view from the first row of the layout.
class WarRankFastList final : public FastScroll {
public:
    QF_RTTI(WarRankFastList, FastScroll);

    void addDataList(const std::vector<BATTLE::RankInfo>& rows);

protected:
    bool onChildrenDataChanged(int index, IWindow* item) override;
    std::unique_ptr<IWindow> cloneChild() override;

private:
    std::vector<BATTLE::RankInfo> m_rows;
};

/// The war's exploit and construction rankings, one a tab. Each opening and each tab asks for its list again.
class MsgBoxWarRank final : public MsgBox<MsgBoxWarRank> {
public:
    QF_RTTI(MsgBoxWarRank, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/gassen_rank_list.ui";

    bool postAttachedFromXml() override;
    void showTab(int tab);

protected:
    void onShow() override;

private:
    void onTabChanged();
    void onRankDataUpdate();

    int m_tab = 0;
    TabBar* m_TabBar = nullptr;
    WarRankFastList* m_RankFastList = nullptr;
};

} // namespace qf
