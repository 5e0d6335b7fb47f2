#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/MsgBox.h"

namespace qf {

class AcitvityPieceFastList;
class ButtonCD;

/// Ranks the players of the plunder event by the event's pieces that they hold. It asks for the ranking each time it
/// shows, and the player may ask again now and then.
class MsgBoxActivityPieceRank final : public MsgBox<MsgBoxActivityPieceRank> {
public:
    QF_RTTI(MsgBoxActivityPieceRank, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/card_piece_rank.ui";
    static constexpr int kRefreshSeconds = 5;

    bool postAttachedFromXml() override;

private:
    void onShow() override;
    void onBtnRefreshClicked();
    void updateRankList();

    AcitvityPieceFastList* m_RankFastList = nullptr;
    Panel* m_PanelRankTip = nullptr;
    ButtonCD* m_BtnRefresh = nullptr;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
