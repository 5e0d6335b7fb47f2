/*
 * Draws the crusade's chain as a scrolling map of challenge and treasure nodes, and hands the
 * player's taps to CrusadeMgr. setData stores a snapshot of the chain and redraws progress, boxes,
 * challenges and focus from it, in that order, because challenges depend on the boxes. Moves of
 * the map and cloud and the opening of a box are built here as timelines and returned for the
 * caller to run. Whether a tap counts is decided by asking HandlerCrusade for the next action at
 * that moment.
 */
#include "game/dungeon/view/PanelCrusade.h"

#include "base/Translate.h"
#include "game/common/view/GameActions.h"
#include "game/common/view/ScreenMgr.h"
#include "game/common/view/Tutorials.h"
#include "game/dungeon/model/HandlerCrusade.h"
#include "game/dungeon/view/CrusadeMgr.h"
#include "game/dungeon/view/MsgBoxCrusadeBox.h"
#include "gui/actions/ActionParser.h"
#include "gui/actions/Tweens.h"
#include "gui/animation/Particle.h"
#include "gui/animation/Sprite.h"
#include "gui/animation/SpriteData.h"
#include "gui/controls/Picture.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/ScrollContainer.h"
#include "timeline/ActionTimeLine.h"
#include "timeline/ScrollPosATL.h"

#include <algorithm>
#include <cmath>

namespace qf {
namespace {

using CrusadeMap::ChallengeState;
using CrusadeMap::TreasureState;

// Used for the scroll and for the cloud's move alike.
constexpr float kFocusSeconds = 0.5f;
/// A move shorter than this is not worth watching.
constexpr float kLeastMove = 50;
constexpr std::string_view kChestSound = "sound/effect/chest.mp3";

HandlerCrusade& crusade() {
    return *HandlerCrusade::getInstance();
}

// Hiding also stops the sprite, so nothing keeps animating out of sight.
void showSprite(Sprite& sprite, bool on) {
    sprite.setVisible(on);
    if (on)
        sprite.start(Sprite::kLoopsOfFile);
    else
        sprite.stop();
}

/// Stands on the first or the last frame of the lid's sprite.
void showLid(Sprite& sprite, bool isOpen) {
    sprite.setVisible(true);
    sprite.stop();
    const SpriteData* data = sprite.getSpriteData();
    // Frames count from 0: an open lid of 12 frames stands on frame 11. Without sprite data, or
    // with no frames, it stays on frame 0.
    sprite.setFrameIndex(isOpen && data ? std::max(data->getFrameCount() - 1, 0) : 0);
}

} // namespace

// The nodes

void CrusadeNodePlace::read(const IWindow& node) {
    // A node's place comes from attributes in the layout. The scroll position is in the map's
    // unscaled units, and scrollPosOf applies the scale. A node without an id reads as -1.
    const DynamicAttribute& attributes = node.getAttributes();
    m_scrollPos = {attributes.getFloat("ps_x", 0), attributes.getFloat("ps_y", 0), 0};
    m_nodeId = attributes.getInt("node_id", -1);
    m_cloudX = attributes.getFloat("cloud_x", 0);
}

bool BtnCrusadeNodeChallenge::postAttachedFromXml() {
    read(*this);
    m_Sprite = bind<Sprite>("m_Sprite");
    // No node is marked as current until setData says so.
    showSprite(*m_Sprite, false);
    return Button::postAttachedFromXml();
}

void BtnCrusadeNodeChallenge::setData(const Data& state) {
    m_state = state;
    // Only a locked node is disabled. One already passed can still be tapped, and
    // onBtnChallengeClicked then ignores it.
    setEnabled(state != Data::Locked);
    showSprite(*m_Sprite, state == Data::Current);
}

bool BtnCrusadeNodeTreasure::postAttachedFromXml() {
    read(*this);
    m_SpriteOpenBox = bind<Sprite>("m_SpriteOpenBox");
    m_SpriteOpenBox->setVisible(true);
    m_ParticleGlow = bind<Particle>("m_ParticleGlow");
    m_ParticleGlow->setVisible(false);
    return Button::postAttachedFromXml();
}

void BtnCrusadeNodeTreasure::setData(const Data& state) {
    m_state = state;
    // A locked box is drawn grey but still tells what it holds when tapped.
    if (state == Data::Locked) {
        setGrayed(true);
    } else {
        setEnabled(true);
        setGrayed(false);
    }
    const bool glows = state == Data::Openable;
    m_ParticleGlow->setVisible(glows);
    if (glows)
        m_ParticleGlow->start();
    else
        m_ParticleGlow->stop();
    // Locked and openable boxes both show a closed lid; the glow tells them apart.
    showLid(*m_SpriteOpenBox, state == Data::Opened);
}

// Builds the lid's animation around the node's state. The start sets the box to openable, which
// puts the lid on its first frame; a normal end sets it to opened; an abort goes back to openable.
// The state must follow the animation because updateChallengeNode reads it to learn whether a box
// is still waiting.
std::unique_ptr<TimeLine> BtnCrusadeNodeTreasure::createOpenBoxATL() {
    auto open = std::make_unique<ActionTimeLine>(ActionParser::getInstance()->loadFromWindow(m_SpriteOpenBox), this,
                                                 "BtnCrusadeNodeTreasure:OpenBoxATL");
    open->setOnStartFun([this] { setData(Data::Openable); });
    open->setOnInternalAbort([this] { setData(Data::Openable); });
    open->setOnInternalStop([this] { setData(Data::Opened); });
    open->addSubTimeLine(actionStep("ActionTimeLine", act::sound(kChestSound)));
    return open;
}

bool ButtonCrusadeAction::postAttachedFromXml() {
    m_PicContent = bind<Picture>("m_PicContent");
    // Registers the picture so that playAnimation can put back the properties which the action
    // changes.
    m_props.addWindow(m_PicContent);
    return Button::postAttachedFromXml();
}

bool ButtonCrusadeAction::playAnimation(bool on) {
    ActionMgr& actions = *ActionMgr::getInstance();
    const bool isRunning = actions.isActionRunning(m_actionId);
    // A call that asks for the present state does nothing, so repeated setData calls do not start
    // the animation over. The return value tells whether anything changed.
    if (on == isRunning)
        return false;
    if (!on)
        actions.removeActionById(m_actionId);
    // Restoring comes after the running action is removed, which could otherwise overwrite the
    // restored values, and before a new one starts, so that each run begins from the same pose.
    m_props.restoreProps(m_PicContent);
    if (on)
        actions.runAction(ActionParser::getInstance()->loadFromWindow(m_PicContent, m_actionId));
    return true;
}

// The map

bool PanelCrusade::postAttachedFromXml() {
    bindButton("m_BtnStore", [] { CrusadeMgr::getInstance()->requestOpenStore(); });
    bindButton("m_BtnDesc", [] { CrusadeMgr::getInstance()->requestOpenIntroductionPanel(); });
    m_LblProgress = bind<RichLabel>("m_PanelProgress/m_LblProgress");
    m_PbrProgress = bind<ProgressBarH>("m_PanelProgress/m_PbrProgress");
    bindButton("m_PanelProgress/m_BtnReset", [] { CrusadeMgr::getInstance()->requestReset(); });
    m_SpriteReset = bind<Sprite>("m_PanelProgress/m_BtnReset/m_SpriteReset");
    m_BtnAction =
        bindButton<ButtonCrusadeAction>("m_BtnAction", [] { CrusadeMgr::getInstance()->requestNextAction(); });
    bindButton("m_BtnBack", &PanelCrusade::onBtnBackClicked);
    m_ScrollMap = bind<ScrollContainer>("m_ScrollMap");
    m_PanelContent = bind("m_ScrollMap/m_PanelContent");
    m_Cloud = bind("m_ScrollMap/m_PanelContent/m_Cloud");
    // Read once, from the x axis alone, and applied to whole scroll positions, so the map's
    // content is expected to keep one uniform scale.
    m_mapScale = m_PanelContent->getScale().x;

    for (size_t index = 0; index < kNumNodes; ++index) {
        const auto number = static_cast<int>(index);
        // A layout need not have every numbered node. Missing ones stay null in the arrays, which
        // is why each loop over them checks. The number in the name is only the slot; lookups go
        // by the node_id attribute.
        auto* challenge = m_PanelContent->find<BtnCrusadeNodeChallenge>(formatText("m_NodeChallenge#0", number));
        if (challenge)
            challenge->registerEvent(ButtonEvent::BUTTON_CLICKED, this,
                                     [this, challenge] { onBtnChallengeClicked(*challenge); });
        m_challenges[index] = challenge;
        auto* treasure = m_PanelContent->find<BtnCrusadeNodeTreasure>(formatText("m_NodeTreasure#0", number));
        if (treasure)
            treasure->registerEvent(ButtonEvent::BUTTON_CLICKED, this,
                                    [this, treasure] { onBtnTreasureClicked(*treasure); });
        m_treasures[index] = treasure;
    }
    return true;
}

void PanelCrusade::onPreEnterScreen() {
    CrusadeMgr::getInstance()->enterCrusadeLand();
}

void PanelCrusade::onPostEnterScreen() {
    triggerTutorial("crusade_enter");
}

bool PanelCrusade::onBackKey() {
    onBtnBackClicked();
    return true;
}

void PanelCrusade::setData(const Data& data) {
    // Stored first, since the update methods called below read m_data rather than the parameter.
    m_data = data;
    // Leaving only quiets the map: the action button, the reset sprite and the current challenge
    // stop animating. Progress, boxes and scroll position stay as last drawn.
    if (data.isLeaving) {
        m_BtnAction->playAnimation(false);
        eanbleResetSprite(false);
        for (BtnCrusadeNodeChallenge* node : m_challenges) {
            if (node)
                node->setData(ChallengeState::Locked);
        }
        return;
    }
    const MsgGetCursadeStateResult& state = data.state;
    const CrusadeMap::Progress progress = CrusadeMap::progressOf(state);
    m_PbrProgress->setProgress(progress.passed, 0, progress.total);
    m_LblProgress->setText(tr("Crusade Progress #0/#1", progress.passed, progress.total));

    // This comes from the handler and not from data, so the handler must already hold the same
    // state when setData is called.
    const bool hasNext = crusade().getNextActionType() != HandlerCrusade::NextAction::Nothing;
    m_BtnAction->setVisible(hasNext);
    m_BtnAction->playAnimation(hasNext);

    // Boxes go first: updateChallengeNode asks the box nodes whether one is openable, and in the
    // other order it would see their previous state.
    updateTreasureNode();
    updateChallengeNode();
    std::vector<int32_t> treasures;
    std::vector<int32_t> challenges;
    for (size_t index = 0; index < kNumNodes; ++index) {
        if (m_treasures[index])
            treasures.push_back(m_treasures[index]->getNodeId());
        if (m_challenges[index])
            challenges.push_back(m_challenges[index]->getNodeId());
    }
    // The focus is chosen with the ids of the nodes that this layout has, gathered above without
    // the missing ones.
    const CrusadeMap::Focus focus = CrusadeMap::focusOf(state, treasures, challenges);
    scrollToFocusNode(focus.node, focus.isTreasure);
    updateResetSpriteState();
}

void PanelCrusade::updateTreasureNode() {
    for (BtnCrusadeNodeTreasure* node : m_treasures) {
        if (node)
            node->setData(CrusadeMap::treasureState(m_data.state, node->getNodeId()));
    }
}

void PanelCrusade::updateChallengeNode() {
    // One openable box anywhere on the map counts as pending, and every challenge node's state is
    // worked out with that knowledge.
    const bool isBoxPending = std::ranges::any_of(m_treasures, [](const BtnCrusadeNodeTreasure* node) {
        return node && node->getData() == TreasureState::Openable;
    });
    for (BtnCrusadeNodeChallenge* node : m_challenges) {
        if (node)
            node->setData(CrusadeMap::challengeState(m_data.state, node->getNodeId(), isBoxPending));
    }
}

BtnCrusadeNodeChallenge* PanelCrusade::getChallegeNodeById(int32_t node) const {
    for (BtnCrusadeNodeChallenge* button : m_challenges) {
        if (button && button->getNodeId() == node)
            return button;
    }
    return nullptr;
}

BtnCrusadeNodeTreasure* PanelCrusade::getTreasureNodeById(int32_t node) const {
    for (BtnCrusadeNodeTreasure* button : m_treasures) {
        if (button && button->getNodeId() == node)
            return button;
    }
    return nullptr;
}

// The flag selects which kind of node to search, as an id alone does not say. When there is no
// match the null pointer stays null as a CrusadeNodePlace, so callers can test the result.
const CrusadeNodePlace* PanelCrusade::findPlace(int32_t node, bool isTreasure) const {
    if (isTreasure)
        return getTreasureNodeById(node);
    return getChallegeNodeById(node);
}

Vector3 PanelCrusade::scrollPosOf(const CrusadeNodePlace& place) const {
    // With a map scale of 1.5, a layout position of 400 becomes a scroll position of 600.
    return place.getProperScrollPos() * m_mapScale;
}

void PanelCrusade::scrollToFocusNode(int32_t node, bool isTreasure) {
    // Hidden before the checks, so each early return leaves no cloud beside a wrong node.
    m_Cloud->setVisible(false);
    // Both ends belong to the chain: with nodes 1 to 15, a focus of 0 or 16 moves nothing.
    if (node < m_data.state.firstNode || node > m_data.state.lastNode)
        return;
    const CrusadeNodePlace* place = findPlace(node, isTreasure);
    if (!place)
        return;
    // Jumps without animation; createShowFocusNodeATL is the animated way to the same place.
    m_ScrollMap->setScrollPosition(scrollPosOf(*place));
    const Vector3& cloud = m_Cloud->getPosition();
    m_Cloud->setPosition(place->getCloudPosX(), cloud.y, cloud.z);
    m_Cloud->setVisible(true);
}

std::unique_ptr<TimeLine> PanelCrusade::createScrollToNodeATL(int32_t node, bool isTreasure) {
    const CrusadeNodePlace* place = findPlace(node, isTreasure);
    if (!place)
        return nullptr;
    // The start is taken when the timeline is built, not when it runs, so build it only once the
    // map stands where the move should begin.
    const Vector3 from = m_ScrollMap->getScrollPosition();
    const Vector3 to = scrollPosOf(*place);
    // Only the horizontal distance counts: a move of 49 gives no timeline, one of 50 does. A null
    // result means there is nothing to play.
    if (std::abs(to.x - from.x) < kLeastMove)
        return nullptr;
    // Cut short, the sequence never shows the chain's new state, so the map goes back beside the nodes it shows.
    return std::make_unique<ScrollPosATL>(
        ScrollPosATL::Info{.from = from, .to = to, .abortPos = from, .window = m_ScrollMap, .duration = kFocusSeconds},
        "ScrollPosATL");
}

std::unique_ptr<TimeLine> PanelCrusade::createCloudMoveATL(int32_t node, bool isTreasure) {
    const CrusadeNodePlace* place = findPlace(node, isTreasure);
    if (!place)
        return nullptr;
    const Vector3 from = m_Cloud->getPosition();
    // The cloud moves sideways only and keeps its height and depth.
    const Vector3 to{place->getCloudPosX(), from.y, from.z};
    if (std::abs(to.x - from.x) < kLeastMove)
        return nullptr;
    return actionStep("ActionTimeLine", std::make_unique<ActionMoveTo>(m_Cloud, from, to, kFocusSeconds));
}

std::unique_ptr<TimeLine> PanelCrusade::createShowFocusNodeATL(int32_t node, bool isTreasure) {
    auto focus = std::make_unique<TimeLine>("PanelCrusade:ShowFocusNodeATL");
    // Stays null when the scroll is left out, and the cloud's step then has no predecessor to wait
    // for. With both steps the cloud follows the scroll, one second in all. With neither, the
    // caller still gets a timeline, an empty one.
    TimeLine* scroll = nullptr;
    if (auto step = createScrollToNodeATL(node, isTreasure))
        scroll = focus->addSubTimeLine(std::move(step));
    if (auto step = createCloudMoveATL(node, isTreasure))
        focus->addSubTimeLine(std::move(step), {.after = scroll});
    return focus;
}

std::unique_ptr<TimeLine> PanelCrusade::createOpenBoxATL(int32_t node) {
    BtnCrusadeNodeTreasure* treasure = getTreasureNodeById(node);
    // Null when the map has no box for this node, so the caller has to be ready to go on without
    // the animation.
    return treasure ? treasure->createOpenBoxATL() : nullptr;
}

void PanelCrusade::eanbleResetSprite(bool on) {
    showSprite(*m_SpriteReset, on);
}

void PanelCrusade::updateResetSpriteState() {
    // Both must hold: a reset that is possible in the middle of the chain does not light the
    // button.
    eanbleResetSprite(crusade().canResetCrusade() && crusade().hasCompleted());
}

void PanelCrusade::onBtnChallengeClicked(const BtnCrusadeNodeChallenge& node) {
    // Reacts only when a challenge is the next action and this is its node. Taps on other nodes,
    // or while a box has to be opened first, do nothing.
    if (crusade().getNextActionType() == HandlerCrusade::NextAction::Challenge &&
        node.getNodeId() == crusade().getCurNode())
        CrusadeMgr::getInstance()->requestNextAction();
}

void PanelCrusade::onBtnTreasureClicked(const BtnCrusadeNodeTreasure& node) {
    // A locked box explains its contents instead of acting. Any other box reacts only if opening
    // it is the next action, so tapping an opened one has no effect.
    if (node.getData() == TreasureState::Locked) {
        MsgBoxCrusadeBox::getInstance()->showModal();
        return;
    }
    if (crusade().getNextActionType() == HandlerCrusade::NextAction::OpenBox &&
        node.getNodeId() == crusade().getOpenBoxNode())
        CrusadeMgr::getInstance()->requestNextAction();
}

void PanelCrusade::onBtnBackClicked() {
    // The back button and the back key both end here, so leaving takes the same two steps either
    // way.
    ScreenMgr::getInstance()->popScreen();
    CrusadeMgr::getInstance()->leaveCrusadeLand();
}

} // namespace qf
