/*
 * Loads the campaign's map points, the list of local packages and the files of each area, and runs
 * the background download that draws on them. The three loading steps follow one another, and
 * m_followsCampaign keeps their joint outcome, which decides whether news from the campaign is
 * heeded. The download works on the queue held here, but the root timeline owns it; this class
 * keeps only a handle to pause, resume and notice a running one.
 */
#include "game/common/model/GameResMgr.h"

#include "base/Log.h"
#include "base/XmlTable.h"
#include "game/common/model/BackGroundDownloadATL.h"
#include "gamedef/TableFile.h"
#include "timeline/RootTimeLine.h"

#include <cmath>

namespace qf {
namespace {

constexpr char kMapIndexFile[] = "configs/MapLoadingIndex.proto";
constexpr char kLocalPackageFile[] = "local_package.xml";
constexpr char kAreaFilesFile[] = "configs/GameResDownload.xml";
constexpr int32_t kEmptySkillPlace = -1;

// The options take plain character pointers, so both messages live in named strings until the
// table has been built.
XmlTable readXmlFile(const std::string& path) {
    const std::string readFailed = "read file " + path + " failed";
    const std::string parseFailed = "parse xmlfile " + path + " failed";
    return XmlTable(path,
                    {.readFailed = readFailed.c_str(), .parseFailed = parseFailed.c_str(), .level = LogLevel::Error});
}

/// Toward zero; 0 for what does not fit.
int32_t truncate(float value) {
    // Casting a float that does not fit is undefined behavior, so the range is tested first; NaN
    // fails the comparison and gives 0 too. 3.9 becomes 3 and -3.9 becomes -3.
    return std::abs(value) < static_cast<float>(INT32_MAX) ? static_cast<int32_t>(value) : 0;
}

MAP_POINT_tag toMapPoint(const GameDef::MapLoadIndex& row) {
    MAP_POINT_tag point{.MapId = row.mapid(),
                        .AreaId = row.areaid(),
                        .Star = row.star(),
                        .UnlockMap = row.unlockmap(),
                        .UnlockArea = row.unlockarea(),
                        .HeroID = row.heroid(),
                        .cards = {row.cards().begin(), row.cards().end()}};
    for (int index = 0; index < row.equipattrs_size(); ++index) {
        // The position in the row is the index, so a value that truncates to 0 leaves a gap and
        // does not move the later ones: 5, 0.4, 7 sets the indexes 0 and 2.
        if (const int32_t value = truncate(row.equipattrs(index).ivalue()))
            point.equipAttributes[index] = value;
    }
    for (const int32_t skill : row.equipskills()) {
        // Skills, unlike the attributes, close up: 7, -1, 0, 9 becomes 7, 9.
        if (skill != 0 && skill != kEmptySkillPlace)
            point.equipSkills.push_back(skill);
    }
    return point;
}

} // namespace

GameResMgr* GameResMgr::getInstance() {
    // Never deleted, so it can still be used while static objects are destroyed at exit.
    static auto* instance = new GameResMgr;
    return instance;
}

bool GameResMgr::initialize() {
    // The first step that fails keeps the later ones from running, and what the earlier ones
    // loaded stays.
    m_followsCampaign = readMapResConfig() && readLocalPackageInfo() && readMapResConfigEx();
    return m_followsCampaign;
}

void GameResMgr::terminate() {
    m_followsCampaign = false;
    packages().clear();
    m_queue.clear();
    m_combatCommonFiles.clear();
}

// Files

bool GameResMgr::readMapResConfig() {
    ArenaTable<GameDef::MapLoadIndexTable> table;
    if (!readTableFile(*table, kMapIndexFile,
                       {.readFailed = "read file configs/MapLoadingIndex.proto failed",
                        .parseFailed = "parse file configs/MapLoadingIndex.proto failed",
                        .level = LogLevel::Error}))
        return false;
    for (const GameDef::MapLoadIndex& row : table->item())
        m_queue.addMapPoint(toMapPoint(row));
    return true;
}

bool GameResMgr::readLocalPackageInfo() {
    const XmlTable root = readXmlFile(kLocalPackageFile);
    packages().addLocalPackage(root);
    return bool(root);
}

bool GameResMgr::readMapResConfigEx() {
    const XmlTable root = readXmlFile(kAreaFilesFile);
    if (!root)
        return false;
    // A file that was read but has no map element is reported here, as readXmlFile's two messages
    // do not cover it.
    if (!root.section("map")) {
        logError("parse xmlfile %s failed: pXmlMapRes", kAreaFilesFile);
        return false;
    }
    for (const XmlRow& area : root.rows("map")) {
        int32_t mapId = 0, areaId = 0;
        // An area without both ids ends the loading; the areas before it are already in the queue.
        if (!area.readAttributes("map_id", mapId, "area_id", areaId))
            return false;
        for (const XmlRow& file : area.rows("file")) {
            if (const XmlField path = file.text())
                m_queue.addAreaFile(mapId, areaId, path.toString());
        }
    }
    return true;
}

bool GameResMgr::readDownloadStrategyConfig(const std::string& path) {
    const XmlTable root = readXmlFile(path);
    const XmlRow common = root.section("CombatCommonRes");
    // Testing root as well keeps an unreadable file from being reported as one that lacks the
    // section.
    if (root && !common)
        logError("parse xmlfile %s failed: pXmlCombatCommonRes", path.c_str());
    for (const XmlRow& resource : common.rows("res")) {
        // Files add to the set, so reading a second configuration keeps the entries of the first.
        if (const XmlField file = resource.attribute("fileId"))
            m_combatCommonFiles.insert(file.toString());
    }
    return bool(common);
}

void GameResMgr::collectCombatCommonRes(FileSet& files) const {
    files.insert(m_combatCommonFiles.begin(), m_combatCommonFiles.end());
}

// The background download

void GameResMgr::beginBackgroundDownloading() {
    // One download at a time: a call while the handle still holds one changes nothing.
    if (m_background)
        return;
    // The queue outlives each download, so what it kept for an earlier one is dropped before the
    // new one receives it.
    m_queue.markProgressChanged();
    m_queue.forgetNextFile();
    auto download = std::make_unique<BackGroundDownloadATL>(m_queue, "BackGroundDownloadATL");
    // Ending and being skipped both reset the handle, after which a new download can begin.
    for (const auto& name : {TimeLineEvent::TIME_LINE_END, TimeLineEvent::TIME_LINE_SKIP_BEGIN})
        download->registerEvent(name, this, &GameResMgr::onBgDownloadATLSkipBeginOrEnd);
    // The handle has to be taken before the move below, which hands the ownership to the root
    // timeline and leaves the local pointer empty.
    m_background = download.get();
    RootTimeLine::getInstance()->addSubTimeLine(std::move(download));
}

void GameResMgr::pauseBackgroupdDownloading() {
    if (m_background)
        m_background->pause();
}

void GameResMgr::resumeBackgroundDownloading() {
    if (m_background)
        m_background->resume();
}

} // namespace qf
