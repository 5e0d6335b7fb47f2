#pragma once

#include "protocol/records/Common.h"

#include <array>
#include <map>
#include <vector>

namespace qf {

class Sandbox;
class Session;

/// A player's campaign: `playerOf(sandbox).state<CampaignState>()`. Every map has six areas along its road, of which
/// the last opens the next map, and a hidden seventh.
struct CampaignState {
    static constexpr int32_t kNumMaps = 2;
    static constexpr int32_t kBossArea = 6;
    static constexpr int32_t kHiddenArea = 7;
    static constexpr int32_t kExploresPerDay = 3;

    struct Area {
        int32_t stars = 0;
        int32_t exploreUsed = 0;
        int32_t resetsBought = 0;
    };

    struct Map {
        std::map<int32_t, Area> areas;
        int32_t claimedChests = 0;
        int32_t packsBought = 0;
    };

    std::map<int32_t, Map> maps;

    enum class Report { Maps, Area };
    /// What tells the client of a won fight's progress, in this order: every map's message, or the area's own.
    std::vector<Report> winReports{Report::Maps};
    /// A doubling event's marks, which every fight's result carries (coins, honour, -, cash).
    std::array<uint8_t, 4> doubleMarks{};

    Area& area(int32_t mapId, int32_t areaId) { return maps[mapId].areas[areaId]; }
    bool isOpen(int32_t mapId, int32_t areaId);
    int32_t countStars(int32_t mapId);
    /// For the areas from the first on.
    void setStars(int32_t mapId, std::initializer_list<int32_t> stars);
};

/// Hands out the rewards, and has the client announce them.
void giveExtraAwards(Sandbox& sandbox, Session& session, const std::vector<RewardItem>& rewards);

} // namespace qf
