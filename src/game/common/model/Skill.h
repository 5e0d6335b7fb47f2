#pragma once

#include <string>

namespace qf {

/// How one action of a skill looks and sounds. "src" is for the player's own side and "dest" for the enemy's.
struct Skill {
    int id = 0;
    std::string sprite_caster;
    std::string sound_caster;
    std::string sprite_target;
    std::string sound_target;
    std::string ani_src_caster;
    std::string ani_src_target;
    std::string ani_dest_caster;
    std::string ani_dest_target;
    int sync_loc = 0;
    std::string sprite_caster_sync;
    std::string sprite_target_sync;
    int split = 0;

    /// Empty when there is none.
    std::string getCasterSpriteFile(bool isSmall = false) const;
    std::string getTargetSpriteFile(bool isSmall = false) const;
    std::string getCasterAnimId(bool isOwnSide, bool targetsHero) const;
    const std::string& getTargetAnimId(bool isOwnSide) const { return isOwnSide ? ani_src_target : ani_dest_target; }
};

/// A lasting effect on a card or hero.
struct Buff {
    int id = 0;
    std::string sprite;

    /// Empty when there is none.
    std::string getSpriteFile() const;
};

} // namespace qf
