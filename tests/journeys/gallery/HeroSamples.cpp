/*
 * Lays the small card widgets for heroes, gems and rewards out on an otherwise empty screen, each
 * in several states, and shows the gem filter box. The three show functions follow one pattern:
 * emptyTable supplies the surface, place creates a widget from its layout at a pixel position, and
 * the caller fills it through the returned reference. Heroes come from the player's own by
 * instance id and are changed as local copies, so the client's data stays as it was.
 */
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/ButtonReward.h"
#include "game/gem/model/HandlerGem.h"
#include "game/gem/view/ButtonGem.h"
#include "game/gem/view/MsgBoxGemFilter.h"
#include "game/shop/view/ButtonGemDraw.h"
#include "net/HandlerHeartbeat.h"
#include "protocol/messages/Gems.h"
#include "protocol/records/Common.h"
#include "sandbox/server/Sandbox.h"
#include "tests/journeys/CardButtons.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

using GameDefine::CARD_SIZE;

constexpr int kLevel = 30;

// The layout is a path below ui/ without its ending: "heroes/hero" loads "ui/heroes/hero.ui". The
// returned widget is already a child of the table, so it can be filled right away.
template <class Window>
Window& place(IWindow& table, const std::string& layout, int x, int y) {
    Window& window = *table.addChild(createFromLayout<Window>("ui/" + layout + ".ui"));
    window.setPosition(float(x), float(y), 0);
    return window;
}

HeroData ownHero(int id) {
    HeroData hero;
    // EXPECT_TRUE records a failure but does not stop, so the hero is returned even when the id is
    // not found.
    EXPECT_TRUE(hero.initWithHeroInstId(id, kLevel));
    return hero;
}

IWindow& emptyTable(JourneyTest& game) {
    game.open(ScreenId::CardViewSmall);
    return coverScreen();
}

void showHeroes(JourneyTest& game) {
    IWindow& table = emptyTable(game);
    std::vector<HeroData> heroes;
    // Ten heroes for two rows of five. The repeated ids 7, 2 and 3 fill the places 7, 8 and 9,
    // which are given special states below.
    for (const int id : {1, 2, 3, 4, 5, 6, 7, 7, 2, 3})
        heroes.push_back(ownHero(id));
    heroes[1].m_bLocked = true;
    // Turns the second hero 7 into one known by definition alone, without an instance of the
    // player's.
    heroes[7].initWithHeroDefId(801, kLevel);
    heroes[8].m_nHp /= 4;
    // The last hero is dead from this moment on, measured in server time, with 754 set as the time
    // until revival.
    heroes[9].m_nHp = 0;
    heroes[9].m_lDeathTime = HandlerHeartbeat::getInstance()->getServerTime();
    heroes[9].m_nReliveTime = 754;
    using namespace HeroDisplay;
    constexpr uint32_t kWar = GrayWhenDead | RebornButton | RebornCountdown | RecoverButton | HpOverMax | ColoredHp;
    for (int index = 0; const HeroData& hero : heroes) {
        // Five to a row: index 7 gives column 2 and row 1, so x is 2 * 220 + 33 = 473 and y is 300
        // + 42 = 342. The wounded hero and the dead one, index 8 and 9, get the war flags instead
        // of the usual ones.
        place<ButtonHero>(table, "heroes/hero", index % 5 * 220 + 33, index / 5 * 300 + 42)
            .setHeroData(hero, CARD_SIZE::Full, index < 8 ? Usual | AwakeningEffect : kWar);
        ++index;
    }
}

void showHeads(JourneyTest& game) {
    IWindow& table = emptyTable(game);
    for (int id = 1; id <= 5; ++id) {
        const int x = id * 160 - 110;
        HeroData hero = ownHero(id);
        // The health falls from column to column: full, a half, a third, a quarter, a fifth.
        hero.m_nHp /= id;
        place<ButtonHeroHead>(table, "heroes/head", x, 40).setHeroData(hero);
        place<ButtonHeroHead>(table, "heroes/head_battle", x, 170).setHeroData(hero, CARD_SIZE::Small, 0);
        auto& piece = place<ButtonHeroHeadPiece>(table, "heroes/head_piece", x, 330);
        piece.setHeroData(hero);
        // Counts of 0, 3, 6, 9 and 12, so that the case without pieces is shown too.
        piece.setPieceNum(3 * (id - 1));
        auto& entry = place<ButtonHeroHeadEx>(table, "heroes/head_library", x, 485);
        entry.setHeroData(hero);
        // Heroes 4 and 5 show the unknown face, which is set over the hero's data.
        if (id > 3)
            entry.setUnknownHead();
    }
    place<ButtonHeroLoadingHead>(table, "heroes/head_loading", 890, 40).setHeroData(ownHero(1));
    place<ButtonHeroLoadingHead>(table, "heroes/head_loading", 890, 340).setHeroData(ownHero(6));
}

void showGems(JourneyTest& game) {
    IWindow& table = emptyTable(game);
    MsgQueryGemLibraryResult library;
    library.obtainedGemTypeIds = {4, 8, 9, 12, 15};
    // The library of obtained gems goes to the client before the widgets are made, and the short
    // wait lets it arrive.
    game.sandbox().messages().push(library);
    game.wait(0.1F);
    // Eight columns, from x = 38 for column 0 to 38 + 139 * 7 = 1011 for column 7.
    const auto columnAt = [](int column) { return 38 + 139 * column; };

    for (int column = 0; column < 6; ++column) {
        // A copy, so that the mark for a new gem below does not reach the player's bag. The bag
        // must hold the ids 1 to 6, as the result is dereferenced unchecked.
        Gem gem = *HandlerGem::getInstance()->getGem(column + 1);
        gem.isNew = column == 5;
        place<ButtonGem>(table, "gems/gem", columnAt(column), 30).setGem(gem);
    }
    place<ButtonGem>(table, "gems/gem", columnAt(6), 30).setEmpty();
    place<ButtonGem>(table, "gems/gem", columnAt(7), 30).setLocked();
    for (int column = 0; const Gem& gem : gemsOfDefIds(std::array{101, 401, 701, 801, 901, 1201, 1401, 1501}))
        place<ButtonGemHeadEx>(table, "gems/gem_library", columnAt(column++), 180).setGem(gem);
    // These take definition ids, not gems of the bag.
    for (int column = 0; const int defId : {101, 501, 601, 1001, 1401, 1301, 401, 1501}) {
        auto& drawn = place<ButtonGemDraw>(table, "gems/gem_draw", columnAt(column++), 350);
        drawn.setGem(defId);
        drawn.playFadein();
        drawn.playEffect();
    }
    using Kind = ERewardItemType;
    const RewardItem rewards[] = {{Kind::Hero, 201, 1},       {Kind::HeroPiece, 801, 10}, {Kind::Gem, 1103, 1},
                                  {Kind::Equipment, 1415, 1}, {Kind::Equipment, 3102, 1}, {Kind::Equipment, 6103, 1},
                                  {Kind::Materia, 134, 3},    {Kind::Materia, 11, 8}};
    for (int column = 0; const RewardItem& reward : rewards)
        place<ButtonReward>(table, "common/button_reward", columnAt(column++) + 8, 530).setReward(reward);
    // Leaves time for the fade-in and the effects started above.
    game.wait(1);
}

// The sections are bits joined with |, and decide which parts of the filter appear.
void showFilter(uint32_t sections) {
    MsgBoxGemFilter::getInstance()->setupUi({}, {}, sections);
    MsgBoxGemFilter::getInstance()->showModal();
}

} // namespace

void addHeroSamples(Gallery& gallery) {
    using enum MsgBoxGemFilter::Section;
    gallery.add("ButtonHero", showHeroes);
    gallery.add("ButtonHeroHead", showHeads);
    gallery.add("ButtonGem", showGems);
    // Kind is the filter's section here, brought in by the using enum above, and it is what the
    // bag's variant leaves out.
    gallery.add("MsgBoxGemFilter", [](JourneyTest&) { showFilter(Stars | Kind | Order); });
    gallery.add("MsgBoxGemFilter.bag", [](JourneyTest&) { showFilter(Stars | Order); });
}

} // namespace qf
