#pragma once

#include "gui/core/IWindow.h"

namespace qf {

class ITexture;
class ITextureProvider;
class SpriteData;

struct SpriteEvent : Event<SpriteEvent> {
    /// A frame with a key has ended.
    QF_EVENT(ANIMATION_KEY);
    QF_EVENT(LOOP_COMPLETE);
    /// The last pass has ended. A call of `stop` raises nothing.
    QF_EVENT(STOP);

    std::string key;
};

/// Plays a frame sprite on its centre. It advances whether or not it is drawn.
class Sprite : public IWindow {
public:
    QF_RTTI(Sprite, IWindow);
    QF_COPIED_FROM_LAYOUT_STATE(Sprite);

    enum State : uint32_t {
        Playing = 1,
        HiddenWhenStopped = 4,
        PlainColor = 8, ///< takes no colour from its state or from the windows above it
    };
    // Loop counts
    static constexpr int kForever = -1;
    static constexpr int kLoopsOfFile = -2;

    Sprite();
    ~Sprite() override;

    /// Stops, shows the file's first frame and takes its size. A provider supplies the atlas in the file's stead.
    bool setSpriteData(const std::string& path, ITextureProvider* provider = nullptr);
    SpriteData* getSpriteData() const { return m_data; }
    /// Kept also when it did not load.
    const std::string& getSpriteFile() const { return m_spriteFile; }
    /// For a sprite built only to be copied: keeps the file and the "sprite_state" that its layout gives, and checks
    /// out and starts nothing.
    void keepLayoutSettings(std::string_view path, uint32_t state) {
        m_spriteFile = path;
        m_layoutState = state;
    }
    /// The "sprite_state" kept by `keepLayoutSettings`.
    uint32_t getLayoutState() const { return m_layoutState; }
    void setTextureProvider(ITextureProvider* provider);
    ITexture* getTexture();

    /// False without data, and when playing already.
    bool start(int loops = kLoopsOfFile);
    /// Plays from the first frame, also when it is playing already, so that its keys come again. False without data.
    bool restart(int loops = kLoopsOfFile);
    /// Rewinds to the first frame. False unless playing.
    bool stop();
    void reset();
    void update(float seconds);
    bool isPlaying() const { return (m_spriteState & Playing) != 0; }
    /// Whether it plays and will stop by itself.
    bool isPlayingToAnEnd() const { return isPlaying() && m_remainingLoops != kForever; }

    int getFrameIndex() const { return m_frame; }
    /// `seconds` is how long the frame counts as shown already.
    void setFrameIndex(int index, float seconds = 0);
    uint32_t getSpriteState() const { return m_spriteState; }
    /// Whether the frame is drawn, and in which colour, hangs on these bits, so a change is drawn in the next frame.
    bool setSpriteState(uint32_t bits, bool on);

    void resetWindowState(uint32_t state) override { IWindow::resetWindowState(state | WINDOW_STATE_NO_DEPTH_TEST); }
    Vector3 getBestSize() override;

protected:
    void internalUpdateTransform() override;
    void render(const RenderData& data) override;

private:
    struct KEY_INFO_tag {
        /// From the start of the pass.
        float time;
        std::string key;
        bool fired = false;
    };

    void advance(float seconds);
    void recreateKeyInfo();
    void resetKeyInfo();
    void dispatchKeyInfoEvent(float passTime);

    /// Held by id: the providers may be gone before the windows are.
    Handle<ITextureProvider> m_provider;
    std::string m_spriteFile;
    SpriteData* m_data = nullptr;
    uint32_t m_spriteState = 0;
    uint32_t m_layoutState = 0;
    std::vector<KEY_INFO_tag> m_keys;
    int m_frame = 0;
    int m_requestedLoops = kLoopsOfFile;
    int m_remainingLoops = 1;
    float m_frameTime = 0;
    float m_passTime = 0;
    Matrix4x4 m_ownMatrix;
};

} // namespace qf
