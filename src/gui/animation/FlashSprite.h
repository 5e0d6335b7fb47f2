#pragma once

#include "gui/animation/Armature.h"
#include "gui/core/IWindow.h"

namespace qf {

struct FlashSpriteEvent : Event<FlashSpriteEvent> {
    QF_EVENT(START);
    QF_EVENT(LOOP_COMPLETE);
    QF_EVENT(STOP);
};

/// Shows a skeleton animation on its anchor point. It advances only while it is drawn.
class FlashSprite : public IWindow {
public:
    QF_RTTI(FlashSprite, IWindow);

    enum State : uint32_t { FlipX = 1, FlipY = 2 };
    /// A loop count.
    static constexpr int kForever = -1;

    FlashSprite();
    ~FlashSprite() override;

    /// The files are loaded by the next play. Another path drops the armature, with its bone callbacks.
    bool setSpriteFile(std::string_view path);
    const std::string& getSpriteFile() const { return m_spriteFile; }
    bool createArmature(std::string_view path);
    void releaseArmature() { m_armature.reset(); }

    /// False without a sprite file, and by index also when the files did not load.
    bool play(int index, int loops) { return ensureArmature() && m_armature->play(index, loops); }
    bool play(std::string_view name, int loops) { return ensureArmature() && m_armature->play(name, loops); }
    bool isPlaying() const { return m_armature && m_armature->isRunning(); }
    bool isPlayingToAnEnd() const { return m_armature && m_armature->isPlayingToAnEnd(); }
    /// Empty unless playing.
    std::string_view getCurrentName() const { return isPlaying() ? m_armature->getCurrentName() : ""; }

    // These do nothing before the first play.
    void stop();
    void gotoAndStop(float time, std::string_view name);
    void gotoFrame(int frame);
    /// The function takes a `const Armature::BONE_tag&`.
    template <class Receiver, class Function>
    void callBackCurrBoneFrame(std::string_view bone, Receiver* receiver, Function function) {
        if (m_armature)
            m_armature->callBackCurrBoneFrame(bone, {receiver, std::move(function)});
    }

    uint32_t getSpriteState() const { return m_spriteState; }
    bool setSpriteState(uint32_t bits, bool on) { return setBits(m_spriteState, bits, on); }
    Vector3 getBestSize() override { return {100, 100, 0}; }

    /// Whether it has been drawn since its last update.
    bool wasDrawn() const { return m_drawn; }
    void update(float seconds);

protected:
    void internalUpdateTransform() override;
    void render(const RenderData& data) override;

private:
    bool ensureArmature();
    void onArmatureEvent(std::string_view name);

    /// Shared with whatever call is running it, since a bone callback may release it or destroy the window.
    std::shared_ptr<Armature> m_armature;
    std::string m_spriteFile;
    uint32_t m_spriteState = 0;
    bool m_drawn = false;
    Matrix4x4 m_ownMatrix;
};

} // namespace qf
