/*
 * Puts start-up on a scale of rising values from 0 to 100, so a step listed later shows a larger
 * percentage.
 */
#pragma once

#include <cstdint>

namespace qf {

/// The milestones of start-up. Each is also the percentage that the loading screen shows.
enum class LoadingStatus : int32_t {
    Launched = 0,
    StartAssets = 1,
    LoadTables = 5,
    StartHandlers = 9,
    ListBoxes = 10,
    BuildBoxes = 29,
    MakeScreens = 30,
    BuildScreens = 48,
    EndAssets = 49,
    StartServerList = 50,
    EndServerList = 59,
    StartPlatformLogin = 60,
    EndPlatformLogin = 69,
    StartLoginServer = 70,
    // The failures lie inside their phase's range: a failed connection at 78 stays below the
    // phase's end at 79. The game server repeats the same offsets from 80.
    LoginServerStateError = 75,
    LoginServerThreadError = 76,
    LoginServerLoggingIn = 77,
    LoginServerConnectionFailed = 78,
    EndLoginServer = 79,
    StartGameServer = 80,
    GameServerStateError = 85,
    GameServerThreadError = 86,
    GameServerLoggingIn = 87,
    GameServerConnectionFailed = 88,
    EndGameServer = 89,
    StartRoleInfo = 90,
    EndRoleInfo = 95,
    StartTutorial = 96,
    EndTutorial = 99,
    Complete = 100,
};

} // namespace qf
