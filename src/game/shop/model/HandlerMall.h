#pragma once

#include "game/shop/model/PieceStock.h"
#include "net/IMsgHandler.h"

namespace qf {

struct MsgChangeArtifactPieces;
struct MsgOnQueryArtifactPieces;

struct HandlerMallEvent : Event<HandlerMallEvent> {
    QF_EVENT(CARD_PIECE_INIT);
    QF_EVENT(HERO_PIECE_INIT);
    QF_EVENT(CARD_PIECE_UPDATE);
    QF_EVENT(HERO_PIECE_UPDATE);
    /// With the definition that was made, like the next.
    QF_EVENT(CARD_PIECE_EXCHANGE);
    QF_EVENT(HERO_PIECE_EXCHANGE);
    /// After every list or change of card or hero pieces. Artifact pieces raise the player's CARDS_INFO_UPDATE.
    QF_EVENT(CARD_PIECE_UPDATE_EXCHANGABLE);

    int value = 0;
};

/// The shops and what they deal in.
// TODO(shop): the menus, draws, marks and refreshing shops
class HandlerMall final : public IMsgHandler, public PieceStock {
public:
    QF_RTTI(HandlerMall, IMsgHandler);

    static HandlerMall* getInstance();

    bool initialize() override;
    void terminate() override;
    bool reset() override;

    /// Asks for the card or hero in return for its pieces.
    static void exchangeCard(int defId, PieceStockKind kind);

private:
    HandlerMall() = default;

    void onMsgInitCardPieces(const MsgOnQueryCardPieces& list);
    void onMsgChangeCardPieces(const MsgChangeCardPieces& change);
    void onExchangeCardRet(const MsgExchangeCardRs& answer);
    void onMsgArtifactPieceListRes(const MsgOnQueryArtifactPieces& list);
    void onMsgArtifactPieceChangeRes(const MsgChangeArtifactPieces& change);
};

} // namespace qf
