#pragma once

#include "game/common/model/ScreenId.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace qf {

class Driver;
struct MonoPolyVault;

/// How a way in touches the game: as a finger does, where one reaches, and waiting no longer than a player would.
namespace monkey {

/// Long enough for a way in to ask for its data and show it.
constexpr float kWayInSeconds = 1;

/// Taps the window where a finger can reach it now; false, with no error, where it cannot. On a bad network a notice
/// or the spinner may stand in the way, and random play then begins wherever the way in stopped.
bool tapIfReachable(Driver& driver, std::string_view path);

/// Waits until it holds, for at most so long; false, with no error, if it never did. A way in gives up there, and
/// random play begins wherever it stopped.
bool waitsFor(Driver& driver, const std::function<bool()>& holds, float seconds);

/// Taps the buttons in turn, each once the answers that the one before asked for have come, or an event it started
/// has played: a button that never comes is passed over.
void tapsInTurn(Driver& driver, const std::vector<std::string_view>& buttons);

bool isOn(ScreenId screen);

/// The cells of the sandbox's board and the throws that reach its events from them: the faces as decimal digits.
namespace Board {
constexpr int16_t kEntry = 15;
constexpr int16_t kBeforeTheTemple = 9;
constexpr int16_t kBeforeTheBoss = 9;
constexpr int32_t kOntoTheTemple = 1;
constexpr int32_t kOntoTheBoss = 23;
/// From the entry onto the cell whose shop sells cards.
constexpr int32_t kOntoTheCardShop = 2;
/// From the entry past the start onto a free plot, where the board asks what to do.
constexpr int32_t kOntoAFreePlot = 23;
constexpr std::string_view kPlay = "m_PanelBottom/m_BtnMatch";
constexpr std::string_view kRoll = "m_BtnRoll";
/// Long enough for the board's loading box, a throw's walk, or a fight's replay.
constexpr float kEventSeconds = 20;
} // namespace Board

/// Onto the board game's board as the player goes there, from its lobby; false where it did not get there.
bool entersTheBoard(Driver& driver, MonoPolyVault& vault, const std::function<void()>& lobbyEntry);

/// On the board, the player stands on that cell, as the server has it, and the next throw is lined up. Only a board at
/// rest is so rewritten: one that waits for a decision, on either side, is left as it is, and false tells so.
bool standOn(Driver& driver, MonoPolyVault& vault, int16_t cell, int32_t faces);

} // namespace monkey
} // namespace qf
