/*
 * Fills an offer of pieces with its price and the player's stock, then reports the decision when
 * it closes. Either setupUi sets the price in its own kind of money and passes the rest to
 * resetUi. Buying and closing both end in closeModal, so the caller learns the choice from the one
 * event that onClose sends.
 */
#include "game/shop/view/MsgBoxBuyPiece.h"

#include "base/Translate.h"
#include "game/common/view/MoneyButton.h"
#include "game/shop/model/HandlerMall.h"

namespace qf {
namespace {

// Holding 3 of 10 gives #0 = 3 and #1 = 10; the count turns green once the piece is exchangeable.
// A null piece gives an empty text.
std::string describeStock(const HandlerMall::ST_CARD_PIECE_tag* piece) {
    constexpr std::string_view kTooFew =
        "<font color='cs_title_color_01'>Fragment: </font> #0<font color='cs_yellowTxt02'>/#1</font>";
    constexpr std::string_view kEnough = "<font color='cs_title_color_01'>Fragment: </font><font color = "
                                         "'cs_GreenTxt'> #0</font><font color='cs_yellowTxt02'>/#1</font>";
    return piece ? tr(piece->isExchangeable() ? kEnough : kTooFew, piece->count, piece->exchangeNum) : "";
}

} // namespace

bool MsgBoxBuyPiece::postAttachedFromXml() {
    PieceOfferBox::postAttachedFromXml();
    m_BtnBuy->setFunctionText(tr("PIECE_OFFER_BUY"));
    return true;
}

void MsgBoxBuyPiece::setupUi(int defId, int count, bool isHero, EShopMoney money, int price) {
    m_BtnBuy->setNum(price, money, {.forceVisible = true});
    resetUi(defId, count, isHero);
}

void MsgBoxBuyPiece::setupUi(int defId, int count, bool isHero, int price) {
    m_BtnBuy->setNum(price, {.forceVisible = true});
    resetUi(defId, count, isHero);
}

void MsgBoxBuyPiece::resetUi(int defId, int count, bool isHero) {
    const HandlerMall& mall = *HandlerMall::getInstance();
    showSubject(defId, isHero);
    m_LblNum->setText(formatText("X#0", count));
    m_LblInfo->setText(describeStock(isHero ? mall.getHeroPieceByDefId(defId) : mall.getCardPieceByDefId(defId)));
}

void MsgBoxBuyPiece::onBtnBuy() {
    // Set before closing, because onClose sends this flag; onShow clears it again for the next
    // offer.
    m_isConfirmed = true;
    closeModal();
}

void MsgBoxBuyPiece::onClose() {
    dispatchEvent(MsgBoxBuyPieceEvent::MSGBOXBUYPIECE_CONFIRM, {.confirmed = m_isConfirmed});
}

} // namespace qf
