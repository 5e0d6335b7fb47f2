/*
 * Adds the money box, the trader and the festival's piece ranking to the gallery. The money box
 * and the trader are reached by tapping their buttons, as a player would, while the ranking is
 * shown directly. Where the sandbox's own answer doesn't give the picture wanted, a sample first
 * opens the box on that answer and then pushes a message of its own on top.
 */
#include "game/activity/view/MsgBoxEventPieceRank.h"
#include "game/activity/view/MsgBoxMoneyBox.h"
#include "protocol/messages/Festival.h"
#include "protocol/messages/Trader.h"
#include "sandbox/server/Sandbox.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

constexpr int32_t kFestivalHeroDef = 101;
/// The trader's orders come in one after another.
constexpr float kOrdersSeconds = 3;

/// The money box as the lobby opens it, on the kind given.
void openMoneyBox(JourneyTest& game, int32_t kind) {
    game.await("m_BtnMoneyBox");
    game.tap("m_BtnMoneyBox");
    game.await("MsgBoxMoneyBox/m_LblBoxTitle");
    // Turns the pages until the box reports the kind wanted, with no tap if it is there already.
    // The loop has no other end, so the kind must be one that the next button leads to.
    while (MsgBoxMoneyBox::getInstance()->getCurType() != kind)
        game.tap("MsgBoxMoneyBox/m_Panel1/m_BtnNext");
    game.wait(0.5f);
}

void openTrader(JourneyTest& game) {
    game.await("m_BtnTrader");
    game.tap("m_BtnTrader");
    settle(game, "MsgBoxTrader/PanelTraderItem", kOrdersSeconds);
}

/// More orders than one row holds: the grid lays them out itself.
void openTraderWithFourOrders(JourneyTest& game) {
    openTrader(game);
    MsgMysteryInfoRes answer;
    answer.favor = 150;
    // Product 6101 comes twice to make a fourth order. The order id is copied from the product, so
    // the first and the fourth order share theirs.
    for (const int32_t productId : {6101, 6102, 6103, 6101}) {
        answer.orders.push_back({.orderId = productId, .bonusText = "0,MSGBOX_TRADER_ITEM_C_GEMS_#0:120|1,32_0_20"});
        // The additions are matched to the orders by place, so both lists grow in the same pass.
        answer.additions.push_back({.rebate = 100, .bought = 0, .limit = 1});
    }
    showPushed(game, answer, "MsgBoxTrader/PanelTraderItem[3]", kOrdersSeconds);
}

/// A festival whose piece is a hero's: each line shows the hero's piece before its count.
void openFestivalOfAHero(JourneyTest& game) {
    MsgBoxEventPieceRank::getInstance()->showModal();
    // The rows of the sandbox's own festival come first; the summary pushed below then follows
    // that answer and isn't overwritten by it.
    game.await("MsgBoxEventPieceRank/PanelEventPieceRankItem");
    MsgFestivalSummaryResult summary;
    summary.pieceKind = static_cast<int32_t>(ERewardItemType::HeroPiece);
    summary.pieceDefId = kFestivalHeroDef;
    game.sandbox().messages().push(summary);
    game.wait(0.5f);
    game.tap("MsgBoxEventPieceRank/m_BtnRefresh");
    game.await("MsgBoxReward");
    // The refresh brings up a reward box over the ranking; the tap sends it away so that the
    // ranking is in view again.
    game.tap("MsgBoxReward");
    game.wait(1);
}

} // namespace

void addTraderSamples(Gallery& gallery) {
    gallery.add("MsgBoxMoneyBox", [](JourneyTest& game) { openMoneyBox(game, 0); });
    gallery.add("MsgBoxMoneyBox.forSale", [](JourneyTest& game) { openMoneyBox(game, 1); });
    gallery.add("MsgBoxMoneyBox.full", [](JourneyTest& game) { openMoneyBox(game, 2); });
    gallery.add("MsgBoxTrader", openTrader);
    gallery.add("MsgBoxTrader.fourOrders", openTraderWithFourOrders);
    gallery.add("MsgBoxEventPieceRank.allServer", [](JourneyTest& game) {
        showBox<MsgBoxEventPieceRank>(game, "MsgBoxEventPieceRank/PanelEventPieceRankItem", 0.5f);
        game.tap("MsgBoxEventPieceRank/m_TabBar/m_BtnAllServer");
        settle(game, "MsgBoxEventPieceRank/PanelPieceAllServerItem");
    });
    gallery.add("MsgBoxEventPieceRank.heroPiece", openFestivalOfAHero);
    gallery.add("MsgBoxMoneyBoxPreview", [](JourneyTest& game) {
        // The preview is opened from the buy panel of the money box, so the box has to be on kind
        // 1 first.
        openMoneyBox(game, 1);
        game.tap("MsgBoxMoneyBox/m_Panel1/m_PanelBuy/m_BtnSearch");
        game.await("MsgBoxMoneyBoxPreview/m_GridList");
        game.wait(0.5f);
    });
}

} // namespace qf
