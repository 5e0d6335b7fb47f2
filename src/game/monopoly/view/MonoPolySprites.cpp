/*
 * Resolves a sprite name to its file, loads that file with the texture provider found for it, and
 * can start it looping.
 */
#include "game/monopoly/view/MonoPolySprites.h"

#include "gui/animation/Sprite.h"
#include "gui/animation/SpriteMgr.h"
#include "loader/TextureProviderMgr.h"

namespace qf {

namespace {
constexpr char kTextureKey[] = "sprite_texture";
}

std::string monoPolySpriteFile(std::string_view name) {
    return SpriteMgr::getInstance()->getSpritePath(name);
}

bool loadSprite(Sprite& sprite, const std::string& file) {
    return sprite.setSpriteData(file, TextureProviderMgr::getTextureProviderBySpriteDataFile(file, kTextureKey));
}

bool playLooping(Sprite& sprite, std::string_view name) {
    // A failed load returns before the start, so false means either step failed.
    if (!loadSprite(sprite, monoPolySpriteFile(name)))
        return false;
    return sprite.start(Sprite::kForever);
}

} // namespace qf
