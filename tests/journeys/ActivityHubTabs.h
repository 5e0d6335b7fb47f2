#pragma once

#include "game/activity/model/ActivityHubRules.h"
#include "game/activity/view/ScreenActivity.h"
#include "gui/core/IWindow.h"
#include "tests/journeys/JourneyTest.h"

#include <string>

namespace qf {

/// Taps a tab of the activity hub as a player does: the strip is paged, on and then back, until it can be reached.
inline bool selectHubTab(JourneyTest& game, ActivityHubRules::TAB_ID tab) {
    constexpr int kMostPages = 8;
    const std::string button = "m_TabBar/m_Tab" + std::to_string(static_cast<int>(tab)) + "/m_BtnTab";
    const auto isReachable = [&] {
        IWindow* target = game.driver().find(button);
        IWindow* touched = target ? Driver::targetAt(Driver::centreOf(*target)) : nullptr;
        return touched && target->contains(touched);
    };
    for (const char* arrow : {"m_BtnNext", "m_BtnPrev"}) {
        const auto canPage = [&] {
            IWindow* button = game.driver().find(arrow);
            return button && button->isEnabled();
        };
        for (int page = 0; page < kMostPages && !isReachable() && canPage(); ++page) {
            game.tap(arrow);
            game.wait(0.5f);
        }
    }
    return game.tap(button);
}

/// From the lobby to a tab of the hub. True once `view` shows.
inline bool openHubTab(JourneyTest& game, ActivityHubRules::TAB_ID tab, std::string_view view) {
    return game.tap("m_BtnActivity") && game.awaitScreen(ScreenId::Activity) && selectHubTab(game, tab) &&
           game.await(view);
}

/// Goes to a tab of the hub as game code would. True once `view` shows there.
inline bool goToHubTab(JourneyTest& game, ActivityHubRules::TAB_ID tab, std::string_view view) {
    // Long enough for the tab to ask for its data.
    constexpr float kAskSeconds = 0.5F;
    if (!PanelActivityAll::open(tab) || !game.awaitScreen(ScreenId::Activity))
        return false;
    game.wait(kAskSeconds);
    return game.await(view);
}

} // namespace qf
