#pragma once

#include "game/activity/model/ActivityHubRules.h"
#include "game/common/view/ScreenMgr.h"
#include "tests/journeys/JourneyTest.h"

#include <map>

namespace qf {

/// The pictures to take, each with the way to put its subject on the screen. Every screen and box has an entry under
/// its class name, which opens it as it is.
class Gallery {
public:
    /// Called in the game, with nothing else open.
    using Opener = std::function<void(JourneyTest& game)>;
    /// Called once the picture is taken, to give back what the opener took from the game that the later entries of
    /// its test share, such as the gems of an empty bag.
    using Restorer = std::function<void(JourneyTest& game)>;
    struct Entry {
        Opener open;
        Restorer restore;
    };

    /// Replaces the entry of that name, for a window that needs data. Any other name, such as "ScreenDeck.empty",
    /// adds a picture.
    void add(const std::string& name, Opener open, Restorer restore = {}) {
        m_entries.insert_or_assign(name, Entry{std::move(open), std::move(restore)});
    }

    void remove(const std::string& name) { m_entries.erase(name); }

    const std::map<std::string, Entry>& getEntries() const { return m_entries; }

private:
    std::map<std::string, Entry> m_entries;
};

/// For a screen that only another edition makes.
template <class T>
void openForeign(JourneyTest& game) {
    ScreenMgr& screens = *ScreenMgr::getInstance();
    if (!screens.getScreen<T>()) {
        screens.addScreen(makeScreen<T>());
        EXPECT_TRUE(screens.getScreen<T>()->initialize());
    }
    game.open(T::kId);
}

/// How long a sample lets its window come to rest, once its last part is there.
inline constexpr float kRestSeconds = 1;

/// Waits for `ready`, the last part of the picture to come, and lets the window come to rest.
void settle(JourneyTest& game, std::string_view ready, float seconds = kRestSeconds);

/// The server sends the message, and the picture waits for the window that it brings.
void showPushed(JourneyTest& game, const IMsg& message, std::string_view ready, float seconds = kRestSeconds);

/// The box shown as game code shows it, once `ready` is there.
template <class Box>
void showBox(JourneyTest& game, std::string_view ready, float seconds = kRestSeconds) {
    Box::getInstance()->showModal();
    settle(game, ready, seconds);
}

/// A tab of the activity hub, as the sandbox's data fills it, at rest once `ready` is there.
void showHubTab(JourneyTest& game, ActivityHubRules::TAB_ID tab, std::string_view ready);
Gallery::Opener hubTab(ActivityHubRules::TAB_ID tab, std::string_view ready);

/// Every screen that the screen manager holds, opened as it is, under its class name.
void addScreens(Gallery& gallery);
/// Every box that the box manager builds, shown as it is, under its name.
void addBoxes(Gallery& gallery);

/// Ends any fight, closes every box and goes back to the screen `home`, between two entries.
void closeEverything(JourneyTest& game, ScreenId home);

/// See Samples.cpp.
void addAllSamples(Gallery& gallery);

} // namespace qf
