/*
 * Keeps one list of entries, which runAction appends to and systemUpdate steps in order. Ending or
 * removing an action only flags its entry as finished; the next systemUpdate erases flagged
 * entries before it steps the rest. A start or a replay takes the next number from m_runs and
 * records it as the latest for the action's id, and isLatest compares that record with the number
 * carried by an event.
 */
#include "gui/actions/ActionMgr.h"

#include "gui/actions/ActionParser.h"

#include <algorithm>
#include <utility>

// An action's own code, its destructor too, may run and remove actions. Hence the walks by index.

namespace qf {

ActionMgr* ActionMgr::getInstance() {
    static auto* const instance = new ActionMgr;
    return instance;
}

void ActionMgr::terminate() {
    // The list is emptied before the actions are destroyed at the end of the scope, so a
    // destructor that calls back in finds no half-destroyed entries.
    const std::vector<Entry> dropped = std::exchange(m_entries, {});
    m_latestRuns.clear();
}

void ActionMgr::systemUpdate(float dt) {
    const float step = dt * m_fTimeScale;
    dropFinished();
    // The size is read anew on each pass, so an action that another one runs during its step is
    // appended and gets its own first step in the same frame.
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].finished)
            continue;
        if (IAction* action = m_entries[i].action.get())
            action->systemUpdate(step);
        // Looks the entry up by index again, since the step may have run an action and moved the
        // vector's storage.
        if (!m_entries[i].action.isRunning())
            m_entries[i].finished = true;
    }
}

void ActionMgr::dropFinished() {
    // Holds the actions until the list has been erased, so their destructors run against a list
    // that is whole again. The flag survives the move of the action, which is how erase_if still
    // finds the entries.
    std::vector<ActionRef> dropped;
    for (Entry& entry : m_entries) {
        if (entry.finished)
            dropped.push_back(std::move(entry.action));
    }
    if (!dropped.empty())
        std::erase_if(m_entries, [](const Entry& entry) { return entry.finished; });
}

bool ActionMgr::runAction(ActionRef action) {
    const auto isSame = [wanted = action.get()](const Entry& entry) { return entry.action.get() == wanted; };
    if (!action || std::ranges::any_of(m_entries, isSame))
        return false;
    // Stamped before start, so that what start raises already carries the new run number. The
    // action joins the list only once start has returned.
    stamp(*action.get());
    action->start();
    m_entries.push_back({std::move(action)});
    return true;
}

void ActionMgr::playFromStart(IAction& action) {
    const auto entry = std::ranges::find(m_entries, &action, [](const Entry& each) { return each.action.get(); });
    if (entry == m_entries.end()) {
        runAction(action);
        return;
    }
    // Removed or ended since the last update, it runs again in its place. Either way this is a run of its own: what
    // the last run raised may still be on its way.
    entry->finished = false;
    stamp(action);
    action.restart();
}

void ActionMgr::stamp(IAction& action) {
    // The counter is shared by all ids, so no two runs have the same number. If id 7 runs as 4 and
    // later as 9, a late event with run 4 no longer matches.
    action.setRun(action.getId(), ++m_runs);
    if (const ActionId id = action.getId(); id != kNoAction)
        m_latestRuns[id] = m_runs;
}

bool ActionMgr::isLatest(const ActionEvent& event) const {
    const auto latest = m_latestRuns.find(event.tree != kNoAction ? event.tree : event.actionId);
    // An id without a record counts as latest. That covers kNoAction, which stamp does not store,
    // and ids forgotten by terminate.
    return latest == m_latestRuns.end() || latest->second == event.run;
}

ActionId ActionMgr::runWindowAction(IWindow* window, ActionId id) {
    return runLoaded(ActionParser::getInstance()->loadFromWindow(window, id));
}

ActionId ActionMgr::runWindowAction(IWindow* window, std::string_view name, ActionId id) {
    return runLoaded(ActionParser::getInstance()->loadFromId(window, name, id));
}

ActionId ActionMgr::runLoaded(ActionPtr action) {
    // Read before the move, as the pointer is empty afterwards.
    const ActionId id = action ? action->getId() : kNoAction;
    return runAction(std::move(action)) ? id : kNoAction;
}

template <class Predicate>
bool ActionMgr::abortIf(Predicate matches) {
    bool found = false;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].action && matches(m_entries[i])) {
            // Flagged before the abort, so a removal by id or of all actions, made from within
            // abort, skips this entry.
            m_entries[i].finished = true;
            m_entries[i].action->abort();
            found = true;
        }
    }
    return found;
}

bool ActionMgr::removeAction(const IAction* action) {
    return abortIf([&](const Entry& entry) { return entry.action.get() == action; });
}

bool ActionMgr::removeActionById(ActionId id) {
    return abortIf([&](const Entry& entry) { return entry.isLive(id); });
}

bool ActionMgr::removeActionByWindow(const IWindow* window) {
    return abortIf([&](const Entry& entry) { return entry.targets(window); });
}

void ActionMgr::removeAllActions() {
    abortIf([](const Entry& entry) { return !entry.finished; });
}

bool ActionMgr::isActionRunning(ActionId id) const {
    return std::ranges::any_of(m_entries, [&](const Entry& entry) { return entry.isLive(id); });
}

bool ActionMgr::isSteady(ActionId apartFrom) const {
    return std::ranges::none_of(m_entries, [&](const Entry& entry) {
        return !entry.finished && entry.action.isRunning() && !entry.action->isSteady() &&
               (apartFrom == kNoAction || entry.action->getId() != apartFrom);
    });
}

bool ActionMgr::isActionRunningByWindow(const IWindow* window) const {
    return std::ranges::any_of(m_entries, [&](const Entry& entry) { return entry.targets(window); });
}

} // namespace qf
