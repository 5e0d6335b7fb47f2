/*
 * Shows which gems can be bought with gem pieces and sends the purchase. The box draws its rows
 * from the handler's m_mapGemExchange, once on showing and again when a chip update or an exchange
 * result arrives. A row keeps its own copy of the ids and the needed count, so a later tap works
 * from what was last drawn. The request leaves the row only after the gem limit check and the
 * player's confirmation.
 */
#include "game/tower/view/MsgBoxMagicBookExchange.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/common/model/Prompts.h"
#include "game/gem/model/Gem.h"
#include "game/gem/view/MsgBoxGemInfo.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/RichLabel.h"

namespace qf {

bool PanelMagicBookExchangeItem::postAttachedFromXml() {
    m_LblName = bind<RichLabel>("m_LblName");
    m_BtnExchange = bindButton("m_BtnExchange", &PanelMagicBookExchangeItem::onBtnExchangeClicked);
    m_ProgressBarH = bind<ProgressBarH>("m_ProgressBarH");
    m_LblProgress = bind<RichLabel>("m_ProgressBarH/m_LblProgress");
    m_PicPiece = bind<Picture>("m_PicPiece");
    m_PicPiece->registerEvent(WindowEvent::WINDOW_CLICKED, this, &PanelMagicBookExchangeItem::onBtnIconClicked);
    return true;
}

void PanelMagicBookExchangeItem::setupUi(const HandlerMagicBook::GEM_EXCHANGE_tag& row) {
    // Holding exactly the needed number is enough: 10 pieces against 10 enable the button, 9 do
    // not.
    m_BtnExchange->setEnabled(row.pieceCount >= row.exchangeNum);
    Gem gem;
    if (!gem.initWithGemDefId(row.gemId))
        return;
    m_gemId = row.gemId;
    m_gemPieceId = row.gemPieceId;
    m_exchangeNum = row.exchangeNum;
    m_LblName->setText(escapeMarkup(gem.type->m_sDisplayName));
    m_PicPiece->setPieceInfo("");
    m_PicPiece->setBgStyle(gem.type->m_sClientRes);
    m_ProgressBarH->setProgress(row.pieceCount, 0, row.exchangeNum);
    m_LblProgress->setText(formatText("#0/#1", row.pieceCount, row.exchangeNum));
}

void PanelMagicBookExchangeItem::onBtnExchangeClicked() {
    if (HandlerCardsInfo::getInstance()->checkMaxGemNum(1))
        return;
    Gem gem;
    Gem piece;
    // The question names both the gem and its piece, so both definitions must be found before
    // anything is asked.
    if (!gem.initWithGemDefId(m_gemId) || !piece.initWithGemDefId(m_gemPieceId))
        return;
    // The ids are copied because the answer comes later, and a redraw in between may give this row
    // another gem. The request must carry the pair that the question named.
    const int pieceId = m_gemPieceId;
    const int gemId = m_gemId;
    confirm(
        trMarkup("MAGIC_BOOK_EXCHANGE_C_CONFIRM", m_exchangeNum, piece.type->m_sDisplayName, gem.type->m_sDisplayName),
        {this, [this, pieceId, gemId] {
             // No second tap while the answer is awaited; the answer's redraw sets the button again.
             m_BtnExchange->setEnabled(false);
             // The piece goes first and the gem second; both are plain ints, so a swap would still
             // compile.
             HandlerMagicBook::getInstance()->requestMagicBookExchange(pieceId, gemId);
         }});
}

void PanelMagicBookExchangeItem::onBtnIconClicked() {
    if (Gem gem; gem.initWithGemDefId(m_gemId))
        MsgBoxGemInfo::open(gem, true);
}

bool MsgBoxMagicBookExchange::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxMagicBookExchange::closeModal);
    m_rows.bind(*this, "m_List/m_PanelItem");
    // A row whose gem cannot be built keeps what it showed; a shorter table lets the first rows go.
    m_rows.shrinkFromFront();
    return true;
}

void MsgBoxMagicBookExchange::onShow() {
    HandlerMagicBook& book = *HandlerMagicBook::getInstance();
    whileShown().listen(book, HandlerMagicBookEvent::MAGIC_BOOK_CHIP_UPDATE, &MsgBoxMagicBookExchange::updateUi);
    whileShown().listen(book, HandlerMagicBookEvent::MAGIC_BOOK_EXCHANGE_RESULT, &MsgBoxMagicBookExchange::updateUi);
    // The listeners are in place before the request, so its answer finds them. The call after it
    // draws what the handler already holds in the meantime.
    book.requestMagicBookChipInfo();
    updateUi();
}

void MsgBoxMagicBookExchange::updateUi() {
    m_rows.show(HandlerMagicBook::getInstance()->m_mapGemExchange,
                [](PanelMagicBookExchangeItem& row, const auto& entry) { row.setupUi(entry.second); });
}

} // namespace qf
