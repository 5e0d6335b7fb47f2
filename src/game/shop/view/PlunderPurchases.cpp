/*
 * Connects the hunt chances kept by HandlerLootPiece to the shared box that sells them.
 * supplyHuntChances() registers the source of the numbers and passes on later changes, and
 * offerHuntChances() opens the box.
 */
#include "game/shop/view/PlunderPurchases.h"

#include "base/events/Subscriptions.h"
#include "game/common/view/MsgBoxBuyScroll.h"
#include "game/shop/model/HandlerLootPiece.h"

namespace qf {

void supplyHuntChances(Subscriptions& owner) {
    HandlerLootPiece& plunder = *HandlerLootPiece::getInstance();
    // The box gets a function rather than numbers, so each call reads the handler's current
    // values.
    MsgBoxBuyScroll::supply(MsgBoxBuyScroll::BUY_TYPE::PieceChance, {.getStock = [&plunder] {
                                return MsgBoxBuyScroll::Stock{.held = plunder.getHuntChances(),
                                                              .cap = plunder.getChanceCap(),
                                                              .secondsToFree = plunder.getLeftFreeTime()};
                            }});
    owner.listen(plunder, HandlerLootPieceEvent::LOOT_BASE_INFO, [] { MsgBoxBuyScroll::onDataUpdate(); });
}

bool offerHuntChances() {
    // With 1 chance held no box opens; with 0 it does.
    if (HandlerLootPiece::getInstance()->getHuntChances() >= 1)
        return false;
    MsgBoxBuyScroll& box = *MsgBoxBuyScroll::getInstance();
    box.showModalFor(ScreenId::CardPieceActivity);
    box.setupUi(MsgBoxBuyScroll::BUY_TYPE::PieceChance);
    return true;
}

} // namespace qf
