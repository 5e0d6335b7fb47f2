#include "game/hero/model/HeroData.h"
#include "game/role/model/HandlerRole.h"
#include "game/shop/model/HandlerMall.h"
#include "game/shop/view/MsgBoxSplit.h"
#include "game/shop/view/PanelShopBuyResult2.h"
#include "game/shop/view/ScreenBuyCardNHero.h"
#include "protocol/messages/Heroes.h"
#include "sandbox/server/Sandbox.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

/// The cells of the sandbox's menus: gold, scrolls, then cash.
constexpr const char* kScrollCell = "m_PanelGameMall/m_List/PanelShopItem[1]/m_BtnPurchase0";
constexpr const char* kCashCell = "m_PanelGameMall/m_List/PanelShopItem[2]/m_BtnPurchase0";
/// Long enough for five cards to rise, spin, burst and turn.
constexpr float kRevealSeconds = 8;
/// The level at which the split box reads a hero.
constexpr int kHeroLevel = 1;

void openCardPage(JourneyTest& game) {
    game.open(ScreenId::BuyCardNHero);
    game.wait(0.5F);
    game.tap("m_Btn1/m_Button");
    game.wait(1);
}

/// Draws from the cell, confirming the price when cash is asked.
void drawFrom(JourneyTest& game, const char* cell, const char* button) {
    openCardPage(game);
    game.tap(cell);
    game.await("m_BtnBuy1");
    game.tap(button);
    game.wait(0.5F);
    if (game.isShown("MsgBoxCommon/m_BtnYes"))
        game.tap("MsgBoxCommon/m_BtnYes");
    game.wait(kRevealSeconds);
}

/// The veteran's first heroes, up to `count`.
std::vector<int32_t> someHeroes(size_t count) {
    std::vector<int32_t> ids;
    for (const auto& hero : HandlerRole::getInstance()->getHeroes().all()) {
        if (ids.size() < count)
            ids.push_back(hero.heroId);
    }
    return ids;
}

/// The veteran's heroes that have not awakened and have grown, or not, up to `count`.
std::vector<int32_t> unawakenedHeroes(bool grown, size_t count) {
    std::vector<int32_t> ids;
    const HandlerRole& role = *HandlerRole::getInstance();
    for (const auto& held : role.getHeroes().all()) {
        HeroData hero;
        const bool isAwakened = hero.initWithHeroInstId(held.heroId, kHeroLevel, true, GameDefine::INSTANCE_SRC_ROLE) &&
                                hero.getAwakeLevel() > 0;
        if (ids.size() < count && !isAwakened && role.isHeroUpdatedByInsId(held.heroId) == grown)
            ids.push_back(held.heroId);
    }
    return ids;
}

} // namespace

void addShopSamples(Gallery& gallery) {
    gallery.add("ScreenBuyCardNHero.cards", openCardPage);
    gallery.add("ScreenShopBuyResult", [](JourneyTest& game) {
        openCardPage(game);
        game.tap(kCashCell);
        game.wait(1);
    });
    gallery.add("ScreenShopBuyResult.one", [](JourneyTest& game) { drawFrom(game, kScrollCell, "m_BtnBuy1"); });
    gallery.add("ScreenShopBuyResult.five", [](JourneyTest& game) { drawFrom(game, kCashCell, "m_BtnBuy5"); });
    // A hero the veteran has already: the altar offers to split it.
    gallery.add("ScreenHeroBuyResult.duplicate", [](JourneyTest& game) {
        game.open(ScreenId::HeroBuyResult);
        game.wait(0.5F);
        game.tap("m_PanelBtnBuy/m_BtnBuy");
        game.await("MsgBoxCommon/m_BtnYes");
        game.tap("MsgBoxCommon/m_BtnYes");
        game.await("m_PanelPiece/m_BtnBreak");
    });
    // Five of the veteran's heroes out of their pack, as the server would answer a draw of five.
    gallery.add("ScreenHeroBuyResult.five", [](JourneyTest& game) {
        game.open(ScreenId::HeroBuyResult);
        game.wait(0.5F);
        MsgHeroAdvertise5Res five;
        five.heroIds = someHeroes(5);
        game.sandbox().messages().push(five);
        game.wait(kRevealSeconds);
    });
    // Four heroes in two rows, with the warning of the piece screen.
    gallery.add("MsgBoxSplit", [](JourneyTest& game) {
        MsgBoxSplit* box = MsgBoxSplit::getInstance();
        box->setupUi(someHeroes(4), true);
        box->showModal();
        game.wait(2); // The portraits come in.
    });
    // Heroes that have grown but not awakened: the warning of growth.
    gallery.add("MsgBoxSplit.grown", [](JourneyTest& game) {
        MsgBoxSplit* box = MsgBoxSplit::getInstance();
        box->setupUi(unawakenedHeroes(true, 2), true);
        box->showModal();
        game.wait(2);
    });
    // Heroes as they came: no warning, and the tip heads the box.
    gallery.add("MsgBoxSplit.plain", [](JourneyTest& game) {
        MsgBoxSplit* box = MsgBoxSplit::getInstance();
        box->setupUi(unawakenedHeroes(false, 2), true);
        box->showModal();
        game.wait(2);
    });
    gallery.add("ScreenShopBuyResult.skill", [](JourneyTest& game) {
        PanelShopBuyResult2::openSkillDraw(EShopMenu::SkillDrawWithCash);
        game.wait(1);
    });
}

} // namespace qf
