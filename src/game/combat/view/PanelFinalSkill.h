#pragma once

#include "gui/actions/IAction.h"
#include "gui/core/Panel.h"
#include "gui/core/WindowPropCache.h"

namespace qf {

class CombatPlayer;
class PictureCard;
class RichLabel;
class Sprite;

/// The banner that sweeps a hero and the name of their skill across the screen.
class PanelFinalSkill : public Panel {
public:
    QF_RTTI(PanelFinalSkill, Panel);

    static constexpr int32_t kOwnSkill = 0;

    bool postAttachedFromXml() override;
    void reset();
    ActionPtr createFinalSkillAct(const CombatPlayer& player, int32_t skillId);

private:
    PictureCard* m_PicHero = nullptr;
    RichLabel* m_LblSkillName = nullptr;
    /// Each has an action of its own.
    std::array<IWindow*, 4> m_movers{};
    std::vector<Sprite*> m_sprites;
    WindowPropCache m_props;
};

} // namespace qf
