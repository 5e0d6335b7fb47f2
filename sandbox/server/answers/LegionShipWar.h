#pragma once

#include <cstdint>
#include <vector>

namespace qf {

class Sandbox;

/// The transport-and-rob war of the sandbox's world: a window placed on the clock at its first question, five guilds
/// in it (the first account's among them), the player's ships that arrive by the clock, and a match value for each
/// guild that may be robbed. A test places it otherwise before the launch.
struct ShipWarWorld {
    enum class Phase { Before, Running, Ending, Over };

    static constexpr int64_t kWindowSeconds = 4 * 60 * 60;
    /// Where the window stands when it is placed: an hour before, an hour into, moments before its end, or an hour
    /// after it.
    static constexpr int64_t kHour = 60 * 60;
    static constexpr int64_t kEndingSeconds = 10;
    /// When a window ends, the next begins this much later.
    static constexpr int64_t kBetweenWars = 20 * kHour;
    /// Just after a window ends the server still counts its booty, and asks to be asked again.
    static constexpr int64_t kCountingSeconds = 3;

    struct Ship {
        int32_t id = 0;
        int64_t endTime = 0;
        int32_t power = 0;
        int32_t treasure = 0;
        int32_t heroType = 0;
        int32_t heroLevel = 0;
        bool failed = false;
        bool arrived = false; ///< Its arrival was told.
        int64_t heroUuid = 0;
        std::vector<int64_t> cardUuids;
        std::vector<int32_t> artifactDefIds;
    };

    Phase firstPhase = Phase::Running;
    /// The player has joined already: of his three ships one arrived, one was robbed and one is on the way.
    bool joined = false;
    bool isPlaced = false;
    /// Its end is not told: it was over already when placed.
    bool isOverWhenPlaced = false;
    int64_t start = 0;
    int64_t end = 0;
    /// The main information is asked again until then.
    int64_t countingUntil = 0;
    int32_t treasure = 1'200;
    int32_t treasureRank = 3;
    int32_t robbed = 0;
    std::vector<Ship> ships;

    void placeOnce(int64_t now);
    /// The window that ran out is over: the next one is placed, nobody has joined it yet, and no ship is out.
    void closeWindow();
    int32_t shipsOnTheWay(int64_t now) const;
};

ShipWarWorld& shipWarOf(Sandbox& sandbox);

} // namespace qf
