/*
 * Keeps the registry of box classes and a queue that shows one box at a time. Entries sort by
 * type, then by a running number, so equal types go in the order they were pushed. `run` shows the
 * front entry and records it in `m_showing` and `m_currentKey`; `next` or `moveOnFromTakenBox`
 * later ends it through `retire`, which runs the queue again. A closed queue lets only a Tutorial
 * at its front through, and a paused type's pushes wait in `m_heldEntries` until `updateMsgBoxMap`
 * brings them back.
 */
#include "game/common/view/MsgboxMgr.h"

#include "base/Log.h"
#include "game/common/view/PanelModal.h"
#include "gui/core/ModalScreen.h"
#include "gui/core/UiSystem.h"

#include <algorithm>

namespace qf {
namespace {

// The range takes in `MazeOver` (2) too; `CombatResult` (0) and `LevelUp` (100) lie just outside
// it.
bool isReward(BoxType type) {
    return type >= BoxType::FirstReward && type <= BoxType::LastReward;
}

// Each template leaves the list before its `terminate` runs, so the loop stays valid if that call
// changes the list.
void terminateLastFirst(MsgboxMgr::Templates& templates) {
    while (!templates.empty()) {
        const auto last = std::move(templates.back());
        templates.pop_back();
        last->terminate();
    }
}

/// A box whose close brings up another closes that one too; this many closes end the round all the same, so that
/// two boxes that open each other cannot hold a restart up.
constexpr int kMostBoxesClosedAtOnce = 256;

// A modal window that is no PanelModal is passed over, so a box beneath one is still found.
PanelModal* findTopMostBox() {
    const ModalScreen* layer = UiSystem::getInstance()->getModalScreen();
    IWindow* top = layer ? layer->getTopModalWindow() : nullptr;
    if (!top)
        return nullptr;
    if (auto* box = dynamic_cast<PanelModal*>(top))
        return box;
    for (IWindow* window : layer->getModalWindowsBelow(*top)) {
        if (auto* box = dynamic_cast<PanelModal*>(window))
            return box;
    }
    return nullptr;
}

} // namespace

MsgboxMgr* MsgboxMgr::getInstance() {
    static auto* instance = new MsgboxMgr;
    return instance;
}

// Clearing first keeps a repeated call from listing the classes twice; `m_builtBoxes` is left
// alone.
bool MsgboxMgr::initialize(void (*addBoxes)(MsgboxMgr&)) {
    m_templates.clear();
    addBoxes(*this);
    return true;
}

const IMsgBoxTemplate* MsgboxMgr::findTemplate(std::string_view className) const {
    const auto listed = std::ranges::find(m_templates, className, &IMsgBoxTemplate::getName);
    if (listed != m_templates.end())
        return listed->get();
    logError("No box class %.*s is listed", static_cast<int>(className.size()), className.data());
    return nullptr;
}

PanelModal* MsgboxMgr::getBox(std::string_view className) const {
    const IMsgBoxTemplate* listed = findTemplate(className);
    return listed ? dynamic_cast<PanelModal*>(listed->makeBox()) : nullptr;
}

PanelModal* MsgboxMgr::findBox(std::string_view className) const {
    const IMsgBoxTemplate* listed = findTemplate(className);
    return listed ? dynamic_cast<PanelModal*>(listed->getBox()) : nullptr;
}

bool MsgboxMgr::showBox(std::string_view className) const {
    PanelModal* box = getBox(className);
    return box && box->showModal();
}

bool MsgboxMgr::refusesBox(std::string_view className) const {
    if (m_isTornDown)
        logInfo("The box %.*s is not built: the boxes have been torn down", static_cast<int>(className.size()),
                className.data());
    return m_isTornDown;
}

bool MsgboxMgr::initMsgBoxByIndex(int index) {
    if (index < 0 || index >= getTemplateCount())
        return false;
    if (m_templates[static_cast<size_t>(index)]->initialize())
        return true;
    logError("initialize message box error %d, initialize failed", index);
    return false;
}

void MsgboxMgr::letGo() {
    reset();
    m_pausingGuards.clear();
    m_pausedTypes.clear();
    m_heldEntries.clear();
}

void MsgboxMgr::terminate() {
    letGo();
    // Set before the boxes go, so `refusesBox` already answers true to whatever their `terminate`
    // sets off.
    m_isTornDown = true;
    terminateLastFirst(m_templates);
    terminateLastFirst(m_builtBoxes);
}

void MsgboxMgr::closeEveryBox() {
    clear();
    // The guard outlives the second `clear`, so the `run` on its release finds the queue empty.
    const Guard closed = holdClosed();
    for (int closes = 0; closes < kMostBoxesClosedAtOnce; ++closes) {
        PanelModal* box = findTopMostBox();
        if (!box)
            break;
        // The base's close: what a box adds to its own, such as going on to a next round, belongs to the session.
        box->PanelModal::closeModal();
    }
    // What the closes queued is the ending session's too.
    clear();
}

void MsgboxMgr::reset() {
    // The pauses and what they hold stay: whoever paused a type resumes it.
    m_closingGuards.clear();
    m_closed = false;
    clear();
    m_showing = false;
    // An empty key equals that of a CombatResult pushed as number 0, so the key means something
    // only while `m_showing` is true.
    m_currentKey = {};

    // By index, because resetting one box may build another.
    for (size_t i = 0; i < m_builtBoxes.size(); ++i)
        m_builtBoxes[i]->reset();
}

bool MsgboxMgr::pushMsgbox(MSG_BOX_TYPE type, IEventDispatcher& owner, IDelegation show, int32_t times) {
    if (times < 1)
        return true;
    const bool isHeld = isPauseMsgBoxByType(type);
    // Only a push to an empty queue starts it. A LevelUp (100) pushed while an Achievement (102)
    // shows sorts to the front but waits, which is why the showing entry is looked up by
    // `m_currentKey` and not taken from the front.
    const bool wasEmpty = m_queue.empty();
    (isHeld ? m_heldEntries : m_queue)[{type, m_id++}] = {&owner, std::move(show), times - 1};
    if (!isHeld && wasEmpty)
        run();
    return true;
}

bool MsgboxMgr::run() {
    if (m_queue.empty() || m_showing)
        return false;
    // A copy, because showing may retire the entry.
    const auto [key, entry] = *m_queue.begin();
    if (isClosed() && key.type != MSG_BOX_TYPE::Tutorial)
        return false;

    // Set before `show` is called, so that a push or `run` from inside it cannot bring up a second
    // box.
    m_showing = true;
    m_currentKey = key;
    m_currentOwner = entry.owner.getId();
    logDebug("%s type:%d. %s, %d", __func__, static_cast<int>(key.type), __FILE_NAME__, __LINE__);
    if (entry.owner && entry.show())
        return true;
    // `show` may already have led to `next` and moved the queue on; retiring then would hit the
    // wrong entry. The answer is false even if `retire` goes on to show a later one.
    if (m_showing && m_currentKey == key)
        retire(true);
    return false;
}

// PanelModal's close calls this for queued and unqueued boxes alike; the owner test makes it do
// nothing for the latter. True means that a following showing has come up, not merely that this
// one was retired.
bool MsgboxMgr::next(const IEventDispatcher& owner) {
    return m_showing && m_currentOwner == owner.getDispatcherId() && retire();
}

bool MsgboxMgr::drop(const IEventDispatcher& owner) {
    const DispatcherId id = owner.getDispatcherId();
    const auto isWaiting = [&](const auto& entry) {
        return entry.second.owner.getId() == id && !(m_showing && entry.first == m_currentKey);
    };
    bool dropped = false;
    // The showing entry stays until its `next` but loses its repeats: pushed with `times` 3, it
    // has `timesLeft` 2 during its first showing, which becomes 0 here.
    if (const auto showing = m_queue.find(m_currentKey);
        m_showing && showing != m_queue.end() && showing->second.owner.getId() == id)
        dropped = std::exchange(showing->second.timesLeft, 0) > 0;
    return std::erase_if(m_queue, isWaiting) + std::erase_if(m_heldEntries, isWaiting) > 0 || dropped;
}

bool MsgboxMgr::moveOnFromTakenBox() {
    const auto showing = m_queue.find(m_currentKey);
    if (!m_showing || showing == m_queue.end())
        return false;
    const auto* box = dynamic_cast<const IWindow*>(showing->second.owner.get());
    return box && !UiSystem::getInstance()->isModalWindowShowing(box) && retire();
}

bool MsgboxMgr::retire(bool whole) {
    const auto showing = m_queue.find(m_currentKey);
    // A repeated entry keeps its key and so its place: with `times` 3, two calls count `timesLeft`
    // down to 0 and the third erases it. After `clear` there is no entry to find, but the state
    // and the events below still follow.
    if (showing != m_queue.end() && showing->second.timesLeft > 0 && !whole)
        --showing->second.timesLeft;
    else if (showing != m_queue.end())
        m_queue.erase(showing);
    // Reset before the events, so that a listener's push can show at once; the last `run` then
    // sees `m_showing` set and returns false.
    m_showing = false;
    if (m_queue.empty())
        dispatchEvent(MsgboxMgrEvent::NO_MORE_MSGBOX);
    if (m_queue.empty() || !isReward(m_queue.begin()->first.type))
        dispatchEvent(MsgboxMgrEvent::NO_MORE_REWARDBOX);
    return run();
}

bool MsgboxMgr::hasMsgBoxByType(MSG_BOX_TYPE type) const {
    return std::ranges::any_of(m_queue, [type](const auto& entry) { return entry.first.type == type; });
}

Guard MsgboxMgr::holdClosed() {
    m_closingGuards.insert(m_id);
    // Once `reset` has forgotten the guard, the erase finds nothing and a late release has no
    // effect. `m_id` is never set back, so an old guard cannot release a newer one.
    return Guard([this, id = m_id++] {
        if (m_closingGuards.erase(id) > 0)
            run();
    });
}

Guard MsgboxMgr::holdPaused(MSG_BOX_TYPE type) {
    m_pausingGuards[m_id] = type;
    return Guard([this, id = m_id++] {
        if (m_pausingGuards.erase(id) > 0) {
            updateMsgBoxMap();
            run();
        }
    });
}

// Closing runs the queue as well, which can then bring up only a Tutorial at the front; one behind
// a LevelUp waits with it.
bool MsgboxMgr::setClose(bool closed) {
    logDebug("%s isPause:%hhd. %s, %d", __func__, closed, __FILE_NAME__, __LINE__);
    m_closed = closed;
    return run();
}

bool MsgboxMgr::resumeMsgbox(MSG_BOX_TYPE type) {
    if (m_pausedTypes.erase(type) == 0)
        return false;
    updateMsgBoxMap();
    return run();
}

// Achievement and SelectBooty share the value 102, so pausing either one pauses both.
bool MsgboxMgr::isPauseMsgBoxByType(MSG_BOX_TYPE type) const {
    return m_pausedTypes.contains(type) ||
           std::ranges::any_of(m_pausingGuards, [type](const auto& guard) { return guard.second == type; });
}

// Moves over the entries whose type no switch or guard holds any more. They keep their numbers, so
// one held as 7 goes ahead of one of its type pushed later as 9.
void MsgboxMgr::updateMsgBoxMap() {
    for (auto held = m_heldEntries.begin(); held != m_heldEntries.end();) {
        if (isPauseMsgBoxByType(held->first.type))
            ++held;
        else
            m_queue.insert(m_heldEntries.extract(held++));
    }
}

} // namespace qf
