/*
 * Puts an Armature into the window tree. The armature is created by the first play, moved on by
 * update, and placed and drawn by render from the window's own matrix and its parent's. Its events
 * come back through one handler and are sent on as window events. The sprite is registered with
 * FlashSpriteMgr for its whole life.
 */
#include "gui/animation/FlashSprite.h"

#include "gui/animation/FlashSpriteMgr.h"
#include "gui/animation/NodeCanvas.h"
#include "gui/animation/Placement.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/render/RenderData.h"

namespace qf {

FlashSprite::FlashSprite() {
    FlashSpriteMgr::getInstance()->add(this);
}

FlashSprite::~FlashSprite() {
    FlashSpriteMgr::getInstance()->remove(this);
}

bool FlashSprite::setSpriteFile(std::string_view path) {
    // Setting the same path again keeps the armature, so a running movement is not interrupted.
    if (path != m_spriteFile) {
        releaseArmature();
        m_spriteFile = path;
    }
    return true;
}

bool FlashSprite::createArmature(std::string_view path) {
    if (path.empty())
        return false;
    m_armature = std::make_shared<Armature>();
    // The armature stays even when its files fail to load, so they are not tried again until it is
    // released.
    m_armature->setEventHandler({this, &FlashSprite::onArmatureEvent});
    return m_armature->initialize(path);
}

bool FlashSprite::ensureArmature() {
    if (!m_armature)
        createArmature(m_spriteFile);
    // Tests the pointer, not the result of loading: this fails only without a path, and an
    // armature that loaded nothing passes.
    if (!m_armature)
        return false;
    // Only a drawn sprite advances, and a frame in which nothing was marked draws no window.
    markForRedraw();
    return true;
}

void FlashSprite::stop() {
    if (m_armature)
        m_armature->stop();
}

void FlashSprite::gotoAndStop(float time, std::string_view name) {
    if (const auto armature = m_armature) {
        // Before the bones are placed, since a bone callback may destroy the window.
        markForRedraw();
        armature->gotoAndStop(time, name);
    }
}

void FlashSprite::gotoFrame(int frame) {
    if (const auto armature = m_armature) {
        markForRedraw();
        armature->gotoFrame(frame);
    }
}

void FlashSprite::update(float seconds) {
    // Only render sets this again, which is how wasDrawn tells whether a draw came after this
    // update.
    m_drawn = false;
    if (const auto armature = m_armature) {
        // Its bones are placed as it is drawn, from whatever the armature was told since.
        markForRedraw();
        armature->update(seconds);
    }
}

void FlashSprite::onArmatureEvent(std::string_view name) {
    if (name == Armature::EVENT_START)
        dispatchEvent(FlashSpriteEvent::START);
    else if (name == Armature::EVENT_LOOP_COMPLETE)
        dispatchEvent(FlashSpriteEvent::LOOP_COMPLETE);
    else if (name == Armature::EVENT_STOPPED)
        dispatchEvent(FlashSpriteEvent::STOP);
}

void FlashSprite::internalUpdateTransform() {
    IWindow::internalUpdateTransform();
    // Kept from the last change of the transform, and joined with the parent's matrix at each
    // draw.
    m_ownMatrix = placement(getPosition(), getScale(), getRotation());
}

void FlashSprite::render(const RenderData& data) {
    if (!m_armature || !isVisible())
        return;
    m_drawn = true;

    const Matrix4x4 world = *data.parentWorld * m_ownMatrix;
    Vector3 corner, scale, rotation;
    UiMath::getMatrixTranslate(corner, world);
    UiMath::getScaleRotationFromMatrix(scale, rotation, world);
    scale *= CoordinateUtil::getScale();

    const Vector3& anchor = getAnchorPoint();
    // The armature's origin lies on the anchor point: a window of 100 by 100 with its corner at
    // 20, 30 and an anchor of 0.5, 0.5 puts it at 70, 80, before the change to engine coordinates.
    m_armature->setPosition(
        NodeCanvas::toEnginePoint({corner.x + getWidth() * anchor.x, corner.y + getHeight() * anchor.y}));
    // A negative scale mirrors the armature about its origin, so a flipped sprite stays on its
    // anchor point.
    m_armature->setScale({m_spriteState & FlipX ? -scale.x : scale.x, m_spriteState & FlipY ? -scale.y : scale.y});
    // The engine node takes degrees of the opposite sign: 0.5 radians become about -28.6.
    m_armature->setRotation(-UiMath::degrees(rotation.z));
    m_armature->setColorScale(data.colorScale);

    NodeCanvas canvas;
    m_armature->visit(canvas);
}

} // namespace qf
