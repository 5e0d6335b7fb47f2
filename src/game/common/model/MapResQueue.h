#pragma once

#include "base/events/Hook.h"
#include "loader/ResourcePackages.h"

#include <deque>
#include <functional>
#include <list>
#include <map>

namespace qf {

/// `Next` is reached by clearing one unlocked level.
enum class UnlockState { Locked, Next, Unlocked };

/// One level of the campaign, and its opponent.
struct MAP_POINT_tag {
    static constexpr int32_t kFirst = 1;

    int32_t MapId = 0;
    int32_t AreaId = 0;
    /// The level's place in its area, from kFirst.
    int32_t Star = 0;
    /// The map, and the area of this map, that clearing the level unlocks.
    int32_t UnlockMap = 0;
    int32_t UnlockArea = 0;
    int32_t HeroID = 0;
    std::set<int32_t> cards;
    /// By the attribute's index; none is 0.
    std::map<int32_t, int32_t> equipAttributes;
    std::vector<int32_t> equipSkills;
    UnlockState state = UnlockState::Locked;
};

/// What the queue must know of other modules. Without a hook, no level is unlocked and a definition needs no file.
struct CampaignHooks {
    Hook<bool(int32_t mapId, int32_t areaId, int32_t star)> isLevelUnlocked{"CampaignHooks.isLevelUnlocked"};
    Hook<void(FileSet& files, int32_t cardDefId)> collectFilesByCardDefId{"CampaignHooks.collectFilesByCardDefId"};
    Hook<void(FileSet& files, int32_t heroDefId)> collectFilesByHeroDefId{"CampaignHooks.collectFilesByHeroDefId"};
};

/// The files of the campaign's levels that have yet to be downloaded, those that the player can reach soonest first.
class MapResQueue {
public:
    CampaignHooks& getHooks() { return m_hooks; }
    void addMapPoint(MAP_POINT_tag point);
    void addAreaFile(int32_t mapId, int32_t areaId, std::string path);
    /// The hooks stay.
    void clear();

    const MAP_POINT_tag* getMapPoint(int32_t mapId, int32_t areaId, int32_t star) const;

    void markProgressChanged() { m_isProgressChanged = true; }
    void forgetNextFile() { m_next = {}; }
    /// For the rest of the session: the package list, read once, would refuse the file's bytes every time.
    void setAside(const std::string& path);

    /// Chooses the next file, unless the one chosen before is still the right one.
    bool hasMoreToDownloadAndUpdateMapResInfo();
    const std::string& getNextPreloadRes() const { return m_next.path; }
    UnlockState getNewResMapState() const { return m_next.state; }
    int32_t getNewResMapStar() const { return m_next.star; }
    size_t numOfUnloadedMapRes() const { return m_entries.size(); }

private:
    struct MAP_RES_INFO_tag {
        enum class Kind { Battle, AreaImages };

        const MAP_POINT_tag* point;
        Kind kind;
        bool isCollected = false;
        FileSet files;

        bool operator<(const MAP_RES_INFO_tag& other) const;
    };

    struct NextFile {
        std::string path;
        UnlockState state = UnlockState::Locked;
        int32_t star = 0;
    };

    /// Returns whether a level was newly unlocked.
    bool updateMapResInfo();
    void searchNextPreLoadRes();
    void collect(MAP_RES_INFO_tag& entry) const;
    /// Up to date, or set aside.
    bool isDone(const std::string& path) const;

    CampaignHooks m_hooks;
    /// A deque, since the entries point into it.
    std::deque<MAP_POINT_tag> m_points;
    std::list<MAP_RES_INFO_tag> m_entries;
    std::map<std::pair<int32_t, int32_t>, FileSet> m_areaFiles;
    NextFile m_next;
    FileSet m_setAside;
    bool m_isProgressChanged = false;
};

} // namespace qf
