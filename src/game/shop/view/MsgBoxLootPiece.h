#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/MsgBox.h"
#include "game/shop/view/LootPieceTarget.h"
#include "gui/layout/RowList.h"

namespace qf {

class ButtonCD;
struct HandlerLootPieceEvent;

/// The players who may be hunted for one piece of the plunder event. A hunt that the server accepts starts its
/// battle, even where the box was closed before the answer came; one that it refuses says why and leaves the box open
/// for another target.
class MsgBoxLootPiece final : public MsgBox<MsgBoxLootPiece> {
public:
    QF_RTTI(MsgBoxLootPiece, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/card_piece_loot.ui";
    static constexpr int kRefreshSeconds = 10;

    bool postAttachedFromXml() override;

    /// The piece that the next targets and hunts are for.
    void setPiece(E_PIECE_TYPE type, int32_t pieceDefId);
    /// Fills the box from the handler's targets; the caller then shows it.
    void setupUi();
    /// Takes the oldest of the box's refreshes on their way, whose targets have come: true where the list that came
    /// answers the box's own refresh rather than a search of the page. Answers come in the order asked.
    bool takeRefreshAnswer();
    /// The page that hears the answers has gone: whatever comes of the refreshes on their way is heard by nobody, so
    /// the page's next search is not taken for one of them.
    void forgetRefreshes() { m_refreshesAwaited = 0; }

    void onGameReset() override { forgetRefreshes(); }

private:
    void onShow() override;
    void onClose() override;
    void onBtnRefreshClicked();
    void onLootTargetResult(const HandlerLootPieceEvent& event);

    PictureCard* m_PicCard = nullptr;
    RichLabel* m_LblPower = nullptr;
    RichLabel* m_LblLevel = nullptr;
    ButtonCD* m_BtnRefresh = nullptr;
    IWindow* m_List = nullptr;
    RowList<LootPieceTarget> m_targets;

    E_PIECE_TYPE m_pieceType = E_PIECE_TYPE::None;
    int32_t m_pieceDefId = 0;
    int m_refreshesAwaited = 0;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
