#pragma once

#include "gui/animation/FlashSprite.h"
#include "gui/animation/Mesh.h"
#include "gui/animation/Particle.h"
#include "gui/animation/Sprite.h"
#include "gui/layout/ControlParser.h"
#include "gui/style/ImageInfo.h"

namespace qf {

/// A sprite that its layout starts plays in the sprite manager from the moment it is read, and the data and the
/// provider that it checks out are counted outside the window. So a sprite built once for copies only keeps what its
/// layout says, and one copied while it is built takes nothing; each later copy checks out and starts its own, as a
/// sprite read from the layout does.
class SpriteParser : public ControlParser<SpriteParser, Sprite> {
public:
    QF_RTTI(SpriteParser, IWindowParser);

    /// Asked, with the path of the sprite file, for the provider of an atlas that has to be downloaded.
    static void setTextureProviderCallback(TextureProviderGetter getter) { s_getProvider = std::move(getter); }
    static void read(const LayoutElement& element, Sprite& sprite);
    static void copy(const Sprite& from, Sprite& to);

private:
    /// Gives the sprite its file and its "sprite_state".
    static void apply(const std::string& path, uint32_t state, Sprite& sprite);

    static inline TextureProviderGetter s_getProvider;
};

struct FlashSpriteParser : ControlParser<FlashSpriteParser, FlashSprite> {
    QF_RTTI(FlashSpriteParser, IWindowParser);
    static void read(const LayoutElement& element, FlashSprite& sprite);
};

struct MeshParser : ControlParser<MeshParser, Mesh> {
    QF_RTTI(MeshParser, IWindowParser);
    static void read(const LayoutElement& element, Mesh& mesh);
    static void copy(const Mesh& from, Mesh& to);
};

struct ParticleParser : ControlParser<ParticleParser, Particle> {
    QF_RTTI(ParticleParser, IWindowParser);
    static void read(const LayoutElement& element, Particle& particle);
    static void copy(const Particle& from, Particle& to) { to.copyParticleData(from); }
};

QF_PARSER_TEMPLATE(SpriteParserTemplate, SpriteParser);

} // namespace qf
