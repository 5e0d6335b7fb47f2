// A player's tap on a screen that has just come in: the screen asks the server for what it shows as its entry ends,
// and the spinner of that request stands over it until the answer comes. A touch begun before the spinner went up
// is taken by it, as every box takes the touch that is under way.

#include "game/common/view/ScreenMgr.h"
#include "gui/core/Screen.h"
#include "gui/core/UiSystem.h"
#include "tests/journeys/JourneyTest.h"

namespace qf {
namespace {

class TapOnArrivalJourney : public JourneyTest {
protected:
    static constexpr float kHoldSeconds = 0.1f;
    static constexpr float kMostSeconds = 1;

    /// Enters the recruit menu from the lobby, and gives the frames run until a finger on its card entry reaches
    /// the entry, at `seconds` after the entry began at the earliest.
    int enterAndReachTheCardEntry(float seconds) {
        EXPECT_TRUE(tap("m_BtnShop"));
        EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::BuyCardNHero);
        int frames = 0;
        for (; frames < seconds / Driver::kFrameSeconds || !reachesTheEntry(); ++frames) {
            if (frames > kMostSeconds / Driver::kFrameSeconds)
                break;
            driver().runFrame();
        }
        return frames;
    }
    /// Once the screen has come in, its listeners included.
    bool reachesTheEntry() {
        IWindow* entry = driver().find(kEntry);
        const Screen* screen = UiSystem::getInstance()->getCurrentScreen();
        return entry && screen && !screen->isEntering() &&
               entry->contains(driver().targetAt(driver().centreOf(*entry)));
    }
    /// As a finger does, it rests a moment on the entry.
    void tapTheEntry() {
        driver().pressAt(driver().centreOf(*driver().find(kEntry)));
        driver().wait(kHoldSeconds);
        driver().release();
        driver().wait(kHoldSeconds);
    }

    static constexpr const char* kEntry = "m_Btn1/m_Button";
};

TEST_F(TapOnArrivalJourney, ATapThatAFingerBeginsOnceAScreenHasComeInIsNeverLost) {
    ASSERT_TRUE(launch());
    // As soon as a finger can reach the entry, and later.
    for (const float seconds : {0.0f, 0.3f, 0.6f}) {
        SCOPED_TRACE(seconds);
        const int frames = enterAndReachTheCardEntry(seconds);
        ASSERT_TRUE(reachesTheEntry()) << "after " << frames << " frames";
        tapTheEntry();
        EXPECT_TRUE(isShown("PanelCardAdvertise")) << "the tap after " << frames << " frames opened the card recruit";
        ASSERT_TRUE(goToLobby());
    }
}

} // namespace
} // namespace qf
