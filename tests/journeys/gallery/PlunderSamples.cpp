/*
 * Samples the piece hunt page and the boxes reached from it. Most openers go through openPage, tap
 * one button, await a row that proves the list has arrived, and wait for the picture to rest. The
 * empty variants first replace the sandbox's answer.
 */
#include "game/shop/view/MsgBoxActivityPieceRank.h"
#include "protocol/messages/PieceHunt.h"
#include "sandbox/server/MessageServer.h"
#include "sandbox/server/Sandbox.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

void openPage(JourneyTest& game) {
    game.open(ScreenId::CardPieceActivity);
    game.await("PanelCardPieceActivityItem");
    game.wait(2);
}

// Answers the request with a default-constructed message, which carries no rows. It must be
// registered before the step that makes the box ask.
template <class Request, class Answer>
void answerEmpty(JourneyTest& game) {
    game.sandbox().messages().once([](Session& session, const Request&) { session.send(Answer()); });
}

} // namespace

void addPlunderSamples(Gallery& gallery) {
    gallery.add("ScreenCardPieceActivity", openPage);
    gallery.add("ScreenProtectPieceDeck", [](JourneyTest& game) {
        openPage(game);
        game.tap("m_BtnDefend");
        game.await("m_PanelDeckView/ButtonCard");
        game.wait(2);
    });
    gallery.add("MsgBoxLootPiece", [](JourneyTest& game) {
        openPage(game);
        game.tap("PanelCardPieceActivityItem[0]/m_BtnSearch");
        game.await("LootPieceTarget[2]");
        game.wait(2);
    });
    gallery.add("MsgBoxLootPieceLog", [](JourneyTest& game) {
        openPage(game);
        game.tap("m_BtnLog");
        game.await("LootPieceLogItem[1]");
        game.wait(2);
    });
    gallery.add("MsgBoxLootPieceLog.empty", [](JourneyTest& game) {
        answerEmpty<MsgQueryMyPlunderedLogReq, MsgQueryMyPlunderedLogResult>(game);
        openPage(game);
        game.tap("m_BtnLog");
        // With an empty log there is no row to await, so a fixed time stands in for it.
        game.wait(2);
    });
    gallery.add("MsgBoxActivityPieceRank", [](JourneyTest& game) {
        openPage(game);
        game.tap("PanelCardPieceActivityItem[0]/m_BtnRank");
        game.await("PanelActivityPieceRankItem[4]");
        game.wait(2);
    });
    gallery.add("MsgBoxActivityPieceRank.empty", [](JourneyTest& game) {
        answerEmpty<MsgQueryHuntPieceRankReq, MsgQueryHuntPieceRankResult>(game);
        // The box is shown directly, without the page beneath it.
        MsgBoxActivityPieceRank::getInstance()->showModal();
        game.wait(2);
    });
}

} // namespace qf
