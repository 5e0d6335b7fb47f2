/*
 * Runs the stronghold war page: postAttachedFromXml binds the layout once, setupUi and setupRoad
 * build buttons and lines from the handler's map, and updateUi and updateRoad repaint them from
 * its current state. War events arrive through m_onScreen, which leaving the screen clears, while
 * chat and notice events stay in m_events. Zoom, scroll position and the two coordinate boxes
 * share one conversion, measured from the centre of the map. Searches, selections and random picks
 * end in startLocation, which scrolls and marks. Buttons must be built before roads, because a
 * road is drawn between two strongholds that have buttons.
 */
#include "game/legionwar/view/PanelLegionNewWar.h"

#include "base/Saturating.h"
#include "base/StringUtil.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "base/math/UiMath.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/NoticePasses.h"
#include "game/common/view/PictureMarking.h"
#include "game/legionwar/model/LegionNewWar.h"
#include "game/legionwar/model/NewWarRules.h"
#include "game/legionwar/view/MsgBoxLegionNewWarHoldDetail.h"
#include "game/legionwar/view/MsgBoxLegionNewWarReport.h"
#include "game/legionwar/view/MsgBoxLegionNewWarSignUp.h"
#include "game/legionwar/view/MsgBoxLegionNewWarWareHouse.h"
#include "game/legionwar/view/MsgBoxLegionRankList.h"
#include "game/legionwar/view/ScreenLegionNewWarMilitary.h"
#include "game/lobby/model/PlayerSettings.h"
#include "game/lobby/view/ScreenLobby.h"
#include "game/role/model/HandlerRole.h"
#include "game/social/model/HandlerChat.h"
#include "game/social/view/MsgBoxChat.h"
#include "gui/actions/ActionMgr.h"
#include "gui/actions/ActionParser.h"
#include "gui/controls/Button.h"
#include "gui/controls/EditBox.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/ScrollContainer.h"
#include "gui/core/CoordinateUtil.h"
#include "net/HandlerHeartbeat.h"

#include <algorithm>

namespace qf {
namespace {

using WarEvent = HandlerLegionEvent;

// The channel number goes to getNewMsgNum and the tab number to selectTab. They count different
// things, so one cannot stand in for the other.
constexpr int32_t kGuildChannel = 2;
constexpr int32_t kGuildChatTab = 3;
constexpr int32_t kCitadel = 7; ///< The kind that the sign-up shows first.
constexpr float kHalf = 0.5F;
constexpr const char* kRoadStyle = "cs_RedColor";

// The handler must exist by the time the page attaches, since postAttachedFromXml already listens
// to it.
LegionNewWar& war() {
    return *LegionNewWar::getNewWar();
}

// Server time, because the stage ends that updateUi subtracts it from come from the war's state
// and not from the device's clock.
int64_t now() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

// The order of the ends matters: 3 and 5 give "3-5", while 5 and 3 give "5-3". setupRoad therefore
// looks up both forms, and updateRoad splits the key at the dash to get the ids back.
std::string roadKey(int32_t a, int32_t b) {
    return std::to_string(a) + "-" + std::to_string(b);
}

} // namespace

// The chat hint, the notice and the marker's pulse run in the shared ActionMgr and work on this
// panel's windows, so they are removed by id here, before the base class is destroyed.
PanelLegionNewWar::~PanelLegionNewWar() {
    ActionMgr& actions = *ActionMgr::getInstance();
    for (const ActionId id : {m_chatHintActionId, m_noticeActionId, m_locationActionId})
        actions.removeActionById(id);
}

// Binding comes first because the later steps need the windows in place: the stronghold button is
// looked up inside m_PanelHold, which is emptied further down. The three action ids are generated
// once and reused, so a running action can be found, replaced or removed.
bool PanelLegionNewWar::postAttachedFromXml() {
    m_chatHintActionId = ActionMgr::genId();
    m_noticeActionId = ActionMgr::genId();
    m_locationActionId = ActionMgr::genId();
    m_PanelExample = bind<IWindow>("m_PanelExample");
    m_BtnRandom = bindButton("m_BtnRandom", &PanelLegionNewWar::onBtnRandomClicked);
    m_PanelNewWarMap = bind<ScrollContainer>("m_PanelNewWarMap");
    m_PanelHold = bind<IWindow>("m_PanelNewWarMap/m_PanelHold");
    m_PanelLocation = bind<IWindow>("m_PanelNewWarMap/m_PanelHold/m_PanelLocation");
    // The setup callback ties each button to its own HoldPoint by reference, so the click reads
    // the id the button has at that moment, even after setupUi has given it another stronghold.
    m_holdWindows.bind(*this, "m_PanelNewWarMap/m_PanelHold/m_BtnRoadPoint0", [this](HoldPoint& hold) {
        hold.registerEvent(ButtonEvent::BUTTON_CLICKED, this,
                           [this, &hold](const ButtonEvent&) { onBtnHoldClicked(hold); });
    });
    m_MaskLabel = bind<RichLabel>("m_MaskLabel");
    m_MaskCloud = bind<IWindow>("m_MaskCloud");
    m_BtnChat = bindButton("m_BtnChat", &PanelLegionNewWar::onBtnChatClicked);
    m_PicAction = bind<IWindow>("m_BtnChat/m_PicAction");
    m_PicMsgNum = bind<PictureMarking>("m_BtnChat/m_PicMsgNum");
    m_BtnStore = bindButton("m_BtnStore", &PanelLegionNewWar::onBtnStoreClicked);
    m_PanelTime = bind<IWindow>("m_PanelTime");
    m_LblTime = bind<RichLabel>("m_PanelTime/m_LblTime");
    m_LblStatus = bind<RichLabel>("m_LblStatus");
    m_BtnZoomOut = bindButton("m_BtnZoomOut", [this] { zoom(false); });
    m_BtnZoomIn = bindButton("m_BtnZoomIn", [this] { zoom(true); });
    m_BtnCancel = bindButton("m_BtnCancel", &PanelLegionNewWar::onBtnSignUpCancelClicked);
    m_PanelCloud = bind<IWindow>("m_PanelCloud");
    m_BtnSignNone = bind<Button>("m_BtnSignNone");
    m_Panel1 = bind<IWindow>("m_Panel1");
    bindButton("m_Panel1/m_BtnSearch", &PanelLegionNewWar::onBtnSearchClicked);
    m_EditBoxX = bind<EditBox>("m_Panel1/m_EditBoxX");
    m_EditBoxY = bind<EditBox>("m_Panel1/m_EditBoxY");
    m_PanelNotice = bind<IWindow>("m_PanelNotice");
    m_LblNotice = bind<RichLabel>("m_PanelNotice/m_LblNotice");
    // The page stands on the guild's screen: its boxes go with it.
    m_BtnSignUp =
        bindButton("m_BtnSignUp", [] { MsgBoxLegionNewWarSignUp::getInstance()->showModalFor(ScreenId::LegionMgr); });
    m_BtnRank = bindButton("m_BtnRank", [] { MsgBoxLegionRankList::getInstance()->showModalFor(ScreenId::LegionMgr); });
    m_RankMarkCount = bind<PictureMarking>("m_BtnRank/m_RankMarkCount");
    m_BtnWareHouse = bindButton("m_BtnWareHouse",
                                [] { MsgBoxLegionNewWarWareHouse::getInstance()->showModalFor(ScreenId::LegionMgr); });
    m_BtnReport =
        bindButton("m_BtnReport", [] { MsgBoxLegionNewWarReport::getInstance()->showModalFor(ScreenId::LegionMgr); });
    m_ReportMarkCount = bind<PictureMarking>("m_BtnReport/m_ReportMarkCount");
    m_BtnDetail =
        bindButton("m_BtnDetail", [] { ScreenLegionNewWarMilitary::open(PanelLegionNewWarMilitary::TAB_MY_GROUP); });

    // The marker is taken out before the layer is emptied and put back after, so it outlives the
    // clearing. The anchor at the corner makes the layer scale away from that corner, which the
    // scroll calculation in zoom relies on.
    m_PanelHold->detachChild(m_PanelLocation);
    m_PanelHold->removeAllChildren();
    m_PanelHold->setAnchorPoint(0, 0);
    m_PanelHold->addChild(m_PanelLocation);
    m_PanelLocation->setVisible(false);
    // The marker and its parts are recorded before any action has run on them. markHold restores
    // these values when a pulse is cut short or ends.
    m_locationCache.addWindow(m_PanelLocation);
    forMarkerParts([this](IWindow* part) { m_locationCache.addWindow(part); });

    m_MaskCloud->setVisible(false);
    m_MaskLabel->setVisible(false);
    m_PicAction->setVisible(false);
    for (IWindow* cloud : m_PanelCloud->getChildren())
        ActionMgr::getInstance()->runWindowAction(cloud);
    m_PanelNotice->setTouchable(false);
    m_PanelNotice->setVisible(false);

    m_PanelNewWarMap->registerEvent(WindowEvent::SCROLL_CHANGE, this, [this] { onScrollChange(); });
    HandlerChat& chat = *HandlerChat::getInstance();
    for (const auto& name :
         {HandlerChatEvent::CHAT_INFO_UPDATE, HandlerChatEvent::CHAT_NEW_UPDATE, HandlerChatEvent::CHAT_CLEAN_UPDATE})
        m_events.listen(chat, name, &PanelLegionNewWar::onChatInfoUpdate);
    m_events.listen(*HandlerCommon::getInstance(), HandlerCommonEvent::NEW_NOTICE, [this] { nextNoticeAction(); });
    // Covers a map that is built between attaching and the first entry. onPreEnterScreen clears
    // this listener and registers its own set.
    m_onScreen.listen(war(), WarEvent::LEGION_NEWWAR_HOLD, [this] {
        setupUi();
        setupRoad();
        updateUi();
        updateRoad();
    });
    // The zoom starts at 1.2 and one step in makes it 1.25. Going through zoom also sets the
    // layer's scale and the content size, which setupUi needs to centre the map.
    m_zoomX = m_zoomY = kFirstZoom;
    zoom(true);
    return true;
}

// Clearing first keeps a handler from being registered twice, whether it came from attaching or
// from an earlier entry. The listeners are in place before the two requests go out, so updates
// that follow are heard. The closing random pick scrolls without opening a box or showing the
// marker.
void PanelLegionNewWar::onPreEnterScreen(bool isSelected) {
    m_onScreen.clear();
    m_onScreen.listen(war(), WarEvent::LEGION_NEWWAR_HOLD, [this] {
        setupUi();
        setupRoad();
        updateUi();
        updateRoad();
    });
    m_onScreen.listen(war(),
                      {WarEvent::LEGION_NEWWAR_SIGNUP, WarEvent::LEGION_NEWWAR_MAIN, WarEvent::LEGION_NEWWAR_COUNTDOWN,
                       WarEvent::LEGION_NEWWAR_REPORT},
                      [this] {
                          updateUi();
                          updateRoad();
                      });
    // The page does not hear the map's builds while it is away: a map built meanwhile would stay unshown.
    if (!showsCurrentMap()) {
        setupUi();
        setupRoad();
    }
    updateUi();
    updateRoad();
    war().requestNewWar();
    war().requestNewWarReport();
    nextNoticeAction();
    // selectHold does not remember a stronghold during sign-up, so in that stage the id stays 0
    // and a later entry picks again. Once a stronghold is remembered, coming back leaves the map
    // where the player had it.
    if (isSelected && m_selectedHoldId == 0) {
        const std::vector<int32_t> candidates = randomCandidates();
        if (!candidates.empty())
            selectHold(candidates[UiMath::random(0, static_cast<int>(candidates.size()))], 0, false, false, true);
    }
}

// Compares ids pair by pair, and lists of different length are unequal. Buttons 3, 5, 8 against
// strongholds 3, 8, 5 give false and lead to a rebuild. A change of owner alone leaves the result
// true, as updateRoad reads the owners anew.
bool PanelLegionNewWar::showsCurrentMap() const {
    const std::vector<HoldPointCfg>& holds = war().war().m_newWarHolds;
    const std::vector<HoldPoint*> buttons = m_holdWindows.all();
    return std::ranges::equal(buttons, holds, [](const HoldPoint* button, const HoldPointCfg& hold) {
        return button->getHoldId() == hold.id;
    });
}

void PanelLegionNewWar::onPostExitScreen() {
    m_onScreen.clear();
}

// Rebuilds the buttons, one for each stronghold in the map's order, which showsCurrentMap later
// checks. Emptying the layer takes the road lines away too, so setupRoad has to follow. The marker
// is detached first to survive this, and is added again hidden.
void PanelLegionNewWar::setupUi() {
    m_PanelHold->detachChild(m_PanelLocation);
    m_PanelHold->removeAllChildren();
    m_roadWindows.clear();
    const std::vector<HoldPointCfg>& holds = war().war().m_newWarHolds;
    m_holdWindows.fit(holds.size());
    for (size_t i = 0; i < holds.size(); ++i)
        m_holdWindows[i].setupUi(holds[i].id);
    m_PanelHold->addChild(m_PanelLocation);
    m_PanelLocation->setVisible(false);
    // Centres the view. With content 2500 wide and a view of 600 the scroll is 950, which
    // onScrollChange turns into coordinate 0.
    const Vector3& content = m_PanelNewWarMap->getContentSize();
    const Vector3& view = m_PanelNewWarMap->getSize();
    m_PanelNewWarMap->setScrollPosition((content.x - view.x) * kHalf, (content.y - view.y) * kHalf, 0);
}

// Builds one line for each connected pair. Lines left from an earlier call are destroyed first if
// they still hang on the layer; right after setupUi there are none, as the map of roads is already
// empty.
void PanelLegionNewWar::setupRoad() {
    for (auto& [key, road] : m_roadWindows) {
        if (road && m_PanelHold->findChild(road.get()))
            road->destroyLater();
    }
    m_roadWindows.clear();
    auto hasButton = [this](int32_t holdId) {
        return std::ranges::any_of(m_holdWindows.all(),
                                   [holdId](const HoldPoint* hold) { return hold->getHoldId() == holdId; });
    };
    // A road is skipped when either end has no button or when the pair is already drawn in either
    // direction, so 3 to 5 followed by 5 to 3 yields a single line.
    for (const HoldShipCfg& road : war().war().m_newWarRoads) {
        if (!hasButton(road.holdA) || !hasButton(road.holdB) ||
            m_roadWindows.contains(roadKey(road.holdA, road.holdB)) ||
            m_roadWindows.contains(roadKey(road.holdB, road.holdA)))
            continue;
        // The line takes no touches, so it cannot catch a click meant for a button near it.
        // Length, thickness, place and angle come ready from the map.
        auto line = std::make_unique<Panel>();
        line->setTouchable(false);
        line->setSize({static_cast<float>(road.length), static_cast<float>(road.thickness), 0});
        line->setPosition({road.x, road.y, 0});
        line->setRotation(road.angle);
        line->setBgStyle(kRoadStyle);
        IWindow* window = m_PanelHold->addChild(std::move(line), 0);
        m_roadWindows.emplace(roadKey(road.holdA, road.holdB), window);
    }
}

// A road shows in colour when the player's guild owns at least one of its ends, and is grey
// otherwise. A key that does not split into two ids, or an id that the map no longer knows, also
// gives grey.
void PanelLegionNewWar::updateRoad() {
    const int64_t guildId = HandlerRole::getInstance()->getProfile().guildId;
    for (auto& [key, road] : m_roadWindows) {
        if (!road)
            continue;
        const std::vector<std::string> ends = StringUtil::splitString(key, "-");
        const HoldPointCfg* a = ends.size() == 2 ? war().getNewWarHoldPoint(StringUtil::str2int(ends[0])) : nullptr;
        const HoldPointCfg* b = ends.size() == 2 ? war().getNewWarHoldPoint(StringUtil::str2int(ends[1])) : nullptr;
        road->setGrayed(!a || !b || (a->ownerId != guildId && b->ownerId != guildId));
    }
}

// Sets visibility in two passes: first what depends on the war being enabled, then what depends on
// the stage. The order matters, since the reward stage shows the mask label again, with another
// text, after the first pass has hidden it.
void PanelLegionNewWar::updateUi() {
    LegionNewWar& handler = war();
    const NewWarState& state = handler.war();
    const bool enabled = handler.isNewWarEnable();
    m_MaskCloud->setVisible(!enabled);
    m_MaskLabel->setVisible(!enabled);
    m_MaskLabel->setText(tr("LEGION_NEWWAR_C_NO_OPEN"));
    m_PanelExample->setVisible(enabled);
    const E_NEWWAR_STAGE stage = handler.getNewWarStage();
    m_BtnRandom->setVisible(enabled && stage == NEWWAR_STAGE_FIGHT);
    for (IWindow* button : std::initializer_list<IWindow*>{m_BtnStore, m_BtnZoomOut, m_BtnZoomIn, m_Panel1, m_BtnDetail,
                                                           m_BtnRank, m_BtnReport, m_BtnWareHouse})
        button->setVisible(enabled);
    // The rank mark adds the unclaimed guild and personal rewards, so 1 and 2 show as 3. The
    // report mark counts the records of this war not yet covered by the player's saved report
    // state.
    if (enabled) {
        m_RankMarkCount->setCount(handler.getGetHaveAward(GW_REWARD_GUILD) + handler.getGetHaveAward(GW_REWARD_PERSON));
        m_ReportMarkCount->setCount(
            handler.records().countUnseen(PlayerSettings::getLegionNewWarReportState(), state.m_newWarId));
    }
    m_PicMsgNum->setCount(HandlerChat::getInstance()->getNewMsgNum(kGuildChannel));
    // The stage controls start hidden, and the switch shows only those its stage needs. Without
    // this reset, a button from the previous stage would stay on the page.
    m_BtnSignNone->setVisible(false);
    m_PanelTime->setVisible(true);
    m_BtnCancel->setVisible(false);
    m_BtnSignUp->setVisible(false);

    const int64_t at = now();
    int64_t left = 0;
    std::string status;
    switch (stage) {
    // Sign-up and cancel exclude each other: a guild that has signed up sees cancel, and one that
    // has not sees sign-up.
    case NEWWAR_STAGE_SIGNUP:
        status = tr("LEGION_NEWWAR_C_TIME_SIGNUP");
        left = saturatingSub(state.m_newWarSignUpEnd, at);
        m_BtnCancel->setVisible(state.m_newWarSignedUp);
        m_BtnSignUp->setVisible(!state.m_newWarSignedUp);
        break;
    case NEWWAR_STAGE_FIGHT:
        status = tr("LEGION_NEWWAR_C_TIME_FIGHT");
        left = saturatingSub(state.m_newWarFightEnd, at);
        m_BtnSignNone->setVisible(!state.m_newWarSignedUp);
        break;
    case NEWWAR_STAGE_REWARD:
        status = tr("LEGION_NEWWAR_C_TIME_REWARD");
        left = saturatingSub(state.m_newWarEnd, at);
        m_MaskLabel->setVisible(true);
        m_MaskLabel->setText(tr("LEGION_NEWWAR_C_FIGHT_TIMEOUT"));
        break;
    default: m_PanelTime->setVisible(false); break;
    }
    m_LblStatus->setText(status);
    // A stage whose end has passed shows zero until the next stage arrives: an end at 1000 seen at
    // 1010 leaves -10, which is raised to 0.
    m_LblTime->setText(TimeUtil::getTimeDurationString(std::max<int64_t>(left, 0), false));
    // In other stages the buttons keep what their own setupUi gave them.
    if (stage == NEWWAR_STAGE_FIGHT || stage == NEWWAR_STAGE_REWARD) {
        for (HoldPoint* hold : m_holdWindows.all())
            hold->updateUi();
    }
}

// Scales the layer and the ground alike, resizes the scrollable content, then corrects the scroll.
// At a limit the old and new zoom are equal, so their ratio is 1 and the view stays put.
void PanelLegionNewWar::zoom(bool in) {
    const float zx0 = m_zoomX;
    const float zy0 = m_zoomY;
    const Vector3 scroll = m_PanelNewWarMap->getScrollPosition();
    if (in) {
        m_zoomX = std::min(zx0 + kZoomStep, kMaxZoom);
        m_zoomY = std::min(zy0 + kZoomStep, kMaxZoom);
    } else {
        m_zoomX = zx0 - kZoomStep <= kMinZoom ? kMinZoom : zx0 - kZoomStep;
        m_zoomY = zy0 - kZoomStep <= kMinZoom ? kMinZoom : zy0 - kZoomStep;
    }
    m_PanelHold->setScale({m_zoomX, m_zoomY, 1});
    // The ground is the map's first child. It is scaled before it is centred on the layer, so the
    // two keep covering each other. The check leaves the layer alone if it is itself the first
    // child.
    if (IWindow* ground = m_PanelNewWarMap->getChildByIndex(0); ground && ground != m_PanelHold) {
        ground->setScale({m_zoomX, m_zoomY, 1});
        ground->setAnchorPoint(0, 0);
        CoordinateUtil::centerToTarget(ground, m_PanelHold);
    }
    const Vector3& layer = m_PanelHold->getSize();
    m_PanelNewWarMap->setContentSize(layer.x * m_zoomX, layer.y * m_zoomY);
    const Vector3& content = m_PanelNewWarMap->getContentSize();
    const Vector3& view = m_PanelNewWarMap->getSize();
    // The map point at the view's centre stays there: it moves away from the layer's corner with the scale.
    const float x = (scroll.x + view.x * kHalf) * m_zoomX / zx0 - view.x * kHalf;
    // For example, going from 1.2 to 1.25 with scroll 300 and a view of 600, the centre moves from
    // 600 to 625 and the scroll becomes 325. The result is then held between 0 and content minus
    // view, and is 0 when the content is smaller than the view.
    const float y = (scroll.y + view.y * kHalf) * m_zoomY / zy0 - view.y * kHalf;
    m_PanelNewWarMap->setScrollPosition(std::max(std::min(x, content.x - view.x), 0.0F),
                                        std::max(std::min(y, content.y - view.y), 0.0F), 0);
}

// Writes the map point at the view's centre into the search boxes, undoing the zoom. With content
// 2500, view 600, scroll 1200 and zoom 1.25 it is (1200 + 300 - 1250) / 1.25 = 200. The cast drops
// the fraction towards zero.
void PanelLegionNewWar::onScrollChange() {
    const Vector3& scroll = m_PanelNewWarMap->getScrollPosition();
    const Vector3& content = m_PanelNewWarMap->getContentSize();
    const Vector3& view = m_PanelNewWarMap->getSize();
    m_EditBoxX->setInt(static_cast<int>((scroll.x + view.x * kHalf - content.x * kHalf) / m_zoomX));
    m_EditBoxY->setInt(static_cast<int>((scroll.y + view.y * kHalf - content.y * kHalf) / m_zoomY));
}

void PanelLegionNewWar::onBtnSearchClicked() {
    startLocation(StringUtil::str2int(m_EditBoxX->getContentText()), StringUtil::str2int(m_EditBoxY->getContentText()),
                  true, true);
}

// The scroll is the reverse of onScrollChange: coordinate 200 at zoom 1.25, with content 2500 and
// view 600, gives 250 + 950 = 1200. The marker appears only when asked for and when a stronghold
// with a button lies at exactly these coordinates; otherwise one left from an earlier search is
// hidden.
void PanelLegionNewWar::startLocation(int32_t x, int32_t y, bool mark, bool scroll) {
    if (scroll) {
        const Vector3& content = m_PanelNewWarMap->getContentSize();
        const Vector3& view = m_PanelNewWarMap->getSize();
        m_PanelNewWarMap->tweenScrollPosition(static_cast<float>(x) * m_zoomX + (content.x - view.x) * kHalf,
                                              static_cast<float>(y) * m_zoomY + (content.y - view.y) * kHalf, 0,
                                              kScrollSeconds);
    }
    const HoldPointCfg* hold = war().getNewWarHoldPoint(x, y);
    const std::vector<HoldPoint*> buttons = m_holdWindows.all();
    const auto button = std::ranges::find_if(
        buttons, [hold](const HoldPoint* point) { return hold && point->getHoldId() == hold->id; });
    if (mark && button != buttons.end())
        markHold(**button);
    else
        m_PanelLocation->setVisible(false);
}

void PanelLegionNewWar::forMarkerParts(const std::function<void(IWindow*)>& use) const {
    for (IWindow* child : m_PanelLocation->getChildren()) {
        use(child);
        for (IWindow* grandchild : child->getChildren())
            use(grandchild);
    }
}

// The restore undoes whatever an interrupted pulse left on the marker, and the centring comes
// after it so that restored values cannot override the new place. The old pulse is removed before
// the next one starts, as both use the same id.
void PanelLegionNewWar::markHold(const HoldPoint& hold) {
    ActionMgr& actions = *ActionMgr::getInstance();
    m_PanelLocation->setVisible(true);
    m_locationCache.restoreProps();
    CoordinateUtil::centerToTarget(m_PanelLocation, &hold);
    actions.removeActionById(m_locationActionId);
    // The marker pulses a while over the stronghold, and is gone when its action ends.
    if (ActionPtr pulse = ActionParser::getInstance()->loadFromWindow(m_PanelLocation, m_locationActionId)) {
        // The listener has to be attached here, because runAction takes the pulse over by move.
        pulse->registerEvent(ActionEvent::ACTION_STOPPED, this, [this](const ActionEvent& event) {
            // A pulse that ended as the next one began leaves the next one be.
            if (!ActionMgr::getInstance()->isLatest(event))
                return;
            m_locationCache.restoreProps();
            m_PanelLocation->setVisible(false);
        });
        actions.runAction(std::move(pulse));
    }
    // The parts have actions of their own. Removing them first makes each start from the beginning
    // together with the new pulse.
    forMarkerParts([&actions](IWindow* part) {
        actions.removeActionByWindow(part);
        actions.runWindowAction(part);
    });
}

// An unknown id changes nothing. The stronghold's position is turned into coordinates relative to
// the map's origin, so one standing on the origin reads 0, 0. The boxes are filled even when no
// scroll is asked for.
void PanelLegionNewWar::selectHold(int32_t holdId, int32_t detail, bool openDetail, bool mark, bool scroll) {
    const HoldPointCfg* hold = war().getNewWarHoldPoint(holdId);
    if (!hold)
        return;
    if (!war().isNewWarStage(NEWWAR_STAGE_SIGNUP))
        m_selectedHoldId = holdId;
    const int32_t x = hold->x - NewWarRules::kMapOriginX;
    const int32_t y = hold->y - NewWarRules::kMapOriginY;
    m_EditBoxX->setInt(x);
    m_EditBoxY->setInt(y);
    if (openDetail)
        MsgBoxLegionNewWarHoldDetail::open(holdId, detail);
    startLocation(x, y, mark, scroll);
}

// During the fight these are the strongholds to which troops may be dispatched now; in other
// stages, those of the kind kCitadel. The list can be empty, so callers test it before drawing
// from it.
std::vector<int32_t> PanelLegionNewWar::randomCandidates() const {
    const bool fight = war().isNewWarStage(NEWWAR_STAGE_FIGHT);
    std::vector<int32_t> ids;
    for (const HoldPointCfg& hold : war().war().m_newWarHolds) {
        if (fight ? war().canDispatchTroops(hold.id, 0) == E_GUILD_WAR_RESPONSE::Ok : hold.kind == kCitadel)
            ids.push_back(hold.id);
    }
    return ids;
}

void PanelLegionNewWar::randomLocationHold(bool mark, bool scroll) {
    if (m_selectedHoldId != 0)
        return;
    const std::vector<int32_t> candidates = randomCandidates();
    if (!candidates.empty())
        selectHold(candidates[UiMath::random(0, static_cast<int>(candidates.size()))], 0, false, mark, scroll);
}

// The reset is needed because randomLocationHold does nothing while a stronghold is remembered;
// without it the button would stop working after its first pick in the fight.
void PanelLegionNewWar::onBtnRandomClicked() {
    m_selectedHoldId = 0;
    randomLocationHold(false, true);
}

void PanelLegionNewWar::onBtnHoldClicked(const HoldPoint& hold) {
    MsgBoxLegionNewWarHoldDetail::open(hold.getHoldId(), 0);
}

void PanelLegionNewWar::onBtnStoreClicked() {
    war().openGuildStore();
}

void PanelLegionNewWar::onBtnSignUpCancelClicked() {
    confirm(tr("LEGION_NEWWAR_SIGNUP_C_CANCEL_CONFIRM"),
            {this,
             [] {
                 // Asked again on confirming, since the stage or the guild's sign-up may have
                 // changed while the box was open.
                 if (war().canOption(NEWWAR_OPT_CANCEL_SIGNUP, true, 0, 0, 0) == E_GUILD_WAR_RESPONSE::Ok)
                     war().requestNewWarCancel();
             }},
            {.closeButton = true});
}

// The chat box opens only if the lobby gives a panel position to start from, but the hint stops in
// either case.
void PanelLegionNewWar::onBtnChatClicked() {
    MsgBoxChat& chat = *MsgBoxChat::getInstance();
    chat.selectTab(kGuildChatTab);
    if (const std::optional<Vector3> lobby = ScreenLobby::findPanelPosition())
        chat.showByAction(*lobby);
    stopChatHint();
}

// The colour is reset because removing an action midway can leave the picture faded or tinted.
void PanelLegionNewWar::stopChatHint() {
    ActionMgr::getInstance()->removeActionById(m_chatHintActionId);
    m_PicAction->setVisible(false);
    m_PicAction->setColorScale({1, 1, 1, 1});
}

// The message count is refreshed on each of the three chat events. A clean event also ends the
// hint, and only CHAT_INFO_UPDATE can start it, provided the chat box is closed and guild chat is
// unlocked.
void PanelLegionNewWar::onChatInfoUpdate(const HandlerChatEvent& event) {
    m_PicMsgNum->setCount(HandlerChat::getInstance()->getNewMsgNum(kGuildChannel));
    if (event.getName() == HandlerChatEvent::CHAT_CLEAN_UPDATE.text) {
        stopChatHint();
        return;
    }
    if (event.getName() != HandlerChatEvent::CHAT_INFO_UPDATE.text || MsgBoxChat::getInstance()->isVisible() ||
        !FunctionLockConfig::getInstance()->isOpen(E_FUNCTION_ID::GuildChat))
        return;
    m_PicAction->setColorScale({1, 1, 1, 1});
    m_PicAction->setVisible(true);
    // A hint already running is left alone, so a burst of messages does not keep restarting it.
    if (!ActionMgr::getInstance()->isActionRunning(m_chatHintActionId))
        ActionMgr::getInstance()->runWindowAction(m_PicAction, m_chatHintActionId);
}

std::string PanelLegionNewWar::parserNotice(const NoticeQueues::NOTICE_INFO_tag& notice) {
    return NoticeQueues::textOf(notice);
}

// Plays queued notices one at a time. The running check comes before the pop, so a notice stays in
// the queue until the strip is free. With two waiting, the first starts here and its end, through
// onNoticeActStop, fetches the second.
void PanelLegionNewWar::nextNoticeAction() {
    HandlerCommon& common = *HandlerCommon::getInstance();
    if (ActionMgr::getInstance()->isActionRunning(m_noticeActionId) || !common.hasLegionNewWarNotice())
        return;
    if (const auto notice = common.popFrontLegionNewWarNotice())
        startNoticeAction(*notice);
}

void PanelLegionNewWar::startNoticeAction(const NoticeQueues::NOTICE_INFO_tag& notice) {
    NoticePasses{.label = m_LblNotice,
                 .strip = m_PanelNotice,
                 .actionId = m_noticeActionId,
                 .repeats = notice.repeatCount,
                 .onStop = [this] { onNoticeActStop(); }}
        .run(parserNotice(notice), this);
}

void PanelLegionNewWar::onNoticeActStop() {
    m_LblNotice->setText("");
    nextNoticeAction();
}

} // namespace qf
