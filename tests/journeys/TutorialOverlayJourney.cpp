/*
 * Checks two ways of guiding the player to one button: a dialog step of PanelTutorial and a bare
 * mask of MaskMgr. In both, a tap on the settings button must change nothing. A tap on the mail
 * button must report the end once, take the overlay away and still open the mail.
 */
#include "base/events/Subscriptions.h"
#include "game/common/view/ScreenMgr.h"
#include "game/lobby/view/MsgBoxMail.h"
#include "game/tutorial/view/MaskMgr.h"
#include "game/tutorial/view/PanelTutorial.h"
#include "gui/core/CoordinateUtil.h"
#include "tests/journeys/JourneyTest.h"

namespace qf {
namespace {

// A step names its target by a dotted path from the root; the driver finds the same button as
// m_PanelSide/m_BtnMail.
constexpr const char* kMailButton = "root.m_PanelSide.m_BtnMail";

/// The lobby on a wide device, where the screens do not begin at the design area's left edge.
class TutorialOverlayJourney : public JourneyTest {
protected:
    void SetUp() override { ASSERT_TRUE(launch()); }

    IWindow* mailButton() { return driver().find("m_PanelSide/m_BtnMail"); }
    Vector3 settingsButton() { return CoordinateUtil::getScreenPositionCenter(driver().find("m_BtnSetting")); }

    IEventDispatcher listener;
    // Built on listener, so it must be declared after it; it is then also destroyed first.
    Subscriptions listening{listener};
    int ends = 0;
};

TEST_F(TutorialOverlayJourney, ADialogStepLetsThePlayerTapOnlyItsTarget) {
    PanelTutorial& panel = *PanelTutorial::getInstance();
    const TutorialConversationData step{.text = "Tap the mail.", .controlPath = kMailButton};
    panel.setupUi(&step);
    panel.show({&listener, [this] { ++ends; }});
    // Without a resolved target the taps below would prove nothing about it.
    ASSERT_TRUE(panel.hasTarget());
    wait(1);

    driver().tapAt(settingsButton());
    wait(0.5f);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::Lobby);

    ASSERT_TRUE(tap("m_PanelSide/m_BtnMail"));
    wait(0.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(panel.getParent(), nullptr);
    EXPECT_TRUE(MsgBoxMail::getInstance()->isShowing());
}

TEST_F(TutorialOverlayJourney, TheMaskTellsOfTheTargetsTapAndLetsTheGameGoOn) {
    MaskMgr& masks = *MaskMgr::getInstance();
    // Listening begins before the mask is shown, so no click can be missed.
    listening.listen(masks, MaskMgrEvent::MASK_CLICK, [this] { ++ends; });
    masks.showMask(mailButton(), mailButton()->getSize(), {}, IMask::MASK_TYPE::Circle);
    wait(0.5f);
    driver().tapAt(settingsButton());
    wait(0.5f);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::Lobby);

    ASSERT_TRUE(tap("m_PanelSide/m_BtnMail"));
    wait(0.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(masks.getCurrentMask(), nullptr);
    EXPECT_TRUE(MsgBoxMail::getInstance()->isShowing());
}

} // namespace
} // namespace qf
