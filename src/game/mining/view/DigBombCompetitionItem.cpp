/*
 * Fills one player's line in a dig room by comparing that player with the room state held by
 * `HandlerDigBomb`. The line keeps no state of its own beyond its controls, so `setupUi` has to
 * run again whenever the room changes.
 */
#include "game/mining/view/DigBombCompetitionItem.h"

#include "base/Translate.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/model/StringUtilEx.h"
#include "game/mining/model/HandlerDigBomb.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {

bool DigBombCompetitionItem::postAttachedFromXml() {
    m_PicHead = bind<PictureCard>("m_PicHead");
    m_RLQutcry = bind<RichLabel>("m_RLQutcry");
    m_RLAuctionCost = bind<RichLabel>("m_RLAuctionCost");
    m_ButtonQutcry = bind<Button>("m_ButtonQutcry");
    m_PicFinal = bind<Picture>("m_PicFinal");
    m_RLQutcry->setVisible(false);
    return true;
}

void DigBombCompetitionItem::setupUi(const BOMB_USER_IFNO& player, bool /*isLast*/) {
    const HandlerDigBomb& digs = *HandlerDigBomb::getInstance();
    const MsgBombRoomInfoRes& room = digs.m_msgRoomInfo;
    const bool isTopBidder = player.playerId == room.topBidderId;
    const bool isOwn = player.playerId == HandlerRole::getInstance()->getPlayerId();
    m_PicHead->setHeroInfo(player.heroId, GameDefine::CARD_SIZE::Small);
    m_PicHead->setTip(StringUtilEx::formatSystemFont(player.name.str()));
    // The order of the cases matters: death outranks any bid, and a `topBidderId` of 0 means that
    // nobody has bid yet. With top bidder 7 at a bid of 30, living player 7 gets the mark and,
    // outside the opening phase, "DIG_BOMB_ROOM_AUCTION"; living player 9 gets
    // "DIG_BOMB_ROOM_AUCTION_ADD_COST" and no mark.
    std::string_view key;
    bool showsMark = isTopBidder && room.topBid != 0;
    if (!player.alive)
        key = "DIG_BOMB_AUCTION_ROOM_DIE";
    else if (room.topBidderId == 0)
        key = "DIG_BOMB_ROOM_AUCTION_WAITING_CALL_COST";
    else if (!isTopBidder)
        key = "DIG_BOMB_ROOM_AUCTION_ADD_COST";
    else
        key = room.state == HandlerDigBomb::Opening ? "DIG_BOMB_ROOM_QUTCRY" : "DIG_BOMB_ROOM_AUCTION";
    if (room.topBidderId != 0 && player.alive && !isTopBidder)
        showsMark = false;
    const std::string text = tr(key);
    m_RLQutcry->setText(text);
    m_RLAuctionCost->setText(text);
    m_ButtonQutcry->setVisible(showsMark);
    m_PicFinal->setVisible(isOwn);
    m_PicHead->setGrayed(!player.alive);
}

} // namespace qf
