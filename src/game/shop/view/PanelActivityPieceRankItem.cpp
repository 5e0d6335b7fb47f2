/*
 * Fills one line of a ranking from an entry and its position in the list. setupUi can run again on
 * the same line, so it sets the piece button's visibility both ways, and it keeps the player id
 * for a later click on the portrait, which opens that player's info box.
 */
#include "game/shop/view/PanelActivityPieceRankItem.h"

#include "base/Translate.h"
#include "game/cards/view/ButtonReward.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/model/MonsterNameConfig.h"
#include "game/common/view/RankMedal.h"
#include "game/role/view/MsgBoxPlayerInfo.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/WindowEvent.h"

namespace qf {

bool PanelActivityPieceRankItem::postAttachedFromXml() {
    m_PicRankIcon = bind<Picture>("m_PicRankIcon");
    m_LblRank = bind<RichLabel>("m_LblRank");
    m_LblName = bind<RichLabel>("m_LblName");
    m_BtnCardPiece = bind<ButtonReward>("m_BtnCardPiece");
    m_LblNumPiece = bind<RichLabel>("m_PanelNum/m_LblNumPiece");
    m_LblTotalNum = bind<RichLabel>("m_PanelNum/m_LblTotalNum");
    m_PicHead = bind<PictureCard>("m_PicHead");
    m_PicHead->registerEvent(WindowEvent::WINDOW_CLICKED, this, &PanelActivityPieceRankItem::onPicHeadClicked);
    return true;
}

void PanelActivityPieceRankItem::setupUi(const HandlerLootPiece::RankItem& entry, int index) {
    m_playerId = entry.playerId;
    // The index counts from 0 and the place from 1: index 0 is shown as place 1, index 9 as place
    // 10.
    RankMedal::show(index + 1, *m_PicRankIcon, *m_LblRank);

    m_PicHead->setHeroInfo(entry.heroId, GameDefine::CARD_SIZE::Small);
    const std::string name = MonsterNameConfig::getInstance()->getShownName(entry.name);
    m_LblName->setText(name);
    m_LblName->setTip(name);
    m_LblNumPiece->setText(trMarkup("CARD_PIECE_RANK_CURR_NUM_#0", entry.currentCount));
    m_LblTotalNum->setText(trMarkup("CARD_PIECE_RANK_TOTAL_NUM_#0", entry.totalCount));

    // Every line shows the event's first piece, which the ranking counts.
    const auto& pieces = HandlerLootPiece::getInstance()->getActivityPieces();
    // With no pieces in the event the button is hidden and front() is not reached, which would be
    // undefined on an empty list.
    m_BtnCardPiece->setVisible(!pieces.empty());
    if (!pieces.empty()) {
        m_BtnCardPiece->setData({.type = rewardKindOf(pieces.front().pieceType),
                                 .id = pieces.front().pieceDefId,
                                 .notify = true,
                                 .showCount = false});
    }
}

// Reads the id stored by the last setupUi, so a reused line opens its present player.
void PanelActivityPieceRankItem::onPicHeadClicked() const {
    MsgBoxPlayerInfo::getInstance()->setupId(m_playerId, MsgBoxPlayerInfo::VIEW_LOOT_TARGET)->showModal();
}

} // namespace qf
