/*
 * Draws the map of the player's zone from the force records in HandlerWar and leads on to fights,
 * rankings, buffs and towers. Binding fills m_roads once; afterwards war events call setupUi,
 * which sets texts and marker visibility and then lets updatePos place the front markers by
 * counting the visible ones, so that order matters. On entry the map asks for fresh data, or gives
 * way to the hall when the player has no zone. Notices form a chain beside this: one runs at a
 * time under a single action id, and its end starts the next.
 */
#include "game/war/view/ScreenWarBattle.h"

#include "base/Translate.h"
#include "game/common/model/ConfigHelp.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/MsgBoxBuyScroll.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/common/view/NoticePasses.h"
#include "game/common/view/ScreenMgr.h"
#include "game/war/model/HandlerWar.h"
#include "game/war/view/MsgBoxWarBattleResult.h"
#include "game/war/view/MsgBoxWarBuff.h"
#include "game/war/view/MsgBoxWarPowerFightPreView.h"
#include "game/war/view/MsgBoxWarRouteSelect.h"
#include "game/war/view/ScreenWarBattleRank.h"
#include "gui/actions/ActionMgr.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/RichLabel.h"

#include <algorithm>

namespace qf {
namespace {

HandlerWar& war() {
    return *HandlerWar::getInstance();
}

// Side 0 is the union and side 1 the empire. The tables below and the text arrays of the panel are
// indexed in this order, so they have to change together.
constexpr size_t kUnion = 0;
constexpr size_t kEmpire = 1;
/// A line tower of this many players or more shows the large mark.
constexpr int32_t kLargeTowerPlayers = 10;
constexpr int kFullShare = 100;
constexpr int kEvenShare = 50;

struct TowerMarks {
    std::string_view small;
    std::string_view large;
};
/// Of the union, then of the empire.
constexpr TowerMarks kTowerMarks[] = {{"formal_icon_a369", "formal_icon_a393"},
                                      {"formal_icon_a368", "formal_icon_a392"}};
constexpr std::string_view kMarkerIds[] = {"m_PicRoleL#0", "m_PicRoleR#0"};
constexpr std::string_view kTowerIds[] = {"m_PanelBattle/m_BtnTowerL#0", "m_PanelBattle/m_BtnTowerR#0"};
constexpr std::string_view kCountIds[] = {"m_BtnLeft", "m_BtnRight"};
constexpr std::string_view kHeadIds[] = {"m_PanelLeftHead", "m_PanelRightHead"};
constexpr int32_t kCamps[] = {BATTLE_CAMP_UNION, BATTLE_CAMP_EMPIRE};

// Turns the corner a window is positioned by into its middle and drops the depth.
Vector3 centreOf(const Vector3& corner, float width, float height) {
    return {corner.x + width / 2, corner.y + height / 2, 0};
}

} // namespace

// One id serves every notice of this panel, so a running one can be recognised and removed.
PanelWarBattle::PanelWarBattle() : m_noticeActionId(ActionMgr::genId()) {}

PanelWarBattle::~PanelWarBattle() {
    // The action's stop callback holds this panel, so it must not outlive it.
    ActionMgr::getInstance()->removeActionById(m_noticeActionId);
}

size_t PanelWarBattle::roadIndex(int camp, int line) {
    return (camp == BATTLE_CAMP_UNION ? 0 : kBattleLines) + static_cast<size_t>(line);
}

bool PanelWarBattle::postAttachedFromXml() {
    bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    bindButton("m_BtnHelp", [] {
        MsgBoxHelp::getInstance()->setupUi(ConfigHelp::HELP_MODE::WarZone);
        MsgBoxHelp::getInstance()->showModalFor(ScreenId::WarBattle);
    });
    for (std::string_view id : {"m_PanelBattle/m_BtnBannerL", "m_PanelBattle/m_BtnBannerR", "m_PanelDown/m_BtnRank"})
        bindButton(id, &PanelWarBattle::onBtnRank);
    bindButton("m_PanelHorn/m_BtnAddHorn", &PanelWarBattle::onBtnAddHorn);
    m_LblHorn = bind<RichLabel>("m_PanelHorn/m_LblHorn");
    m_LblTitle = bind<RichLabel>("m_Panel1/m_PicBg1/m_LblTitle");
    for (size_t side = 0; side < kBattleCamps; ++side) {
        IWindow* head = bind(kHeadIds[side]);
        head->bind<Picture>("m_BtnBanner/m_PicBanner");
        head->bind<RichLabel>("m_LblTip1");
        m_roleTexts[side] = head->bind<RichLabel>("m_LblTip2");
        m_scoreTexts[side] = head->bind<RichLabel>("m_LblTip3");
    }
    // The boxes shown for the map act for a zone that is before the player only while the map stands in the stack.
    bindButton("m_PanelDown/m_BtnBuff", [] { MsgBoxWarBuff::getInstance()->showModalFor(ScreenId::WarBattle); });
    bindButton("m_PanelDown/m_BtnTower", [] { ScreenMgr::getInstance()->pushScreen(ScreenId::WarTower); });
    bindButton("m_PanelDown/m_BtnMat", &PanelWarBattle::onBtnMat);
    bindButton("m_PanelDown/m_BtnCombat", &PanelWarBattle::onBtnCombat);
    bindRoads();
    m_PanelNotice = bind("m_PanelNotice");
    m_LblNotice = bind<RichLabel>("m_PanelNotice/m_LblNotice");
    // The strip lies on the map for reading and must not take touches.
    m_PanelNotice->setTouchable(false);
    m_PanelNotice->setVisible(false);
    HandlerWar& handler = war();
    // The zone is asked for when the event arrives, not kept from binding, so a change of zone is
    // followed. These registrations belong to the panel rather than to its time on show, so it
    // also redraws while another screen is in front.
    for (const auto& name : {HandlerWarEvent::WAR_BATTLE_ZONE_INFO, HandlerWarEvent::RECEIVE_BATTLE_INFO,
                             HandlerWarEvent::WAR_BATTLE_FIGHT_RESULT})
        m_handlerEvents.listen(handler, name, [this] { setupUi(war().getCurrBattleZone()); });
    return true;
}

void PanelWarBattle::bindRoads() {
    for (int line = 0; line < kBattleLines; ++line) {
        const int number = line + 1;
        IWindow* road = bind(formatText("m_PanelBattle/m_PanelRoad#0", number));
        IWindow* state = bind(formatText("m_PanelBattle/m_PanelState#0", number));
        for (size_t side = 0; side < kBattleCamps; ++side) {
            TS_ROAD_TAG& tag = m_roads[roadIndex(kCamps[side], line)];
            for (size_t marker = 0; marker < kMarkers; ++marker) {
                tag.markers[marker] = road->bind<Picture>(formatText(kMarkerIds[side], marker + 1));
                // Registered while the markers still stand where the layout put them; updatePos
                // returns to these places before it moves any.
                m_markerPlaces.addWindow(tag.markers[marker]);
            }
            tag.tower = bindButton(formatText(kTowerIds[side], number),
                                   [] { ScreenMgr::getInstance()->pushScreen(ScreenId::WarTower); });
            tag.towerPicture = tag.tower->bind<Picture>("m_PicTower");
            tag.count = state->bind<Button>(kCountIds[side]);
            tag.countLabel = tag.count->bind<RichLabel>("m_LblContent");
        }
        // This is the union side of the current line, whatever its number. The parts shared by
        // both sides are stored here alone, and stay null on the empire side.
        TS_ROAD_TAG& line0 = m_roads[roadIndex(BATTLE_CAMP_UNION, line)];
        line0.road = road;
        line0.state = state;
        line0.flag = state->bindButton("m_BtnFlag", [this] { onBtnCombat(); });
        line0.flagSprite = line0.flag->bind<Sprite>("m_SpriteFlag");
        line0.progress = state->bind<Button>("m_BtnProgress");
        line0.progressBar = line0.progress->bind<ProgressBarH>("m_ProgressBarH");
    }
}

void PanelWarBattle::onPreEnterScreen() {
    // The notices are heard until the map is left, even when it makes way for the hall at once: so before that.
    whileShown().listen(*HandlerCommon::getInstance(), HandlerCommonEvent::NEW_NOTICE, [this] { nextNoticeAction(); });
    // Picks up a notice that was queued before the map began to listen.
    nextNoticeAction();
    HandlerWar& handler = war();
    const int zone = handler.getCurrBattleZone();
    // With a zone, the map's data and the player's cards are requested, and the results and awards
    // of earlier fights are brought up.
    if (isBattleZone(zone)) {
        handler.requestBattleZoneInfo(E_BATTLE_ZONE{zone});
        handler.requestBattleCardGroup();
        handler.popupFightOver();
        handler.requestBattlePowerFightAward();
        return;
    }
    // Back to the hall that the map stands on; only a map reached some other way brings the hall up.
    ScreenMgr& screens = *ScreenMgr::getInstance();
    if (screens.isInStack(ScreenId::WarHall)) {
        screens.popToScreen(ScreenId::WarHall);
    } else {
        // The map is taken off before the hall goes on. Left below it, it would be entered again
        // on the way back and send the player to the hall once more.
        screens.popScreen();
        screens.pushScreen(ScreenId::WarHall);
    }
}

void PanelWarBattle::onPostExitScreen() {
    // Stops the flags that setupUi starts; they are held on the union side of each line.
    for (int line = 0; line < kBattleLines; ++line)
        m_roads[roadIndex(BATTLE_CAMP_UNION, line)].flagSprite->stop();
    // A notice on its way finishes, and its end takes the next one that is queued.
}

// Without a valid zone the title is empty. When either force is missing, the counts, towers and
// markers keep their last state, while the horns and positions are still updated.
void PanelWarBattle::setupUi(int zone) {
    HandlerWar& handler = war();
    m_LblTitle->setText(isBattleZone(zone) ? HandlerWar::getBattleZoneName(E_BATTLE_ZONE{zone}) : std::string());
    m_LblHorn->setInt(handler.m_horns);
    const HandlerWar::Force* sides[] = {handler.getForce(zone, BATTLE_CAMP_UNION),
                                        handler.getForce(zone, BATTLE_CAMP_EMPIRE)};
    if (sides[kUnion] && sides[kEmpire]) {
        const std::string roleText = tr("WAR_BATTLE_ROLE_NUM");
        const std::string scoreText = tr("WAR_BATTLE_SCORE_NUM");
        for (size_t side = 0; side < kBattleCamps; ++side) {
            m_roleTexts[side]->setText(formatText("#0#1", roleText, sides[side]->roleCount));
            m_scoreTexts[side]->setText(formatText("#0#1", scoreText, sides[side]->score));
        }
        for (int line = 0; line < kBattleLines; ++line) {
            const size_t index = static_cast<size_t>(line);
            for (size_t side = 0; side < kBattleCamps; ++side) {
                const HandlerWar::LineState& state = sides[side]->lines[index];
                TS_ROAD_TAG& tag = m_roads[roadIndex(kCamps[side], line)];
                tag.tower->setVisible(state.roleCount > 0);
                const TowerMarks& marks = kTowerMarks[side];
                // Nine players show the small mark, ten the large one.
                tag.towerPicture->setPieceInfo(state.roleCount < kLargeTowerPlayers ? marks.small : marks.large);
                tag.countLabel->setInt(state.value);
                tag.count->setVisible(state.value > 0);
                for (size_t marker = 0; marker < kMarkers; ++marker)
                    tag.markers[marker]->setVisible(state.level >= kMarkers - static_cast<int>(marker));
            }
            TS_ROAD_TAG& unionSide = m_roads[roadIndex(BATTLE_CAMP_UNION, line)];
            unionSide.flagSprite->start();
            const int64_t unionScore = sides[kUnion]->lines[index].score;
            const int64_t empireScore = sides[kEmpire]->lines[index].score;
            unionSide.progressBar->setProgress(scoreShare(unionScore, empireScore), 0, kFullShare);
            // The bar shows a rounded share, so the tip gives the exact scores, union first.
            unionSide.progress->setTip(formatText("#0 : #1", unionScore, empireScore));
            unionSide.count->setTip(tr(formatText("WAR_ROLE_L_TIPS_#0", line + 1)));
            m_roads[roadIndex(BATTLE_CAMP_EMPIRE, line)].count->setTip(tr(formatText("WAR_ROLE_R_TIPS_#0", line + 1)));
        }
    }
    // Comes last because the positions follow from the visibility set above.
    updatePos();
}

// Scores of 30 and 10 give 100 * 30 / 40 = 75. Multiplying first keeps the fraction that integer
// division would lose; the rest is cut off, so 1 against 2 gives 33.
int PanelWarBattle::scoreShare(int64_t unionScore, int64_t empireScore) {
    const int64_t total = unionScore + empireScore;
    // Also keeps the division below from dividing by zero.
    if (total <= 0)
        return kEvenShare;
    // The clamp matters if a score is negative: -10 against 20 would give -100 and becomes 0.
    return static_cast<int>(std::clamp<int64_t>(kFullShare * unionScore / total, 0, kFullShare));
}

// Walks from the back and stops at the first hidden marker, so the result lies between 0 and
// kMarkers and the front marker's index is kMarkers minus it.
int PanelWarBattle::getRoleVisibleNum(const std::array<Picture*, kMarkers>& markers) {
    int count = 0;
    for (auto marker = markers.rbegin(); marker != markers.rend() && (*marker)->isVisible(); ++marker)
        ++count;
    return count;
}

void PanelWarBattle::updatePos() {
    // The last call may have moved front markers, and the places read below are those of the
    // layout. Without this step a moved marker would pass its shifted place on to the next
    // calculation.
    m_markerPlaces.restoreProps();
    for (int line = 0; line < kBattleLines; ++line)
        updatePos(m_roads[roadIndex(BATTLE_CAMP_UNION, line)], m_roads[roadIndex(BATTLE_CAMP_EMPIRE, line)]);
}

// Moves at most one marker on each side, then centres the state panel between the two fronts. It
// reads visibility, so setupUi must have set it.
void PanelWarBattle::updatePos(TS_ROAD_TAG& unionSide, TS_ROAD_TAG& empire) {
    const int left = getRoleVisibleNum(unionSide.markers);
    const int right = getRoleVisibleNum(empire.markers);
    const auto marker = [](TS_ROAD_TAG& tag, int index) { return tag.markers[static_cast<size_t>(index)]; };
    // Each side's front marker is the shown one nearest the middle; the stronger side's goes forward into the other's
    // half, and equal sides meet at the two middle slots.
    Vector3 leftPlace;
    Vector3 rightPlace;
    if (left > right) {
        // The target is the empire's hidden slot just ahead of its front. With 3 against 1, union
        // marker 0 moves to the place of empire marker 1, facing empire marker 2. The index can't
        // fall below 0, since the weaker side shows at most two.
        leftPlace = marker(empire, kMarkers - 1 - right)->getPosition();
        marker(unionSide, kMarkers - left)->setPosition(leftPlace);
        if (right >= 1)
            rightPlace = marker(empire, kMarkers - right)->getPosition();
    } else if (left < right) {
        // The same with the sides exchanged: at 1 against 3, empire marker 0 moves to the place of
        // union marker 1.
        rightPlace = marker(unionSide, kMarkers - 1 - left)->getPosition();
        marker(empire, kMarkers - right)->setPosition(rightPlace);
        if (left >= 1)
            leftPlace = marker(unionSide, kMarkers - left)->getPosition();
    } else if (left >= 1) {
        // Slot 0 is the middle one on both sides. At 2 against 2, marker 1 of each side moves to
        // the place of its own marker 0; at 3 against 3 the front already stands there and nothing
        // shifts.
        leftPlace = marker(unionSide, 0)->getPosition();
        marker(unionSide, kMarkers - left)->setPosition(leftPlace);
        rightPlace = marker(empire, 0)->getPosition();
        marker(empire, kMarkers - right)->setPosition(rightPlace);
    }
    // The state panel stands beside the road, in the same panel: the road's transform carries the markers' places
    // into it.
    IWindow& road = *unionSide.road;
    // Refreshed first so that the matrix read below matches the road's present position.
    road.updateTransform();
    leftPlace = road.getLocalMatrix() * leftPlace;
    rightPlace = road.getLocalMatrix() * rightPlace;
    // The first line's windows lend their sizes to all lines; slot kBattleLines is the empire's
    // first line.
    const Vector3& leftSize = m_roads[0].markers[0]->getSize();
    const Vector3& rightSize = m_roads[kBattleLines].markers[0]->getSize();
    const Vector3& stateSize = m_roads[0].state->getSize();
    const Vector3 leftCentre = centreOf(leftPlace, leftSize.x, rightSize.y);
    const Vector3 rightCentre = centreOf(rightPlace, rightSize.x, rightSize.y);
    // Half the panel's size is taken off because a position names its corner: centres at 100 and
    // 300 with a panel 80 wide give x = 200 - 40 = 160.
    unionSide.state->setPosition((leftCentre.x + rightCentre.x) / 2 - stateSize.x / 2,
                                 (leftCentre.y + rightCentre.y) / 2 - stateSize.y / 2, 0);
    // With no marker on either side there is no front to stand at, so the panel is hidden, and the
    // flag and bar inside it as well.
    unionSide.state->setVisible(left > 0 || right > 0);
}

void PanelWarBattle::onBtnRank() {
    PanelWarBattleRank::open(E_BATTLE_ZONE{war().getCurrBattleZone()});
}

// Serves the combat button and the flags of all lines. While a fight is under way it leads to the
// result box instead of a new choice.
void PanelWarBattle::onBtnCombat() {
    if (war().isCombating())
        MsgBoxWarBattleResult::getInstance()->showModalFor(ScreenId::WarBattle);
    else
        MsgBoxWarRouteSelect::getInstance()->showModalFor(ScreenId::WarBattle);
}

void PanelWarBattle::onBtnAddHorn() {
    // One horn in hand is enough to refuse the purchase.
    if (war().m_horns >= 1) {
        notice("WAR_BATTLE_C_MAX_HORN");
        return;
    }
    MsgBoxBuyScroll& box = *MsgBoxBuyScroll::getInstance();
    box.showModal();
    box.setupUi(MsgBoxBuyScroll::BUY_TYPE::WarHorn);
}

void PanelWarBattle::onBtnMat() {
    // The mirror fight needs a horn. Without one, onBtnAddHorn passes its own check and opens the
    // purchase.
    if (war().m_horns < 1) {
        onBtnAddHorn();
        return;
    }
    // Goes straight to the deck editor without showing the route box, as there is no line to
    // choose. A fight already under way is refused inside editCard.
    MsgBoxWarRouteSelect::getInstance()->editCard(MsgBoxWarRouteSelect::kMirrorLine, false);
}

std::string PanelWarBattle::parserNotice(const NoticeQueues::NOTICE_INFO_tag& notice) {
    return NoticeQueues::textOf(notice);
}

// Called on entry, when a notice arrives and when one ends. While one is running the new notice
// stays queued, and the running one's end fetches it.
void PanelWarBattle::nextNoticeAction() {
    HandlerCommon& common = *HandlerCommon::getInstance();
    if (ActionMgr::getInstance()->isActionRunning(m_noticeActionId) || !common.hasWarBattleNotice())
        return;
    // Taking a notice removes it from the queue, so it is done after the check that the strip is
    // free.
    if (const auto notice = common.popFrontWarBattleNotice())
        startNoticeAction(*notice);
}

// Runs under the panel's own action id, which nextNoticeAction tests and the destructor removes.
void PanelWarBattle::startNoticeAction(const NoticeQueues::NOTICE_INFO_tag& notice) {
    NoticePasses{.label = m_LblNotice,
                 .strip = m_PanelNotice,
                 .actionId = m_noticeActionId,
                 .repeats = notice.repeatCount,
                 .onStop = [this] { onNoticeActStop(); }}
        .run(parserNotice(notice), this);
}

void PanelWarBattle::onNoticeActStop() {
    // Clears the finished text first, so nothing old remains when the queue is empty and the chain
    // stops here.
    m_LblNotice->setText("");
    nextNoticeAction();
}

} // namespace qf
