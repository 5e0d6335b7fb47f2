/*
 * Opens the hero detail box on its different pages, the awakening preview and the gem info box. No
 * screen is opened first: the entries build a hero or take a gem from the client's data and hand
 * it to the box.
 */
#include "game/cards/view/MsgBoxHeroAwakePreView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/gem/model/HandlerGem.h"
#include "game/gem/view/MsgBoxGemInfo.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

HeroData ownHero(int id) {
    HeroData hero;
    EXPECT_TRUE(hero.initWithHeroInstId(id, 30));
    return hero;
}

// The id and the page are captured by value, and the hero is built when the entry runs, by which
// time the client's data has to be loaded.
Gallery::Opener heroPage(int id, HeroViewTab page) {
    return
        [=](JourneyTest&) { MsgBoxHeroView::open(ownHero(id), {.mode = MsgBoxHeroView::MODE_OWN_HERO, .page = page}); };
}

} // namespace

void addHeroViewSamples(Gallery& gallery) {
    using enum HeroViewTab;
    gallery.add("MsgBoxHeroView", heroPage(1, TAB_SKILL));
    gallery.add("MsgBoxHeroView.awakened", [](JourneyTest&) { // With the rows of two awakening skills.
        // A local copy, so the awakening and the second skill are not written to the player's
        // hero.
        HeroData hero = ownHero(1);
        hero.loadAwaken(3);
        hero.m_nSkillId2 = 201;
        MsgBoxHeroView::open(hero, {.mode = MsgBoxHeroView::MODE_OWN_HERO});
    });
    gallery.add("MsgBoxHeroView.awakening", heroPage(2, TAB_AWAKEN));
    // The same page as above with another hero, to show the other state of awakening.
    gallery.add("MsgBoxHeroView.slumbering", heroPage(5, TAB_AWAKEN));
    gallery.add("MsgBoxHeroView.talents", heroPage(3, TAB_TALENT));
    gallery.add("MsgBoxHeroView.equipment", heroPage(1, TAB_EQUIP));
    gallery.add("MsgBoxHeroView.gems", heroPage(1, TAB_GEM));
    gallery.add("MsgBoxHeroView.story", heroPage(7, TAB_INFO));
    gallery.add("MsgBoxHeroAwakePreView", [](JourneyTest&) {
        MsgBoxHeroAwakePreView::getInstance()->setupUi(ownHero(1));
        MsgBoxHeroAwakePreView::getInstance()->showModal();
    });
    gallery.add("MsgBoxGemInfo", [](JourneyTest&) {
        const auto& bag = HandlerGem::getInstance()->getGemBag();
        // ASSERT_FALSE leaves the callback on failure, which keeps the next line from
        // dereferencing the end of an empty bag.
        ASSERT_FALSE(bag.empty());
        MsgBoxGemInfo::open(bag.begin()->second, true);
    });
}

} // namespace qf
