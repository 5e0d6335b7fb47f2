#pragma once

#include "platform/nodes/SpriteFrameCache.h"

#include <memory>
#include <vector>

namespace qf {

class GlTexture;

/// One picture of a batch node.
struct BatchSprite {
    SpriteFrame frame;
    /// The point that `transform` places, as fractions of the untrimmed size from the bottom left.
    Vector2 anchor;
    Affine2D transform;
    /// The sprites are put in this order only after one has been added.
    int z = 0;
    uint8_t opacity = UINT8_MAX;
    bool visible = false;
};

/// Sprites that are cut from one image, and so are drawn as one batch.
class SpriteBatchNode : public EngineNode {
public:
    /// False when the image cannot be loaded.
    bool initWithFile(const std::string& imagePath, size_t capacity);

    /// The sprite stays where it is in memory until `removeAllSprites`.
    BatchSprite& addSprite(const BatchSprite& sprite);
    void removeAllSprites() { m_sprites.clear(); }
    const std::vector<std::unique_ptr<BatchSprite>>& getSprites() const { return m_sprites; }

    void visit(INodeCanvas& canvas) override;

private:
    void sortSprites();
    NodeQuad::Corners getUvs(const SpriteFrame& frame) const;

    std::string m_imagePath;
    std::shared_ptr<GlTexture> m_texture;
    std::vector<std::unique_ptr<BatchSprite>> m_sprites;
    bool m_sorted = true;
};

} // namespace qf
