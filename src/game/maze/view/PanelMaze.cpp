/*
 * Runs the main maze panel: counters, roll buttons, the capsule corner and the ways to other
 * screens. A successful enter result loads the map and places the figure; from then on m_playback
 * works through the steps, and each move of the figure on the map refreshes the counters. Balances
 * are shown without the gains still queued, so a number does not give away a reward before its
 * notice. While the playback is busy, the panel refuses to switch screens.
 */
#include "game/maze/view/PanelMaze.h"

#include "base/Saturating.h"
#include "base/TimeUtil.h"
#include "game/activity/model/HandlerCapsule.h"
#include "game/activity/view/ScreenActivity.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/SoundMgr.h"
#include "game/common/model/StringConfig.h"
#include "game/common/view/BalanceTips.h"
#include "game/common/view/ScreenMgr.h"
#include "game/common/view/Tutorials.h"
#include "game/maze/model/HandlerMaze.h"
#include "game/maze/view/PanelMazeDice.h"
#include "game/maze/view/PanelMazeMap.h"
#include "game/maze/view/ScreenMaze.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/view/RoleTips.h"
#include "game/shop/model/HandlerMall.h"
#include "gui/controls/Button.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/RichLabel.h"
#include "net/HandlerHeartbeat.h"

#include <algorithm>

namespace qf {

namespace {

using EnterResult = MsgEnterMaze::Result;
constexpr ResultText<EnterResult> kEnterRefusals[] = {
    {EnterResult::NoCountLeft, "enter maze failed E_ENTER_MAZE_RES_FAIL_COUNT"},
    {EnterResult::NotOpen, "enter maze failed E_ENTER_MAZE_RES_FAIL_NOT_OPEN"},
    {EnterResult::Failed, "enter maze failed E_ENTER_MAZE_RES_FAIL_OTHER"},
};

/// A balance without the gains that the playback has yet to announce.
int64_t shown(int64_t value, E_MAZE_EVENT gain) {
    // With 500 gold in the profile and 120 still queued, 380 is shown; the counter rises as the
    // queue empties.
    return value - HandlerMaze::getInstance()->getTotalRewardByEvent(gain);
}

int shownEnergy() {
    return static_cast<int>(shown(HandlerRole::getInstance()->getEnergy(), E_MAZE_EVENT::Energy));
}

} // namespace

bool PanelMaze::postAttachedFromXml() {
    m_PanelMazeMap = bind<PanelMazeMap>("m_PanelMazeMap");
    // Records the place and size the layout gives the map, which loadMap needs to restore them
    // after attaching a map file.
    m_PanelMazeMap->setPortal(m_PanelMazeMap->getPosition(), m_PanelMazeMap->getSize());
    m_PbrProgress = bind<ProgressBarH>("m_PbrProgress");
    m_LblProgress = bind<RichLabel>("m_LblProgress");
    m_LblTicket = bind<RichLabel>("m_LblTicket");
    m_LblGold = bind<RichLabel>("m_LblGold");
    m_LblCash = bind<RichLabel>("m_LblCash");
    m_LblRoll = bind<RichLabel>("m_LblRoll");
    m_LblRemoteDice1 = bind<RichLabel>("m_LblRemoteDice1");
    m_PictureDice = bind("m_PictureDice");
    m_PanelSpread = bind("m_PanelSpread");
    m_PanelShrink = bind("m_PanelShrink");

    m_BtnRoll = bindButton("m_BtnRoll", [this] { startRoll(E_DICE_TYPE::Ordinary, 0); });
    m_BtnRemoteDice = bindButton("m_BtnRemoteDice", [] { ScreenMaze::get().diceChoice().show(); });
    bindButton("m_BtnReturn", &PanelMaze::close);
    bindButton("m_BtnAddTicket", &PanelMaze::buyEnergy);
    bindButton("m_BtnUpgrade", [this] { goTo(ScreenId::UpgradeMenu); });
    bindButton("m_BtnHero", [this] {
        // Checked here as well as in goTo, so that a refused click does not send the request
        // either.
        if (m_playback.isBusy())
            return;
        HandlerMall::requestHeroAdvertiseInfo();
        goTo(ScreenId::BuyCardNHero);
    });
    bindButton("m_BtnCard", [this] {
        if (goTo(ScreenId::Deck))
            HandlerRole::getInstance()->onSlotUnlockEffStop();
    });
    bindButton("m_BtnSpread", &PanelMaze::setMazeCapsule);
    bindButton("m_BtnShrink", &PanelMaze::setMazeCapsule);
    bindButton("m_BtnGo", [] { PanelActivityAll::open(PanelActivityAll::TAB_ID::TAB_CAPSULE); });
    m_PanelCapsule = bind("m_PanelCapsule");
    m_RLCapsuleTime = bind<RichLabel>("m_PanelCapsule/m_RLTime");
    // Hidden until onPreEnterScreen knows whether the event is open.
    m_PanelCapsule->setVisible(false);
    // The flag starts false, so this first call shows the spread button, hides the shrink button
    // and leaves the flag true.
    setMazeCapsule();

    m_menu.attach(*this);
    m_playback.attach(*m_PanelMazeMap);
    // Computed anew at each touch, since the time it tells runs on between refreshes.
    m_handlerEvents.listen(*m_LblTicket, WindowEvent::TOUCH_EVENT_BEGIN,
                           [this] { m_LblTicket->setTip(getSysEnergyLeftTimeStr(shownEnergy())); });
    m_handlerEvents.listen(*m_PanelMazeMap, PanelMazeMapEvent::MOVMENT_STEP, &PanelMaze::updateUi);
    m_handlerEvents.listen(*HandlerMaze::getInstance(), HandlerMazeEvent::MAZE_ENTER_RESULT,
                           &PanelMaze::onMazeEnterResult);
    return true;
}

void PanelMaze::onPreEnterScreen() {
    SoundMgr::getInstance()->playBgm("sound/maze/maze.mp3");
    // The step shown first is no longer queued, so the counters count its reward while its notice stands.
    m_playback.internalNextEvent();
    // Role updates are heard only while the panel is shown; the full refresh below catches up on
    // those missed.
    whileShown().listen(*HandlerRole::getInstance(), HandlerRoleEvent::ROLE_INFO_UPDATE, &PanelMaze::onRoleInfoUpdate);
    updateUi();
    m_PanelCapsule->setVisible(HandlerCapsule::getInstance()->isOpenMazeTreasure());
    m_capsuleTicker = everySecond({this, &PanelMaze::updateCapsule});
}

void PanelMaze::onPostExitScreen() {
    // Disables both roll buttons too, so they stay off until something calls this with true.
    playDiceLight(false);
    m_capsuleTicker.release();
    // A fight comes back here to go on with the steps; the completion box leaves for good, and what is still queued
    // then holds back neither the boxes nor the next visit.
    if (std::ranges::find(ScreenMgr::getInstance()->getStack(), ScreenId::Maze) ==
        ScreenMgr::getInstance()->getStack().end())
        m_playback.release();
}

void PanelMaze::updateCapsule() {
    const MazeTreasureMainInfo& capsules = HandlerCapsule::getInstance()->getMainInfo();
    // Once the end time has passed this stays at 0 instead of going negative, and the saturating
    // subtraction keeps extreme times from overflowing.
    const int64_t left =
        std::max<int64_t>(0, saturatingSub(capsules.endTime, HandlerHeartbeat::getInstance()->getServerTime()));
    m_RLCapsuleTime->setText(TimeUtil::getTimeDurationStringDHM(left, false));
    m_PanelCapsule->setVisible(capsules.isOpenMazeTreasure());
}

void PanelMaze::onMazeEnterResult(const HandlerMazeEvent& event) {
    // Steps left from an earlier run are dropped first, even when the entry is then refused.
    m_playback.release();
    if (event.enterRes != EnterResult::Ok) {
        // A result without an entry in the table is dropped without a message.
        if (const std::string_view key = findResultKey(kEnterRefusals, event.enterRes, {}); !key.empty())
            alert(tr(key));
        return;
    }
    const MazeInfo& info = HandlerMaze::getInstance()->getMazeInfo();
    ScreenMgr::getInstance()->pushScreen(ScreenId::Maze);
    ScreenMaze::get().showPanel(ScreenMaze::PanelId::Main);
    // The order matters: loadMap puts the index back to 0, transTo then sets the real position,
    // and updateUi reads that index for the progress.
    m_PanelMazeMap->loadMap(info);
    m_PanelMazeMap->transTo(info.position);
    updateUi();
    triggerTutorial("maze_enter_#0", info.mazeId);
}

std::string PanelMaze::energyText() const {
    return formatText("#0/#1", shownEnergy(), HandlerRole::getMaxEnergy());
}

void PanelMaze::buyEnergy() {
    // Lets the next role update that changes the energy text write the label, which
    // onRoleInfoUpdate otherwise leaves alone.
    m_energyDirty = true;
    HandlerMaze::getInstance()->requestNormalBuy(E_NORMAL_BUY_TYPE::Energy);
}

/// Only what the playback cannot have announced yet changes here; the rest waits for its step.
void PanelMaze::onRoleInfoUpdate() {
    const HandlerRole& player = *HandlerRole::getInstance();
    m_LblRemoteDice1->setText(formatText("x#0", shown(player.getProfile().mazeDice, E_MAZE_EVENT::RemoteDice)));
    // The flag is cleared only when the text really differs, so an unrelated role update arriving
    // before the purchase does not use it up.
    if (const std::string energy = energyText(); m_energyDirty && energy != m_LblTicket->getText()) {
        m_energyDirty = false;
        m_LblTicket->setText(energy);
    }
    // The tip follows the counter here, queued cash left out, where a full refresh shows the whole balance.
    const int64_t cash = shown(player.getCash(), E_MAZE_EVENT::Cash);
    m_LblCash->setText(std::to_string(cash));
    m_LblCash->setTip(formatText(StringConfig::getInstance()->getStringByKey("TIP_CASH"), cash));
}

void PanelMaze::updateUi() {
    const HandlerMaze& maze = *HandlerMaze::getInstance();
    const HandlerRole& player = *HandlerRole::getInstance();
    m_menu.updateUi();

    // The map counts cells from 0, so standing on index 0 already reads as 1.
    const int reached = m_PanelMazeMap->getCurIndex() + 1;
    const int total = std::max<int>(maze.getStatus().cellTotal, 1);
    m_LblProgress->setText(
        tr("Maze progress: <font color=\"null\">#0</font><font color=\"cs_yellowTxt02\">/#1</font>", reached, total));
    m_PbrProgress->setProgress(reached, 0, total);

    // The maze writes its counters as plain numbers.
    m_LblGold->setText(std::to_string(shown(player.getGold(), E_MAZE_EVENT::Gold)));
    m_LblGold->setTip(getCoinTip());
    m_LblCash->setText(std::to_string(shown(player.getCash(), E_MAZE_EVENT::Cash)));
    m_LblCash->setTip(getCashTip());
    m_LblRemoteDice1->setText(formatText("x#0", shown(player.getProfile().mazeDice, E_MAZE_EVENT::RemoteDice)));
    m_LblRoll->setText(formatText("X#0", shown(maze.getMazeInfo().actionCount, E_MAZE_EVENT::Actions)));
    m_LblRoll->setVisible(false);
    m_LblTicket->setText(energyText());
    m_LblTicket->setTip(getSysEnergyLeftTimeStr(shownEnergy()));
}

void PanelMaze::playDiceLight(bool on) {
    m_BtnRoll->setEnabled(on);
    m_BtnRemoteDice->setEnabled(on);
    ActionMgr& actions = *ActionMgr::getInstance();
    // A light that is already running goes on undisturbed, where a restart would make it jump back
    // to its beginning.
    if (on && actions.isActionRunning(m_lightActionId))
        return;
    actions.removeActionById(m_lightActionId);
    // An action removed halfway leaves the colour it had reached, so the picture is put back to
    // plain white.
    m_PictureDice->setColorScale({1, 1, 1, 1});
    if (on)
        actions.runWindowAction(m_PictureDice, m_lightActionId);
}

void PanelMaze::setMazeCapsule() {
    // The flag holds the state that the next call will apply, not the one on display: it is
    // applied first and flipped afterwards.
    m_PanelShrink->setVisible(m_capsuleOpen);
    m_PanelSpread->setVisible(!m_capsuleOpen);
    m_capsuleOpen = !m_capsuleOpen;
}

// Pushes the screen only while the playback is idle; the result lets a caller hold back work that
// belongs to the change, as the card button does.
bool PanelMaze::goTo(ScreenId screen) {
    if (!m_playback.isBusy())
        ScreenMgr::getInstance()->pushScreen(screen);
    return !m_playback.isBusy();
}

void PanelMaze::close() {
    if (!m_playback.isBusy())
        ScreenMgr::getInstance()->popScreen();
}

bool PanelMaze::onKeyPressed(KEY_CODE key) {
    if (key == KEY_CODE::Back)
        close();
    // Back counts as handled even when a busy playback keeps close from acting, so the key press
    // is not reported as unused.
    return key == KEY_CODE::Back;
}

} // namespace qf
