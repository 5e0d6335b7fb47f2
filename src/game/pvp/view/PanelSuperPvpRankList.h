#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/PanelScreen.h"
#include "gui/controls/FastScroll.h"
#include "protocol/messages/PeakArena.h"

#include <vector>

namespace qf {

class Picture;
class PictureCard;
class RichLabel;

/// A player of the peak arena's top list: medal or place, avatar, name, level and the hourly score of the place.
class PanelSuperPvpRankItem final : public Panel {
public:
    QF_RTTI(PanelSuperPvpRankItem, Panel);
    QF_COPIED_FROM_LAYOUT_STATE(PanelSuperPvpRankItem);

    bool postAttachedFromXml() override;
    void setupUi(const PeakArenaUserRankInfo& player);

private:
    void onPicHeadClicked();

    Picture* m_PicRankIcon = nullptr;
    RichLabel* m_LblRank = nullptr;
    PictureCard* m_PicHead = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblLevel = nullptr;
    RichLabel* m_LblSuperPvpScore = nullptr;
    int64_t m_playerId = 0;
};

/// The top list's rows, made as they scroll into view from the first row of the layout.
class SuperPvpRankFastList final : public FastScroll {
public:
    QF_RTTI(SuperPvpRankFastList, FastScroll);

    void addDataList(const std::vector<PeakArenaUserRankInfo>& players);
    void removeAllChild();

protected:
    bool onChildrenDataChanged(int index, IWindow* item) override;
    std::unique_ptr<IWindow> cloneChild() override;

private:
    std::vector<PeakArenaUserRankInfo> m_players;
};

/// The peak arena's top players, with the player's own place and hourly score.
class PanelSuperPvpRankList final : public ScreenPanel {
public:
    QF_RTTI(PanelSuperPvpRankList, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/super_pvp_rank.ui";

    bool postAttachedFromXml() override;
    void updateSelfRank();
    void updateRankList();

private:
    void onRankListUpdate();

    SuperPvpRankFastList* m_ListRank = nullptr;
    RichLabel* m_LblRank = nullptr;
    RichLabel* m_LblMyRank = nullptr;
    RichLabel* m_LblSuperPvpScore = nullptr;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

struct ScreenSuperPvpRankList final : PanelScreen<PanelSuperPvpRankList, ScreenId::SuperPvpRankList> {
    QF_RTTI(ScreenSuperPvpRankList, VykScreen);
};

} // namespace qf
