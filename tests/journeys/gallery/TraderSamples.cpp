#include "game/activity/view/MsgBoxEventPieceRank.h"
#include "game/activity/view/MsgBoxMoneyBox.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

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

} // namespace

void addTraderSamples(Gallery& gallery) {
    gallery.add("MsgBoxMoneyBox", [](JourneyTest& game) { openMoneyBox(game, 0); });
    gallery.add("MsgBoxMoneyBox.forSale", [](JourneyTest& game) { openMoneyBox(game, 1); });
    gallery.add("MsgBoxMoneyBox.full", [](JourneyTest& game) { openMoneyBox(game, 2); });
    gallery.add("MsgBoxTrader", openTrader);
    gallery.add("MsgBoxEventPieceRank.allServer", [](JourneyTest& game) {
        MsgBoxEventPieceRank::getInstance()->showModal();
        game.await("MsgBoxEventPieceRank/PanelEventPieceRankItem");
        game.wait(0.5f);
        game.tap("MsgBoxEventPieceRank/m_TabBar/m_BtnAllServer");
        game.await("MsgBoxEventPieceRank/PanelPieceAllServerItem");
        game.wait(1);
    });
    gallery.add("MsgBoxMoneyBoxPreview", [](JourneyTest& game) {
        openMoneyBox(game, 1);
        game.tap("MsgBoxMoneyBox/m_Panel1/m_PanelBuy/m_BtnSearch");
        game.await("MsgBoxMoneyBoxPreview/m_GridList");
        game.wait(0.5f);
    });
}

} // namespace qf
