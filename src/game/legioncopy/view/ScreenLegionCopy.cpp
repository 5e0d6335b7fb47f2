/*
 * Runs the paged map of the guild dungeons, with a page for each dungeon, a button for each stage,
 * and the arrows, timer and purchase of fights around them. enterCopy is the centre: it makes a
 * dungeon current, downloads its picture first if need be, then builds the page, preloads the
 * neighbours and refreshes the view. The download's end and a finished scroll both lead back to
 * it. The data stays in HandlerLegionCopy, whose events redraw the current dungeon. m_copyId names
 * that dungeon, and m_downloadingCopyId is 0 unless its picture is being fetched.
 */
#include "game/legioncopy/view/ScreenLegionCopy.h"

#include "base/Saturating.h"
#include "base/StringBuilder.h"
#include "base/StringUtil.h"
#include "base/Translate.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/combat/view/MsgBoxCombatLoading.h"
#include "game/common/model/GameResMgr.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/SoundMgr.h"
#include "game/common/view/MsgBox.h"
#include "game/common/view/ScreenMgr.h"
#include "game/legioncopy/model/HandlerLegionCopy.h"
#include "game/legioncopy/model/LegionCopyConfig.h"
#include "game/legioncopy/view/MsgBoxLegionCopyAllocationRecord.h"
#include "game/legioncopy/view/MsgBoxLegionCopyBooty.h"
#include "game/legioncopy/view/MsgBoxLegionCopyBootyDetail.h"
#include "game/legioncopy/view/MsgBoxLegionCopyDrop.h"
#include "game/legioncopy/view/MsgBoxLegionCopyHurtRank.h"
#include "game/legioncopy/view/MsgBoxLegionCopyMission.h"
#include "game/legioncopy/view/PanelResultLegionCopy.h"
#include "game/loading/view/LoadingMgr.h"
#include "game/map/model/MapResMgr.h"
#include "game/map/view/Effects.h"
#include "game/map/view/MsgBoxCombatResult.h"
#include "game/role/model/HandlerRole.h"
#include "gui/actions/ActionMgr.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Particle.h"
#include "gui/controls/Picture.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/ScrollContainer.h"
#include "gui/core/UiSystem.h"
#include "gui/layout/UiParser.h"
#include "gui/render/IRenderSystem.h"
#include "loader/FileLoaderMgr.h"
#include "net/HandlerHeartbeat.h"
#include "platform/system/ISystemUtil.h"

#include <limits>

namespace qf {
namespace {

using Copy = HandlerLegionCopy;
using CopyEvent = HandlerLegionCopyEvent;

// The size of a page and also the distance between pages, so the page at index 2 starts at x =
// 1920.
constexpr Vector3 kDesignSize{960, 640, 0};
constexpr Vector4 kPlainColour{1, 1, 1, 1};

HandlerLegionCopy& copies() {
    return *HandlerLegionCopy::getInstance();
}

std::string threeDigits(int number) {
    return MapResMgr::formatMapNumber(number);
}

/// The dungeon whose picture a download names: the number after the last "_", less the map's offset.
int copyIdOfFile(std::string_view file) {
    // The extension goes first so that digits alone remain: "map_105.jpg" gives "105", and the
    // offset is taken from 105. A name without "_" is read whole, because npos + 1 wraps to 0.
    const std::string_view stem = file.substr(0, file.rfind('.'));
    return StringUtil::str2int(stem.substr(stem.rfind('_') + 1)) - Copy::kMapIdOffset;
}

bool isPictureUpToDate(int copyId) {
    return FileLoaderMgr::getInstance()->isFileUptoDate(PanelLegionCopy::pictureOf(copyId));
}

void playOwnAction(IWindow* window) {
    if (window && !window->getActionId().empty())
        act::run(act::load(window));
}

} // namespace

// A stage point

bool LegionCopyPoint::postAttachedFromXml() {
    Button::postAttachedFromXml();
    // findPoint looks for stage 3 under "point_3", so the page layouts have to name their points
    // in that form.
    m_name = getAttributes().getString("id", getId());
    m_Particle = bind<Particle>("m_Panel/m_Particle");
    m_Pic03 = bind<Picture>("m_Panel/m_Pic03");
    m_Pic04 = bind<Picture>("m_Panel/m_Pic04");
    m_RichLabel = bind<RichLabel>("m_Picture/m_RichLabel");
    m_PanelProgress = bind("m_PanelProgress");
    m_LblExp = m_PanelProgress->bind<RichLabel>("m_LblExp");
    m_ProgressBarH = m_PanelProgress->bind<ProgressBarH>("m_ProgressBarH");
    // Looked up with find because a layout may lack this picture; the later uses check for null.
    m_Pic01 = find<Picture>("m_Pic01");
    showEffects(false);
    return true;
}

// setupUi calls this on every refresh, so the running actions are removed before they are played
// again, and hiding the effects stops them too.
void LegionCopyPoint::showEffects(bool isShown) {
    m_PanelProgress->setVisible(isShown);
    m_Pic04->setVisible(isShown);
    m_Pic03->setVisible(isShown);
    setPlaying(m_Particle, isShown);
    for (Picture* picture : {m_Pic03, m_Pic04, m_Pic01}) {
        if (!picture)
            continue;
        ActionMgr::getInstance()->removeActionByWindow(picture);
        if (isShown)
            playOwnAction(picture);
    }
    if (m_Pic01)
        m_Pic01->setVisible(isShown);
}

void LegionCopyPoint::setupUi(int copyId, int areaId) {
    m_copyId = copyId;
    m_areaId = areaId;
    const Copy::LEGIONCOPY_tag* copy = copies().getLegionCopyById(copyId);
    const Copy::AREA_INFO_tag* area = copies().getCopyAreaById(copyId, areaId);
    if (!copy || !area)
        return;
    m_ProgressBarH->setProgress(area->progress, 0, Copy::kFullProgress);
    m_LblExp->setText(Copy::progressPercent(area->progress));
    const bool isBeaten = copy->status == Copy::Beaten;
    const bool isCurrent = areaId == copy->curAreaId;
    // Gray marks a stage that is neither current nor at full progress, in a dungeon not yet
    // beaten. With stage 3 current, an unfinished stage 4 is gray, while a finished stage 2 keeps
    // its colour.
    setGrayed(!isCurrent && area->progress != Copy::kFullProgress && !isBeaten);
    m_RichLabel->setText(formatText("#0-#1", copyId, areaId));
    // Once the dungeon is beaten, even its current stage shows no progress bar or effects.
    showEffects(isCurrent && !isBeaten);
}

// The map

std::string PanelLegionCopy::pictureOf(int copyId) {
    // copyIdOfFile takes the same offset off again, so the two must change together. The page
    // layouts are numbered by the plain id, without the offset.
    return formatText(kPicturePattern, threeDigits(copyId + Copy::kMapIdOffset));
}

std::string PanelLegionCopy::pageLayoutOf(int copyId) {
    return formatText(kPagePattern, threeDigits(copyId));
}

bool PanelLegionCopy::postAttachedFromXml() {
    m_PicturePass = bind<Picture>("m_PicturePass");
    m_LblNumber = bind<RichLabel>("m_PictureTitleBar/m_LblRemain/m_LblNumber");
    bindButton("m_PictureTitleBar/m_LblRemain/m_BtnBuy", &PanelLegionCopy::onBtnBuyClicked);
    bindButton("m_PictureTitleBar/m_BtnBooty", [this] {
        if (auto* box = ScreenLegionCopy::findBox<MsgBoxLegionCopyBooty>()) {
            box->showModalFor(ScreenId::LegionCopy);
            box->setupUi(m_copyId);
        }
    });
    bindButton("m_PictureTitleBar/m_BtnRank", [this] {
        if (auto* box = ScreenLegionCopy::findBox<MsgBoxLegionCopyHurtRank>()) {
            box->showModalFor(ScreenId::LegionCopy);
            box->setupUi(m_copyId);
        }
    });
    m_ScrollContainer = bind<ScrollContainer>("m_ScrollContainer");
    m_ScrollContainer->registerEvent(ScrollEvent::SCROLL_ACTION_STOP, this, &PanelLegionCopy::onScrollStop);
    // Children that come with the layout are dropped; insertCopy adds the real pages.
    m_ScrollContainer->removeAllChildren();
    m_BtnPrev = bindButton("m_BtnPrev", [this] { turn(-1); });
    m_BtnNext = bindButton("m_BtnNext", [this] { turn(1); });
    m_BtnPrev->setVisible(false);
    bindButton("m_BtnReturn", [] {
        // 0 stands for no dungeon, so the boss notices set up in initialize stop for the one being
        // left.
        copies().setEnteredCopy(0);
        ScreenMgr::getInstance()->popScreen();
    });
    m_PictureTitle = bind<Picture>("m_PictureDesc/m_PictureTitle");
    m_LblTitle = m_PictureTitle->bind<RichLabel>("m_LblTitle");
    m_PicTime = bind<Picture>("m_PicTime");
    m_LblTime = m_PicTime->bind<RichLabel>("m_LblTime");
    bindEach(m_dots, "m_PicturePoint/m_Picture#0", 1);
    m_menu.bind(*this, "m_PanelPopMenu", false);
    return true;
}

bool PanelLegionCopy::initialize() {
    // Victory and defeat show the same result panel.
    const auto showResult = [] {
        MsgBoxCombatResult::getInstance()->showPanel<PanelResultLegionCopy>("m_PanelResultLegionCopy").setupUi();
    };
    MsgBoxCombatResult::getInstance()->setMode(CombatType::LegionCopy,
                                               {.showVictory = showResult, .showDefeat = showResult});
    // A boss's fall is told to the players in its dungeon: on its map, or in one of its fights.
    HandlerCommon::getInstance()->getServerNotices().isInGuildDungeon = [](int copyId) {
        const ScreenId current = ScreenMgr::getInstance()->getCurScreenId();
        const bool isInFight =
            current == ScreenId::Combat && HandlerCombat::getInstance()->getCombatType() == CombatType::LegionCopy;
        // The test for an id above 0 matters because the entered dungeon is 0 after the return
        // button, and an id of 0 would otherwise match it.
        return copyId > 0 && copyId == copies().getEnteredCopy() && (current == ScreenId::LegionCopy || isInFight);
    };
    return true;
}

void PanelLegionCopy::terminate() {
    HandlerCommon::getInstance()->getServerNotices().isInGuildDungeon = [](int) { return false; };
    clear();
}

bool PanelLegionCopy::isOnScreen() const {
    return ScreenMgr::getInstance()->getCurScreenId() == ScreenId::LegionCopy && isVisible();
}

void PanelLegionCopy::onPreEnterScreen() {
    SoundMgr::getInstance()->playBgm("sound/map/map.mp3", true, SoundMgr::kScreenLayer);
}

void PanelLegionCopy::onPostEnterScreen() {
    UiSystem& ui = *UiSystem::getInstance();
    ui.unscheduleUpdate(this, &PanelLegionCopy::onCountDown);
    ui.scheduleUpdate(kTickSeconds, this, &PanelLegionCopy::onCountDown, std::numeric_limits<int32_t>::max());
    HandlerLegionCopy& handler = copies();
    for (const auto& name : {CopyEvent::LEGIONCOPY_CLEAR, CopyEvent::LEGIONCOPY_OPEN, CopyEvent::LEGIONCOPY_LIST,
                             CopyEvent::LEGIONCOPY_AREA_SCHEDULE, CopyEvent::LEGIONCOPY_FIGHT_BUY_UPDATE})
        whileShown().listen(handler, name, &PanelLegionCopy::onDataUpdate);
    m_menu.watchSlots(whileShown());
    // What the handler already knows is drawn first; the requests then bring fresh data, which
    // arrives through onDataUpdate.
    updateCopy(m_copyId);
    updateUi();
    updateArrow();
    handler.requestLegionCopyAreaList(m_copyId);
    handler.requestLegionCopyPlayInfo();
}

void PanelLegionCopy::onPostExitScreen() {
    m_menu.fold();
    UiSystem::getInstance()->unscheduleUpdate(this, &PanelLegionCopy::onCountDown);
}

// The pages already built stay in place. The content shrinks to the size of one page until
// insertCopy widens it again.
void PanelLegionCopy::clear() {
    m_copyId = 0;
    m_areaId = 0;
    m_downloadingCopyId = 0;
    m_ScrollContainer->setContentSize(kDesignSize);
}

// True means the dungeon is now shown. False means either that its picture is being downloaded,
// after which onPackageDownloadResult calls this again, or that the handler has no record of it;
// onScrollStop tells the two apart by m_downloadingCopyId.
bool PanelLegionCopy::enterCopy(int copyId) {
    m_copyId = copyId;
    copies().setEnteredCopy(copyId);
    if (!isPictureUpToDate(copyId)) {
        downloadPicture(copyId);
        return false;
    }
    const Copy::LEGIONCOPY_tag* copy = copies().getLegionCopyById(copyId);
    if (!copy)
        return false;
    ActionMgr::getInstance()->removeActionByWindow(m_PictureTitle);
    m_LblTitle->setText(copy->name);
    // An action cut off midway could leave the title tinted, so the plain colour is put back
    // before it plays again.
    m_PictureTitle->setColorScale(kPlainColour);
    playOwnAction(m_PictureTitle);
    // Comes before the scroll, because it also widens the content so that the page has room to be
    // scrolled to.
    insertCopy(copyId);
    startPreload(copyId);
    const int index = copies().getIndexByCopyId(copyId);
    // After a swipe or an arrow the container already rests on this page. Skipping the scroll then
    // keeps enterCopy and onScrollStop from setting each other off again.
    if (index != m_ScrollContainer->getPageIndexX())
        m_ScrollContainer->scrollToPageX(index);
    updateCopy(copyId);
    updateUi();
    updateArrow();
    // Undoes the block that turn or downloadPicture put on the arrows and the map.
    enableDrag(true);
    releaseFarPictures();
    return true;
}

void PanelLegionCopy::releaseFarPictures() {
    const int prev = copies().getPrevCopyId(m_copyId);
    const int next = copies().getNextCopyId(m_copyId);
    for (const auto& [id, page] : m_pages) {
        // The current page and its two neighbours keep their textures, as they are the ones a
        // single step can reach. The path has to be built as in insertCopy, or it would name a
        // different texture.
        if (id != m_copyId && id != prev && id != next)
            IRenderSystem::getInstance()->releaseTexture(ISystemUtil::getInstance()->getExternalFileDir() +
                                                         pictureOf(id));
    }
}

void PanelLegionCopy::downloadPicture(int copyId) {
    enableDrag(false);
    // Set before the load starts, since onPackageDownloadResult ignores events about any other
    // dungeon.
    m_downloadingCopyId = copyId;
    MsgBoxCombatLoading::getInstance()->loadingBegin();
    const std::string picture = pictureOf(copyId);
    const FileHandler handler(this, &PanelLegionCopy::onPackageDownloadResult);
    FileLoaderMgr::getInstance()->loadFile(picture, GameResMgr::getInstance()->getRemoteUrlForLocalFile(picture),
                                           handler, handler, LOADER_PRIORITY::High);
}

void PanelLegionCopy::onPackageDownloadResult(const FileLoaderEvent& event) {
    const int copyId = copyIdOfFile(event.localName);
    // Also drops a download that outlived clear, which sets the awaited id to 0.
    if (copyId != m_downloadingCopyId)
        return;
    MsgBoxCombatLoading& curtain = *MsgBoxCombatLoading::getInstance();
    if (event.is(FileLoaderEvent::FILE_LOADER_START)) {
        LoadingMgr::getInstance()->setLoadingProgress(0);
    } else if (event.is(FileLoaderEvent::FILE_LOADER_PROGRESS)) {
        // Without a known total there is no share to work out, so the bar stays where it is.
        if (event.total > 0)
            curtain.loadingProgress(
                MapResMgr::countTenths(event.received, event.total, MsgBoxCombatLoading::kNumSteps));
    } else if (event.isSuccess()) {
        // Cleared before enterCopy, which sets it again if it has to start another download.
        m_downloadingCopyId = 0;
        curtain.loadingEnd();
        enterCopy(copyId);
    } else {
        // The arrows and the map keep ignoring touches until a dungeon is next shown; the return button still works.
        m_downloadingCopyId = 0;
        curtain.loadingEnd();
        // Other endings close the loading box without a message. For the message, "a/map_105.jpg"
        // is cut down to "map_105".
        if (event.is(FileLoaderEvent::FILE_LOADER_FAILED)) {
            const std::string file = event.localName.substr(0, event.localName.rfind('.'));
            ask({.message = tr("LEGION_COPY_DOWNLOAD_FAILE", file.substr(file.rfind('/') + 1)),
                 .title = tr("download failed"),
                 .buttons = MsgBoxEvent::Yes,
                 .yesText = Question::STR_YES});
        }
    }
}

// Can be called repeatedly: insertCopy leaves a built page alone, and a neighbour id of 0 means
// there is none on that side. Unlike downloadPicture, it loads without the loading box and leaves
// the controls usable.
void PanelLegionCopy::startPreload(int copyId) {
    if (copyId <= 0)
        return;
    for (const int neighbour : {copies().getPrevCopyId(copyId), copies().getNextCopyId(copyId)}) {
        if (neighbour == 0)
            continue;
        if (isPictureUpToDate(neighbour)) {
            insertCopy(neighbour);
            updateArrow();
            continue;
        }
        const std::string picture = pictureOf(neighbour);
        FileLoaderMgr::getInstance()->loadFile(picture, GameResMgr::getInstance()->getRemoteUrlForLocalFile(picture),
                                               {this, &PanelLegionCopy::onPackagePreload}, {}, LOADER_PRIORITY::High);
    }
}

void PanelLegionCopy::onPackagePreload(const FileLoaderEvent& event) {
    if (event.is(FileLoaderEvent::FILE_LOADER_PROGRESS) || event.is(FileLoaderEvent::FILE_LOADER_START))
        return;
    const int copyId = copyIdOfFile(event.localName);
    // A page built now would keep no picture, for a built page is left as it is: it is built once the loading box has
    // fetched its picture, when the player pages to it.
    if (!isPictureUpToDate(copyId))
        return;
    insertCopy(copyId);
    updateCopy(copyId);
    updateArrow();
}

void PanelLegionCopy::insertCopy(int copyId) {
    m_ScrollContainer->setPageSize(kDesignSize);
    const Copy::LEGIONCOPY_tag* copy = copies().getLegionCopyById(copyId);
    // Done before the check for a built page, so that the width follows the number of dungeons
    // even when no page is added: three dungeons make 2880.
    if (copy && copy->status > Copy::NeverOpened)
        m_ScrollContainer->setContentSize(static_cast<float>(copies().getCopyCount()) * kDesignSize.x, kDesignSize.y);
    if (m_pages.contains(copyId))
        return;
    auto page = std::make_unique<Panel>();
    page->setId("m_PanelContent");
    page->setSize(kDesignSize);
    UiParser::getInstance()->attachFromFile(pageLayoutOf(copyId), page.get());
    page->setPosition(Vector3{static_cast<float>(copies().getIndexByCopyId(copyId)) * kDesignSize.x, 0, 0});
    if (Picture* map = page->find<Picture>("m_PicMap"))
        map->setPicture(ISystemUtil::getInstance()->getExternalFileDir() + pictureOf(copyId),
                        Picture::Loading::InBackground);
    IWindow* added = m_ScrollContainer->addChild(std::move(page));
    // The container owns the page; m_pages and m_points hold plain pointers into it, which stay
    // valid only while the page is its child.
    m_pages[copyId] = added;
    auto& points = m_points[copyId];
    for (IWindow* child : added->getChildren()) {
        auto* point = dynamic_cast<LegionCopyPoint*>(child);
        // Of two points with the same name, the first one found is kept.
        if (!point || points.contains(point->getName()))
            continue;
        // Points stay hidden until updateCopy shows them.
        point->setVisible(false);
        point->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this, point] { onPointClicked(*point); });
        points[point->getName()] = point;
    }
}

// Null when the page has not been built or its layout has no point for the stage, so callers have
// to check.
LegionCopyPoint* PanelLegionCopy::findPoint(int copyId, int areaId) const {
    const auto points = m_points.find(copyId);
    if (points == m_points.end())
        return nullptr;
    const auto point = points->second.find(formatText("point_#0", areaId));
    return point == points->second.end() ? nullptr : point->second;
}

void PanelLegionCopy::updateCopy(int copyId) {
    const auto points = m_points.find(copyId);
    // The points appear even before the stage data has come; those with data are then set up by
    // the loop below.
    if (points != m_points.end()) {
        for (const auto& [name, point] : points->second)
            point->setVisible(true);
    }
    const Copy::LEGIONCOPY_tag* copy = copies().getLegionCopyById(copyId);
    if (!copy)
        return;
    for (const Copy::AREA_INFO_tag& area : copy->areas) {
        if (LegionCopyPoint* point = findPoint(copyId, area.areaId)) {
            point->setVisible(true);
            point->setupUi(copyId, area.areaId);
        }
    }
}

void PanelLegionCopy::onPointClicked(const LegionCopyPoint& point) {
    m_areaId = point.getAreaId();
    if (auto* box = ScreenLegionCopy::findBox<MsgBoxLegionCopyMission>()) {
        box->setupUi(m_copyId, m_areaId);
        box->showModalFor(ScreenId::LegionCopy);
    }
}

void PanelLegionCopy::updateUi() {
    const Copy::LEGIONCOPY_tag* copy = copies().getLegionCopyById(m_copyId);
    if (!copy)
        return;
    // The count turns red at zero, as fewer than one fight is left.
    m_LblNumber->setText(trMarkup("LEGION_COPY_FIGHT_TIMES", copy->fightsLeft,
                                  Markup{copy->fightsLeft < 1 ? "cs_RedColor" : "cs_White"}));
    m_PicturePass->setVisible(copy->status == Copy::Beaten);
    m_PicTime->setVisible(!m_PicturePass->isVisible());
    m_LblTime->setText(copies().getCopyLeftExtraTime(m_copyId));
}

void PanelLegionCopy::updateArrow() {
    m_BtnPrev->setVisible(copies().getPrevCopyId(m_copyId) != 0);
    m_BtnNext->setVisible(copies().getNextCopyId(m_copyId) != 0);
    const int current = copies().getIndexByCopyId(m_copyId);
    // If the dungeon's index lies beyond the last dot, no dot is lit.
    for (size_t index = 0; index < m_dots.size(); ++index)
        m_dots[index]->setColorScale(static_cast<int>(index) == current ? kCurrentDot : kOtherDot);
}

void PanelLegionCopy::enableDrag(bool isEnabled) {
    for (IWindow* control : std::initializer_list<IWindow*>{m_BtnPrev, m_BtnNext, m_ScrollContainer})
        control->setTouchable(isEnabled);
}

void PanelLegionCopy::turn(int pages) {
    // Touches stay off while the pages move, so a second tap cannot start another turn;
    // onScrollStop leads to their release.
    enableDrag(false);
    m_ScrollContainer->scrollToPageX(m_ScrollContainer->getPageIndexX() + pages);
    // Without a tween no stop would come to enable it again.
    if (!m_ScrollContainer->isTweening())
        onScrollStop();
}

void PanelLegionCopy::onScrollStop() {
    const int copyId = copies().getCopyIdByIndex(m_ScrollContainer->getPageIndexX());
    // While a picture downloads, the controls stay blocked and the download's end takes over. A
    // false without a download means an unknown dungeon, so they are released here.
    if (enterCopy(copyId))
        copies().requestLegionCopyAreaList(copyId);
    else if (m_downloadingCopyId == 0)
        enableDrag(true);
}

void PanelLegionCopy::onDataUpdate(const HandlerLegionCopyEvent& event) {
    if (event.is(CopyEvent::LEGIONCOPY_CLEAR)) {
        clear();
        return;
    }
    // News about other dungeons needs no redraw, as their pages are refreshed when they are
    // entered.
    if (event.copyId == m_copyId && isOnScreen()) {
        updateUi();
        updateCopy(m_copyId);
    }
    // A changed list can bring new neighbours, whose pages are then prepared; with no current
    // dungeon startPreload returns at once.
    if (event.is(CopyEvent::LEGIONCOPY_OPEN) || event.is(CopyEvent::LEGIONCOPY_LIST))
        startPreload(m_copyId);
}

void PanelLegionCopy::onCountDown() {
    updateUi();
    // Once the booty has been shared out, what is left of it and the player's places in its queues have changed.
    const int64_t now = HandlerHeartbeat::getInstance()->getServerTime();
    // m_assignAt holds the moment worked out on the previous tick. With the server at 1000 and 30
    // left it is 1030, and the first tick at or after 1030 sends the requests.
    if (m_assignAt > 0 && now >= m_assignAt) {
        if (m_copyId > 0)
            copies().requestLegionCopyAreaItemReq(m_copyId);
        copies().requestLegionCopySelfApplyList();
    }
    const int64_t left = copies().getCopyAutoAssignTime();
    // Worked out anew on every tick, so a moment that has passed is replaced and its requests are
    // not repeated. 0 means nothing is due, and the saturating sum keeps a very large remainder
    // from overflowing.
    m_assignAt = left > 0 ? saturatingAdd(now, left) : 0;
}

// Buying fights

void PanelLegionCopy::onBtnBuyClicked() {
    const Copy::LEGIONCOPY_tag* copy = copies().getLegionCopyById(m_copyId);
    if (!copy)
        return;
    if (copy->buyTimes >= copy->maxBuyTimes) {
        alert(tr("LEGION_COPY_FIGHT_TIME_BUY_OVER"));
        return;
    }
    // Prices go by the number of the purchase: after two purchases the row for the third is read.
    // Without a row nothing happens.
    const LegionCopyConfig::BuyCost* row = LegionCopyConfig::getInstance()->getLegionCopyBuyCost(copy->buyTimes + 1);
    if (!row)
        return;
    // pay is told not to ask for confirmation, since askFightBuy puts its own question with the
    // price and the count.
    pay(money_type::Cash, row->priceFor(HandlerRole::getInstance()->isVip()), {this, &PanelLegionCopy::askFightBuy},
        {.confirm = false});
}

void PanelLegionCopy::askFightBuy() {
    // The record and the price are read again, because they may have changed since the button was
    // tapped.
    const Copy::LEGIONCOPY_tag* copy = copies().getLegionCopyById(m_copyId);
    const LegionCopyConfig::BuyCost* row =
        copy ? LegionCopyConfig::getInstance()->getLegionCopyBuyCost(copy->buyTimes + 1) : nullptr;
    if (!row)
        return;
    confirm(trMarkup("LEGION_COPY_FIGHT_TIME_BUY", row->priceFor(HandlerRole::getInstance()->isVip()),
                     copy->buyTimes + 1, copy->maxBuyTimes),
            {this, &PanelLegionCopy::onMsgBoxFightBuyConfirm});
}

void PanelLegionCopy::onMsgBoxFightBuyConfirm() {
    // The shown count is not touched here; it follows when the handler's update event reaches
    // onDataUpdate.
    copies().requestLegionCopyFightBuy(m_copyId);
}

bool ScreenLegionCopy::initialize() {
    // The fold stops at the first box that cannot be built, and the base class is then not
    // initialized.
    return std::apply([](auto*&... box) { return (buildHeldBox(box) && ...); }, m_boxes) && PanelScreen::initialize();
}

void ScreenLegionCopy::terminate() {
    // The comma fold reaches every box, and they are let go before the base class terminates.
    std::apply([](auto*&... box) { (letGoHeldBox(box), ...); }, m_boxes);
    PanelScreen::terminate();
}

} // namespace qf
