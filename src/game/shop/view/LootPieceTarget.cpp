/*
 * Shows one player who may be hunted for a piece, and acts on taps on that row. MsgBoxLootPiece
 * calls setupUi for each target; this fills the labels and stores the piece and player id that
 * both buttons read later, so it must run before a tap can mean anything. The loot button sends
 * the hunt through HandlerLootPiece, after a question if the player is still protected. The
 * server's answer is not handled here but in MsgBoxLootPiece.
 */
#include "game/shop/view/LootPieceTarget.h"

#include "base/Translate.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/StringUtilEx.h"
#include "game/role/view/MsgBoxPlayerInfo.h"
#include "game/shop/view/PieceButtons.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"
#include "gui/layout/RowList.h"

namespace qf {

bool LootPieceTarget::postAttachedFromXml() {
    bindButton("m_BtnHead", &LootPieceTarget::onBtnHeadClicked);
    m_PicCard = bind<PictureCard>("m_BtnHead/m_PicCard");
    m_BtnHeroPiece = bind<ButtonHeroHeadPiece>("m_BtnHeroPiece");
    m_BtnCardPiece = bind<ButtonCardHeadPiece>("m_BtnCardPiece");
    m_LblName = bind<RichLabel>("m_LblName");
    m_LblPower = bind<RichLabel>("m_LblPower");
    m_LblLevel = bind<RichLabel>("m_LblLevel");
    m_LblNum = bind<RichLabel>("m_LblNum");
    m_LblRate = bind<RichLabel>("m_LblRate");
    bindButton("m_BtnLoot", &LootPieceTarget::onBtnLootClicked);
    return true;
}

void LootPieceTarget::setupUi(const HandlerLootPiece::_ST_LOOTABLE_TARGET& target, E_PIECE_TYPE type,
                              int32_t pieceDefId) {
    // The row copies the three values it needs for later taps and keeps no reference to the
    // target, so the handler may replace its list freely.
    m_pieceType = type;
    m_pieceDefId = pieceDefId;
    m_playerId = target.playerId;

    showPieceOn(*m_BtnCardPiece, *m_BtnHeroPiece, type, pieceDefId, target.level);

    m_PicCard->setHeroInfo(target.headId, GameDefine::CARD_SIZE::Small);
    m_LblName->setText(StringUtilEx::formatSystemFont(target.name));
    m_LblPower->setText(trMarkup("LOOT_PIECE_POWER_#0", target.power));
    m_LblLevel->setText(trMarkup("LOOT_PIECE_LEVEL_#0", target.level));
    // With minPieces 1 and maxPieces 3 this reads 1~3, and the same text goes into the tip below.
    const std::string range = formatText("#0~#1", target.minPieces, target.maxPieces);
    m_LblNum->setText(range);
    m_LblNum->setTip(trMarkup("LOOT_PIECE_NUM_TIP_#0", range));
    // Text key and colour style come from one band, so the wording and the colour cannot disagree.
    const LootRateBand band = describeLootRate(target.successRate);
    m_LblRate->setText(tr(band.key));
    m_LblRate->setTextColorStyle(band.style);
}

// A remaining time of 1 still asks, while 0 hunts at once.
void LootPieceTarget::onBtnLootClicked() {
    // Hunting gives up the player's own protection, so they are asked first.
    if (HandlerLootPiece::getInstance()->getRemainProtectTime() >= 1)
        confirm(tr("CARD_PIECE_UNDER_PROTECT_CONTINUE"),
                {rowAnswerReceiver(*this),
                 [playerId = m_playerId, type = m_pieceType, defId = m_pieceDefId] { loot(playerId, type, defId); }});
    else
        loot(m_playerId, m_pieceType, m_pieceDefId);
}

// The targets may be sought again while the player is asked: the hunt goes to the one that was tapped.
void LootPieceTarget::loot(int64_t playerId, E_PIECE_TYPE type, int32_t defId) {
    HandlerLootPiece::getInstance()->lootTargetPiece(playerId, type, defId);
}

void LootPieceTarget::onBtnHeadClicked() const {
    MsgBoxPlayerInfo::getInstance()->setupId(m_playerId, MsgBoxPlayerInfo::VIEW_LOOT_TARGET)->showModal();
}

} // namespace qf
