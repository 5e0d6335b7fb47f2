#pragma once

#include "base/events/IEventDispatcher.h"
#include "game/common/model/MapResQueue.h"

namespace qf {

class TimeLine;

/// Knows where each resource comes from, and fetches in the background what the campaign will need next.
class GameResMgr final : public IEventDispatcher {
public:
    QF_RTTI(GameResMgr, IEventDispatcher);

    static constexpr const char* REMOTE_PACKAGE_LIST = "remote_package.xml";

    static GameResMgr* getInstance();

    /// After the loader managers and TextureProviderMgr. The game can go on after a failure.
    bool initialize();
    void reset() { m_queue.forgetNextFile(); }
    void terminate();

    // Package lists and addresses

    /// From the element whose children are the packages, as `XmlRow(element)`.
    void initRemotePackage(const XmlRow& list) { packages().initRemotePackage(list); }
    bool isRemotePackageLoaded() const { return packages().isRemotePackageLoaded(); }
    bool isPackedFile(std::string_view path) const { return packages().isPackedFile(path); }
    std::string getRemoteUrlForLocalFile(const std::string& path) const {
        return packages().getRemoteUrlForLocalFile(path);
    }
    void filterCachedFiles(FileSet& files) const { packages().filterCachedFiles(files); }

    // What battles need

    bool readDownloadStrategyConfig(const std::string& path);
    void collectCombatCommonRes(FileSet& files) const;

    // The campaign

    CampaignHooks& getCampaignHooks() { return m_queue.getHooks(); }
    const MAP_POINT_tag* getMapPoint(int32_t mapId, int32_t areaId, int32_t star) const {
        return m_queue.getMapPoint(mapId, areaId, star);
    }
    /// The campaign's progress may have changed.
    void onMapUpdate() { m_queue.markProgressChanged(); }
    /// The campaign's news of its progress, heard only after an `initialize` that read every file.
    void onCampaignUpdate() {
        if (m_followsCampaign)
            onMapUpdate();
    }

    void beginBackgroundDownloading();
    void pauseBackgroupdDownloading();
    void resumeBackgroundDownloading();

private:
    GameResMgr() = default;
    static ResourcePackages& packages() { return *ResourcePackages::getInstance(); }

    bool readMapResConfig();
    bool readLocalPackageInfo();
    bool readMapResConfigEx();
    void onBgDownloadATLSkipBeginOrEnd() { m_background.reset(); }

    FileSet m_combatCommonFiles;
    MapResQueue m_queue;
    Handle<TimeLine> m_background;
    bool m_followsCampaign = false;
};

} // namespace qf
