#include "game/shop/model/HandlerMall.h"

#include "game/lobby/model/HandlerMisc.h"
#include "game/role/model/HandlerRole.h"
#include "protocol/messages/Artifacts.h"

namespace qf {

HandlerMall* HandlerMall::getInstance() {
    static HandlerMall instance;
    return &instance;
}

bool HandlerMall::initialize() {
    subscribe(&HandlerMall::onMsgInitCardPieces);
    subscribe(&HandlerMall::onMsgChangeCardPieces);
    subscribe(&HandlerMall::onExchangeCardRet);
    subscribe(&HandlerMall::onMsgArtifactPieceListRes);
    subscribe(&HandlerMall::onMsgArtifactPieceChangeRes);
    readPieceConfig(); // The game runs without them.
    return true;
}

void HandlerMall::terminate() {
    unsubscribeAll();
    clearAllEvents();
    reset();
}

bool HandlerMall::reset() {
    resetPieceOwn();
    return true;
}

void HandlerMall::exchangeCard(int defId, PieceStockKind kind) {
    MsgExchangeCard request;
    request.kind = kind;
    request.defId = defId;
    sendMessage(request);
}

void HandlerMall::onMsgInitCardPieces(const MsgOnQueryCardPieces& list) {
    if (list.kind == PieceStockKind::Card || list.kind == PieceStockKind::Hero) {
        for (const PieceStockEntry& entry : list.pieces)
            addPieces(list.kind, entry);
        dispatchEvent(list.kind == PieceStockKind::Card ? HandlerMallEvent::CARD_PIECE_INIT
                                                        : HandlerMallEvent::HERO_PIECE_INIT);
    }
    dispatchEvent(HandlerMallEvent::CARD_PIECE_UPDATE_EXCHANGABLE);
}

void HandlerMall::onMsgChangeCardPieces(const MsgChangeCardPieces& change) {
    changePieces(change.kind, {change.defId, change.owned, change.needed});
    dispatchEvent(change.kind == PieceStockKind::Card ? HandlerMallEvent::CARD_PIECE_UPDATE
                                                      : HandlerMallEvent::HERO_PIECE_UPDATE);
    dispatchEvent(HandlerMallEvent::CARD_PIECE_UPDATE_EXCHANGABLE);
}

void HandlerMall::onExchangeCardRet(const MsgExchangeCardRs& answer) {
    if (answer.result != PlainResult::Ok)
        return;
    dispatchEvent(answer.kind == PieceStockKind::Card ? HandlerMallEvent::CARD_PIECE_EXCHANGE
                                                      : HandlerMallEvent::HERO_PIECE_EXCHANGE,
                  {.value = answer.defId});
    HandlerMisc::requestAction(MsgLocAction::ACTION_TYPE::CardExchanged, static_cast<int64_t>(answer.kind));
}

void HandlerMall::onMsgArtifactPieceListRes(const MsgOnQueryArtifactPieces& list) {
    for (const ArtifactPieceEntry& entry : list.pieces)
        changeArtifactPieces(entry);
    HandlerRole::getInstance()->notifyRoleEvent(HandlerRoleEvent::CARDS_INFO_UPDATE);
}

void HandlerMall::onMsgArtifactPieceChangeRes(const MsgChangeArtifactPieces& change) {
    changeArtifactPieces(change.piece);
    HandlerRole::getInstance()->notifyRoleEvent(HandlerRoleEvent::CARDS_INFO_UPDATE);
}

} // namespace qf
