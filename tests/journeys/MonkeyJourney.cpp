#include "game/common/model/MsgDelayMgr.h"
#include "hosts/desktop/driver/Monkey.h"
#include "sandbox/server/Sandbox.h"
#include "tests/journeys/JourneyTest.h"

#include <cstdlib>
#include <sstream>

namespace qf {
namespace {

/// Enough to pass through most screens and boxes of the lobby, in well under a minute.
constexpr uint32_t kShortSeed = 1;
constexpr int kShortSteps = 300;

struct Game {
    uint32_t seed = kShortSeed;
    int steps = kShortSteps;
};

/// QUILLFEN_MONKEY="SEED STEPS" plays a longer game, such as "7 5000".
Game chosenGame() {
    Game run;
    if (const char* chosen = std::getenv("QUILLFEN_MONKEY")) {
        std::istringstream words(chosen);
        words >> run.seed >> run.steps;
    }
    return run;
}

class MonkeyJourney : public JourneyTest {};

TEST_F(MonkeyJourney, ComesBackToTheLobbyAfterRandomPlayOnABadNetwork) {
    const Game game = chosenGame();
    std::vector<std::unique_ptr<ToleratedError>> tolerated;
    for (const std::string_view error : Monkey::toleratedErrors())
        tolerated.push_back(std::make_unique<ToleratedError>(std::string(error)));
    ASSERT_TRUE(launch());

    // A player who leaves the game, or takes the restart that it offers, starts it again and plays on.
    int played = 0;
    int launches = 1;
    int lostAnswers = 0;
    for (uint32_t round = 0; played < game.steps; ++round, ++launches) {
        sandbox().messages().setChaos(game.seed + round);
        Monkey monkey(driver(), game.seed + round);
        played += monkey.play(game.steps - played);
        sandbox().messages().setChaos(std::nullopt);
        const bool isHome = monkey.goHome([this] { return driver().isHome(); });
        if (!isHome) {
            // The spinner of a request whose answer was lost waits for it for ever: only a restart ends it.
            ASSERT_FALSE(MsgDelayMgr::getInstance()->getWaitingMsgIds().empty())
                << "stuck after " << played << " steps:\n"
                << driver().tree();
            ++lostAnswers;
        }
        if (!isHome || hasAskedToEnd())
            ASSERT_TRUE(relaunch()) << "after " << played << " steps";
        ASSERT_TRUE(driver().isHome()) << driver().tree();
    }
    std::cerr << "monkey " << game.seed << ": " << played << " steps in " << launches << " launches, " << lostAnswers
              << " of them after a lost answer\n";
}

} // namespace
} // namespace qf
