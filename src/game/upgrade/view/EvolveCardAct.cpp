/*
 * Builds the evolution show as a tree of actions over windows bound once by `initialize`.
 * getEvolveAction only assembles the tree and hands it to the caller, so nothing moves until that
 * is run. Within it, a key in the first shine panel's action sets off the hit, which changes the
 * card and later plays the reveal. The glow and the burst are started by callbacks as actions of
 * their own, outside the tree. `reset` returns the stage to its hidden state, and the card id must
 * be set before the hit, which is when it is read.
 */
#include "game/upgrade/view/EvolveCardAct.h"

#include "game/cards/model/CardData.h"
#include "game/cards/view/ButtonCards.h"
#include "game/upgrade/view/GrowthShow.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Particle.h"
#include "gui/animation/Sprite.h"

namespace qf {
namespace {

/// How the evolved card rises into view.
constexpr std::string_view kCardRiseAction = "evolve_card_rise";

} // namespace

// m_isBound is set only at the very end. Until then getEvolveAction returns null and `reset` does
// nothing, so neither touches pointers that are still null.
bool EvolveCardAct::initialize(IWindow* panel) {
    if (!panel)
        return false;
    IWindow* stage = panel->bind("m_PanelActDisplay");
    m_PanelEvolveParticle = stage->bind("m_PanelEvolveParticle");
    m_ParticleCard = m_PanelEvolveParticle->bind<Particle>("m_ParticleCard");
    m_PanelEvolveAbsorb = stage->bind("m_PanelEvolveAbsorb");
    m_SpriteEvolveAbsorb = m_PanelEvolveAbsorb->bind<Sprite>("m_SpriteEvolveAbsorb");
    m_PanelEvolveBoom = stage->bind("m_PanelEvolveBoom");
    m_SpriteEvolveBoom = m_PanelEvolveBoom->bind<Sprite>("m_SpriteEvolveBoom");
    m_BtnCardEvolved = stage->bind<ButtonCard>("m_BtnCardEvolved");
    m_PanelSpriteEvolveMater = stage->bind("m_PanelSpriteEvolveMater");
    m_PanelEvolveBorder = stage->bind("m_PanelEvolveBorder");
    // Windows added to m_props get their properties back through restoreProps in `reset`, which
    // lets the show be played again from the same start.
    m_props.addWindow(m_BtnCardEvolved);

    m_glowPictures = m_PanelEvolveParticle->bindEach<IWindow, kGlowPictures>("m_PicCardEffect#0", 0);
    m_shinePanels = stage->bindEach<IWindow, kShinePanels>("m_PanelEvolveShine#0", 0);
    m_borders = m_PanelEvolveBorder->bindEach<IWindow, kRaces>("m_PicBorder#0", 0);
    m_raceMasks = stage->bindEach<IWindow, kRaces>("m_PictureMaskRace#0", 0);
    m_flyPanels = stage->bindEach<IWindow, kMaterialSprites>("m_PanelEvolveParticleFly#0", 0);
    m_materialSprites = m_PanelSpriteEvolveMater->bindEach<Sprite, kMaterialSprites>("m_SpriteMater#0", 0);
    // Each fly particle is bound inside the fly panel of the same index, so the two arrays must be
    // walked together.
    for (size_t i = 0; i < m_flyPanels.size(); ++i)
        m_flyParticles[i] = m_flyPanels[i]->bind<Particle>("m_ParticleFly");

    growth::hideAll(m_glowPictures);
    growth::hideAll(m_raceMasks);
    // The arrays differ in size, two shine panels against four borders and four fly panels; spans
    // let one loop take them all.
    for (std::span<IWindow* const> windows :
         {std::span<IWindow* const>(m_shinePanels), std::span<IWindow* const>(m_borders),
          std::span<IWindow* const>(m_flyPanels)}) {
        growth::hideAll(windows);
        for (IWindow* window : windows)
            m_props.addWindow(window);
    }
    growth::stopAll(m_materialSprites);
    growth::stopAll(m_flyParticles);
    m_ParticleCard->stop();
    m_SpriteEvolveAbsorb->stop();
    m_SpriteEvolveBoom->stop();
    m_isBound = true;
    return true;
}

// With four windows, races 0 to 3 give a window, while -1 or 4 gives null. getHitAction then
// leaves out the border or mask step.
template <size_t Count>
IWindow* EvolveCardAct::byRace(const std::array<IWindow*, Count>& windows, GameDefine::RACE_TYPE race) {
    const auto index = static_cast<size_t>(race);
    return static_cast<int>(race) >= 0 && index < windows.size() ? windows[index] : nullptr;
}

ActionPtr EvolveCardAct::getEvolveAction(int materialCount, GameDefine::RACE_TYPE race, ActionPtr hideMaterials,
                                         ActionPtr reveal) {
    if (!m_isBound)
        return nullptr;
    // A negative count is raised to 0 before the cast, as it would otherwise wrap to a huge
    // unsigned number. The loop below also stops at the sprites there are: six materials still fly
    // as four.
    const auto flying = static_cast<size_t>(std::max(materialCount, 0));
    auto absorb = act::combine(act::show(m_PanelSpriteEvolveMater), std::move(hideMaterials));
    for (size_t i = 0; i < std::min(flying, m_materialSprites.size()); ++i) {
        absorb->addAction(act::play(m_materialSprites[i], 1));
        absorb->addAction(act::show(m_flyParticles[i]));
        absorb->addAction(act::play(m_flyParticles[i]));
        absorb->addAction(act::show(m_flyPanels[i]));
        absorb->addAction(act::load(m_flyPanels[i]));
    }
    for (size_t i = 0; i < m_shinePanels.size(); ++i) {
        absorb->addAction(act::show(m_shinePanels[i]));
        ActionPtr shine = act::load(m_shinePanels[i]);
        // Only the first panel's action carries the hit, so `reveal` is moved from at most once.
        // That action needs the key kHitKey for the hit to come. The raw pointer is taken before
        // the move, which leaves `shine` empty; the tree owns the action from then on.
        if (i == 0 && shine) {
            IAction* watched = shine.get();
            absorb->addAction(std::move(shine));
            absorb->addAction(
                std::make_unique<ActionByKey>(watched, kHitKey, getHitAction(materialCount, race, std::move(reveal))));
        } else {
            absorb->addAction(std::move(shine));
        }
    }
    absorb->addAction(act::show(m_PanelEvolveAbsorb));
    // The burst is a step of the tree, not a handler on the sprite: the tree begins with a reset, which would take
    // such a handler away before the flash ends.
    absorb->addAction(
        act::sequence(act::play(m_SpriteEvolveAbsorb, 1), act::call(this, &EvolveCardAct::onPlayBoomAct)));

    // The card rises first, and the absorbing begins only when that step has ended.
    return act::sequence(act::combine(act::show(m_BtnCardEvolved), act::load(m_BtnCardEvolved, kCardRiseAction)),
                         std::move(absorb));
}

// The steps of the hit start together, except that the reveal waits in a sequence of its own. Its
// 1.8 seconds therefore count from the hit and not from the end of the border, mask or shake.
ActionPtr EvolveCardAct::getHitAction(int materialCount, GameDefine::RACE_TYPE race, ActionPtr reveal) {
    auto hit = act::combine();
    // The same clamping as in getEvolveAction, so the particles put away here are those that were
    // set flying. The lambda copies the pointer because it runs long after the loop.
    for (size_t i = 0; i < std::min(static_cast<size_t>(std::max(materialCount, 0)), m_flyParticles.size()); ++i) {
        hit->addAction(act::show(m_flyParticles[i], false));
        hit->addAction(act::call(m_flyParticles[i], [particle = m_flyParticles[i]] { particle->stop(); }));
    }
    if (IWindow* border = getPicBorderByRace(race))
        hit->addAction(act::combine(act::show(m_PanelEvolveBorder), act::show(border), act::load(border)));
    hit->addAction(act::call(this, &EvolveCardAct::onSetCardEvolvedAct));
    hit->addAction(growth::getShakePanelAction());
    if (IWindow* mask = getPicMaskByRace(race))
        hit->addAction(act::combine(act::show(mask), act::load(mask)));
    hit->addAction(act::call(this, &EvolveCardAct::onEvolvePlayForeverLoop));
    hit->addAction(act::sequence(act::delay(kSecondsBeforeReveal), std::move(reveal)));
    return hit;
}

// The card data is read when the hit plays, not when the tree is built, so the button shows what
// the player model holds at that moment. If the card cannot be looked up, the button keeps its
// look.
void EvolveCardAct::onSetCardEvolvedAct() {
    CardData card;
    if (card.initWithCardInsId(m_cardInsId))
        m_BtnCardEvolved->setCardData(card, growth::kCardSize, growth::kCardDisplay);
}

// Run under m_actionId and apart from the tree, so the glow can go on after the show has ended and
// `reset` can find it by that id.
void EvolveCardAct::onEvolvePlayForeverLoop() {
    auto glow = act::combine(act::show(m_PanelEvolveParticle));
    for (IWindow* picture : m_glowPictures) {
        glow->addAction(act::show(picture));
        glow->addAction(act::load(picture));
    }
    glow->addAction(act::play(m_ParticleCard));
    act::run(std::move(glow), m_actionId);
}

void EvolveCardAct::onPlayBoomAct() {
    act::run(act::combine(act::show(m_PanelEvolveBoom), act::play(m_SpriteEvolveBoom, 1)));
}

void EvolveCardAct::reset() {
    if (!m_isBound)
        return;
    // Restoring comes before hiding, so the windows end up hidden whatever restoreProps has put
    // back.
    m_props.restoreProps();
    // The cast gives the braced list a single element type, without which the loop would not
    // compile.
    for (IWindow* window : {m_PanelEvolveParticle, m_PanelEvolveAbsorb, m_PanelEvolveBoom,
                            static_cast<IWindow*>(m_BtnCardEvolved), m_PanelEvolveBorder})
        window->setVisible(false);
    growth::hideAll(m_shinePanels);
    growth::hideAll(m_raceMasks);
    growth::hideAll(m_borders);
    growth::stopAll(m_flyParticles);
    m_ParticleCard->stop();
    m_SpriteEvolveAbsorb->stop();
    m_SpriteEvolveBoom->stop();
    ActionMgr::getInstance()->removeActionById(m_actionId);
}

} // namespace qf
