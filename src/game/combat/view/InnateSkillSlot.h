#pragma once

#include "game/common/model/SkillConfig.h"
#include "gui/actions/IAction.h"
#include "gui/core/WindowPropCache.h"

namespace qf {

class Picture;
class RichLabel;
class Sprite;

/// One of the three talents beside a hero's portrait.
class InnateSkillSlot {
public:
    void bind(IWindow& hero, int index);
    /// An unknown id leaves the slot empty and hidden.
    void reset(int32_t innateId);
    bool holds(int32_t innateId) const { return m_def && m_def->id == innateId; }

    // For a slot that holds a talent

    void activeSkillIcon(bool isActive);
    void playRemain();
    void disable();
    ActionPtr createActiveAct();

private:
    const SkillConfig::INNATE_DEF_tag* m_def = nullptr;
    Picture* m_frame = nullptr;
    Picture* m_PicIcon = nullptr;
    Sprite* m_SpriteRelease = nullptr;
    Sprite* m_SpriteRemain = nullptr;
    RichLabel* m_label = nullptr;
    WindowPropCache m_props;
};

} // namespace qf
