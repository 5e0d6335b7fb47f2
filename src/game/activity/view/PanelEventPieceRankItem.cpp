/*
 * Fills one line of the festival's piece ranking. The player's part comes from the record passed
 * to setupUi, while the kind of piece comes from the festival state in HandlerActivity and is
 * therefore the same for the lines filled under one state. That kind decides which of two buttons,
 * hero or card, draws the piece beside the count.
 */
#include "game/activity/view/PanelEventPieceRankItem.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/cards/model/CardData.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/RankMedal.h"
#include "game/hero/model/HeroData.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

// A hero and a hero's piece both count as heroes. Any other value is treated as a card by setupUi.
bool isHeroKind(int32_t kind) {
    const auto reward = static_cast<ERewardItemType>(kind);
    return reward == ERewardItemType::HeroPiece || reward == ERewardItemType::Hero;
}

} // namespace

bool PanelEventPieceRankItem::postAttachedFromXml() {
    m_PicHead = bind<PictureCard>("m_PicHead");
    m_PicRankIcon = bind<Picture>("m_PicRankIcon");
    m_LblRank = bind<RichLabel>("m_LblRank");
    m_LblName = bind<RichLabel>("m_LblName");
    m_LblLevel = bind<RichLabel>("m_LblLevel");
    m_BtnHeroPiece = bind<ButtonHeroHeadPiece>("m_PanelNumPiece/m_BtnHeroPiece");
    m_BtnCardPiece = bind<ButtonCardHeadPiece>("m_PanelNumPiece/m_BtnCardPiece");
    m_LblNumPiece = bind<RichLabel>("m_PanelNumPiece/m_LblNumPiece");
    return true;
}

void PanelEventPieceRankItem::setupUi(const EVENT_PIECE_RANK_tag& line) {
    RankMedal::show(line.rank, *m_PicRankIcon, *m_LblRank);
    m_LblName->setText(StringUtilEx::formatSystemFont(line.name, true));
    m_PicHead->setHeroInfo(line.portraitId, GameDefine::CARD_SIZE::Small);
    // A count of 12 reads "X12".
    m_LblNumPiece->setText(formatText("X#0", line.pieceCount));
    m_LblLevel->setText(trMarkup("PVP_RANK_LIST_ITEM_LEVEL_#0", line.level));

    // The festival's one piece stands before the count, as a hero's or a card's.
    const FestivalState& festival = HandlerActivity::getInstance()->getFestival();
    const bool hero = isHeroKind(festival.pieceKind);
    // Both buttons are set each time, so a row filled again after the kind has changed does not
    // show the two together.
    m_BtnHeroPiece->setVisible(hero);
    m_BtnCardPiece->setVisible(!hero);
    if (hero) {
        HeroData piece;
        // The hero is built at the level of the player who is looking, not at line.level, which
        // belongs to the ranked player and is shown only as text.
        piece.initWithHeroDefId(festival.pieceDefId, HandlerRole::getInstance()->getLevel());
        m_BtnHeroPiece->setHeroData(piece, GameDefine::CARD_SIZE::Small);
    } else {
        CardData piece;
        piece.initWithCardDefId(festival.pieceDefId);
        m_BtnCardPiece->setCardData(piece, GameDefine::CARD_SIZE::Small);
    }
}

} // namespace qf
