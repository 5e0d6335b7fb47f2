#include "gui/animation/Sprite.h"

#include "gui/animation/Placement.h"
#include "gui/animation/SpriteMgr.h"
#include "gui/render/ITextureProvider.h"
#include "gui/style/StatePaint.h"

#include <algorithm>

namespace qf {

Sprite::Sprite() {
    IWindow::setWindowState(WINDOW_STATE_NO_DEPTH_TEST, true);
}

Sprite::~Sprite() {
    SpriteMgr::getInstance()->spriteDestroied(this);
    setTextureProvider(nullptr);
}

bool Sprite::setSpriteData(const std::string& path, ITextureProvider* provider) {
    stop();
    setTextureProvider(provider);
    SpriteMgr::getInstance()->checkInSpriteData(m_data);
    m_data = SpriteMgr::getInstance()->checkOutSpriteData(path);
    m_spriteFile = path;
    recreateKeyInfo();
    reset();
    if (!m_data)
        return false;
    setSize(Sprite::getBestSize());
    updateAutoSize();
    return true;
}

void Sprite::setTextureProvider(ITextureProvider* provider) {
    if (provider) {
        provider->addReference();
        provider->addUse();
    }
    if (ITextureProvider* old = m_provider.get()) {
        old->removeReference();
        old->removeUse();
    }
    m_provider = provider;
}

ITexture* Sprite::getTexture() {
    if (ITextureProvider* provider = m_provider.get())
        return provider->getTexture(ITexture::DEFAULT_TEXTURE_SIZE, 0);
    return m_data ? m_data->getTexture() : nullptr;
}

bool Sprite::start(int loops) {
    if (!m_data || !setSpriteState(Playing, true))
        return false;
    m_requestedLoops = loops;
    reset();
    return SpriteMgr::getInstance()->addSprite(this);
}

bool Sprite::restart(int loops) {
    stop();
    return start(loops);
}

bool Sprite::stop() {
    if (!m_data || !setSpriteState(Playing, false))
        return false;
    reset();
    SpriteMgr::getInstance()->removeSprite(this);
    return true;
}

void Sprite::reset() {
    if (m_requestedLoops == kLoopsOfFile)
        m_remainingLoops = m_data ? m_data->getLoopCount() : 0;
    else
        m_remainingLoops = m_requestedLoops >= kForever ? m_requestedLoops : 0;
    m_passTime = 0;
    resetKeyInfo();
    setFrameIndex(0);
}

void Sprite::setFrameIndex(int index, float seconds) {
    m_frame = index;
    m_frameTime = seconds;
    setWindowState(WINDOW_STATE_VERTEX_DIRTY, true);
}

bool Sprite::setSpriteState(uint32_t bits, bool on) {
    if (!setBits(m_spriteState, bits, on))
        return false;
    markForRedraw();
    return true;
}

void Sprite::update(float seconds) {
    if (!m_data || !isPlaying())
        return;
    // A sprite without frames ends at once, so that nobody waits for it in vain.
    const int frameCount = m_data->getFrameCount();
    if (frameCount > 0)
        advance(seconds);
    if (frameCount == 0 || m_remainingLoops == 0) {
        stop();
        m_frame = std::max(frameCount - 1, 0);
        dispatchEvent(SpriteEvent::STOP);
    }
}

/// Moves on by one frame at most; the time left over counts towards the next.
void Sprite::advance(float seconds) {
    const int frameCount = m_data->getFrameCount();
    m_frame = std::clamp(m_frame, 0, frameCount - 1);
    const SpriteData::SPRITE_INFO_tag& frame = m_data->getFrames()[m_frame];
    m_frameTime += seconds;
    m_passTime += seconds;
    dispatchKeyInfoEvent(m_passTime);
    if (m_frameTime <= frame.duration)
        return;

    const bool jumps = frame.nextFrame >= 0;
    const int next = jumps ? frame.nextFrame : m_frame + 1;
    const int ending = m_frame;
    const float passTime = m_passTime;
    setFrameIndex(next % frameCount, m_frameTime - frame.duration);
    if (jumps)
        m_passTime = m_data->getTotalFrameTimeByIndex(next);
    if (next < frameCount)
        return;

    // The keys of the frames shown fire, though rounding may leave the pass time just short of the last one's end;
    // those of the frames a jump skipped do not.
    dispatchKeyInfoEvent(std::max(passTime, m_data->getTotalFrameTimeByIndex(ending)));
    resetKeyInfo();
    m_passTime -= m_data->getTotalFrameTime();
    if (m_remainingLoops > 0)
        --m_remainingLoops;
    dispatchEvent(SpriteEvent::LOOP_COMPLETE);
}

void Sprite::recreateKeyInfo() {
    m_keys.clear();
    if (!m_data)
        return;
    float time = 0;
    for (const SpriteData::SPRITE_INFO_tag& frame : m_data->getFrames()) {
        time += frame.duration;
        if (!frame.key.empty())
            m_keys.push_back({time, frame.key});
    }
}

void Sprite::resetKeyInfo() {
    for (KEY_INFO_tag& key : m_keys)
        key.fired = false;
}

void Sprite::dispatchKeyInfoEvent(float passTime) {
    for (KEY_INFO_tag& key : m_keys) {
        if (!key.fired && key.time <= passTime) {
            key.fired = true;
            dispatchEvent(SpriteEvent::ANIMATION_KEY, {.key = key.key});
        }
    }
}

Vector3 Sprite::getBestSize() {
    return m_data ? m_data->getBox() * m_data->getScale() : SpriteData::kSmallestBox;
}

void Sprite::internalUpdateTransform() {
    IWindow::internalUpdateTransform();
    if (m_data) {
        m_ownMatrix = placement(getPosition() + getSize() / 2, getScale() * m_data->getScale(), getRotation()) *
                      translation(m_data->getOffset() - m_data->getBox() / 2);
    }
}

void Sprite::render(const RenderData& data) {
    IWindow::render(data);
    const SpriteData::SPRITE_INFO_tag* frame = m_data ? m_data->getSpriteInfoByIndex(m_frame) : nullptr;
    if (!frame || ((m_spriteState & HiddenWhenStopped) && !isPlaying()))
        return;
    Paint paint = statePaint(getTexture(), data.state, data);
    if (m_spriteState & PlainColor)
        paint.color = UiMath::VEC4_ONE;

    IRenderSystem& system = *IRenderSystem::getInstance();
    system.pushRenderState();
    system.setBlendMode(m_data->getBlendMode());
    VertexCacheMgr::getInstance()->addVerts(paint, system.project(*data.parentWorld * m_ownMatrix), frame->positions,
                                            frame->uvs, Quad::kIndices);
    system.popRenderState();
}

} // namespace qf
