#include "game/map/model/MapRecords.h"

#include "base/Translate.h"

namespace qf {

void MAP_AREA_tag::analyzeAreaInfo(const AREAINFO& info, bool update) {
    const bool wasOpen = isOpen();
    const int32_t oldProgress = progress;
    const int32_t flagsBefore = flags;
    progress = info.progress;
    type = AreaType{info.type};
    energyCost = info.energyCost;
    name = tr(info.nameKey.str());
    exploreUsed = info.exploreUsed;
    exploreLimit = info.exploreLimit;
    exploreParam = info.exploreParam;
    resetsBought = info.resetsBought;
    // What the world map has not shown yet stays marked through every later report, until it writes the flags back.
    // The map writes back only an open area's star and opening; a maze entrance's, or a closed area's, would stay
    // marked for ever, so they last only the report that raised them.
    const int32_t unshown = update && isOpen() && type != AreaType::Maze ? flagsBefore & (NewlyOpen | NewStar) : 0;
    flags = !isOpen() ? 0 : update && !wasOpen ? Open | NewlyOpen : Open | (unshown & NewlyOpen);
    if (update && ((unshown & NewStar) || (oldProgress > 0 && oldProgress < progress)))
        flags |= NewStar;

    for (size_t index = 0; index < levels.size(); ++index) {
        AREA_LEVEL_tag& level = levels[index];
        level = {.level = static_cast<int32_t>(index) + 1, .extraReward = info.extraRewards[index]};
        for (size_t place = 0; place < level.conditions.size(); ++place) {
            const AREAINFO::Condition& condition = info.conditions[index][place];
            level.conditions[place] = {AREA_PASS_CONDITION_TYPE{condition.type}, condition.values};
        }
        for (const uint8_t code : info.dropExplains[index]) {
            if (code != 0)
                level.dropExplain.push_back(DROP_EXPLAIN{code});
        }
    }
}

void MAP_tag::analyzeMapInfo(const MsgMapInfo& info, bool update) {
    id = info.mapId;
    name = nameOf(id);
    mapParam = info.mapParam;
    starAwardMask = info.starAwardMask;
    stars = info.stars;
    maxStars = info.maxStars;
    if (!recommend)
        recommend = MapPassRecommendConfig::getInstance()->getMapRecommendByMapId(id);

    areas.resize(info.areas.size());
    for (size_t index = 0; index < areas.size(); ++index) {
        MAP_AREA_tag& area = areas[index];
        area.id = static_cast<int32_t>(index) + 1;
        area.analyzeAreaInfo(info.areas[index], update);
        if (area.progress > 0)
            state |= Open;
    }
}

std::string MAP_tag::nameOf(int32_t mapId) {
    return tr(formatText("z_map_#0", mapId));
}

} // namespace qf
