/*
 * Draws sprites cut from one image as a single batch. initWithFile has to load the image first, as
 * visit draws nothing without it. addSprite only marks the list as unsorted, and the next visit
 * sorts it by z before it draws. Corners pass through the sprite's transform, then the node's.
 */
#include "platform/nodes/SpriteBatchNode.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ImageCache.h"

#include <algorithm>
#include <utility>

namespace qf {

bool SpriteBatchNode::initWithFile(const std::string& imagePath, size_t capacity) {
    m_imagePath = imagePath;
    m_texture = Engine::getInstance()->images().load(imagePath);
    m_sprites.reserve(capacity);
    return m_texture != nullptr;
}

BatchSprite& SpriteBatchNode::addSprite(const BatchSprite& sprite) {
    m_sorted = false;
    // Growing and sorting move only the pointers, so the returned reference stays good.
    return *m_sprites.emplace_back(std::make_unique<BatchSprite>(sprite));
}

NodeQuad::Corners SpriteBatchNode::getUvs(const SpriteFrame& frame) const {
    Vector2 atlas = frame.atlasSize;
    if (atlas.x <= 0 || atlas.y <= 0)
        atlas = {static_cast<float>(m_texture->size().width), static_cast<float>(m_texture->size().height)};
    // A rotated frame of 40 by 20 covers 20 by 40 in the atlas.
    const Vector2 end = frame.position + (frame.rotated ? Vector2{frame.size.y, frame.size.x} : frame.size);
    auto uvs =
        NodeQuad::cornersOf(frame.position.x / atlas.x, frame.position.y / atlas.y, end.x / atlas.x, end.y / atlas.y);
    // The last corner moves to the front: the picture's top left is read from the top right of the
    // stored area, which undoes the clockwise turn.
    if (frame.rotated)
        std::ranges::rotate(uvs, uvs.end() - 1);
    return uvs;
}

/// By insertion: they are nearly in order already, and equals keep their places.
void SpriteBatchNode::sortSprites() {
    const auto isBehind = [](const auto& first, const auto& second) { return first->z < second->z; };
    for (auto next = m_sprites.begin(); next != m_sprites.end(); ++next)
        std::rotate(std::upper_bound(m_sprites.begin(), next, *next, isBehind), next, next + 1);
}

void SpriteBatchNode::visit(INodeCanvas& canvas) {
    if (!m_texture)
        return;
    if (!std::exchange(m_sorted, true))
        sortSprites();

    const Affine2D toDevice = getTransform();
    canvas.beginBatch(m_imagePath, false);
    for (const auto& sprite : m_sprites) {
        if (!sprite->visible)
            continue;
        const SpriteFrame& frame = sprite->frame;
        // Relative to the anchor. With an untrimmed width of 100, a stored width of 60, an offset
        // of 10 and an anchor of 0.5, x runs from 20 + 10 - 50 = -20 to 40.
        const Vector2 low = (frame.sourceSize - frame.size) / 2 + frame.offset - frame.sourceSize * sprite->anchor;
        const Vector2 high = low + frame.size;
        NodeQuad quad{.positions = NodeQuad::cornersOf(low.x, high.y, high.x, low.y),
                      .uvs = getUvs(frame),
                      .color = {1, 1, 1, sprite->opacity / float{UINT8_MAX}}};
        for (Vector2& corner : quad.positions)
            corner = toDevice * (sprite->transform * corner);
        canvas.addQuad(quad);
    }
}

} // namespace qf
