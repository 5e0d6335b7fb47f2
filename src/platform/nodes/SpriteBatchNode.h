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
    /// An image that is not decoded yet is decoded behind the frames, and the node draws nothing until it has come;
    /// it is there at the latest when the node is first drawn. False when the image cannot be loaded; for one not
    /// decoded yet, when its file is missing or its header declares no picture.
    bool initWithFile(const std::string& imagePath, size_t capacity);
    /// Whether the image has come, or is known to be missing; one that has not is asked for.
    bool isPictureReady();
    /// Has the image now, waiting for it if it is on its way.
    void finishPicture();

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
    /// The image is on its way, and `m_texture` not made yet.
    bool m_awaitsPicture = false;
    std::vector<std::unique_ptr<BatchSprite>> m_sprites;
    bool m_sorted = true;
};

} // namespace qf
