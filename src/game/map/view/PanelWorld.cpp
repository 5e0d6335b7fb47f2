/*
 * Runs the campaign map as a horizontal scroller with one page per map, where page index 0 is map
 * 1. Turning by button or swipe ends in onScrollStop(), which calls switchToMap(); that either
 * loads the map or first downloads its package behind a loading curtain. loadMap() makes the map
 * current, prepares its neighbours and opens an area if one was asked for. The pending map and
 * area carry a request across a download, and the downloading flag keeps the turning controls
 * untouchable meanwhile. Model events and screen entry refresh the page and the controls around
 * it.
 */
#include "game/map/view/PanelWorld.h"

#include "game/combat/view/MsgBoxCombatLoading.h"
#include "game/common/model/PlatformLogUtil.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/BalanceTips.h"
#include "game/common/view/ScreenMgr.h"
#include "game/common/view/Tutorials.h"
#include "game/loading/view/LoadingMgr.h"
#include "game/map/model/HandlerMap.h"
#include "game/map/model/MapResMgr.h"
#include "game/map/view/MapPage.h"
#include "game/map/view/MsgBoxAreaHide.h"
#include "game/map/view/MsgBoxMapRecommend.h"
#include "game/map/view/MsgBoxMission.h"
#include "game/map/view/RoadPoint.h"
#include "game/map/view/ScreenMap.h"
#include "game/maze/model/HandlerMaze.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/view/RoleTips.h"
#include "game/shop/model/HandlerMall.h"
#include "gui/controls/Picture.h"
#include "gui/controls/ScrollContainer.h"
#include "gui/core/UiSystem.h"

namespace qf {
namespace {

constexpr float kOtherDotAlpha = 0.5f;
constexpr Vector4 kUntinted{1, 1, 1, 1};
/// How many pages on either side of the map shown hold their pictures, so that a scroll finds them drawn.
constexpr int32_t kPicturedNeighbours = 1;

// With map 5 shown, this holds for maps 4, 5 and 6.
bool holdsPicture(int32_t mapId, int32_t shownMapId) {
    return std::abs(mapId - shownMapId) <= kPicturedNeighbours;
}

} // namespace

// One set shared by the whole program, created at the first call. Mazes are opened through it.
PanelWorld::Hooks& PanelWorld::hooks() {
    static Hooks all;
    return all;
}

// Null while there is no map screen, so callers have to check.
PanelWorld* PanelWorld::getInstance() {
    const auto* screen = ScreenMgr::getInstance()->getScreen<ScreenMap>();
    return screen ? &screen->panel() : nullptr;
}

bool PanelWorld::postAttachedFromXml() {
    m_ScrollContainer = bind<ScrollContainer>("m_ScrollContainer");
    // Whatever the layout put inside goes, since the pages are placed by map number from here on.
    m_ScrollContainer->removeAllChildren();
    // A map is a page of the design area, whatever the container's own width.
    m_ScrollContainer->setPageSize(UiSystem::getInstance()->getDesignSize());
    m_ScrollContainer->registerEvent(ScrollEvent::SCROLL_ACTION_START, this,
                                     [] { platformLog(LoginLogId::MapTurning); });
    m_ScrollContainer->registerEvent(ScrollEvent::SCROLL_ACTION_STOP, this, &PanelWorld::onScrollStop);
    m_BtnPrev = bindButton("m_BtnPrev", [this] { turnTo(std::max(m_curMapId - 1, HandlerMap::kFirstMap)); });
    m_BtnNext = bindButton("m_BtnNext", [this] { turnTo(m_curMapId + 1); });
    m_BtnPrev->setVisible(false);
    // Kept because the blinking of the button can leave it elsewhere; updateArrow() puts it back.
    m_nextBtnPos = m_BtnNext->getPosition();
    bindEach(m_mapPoints, "m_PicMapsPoint/m_Picture#0");

    bindButton("m_BtnReturn", &PanelWorld::onBtnReturnClicked);
    m_BtnHelp = bindButton("m_BtnHelp", &PanelWorld::onBtnHelpClicked);
    m_helpMarker = bind<Picture>("m_BtnHelp/m_Picture");
    m_PicMapTitle = bind<Picture>("m_PicMapTitle");
    m_LblMapTitle = bind<RichLabel>("m_LblMapTitle");

    m_LblCash = bind<RichLabel>("m_LblCash");
    m_LblEnergy = bind<RichLabel>("m_LblEnergy");
    // Its tip tells the time.
    m_LblEnergy->registerEvent(WindowEvent::TOUCH_EVENT_BEGIN, this, &PanelWorld::updateBalances);
    bindButton("m_BtnAddCash", [] { HandlerMall::openMallUI(); });
    bindButton("m_BtnAddEnergy", [] { HandlerMaze::getInstance()->requestNormalBuy(E_NORMAL_BUY_TYPE::Energy); });

    m_starProgress.bind(*bind("m_PanelMapProgress"));
    m_menu.bind(*this);
    return true;
}

// These subscriptions also work while the screen is not shown, which is why onDataUpdate() checks
// for that itself. Those made through whileShown() belong to a single showing.
bool PanelWorld::initialize() {
    HandlerMap& campaign = *HandlerMap::getInstance();
    for (const auto& name :
         {HandlerMapEvent::MAP_AREA_UPDATE, HandlerMapEvent::ADD_NEW_MAP, HandlerMapEvent::MAP_UPDATE})
        m_events.listen(campaign, name, &PanelWorld::onDataUpdate);
    m_events.listen(campaign, HandlerMapEvent::MAP_STAR_AWARD_UPDATE, [this] { m_starProgress.updateStarAward(); });
    m_events.listen(campaign, HandlerMapEvent::MAP_CLEAR, &PanelWorld::clear);
    return true;
}

void PanelWorld::onPreEnterScreen() {
    // loadMap() leaves pictures alone while the map is off screen, so they are caught up here.
    loadPicturesAround(m_ScrollContainer->getPageIndexX() + 1);
}

void PanelWorld::onPostEnterScreen() {
    // At the first entry, or after clear(), no map is chosen yet, and kNone lets resolveMapId()
    // pick one. Otherwise the map shown before is refreshed.
    if (m_curMapId == kNone && m_pendingMapId == kNone)
        switchToMap(kNone);
    else
        updateMap(m_curMapId);
    FunctionLockConfig::getInstance()->setFunctionOpen(E_FUNCTION_ID::Campaign);
    whileShown().listen(*HandlerRole::getInstance(), HandlerRoleEvent::ROLE_INFO_UPDATE, &PanelWorld::updateUi);
    whileShown().listen(*HandlerRole::getInstance(), HandlerRoleEvent::ROLE_ENERGY_UPDATE, &PanelWorld::updateBalances);
    updateUi();
}

// Forgets the campaign's state here, so that the next entry chooses its map afresh.
void PanelWorld::clear() {
    m_curMapId = m_pendingMapId = m_pendingAreaId = kNone;
    m_isDownloading = false;
    // The scroller owns the pages and this table just points to them, so it is emptied before they
    // go.
    m_mapPanels.clear();
    m_ScrollContainer->removeAllChildren();
    // insertMap() can only widen the content, so the width is brought back to one page here.
    m_ScrollContainer->setContentSize(m_ScrollContainer->getPageSize());
    m_starProgress.reset();
    m_menu.onSoltUnLockOff();
}

// The pages

bool PanelWorld::isOnScreen() const {
    return ScreenMgr::getInstance()->getCurScreenId() == ScreenId::Map && isVisible();
}

MapPage* PanelWorld::findPage(int32_t mapId) const {
    MapPage* const* page = findRow(m_mapPanels, mapId);
    return page ? *page : nullptr;
}

// An id below the first map means the current one, or the highest unlocked map if there is none
// yet. Ids past the last map are cut to it.
int32_t PanelWorld::resolveMapId(int32_t mapId) const {
    if (mapId < HandlerMap::kFirstMap)
        mapId = m_curMapId != kNone ? m_curMapId : HandlerMap::getInstance()->getUnLockMaxMapId();
    return std::min(mapId, kLastMap);
}

// True if the map is loaded on return. False means that its package has to be downloaded first, or
// that the campaign has no such map.
bool PanelWorld::switchToMap(int32_t mapId, int32_t areaId) {
    mapId = resolveMapId(mapId);
    // Stored before the check below, so that the area can still be opened when a download ends.
    m_pendingAreaId = areaId;
    if (MapResMgr::needUpdate(mapId)) {
        m_pendingMapId = mapId;
        downloadPendingMap();
        return false;
    }
    // A download under way still ends in its own map, and keeps the touches off until then.
    enableDrag(!m_isDownloading);
    if (!loadMap(mapId, std::exchange(m_pendingAreaId, kNone)))
        return false;
    updateUi();
    return true;
}

bool PanelWorld::loadMap(int32_t mapId, int32_t areaId) {
    // Comes before the lookups, so that they see the map as opened.
    HandlerMap::getInstance()->updateMapStatus(mapId, MAP_tag::Open);
    startPreload(mapId);
    const MAP_tag* map = HandlerMap::getInstance()->getMapById(mapId);
    if (!map)
        return false;

    m_LblMapTitle->setText(map->name);
    m_PicMapTitle->setAlpha(1);
    // An action still running from the previous map is dropped, so that the title's action starts
    // from the beginning.
    ActionMgr::getInstance()->removeActionByWindow(m_PicMapTitle);
    ActionMgr::getInstance()->runWindowAction(m_PicMapTitle);

    // Loading the current map again skips this block. That also ends the circle in which scrolling
    // to a page causes a scroll stop, which loads the same map once more.
    if (std::exchange(m_curMapId, mapId) != mapId) {
        // Goes before the scroll, because the content has to reach as far as the page. It also
        // relies on m_curMapId being set already, to tell whether the page is near enough for a
        // picture.
        insertMap(mapId);
        if (m_ScrollContainer->getPageIndexX() != mapId - 1)
            m_ScrollContainer->scrollToPageX(mapId - 1);
        updateMap(mapId);
    }
    if (areaId != kNone)
        openAreaMission(areaId, true);

    // Moving from map 5 to map 6 releases the picture of map 4; the page itself stays.
    for (const auto& [id, page] : m_mapPanels) {
        if (!holdsPicture(id, mapId))
            page->releasePicture();
    }
    if (isOnScreen())
        loadPicturesAround(mapId);
    return true;
}

void PanelWorld::loadPicturesAround(int32_t mapId) const {
    // The page in view is drawn in this frame; its neighbours can wait for their pictures.
    for (const auto& [id, page] : m_mapPanels) {
        if (holdsPicture(id, mapId))
            page->loadPicture(id != mapId);
    }
}

void PanelWorld::insertMap(int32_t mapId) {
    if (MapResMgr::needUpdate(mapId))
        return;
    const Vector3 size = m_ScrollContainer->getPageSize();
    // With pages 1000 wide, map 3 starts at 2000 and the content has to reach 3000.
    const float left = static_cast<float>(mapId - 1) * size.x;
    // A map that is closed can be built, but not scrolled to.
    if (HandlerMap::getInstance()->hasAreas(mapId))
        m_ScrollContainer->setContentSize(std::max(m_ScrollContainer->getContentSize().x, left + size.x), size.y);
    // Comes after the widening, because a page built while its map was closed still needs the room
    // once the map opens.
    if (findPage(mapId))
        return;
    // Keeps the children in map order: with pages for maps 2 and 5, map 4 goes in at index 1.
    const auto index = static_cast<int>(std::distance(m_mapPanels.begin(), m_mapPanels.lower_bound(mapId)));
    MapPage* page = m_ScrollContainer->addChild(
        std::make_unique<MapPage>(mapId, Callback<const RoadPoint&>(this, &PanelWorld::onRoadPointClicked)), index);
    page->setPosition({left, 0, 0});
    page->setSize(size);
    page->update(false);
    if (isOnScreen() && holdsPicture(mapId, m_curMapId))
        page->loadPicture(true);
    m_mapPanels[mapId] = page;
}

void PanelWorld::updateMap(int32_t mapId) {
    // Updating the page also yields what the star progress shows, so without a page the progress
    // stays as it was.
    if (MapPage* page = findPage(mapId))
        m_starProgress.show(mapId, page->update(isOnScreen()));
    if (isOnScreen())
        triggerTutorial("map_enter_#0_#1", mapId, HandlerMap::getInstance()->getMaxUnlockAreaIdForTutorial(mapId));
}

void PanelWorld::turnTo(int32_t mapId) {
    // The turn's stop, or the next refresh of the controls, gives the touches back.
    enableDrag(false);
    m_ScrollContainer->scrollToPageX(mapId - 1);
}

// Reached after swipes and button turns alike; a stop at page 2 makes map 3 current.
void PanelWorld::onScrollStop() {
    switchToMap(m_ScrollContainer->getPageIndexX() + 1);
    platformLog(LoginLogId::MapTurned);
}

void PanelWorld::enableDrag(bool isEnabled) {
    for (IWindow* control : std::initializer_list<IWindow*>{m_BtnPrev, m_BtnNext, m_ScrollContainer})
        control->setTouchable(isEnabled);
}

void PanelWorld::onDataUpdate(const HandlerMapEvent& event) {
    // A change within an area opens no new neighbour, so preloading is tried just for the other
    // events.
    if (!event.is(HandlerMapEvent::MAP_AREA_UPDATE))
        startPreload(m_curMapId);
    if (event.mapId == m_curMapId && isOnScreen())
        updateUi();
}

// The controls around them

void PanelWorld::updateUi() {
    // Before a first map is loaded and after clear() there is nothing to describe, and the steps
    // below count on a valid id.
    if (!HandlerMap::getInstance()->getMapById(m_curMapId))
        return;
    updateArrow();
    m_menu.updateEntries();
    updateDots();
    updateBalances();
    updateHelp();
}

void PanelWorld::updateArrow() {
    const HandlerMap& campaign = *HandlerMap::getInstance();
    const int32_t nextId = m_curMapId + 1;
    // The next map needs both areas to show and a package that is up to date. If either is
    // lacking, the button stays visible but disabled.
    const bool canTurn = campaign.hasAreas(nextId) && !MapResMgr::needUpdate(nextId);
    enableDrag(!m_isDownloading);
    m_BtnPrev->setVisible(m_curMapId > HandlerMap::kFirstMap);
    m_BtnNext->setVisible(m_curMapId < kLastMap);
    m_BtnNext->setEnabled(canTurn);

    ActionMgr& actions = *ActionMgr::getInstance();
    // The state is read only if the turn is possible, which counts on a map with areas also being
    // found by id.
    if (!canTurn || !(campaign.getMapById(nextId)->state & MAP_tag::NewlyOpen)) {
        actions.removeActionById(m_nextBlinkActionId);
        // The blink may have been stopped halfway, so place and tint are restored by hand.
        m_BtnNext->setPosition(m_nextBtnPos);
        m_BtnNext->setColorScale(kUntinted);
    } else if (!actions.isActionRunning(m_nextBlinkActionId)) {
        // Refreshes are frequent, and a blink that is already running is not started over.
        actions.runWindowAction(m_BtnNext, m_nextBlinkActionId);
    }
}

void PanelWorld::updateDots() {
    // Maps beyond the number of dots share the last one: with 10 dots, map 3 lights index 2 and
    // map 12 lights index 9.
    const size_t current = std::min(static_cast<size_t>(m_curMapId), kNumDots) - 1;
    for (size_t index = 0; index < kNumDots; ++index)
        m_mapPoints[index]->setAlpha(index == current ? 1 : kOtherDotAlpha);
}

void PanelWorld::updateBalances() {
    const HandlerRole& player = *HandlerRole::getInstance();
    m_LblEnergy->setText(formatText("#0/#1", player.getEnergy(), player.getMaxEnergy()));
    m_LblCash->setText(StringUtilEx::formatInt(player.getCash()));
    m_LblEnergy->setTip(getSysEnergyLeftTimeStr());
    m_LblCash->setTip(getCashTip());
}

void PanelWorld::updateHelp() {
    const bool hasGuide = MapPassRecommendConfig::getInstance()->getMapRecommendByMapId(m_curMapId);
    m_BtnHelp->setVisible(hasGuide);
    // Stopped on each refresh and started again below if the marker still shows; the tint is reset
    // in between, as the action may have changed it.
    ActionMgr::getInstance()->removeActionByWindow(m_helpMarker);
    m_helpMarker->setColorScale(kUntinted);
    m_helpMarker->setVisible(hasGuide && HandlerMap::getInstance()->m_guideHint);
    if (m_helpMarker->isVisible())
        ActionMgr::getInstance()->runWindowAction(m_helpMarker);
}

void PanelWorld::onBtnReturnClicked() {
    // The map leaves the stack before the lobby enters, so the lobby does not lie on top of it.
    ScreenMgr::getInstance()->popScreen();
    ScreenMgr::getInstance()->pushScreen(ScreenId::Lobby);
}

void PanelWorld::onBtnHelpClicked() {
    // The guide is shown only if it accepts the current map.
    if (auto* guide = ScreenMap::findBox<MsgBoxMapRecommend>(); guide && guide->enterRecommend(m_curMapId))
        guide->showModal();
}

// Areas

void PanelWorld::onRoadPointClicked(const RoadPoint& point) {
    platformLog(LoginLogId::AreaTapped);
    const int32_t areaId = point.getAreaId();
    const MapPage* page = findPage(m_curMapId);
    // A neighbour's page can be partly in view during a turn. Its points are ignored, because the
    // area id is looked up in the current map.
    if (!page || !page->contains(&point))
        return;
    if (point.getKind() == AreaType::Maze) {
        // A hidden area whose data is there and which the page enables falls through to the usual
        // mission box; otherwise a box of its own appears.
        hooks().openMaze(areaId);
    } else if (point.getKind() == AreaType::Hidden &&
               !(HandlerMap::getInstance()->getMapArea(m_curMapId, areaId) && page->isEnableHideArea())) {
        if (auto* box = ScreenMap::findBox<MsgBoxAreaHide>()) {
            box->setupUi(m_curMapId, areaId);
            box->showModal();
        }
    } else {
        openAreaMission(areaId, false);
    }
}

// hasJumped is true when the area came along with a request for the map, and false for a tap on
// its road point.
void PanelWorld::openAreaMission(int32_t areaId, bool hasJumped) {
    const MAP_AREA_tag* area = HandlerMap::getInstance()->getMapArea(m_curMapId, areaId);
    // Mazes are handed on before the check for openness, which applies to the other types.
    if (area && area->type == AreaType::Maze)
        return hooks().openMaze(areaId);
    if (!area || !area->isOpen())
        return;
    if (auto* box = ScreenMap::findBox<MsgBoxMission>()) {
        box->setupUi(m_curMapId, *area, hasJumped);
        box->showModal();
    }
    HandlerMap::getInstance()->requestEnterMapArea(m_curMapId, areaId);
    // The tutorial is for areas that have not earned a star yet.
    if (area->getStars() <= 0)
        triggerTutorial("level_clicked_#0_#1", m_curMapId, areaId);
    platformLog(LoginLogId::MissionShown);
}

// Downloads

void PanelWorld::downloadPendingMap() {
    MsgBoxCombatLoading::getInstance()->loadingBegin();
    m_isDownloading = true;
    enableDrag(false);
    const FileHandler handler(this, &PanelWorld::onMapPackageDownloadResult);
    // If the download cannot even start, no event would come to lift the curtain, so it is given
    // up at once.
    if (!MapResMgr::startDownloadMapPackage(m_pendingMapId, handler, handler))
        abandonDownload();
}

void PanelWorld::abandonDownload() {
    MsgBoxCombatLoading::getInstance()->loadingEnd();
    m_pendingMapId = kNone;
    m_isDownloading = false;
    enableDrag(true);
}

void PanelWorld::onMapPackageDownloadResult(const FileLoaderEvent& event) {
    // Events for a map that is no longer awaited are dropped, for instance after another map
    // became pending.
    if (MapResMgr::getMapIdOfFile(event.localName) != m_pendingMapId)
        return;
    MsgBoxCombatLoading& curtain = *MsgBoxCombatLoading::getInstance();
    if (event.is(FileLoaderEvent::FILE_LOADER_START)) {
        LoadingMgr::getInstance()->setLoadingProgress(0);
    } else if (event.is(FileLoaderEvent::FILE_LOADER_PROGRESS)) {
        // While the total size is unknown there is no share to compute.
        if (event.total > 0)
            curtain.loadingProgress(
                MapResMgr::countTenths(event.received, event.total, MsgBoxCombatLoading::kNumSteps));
    } else if (event.isSuccess()) {
        curtain.loadingEnd();
        // Cleared before updateUi(), whose updateArrow() sets the touches by this flag.
        m_isDownloading = false;
        enableDrag(true);
        // Both pending values are taken and emptied in one step, so the request is served once.
        loadMap(std::exchange(m_pendingMapId, kNone), std::exchange(m_pendingAreaId, kNone));
        updateUi();
    } else if (event.is(FileLoaderEvent::FILE_LOADER_FAILED)) {
        // The curtain makes way for the question. The flag and the pending map stay, so turning
        // remains locked and a retry knows what to fetch.
        curtain.loadingEnd();
        confirm(tr("can not download map package map_#0.jpg, retry ?", MapResMgr::formatMapNumber(m_pendingMapId)),
                {this, &PanelWorld::downloadPendingMap},
                {.title = tr("download failed"), .onNo = {this, &PanelWorld::fallBackFromDownload}});
    } else {
        abandonDownload();
    }
}

void PanelWorld::fallBackFromDownload() {
    // The answer ends the download: the map before it shows instead. The failed map stays pending until a download of
    // its own ends well.
    m_isDownloading = false;
    // After a failure of map 6 this shows map 5, which may in turn need a download of its own.
    switchToMap(std::max(m_pendingMapId - 1, HandlerMap::kFirstMap));
}

// Readies the maps on both sides without a curtain or a pending id: those with a current package
// get their page now, the others after a download. Ids outside the campaign are skipped.
void PanelWorld::startPreload(int32_t mapId) {
    for (const int32_t neighbour : {mapId - 1, mapId + 1}) {
        if (!HandlerMap::getInstance()->getMapById(neighbour))
            continue;
        if (MapResMgr::needUpdate(neighbour))
            MapResMgr::startDownloadMapPackage(neighbour, {this, &PanelWorld::onMapPackagePreload});
        else
            insertMap(neighbour);
    }
}

void PanelWorld::onMapPackagePreload(const FileLoaderEvent& event) {
    // The panel was cleared while the package was on its way.
    if (m_curMapId == kNone)
        return;
    // insertMap() checks the package itself, so an event that left it incomplete builds nothing.
    insertMap(MapResMgr::getMapIdOfFile(event.localName));
    // The next map may have become reachable, which enables its button.
    updateArrow();
}

} // namespace qf
