#pragma once

#include "base/events/Hook.h"
#include "base/events/Subscriptions.h"
#include "game/common/view/PanelScreen.h"
#include "game/map/view/MapMenu.h"
#include "game/map/view/StarProgress.h"

#include <map>

namespace qf {

class MapPage;
class Picture;
class RoadPoint;
class ScrollContainer;
struct FileLoaderEvent;
struct HandlerMapEvent;

/// The campaign's world: a page for each map, and the controls around them. A map whose picture is missing is
/// downloaded first, and its neighbours in the background.
class PanelWorld final : public ScreenPanel {
public:
    QF_RTTI(PanelWorld, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/map_world.ui";
    static constexpr int32_t kLastMap = 16;
    static constexpr int32_t kNone = 0;

    /// What the world opens of the modes that stand above the campaign; app/ connects it.
    struct Hooks {
        Hook<void(int32_t mazeId)> openMaze{"PanelWorld.openMaze"};
    };
    static Hooks& hooks();

    /// Null until the screens have been made.
    static PanelWorld* getInstance();

    bool postAttachedFromXml() override;
    bool initialize() override;
    void terminate() override { clear(); }
    void onPreEnterScreen() override;
    void onPostEnterScreen() override;
    void onPostExitScreen() override { m_menu.fold(); }

    /// Shows the map and, if one is given, opens the area's box. False if the map is unknown, or must first be
    /// downloaded.
    bool switchToMap(int32_t mapId, int32_t areaId = kNone);
    /// The map that `switchToMap` takes that id for: below 1 the present one, or else the furthest.
    int32_t resolveMapId(int32_t mapId) const;
    int32_t getCurMapId() const { return m_curMapId; }
    void updateUi();

private:
    static constexpr size_t kNumDots = 10;

    bool isOnScreen() const;
    MapPage* findPage(int32_t mapId) const;
    bool loadMap(int32_t mapId, int32_t areaId);
    void insertMap(int32_t mapId);
    /// Gives the pages of a map and of its neighbours their pictures.
    void loadPicturesAround(int32_t mapId) const;
    void updateMap(int32_t mapId);
    void turnTo(int32_t mapId);
    void enableDrag(bool isEnabled);
    void clear();

    void updateArrow();
    void updateDots();
    void updateBalances();
    void updateHelp();

    void openAreaMission(int32_t areaId, bool hasJumped);
    void onRoadPointClicked(const RoadPoint& point);
    void onScrollStop();
    void onBtnReturnClicked();
    void onBtnHelpClicked();
    void onDataUpdate(const HandlerMapEvent& event);

    void downloadPendingMap();
    void abandonDownload();
    void onMapPackageDownloadResult(const FileLoaderEvent& event);
    void fallBackFromDownload();
    void startPreload(int32_t mapId);
    void onMapPackagePreload(const FileLoaderEvent& event);

    int32_t m_curMapId = kNone;
    /// What is shown once the download has ended.
    int32_t m_pendingMapId = kNone;
    int32_t m_pendingAreaId = kNone;
    /// From the start of a foreground download until it ends well or the player gives it up; the arrows and the scroll
    /// ignore touches meanwhile.
    bool m_isDownloading = false;
    std::map<int32_t, MapPage*> m_mapPanels;
    StarProgress m_starProgress;
    MapMenu m_menu;
    const ActionId m_nextBlinkActionId = ActionMgr::genId();
    Vector3 m_nextBtnPos;

    ScrollContainer* m_ScrollContainer = nullptr;
    Button* m_BtnPrev = nullptr;
    Button* m_BtnNext = nullptr;
    Button* m_BtnHelp = nullptr;
    Picture* m_helpMarker = nullptr;
    Picture* m_PicMapTitle = nullptr;
    RichLabel* m_LblMapTitle = nullptr;
    RichLabel* m_LblCash = nullptr;
    RichLabel* m_LblEnergy = nullptr;
    std::array<Picture*, kNumDots> m_mapPoints{};
    /// The campaign's news, for as long as the panel lives.
    Subscriptions m_events{*this};
};

} // namespace qf
