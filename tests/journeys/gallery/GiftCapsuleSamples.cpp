/*
 * Adds the capsule tab, the gift tab and the boxes behind their buttons to the gallery. The gift
 * boxes share one path: fromGifts builds a callback that opens the tab, taps a button and, where a
 * second one is named, taps that inside the box that opened. The exchange box is reached from the
 * capsule tab, by a different button for each of its two uses.
 */
#include "game/activity/model/HandlerCapsule.h"
#include "game/activity/view/MsgBoxExchange.h"
#include "game/activity/view/ScreenActivity.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

void openCapsules(JourneyTest& game) {
    showHubTab(game, ActivityHubRules::TAB_ID::TAB_CAPSULE, "m_PanelCapsule/m_BtnOpen");
}

void openGifts(JourneyTest& game) {
    showHubTab(game, ActivityHubRules::TAB_ID::TAB_GIFT_COUPON, "m_PanelGiftCoupon/m_BtnGiftShop");
}

/// The tab, then a tap on one of its buttons and the box that it opens.
auto fromGifts(std::string_view button, std::string_view then = {}) {
    // The callback keeps views, not strings, so the text behind both has to outlive it; the
    // literals passed below do.
    return [button, then](JourneyTest& game) {
        openGifts(game);
        game.tap(button);
        game.wait(1);
        // Without a second path the entry ends on the first box.
        if (!then.empty()) {
            game.tap(then);
            game.wait(1);
        }
    };
}

} // namespace

void addGiftCapsuleSamples(Gallery& gallery) {
    gallery.add("ScreenActivity.capsule", openCapsules);
    gallery.add("ScreenActivity.gift", openGifts);
    gallery.add("MsgBoxGiftBox", fromGifts("m_PanelGiftCoupon/m_BtnGift_1"));
    gallery.add("MsgBoxGiftBox.box", fromGifts("m_PanelGiftBox/m_BtnGiftBox_1"));
    gallery.add("MsgBoxGiftExchange", fromGifts("m_PanelGiftCoupon/m_BtnGift_2", "MsgBoxGiftBox/m_BtnExchange"));
    gallery.add("MsgBoxGiftExchange.box", fromGifts("m_PanelGiftBox/m_BtnGiftBox_1", "MsgBoxGiftBox/m_BtnOpen"));
    gallery.add("MsgBoxGiftCompoundList", fromGifts("m_PanelGiftBox/m_BtnGiftBox_3", "MsgBoxGiftBox/m_BtnCompose"));
    gallery.add("MsgBoxGiftDropList", fromGifts("m_PanelGiftCoupon/m_BtnDrop"));
    // The box always opens for one of its two uses: buying keys is its first face.
    gallery.add("MsgBoxExchange", [](JourneyTest& game) {
        openCapsules(game);
        game.tap("m_PanelCapsule/m_BtnCapGet");
        // Waiting for the buy button makes sure that the box shows its key side before the amount
        // is raised by one tap.
        game.await("MsgBoxExchange/m_BtnBuy");
        game.tap("MsgBoxExchange/m_BtnAdd");
        game.wait(0.5f);
    });
    gallery.add("MsgBoxExchange.points", [](JourneyTest& game) {
        openCapsules(game);
        game.tap("m_PanelCapsule/m_BtnCapChange");
        settle(game, "MsgBoxExchange/m_BtnExchange", 0.5f);
    });
}

} // namespace qf
