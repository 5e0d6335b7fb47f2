/*
 * Shows the special-piece event: the card, the pieces held against those needed, and the dates.
 * refreshSpecialPiecesInfo fills the whole tab from a record and remembers whether the pieces
 * suffice; an exchange result rewrites the count alone. Whether the tab is offered is asked of
 * HandlerActivity at each call, so it follows the window without a refresh. The exchange itself
 * happens on another screen, which the button opens.
 */
#include "game/activity/view/PanelExchangeCard.h"

#include "base/StringBuilder.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/common/model/ScreenId.h"
#include "game/common/view/ScreenMgr.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"
#include "net/HandlerHeartbeat.h"

namespace qf {
namespace {

HandlerActivity& activity() {
    return *HandlerActivity::getInstance();
}

// The time is written with the server's zone offset, so the dates do not depend on the device's
// zone.
std::string zoneTime(int64_t time) {
    return TimeUtil::getTimeOfZoneStringMDHM(time, HandlerHeartbeat::getInstance()->getServerTimeOfZoneInSecs());
}

} // namespace

bool PanelExchangeCard::postAttachedFromXml() {
    m_CardBig = bindButton<ButtonCard>("m_Panel1/m_CardBig", &PanelExchangeCard::onCardClicked);
    m_LblName = bind<RichLabel>("m_Panel/m_RichLabel/m_LblName");
    m_LblExTime = bind<RichLabel>("m_Panel/m_RichLabel1/m_LblExTime");
    m_LblNum = bind<RichLabel>("m_Panel/m_RichLabel2/m_LblNum");
    bindButton("m_Panel/m_BtnExchange", &PanelExchangeCard::onBtnExchangeClicked);
    m_handlerEvents.listen(activity(), HandlerActivityEvent::CARDPIECE_EXCHANG_RESULT,
                           &PanelExchangeCard::onCardPieceInfoUpdate);
    return true;
}

// With 3 of 10 held the text is "3/10", and the 3 keeps the label's own colour. From 10 of 10 on,
// as with 12 of 10, the first number is green. The needed part has the same colour in both cases.
std::string PanelExchangeCard::countText(int32_t owned, int32_t needed) {
    if (owned < needed)
        return formatMarkup("#0<font color='cs_yellowTxt02'>/#1</font>", owned, needed);
    return formatMarkup("<font color='cs_GreenTxt'>#0</font><font color='cs_yellowTxt02'>/#1</font>", owned, needed);
}

void PanelExchangeCard::refreshSpecialPiecesInfo(const SpecialPiecesInfo& info) {
    CardData card;
    // For a card id that cannot be resolved the picture and name stay as they were, but the count
    // and the dates below are still updated.
    if (card.initWithCardDefId(info.cardDefId, true)) {
        m_CardBig->setCardData(card, GameDefine::CARD_SIZE::Combat);
        m_LblName->setText(escapeMarkup(card.m_sDisplayName));
    }
    m_LblNum->setText(countText(info.ownedCount, info.needCount));
    m_exchangeable = info.ownedCount >= info.needCount;
    m_LblExTime->setText(trMarkup("#0~#1", zoneTime(info.startTime), zoneTime(info.endTime)));
}

bool PanelExchangeCard::isOffered() const {
    return activity().isSpecialPieceWindowOpen();
}

int32_t PanelExchangeCard::getMarking() const {
    // Two sources meet here: the window is asked for now, while m_exchangeable dates from the last
    // record shown.
    return activity().isSpecialPieceWindowOpen() && m_exchangeable ? 1 : 0;
}

void PanelExchangeCard::onCardPieceInfoUpdate() {
    const SpecialPieceExchange& exchange = activity().getLastSpecialPieceExchange();
    m_LblNum->setText(countText(exchange.ownedCount, exchange.needCount));
}

void PanelExchangeCard::onBtnExchangeClicked() {
    ScreenMgr::getInstance()->pushScreen(ScreenId::CardPiece);
}

void PanelExchangeCard::onCardClicked() {
    MsgBoxCardView::open(m_CardBig->getCardData(), {.mode = CardViewMode::Navigate});
}

} // namespace qf
