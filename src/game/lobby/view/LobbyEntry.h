#pragma once

#include "game/common/model/FunctionId.h"
#include "game/common/model/ScreenId.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qf {

enum class LobbyPlace {
    Scene,   ///< A landmark, which the lobby's layout draws under the entry's id.
    Bar,     ///< Along the bottom; there is room for seven.
    Side,    ///< Down the left edge; for four.
    Events,  ///< Under the title bar; for sixteen.
    Menu,    ///< On the menu screen.
    Portals, ///< On the screen of the secret portals.
    Travel,  ///< In the map entrance box.
};

/// A way from the lobby or one of its menus into a feature. app/lists/LobbyEntries.cpp lists them all. While they show,
/// the views ask each of the questions below once a second, so a module need not tell them of a change.
struct LobbyEntry {
    LobbyPlace place{};
    /// Of its button, for tutorials and journeys.
    std::string_view id;
    std::string_view labelKey;
    /// A piece.
    std::string_view icon;
    /// For a picture that changes; unless empty, its piece stands in place of `icon`.
    std::function<std::string()> currentIcon;

    /// It appears once this screen exists, and leads there unless it has `open` or a `function`.
    ScreenId screen = ScreenId::None;
    /// It is locked with this function, and opens it through ModuleMgr unless it has `open`.
    std::optional<E_FUNCTION_ID> function;
    std::function<void()> open;

    /// For a feature that comes and goes.
    std::function<bool()> isOffered;
    /// How many things wait there.
    std::function<int()> badge;
    /// While true its picture swells and shrinks, to call the player there.
    std::function<bool()> beckons;
    /// Rich text, such as a countdown: over the picture of a sign that has room for it, beside the name; on any other,
    /// unless empty, in place of the name.
    std::function<std::string()> caption;
    /// Runs whenever the player comes to its place: the moment to ask the server for what the badge needs.
    std::function<void()> onEnter;
    /// `onEnter` runs through a broken connection as well, its request held until the session is open again, for what
    /// the reconnect does not bring of itself.
    bool asksThroughBreak = false;

    bool isAvailable() const;
    bool isLocked() const;
    /// Goes there, or explains the lock.
    void follow() const;
};

/// The entries of the running application.
namespace LobbyEntries {

void set(std::vector<LobbyEntry> entries);
/// In the order of the list.
std::vector<const LobbyEntry*> at(LobbyPlace place);
/// For an entry that leads to a place of further entries.
bool isAnyAvailable(LobbyPlace place);
int sumBadges(LobbyPlace place);

} // namespace LobbyEntries
} // namespace qf
