#pragma once

#include "gui/actions/AnimationData.h"
#include "gui/actions/IAction.h"

namespace qf {

struct ActionAnimateEvent : Event<ActionAnimateEvent> {
    /// Every step, with the `time` within the pass.
    QF_EVENT(STEP);
    /// A frame with a `key` was passed. ActionEvent::ACTION_KEY follows.
    QF_EVENT(ANIMATION_KEY);

    float time = 0;
    std::string key;
};

/// Plays a key-frame file on a window. The position is added to wherever the window is, so another action may move
/// it meanwhile; the other channels are added to what the window had when this action was built.
class ActionAnimate : public IAction {
public:
    QF_RTTI(ActionAnimate, IAction);

    /// Bits that keep the action from writing a channel.
    enum ChannelOff : uint32_t { POSITION_OFF = 1, ROTATION_OFF = 2, SCALE_OFF = 4, COLOR_OFF = 8 };

    static constexpr int kLoopForever = -1;

    /// Without data it does nothing, and never ends.
    ActionAnimate(IWindow* window, std::shared_ptr<const AnimationData> data, ActionId id = kNoAction);

    /// Tells whether anything changed.
    virtual bool setAnimateState(uint32_t bits, bool on);
    bool hasKey(std::string_view key) const;
    bool isSteady() const override { return !m_data || m_remainingPasses == kLoopForever; }
    float getKeyFrameTotalTime() const { return m_data ? m_data->getTotalTime() : 0; }

    void resetKeyInfo();
    void recreateKeyInfo();
    void setPose(IWindow& window, const AnimationData::KEY_FRAME_tag& pose) const;
    void updatePose(float time);
    /// Announces the keys up to that time that this pass has not announced yet.
    void dispatchKeyInfoEvent(float time);

    /// The number of passes from the next start on, kLoopForever or AnimationData::kLoopAsInFile. Any other number
    /// plays one.
    int m_nLoop;

protected:
    void reset() override;
    void update(float dt) override;

private:
    struct KEY_INFO_tag {
        float time = 0;
        std::string key;
        bool fired = false;
    };

    void advanceTo(float time);

    std::shared_ptr<const AnimationData> m_data;
    AnimationData::KEY_FRAME_tag m_basePose;
    std::vector<KEY_INFO_tag> m_keys;
    Vector3 m_appliedOffset;
    float m_elapsed = 0;
    int m_remainingPasses = 0;
    uint32_t m_channelsOff = 0;
};

} // namespace qf
