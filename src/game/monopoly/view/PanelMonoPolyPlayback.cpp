// The playback of a turn's events on the board, one after another, and what the own cell asks for at the end.

#include "base/Log.h"
#include "base/Translate.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/cards/view/MsgBoxReward.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/view/MsgBoxCommon.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/common/view/ScreenMgr.h"
#include "game/monopoly/view/MonoPolyChar.h"
#include "game/monopoly/view/MsgBoxMonoPolyCombatResult.h"
#include "game/monopoly/view/MsgBoxMonoPolyOption.h"
#include "game/monopoly/view/MsgBoxMonoPolyTemple.h"
#include "game/monopoly/view/PanelMonoPoly.h"
#include "game/monopoly/view/PanelMonoPolyMap.h"
#include "game/monopoly/view/PanelMonoPolyMapEvent.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Sprite.h"
#include "gui/core/UiSystem.h"

#include <algorithm>

namespace qf {

namespace {

namespace Kind = MonoPolyEvent;
using Cell = MonoPolyConfig::MonoPolyBlock_Cfg;

/// A cell's new owner and its house, the token hidden, stand this long before the next event.
constexpr float kCellChangeSeconds = 0.5F;
constexpr int32_t kTipSeconds = 1;
/// The cause of a fight that the own player won.
constexpr int32_t kFightWon = 1;
/// The end of a fight's events, and a fight in the prison.
constexpr int32_t kFightOver = 47;
constexpr int32_t kPrisonFight = 9;

HandlerActivity& activity() {
    return *HandlerActivity::getInstance();
}

MONOPOLY_MAP_tag& board() {
    return activity().editMonoPolyMap();
}

/// The events whose whole effect is the map's own.
bool isMapEffect(int32_t action) {
    constexpr int32_t kTunnelArrival = 110;
    constexpr int32_t kTokenEffect = 7;
    constexpr int32_t kEffects[] = {Kind::kCardGained,  Kind::kCardLost,  Kind::kPropGained,  kTokenEffect,
                                    Kind::kPrison,      kPrisonFight,     Kind::kHeroGained,  Kind::kSentBack,
                                    Kind::kHouseRaised, Kind::kPropSpent, Kind::kFightReplay, Kind::kAllGoldLost,
                                    Kind::kCellChanged, Kind::kHeroLost,  Kind::kHouseLost,   Kind::kBoxOpened,
                                    Kind::kMystery,     Kind::kMoved,     kTunnelArrival,     Kind::kFreeDiceTip};
    return std::ranges::find(kEffects, action) != std::end(kEffects);
}

/// The events that must find their player's record, as must every event the own one.
bool needsOwner(int32_t action) {
    return action == Kind::kCellChange || action == Kind::kTokenChange || action == Kind::kHouseRaised;
}

/// The prop spent on a house raise. A raise's own cause field names the raised cell, so a raise by prop is known by
/// the player's prop event that comes right behind it, past the cell changes the raise queued.
const RICHMAN_ACTION_EVENT* propSpentOn(const RICHMAN_ACTION_EVENT& raise) {
    for (const RICHMAN_ACTION_EVENT& next : activity().getMonoPoly().eventQueue) {
        if (next.action != Kind::kCellChange)
            return next.action == Kind::kPropSpent && next.ownerUser == raise.ownerUser ? &next : nullptr;
    }
    return nullptr;
}

/// The board is on the stack of screens, on top or under the battle or the boss room that it opened.
bool isBoardOpen() {
    return std::ranges::find(ScreenMgr::getInstance()->getStack(), ScreenId::MonoPoly) !=
           ScreenMgr::getInstance()->getStack().end();
}

} // namespace

void PanelMonoPoly::onDataUpdate(const HandlerActivityEvent& event) {
    if (event.result == E_Richman_RES::Ok) {
        m_isDecisionOffered = false;
        return internalNextEvent(true);
    }
    resetDice();
    playDiceLight(true);
    if (event.result == E_Richman_RES::WrongTiming) {
        // The server waits for another move than the board offered: the board is read again, and what the server
        // waits for is offered once its answer has come.
        m_isDecisionOffered = false;
        m_isBoardReread = true;
        return activity().requestMonoPolyMapInfo();
    }
    // The request gave the cell's decision up; a refused one leaves the board waiting for it still.
    if (m_isDecisionOffered)
        board().userStatus = 1;
    nextEventAfterNotice();
}

void PanelMonoPoly::nextEventAfterNotice() {
    // A refusal is told first: the decision comes again once its notice has gone.
    if (MsgBoxReward& notice = *MsgBoxReward::getInstance(); notice.isShowing()) {
        awaitClose(notice, std::nullopt, [this] { internalNextEvent(true); });
        return;
    }
    internalNextEvent(true);
}

// Events that show nothing are taken in the same loop, and so is the next one when a showing ends at once: a long
// run of them never nests.
void PanelMonoPoly::internalNextEvent(bool force) {
    if (m_isTaking) {
        m_isResumeAsked = true;
        return;
    }
    const Guard taking = holdFlag(m_isTaking);
    bool goesOn = playNext(force);
    while (goesOn || std::exchange(m_isResumeAsked, false))
        goesOn = playNext(true);
}

bool PanelMonoPoly::playNext(bool force) {
    const ScreenId screen = ScreenMgr::getInstance()->getCurScreenId();
    // A board that has been left plays nothing more of its turn: the board entered again is read from the server.
    if (!isBoardOpen() || screen == ScreenId::Combat || screen == ScreenId::MonoPolyBoss ||
        MsgBoxMonoPolyTemple::getInstance()->isShowing() || (!force && m_bEventPlaying != 0))
        return false;
    if (m_isAskingToLeave) {
        m_isHeldByQuestion = true;
        return false;
    }
    if (activity().getMonoPolyState() == 0)
        playDiceLight(true);
    if ((activity().getMonoPolyState() & MonoPolyState::kReadyToPlay) != MonoPolyState::kReadyToPlay)
        return false;

    m_PanelMap->enableSelect({}, MonoPolyCellType::kHousePlot);
    m_PanelMap->updateChar(m_curEvent.ownerUser);
    MsgBoxReward::getInstance()->clearDoubles();
    updateUi(false);

    if (!activity().popMovmentInfo(m_curEvent, 0, false)) {
        finishRun();
        return false;
    }
    activity().gotoMonoPolyState(MonoPolyState::kPlaying);
    playDiceLight(false);
    m_bEventPlaying = 1;
    if (!isConsistent(m_curEvent)) {
        logInfo("board event %d of player %d skipped: its records are missing", m_curEvent.action,
                m_curEvent.ownerUser);
        return true;
    }
    return !showEvent();
}

bool PanelMonoPoly::isConsistent(const RICHMAN_ACTION_EVENT& event) const {
    if (!playerOf(kOwnMonoPolyUser))
        return false;
    return !needsOwner(event.action) || playerOf(event.ownerUser) != nullptr;
}

bool PanelMonoPoly::showEvent() {
    RICHMAN_ACTION_EVENT& event = m_curEvent;
    RichmanUserInfo* player = playerOf(event.ownerUser);
    const std::string name = nameOf(event.ownerUser);
    switch (event.action) {
    case Kind::kGoldGained:
    case Kind::kGoldLost:
        if (event.num == 0)
            return false;
        if (player)
            player->gold += event.action == Kind::kGoldGained ? event.num : -event.num;
        m_PanelMap->playEventEffect(&event);
        return true;
    case Kind::kPlotOccupied:
        m_PanelMap->playEventEffect(&event);
        updateTip(tr("E_RICHMAN_ACTION_HOUSE_OCCUPY_DESC", name, event.num), kTipSeconds);
        return true;
    case Kind::kDice:
        m_PanelMap->updateScrollPos(event.ownerUser, 0);
        playRollDice();
        setDiceNumber(event.num);
        stopAwaiting();
        m_awaited.listen(*m_Sprite1, SpriteEvent::LOOP_COMPLETE, [this] { onRollSpriteStop(); });
        return true;
    case Kind::kFight:
        if (event.ownerUser == kOwnMonoPolyUser)
            return showFightSettlement();
        updateUi(true);
        return false;
    case kFightOver:
    case Kind::kListEnd: updateUi(true); return false;
    case Kind::kCellChange: return showCellChange();
    case Kind::kTokenChange:
        if (event.param1 == Kind::kPrison || event.param1 == Kind::kMoved)
            player->cellIndex = event.userCellIndex;
        else if (event.param1 == Kind::kAllGoldLost)
            player->gold = 0;
        updateUi(false);
        return false;
    case Kind::kGameOver: {
        MsgBoxMonoPolyCombatResult& box = *MsgBoxMonoPolyCombatResult::getInstance();
        box.setupUi(event);
        awaitClose(box, BoxType::MonopolyCombatResult, [this] { onEventGameOver(); });
        return true;
    }
    case Kind::kRunMarker: m_PanelMap->updateChar(); return false;
    default: break;
    }
    if (!isMapEffect(event.action))
        return false;
    m_PanelMap->playEventEffect(&event);
    return true;
}

bool PanelMonoPoly::showCellChange() {
    const RICHMAN_ACTION_EVENT& event = m_curEvent;
    MONOPOLY_MAP_tag& map = board();
    // A boss's wound arrives under cell 0, which is no cell of a board: it is the board's, whatever cell the event
    // names, or the wound would never show. The map shows no health below 0.
    if (event.param1 == Kind::kBossHurt) {
        map.bossHp -= event.num;
        m_PanelMap->updateBoss();
    } else if (const auto found = map.cells.find(event.userCellIndex); found != map.cells.end()) {
        Cell& cell = found->second;
        switch (event.param1) {
        case Kind::kPlotOccupied:
            cell.ownerUser = event.ownerUser;
            cell.houseLevel = event.param2;
            break;
        case Kind::kHouseRaised: ++cell.houseLevel; break;
        case Kind::kCellChanged:
        case Kind::kHouseLost:
            cell.ownerUser = MonoPolyConfig::kNoOwner;
            cell.houseLevel = 0;
            break;
        default: break;
        }
    }
    m_PanelMap->updateBlock(event.ownerUser, event.userCellIndex);
    for (size_t index = 0; index < map.players.size(); ++index) {
        const RichmanUserInfo& player = map.players[index];
        MonoPolyChar* token = m_PanelMap->getChar(static_cast<int32_t>(index) + 1);
        const int32_t standsOn = player.cellIndex == 0 ? 1 : player.cellIndex;
        if (token && (standsOn == event.userCellIndex || player.gold < 1))
            token->setVisible(false);
    }
    act::run(act::sequence(act::delay(kCellChangeSeconds), act::call(this, &PanelMonoPoly::onBlockActionStop)));
    return true;
}

void PanelMonoPoly::onBlockActionStop() {
    const RichmanUserInfo* player = playerOf(m_curEvent.ownerUser);
    if (MonoPolyChar* token = m_PanelMap->getChar(m_curEvent.ownerUser))
        token->setVisible(player && player->gold > 0);
    internalNextEvent(true);
}

bool PanelMonoPoly::showFightSettlement() {
    std::deque<RICHMAN_ACTION_EVENT>& queue = activity().getMonoPolyEvents();
    std::vector<RICHMAN_ACTION_EVENT> gathered;
    std::deque<RICHMAN_ACTION_EVENT> setAside;
    bool onlyLosses = true;
    int32_t lost = 0;
    for (RICHMAN_ACTION_EVENT& entry : queue) {
        const bool counts =
            entry.ownerUser == kOwnMonoPolyUser &&
            (entry.action == Kind::kGoldLost || entry.action == Kind::kCardLost || entry.action == Kind::kHeroLost);
        if (!counts) {
            setAside.push_back(std::move(entry));
            continue;
        }
        if (entry.action == Kind::kGoldLost) {
            if (RichmanUserInfo* own = playerOf(kOwnMonoPolyUser))
                own->gold -= entry.num;
            lost += entry.num;
        } else {
            onlyLosses = false;
        }
        gathered.push_back(std::move(entry));
    }
    queue = std::move(setAside);
    if (lost != 0)
        updateUi(false);
    if (gathered.empty() || onlyLosses) {
        // Gold alone was lost, and the own purse shows it already: the fight's own effect is all there is to see.
        m_PanelMap->playEventEffect(&m_curEvent);
        return true;
    }
    MsgBoxMonoPolyCombatResult& box = *MsgBoxMonoPolyCombatResult::getInstance();
    box.setupUi(gathered, m_curEvent.param1 == kFightWon);
    awaitClose(box, BoxType::MonopolyCombatResult, [this] { internalNextEvent(true); });
    return true;
}

void PanelMonoPoly::onEventStop() {
    if (!isBoardOpen())
        return;
    const RICHMAN_ACTION_EVENT& event = m_curEvent;
    const bool isOwnFight = event.ownerUser == kOwnMonoPolyUser || event.targetUser == kOwnMonoPolyUser;
    switch (event.action) {
    case Kind::kFightReplay:
    case kPrisonFight:
        if (!event.fightData.empty() && isOwnFight) {
            m_bEventPlaying = 0;
            if (HandlerCombat::getInstance()->startMonoPolyComat(event.fightData))
                return;
            logInfo("the board's fight could not be played");
        }
        break;
    case Kind::kSentBack:
        m_PanelMap->updateChar();
        return m_PanelMap->moveTo(event.ownerUser, event.userCellIndex, false, true);
    case Kind::kMoved: m_PanelMap->updateChar(); return m_PanelMap->moveTo(event.ownerUser, event.num, true, false);
    case Kind::kPrison:
        m_PanelMap->updateChar();
        if (event.targetUser >= 1)
            return m_PanelMap->moveTo(event.targetUser, event.num, true, false);
        return m_PanelMap->moveTo(event.ownerUser, event.userCellIndex, true, false);
    case Kind::kHouseRaised: {
        m_PanelMap->updateChar();
        const std::string name = nameOf(event.ownerUser);
        if (const RICHMAN_ACTION_EVENT* spent = propSpentOn(event)) {
            const MonoPolyConfig::PropItem_Cfg* prop = MonoPolyConfig::getInstance()->getPropItem(spent->param1);
            updateTip(tr("E_RICHMAN_ACTION_HOUSE_UPLV_BY_PROP_#0_#1", name, prop ? prop->name : std::string()),
                      kTipSeconds);
        } else {
            updateTip(tr("E_RICHMAN_ACTION_HOUSE_UPLV_BY_GOLD_#0_#1", name, event.num), kTipSeconds);
        }
        break;
    }
    default: break;
    }
    internalNextEvent(true);
}

void PanelMonoPoly::onMovementStep(int32_t cell) {
    const Cell* reached = activity().getMonoPolyMap().findCell(cell);
    if (!reached || reached->cellType != MonoPolyCellType::kStart)
        return;
    RICHMAN_ACTION_EVENT gain;
    if (!activity().popMovmentInfo(gain, m_curEvent.ownerUser, true))
        return;
    // The gain leaves the queue here, so it is credited here.
    if (RichmanUserInfo* player = playerOf(m_curEvent.ownerUser))
        player->gold += gain.num;
    updateUi(false);
    m_PanelMap->updateChar(m_curEvent.ownerUser, gain.fightData, kTipSeconds);
}

void PanelMonoPoly::awaitClose(IWindow& box, std::optional<BoxType> queuedAs, std::function<void()> onClosed) {
    stopAwaiting();
    m_awaitedBox = {
        .box = &box, .queuedAs = queuedAs, .onClosed = std::move(onClosed), .serial = ++m_awaitedBox.serial};
    m_awaited.listen(box, MsgBoxRewardEvent::MSG_BOX_REWARD_CLOSE, [this, serial = m_awaitedBox.serial] {
        if (m_awaitedBox.serial != serial || !m_awaitedBox.onClosed)
            return;
        const std::function<void()> onClosed = std::move(m_awaitedBox.onClosed);
        stopAwaiting();
        onClosed();
    });
}

bool PanelMonoPoly::endWaitForTakenBox() {
    const IWindow* box = m_awaitedBox.box;
    if (!box || !m_awaitedBox.onClosed || UiSystem::getInstance()->isModalWindowShowing(box))
        return false;
    if (m_awaitedBox.queuedAs && MsgboxMgr::getInstance()->hasMsgBoxByType(*m_awaitedBox.queuedAs))
        return false;
    const std::function<void()> onClosed = std::move(m_awaitedBox.onClosed);
    stopAwaiting();
    onClosed();
    return true;
}

void PanelMonoPoly::stopAwaiting() {
    m_awaited.clear();
    m_awaitedBox = {.serial = m_awaitedBox.serial};
}

void PanelMonoPoly::onEventGameOver() {
    stopAwaiting();
    m_bEventPlaying = 0;
    activity().getMonoPolyEvents().clear();
    closeOption();
    ScreenMgr::getInstance()->popScreen();
}

void PanelMonoPoly::leaveTurn() {
    if (isBoardOpen())
        return;
    stopAwaiting();
    m_bEventPlaying = 0;
    m_isDecisionOffered = false;
    resumeHeldBoxes();
    resetDice();
    // Whether to give the board up is no question once the board has gone, as it does at the end of the game.
    if (MsgBoxCommon* question = MsgBoxCommon::findInstance())
        question->closeIfAskedBy(getDispatcherId());
}

void PanelMonoPoly::resumeHeldBoxes() {
    MsgboxMgr& boxes = *MsgboxMgr::getInstance();
    boxes.resumeMsgbox(BoxType::LevelUp);
    boxes.resumeMsgbox(BoxType::Achievement);
}

void PanelMonoPoly::finishRun() {
    m_PanelMap->updateChar();
    m_curEvent.ownerUser = kOwnMonoPolyUser;
    activity().gotoMonoPolyState(0);
    m_bEventPlaying = 0;
    resumeHeldBoxes();
    startPropOption(MonoPolyOption::kNone);
    updateUi(true);
    if (checkOption()) {
        playDiceLight(false);
        return;
    }
    playDiceLight(true);

    MONOPOLY_MAP_tag& map = board();
    const RichmanUserInfo* own = playerOf(kOwnMonoPolyUser);
    const Cell* standsOn = own ? map.findCell(own->cellIndex) : nullptr;
    const auto freeThrow = map.freeDice.find(kOwnMonoPolyUser);
    if (freeThrow != map.freeDice.end() && standsOn && standsOn->cellType != MonoPolyCellType::kTimeTunnel) {
        map.freeDice.erase(freeThrow);
        m_PanelMap->updateChar(kOwnMonoPolyUser, tr("MONOPOLY_DICE_FREE_TIP", own->name.str()), 0);
    }
}

bool PanelMonoPoly::openOption(const Cell& cell) {
    MsgboxMgr::getInstance()->setClose(false);
    MsgBoxMonoPolyOption& box = *MsgBoxMonoPolyOption::getInstance();
    box.showModal();
    box.setupUi(&cell);
    return true;
}

bool PanelMonoPoly::checkOption() {
    // A board that has been left offers nothing: an answer that lands after leaving must not raise its box over the
    // lobby.
    if (ScreenMgr::getInstance()->getCurScreenId() != ScreenId::MonoPoly)
        return false;
    const MONOPOLY_MAP_tag& map = activity().getMonoPolyMap();
    const Cell* cell = map.findCell(map.currCell);
    // A board whose current cell the server left out offers nothing.
    if (!cell)
        return false;
    const bool isOwnTurn = m_curEvent.ownerUser == kOwnMonoPolyUser;
    if (cell->cellType == MonoPolyCellType::kPrison && isOwnTurn)
        return openOption(*cell);
    if (cell->cellType == MonoPolyCellType::kTimeTunnel && isOwnTurn)
        return startPropOption(MonoPolyOption::kTimeTunnel);
    if (map.userStatus != 1)
        return false;
    m_isDecisionOffered = true;
    MsgboxMgr& boxes = *MsgboxMgr::getInstance();
    switch (cell->cellType) {
    case MonoPolyCellType::kHousePlot:
    case MonoPolyCellType::kPrison: return openOption(*cell);
    case MonoPolyCellType::kGodBuilding:
        if (startPropOption(MonoPolyOption::kHouseUp))
            return true;
        startPropOption(MonoPolyOption::kNone);
        activity().requestMonoPolyRoll(MonoPolyAction::kNone, kOwnMonoPolyUser, map.currCell, true);
        return false;
    case MonoPolyCellType::kBoss:
        boxes.setClose(false);
        activity().requestMonoPolyBossInfo(false);
        ScreenMgr::getInstance()->pushScreen(ScreenId::MonoPolyBoss);
        return true;
    case MonoPolyCellType::kShop:
        m_bEventPlaying = 0;
        boxes.setClose(false);
        activity().requestMonoPolyBlockShop();
        return true;
    case MonoPolyCellType::kTemple: {
        MsgBoxMonoPolyTemple& temple = *MsgBoxMonoPolyTemple::getInstance();
        if (temple.isShowing())
            return false;
        m_bEventPlaying = 1;
        boxes.setClose(false);
        temple.setupUi();
        awaitClose(temple, std::nullopt, [this] { internalNextEvent(true); });
        temple.showModal();
        return true;
    }
    default: return false;
    }
}

} // namespace qf
