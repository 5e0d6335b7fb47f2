/*
 * Runs the sky gate screen: a climb through numbered gates, drawn with a few gate blocks that are
 * reused as the camera moves. HandlerSkyGate holds the climb's state, and validateView copies it
 * into setData, which compares it with what is shown and updates the controls. Fights, sweeps,
 * purchases and popups run as time lines, started through startTimeLine and finished in
 * onTimeLineOver; m_pCurATL and m_curKind name the current one. Buttons that start a flow first
 * check that none is running. Box clicks travel from a gate block to the panel as events that
 * carry the gate number.
 */
#include "game/tower/view/PanelSkyGate.h"

#include "base/Translate.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/PopupMenu.h"
#include "game/common/view/ScreenMgr.h"
#include "game/login/model/HandlerLogin.h"
#include "game/role/model/HandlerRole.h"
#include "game/tower/model/HandlerSkyGate.h"
#include "game/tower/model/SkygateConfig.h"
#include "game/tower/view/MsgBoxSkyGateExchange.h"
#include "game/tower/view/MsgBoxSkyGateReport.h"
#include "game/tower/view/RewardBoxButton.h"
#include "game/tower/view/ScreenSkyGate.h"
#include "game/tower/view/SkyGateFlows.h"
#include "gui/actions/Tweens.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/ScrollContainer.h"
#include "gui/controls/ToggleButton.h"
#include "net/HandlerHeartbeat.h"
#include "timeline/ActionTimeLine.h"
#include "timeline/RootTimeLine.h"
#include "timeline/ShowWndATL.h"

#include <cmath>

namespace qf {
namespace {

HandlerSkyGate& skyGate() {
    return *HandlerSkyGate::getInstance();
}

constexpr float kFadeSeconds = 0.5f;
constexpr Vector4 kOpaqueWhite{1, 1, 1, 1};
/// The gap that keeps the gate blocks' edges from showing a seam.
constexpr float kGateBlockGap = -1.0f;
/// The menu's entries, in their order.
enum MenuEntry { FightLog = 0, Ranking = 1, DeckEdit = 2 };
constexpr auto kMenuPopupState = PopupMenu::POPUP_STATE{1};

} // namespace

// GateBlock

bool GateBlock::postAttachedFromXml() {
    bind<Picture>("m_PicGate");
    // Marks and boxes start hidden. This matters because setData touches only what differs from
    // the data before, and so would not hide them itself.
    for (int index = 0; index < kGates; ++index) {
        m_boxes[index] = bindButton<RewardBoxButton>(formatText("m_PicGate/m_TreasureBox#0", index),
                                                     [this, index] { onBtnTreasureClick(index); });
        m_marks[index] = bind<RichLabel>(formatText("m_PicGate/m_LevelMark#0", index));
        m_marks[index]->setVisible(false);
        m_boxes[index]->show(false);
    }
    return true;
}

// Applies only the differences: going from gates 5 and 6 to 7 and 8 rewrites both marks, but a box
// is shown or hidden only if its flag changed. A gate number of 0 or less hides its mark.
void GateBlock::setData(const Data& data) {
    const std::array<int, kGates> gates{data.firstGateId, data.secondGateId};
    const std::array<int, kGates> oldGates{m_data.firstGateId, m_data.secondGateId};
    const std::array<bool, kGates> boxes{data.firstHasBox, data.secondHasBox};
    const std::array<bool, kGates> oldBoxes{m_data.firstHasBox, m_data.secondHasBox};
    for (size_t index = 0; index < gates.size(); ++index) {
        if (gates[index] != oldGates[index]) {
            m_marks[index]->setText(tr("di #0 ceng", gates[index]));
            m_marks[index]->setVisible(gates[index] > 0);
        }
        if (boxes[index] != oldBoxes[index])
            m_boxes[index]->show(boxes[index]);
    }
    // Stored last, since the comparisons above need the old values.
    m_data = data;
}

// Gives null for an index outside the block, which the callers test for.
RewardBoxButton* GateBlock::getBoxByIndex(int index) const {
    return index >= 0 && index < kGates ? m_boxes[index] : nullptr;
}

// Builds the step for one box without starting it; the caller owns it. Open is left to the box
// itself, and any other type fades it out.
std::unique_ptr<TimeLine> GateBlock::creatATL(int index, ATL_TYPE type) {
    RewardBoxButton* box = getBoxByIndex(index);
    if (!box)
        return nullptr;
    if (type == Open)
        return box->createOpenATL();
    auto fade = std::make_unique<ActionTimeLine>(std::make_unique<ActionAlphaTo>(box, 1.0f, 0.0f, kFadeSeconds), this,
                                                 "GateBlock:BoxFadeOut");
    // The index travels as the step's nid, from which the restore callback reads it back.
    fade->setNid(index);
    // An earlier fade may have left the box transparent, so each one begins from full colour.
    fade->setOnStartFun([box] { box->setColorScale(kOpaqueWhite); });
    // Ownership leaves with the return value, so the callbacks keep a plain pointer. They belong
    // to the step itself and do not outlive it.
    TimeLine* step = fade.get();
    const auto restore = [this, step] { hideRestoreAndHideBox(step->getNid()); };
    // A fade that is cut short must end like a finished one, with the box hidden and its colour
    // restored, so both endings share the callback.
    fade->setOnInternalStop(restore);
    fade->setOnInternalAbort(restore);
    return fade;
}

// Brings the box back to its resting look before hiding it, so that it can be shown again for
// another gate.
void GateBlock::hideRestoreAndHideBox(int index) {
    RewardBoxButton* box = getBoxByIndex(index);
    if (!box)
        return;
    box->setColorScale(kOpaqueWhite);
    box->reset();
    // Works on a copy: setData must still see the old flag in m_data, or it would find no change
    // and leave the box showing.
    Data data = m_data;
    (index == 0 ? data.firstHasBox : data.secondHasBox) = false;
    setData(data);
}

// The event carries the gate number, because the block's index means nothing to the listener once
// blocks are reused.
void GateBlock::onBtnTreasureClick(int index) {
    dispatchEvent(GateBlockEvent::GATE_BLOCK_TREASURE_BOX_CLICK,
                  {.gate = index == 0 ? m_data.firstGateId : m_data.secondGateId});
}

// PanelSkyGate

const std::array<std::string_view, PanelSkyGate::kNumScenes> PanelSkyGate::m_strSceneActIds{
    "animation_tianguan1", "animation_tianguan5", "animation_tianguan4"};

PanelSkyGate::PanelSkyGate() = default;

PanelSkyGate::~PanelSkyGate() = default;

// Binds the controls, builds the three cyclic scenes and sets up the registrations that outlast a
// single visit to the screen.
bool PanelSkyGate::postAttachedFromXml() {
    m_LblPassGate = bind<RichLabel>("m_LblPassGate");
    m_LblScore = bind<RichLabel>("m_LblScore");
    m_CountLbl = bind<RichLabel>("m_PanelTitle/m_PicBattlesLeft/m_CountLbl");
    m_LblTitle = bind<RichLabel>("m_PanelTitle/m_PicBattlesLeft/m_LblTitle");
    bindButton("m_PanelTitle/m_PicBattlesLeft/m_BtnAddCount", &PanelSkyGate::onBtnBuyReliveclick);

    m_ScrollContainer = bind<ScrollContainer>("m_ScrollContainer");
    // Only code moves the view, by way of the scenes' camera positions.
    m_ScrollContainer->setDragEnabled(false);
    m_PicHero = bind<Picture>("m_ScrollContainer/m_LayerHero/m_PicHero");
    // Read here, before anything moves the hero, because the layout's own position serves as the
    // place for odd gates.
    m_heroPlaceOdd = m_PicHero->getPosition();
    const Vector3& even = bind<Picture>("m_ScrollContainer/m_LayerHero/m_HeroPlaceForEvenGate")->getPosition();
    // Takes only height and depth from the marker: with the hero at (100, 40, 0) and the marker at
    // (300, 55, 0), the even place is (100, 55, 0). The x stays, since setData moves the camera by
    // one gate instead.
    m_heroPlaceEven = {m_heroPlaceOdd.x, even.y, even.z};

    std::vector<IWindow*> gates;
    for (int index = 0; index < kNumGateBlocks; ++index) {
        m_gateBlocks[index] = bind<GateBlock>(formatText("m_ScrollContainer/m_LayerGate/m_GateBlock#0", index));
        m_handlerEvents.listen(*m_gateBlocks[index], GateBlockEvent::GATE_BLOCK_TREASURE_BOX_CLICK,
                               &PanelSkyGate::onTreasureBoxClick);
        gates.push_back(m_gateBlocks[index]);
    }
    const float viewWidth = m_ScrollContainer->getWidth();
    m_scenes[Gate] = std::make_unique<CycleScene>(gates, viewWidth);
    m_scenes[Gate]->setGapX(kGateBlockGap);
    // Each scenery layer has two panels, numbered 0 and 1, that take turns as the camera moves.
    const auto sceneryOf = [this](std::string_view pattern) {
        return std::vector<IWindow*>{bind<Panel>(formatText(pattern, 0)), bind<Panel>(formatText(pattern, 1))};
    };
    m_scenes[Near] =
        std::make_unique<CycleScene>(sceneryOf("m_ScrollContainer/m_LayerNear/m_NearSceneBlock#0"), viewWidth);
    m_scenes[Far] =
        std::make_unique<CycleScene>(sceneryOf("m_ScrollContainer/m_LayerFar/m_FarSceneBlock#0"), viewWidth);

    m_BtnWar = bindButton("m_BtnWar", &PanelSkyGate::onBtnWarClick);
    m_LblWarTitle = bind<RichLabel>("m_BtnWar/m_LblWarTitle");
    m_PicSweepingTitle = bind<Picture>("m_PicSweepingTitle");
    m_PicSweepingTitle->setVisible(false);
    m_BtnMenu = bind<ToggleButton>("m_PicAdore2/m_BtnMenu");
    // Done before the listener below is added, so this reset does not reach onBtnMenuClicked.
    m_BtnMenu->setChecked(false);
    m_handlerEvents.listen(*m_BtnMenu, ButtonEvent::BUTTON_CHECKED, &PanelSkyGate::onBtnMenuClicked);
    m_PanelMenu = bind<PopupMenu>("m_PanelMenu");
    m_PanelMenu->setPopupState(kMenuPopupState);
    m_handlerEvents.listen(*m_PanelMenu, MenuEvent::ITEM_SELECTED,
                           [this](const MenuEvent& event) { onMenuItemClicked(event.index); });
    bindButton("m_BtnStore", &PanelSkyGate::onBtnStoreClicked);
    bindButton("m_BtnReturn", &PanelSkyGate::leaveScreen);

    HandlerLogin& login = *HandlerLogin::getInstance();
    // A flow cannot go on without the connection, so it is dropped at the break, and the
    // reconnection starts the initial one again.
    m_handlerEvents.listen(login, HandlerLoginEvent::CONNECTION_BREAK, &PanelSkyGate::removeCurrentTimeLine);
    m_handlerEvents.listen(login, HandlerLoginEvent::RECONNECTED_TO_GAME, &PanelSkyGate::onReconnectedToGame);
    return true;
}

void PanelSkyGate::onPreEnterScreen() {
    if (!isBusy())
        startInit();
    // The event tells only of changes, so the call at the end fills in the present amount.
    whileShown().listen(*HandlerRole::getInstance(), HandlerRoleEvent::ROLE_INFO_UPDATE, &PanelSkyGate::onRoleInfo);
    // The new day and the climb stay heard once the screen is left, so that a new day asks for the climb wherever the
    // player is; a return finds them in place and adds nothing.
    HandlerHeartbeat& heartbeat = *HandlerHeartbeat::getInstance();
    if (!heartbeat.findRegisterEvent(HandlerHeartbeatEvent::ONE_DAY_BEGIN, this, &PanelSkyGate::onOneDayBegin))
        m_handlerEvents.listen(heartbeat, HandlerHeartbeatEvent::ONE_DAY_BEGIN, &PanelSkyGate::onOneDayBegin);
    if (!skyGate().findRegisterEvent(HandlerSkyGateEvent::SKYGATE_ZETATAURIINFORES, this,
                                     &PanelSkyGate::onSkyGateInfoUpdate))
        m_handlerEvents.listen(skyGate(), HandlerSkyGateEvent::SKYGATE_ZETATAURIINFORES,
                               &PanelSkyGate::onSkyGateInfoUpdate);
    onRoleInfo();
}

// Only asks; the answer arrives as an event and is handled in onSkyGateInfoUpdate.
void PanelSkyGate::onOneDayBegin() {
    skyGate().requestZetaTauriInfo();
}

TimeLine* PanelSkyGate::getCurrentTimeLine() const {
    return m_pCurATL.get();
}

// Takes ownership of the flow and passes it on to the root time line; the panel keeps just a
// handle. Callers make sure that no flow is running, since a new one replaces both the handle and
// the kind.
void PanelSkyGate::startTimeLine(Kind kind, std::unique_ptr<TimeLine> flow) {
    // Registered before the flow is handed over, both because the move empties the pointer and so
    // that an early event is not missed.
    m_handlerEvents.listen(*flow, TimeLineEvent::TIME_LINE_SKIP_BEGIN, [this, kind] { onTimeLineOver(kind, false); });
    m_handlerEvents.listen(*flow, TimeLineEvent::TIME_LINE_END, [this, kind] { onTimeLineOver(kind, true); });
    m_curKind = kind;
    m_pCurATL = Handle<TimeLine>(RootTimeLine::getInstance()->addSubTimeLine(std::move(flow)));
}

// One flow can report both a skip and an end. The first report clears the handle, and the second
// then returns at once. The kind test also turns away a late report from an earlier flow of
// another kind.
void PanelSkyGate::onTimeLineOver(Kind kind, bool /*isEnd*/) {
    if (!m_pCurATL || m_curKind != kind)
        return;
    m_pCurATL = {};
    // A skipped fight or sweep frees the button as an ended one does.
    if (kind == Kind::Challenge || kind == Kind::Sweep)
        m_BtnWar->setEnabled(true);
    // These flows can change the climb or the revivals, so the view is read afresh. The initial
    // flow and the popup leave it alone.
    if (kind == Kind::Challenge || kind == Kind::Sweep || kind == Kind::BuyRelive)
        validateView(false);
}

void PanelSkyGate::removeCurrentTimeLine() {
    if (TimeLine* flow = getCurrentTimeLine())
        RootTimeLine::getInstance()->removeSubTimeLine(flow);
}

// Both callers check isBusy first, as startTimeLine does not.
void PanelSkyGate::startInit() {
    startTimeLine(Kind::Init, std::make_unique<InitSkyGateATL>(this));
}

void PanelSkyGate::startSweep() {
    startTimeLine(Kind::Sweep, std::make_unique<SkyGateSweepATL>(skyGate().getNextChanllengeGateId(), this));
}

// If another screen is in front, nothing starts here; onPreEnterScreen does it when the player
// comes back.
void PanelSkyGate::onReconnectedToGame() {
    if (ScreenMgr::getInstance()->getCurScreenId() == ScreenId::SkyGate && !isBusy())
        startInit();
}

void PanelSkyGate::onBtnWarClick() {
    if (isBusy())
        return;
    // Disabled before the flow starts, so that a second press finds it closed. onTimeLineOver
    // enables it again.
    m_BtnWar->setEnabled(false);
    // A sweep goes before a fight when both are allowed. When neither is, no flow would ever free
    // the button, so the last branch does.
    if (skyGate().isAllowedSweeping())
        startSweep();
    else if (skyGate().isAllowedCombatting(getCurrentGateId()))
        startTimeLine(Kind::Challenge, std::make_unique<SkyGateChallengeATL>(getCurrentGateId(), this));
    else
        m_BtnWar->setEnabled(true);
}

void PanelSkyGate::onBtnClearGateClickedVirtual() {
    if (!isBusy())
        startSweep();
}

void PanelSkyGate::onBtnBuyReliveclick() {
    if (!isBusy())
        startTimeLine(Kind::BuyRelive, std::make_unique<SkyGateBuyReliveTimeATL>(nullptr, "SkyGateBuyReliveTime"));
}

void PanelSkyGate::onBtnStoreClicked() {
    MsgBoxSkyGateExchange::getInstance()->showModal();
}

// A flow works on this panel, so it is not left running once the screen is gone.
void PanelSkyGate::leaveScreen() {
    ScreenMgr::getInstance()->popScreen();
    removeCurrentTimeLine();
}

void PanelSkyGate::onBtnMenuClicked() {
    // A menu that is still sliding refuses, and the toggle must stay in step with it.
    if (!m_PanelMenu->toggle())
        m_BtnMenu->setChecked(!m_BtnMenu->isChecked());
}

void PanelSkyGate::onMenuItemClicked(int index) {
    // The index is the entry's place in the menu, so the layout must keep the order of MenuEntry.
    switch (index) {
    case FightLog: {
        MsgBoxSkyGateReport* report = MsgBoxSkyGateReport::getInstance();
        report->setupUi(getCurrentGateId());
        report->showModal();
        break;
    }
    case Ranking: showPanelRanking(); break;
    case DeckEdit:
        ScreenMgr::getInstance()->pushScreen(ScreenId::Deck);
        // The flow ends with the visit; entering the screen again starts the initial one.
        removeCurrentTimeLine();
        break;
    default: break;
    }
}

void PanelSkyGate::onTreasureBoxClick(const GateBlockEvent& event) {
    if (isBusy())
        return;
    // The popup runs as a flow of its own, so the other actions wait until it is closed. The box
    // flags come from the data now on view.
    startTimeLine(Kind::ShowPopup, std::make_unique<ShowWndATL<MsgSkyGateRewardBox, MsgSkyGateRewardBox::Data>>(
                                       "PanelSkyGate:ShowRewardMsgbox", MsgSkyGateRewardBox::getInstance(),
                                       MsgSkyGateRewardBox::Data{event.gate, m_data.info.boxFlag}));
}

void PanelSkyGate::onRoleInfo() {
    const auto cash = static_cast<int>(HandlerRole::getInstance()->getMoney(EShopMoney::Cash));
    m_LblScore->setTip(tr("jing zhuang:#0", cash));
    m_LblScore->setText(StringUtilEx::formatInt(cash));
}

void PanelSkyGate::onSkyGateInfoUpdate() {
    // Updated even during a flow, unlike the rest of the view.
    m_CountLbl->setInt(skyGate().getReliveCount());
    // A flow applies the climb it asked for itself. Outside one the climb came by itself, as a new day's does, and
    // the view follows it: the war button fights the gate after the climb's last.
    if (!isBusy())
        validateView(false);
}

void PanelSkyGate::showPanelRanking() {
    if (auto* screen = ScreenMgr::getInstance()->getScreen<ScreenSkyGate>())
        screen->showPanel(ScreenSkyGate::PANELS::Ranking);
}

Vector3 PanelSkyGate::getHeroPos() const {
    return m_PicHero->getPosition();
}

void PanelSkyGate::setHeroPos(const Vector3& position) {
    m_PicHero->setPosition(position);
}

// An index outside the scenes gives an empty name.
std::string_view PanelSkyGate::getSceneActionId(int scene) const {
    return scene >= 0 && scene < kNumScenes ? m_strSceneActIds[scene] : std::string_view();
}

// Gives 0 for an index out of range or a scene that is not built yet.
float PanelSkyGate::getSceneCameraPos(int scene) const {
    return scene >= 0 && scene < kNumScenes && m_scenes[scene] ? m_scenes[scene]->getCameraPos() : 0;
}

void PanelSkyGate::setSceneCameraPos(int scene, float position) {
    if (scene < 0 || scene >= kNumScenes || !m_scenes[scene])
        return;
    m_scenes[scene]->setCameraPos(position);
    // The marks are renumbered only after the camera has moved more than half a block, either way,
    // since the last numbering. With blocks 800 wide, a move of 400 keeps them and 401 renews
    // them.
    if (std::abs(position - m_marksCameraPos) > m_gateBlocks[0]->getWidth() / 2)
        updateGateMarks();
}

// Works out which gates the blocks stand for at the present camera position, and which of them
// still hold a box. While marks are off, each block gets empty data.
void PanelSkyGate::updateGateMarks() {
    const int nextGate = getCurrentGateId();
    // With gate 10 next, gate 9 shows no box because it is already behind, and gate 11 shows one
    // if it has any. Gate 10 does so only while hideCurrentBox is not set.
    const auto hasBox = [&](int gate) {
        if (!HandlerSkyGate::hasTreasureBoxAtGate(gate) || gate < nextGate)
            return false;
        return gate > nextGate || !m_data.hideCurrentBox;
    };
    for (int index = 0; index < kNumGateBlocks; ++index) {
        GateBlock::Data data;
        if (m_showGateMarks) {
            // Counts how often the block has been reused. In cycle 0 with base gate 7, block 0
            // holds gates 5 and 6 and block 1 holds 7 and 8; each further cycle adds kGatesACycle.
            // With base 1, block 0 gets -1 and 0, whose marks stay hidden.
            const int cycle = m_scenes[Gate]->getCycleOfBlock(index);
            // The middle block starts at the base gate.
            data.firstGateId = cycle * kGatesACycle + m_baseGateId + (index - 1) * GateBlock::kGates;
            data.secondGateId = data.firstGateId + 1;
            data.firstHasBox = hasBox(data.firstGateId);
            data.secondHasBox = hasBox(data.secondGateId);
        }
        m_gateBlocks[index]->setData(data);
    }
    // The point from which setSceneCameraPos measures the next move.
    m_marksCameraPos = m_scenes[Gate]->getCameraPos();
}

// Brings the controls in line with the new data. Comparisons with the old data must come before
// m_data is replaced, and renumbering must come after.
void PanelSkyGate::setData(const Data& data) {
    const MsgZetaTauriInfoRes& info = data.info;
    // curGateId is the last gate climbed, so 7 means that gate 8 is next.
    const bool isNextEven = info.curGateId % 2 != 0;
    if (data.resetView) {
        m_PicHero->setPosition(isNextEven ? m_heroPlaceEven : m_heroPlaceOdd);
        // The camera returns to its start first, because the shift for an even gate is counted
        // from there.
        m_scenes[Gate]->resetPos();
        // The even gate stands where the odd one stood.
        if (isNextEven)
            m_scenes[Gate]->setCameraPos(m_gateBlocks[0]->getWidth() / 2);
    }
    if (data.resetView || data.shownLayer != m_data.shownLayer)
        m_LblPassGate->setText(tr("#0<font color=\"cs_yellowTxt02\">/#1 </font><font color=\"null\">Layer</font>",
                                  data.shownLayer, SkygateConfig::getInstance()->getGateCount()));
    const bool sweepAllowed = skyGate().isAllowedSweeping();
    const MsgZetaTauriInfoRes& old = m_data.info;
    // Decided while m_data still holds the old climb; after the assignment below nothing would
    // differ.
    const bool renumber = data.resetView || info.curGateId != old.curGateId || info.bestGateId != old.bestGateId ||
                          info.boxFlag != old.boxFlag;
    if (data.resetView || info.counters[0] != old.counters[0] || info.counters[1] != old.counters[1]) {
        m_CountLbl->setInt(info.counters[0] + info.counters[1]);
        m_CountLbl->setVisible(true);
        m_LblTitle->setText(tr("Resurrection:"));
    }
    if (data.hideSweepTitle)
        showSweepingTitle(false);
    // Shown first and hidden again in the last case, which overrides whatever showSweepingTitle
    // did just before.
    m_BtnWar->setVisible(true);
    if (sweepAllowed)
        m_LblWarTitle->setText(tr("Shaodang"));
    else if (skyGate().isAllowedCombatting())
        m_LblWarTitle->setText(tr("zhandou"));
    else
        m_BtnWar->setVisible(false);
    // Must come before updateGateMarks, which reads hideCurrentBox from it.
    m_data = data;
    if (renumber) {
        const bool showedMarks = m_showGateMarks;
        // While a sweep is allowed the gates carry neither numbers nor boxes.
        m_showGateMarks = !sweepAllowed;
        // The base is always odd, as a block begins with an odd gate: 7 stays 7, with the next
        // gate 8 in the block's second half, and 8 becomes 9. It moves only on a reset or when the
        // marks come back; otherwise the cycles already account for the camera's travel.
        if (data.resetView || (!showedMarks && !sweepAllowed))
            m_baseGateId = info.curGateId % 2 != 0 ? info.curGateId : info.curGateId + 1;
        updateGateMarks();
    }
}

// Even without reset the view starts over if the climb has moved: with 7 on view and 8 in the
// handler, the hero and camera are placed anew.
void PanelSkyGate::validateView(bool reset) {
    const MsgZetaTauriInfoRes& info = skyGate().getSkyGateInfo();
    setData({.info = info,
             .shownLayer = info.curGateId,
             .resetView = reset || info.curGateId != m_data.info.curGateId ? 1 : 0});
}

// Searches the gates that the blocks show at present: gate 8 on a block with 7 and 8 is its index
// 1. A gate on no block gives null, so callers must expect that.
std::unique_ptr<TimeLine> PanelSkyGate::creatBoxATL(int gate, GateBlock::ATL_TYPE type) {
    for (GateBlock* block : m_gateBlocks) {
        if (block->getData().firstGateId == gate)
            return block->creatATL(0, type);
        if (block->getData().secondGateId == gate)
            return block->creatATL(1, type);
    }
    return nullptr;
}

void PanelSkyGate::showSweepingTitle(bool show) {
    m_PicSweepingTitle->setVisible(show);
    m_BtnMenu->setVisible(!show);
    if (show) {
        // The menu is closed and its toggle cleared together, so that the two agree when the
        // button comes back.
        m_PanelMenu->closeMenu();
        m_BtnMenu->setChecked(false);
        m_BtnWar->setVisible(false);
    } else if (skyGate().isAllowedSweeping()) {
        m_BtnWar->setVisible(true);
    }
}

} // namespace qf
