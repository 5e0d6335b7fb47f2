#pragma once

#include "game/common/model/AskedAbout.h"
#include "game/shop/model/PieceExchange.h"
#include "gui/core/Panel.h"

namespace qf {

class Button;
class ButtonCardHeadPiece;
class ButtonHeroHeadPiece;
class RichLabel;
struct MsgBoxEvent;

/// A card's or hero's pieces on the piece screen, with the exchange for the whole. Universal pieces may make up what
/// is missing above three stars, and the player is asked before they are spent; one who owns the hero is offered
/// its upgrade instead.
class PanelPieceItem final : public Panel {
public:
    QF_RTTI(PanelPieceItem, Panel);
    QF_COPIED_FROM_LAYOUT_STATE(PanelPieceItem);

    bool postAttachedFromXml() override;
    /// An empty record leaves the cell as it was.
    void setupUi(const PIECE_INFO_tag& piece);
    const PIECE_INFO_tag& getPiece() const { return m_piece; }

private:
    void exchangePiece();
    void exchangeCard();
    void exchangeHero();
    void onOwnedHeroAnswer(const MsgBoxEvent& answer);
    void requestExchangeHero();
    void showCardPieceInfo();
    void showHeroPieceInfo();

    PIECE_INFO_tag m_piece;
    int m_ownedHeroId = 0;
    /// The pieces that the hero exchange under way asks about: the cell may show others by the time it is answered.
    AskedAbout<PIECE_INFO_tag> m_asked;

    ButtonCardHeadPiece* m_PicCardPiece = nullptr;
    ButtonHeroHeadPiece* m_PicHeroPiece = nullptr;
    RichLabel* m_LbName = nullptr;
    RichLabel* m_LbNum = nullptr;
    Button* m_BtnExchange = nullptr;
};

} // namespace qf
