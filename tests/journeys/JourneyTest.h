#pragma once

#include "base/Clock.h"
#include "game/common/model/ScreenId.h"
#include "hosts/desktop/driver/Driver.h"
#include "hosts/desktop/driver/LaunchErrors.h"
#include "platform/edition/Edition.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/TempFolder.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace qf {

class DesktopApp;
class MessageServer;
class Sandbox;

/// The real application against a sandbox of its own, played by the driver on a manual clock. The sandbox settles
/// before each frame, so a journey runs the same way every time. A verb that fails, fails the test.
///
///     TEST_F(ShopJourney, BuysAPack) {
///         sandbox().state<ShopState>().cash = 100;
///         ASSERT_TRUE(launch());
///         open(ScreenId::Mall);
///         tap("PanelShopItem/m_BtnBuy");
///         expect("m_LblCash", "20");
///     }
class JourneyTest : public testing::Test {
public:
    JourneyTest();
    ~JourneyTest() override;

    // Set these before the first call of anything below.

    /// Another language borrows the English content.
    Edition edition{DEVICE_PLATFORM::Android, LANGUAGES::English, ENVIRONMENT::Production, CHANNELS::Default};
    PixelSize deviceSize{1138, 640};
    /// Without it drawing reaches a stub, which is much faster. QUILLFEN_SHOTS in the environment sets it.
    bool needsPixels;

    /// It outlives every launch.
    Sandbox& sandbox();
    /// The sandbox's end of the game's connection.
    MessageServer& server();
    /// Whether the game has made its connection again and awaits no answer any more: the reconnect has brought what the
    /// break had lost. The spinner says nothing of it, since the break has taken it down.
    bool isReconnectedAndAnswered();
    /// The connection breaks, the player takes up the offer to connect again, and the game does: what it had lost on
    /// the way comes again then.
    void breakAndReconnect();
    /// Holds "data/", the application's own folder, which outlives every launch too.
    const TempFolder& folder() const { return m_folder; }

    /// Starts the application, and plays until the player is in the lobby.
    bool launch() { return start() && awaitGame(); }
    /// Only starts it: no frame has run yet.
    bool start();
    /// Runs frames until the way into the game, first or after a restart, has ended.
    bool awaitGame();
    /// Ends the application. It can then be launched again.
    void quit();
    bool relaunch();
    /// Whether the game has asked its host to end it.
    bool hasAskedToEnd() const;

    /// Closes every box and goes back to the lobby.
    bool goToLobby();
    /// Goes to a screen as game code would, and waits for it.
    bool open(ScreenId screen);
    bool awaitScreen(ScreenId screen);

    /// That of the present launch.
    DesktopApp& app();
    /// That of the present launch. Its commonest verbs follow; `tap` first lets a change of screens end.
    Driver& driver();
    bool tap(std::string_view path);
    bool await(std::string_view path) { return driver().await(path); }
    bool awaitGone(std::string_view path) { return driver().awaitGone(path); }
    bool expect(std::string_view path, std::string_view text) { return driver().expect(path, text); }
    bool isShown(std::string_view path) { return driver().find(path) != nullptr; }
    void wait(float seconds) { driver().wait(seconds); }
    void back() { driver().back(); }

    /// Waits for the notice, checks its text where one is given, and taps it away.
    void dismissNotice(std::string_view text = {});
    /// Taps away the notices that come, one after another, and closes a card's box among them, until a moment has
    /// passed with none. It fails if they still come after a dozen. Returns what each of them showed, in turn.
    std::vector<std::string> dismissNotices();
    /// For that long, taps away every notice and card's box that comes: for what plays on by itself and brings its
    /// boxes as it goes, such as a spin of the gamble board. Returns what each of them showed, in turn.
    std::vector<std::string> playOut(float seconds);
    /// Says no to a question, or OK to a message, and taps a notice away: one box of each at most.
    void dismissBoxes();

    /// The path of the item in view, among those of `list` ("list/itemClass[i]"), that shows the card, the hero or the
    /// gem of that instance id; empty when none does, without a failure.
    std::string itemShowing(std::string_view list, std::string_view itemClass, int64_t id);
    /// The same, turning the list's pages with `nextPage` until the item shows; it fails, and is empty, if it never
    /// does.
    std::string itemOf(std::string_view list, std::string_view itemClass, std::string_view nextPage, int64_t id);
    /// Taps `opener`, which opens the hero picker, checks the hero's head there, turning to its page, and confirms;
    /// then waits for the screen that the picker goes back to.
    bool pickHero(std::string_view opener, int64_t heroId);

    /// With `needsPixels`, saves build/<preset>/shots/<suite>.<test>.<name>.png. Otherwise it does nothing.
    void shot(std::string_view name);

private:
    void borrowEnglishContent() const;
    /// Looks at the layout whenever the screen has come to rest, and now and then while it stays at rest.
    void checkAtRest();
    /// Fails once for each fault, however many frames show it.
    void reportLayoutFaults(const std::vector<std::string>& faults);

    /// What every launch logs by design.
    const std::vector<std::unique_ptr<ToleratedError>> m_launchErrors = [] {
        std::vector<std::unique_ptr<ToleratedError>> errors;
        for (const std::string_view text : kLaunchErrors)
            errors.push_back(std::make_unique<ToleratedError>(std::string(text)));
        return errors;
    }();
    /// The time of the sandbox's states made before a launch, and between launches: the one the game starts from, so
    /// that an event the sandbox dates as it makes the player runs when the game looks at it.
    ManualClock m_clock;
    TempFolder m_folder;
    std::unique_ptr<Sandbox> m_sandbox;
    std::unique_ptr<DesktopApp> m_app;
    std::set<std::string> m_layoutFaults;
    /// The frames since the screen came to rest.
    int m_framesAtRest = 0;
};

} // namespace qf
