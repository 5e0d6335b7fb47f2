#include "game/activity/view/MsgBoxEventPieceRank.h"
#include "game/activity/view/MsgBoxMoneyBox.h"
#include "protocol/messages/Festival.h"
#include "protocol/messages/Trader.h"
#include "sandbox/server/Sandbox.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

constexpr int32_t kFestivalHeroDef = 101;

/// The money box as the lobby opens it, on the kind given.
void openMoneyBox(JourneyTest& game, int32_t kind) {
    game.await("m_BtnMoneyBox");
    game.tap("m_BtnMoneyBox");
    game.await("MsgBoxMoneyBox/m_LblBoxTitle");
    while (MsgBoxMoneyBox::getInstance()->getCurType() != kind)
        game.tap("MsgBoxMoneyBox/m_Panel1/m_BtnNext");
    game.wait(0.5f);
}

void openTrader(JourneyTest& game) {
    game.await("m_BtnTrader");
    game.tap("m_BtnTrader");
    game.await("MsgBoxTrader/PanelTraderItem");
    game.wait(3);
}

/// More orders than one row holds: the grid lays them out itself.
void openTraderWithFourOrders(JourneyTest& game) {
    openTrader(game);
    MsgMysteryInfoRes answer;
    answer.favor = 150;
    for (const int32_t productId : {6101, 6102, 6103, 6101}) {
        answer.orders.push_back({.orderId = productId, .bonusText = "0,MSGBOX_TRADER_ITEM_C_GEMS_#0:120|1,32_0_20"});
        answer.additions.push_back({.rebate = 100, .bought = 0, .limit = 1});
    }
    game.sandbox().messages().push(answer);
    game.await("MsgBoxTrader/PanelTraderItem[3]");
    game.wait(3);
}

/// A festival whose piece is a hero's: each line shows the hero's piece before its count.
void openFestivalOfAHero(JourneyTest& game) {
    MsgBoxEventPieceRank::getInstance()->showModal();
    game.await("MsgBoxEventPieceRank/PanelEventPieceRankItem");
    MsgFestivalSummaryResult summary;
    summary.pieceKind = static_cast<int32_t>(ERewardItemType::HeroPiece);
    summary.pieceDefId = kFestivalHeroDef;
    game.sandbox().messages().push(summary);
    game.wait(0.5f);
    game.tap("MsgBoxEventPieceRank/m_BtnRefresh");
    game.await("MsgBoxReward");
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
        MsgBoxEventPieceRank::getInstance()->showModal();
        game.await("MsgBoxEventPieceRank/PanelEventPieceRankItem");
        game.wait(0.5f);
        game.tap("MsgBoxEventPieceRank/m_TabBar/m_BtnAllServer");
        game.await("MsgBoxEventPieceRank/PanelPieceAllServerItem");
        game.wait(1);
    });
    gallery.add("MsgBoxEventPieceRank.heroPiece", openFestivalOfAHero);
    gallery.add("MsgBoxMoneyBoxPreview", [](JourneyTest& game) {
        openMoneyBox(game, 1);
        game.tap("MsgBoxMoneyBox/m_Panel1/m_PanelBuy/m_BtnSearch");
        game.await("MsgBoxMoneyBoxPreview/m_GridList");
        game.wait(0.5f);
    });
}

} // namespace qf
