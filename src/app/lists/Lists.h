#pragma once

// Everything that the game is made of, in the order in which it starts. Each list is a file of this folder, one row a
// line. See docs/modules.md.

#include "game/common/model/ModuleMgr.h"
#include "game/common/view/ScreenMgr.h"

#include <vector>

namespace qf {

class IBaseConfig;
class IMsgHandler;
class MsgboxMgr;
class TimeLine;
class UiParser;
struct LobbyEntry;

/// Initialised and reset in this order, and terminated in the reverse.
std::vector<IBaseConfig*> listTables();
/// Likewise.
std::vector<IMsgHandler*> listHandlers();

void addBoxes(MsgboxMgr& boxes);
std::vector<ScreenFactory> listScreens();
std::vector<ModuleMgr::Opener> listFunctionOpeners();
std::vector<LobbyEntry> listLobbyEntries();
/// The classes that layouts may name, and the game's own elements of action files.
void addWindowClasses(UiParser& reader);
void addActionElements();

/// Gives the models the boxes, screens and flows of the views that they tell of (ViewHooks.cpp).
void connectViews();

// The managers that exist from the first frame on (Services.cpp).
void initializeServices();
void resetServices();
void terminateServices();

// The way into the game (StartSteps.cpp).

/// The screens that this edition shows before the others exist.
std::vector<ScreenFactory> listStartupScreens();
void addLaunchSteps(TimeLine& chain, bool serverChooser);
/// From the server list to the lobby. A restart runs these again.
void addStartGameSteps(TimeLine& chain, bool relogin);

/// What the modules ask of the server before the lobby opens.
void sendFirstRequests();

} // namespace qf
