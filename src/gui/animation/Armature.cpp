/*
 * Plays one movement of a skeleton animation at a time. Each update turns the time into a frame
 * index, finds the key frames around it in each bone's track, blends them into poses, and then
 * shows one sprite for each posed bone. Sprites are made when first needed and afterwards hidden
 * and shown again. The file must be initialized before anything can play, and the movements stay
 * in the shared ConnectionData, to which the armature only points. Event handlers and bone
 * callbacks run inside these calls and may change the movement.
 */
#include "gui/animation/Armature.h"

#include "base/StringUtil.h"
#include "gui/animation/ConnectionData.h"

#include <algorithm>
#include <cmath>

namespace qf {
namespace {

using KeyFrame = FlashAnimationData::FRAME_DATA_tag;

constexpr size_t kExpectedSprites = 29;

float toSeconds(int frames) {
    return static_cast<float>(frames) * Armature::FRAME_DURATION;
}

/// The last key frame that has started, or else the first.
const KeyFrame& findFirstFrame(const std::vector<KeyFrame>& frames, double index) {
    // Searching from the back relies on key frames being sorted by start, and the fallback on
    // there being at least one, which updateBone checks. With starts at 0, 10 and 20, index 12
    // gives the one at 10 here and the one at 20 in findNextFrame.
    const auto found =
        std::find_if(frames.rbegin(), frames.rend(), [&](const KeyFrame& frame) { return frame.startFrame <= index; });
    return found != frames.rend() ? *found : frames.front();
}

/// The key frame that starts next, or else the last.
const KeyFrame& findNextFrame(const std::vector<KeyFrame>& frames, double index) {
    const auto found =
        std::find_if(frames.begin() + 1, frames.end(), [&](const KeyFrame& frame) { return frame.startFrame > index; });
    return found != frames.end() ? *found : frames.back();
}

BonePose blend(const BonePose& from, const BonePose& to, float factor) {
    // A factor of 0 gives the first pose unchanged. The depth is not mixed, so the drawing order
    // changes only at a key frame.
    const auto mix = [&](auto field) { return from.*field + (to.*field - from.*field) * factor; };
    return {.x = mix(&BonePose::x),
            .y = mix(&BonePose::y),
            .z = from.z,
            .scale = mix(&BonePose::scale),
            .skew = mix(&BonePose::skew),
            .color = mix(&BonePose::color)};
}

Affine2D toTransform(const BonePose& pose) {
    // The skews are in radians: skew.y turns the x axis and skew.x the y axis. A plain turn by t
    // has skew.y = t and skew.x = -t, which gives cos t, sin t, -sin t, cos t.
    return {.a = pose.scale.x * std::cos(pose.skew.y),
            .b = pose.scale.x * std::sin(pose.skew.y),
            .c = pose.scale.y * std::sin(pose.skew.x),
            .d = pose.scale.y * std::cos(pose.skew.x),
            .tx = pose.x,
            .ty = pose.y};
}

} // namespace

Armature::~Armature() {
    // The last armature to use the list takes its frames out of the cache. The count is raised
    // even when the rest of the loading fails, so there is one to give back here.
    if (!m_plistPath.empty() && --m_mTexRef[m_plistPath] <= 0)
        SpriteFrameCache::getInstance()->removeFrames(m_plistPath);
}

bool Armature::initialize(std::string_view path) {
    // This name also finds the armature and the animation in the document, so both must be called
    // what the file is called.
    const std::string base = StringUtil::getFileNameWithoutExt(path);
    const std::string stem = StringUtil::getFileFullPath(StringUtil::getFileDir(path), base);
    m_plistPath = stem + ".plist";
    SpriteFrameCache::getInstance()->addFrames(m_plistPath);
    ++m_mTexRef[m_plistPath];

    ConnectionData& cache = *ConnectionData::getInstance();
    if (initWithFile(stem + ".png", kExpectedSprites) && cache.parseAnimationFile(stem + ".xml") &&
        cache.findArmatureData(base))
        m_animation = cache.findAnimationData(base);
    return m_animation != nullptr;
}

void Armature::callBackCurrBoneFrame(std::string_view bone, BONE_FRAME_EVENT_tag callback) {
    m_boneCallbacks.emplace(bone, std::move(callback));
}

bool Armature::play(std::string_view name, int loops) {
    // A movement that is already running reports a start again, though its time and loops stay. An
    // unknown name reports nothing, yet the result is still true.
    if (internalPlay(name, loops)) {
        m_running = true;
        notifyEvent(EVENT_START);
    }
    return true;
}

bool Armature::play(int index, int loops) {
    return m_animation && play(m_animation->getMovementName(index), loops);
}

bool Armature::internalPlay(std::string_view name, int loops) {
    if (!m_animation)
        return false;
    const auto* movement = m_animation->findMovementData(name);
    // Only a running movement is left alone; the same one after a stop begins again from zero.
    if (movement && movement == m_movement && m_running)
        return true;
    reset();
    m_movement = movement;
    // An unknown name also ends what was playing, because the old movement has been replaced by
    // null.
    if (!movement) {
        m_running = false;
        return false;
    }
    m_loops = loops;
    m_duration = toSeconds(movement->duration);
    return true;
}

void Armature::stop() {
    // Cleared before the handler is called, so that a movement started from it keeps running.
    m_running = false;
    notifyEvent(EVENT_STOPPED);
}

void Armature::gotoAndStop(float time, std::string_view name) {
    // Sends neither a start nor a stop event. The time is not stored, so a later play of this
    // movement begins at its start.
    if (internalPlay(name, 1))
        internalUpdate(time);
    m_running = false;
}

void Armature::gotoFrame(int frame) {
    if (m_animation)
        gotoAndStop(toSeconds(frame), m_movement ? getCurrentName() : m_animation->getMovementName(0));
}

void Armature::reset() {
    m_loops = 1;
    m_time = 0;
    m_duration = 0;
}

void Armature::update(float seconds) {
    if (!m_movement || !m_running)
        return;
    m_time += seconds;
    const bool passIsOver = m_time > m_duration;
    if (passIsOver) {
        // When a pass of 0.5 s reaches 0.52 s, an endless movement shows the pose at 0.02 s, while
        // a counted one holds its end at 0.5 s. With two loops, the first such pass leaves 1 and
        // the second leaves 0, which stops it; a negative count is never lowered.
        m_time = m_loops < 0 ? m_time - m_duration : m_duration;
        if (m_loops > 0)
            --m_loops;
    }
    internalUpdate(m_time);

    if (m_loops == 0) {
        notifyEvent(EVENT_LOOP_COMPLETE);
        stop();
    } else if (passIsOver) {
        m_time = 0;
        notifyEvent(EVENT_LOOP_COMPLETE);
    }
}

void Armature::internalUpdate(float time) {
    m_bones.clear();
    for (const auto& [name, track] : m_movement->bones)
        updateBone(track, time);
    // Callbacks run only from here, after the loop over the tracks, so one that changes m_movement
    // cannot disturb that loop.
    updateDisplayObjects();
}

void Armature::updateBone(const FlashAnimationData::BONE_DATA_tag& track, float time) {
    if (track.frames.empty())
        return;
    const float index = std::trunc(time / FRAME_DURATION);
    const KeyFrame& current = findFirstFrame(track.frames, index);
    // A key frame without a piece hides the bone: it gets no pose, no sprite and no callback.
    if (!current.display)
        return;
    const KeyFrame& next = findNextFrame(track.frames, index);
    // A bone that changes its piece holds its pose until the next key frame. Past the last key
    // frame both are the same one, and this test keeps the division below from being by zero.
    const bool blends = current.startFrame < next.startFrame && current.display == next.display;
    const float start = toSeconds(current.startFrame);
    // Uses the exact time, not the whole frame: at 0.21 s, or frame 12.6, between key frames at 10
    // and 20, the factor is 0.26.
    const BonePose pose = blend(current, next, blends ? (time - start) / (toSeconds(next.startFrame) - start) : 0);
    m_bones.push_back({pose, track.name, toTransform(pose), current.display});
}

void Armature::updateDisplayObjects() {
    showDisplayObjects(false);
    // By index and by value, because a callback may move the animation.
    for (size_t index = 0; index < m_bones.size(); ++index) {
        const BONE_tag bone = m_bones[index];
        // A piece without a frame is remembered as null, so it is looked up only once.
        const auto [display, isNew] = m_displays.try_emplace({bone.name, bone.display});
        if (isNew)
            display->second = createDisplayObject(bone);
        if (BatchSprite* sprite = display->second) {
            // Kept within 0 to 1, since a float outside the range of uint8_t has no defined
            // conversion. Alphas of 0.5 and 0.5 give 0.25, stored as 63.
            const float alpha = std::fmin(std::fmax(bone.color.w * m_colorScale.w, 0.0f), 1.0f);
            sprite->transform = bone.transform;
            sprite->z = bone.z;
            sprite->opacity = static_cast<uint8_t>(alpha * UINT8_MAX);
            sprite->visible = true;
        }
        notifyBoneFrameEvent(bone);
    }
}

BatchSprite* Armature::createDisplayObject(const BONE_tag& bone) {
    const SpriteFrame* frame = SpriteFrameCache::getInstance()->findFrame(m_plistPath, bone.display->name + ".png");
    return frame ? &addSprite({.frame = *frame, .anchor = bone.display->anchor, .z = bone.z}) : nullptr;
}

void Armature::notifyBoneFrameEvent(const BONE_tag& bone) const {
    if (const BONE_FRAME_EVENT_tag* callback = findByName(m_boneCallbacks, bone.name))
        (*callback)(bone);
}

Vector2 Armature::getSize() const {
    Vector2 low, high;
    for (const auto& sprite : getSprites()) {
        const Vector2& size = sprite->frame.sourceSize;
        // A sprite of 100 by 50 with its anchor at 0.5, 0.5 and placed at 80, 0 spans 30 to 130
        // and -25 to 25. With the origin included, the size is 130 by 50.
        const Vector2 corner = Vector2{sprite->transform.tx, sprite->transform.ty} - size * sprite->anchor;
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x + size.x), std::max(high.y, corner.y + size.y)};
    }
    return high - low;
}

void Armature::showDisplayObjects(bool visible) {
    for (const auto& sprite : getSprites())
        sprite->visible = visible;
}

void Armature::clearDisplayObjects() {
    // The map points to the sprites, so both must be emptied together; the next update makes new
    // ones.
    m_displays.clear();
    removeAllSprites();
}

} // namespace qf
