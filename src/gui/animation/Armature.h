#pragma once

#include "base/events/Callback.h"
#include "gui/animation/SkeletonData.h"
#include "platform/nodes/SpriteBatchNode.h"

namespace qf {

/// One running skeleton animation: plays a movement at a time, and shows each bone as a sprite of the atlas.
class Armature final : public SpriteBatchNode {
public:
    /// In seconds.
    static constexpr float FRAME_DURATION = 1.0f / 60;
    static constexpr std::string_view PLAY = FlashAnimationData::kDefaultMovement;

    static constexpr std::string_view EVENT_START = "EVENT_START";
    static constexpr std::string_view EVENT_LOOP_COMPLETE = "EVENT_LOOP_COMPLETE";
    static constexpr std::string_view EVENT_STOPPED = "EVENT_STOPPED";

    /// A bone at the current time.
    struct BONE_tag : BonePose {
        std::string_view name;
        Affine2D transform;
        const TextureData* display = nullptr;
    };
    using BONE_FRAME_EVENT_tag = Callback<const BONE_tag&>;

    ~Armature() override;

    /// Loads the ".xml", ".png" and ".plist" of that base name. After a failure the armature is usable, but empty.
    bool initialize(std::string_view path);

    /// The handler is called at once, with one of the EVENT_ names.
    void setEventHandler(Callback<std::string_view> handler) { m_eventHandler = std::move(handler); }
    /// Hears of the bone whenever it is shown anew. A bone keeps its first callback.
    void callBackCurrBoneFrame(std::string_view bone, BONE_FRAME_EVENT_tag callback);

    /// Plays so many passes, or without end if that is negative. A movement that is running goes on as it was.
    bool play(std::string_view name, int loops);
    /// False without an animation.
    bool play(int index, int loops);
    void stop();
    void gotoAndStop(float time, std::string_view name);
    /// In the current movement, or else the first.
    void gotoFrame(int frame);
    void update(float seconds) override;
    void reset();

    bool isRunning() const { return m_running; }
    /// Whether it runs a movement that will end by itself.
    bool isPlayingToAnEnd() const { return m_running && m_loops >= 0; }
    void setRunning(bool running) { m_running = running; }
    std::string_view getCurrentName() const { return m_movement ? m_movement->name : std::string_view(); }

    /// Only the alpha counts, from the next update on.
    void setColorScale(const Vector4& color) { m_colorScale = color; }
    /// Of the box around the origin and every sprite so far, taken as neither turned nor scaled.
    Vector2 getSize() const;
    void showDisplayObjects(bool visible);
    void clearDisplayObjects();

private:
    bool internalPlay(std::string_view name, int loops);
    void internalUpdate(float time);
    void updateBone(const FlashAnimationData::BONE_DATA_tag& track, float time);
    void updateDisplayObjects();
    /// Null for a piece that the property list lacks.
    BatchSprite* createDisplayObject(const BONE_tag& bone);
    void notifyEvent(std::string_view name) const { m_eventHandler(name); }
    void notifyBoneFrameEvent(const BONE_tag& bone) const;

    /// How many armatures use each property list.
    static inline std::map<std::string, int> m_mTexRef;

    std::string m_plistPath;
    const FlashAnimationData* m_animation = nullptr;
    const FlashAnimationData::MOVEMENT_DATA_tag* m_movement = nullptr;
    bool m_running = false;
    float m_time = 0;
    float m_duration = 0;
    int m_loops = 1;
    Vector4 m_colorScale{1, 1, 1, 1};

    std::vector<BONE_tag> m_bones;
    /// One for each bone and piece ever shown.
    std::map<std::pair<std::string_view, const TextureData*>, BatchSprite*> m_displays;
    ByName<BONE_FRAME_EVENT_tag> m_boneCallbacks;
    Callback<std::string_view> m_eventHandler;
};

} // namespace qf
