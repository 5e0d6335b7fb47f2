#include "game/lobby/model/PlayerSettings.h"
#include "game/tower/model/HandlerPveBuff.h"
#include "protocol/messages/Buffs.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Tower.h"
#include "tests/journeys/LoginJourney.h"

namespace qf {
namespace {

// The sample's slots: Stone Skin runs at level 2, Sharp Blades and Iron Will wait, War Cry runs at a level that the
// tables do not know.
constexpr std::string_view kBlades = "m_ListPVEBuffItem/PanelEventPVEBuffItem[1]";
constexpr std::string_view kWarCry = "m_ListPVEBuffItem/PanelEventPVEBuffItem[3]";

class PveBuffJourney : public LoginJourney {
protected:
    /// `asks`: whether a purchase is confirmed first, as the device's setting says.
    void openBuffs(bool asks = true, int64_t cash = 200) {
        playerOf(sandbox()).balances[money_type::Cash] = cash;
        ASSERT_TRUE(launch());
        PlayerSettings::setPveBuffChargeWarn(asks);
        ASSERT_TRUE(await("m_BtnPveBuff"));
        wait(1);
        tap("m_BtnPveBuff");
        ASSERT_TRUE(await(kWarCry));
        wait(1);
    }

    std::string row(std::string_view path, std::string_view control) {
        return std::string(path) + "/" + std::string(control);
    }

    bool isShownAndEnabled(std::string_view path) {
        const IWindow* window = driver().find(path);
        return window && window->isEnabled();
    }

    int64_t cash() { return playerOf(sandbox()).balances[money_type::Cash]; }
};

TEST_F(PveBuffJourney, ABuffIsActivatedCountsDownAndIsLevelledUp) {
    openBuffs();
    shot("buffs");
    EXPECT_TRUE(expect(row(kBlades, "m_RLTime"), "Not active"));
    tap(row(kBlades, "m_BtnActivation"));
    ASSERT_TRUE(awaitQuestion("Spend 30 diamonds on Sharp Blades?"));
    // Ticked, the question is not asked again.
    tap("m_BtnDoNotRemind");
    answer("m_BtnYes");
    ASSERT_TRUE(driver().awaitThat("the blessing", [this] { return cash() == 170; }));
    // The game's clock counts whole seconds from the last heartbeat, so it may stand up to a second behind the
    // server's stamp: two seconds on, the count-down has begun whatever the phase.
    wait(2);
    EXPECT_FALSE(PlayerSettings::getPveBuffChargeWarn());
    // Two hours from its activation, counting down.
    EXPECT_TRUE(driver().awaitThat("the countdown", [this] {
        return driver().find(row(kBlades, "m_RLTime"))->getShownText().find("01:59:5") != std::string::npos;
    }));
    shot("activated");
    const std::string before = driver().find(row(kBlades, "m_RLTime"))->getShownText();
    wait(3);
    EXPECT_NE(driver().find(row(kBlades, "m_RLTime"))->getShownText(), before);

    tap(row(kBlades, "m_BtnReset"));
    ASSERT_TRUE(driver().awaitThat("the level-up", [this] { return cash() == 170 - 12; }));
    wait(0.5f);
    shot("levelled up");
    EXPECT_TRUE(expect(row(kBlades, "m_Panel/m_RLEffect"), "10%"));
    EXPECT_EQ(HandlerPveBuff::getInstance()->getBuffInfoByType(2)->level, 2);
    EXPECT_THAT(server().received<MsgLevelupBuffSlotReq>(), testing::SizeIs(1));
}

// The sample's buff types are 1, 2, 3 and 5: the last row, War Cry's, counts down as the others do.
TEST_F(PveBuffJourney, TheRowOfATypeAfterAGapInTheTypesCountsDown) {
    openBuffs();
    const std::string before = driver().find(row(kWarCry, "m_RLTime"))->getShownText();
    EXPECT_NE(before.find(':'), std::string::npos) << before;
    wait(3);
    EXPECT_NE(driver().find(row(kWarCry, "m_RLTime"))->getShownText(), before);
}

TEST_F(PveBuffJourney, AFailedLevelUpSaysSoAndAnUnknownLevelOffersNone) {
    buffsOf(sandbox()).failsNextLevelUp = true;
    openBuffs(false);
    EXPECT_FALSE(isShownAndEnabled(row(kWarCry, "m_BtnReset")));
    tap(row("m_ListPVEBuffItem/PanelEventPVEBuffItem[0]", "m_BtnReset"));
    dismissNotice("did not grow");
    EXPECT_EQ(HandlerPveBuff::getInstance()->getBuffInfoByType(1)->level, 2);
    // The box stays usable: the next try takes.
    tap(row("m_ListPVEBuffItem/PanelEventPVEBuffItem[0]", "m_BtnReset"));
    ASSERT_TRUE(driver().awaitThat("the level-up",
                                   [] { return HandlerPveBuff::getInstance()->getBuffInfoByType(1)->level == 3; }));
}

TEST_F(PveBuffJourney, TooLittleCashOffersMoreAndSendsNothing) {
    // Sharp Blades costs 30.
    openBuffs(true, 29);
    tap(row(kBlades, "m_BtnActivation"));
    ASSERT_TRUE(awaitQuestion("You do not have enough diamonds"));
    shot("short of cash");
    answer("m_BtnClose");
    wait(0.5f);
    EXPECT_THAT(server().received<MsgActivateBuffSlotReq>(), testing::IsEmpty());
    EXPECT_TRUE(isShownAndEnabled(row(kBlades, "m_BtnActivation")));
    EXPECT_EQ(cash(), 29);
}

TEST_F(PveBuffJourney, ARefusedActivationLeavesTheRowWaitingAndTheNextTryTakes) {
    openBuffs(false);
    server().refuseOnce<MsgActivateBuffSlotReq, MsgActivateBuffSlotResult>(PlainResult::Failed);
    tap(row(kBlades, "m_BtnActivation"));
    wait(1);
    EXPECT_THAT(server().received<MsgActivateBuffSlotReq>(), testing::SizeIs(1));
    EXPECT_TRUE(expect(row(kBlades, "m_RLTime"), "Not active"));
    EXPECT_TRUE(isShownAndEnabled(row(kBlades, "m_BtnActivation")));
    tap(row(kBlades, "m_BtnActivation"));
    ASSERT_TRUE(driver().awaitThat("the blessing", [this] { return isShown(row(kBlades, "m_BtnReset")); }));
    EXPECT_EQ(cash(), 170);
}

// An activation that is never answered holds nothing: no spinner, and the row offers the activation again.
TEST_F(PveBuffJourney, AnActivationWhoseAnswerIsLostPutsUpNoSpinnerAndCanBeTriedAgain) {
    openBuffs(false);
    server().once([](Session&, const MsgActivateBuffSlotReq&) {});
    tap(row(kBlades, "m_BtnActivation"));
    wait(1);
    EXPECT_FALSE(isShown("PanelProgress"));
    ASSERT_TRUE(isShownAndEnabled(row(kBlades, "m_BtnActivation")));
    tap(row(kBlades, "m_BtnActivation"));
    ASSERT_TRUE(driver().awaitThat("the blessing", [this] { return isShown(row(kBlades, "m_BtnReset")); }));
    EXPECT_THAT(server().received<MsgActivateBuffSlotReq>(), testing::SizeIs(2));
    EXPECT_EQ(cash(), 170);
}

} // namespace
} // namespace qf
