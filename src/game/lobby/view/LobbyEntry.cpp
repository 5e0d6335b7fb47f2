/*
 * Holds the list of ways out of the lobby and answers the views' questions about it. set replaces
 * the whole list, at picks out the entries of one place, and the sums and checks build on at.
 * follow decides whether an entry is opened by ModuleMgr, by its own callback or by pushing its
 * screen.
 */
#include "game/lobby/view/LobbyEntry.h"

#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/ModuleMgr.h"
#include "game/common/view/ScreenMgr.h"

#include <algorithm>

namespace qf {
namespace {

std::vector<LobbyEntry>& allEntries() {
    static std::vector<LobbyEntry> entries;
    return entries;
}

} // namespace

// Both conditions must hold; an entry with neither a screen nor isOffered is available throughout.
bool LobbyEntry::isAvailable() const {
    return (screen == ScreenId::None || ScreenMgr::getInstance()->getScreenById(screen)) && (!isOffered || isOffered());
}

bool LobbyEntry::isLocked() const {
    return function && !FunctionLockConfig::getInstance()->isOpen(*function);
}

void LobbyEntry::follow() const {
    // ModuleMgr takes every locked entry, even one with its own open, and every entry that has a
    // function but no open.
    if (function && (!open || isLocked())) {
        ModuleMgr::getInstance()->openFunctionById(*function);
        return;
    }
    // Only an unlocked entry with its own open gets here with a function. It bypasses ModuleMgr,
    // so FunctionLockConfig is told directly.
    if (function)
        FunctionLockConfig::getInstance()->setFunctionOpen(*function);
    if (open)
        open();
    else
        ScreenMgr::getInstance()->pushScreen(screen);
}

void LobbyEntries::set(std::vector<LobbyEntry> entries) {
    allEntries() = std::move(entries);
}

// The pointers lead into the stored list, so they hold only until the next set.
std::vector<const LobbyEntry*> LobbyEntries::at(LobbyPlace place) {
    std::vector<const LobbyEntry*> found;
    for (const LobbyEntry& entry : allEntries()) {
        if (entry.place == place)
            found.push_back(&entry);
    }
    return found;
}

bool LobbyEntries::isAnyAvailable(LobbyPlace place) {
    return std::ranges::any_of(at(place), &LobbyEntry::isAvailable);
}

int LobbyEntries::sumBadges(LobbyPlace place) {
    int sum = 0;
    for (const LobbyEntry* entry : at(place)) {
        // Badges of 2 and 3 add up to 2 if the second entry is locked, matching what its button
        // shows.
        if (entry->badge && entry->isAvailable() && !entry->isLocked())
            sum += entry->badge();
    }
    return sum;
}

} // namespace qf
