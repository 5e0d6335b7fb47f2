#pragma once

#include "base/events/IEventDispatcher.h"
#include "game/common/model/GameDefine.h"
#include "gui/actions/ActionMgr.h"
#include "gui/actions/IAction.h"
#include "gui/core/WindowPropCache.h"

#include <array>

namespace qf {

class ButtonCard;
class IWindow;
class Particle;
class Sprite;

/// The evolution of a card in the result box: the materials fly into it, it takes its new look amid a burst and a
/// shake of the screen, its race lights its border, and a glow stays until `reset`. The timings are the windows' own.
class EvolveCardAct final : public IEventDispatcher {
public:
    QF_RTTI(EvolveCardAct, IEventDispatcher);

    static constexpr int kMaterialSprites = 4;
    static constexpr int kRaces = 4;
    static constexpr int kShinePanels = 2;
    static constexpr int kGlowPictures = 2;
    static constexpr float kSecondsBeforeReveal = 1.8f;
    static constexpr std::string_view kHitKey = "hit";

    /// Binds the stage of the box's evolution panel. False for none.
    bool initialize(IWindow* panel);
    void setCardInsId(int card) { m_cardInsId = card; }

    /// The whole show. `hideMaterials` plays as the materials set off; `reveal` ends it, after the card has turned.
    ActionPtr getEvolveAction(int materialCount, GameDefine::RACE_TYPE race, ActionPtr hideMaterials, ActionPtr reveal);
    /// Hidden and still, as before the show.
    void reset();

    IWindow* getPicBorderByRace(GameDefine::RACE_TYPE race) const { return byRace(m_borders, race); }
    IWindow* getPicMaskByRace(GameDefine::RACE_TYPE race) const { return byRace(m_raceMasks, race); }

private:
    template <size_t Count>
    static IWindow* byRace(const std::array<IWindow*, Count>& windows, GameDefine::RACE_TYPE race);

    ActionPtr getHitAction(int materialCount, GameDefine::RACE_TYPE race, ActionPtr reveal);
    void onSetCardEvolvedAct();
    void onEvolvePlayForeverLoop();
    void onPlayBoomAct();

    const ActionId m_actionId = ActionMgr::genId();
    int m_cardInsId = -1;
    WindowPropCache m_props;
    bool m_isBound = false;

    IWindow* m_PanelEvolveParticle = nullptr;
    Particle* m_ParticleCard = nullptr;
    IWindow* m_PanelEvolveAbsorb = nullptr;
    Sprite* m_SpriteEvolveAbsorb = nullptr;
    IWindow* m_PanelEvolveBoom = nullptr;
    Sprite* m_SpriteEvolveBoom = nullptr;
    ButtonCard* m_BtnCardEvolved = nullptr;
    IWindow* m_PanelSpriteEvolveMater = nullptr;
    IWindow* m_PanelEvolveBorder = nullptr;
    std::array<IWindow*, kGlowPictures> m_glowPictures{};
    std::array<IWindow*, kShinePanels> m_shinePanels{};
    std::array<IWindow*, kRaces> m_borders{};
    std::array<IWindow*, kRaces> m_raceMasks{};
    std::array<IWindow*, kMaterialSprites> m_flyPanels{};
    std::array<Particle*, kMaterialSprites> m_flyParticles{};
    std::array<Sprite*, kMaterialSprites> m_materialSprites{};
};

} // namespace qf
