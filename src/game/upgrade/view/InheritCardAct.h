#pragma once

#include "base/events/IEventDispatcher.h"
#include "gui/actions/IAction.h"
#include "gui/core/WindowPropCache.h"

#include <array>

namespace qf {

class IWindow;
class PanelInheritItem;
class Sprite;

/// The show of an inheritance: light flies from the instructor's skill into the apprentice, a blast shakes the screen
/// three times, the apprentice shows its fourth skill, and the outcome plays with its sound.
class InheritCardAct final : public IEventDispatcher {
public:
    QF_RTTI(InheritCardAct, IEventDispatcher);

    static constexpr int kFlySprites = 7;
    /// Where the fly sprites of an instructor with fewer skills begin.
    static constexpr int kFlyOffsetOfThreeSkills = 4;
    static constexpr int kFullSkillCount = 4;
    static constexpr int kBoomSprites = 2;
    static constexpr int kCardSprites = 2;
    static constexpr int kShakes = 3;
    static constexpr float kSecondsBeforeBoom = 1.0f;

    /// Binds the windows of the inheritance tab. False for none.
    bool initialize(IWindow* root);
    void reset();
    /// The whole show; whoever runs it owns it.
    ActionPtr getAction(bool success);

private:
    ActionPtr getFlyAndBoomAction(int skillIndex, int skillCount);
    ActionPtr getResultAction(bool success);
    void onUpdateFourthSKill();
    void stopSprites();

    bool m_isBound = false;
    WindowPropCache m_props;
    IWindow* m_PanelInheritFly = nullptr;
    IWindow* m_PanelInheritBoom = nullptr;
    IWindow* m_PanelInheritSuccess = nullptr;
    IWindow* m_PanelInheritFail = nullptr;
    IWindow* m_PanelInheritCard = nullptr;
    Sprite* m_SpriteSuccess = nullptr;
    Sprite* m_SpriteFail = nullptr;
    PanelInheritItem* m_PanelInstructor = nullptr;
    PanelInheritItem* m_PanelApprentice = nullptr;
    IWindow* m_PicCard = nullptr;
    std::array<Sprite*, kFlySprites> m_flySprites{};
    std::array<Sprite*, kBoomSprites> m_boomSprites{};
    std::array<Sprite*, kCardSprites> m_cardSprites{};
};

} // namespace qf
