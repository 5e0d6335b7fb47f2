/*
 * Shows one piece of the plunder event in a row and starts the hunt for it. setupUi writes the
 * counts and remembers the piece's type and id, which the search button later uses for its query,
 * so a row must be set up before its search means anything.
 */
#include "game/shop/view/PanelCardPieceActivityItem.h"

#include "base/Translate.h"
#include "game/cards/model/CardData.h"
#include "game/cards/view/ButtonReward.h"
#include "game/hero/model/HeroData.h"
#include "game/shop/view/MsgBoxActivityPieceRank.h"
#include "game/shop/view/MsgBoxLootPiece.h"
#include "game/shop/view/PlunderPurchases.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"

namespace qf {

bool PanelCardPieceActivityItem::postAttachedFromXml() {
    m_LblType = bind<RichLabel>("m_LblType");
    m_LblName = bind<RichLabel>("m_LblName");
    m_LblCurrNum = bind<RichLabel>("m_LblCurrNum");
    m_LblLostNum = bind<RichLabel>("m_LblLostNum");
    m_LblTip = bind<RichLabel>("m_LblTip");
    m_PicHead = bind<ButtonReward>("m_PicHead");
    m_BtnRank = bindButton("m_BtnRank", &PanelCardPieceActivityItem::onBtnRankClicked);
    bindButton("m_BtnSearch", &PanelCardPieceActivityItem::onBtnSecarckClicked);
    return true;
}

// The index is zero-based and serves twice: it picks the caption's translation key,
// ACTIVITY_CARD_0 for the first row, and it decides whether the ranking button shows.
void PanelCardPieceActivityItem::setupUi(const HandlerLootPiece::TS_PIECE_ACTIVITY_ITEM_tag& piece, int index) {
    m_pieceType = piece.pieceType;
    m_pieceDefId = piece.pieceDefId;
    m_LblType->setText(tr(formatText("ACTIVITY_CARD_#0", index)));

    // A type that names no piece keeps what the row showed before.
    if (const ERewardItemType kind = rewardKindOf(piece.pieceType); kind != kUnnamedPieceReward) {
        m_PicHead->setData({.type = kind, .id = piece.pieceDefId, .showCount = false});
        // The card and hero data are read from the button after setData, as they belong to the
        // piece just set. Either may be null, in which case the name label keeps its earlier text.
        const CardData* card = m_PicHead->getCardData();
        const HeroData* hero = m_PicHead->getHeroData();
        if (kind == ERewardItemType::CardPiece && card)
            m_LblName->setText(card->m_sDisplayName);
        else if (kind == ERewardItemType::HeroPiece && hero)
            m_LblName->setText(hero->m_sName);
    }
    m_LblCurrNum->setText(trMarkup("ACTIVITY_CARD_PIECE_NUM_#0/#1", piece.ownCount, piece.exchangeCount));
    m_LblLostNum->setText(trMarkup("ACTIVITY_CARD_PIECE_LOST_NUM_#0", piece.lostCount));
    m_LblTip->setText(trMarkup("ACTIVITY_CARD_PIECE_LOST_NUM_MAX_#0", piece.maxLost));
    m_BtnRank->setVisible(index == 0);
}

// When offerHuntChances returns true the tap ends there and no targets are queried. Otherwise the
// box is given the piece before the query goes out, so it already knows the piece when an answer
// comes.
void PanelCardPieceActivityItem::onBtnSecarckClicked() {
    if (offerHuntChances())
        return;
    MsgBoxLootPiece::getInstance()->setPiece(m_pieceType, m_pieceDefId);
    HandlerLootPiece::getInstance()->queryLootableTargetList(m_pieceType, m_pieceDefId);
}

void PanelCardPieceActivityItem::onBtnRankClicked() {
    // The ranking stands after the event, so it stays when the event's end takes the page.
    MsgBoxActivityPieceRank::getInstance()->showModal();
}

} // namespace qf
