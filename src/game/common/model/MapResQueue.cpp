/*
 * Turns the campaign's levels into entries, sorts these by unlock state and place, and hands out
 * one missing file at a time from the front. A change of progress is only flagged; the next
 * hasMoreToDownloadAndUpdateMapResInfo asks the hook for new unlocks, sorts again if there are
 * some, and searches. Each entry points at its level in m_points, so the two are filled and
 * cleared together.
 */
#include "game/common/model/MapResQueue.h"

#include "loader/FileLoaderMgr.h"

#include <tuple>
#include <utility>

namespace qf {
namespace {

// With map 2, area 3, star 4 cleared, this holds for star 5 of that area, for star 1 of the
// UnlockArea in map 2, and for star 1 of area 1 in the UnlockMap. The sum is made in 64 bits, so
// the largest Star cannot overflow.
bool opens(const MAP_POINT_tag& cleared, const MAP_POINT_tag& level) {
    const bool isSameMap = level.MapId == cleared.MapId;
    if (isSameMap && level.AreaId == cleared.AreaId && level.Star == int64_t{cleared.Star} + 1)
        return true;
    return level.Star == MAP_POINT_tag::kFirst &&
           ((isSameMap && level.AreaId == cleared.UnlockArea) ||
            (level.AreaId == MAP_POINT_tag::kFirst && level.MapId == cleared.UnlockMap));
}

bool isUpToDate(const std::string& path) {
    return FileLoaderMgr::getInstance()->isFileUptoDate(path);
}

} // namespace

bool MapResQueue::MAP_RES_INFO_tag::operator<(const MAP_RES_INFO_tag& other) const {
    const MAP_POINT_tag &a = *point, &b = *other.point;
    // The enum rises from Locked to Unlocked, so the greater state sorts first.
    if (a.state != b.state)
        return a.state > b.state;
    // An area's images always come before its battles; of the next levels, the furthest comes first.
    if (a.state == UnlockState::Next)
        return std::tie(a.MapId, a.AreaId, kind, a.Star) > std::tie(b.MapId, b.AreaId, other.kind, b.Star);
    // The kinds are swapped between the two sides: AreaImages, the greater value, comes first
    // although everything else ascends.
    return std::tie(a.MapId, a.AreaId, other.kind, a.Star) < std::tie(b.MapId, b.AreaId, kind, b.Star);
}

void MapResQueue::addMapPoint(MAP_POINT_tag point) {
    const MAP_POINT_tag& added = m_points.emplace_back(std::move(point));
    m_entries.push_back({&added, MAP_RES_INFO_tag::Kind::Battle});
    if (added.Star == MAP_POINT_tag::kFirst)
        m_entries.push_back({&added, MAP_RES_INFO_tag::Kind::AreaImages});
}

void MapResQueue::addAreaFile(int32_t mapId, int32_t areaId, std::string path) {
    m_areaFiles[{mapId, areaId}].insert(std::move(path));
}

void MapResQueue::clear() {
    m_entries.clear();
    m_points.clear();
    m_areaFiles.clear();
    m_setAside.clear();
    forgetNextFile();
}

void MapResQueue::setAside(const std::string& path) {
    // The insert comes first, since the path may refer to m_next's own string, which forgetting
    // empties.
    m_setAside.insert(path);
    if (m_next.path == path)
        forgetNextFile();
}

const MAP_POINT_tag* MapResQueue::getMapPoint(int32_t mapId, int32_t areaId, int32_t star) const {
    for (const MAP_POINT_tag& point : m_points) {
        if (point.MapId == mapId && point.AreaId == areaId && point.Star == star)
            return &point;
    }
    return nullptr;
}

bool MapResQueue::hasMoreToDownloadAndUpdateMapResInfo() {
    if (m_entries.empty())
        return false;
    if (std::exchange(m_isProgressChanged, false)) {
        if (updateMapResInfo())
            m_entries.sort();
        // Another entry may now stand at the front, so the old choice is dropped even if its file
        // is still missing.
        forgetNextFile();
    }
    if (m_next.path.empty() || isUpToDate(m_next.path))
        searchNextPreLoadRes();
    return !m_next.path.empty();
}

bool MapResQueue::updateMapResInfo() {
    bool hasChanged = false;
    for (MAP_POINT_tag& point : m_points) {
        if (point.state != UnlockState::Unlocked && m_hooks.isLevelUnlocked(point.MapId, point.AreaId, point.Star)) {
            point.state = UnlockState::Unlocked;
            hasChanged = true;
        }
    }
    if (!hasChanged)
        return false;

    // This second pass starts when all new unlocks are recorded, and raises only Locked levels, so
    // an Unlocked one is not turned back into Next.
    for (const MAP_POINT_tag& unlocked : m_points) {
        if (unlocked.state != UnlockState::Unlocked)
            continue;
        for (MAP_POINT_tag& point : m_points) {
            if (point.state == UnlockState::Locked && opens(unlocked, point))
                point.state = UnlockState::Next;
        }
    }
    return true;
}

void MapResQueue::searchNextPreLoadRes() {
    forgetNextFile();
    // An entry with nothing left to fetch leaves the list for good. Files are collected once, when
    // their entry first reaches the front, which spares the hooks for levels further back.
    for (; !m_entries.empty(); m_entries.pop_front()) {
        MAP_RES_INFO_tag& entry = m_entries.front();
        if (!std::exchange(entry.isCollected, true))
            collect(entry);
        while (!entry.files.empty() && isDone(*entry.files.begin()))
            entry.files.erase(entry.files.begin());
        if (!entry.files.empty()) {
            m_next = {*entry.files.begin(), entry.point->state, entry.point->Star};
            return;
        }
    }
}

bool MapResQueue::isDone(const std::string& path) const {
    // A file set aside counts as done; otherwise the search would choose it again and never get
    // past it.
    return m_setAside.contains(path) || isUpToDate(path);
}

void MapResQueue::collect(MAP_RES_INFO_tag& entry) const {
    const MAP_POINT_tag& point = *entry.point;
    if (entry.kind == MAP_RES_INFO_tag::Kind::Battle) {
        for (const int32_t cardDefId : point.cards)
            m_hooks.collectFilesByCardDefId(entry.files, cardDefId);
        // A HeroID of 0 means that the level has no hero to collect for.
        if (point.HeroID != 0)
            m_hooks.collectFilesByHeroDefId(entry.files, point.HeroID);
    } else if (const auto area = m_areaFiles.find({point.MapId, point.AreaId}); area != m_areaFiles.end()) {
        entry.files = area->second;
    }
    ResourcePackages::getInstance()->filterCachedFiles(entry.files);
}

} // namespace qf
