/*
 * Fills one row of the plunder log from a single entry; postAttachedFromXml must have bound the
 * controls before setupUi writes to them, and the row keeps no copy of the entry.
 */
#include "game/shop/view/LootPieceLogItem.h"

#include "base/StringBuilder.h"
#include "base/TimeUtil.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/model/StringUtilEx.h"
#include "game/shop/view/PieceButtons.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

/// The log does not say at what level the hero was, so its piece is shown at the first.
constexpr int kShownHeroLevel = 1;

} // namespace

bool LootPieceLogItem::postAttachedFromXml() {
    m_PicCard = bind<PictureCard>("m_BtnHead/m_PicCard");
    m_BtnHeroPiece = bind<ButtonHeroHeadPiece>("m_BtnHeroPiece");
    m_BtnCardPiece = bind<ButtonCardHeadPiece>("m_BtnCardPiece");
    m_LblName = bind<RichLabel>("m_LblName");
    m_LblDate = bind<RichLabel>("m_LblDate");
    m_LblNum = bind<RichLabel>("m_LblNum");
    return true;
}

void LootPieceLogItem::setupUi(const HandlerLootPiece::_ST_BE_LOOTED_LOG& entry) {
    // Both buttons are passed because the piece may be a card's or a hero's; pieceType tells
    // which.
    showPieceOn(*m_BtnCardPiece, *m_BtnHeroPiece, entry.pieceType, entry.pieceDefId, kShownHeroLevel);
    m_PicCard->setHeroInfo(entry.headId, GameDefine::CARD_SIZE::Small);
    // Despite the label's name, this is a length of time, not a calendar date.
    m_LblDate->setText(TimeUtil::getHumanReadableDurations(entry.age));
    m_LblName->setText(StringUtilEx::formatSystemFont(entry.name));
    // A count of 3 reads X3.
    m_LblNum->setText(formatText("X#0", entry.pieceCount));
}

} // namespace qf
