/*
 * Turns layout elements into the settings of sprites, flash sprites, meshes and particles, and for
 * sprites and meshes also carries settings from a built window to its copy. A sprite read while
 * its layout is built for copies only stores its path and state. Otherwise reading and copying end
 * in the same step, which sets the data and starts the sprite if its state says so.
 */
#include "gui/animation/AnimationParsers.h"

#include "gui/animation/SpriteData.h"
#include "gui/layout/UiParser.h"

#include <tinyxml.h>

namespace qf {

void ParticleParser::read(const LayoutElement& element, Particle& particle) {
    particle.setParticleData(element.toXml().get());
}

void SpriteParser::read(const LayoutElement& element, Sprite& sprite) {
    const std::string path(element.getString("sprite_file"));
    const auto state = static_cast<uint32_t>(element.getInt("sprite_state"));
    if (UiParser::getInstance()->isBuildingForCopies())
        sprite.keepLayoutSettings(path, state);
    else
        apply(path, state, sprite);
}

void SpriteParser::copy(const Sprite& from, Sprite& to) {
    // What is made while a layout is built for copies is never shown, and needs nothing.
    if (!UiParser::getInstance()->isBuildingForCopies())
        apply(from.getSpriteFile(), from.getLayoutState(), to);
}

void SpriteParser::apply(const std::string& path, uint32_t state, Sprite& sprite) {
    // Without a registered callback the provider is null.
    sprite.setSpriteData(path, s_getProvider ? s_getProvider(path, std::string(SpriteData::kTextureGroup)) : nullptr);
    sprite.setSpriteState(Sprite::HiddenWhenStopped, state & Sprite::HiddenWhenStopped);
    // Playing is acted on rather than set as a bit, and comes last, when the data and the hiding
    // rule are in place.
    if (state & Sprite::Playing)
        sprite.start();
}

void FlashSpriteParser::read(const LayoutElement& element, FlashSprite& sprite) {
    // An empty path is skipped, since setting it would drop the armature of the present file.
    if (const std::string_view path = element.getString("sprite_file"); !path.empty())
        sprite.setSpriteFile(path);
    // Clears the bits in force first, because setting bits leaves the others alone: a sprite with
    // FlipX (1) that reads the state 2 must end at 2, not 3.
    sprite.setSpriteState(sprite.getSpriteState(), false);
    sprite.setSpriteState(static_cast<uint32_t>(element.getInt("sprite_state")), true);
}

void MeshParser::read(const LayoutElement& element, Mesh& mesh) {
    mesh.setMeshData(std::string(element.getString("mesh_file")));
    const Vector3 offset = element.getVector3("tex_offset");
    mesh.setTexOffset({offset.x, offset.y});
}

void MeshParser::copy(const Mesh& from, Mesh& to) {
    to.setMeshData(from.getMeshFile());
    to.setTexOffset(from.getTexOffset());
}

} // namespace qf
