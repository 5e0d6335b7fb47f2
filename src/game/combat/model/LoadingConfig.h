#pragma once

#include "game/common/model/ConfigTable.h"

#include <string>
#include <vector>

namespace qf {

/// The heroes and tips that the loading box introduces before a battle.
class LoadingConfig : public ConfigTable<LoadingConfig> {
public:
    QF_RTTI(LoadingConfig, IBaseConfig);

    struct LOADING_INTRO_tag {
        int32_t minLevel = 0;
        int32_t maxLevel = 0;
        int32_t minMap = 0;
        int32_t maxMap = 0;
        int32_t typeId = 0; ///< Of the hero; 0 for the guide.
        std::string tip;    ///< Translated.
        /// Its portrait comes with the game.
        bool isDefault = false;
    };

    bool initialize() override;

    /// One at random of those that suit the player's level and furthest area, or null.
    const LOADING_INTRO_tag* getLoadingInfo(int32_t level, int32_t progress) const {
        return pick(level, progress, false);
    }
    const LOADING_INTRO_tag* getDefaultLoadingInfo(int32_t level, int32_t progress) const {
        return pick(level, progress, true);
    }

private:
    const LOADING_INTRO_tag* pick(int32_t level, int32_t progress, bool onlyDefaults) const;

    std::vector<LOADING_INTRO_tag> m_intros;
};

} // namespace qf
