#include "game/pvp/view/MsgBoxPvpShowTime.h"
#include "game/role/model/HandlerRole.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {

void addArenaSamples(Gallery& gallery) {
    // The player against a computer rival, who moves first.
    gallery.add("MsgBoxPvpShowTime", [](JourneyTest& game) {
        MsgPVPPreFightInfo info;
        info.side1 = {.playerId = HandlerRole::getInstance()->getPlayerId(),
                      .seat = 0,
                      .segmentLevel = 3,
                      .heroLevel = 30,
                      .heroId = 501,
                      .heroHp = 4200,
                      .name = "Maribel <The Bold>"};
        info.side2 = {
            .seat = 1, .segmentLevel = 9, .heroLevel = 28, .heroId = 601, .heroHp = 3200, .name = "monster_1"};
        info.currentPlayer = 1;
        MsgBoxPvpShowTime& box = *MsgBoxPvpShowTime::getInstance();
        box.setupUi(info);
        box.showModal();
        game.wait(kRestSeconds);
    });
}

} // namespace qf
