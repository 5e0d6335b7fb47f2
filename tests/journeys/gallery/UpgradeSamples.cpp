/*
 * Adds the card upgrade panel and the card selection to the gallery. The upgrade samples open the
 * panel on a tab, with or without a card, and one of them goes on through the choice of materials
 * as a player would. The selection samples build a request, which pick shows; the request's type,
 * ids and optional fields make the difference between them. Card ids are fixed numbers, so they
 * must stay in step with the veteran's cards in the sandbox.
 */
#include "base/Translate.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/role/model/HandlerRole.h"
#include "game/upgrade/view/PanelCardSelect.h"
#include "game/upgrade/view/PanelCardUpgrade.h"
#include "tests/journeys/gallery/Gallery.h"
#include "tests/journeys/gallery/NewFunctions.h"

namespace qf {
namespace {

using enum PanelCardSelect::SHOW_TYPE;

/// Of the veteran's cards: a two-star card at level 0, and a tome and two wolves to feed it.
constexpr int64_t kOgre = 23;
// The tome and the wolf are the cards ticked as materials for the ogre below; the wolf serves the
// plan sample as well.
constexpr int64_t kTome = 35;
constexpr int64_t kWolf = 26;
/// A three-star knight at level 10, whose first skill the skill scrolls train.
constexpr int64_t kKnight = 5;

// Takes the request by value and moves it on, so a sample can build it in place and no list of ids
// is copied on the way to the panel.
void pick(JourneyTest& game, PanelCardSelect::Request request) {
    PanelCardSelect::getInstance()->show(std::move(request));
    game.wait(1);
}

} // namespace

void addUpgradeSamples(Gallery& gallery) {
    gallery.add("ScreenCardUpgrade", [](JourneyTest& game) {
        PanelCardUpgrade::open(PanelCardUpgrade::LevelUpTab);
        game.wait(1);
    });
    // A card with its materials: what it reaches and what that costs.
    gallery.add("ScreenCardUpgrade.materials", [](JourneyTest& game) {
        PanelCardUpgrade::open(PanelCardUpgrade::LevelUpTab, kOgre);
        game.wait(1);
        // From here the materials are chosen by hand: open the selection, tick what it offers,
        // confirm. The waits between the taps let one view appear or close before the next tap
        // looks for its button.
        game.tap("m_PanelCardStrengthen/m_BtnSelectMatera");
        game.wait(1);
        game.tap("m_SelectAll");
        game.wait(0.5F);
        game.tap("m_BtnOk");
        game.wait(1);
    });
    // The skill tab as a level that opens its function leaves it: the pointer marks the tab.
    gallery.add(
        "ScreenCardUpgrade.newFunction",
        [](JourneyTest& game) {
            // The function is marked as new before the panel opens, so the panel finds the mark
            // when it is built. The second function given to add visits the same id; change the
            // two together.
            openNewly({E_FUNCTION_ID::SkillUpgrade});
            PanelCardUpgrade::open(PanelCardUpgrade::LevelUpTab);
            game.wait(1);
        },
        [](JourneyTest&) { visit({E_FUNCTION_ID::SkillUpgrade}); });
    gallery.add("ScreenCardUpgrade.skills", [](JourneyTest& game) {
        PanelCardUpgrade::open(PanelCardUpgrade::SkillTab, kKnight);
        game.wait(1);
    });
    gallery.add("ScreenCardSelect", [](JourneyTest& game) {
        // The ogre is both the main card and the one ticked: this is the choice of the card to
        // upgrade, not of what to feed it.
        pick(game, {.type = SHOW_TYPE_LEVELUP_CARD,
                    .ids = PanelCardSelect::toIds(HandlerRole::getInstance()->getEnableUpgradeCard()),
                    .checked = {kOgre},
                    .mainId = kOgre,
                    .title = tr("select card"),
                    .showCoin = true});
    });
    gallery.add("ScreenCardSelect.materials", [](JourneyTest& game) {
        // Here the ogre is only the main card, and the ticks are on the two materials. They come
        // from another list, getMateriaCard instead of getEnableUpgradeCard.
        pick(game, {.type = SHOW_TYPE_LEVELUP_MATERIA,
                    .ids = PanelCardSelect::toIds(HandlerRole::getInstance()->getMateriaCard()),
                    .checked = {kTome, kWolf},
                    .mainId = kOgre,
                    .title = tr("materia card"),
                    .showSelectAll = true,
                    .showCoin = true});
    });
    gallery.add("ScreenCardSelect.subtitle", [](JourneyTest& game) {
        // Without checked and mainId the selection opens with no card named by the request.
        pick(game, {.type = SHOW_TYPE_INHERIT_MATERIA,
                    .ids = PanelCardSelect::toIds(HandlerRole::getInstance()->getMateriaCard()),
                    .title = tr("materia card"),
                    .subTitle = "The instructor passes on a skill and is used up."});
    });
    gallery.add("ScreenCardSelect.plan", [](JourneyTest& game) {
        // One card is ticked against a limit of 2, so the sample stays below the limit.
        pick(game, {.type = SHOW_TYPE_COLLECTION_PLAN,
                    .ids = PanelCardSelect::toIds(HandlerRole::getInstance()->getMateriaCard()),
                    .checked = {kWolf},
                    .title = tr("materia card"),
                    .subTitle = "Cards for the plan",
                    .limit = 2,
                    .total = 5});
    });
    // The artifacts, in their larger cells.
    gallery.add("ScreenCardSelect.artifacts", [](JourneyTest& game) {
        // The artifacts' ids go in as the handler returns them, without the toIds that the card
        // lists need. mainId is set to -1 outright, where the two samples before leave it at its
        // default.
        pick(game, {.type = SHOW_TYPE_ARTIFACT,
                    .ids = HandlerCardsInfo::getInstance()->getEnableUpgradeArtifact(),
                    .mainId = -1,
                    .title = tr("ARTIFACT_UPGRADE_SELECT_C_TITLE"),
                    .showCoin = true});
    });
}

} // namespace qf
