#include "game/shop/model/HandlerMall.h"
#include "game/shop/view/MsgBoxMateriaShop.h"
#include "game/shop/view/MsgBoxPeachHouseShop.h"
#include "game/shop/view/MsgBoxTimeLimitMall.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {

void addStoreSamples(Gallery& gallery) {
    // The sandbox's first stock: a discount, a strong discount and a sold cell among six.
    gallery.add("MsgBoxTimeLimitMall", [](JourneyTest& game) {
        HandlerMall::getSecretMallList();
        MsgBoxTimeLimitMall::getInstance()->showModal();
        game.wait(1);
    });
    gallery.add("MsgBoxMateriaShop", [](JourneyTest& game) {
        MsgBoxMateriaShop::getInstance()->showModal();
        game.wait(1);
    });
    gallery.add("MsgBoxPeachHouseShop", [](JourneyTest& game) {
        MsgBoxPeachHouseShop::getInstance()->showModal();
        game.wait(1);
    });
}

} // namespace qf
