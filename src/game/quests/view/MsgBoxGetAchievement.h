#pragma once

#include "game/common/view/MsgBox.h"
#include "gui/actions/ActionEvent.h"
#include "gui/core/WindowPropCache.h"

#include <array>

namespace qf {

class Particle;
class Picture;
class RichLabel;
class Sprite;

/// Celebrates a completed achievement. Each completion waits its turn in the queue of boxes; a touch closes it.
class MsgBoxGetAchievement final : public MsgBox<MsgBoxGetAchievement> {
public:
    QF_RTTI(MsgBoxGetAchievement, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/get_achievement.ui";
    static constexpr char kCloseAction[] = "animation_chengjiuwangcheng02";
    static constexpr char kSound[] = "sound/effect/congratulations.mp3";

    bool postAttachedFromXml() override;
    /// Queues a toast for the achievement.
    void setupUi(int32_t achieveId);
    /// False for an achievement that the table does not know; nothing is shown then.
    bool updateUi(int32_t achieveId);

private:
    bool doShow(int32_t achieveId);
    void playShowAction();
    void playCloseAction();
    void resetEffects();
    void onPostTouchEnd(const Vector3& point, IWindow* handler) override;

    RichLabel* m_LblTitle = nullptr;
    Picture* m_PicIcon = nullptr;
    Particle* m_ParticleLight = nullptr;
    std::array<Picture*, 5> m_PicEffect{};
    std::array<Sprite*, 2> m_SpriteEffect{};
    WindowPropCache m_props;
    ActionId m_actionId = kNoAction;
};

} // namespace qf
