/*
 * Runs one sequence of calls on the shared SoundMgr and, after each, compares the tracks that the
 * log reports as started. The steps build on the state left by those before them, so their order
 * matters.
 */
#include "game/common/model/SoundMgr.h"

#include "tests/support/LogGuard.h"

#include <gmock/gmock.h>

#include <functional>

namespace qf {
namespace {

/// The music tracks started since the line of the log at `from`, in order.
std::vector<std::string> tracksStartedSince(size_t from) {
    constexpr std::string_view kStarted = "start play bgm ";
    std::vector<std::string> tracks;
    const std::vector<std::string> lines = LogGuard::lines();
    // Lines before `from` belong to earlier steps. The track name is whatever follows the marker,
    // up to the end of its line.
    for (size_t index = from; index < lines.size(); ++index) {
        if (const size_t at = lines[index].find(kStarted); at != std::string::npos)
            tracks.push_back(lines[index].substr(at + kStarted.size()));
    }
    return tracks;
}

TEST(SoundMgr, TheHighestLayerSoundsAndALayerGoesOnFromItsCurrentTrack) {
    SoundMgr& sound = *SoundMgr::getInstance();
    // A request on a lower layer is kept, not lost: map.mp3 starts nothing while the battle plays,
    // and is heard once the battle layer stops. In the same way, intro.mp3 is asked for with music
    // off and starts when it is turned on.
    const struct {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> started;
    } steps[] = {
        {"a screen's music", [&] { sound.playBgm("screen.mp3"); }, {"screen.mp3"}},
        {"the same again", [&] { sound.playBgm("screen.mp3"); }, {}},
        {"a battle over it", [&] { sound.playBgm("battle.mp3", true, SoundMgr::kBattleLayer); }, {"battle.mp3"}},
        {"another screen under the battle", [&] { sound.playBgm("map.mp3"); }, {}},
        {"the battle's end", [&] { sound.stopBgm(SoundMgr::kBattleLayer); }, {"map.mp3"}},
        {"a layer that holds nothing", [&] { sound.stopBgm(SoundMgr::kBattleLayer); }, {}},
        {"music off", [&] { sound.enableBgm(false); }, {}},
        {"music off while a screen asks", [&] { sound.playBgm2("intro.mp3", "theme.mp3"); }, {}},
        {"music on", [&] { sound.enableBgm(true); }, {"intro.mp3"}},
        // The intro has had its turn: the list stands on its second track.
        {"back from the background", [&] { sound.pause(), sound.resume(); }, {"theme.mp3"}},
        {"the screen's music stopped", [&] { sound.stopBgm(); }, {}},
        {"and the background again", [&] { sound.pause(), sound.resume(); }, {}},
    };
    for (const auto& [what, act, started] : steps) {
        const size_t from = LogGuard::lines().size();
        act();
        EXPECT_THAT(tracksStartedSince(from), testing::ElementsAreArray(started)) << what;
    }
    // The instance outlives this test, so its state is reset for whatever runs next.
    sound.reset();
}

} // namespace

} // namespace qf
