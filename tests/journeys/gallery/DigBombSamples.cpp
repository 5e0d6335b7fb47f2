/*
 * Puts the bomb-digging lobby, its room and its boxes on the screen for the picture gallery. Each
 * opener goes through the lobby first; the boxes are then shown over it, while the room is fed a
 * made-up room message through the sandbox. A room entry also hands over leaveRoom, which runs
 * after its picture and takes the player out again.
 */
#include "game/common/view/ScreenMgr.h"
#include "game/mining/model/HandlerDigBomb.h"
#include "game/mining/view/MsgBoxDigBombRankList.h"
#include "game/mining/view/MsgBoxDigBombReport.h"
#include "game/mining/view/MsgBoxDigBombWaiting.h"
#include "game/mining/view/ScreenDigBombRoom.h"
#include "game/role/model/HandlerRole.h"
#include "protocol/messages/DigRooms.h"
#include "sandbox/server/Sandbox.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

void openLobby(JourneyTest& game) {
    game.open(ScreenId::DigBombMain);
    game.wait(kRestSeconds);
}

BOMB_USER_IFNO player(int64_t id, int32_t hero, std::string_view name, int32_t bid, bool alive = true) {
    BOMB_USER_IFNO entry;
    entry.playerId = id;
    entry.heroId = hero;
    entry.name = name;
    entry.bid = bid;
    entry.alive = alive;
    return entry;
}

/// A room of the silver tier on its second layer, as the server tells it.
MsgBombRoomInfoRes sampleRoom(int32_t state) {
    MsgBombRoomInfoRes room;
    room.roomType = 1;
    room.state = state;
    room.layer = 2;
    room.layerCount = 3;
    room.trapCount = 2;
    room.seeTrapLeft = 1;
    room.seenTraps = {5};
    room.basePrice = 10;
    room.priceStep = 5;
    // The top bid and its bidder must agree with the members below: 910001 bids 25, above the 20,
    // 0 and 0 of the others. Both nonzero bids also lie on the price steps: 10 + 2 * 5 = 20 and 10
    // + 3 * 5 = 25.
    room.topBid = 25;
    room.topBidderId = 910001;
    room.members = {player(HandlerRole::getInstance()->getPlayerId(), 1, "You", 20),
                    player(910001, 2, "Marlow <Elder>", 25), player(910002, 3, "Tamsin", 0),
                    player(910003, 4, "Oswin", 0, false)};
    return room;
}

void leaveRoom(JourneyTest& game) {
    MsgBombRoomExitRes exit;
    game.sandbox().messages().push(exit);
    game.wait(kRestSeconds);
    // The exit message may already have taken the client off the room screen, and a further step
    // back would then leave some other screen.
    if (ScreenMgr::getInstance()->getCurScreenId() == ScreenId::DigBombRoom)
        game.back();
}

void openRoom(JourneyTest& game, int32_t state) {
    openLobby(game);
    game.sandbox().messages().push(sampleRoom(state));
    game.wait(kRestSeconds);
    ScreenMgr& screens = *ScreenMgr::getInstance();
    // The pushed message may open the room by itself. The screen is pushed here only if that has
    // not happened, since pushing it regardless could put it on top of itself.
    if (screens.getCurScreenId() != ScreenId::DigBombRoom) {
        screens.pushScreen(ScreenId::DigBombRoom);
        screens.getScreen<ScreenDigBombRoom>()->panel().setupUi(1);
    }
    game.wait(kRestSeconds);
}

} // namespace

void addDigBombSamples(Gallery& gallery) {
    gallery.add("ScreenDigBombMain", openLobby);
    gallery.add("MsgBoxDigBombWaiting", [](JourneyTest& game) {
        openLobby(game);
        MsgBoxDigBombWaiting* waiting = MsgBoxDigBombWaiting::getInstance();
        waiting->showModal();
        waiting->updateUi(1);
        game.wait(kRestSeconds);
    });
    gallery.add("ScreenDigBombRoom", [](JourneyTest& game) { openRoom(game, HandlerDigBomb::Bidding); }, leaveRoom);
    gallery.add(
        "ScreenDigBombRoom.opening", [](JourneyTest& game) { openRoom(game, HandlerDigBomb::Opening); }, leaveRoom);
    gallery.add("MsgBoxDigBombRankList", [](JourneyTest& game) {
        openLobby(game);
        showBox<MsgBoxDigBombRankList>(game, "MsgBoxDigBombRankList/m_Panel2/m_ListRank/PanelDigBombRankSelfItem[3]");
    });
    gallery.add("MsgBoxDigBombRankList.rewards", [](JourneyTest& game) {
        openLobby(game);
        showBox<MsgBoxDigBombRankList>(game, "MsgBoxDigBombRankList/m_Panel2/m_ListRank/PanelDigBombRankSelfItem[3]");
        game.tap("MsgBoxDigBombRankList/m_TabBar/TabButton[1]");
        game.wait(kRestSeconds);
    });
    gallery.add("MsgBoxDigBombReport", [](JourneyTest& game) {
        openLobby(game);
        showBox<MsgBoxDigBombReport>(game, "MsgBoxDigBombReport/m_LstRecord/PanelDigBombReportItem[1]");
        // Record 1 has come by now, so the list is filled when the toggle of record 0 is tapped.
        game.tap("MsgBoxDigBombReport/m_LstRecord/PanelDigBombReportItem[0]/m_BtnToggle");
        game.wait(kRestSeconds);
    });
}

} // namespace qf
