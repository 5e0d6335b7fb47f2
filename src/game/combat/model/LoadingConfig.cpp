/*
 * Loads the introductions from an XML table and draws one at random from those whose level and
 * area ranges fit the player. `initialize` fills m_intros; both public getters go through `pick`,
 * whose result points into that vector and so holds only until it grows again.
 */
#include "game/combat/model/LoadingConfig.h"

#include "base/Translate.h"
#include "base/XmlTable.h"
#include "base/math/UiMath.h"

namespace qf {

bool LoadingConfig::initialize() {
    const XmlTable table("configs/LoadingIntro.xml", {.readFailed = "read LoadingIntro.xml failed",
                                                      .parseFailed = "parse LoadingIntro.xml failed"});
    for (const XmlRow& row : table.rows("intro")) {
        LOADING_INTRO_tag& intro = m_intros.emplace_back();
        row.readAttributes("typeId", intro.typeId, "minLevel", intro.minLevel, "maxLevel", intro.maxLevel, "minMap",
                           intro.minMap, "maxMap", intro.maxMap);
        intro.tip = tr(row.attribute("tip").toString());
        intro.isDefault = row.attribute("default").toInt() == 1;
    }
    return bool(table);
}

const LoadingConfig::LOADING_INTRO_tag* LoadingConfig::pick(int32_t level, int32_t progress, bool onlyDefaults) const {
    std::vector<const LOADING_INTRO_tag*> candidates;
    for (const LOADING_INTRO_tag& intro : m_intros) {
        const bool suitsLevel = intro.minLevel <= level && level <= intro.maxLevel;
        // The upper end allows one area more than maxMap: with minMap 3 and maxMap 5, a progress
        // of 3 to 6 fits and 7 does not.
        const bool suitsProgress = intro.minMap <= progress && progress - 1 <= intro.maxMap;
        if (suitsLevel && suitsProgress && (intro.isDefault || !onlyDefaults))
            candidates.push_back(&intro);
    }
    return candidates.empty() ? nullptr : candidates[UiMath::random(0, static_cast<int>(candidates.size()))];
}

} // namespace qf
