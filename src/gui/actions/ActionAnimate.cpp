/*
 * Plays key frames on a window, pass after pass. A run starts with reset, which counts the passes
 * and restores the window's pose; update then adds up the time and advanceTo announces the step,
 * announces the keys reached and writes the pose. Position is tracked through m_appliedOffset, the
 * part of the window's position that comes from this action, while the other channels start from
 * m_basePose.
 */
#include "gui/actions/ActionAnimate.h"

#include "gui/core/IWindow.h"

#include <algorithm>

namespace qf {

// m_nLoop is declared before m_data and so is initialised first, while `data` still holds its
// pointer. With the declarations swapped it would read a moved-from pointer and always get 1.
ActionAnimate::ActionAnimate(IWindow* window, std::shared_ptr<const AnimationData> data, ActionId id)
    : IAction(window, id), m_nLoop(data ? data->getLoopCount() : 1), m_data(std::move(data)) {
    if (window) {
        m_basePose = {.position = window->getPosition(),
                      .rotation = window->getRotation(),
                      .scale = window->getScale(),
                      .color = window->getColorScale()};
    }
    recreateKeyInfo();
}

bool ActionAnimate::setAnimateState(uint32_t bits, bool on) {
    return setBits(m_channelsOff, bits, on);
}

bool ActionAnimate::hasKey(std::string_view key) const {
    return std::ranges::find(m_keys, key, &KEY_INFO_tag::key) != m_keys.end();
}

void ActionAnimate::resetKeyInfo() {
    for (KEY_INFO_tag& info : m_keys)
        info.fired = false;
}

void ActionAnimate::recreateKeyInfo() {
    m_keys.clear();
    if (!m_data)
        return;
    for (const auto& frame : m_data->getFrames()) {
        if (!frame.key.empty())
            m_keys.push_back({frame.getTime(), frame.key});
    }
}

void ActionAnimate::setPose(IWindow& window, const AnimationData::KEY_FRAME_tag& pose) const {
    if (!(m_channelsOff & POSITION_OFF))
        window.setPosition(pose.position);
    if (!(m_channelsOff & ROTATION_OFF))
        window.setRotation(pose.rotation);
    if (!(m_channelsOff & SCALE_OFF))
        window.setScale(pose.scale);
    if (!(m_channelsOff & COLOR_OFF))
        window.setColorScale(pose.color);
}

void ActionAnimate::updatePose(float time) {
    IWindow* window = getTargetWindow();
    if (!window || !m_data)
        return;
    AnimationData::KEY_FRAME_tag frame;
    m_data->lerpKeyFrameByTime(frame, time);
    // Swaps the last offset for the new one instead of writing an absolute position. At x 100 with
    // 10 applied, a frame of 15 gives 105; had another action moved the window to 103, it would
    // give 108.
    setPose(*window, {.position = window->getPosition() - m_appliedOffset + frame.position,
                      .rotation = m_basePose.rotation + frame.rotation,
                      .scale = m_basePose.scale + frame.scale,
                      .color = m_basePose.color + frame.color});
    m_appliedOffset = frame.position;
}

void ActionAnimate::dispatchKeyInfoEvent(float time) {
    for (KEY_INFO_tag& info : m_keys) {
        if (info.fired || info.time > time)
            continue;
        // Set before the events go out, so a listener that leads back here does not announce the
        // key twice.
        info.fired = true;
        dispatchEvent(ActionAnimateEvent::ANIMATION_KEY, {.key = info.key});
        raise(ActionEvent::ACTION_KEY, info.key);
    }
}

void ActionAnimate::reset() {
    m_elapsed = 0;
    // The file's count may itself be kLoopForever. Any other count below 1 becomes one pass.
    const int passes = m_nLoop == AnimationData::kLoopAsInFile && m_data ? m_data->getLoopCount() : m_nLoop;
    m_remainingPasses = passes == kLoopForever ? kLoopForever : std::max(passes, 1);
    resetKeyInfo();
    // Takes back what an earlier run left on the window.
    if (IWindow* window = getTargetWindow()) {
        m_basePose.position = window->getPosition() - m_appliedOffset;
        setPose(*window, m_basePose);
    }
    // Cleared only now, because the base position above is worked out from the old offset.
    m_appliedOffset = {};
}

void ActionAnimate::update(float dt) {
    if (!m_data)
        return;
    const float total = m_data->getTotalTime();
    m_elapsed += dt;
    // Held at the total, so that a long step still reaches the last frame and its keys before the
    // pass ends.
    advanceTo(std::min(m_elapsed, total));
    if (m_elapsed < total)
        return;
    // The surplus goes to the next pass: with a total of 2, an elapsed 2.25 starts it at 0.25. One
    // update ends at most one pass.
    m_elapsed -= total;
    resetKeyInfo();
    if (m_remainingPasses != kLoopForever && --m_remainingPasses <= 0)
        stop();
}

void ActionAnimate::advanceTo(float time) {
    // Listeners run before the pose is written, so they still find the window as the previous step
    // left it.
    dispatchEvent(ActionAnimateEvent::STEP, {.time = time});
    dispatchKeyInfoEvent(time);
    updatePose(time);
}

} // namespace qf
