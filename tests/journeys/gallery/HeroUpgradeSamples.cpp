/*
 * Shows the hero upgrade page, the hero picker and the boxes for skills and talents. Most entries
 * open the page for a chosen hero through openUpgrade and then set up a box directly through its
 * singleton. Talent contents are read from the player's hero when the entry runs, so they match
 * the sandbox's data. The ids separate the hero that the player owns from the type of that hero.
 */
#include "base/Translate.h"
#include "game/role/model/HandlerRole.h"
#include "game/upgrade/view/MsgBoxHeroSkillView.h"
#include "game/upgrade/view/MsgBoxHeroTalentResult.h"
#include "game/upgrade/view/MsgBoxHeroTalentView.h"
#include "game/upgrade/view/PanelHeroSelect.h"
#include "game/upgrade/view/ScreenHeroUpgrade.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

/// Of the veteran's heroes: the paladin at skill level 8, and the warlord at 4.
constexpr int kPaladin = 1;
constexpr int kWarlord = 4;
// The type of the hero whose instance id is kPaladin; the talent view is set up by type, the
// upgrade page by instance.
constexpr int kPaladinType = 5;
constexpr int kRolledTalent = 902;

// The hero is set after the screen is opened, and the second lets the page show it.
void openUpgrade(JourneyTest& game, int heroId) {
    game.open(ScreenId::HeroUpgrade);
    PanelHeroUpgrade::getInstance()->setUpgradeHeroId(heroId);
    game.wait(1);
}

// Builds the callback for one result; the new talent is captured by value, as the callback runs
// long after this returns.
std::function<void(JourneyTest&)> talentRoll(int newTalent) {
    return [newTalent](JourneyTest& game) {
        openUpgrade(game, kPaladin);
        // Looked up when the entry runs, not at registration. The hero must exist and have a
        // talent, since neither the pointer nor the list is checked.
        const SC_HEROINFO_EX& hero = *HandlerRole::getInstance()->getHeroInfoByInsId(kPaladin);
        MsgBoxHeroTalentResult& box = *MsgBoxHeroTalentResult::getInstance();
        box.setupUi({.currentTalent = hero.talentIds[0],
                     .newTalent = newTalent,
                     .honourCost = 20'000,
                     .tip = tr("HERO_TALENT_TIP_#0", 3)});
        box.showModal();
        game.wait(1);
    };
}

} // namespace

void addHeroUpgradeSamples(Gallery& gallery) {
    gallery.add("ScreenHeroUpgrade", [](JourneyTest& game) { openUpgrade(game, kWarlord); });
    gallery.add("ScreenHeroUpgrade.paladin", [](JourneyTest& game) { openUpgrade(game, kPaladin); });
    gallery.add("ScreenHeroSelect", [](JourneyTest& game) {
        // The warlord is both the hero already selected and the target of the choice, so the
        // picker opens with a selection.
        PanelHeroSelect::getInstance()->show({.ids = HandlerRole::getInstance()->getEnableUpgradeHero(),
                                              .selected = {kWarlord},
                                              .targetId = kWarlord,
                                              .title = tr("select hero")});
        game.wait(1);
    });
    gallery.add("MsgBoxHeroSkillView", [](JourneyTest& game) {
        openUpgrade(game, kWarlord);
        // Set up before it is shown, so that the box appears with its contents.
        MsgBoxHeroSkillView::getInstance()->setupUi(kWarlord);
        MsgBoxHeroSkillView::getInstance()->showModal();
        game.wait(1);
    });
    // The two entries differ in the new talent alone: 0 here, 902 in the next.
    gallery.add("MsgBoxHeroTalentResult", talentRoll(0));
    gallery.add("MsgBoxHeroTalentResult.rolled", talentRoll(kRolledTalent));
    gallery.add("MsgBoxHeroTalentView", [](JourneyTest& game) {
        openUpgrade(game, kPaladin);
        const SC_HEROINFO_EX& hero = *HandlerRole::getInstance()->getHeroInfoByInsId(kPaladin);
        MsgBoxHeroTalentView::getInstance()->setupUi(kPaladinType, 0, hero.talentIds[0]);
        MsgBoxHeroTalentView::getInstance()->showModal();
        game.wait(1);
    });
    gallery.add("MsgBoxHeroTalentView.tip", [](JourneyTest& game) {
        openUpgrade(game, kPaladin);
        const SC_HEROINFO_EX& hero = *HandlerRole::getInstance()->getHeroInfoByInsId(kPaladin);
        MsgBoxHeroTalentView::getInstance()->setupUi(kPaladinType, 0, hero.talentIds[0]);
        MsgBoxHeroTalentView::getInstance()->showModal();
        // A pause before the tap, so that the grid is laid out when its second item is touched.
        game.wait(0.5F);
        game.tap("MsgBoxHeroTalentView/m_GridList/PanelTalentView[1]");
        game.wait(1);
    });
}

} // namespace qf
