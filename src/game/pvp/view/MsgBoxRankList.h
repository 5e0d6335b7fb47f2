#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/MsgBox.h"
#include "gui/controls/FastScroll.h"
#include "protocol/records/Ladder.h"

namespace qf {

class Picture;
class PictureCard;
class RichLabel;
struct HandlerPvpEvent;

/// One player of the ladder's top list: a medal or the rank, the avatar that opens the profile, and the figures.
class PanelRankItem final : public Panel {
public:
    QF_RTTI(PanelRankItem, Panel);
    QF_COPIED_FROM_LAYOUT_STATE(PanelRankItem);

    bool postAttachedFromXml() override;
    void setupUi(const ChallengeUserRankInfo& entry);

private:
    int64_t m_playerId = 0;
    Picture* m_PicRankIcon = nullptr;
    RichLabel* m_LblRank = nullptr;
    PictureCard* m_PicHead = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblLevel = nullptr;
    RichLabel* m_LblWinRate = nullptr;
    RichLabel* m_LblPower = nullptr;
    RichLabel* m_LblTotalBattle = nullptr;
};

/// The top list's rows, made as they scroll into view from the first row of the layout.
class RankFastList final : public FastScroll {
public:
    QF_RTTI(RankFastList, FastScroll);

    void addDataList(const std::vector<ChallengeUserRankInfo>& entries);

protected:
    bool onChildrenDataChanged(int index, IWindow* item) override;
    std::unique_ptr<IWindow> cloneChild() override;

private:
    std::vector<ChallengeUserRankInfo> m_entries;
};

/// The ladder's top list, and the player's own rank.
class MsgBoxRankList final : public MsgBox<MsgBoxRankList> {
public:
    QF_RTTI(MsgBoxRankList, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/msgbox_rank_list.ui";

    bool postAttachedFromXml() override;

protected:
    void onShow() override;

private:
    void onRankListUpdate(const HandlerPvpEvent& event);

    RankFastList* m_RankFastList = nullptr;
    RichLabel* m_LblMyRank = nullptr;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
