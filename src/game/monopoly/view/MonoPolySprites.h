#pragma once

#include <string>
#include <string_view>

namespace qf {

class Sprite;

/// The file of the board game's sprite of that name.
std::string monoPolySpriteFile(std::string_view name);
/// Gives the sprite that file, with the atlas that goes with it. False when it can't be loaded.
bool loadSprite(Sprite& sprite, const std::string& file);
/// Loads the sprite of that name and plays it until stopped; it stays stopped when it can't be loaded.
bool playLooping(Sprite& sprite, std::string_view name);

} // namespace qf
