#pragma once

#include "base/events/IEventDispatcher.h"
#include "game/common/model/Guard.h"

#include <array>
#include <functional>

namespace qf {

class CombatData;
class IWindow;
class RichLabel;

/// What only some modes show beside the battle: count-downs, the arena's "please wait", and the sides' bonuses.
class CombatStatus : public IEventDispatcher {
public:
    /// `refreshArenaCaption` rewrites the auto button's caption, which the arena's box may change at any time.
    void bind(IWindow& panel, std::function<void()> refreshArenaCaption);
    /// The battle may be null.
    void updateUi(const CombatData* battle);
    void endBattleData();

private:
    struct BuffWindows {
        IWindow* button = nullptr;
        IWindow* picture = nullptr;
    };

    void updatePveBuffs(const CombatData& battle);
    void onCountDown();

    std::array<BuffWindows, 2> m_buffs;
    IWindow* m_PanelTime = nullptr;
    RichLabel* m_RLTime = nullptr;
    IWindow* m_PanelPvpHold = nullptr;
    IWindow* m_PicPvpTime = nullptr;
    RichLabel* m_LblPvpTime = nullptr;
    Guard m_countDown;
    std::function<void()> m_refreshArenaCaption;
};

} // namespace qf
