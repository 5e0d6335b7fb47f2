#include "game/common/view/ScreenMgr.h"
#include "game/upgrade/view/MsgBoxEvolveDisplay.h"
#include "game/upgrade/view/ScreenArtifactUpgrade.h"
#include "game/upgrade/view/ScreenCardEvolve.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Sprite.h"
#include "protocol/messages/Cards.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

// Of the sandbox's veteran: a three-star card of level 10, an evolved Royal Griffin, and an artifact.
constexpr int kEvolvable = 18;
constexpr int kEvolved = 4;
constexpr int64_t kArtifact = 1;
constexpr int kInheritedSkill = 503;
constexpr float kIntoTheBurstSeconds = 0.15f;

/// The samples run one after another in the same game, and one of them evolves the card: the next finds it new again.
void makeEvolvable(JourneyTest& game) {
    SC_CARDINFO* card = playerOf(game.sandbox()).findCard(kEvolvable);
    if (!card || card->evolveSkillId == 0)
        return;
    card->evolveSkillId = 0;
    MsgRefreshCard refresh;
    refresh.card = *card;
    game.sandbox().messages().push(refresh);
    game.wait(0.5f);
}

void openEvolve(JourneyTest& game, std::string_view tab, int card) {
    if (card == kEvolvable)
        makeEvolvable(game);
    ScreenMgr::getInstance()->pushScreen(ScreenId::CardEvolve, true,
                                         DynamicAttribute()
                                             .setString(ScreenCardEvolve::INTENT_KEY_SETUP, tab)
                                             .setInt(ScreenCardEvolve::INTENT_KEY_CARDID, card));
    game.awaitScreen(ScreenId::CardEvolve);
    game.wait(1);
}

} // namespace

void addEvolveSamples(Gallery& gallery) {
    gallery.add("ScreenCardEvolve", [](JourneyTest& game) { openEvolve(game, ScreenCardEvolve::FIELD_EVOLVE, -1); });
    gallery.add("ScreenCardEvolve.card",
                [](JourneyTest& game) { openEvolve(game, ScreenCardEvolve::FIELD_EVOLVE, kEvolvable); });
    gallery.add("ScreenCardEvolve.inherit",
                [](JourneyTest& game) { openEvolve(game, ScreenCardEvolve::FIELD_INHERIT, kEvolved); });
    // The evolution half way: the card has turned and the skill is being revealed.
    gallery.add("MsgBoxEvolveDisplay", [](JourneyTest& game) {
        openEvolve(game, ScreenCardEvolve::FIELD_EVOLVE, kEvolvable);
        game.tap("m_BtnEvolve");
        game.wait(7);
    });
    // The burst that follows the absorb flash, before the card turns.
    gallery.add("MsgBoxEvolveDisplay.burst", [](JourneyTest& game) {
        openEvolve(game, ScreenCardEvolve::FIELD_EVOLVE, kEvolvable);
        game.tap("m_BtnEvolve");
        const auto* boom = MsgBoxEvolveDisplay::getInstance()->find<Sprite>(
            "m_PanelEvolveResult/m_PanelActDisplay/m_PanelEvolveBoom/m_SpriteEvolveBoom");
        game.driver().awaitThat("the burst", [boom] { return boom && boom->isPlaying(); });
        game.wait(kIntoTheBurstSeconds);
    });
    gallery.add("MsgBoxEvolveDisplay.inherit", [](JourneyTest& game) {
        MsgBoxEvolveDisplay& box = *MsgBoxEvolveDisplay::getInstance();
        box.setupUi(MsgBoxEvolveDisplay::TYPE_DISPLAY::Inherit, kInheritedSkill);
        act::run(box.getInheritAction());
        game.wait(2);
    });
    // A skill upgrade that has made a new skill.
    gallery.add("MsgBoxEvolveDisplay.skillUpgrade", [](JourneyTest& game) {
        MsgBoxEvolveDisplay& box = *MsgBoxEvolveDisplay::getInstance();
        box.setupUi(MsgBoxEvolveDisplay::TYPE_DISPLAY::SkillUpgrade, kInheritedSkill + 1);
        act::run(box.getInheritAction());
        game.wait(2);
    });
    gallery.add("ScreenArtifactUpgrade", [](JourneyTest& game) {
        ScreenMgr::getInstance()->getScreen<ScreenArtifactUpgrade>()->panel().setupUi(kArtifact);
        game.open(ScreenId::ArtifactUpgrade);
    });
    gallery.add("ScreenArtifactUpgrade.none", [](JourneyTest& game) {
        ScreenMgr::getInstance()->getScreen<ScreenArtifactUpgrade>()->panel().setupUi(
            PanelArtifactUpgrade::kNoArtifact);
        game.open(ScreenId::ArtifactUpgrade);
    });
}

} // namespace qf
