/*
 * Lets the player choose how many card pieces to trade, shows what they bring and sends the trade
 * after a confirmation. The chosen count lives in m_count, starts at the number held and is not
 * tied to it again until OK is pressed.
 */
#include "game/activity/view/MsgBoxSevenDayChipTrader.h"

#include "base/Translate.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/cards/view/ButtonReward.h"
#include "game/common/model/Prompts.h"
#include "game/shop/model/HandlerMall.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"

#include <limits>

namespace qf {
namespace {

HandlerActivity& activity() {
    return *HandlerActivity::getInstance();
}

/// The record of the event's card pieces, with the count held; null while the player has none of the kind.
const PieceStock::ST_CARD_PIECE_tag* pieces() {
    return HandlerMall::getInstance()->getCardPieceByDefId(activity().getSevenDay().pieceCardId);
}

// Holding no record of the kind counts as zero pieces.
int32_t owned() {
    const auto* record = pieces();
    return record ? record->count : 0;
}

} // namespace

bool MsgBoxSevenDayChipTrader::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxSevenDayChipTrader::closeModal);
    bindButton("m_BtnOk", &MsgBoxSevenDayChipTrader::onBtnOkClicked);
    bindButton("m_BtnInc", &MsgBoxSevenDayChipTrader::onBtnIncClicked);
    bindButton("m_BtnDec", &MsgBoxSevenDayChipTrader::onBtnDecClicked);
    m_BtnReward = bind<ButtonReward>("m_BtnReward");
    m_EditBox = bind<RichLabel>("m_EditBox");
    m_LblTotal = bind<RichLabel>("m_LblTotal");
    return true;
}

void MsgBoxSevenDayChipTrader::onShow() {
    whileShown().listen(activity(), HandlerActivityEvent::SEVEN_DAY_UPDATE, &MsgBoxSevenDayChipTrader::updateUi);
    // Set on opening only; an update from the handler repaints but keeps the player's choice.
    m_count = owned();
    updateUi();
}

void MsgBoxSevenDayChipTrader::updateUi() {
    const int32_t card = activity().getSevenDay().pieceCardId;
    m_BtnReward->setData({.type = ERewardItemType::CardPiece, .count = owned(), .id = card, .showCount = false});
    m_EditBox->setInt(m_count);
    // Widened before multiplying: a price of 100000 for 30000 pieces is 3000000000, more than 32
    // bits signed can hold.
    m_LblTotal->setText(formatText("X#0", int64_t{activity().getSevenDay().piecePrice} * m_count));
}

void MsgBoxSevenDayChipTrader::onBtnIncClicked() {
    // Steps from the largest value back to 1 instead of overflowing. The number held is no limit
    // here.
    m_count = m_count < std::numeric_limits<int32_t>::max() ? m_count + 1 : 1;
    updateUi();
}

void MsgBoxSevenDayChipTrader::onBtnDecClicked() {
    // Never falls below 1: 5 becomes 4, 1 stays 1, and 0 becomes 1.
    m_count = std::max(1, m_count - 1);
    updateUi();
}

void MsgBoxSevenDayChipTrader::onBtnOkClicked() {
    // A missing record is refused even when the count is 0. With a record, a count of 0 does
    // nothing.
    if (!pieces() || m_count > owned()) {
        activity().notifySevenDay(E_HAPPYDAY_RES::NotEnoughPieces);
        return;
    }
    if (m_count > 0)
        confirm(tr("SEVEN_DAY_CHIP_TRADER_C_CONFIRM"), {this, &MsgBoxSevenDayChipTrader::onConfirmed});
}

void MsgBoxSevenDayChipTrader::onConfirmed() {
    if (m_count > 0)
        activity().requestSevenDayChipTrader(m_count);
}

} // namespace qf
