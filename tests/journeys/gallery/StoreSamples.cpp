#include "game/shop/model/HandlerMall.h"
#include "game/shop/view/MsgBoxMateriaShop.h"
#include "game/shop/view/MsgBoxPeachHouseShop.h"
#include "game/shop/view/MsgBoxRechargeBenefit.h"
#include "game/shop/view/MsgBoxTimeLimitMall.h"
#include "game/shop/view/MsgBoxVip.h"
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
    gallery.add("MsgBoxVip", [](JourneyTest&) { MsgBoxVip::openVipBuy("vip_7"); });
    // Nothing received or reached yet.
    gallery.add("MsgBoxRechargeBenefit", [](JourneyTest&) { MsgBoxRechargeBenefit::getInstance()->showModal(); });
}

} // namespace qf
