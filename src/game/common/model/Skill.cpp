/*
 * Builds the sprite file paths and the caster's animation id from the bare names that a skill or
 * buff record holds.
 */
#include "game/common/model/Skill.h"

#include "base/StringBuilder.h"

namespace qf {
namespace {

// An empty name stays empty, so callers never get "sprites/.xml"; "fire" gives "sprites/fire.xml",
// or "sprites/fire_small.xml" when small.
std::string spriteFileOf(const std::string& name, bool isSmall) {
    return name.empty() ? name : formatText("sprites/#0.xml", isSmall ? name + "_small" : name);
}

} // namespace

std::string Skill::getCasterSpriteFile(bool isSmall) const {
    return spriteFileOf(sprite_caster, isSmall);
}

std::string Skill::getTargetSpriteFile(bool isSmall) const {
    return spriteFileOf(sprite_target, isSmall);
}

std::string Skill::getCasterAnimId(bool isOwnSide, bool targetsHero) const {
    const std::string& animation = isOwnSide ? ani_src_caster : ani_dest_caster;
    // The stored animation name picks the hero variant, not the side.
    if (targetsHero && animation == "animation_attack")
        return "animation_me_attackhero";
    if (targetsHero && animation == "animation_attack2")
        return "animation_you_attackhero";
    return animation;
}

std::string Buff::getSpriteFile() const {
    return spriteFileOf(sprite, false);
}

} // namespace qf
