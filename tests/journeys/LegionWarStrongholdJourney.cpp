#include "game/common/model/ScreenId.h"
#include "game/legion/model/HandlerLegion.h"
#include "game/legionwar/model/NewWarRules.h"
#include "game/legionwar/view/HoldPoint.h"
#include "game/legionwar/view/PanelLegionNewWar.h"
#include "game/lobby/view/ScreenLobby.h"
#include "game/role/model/HandlerRole.h"
#include "game/social/view/MsgBoxChat.h"
#include "protocol/messages/GuildWarHolds.h"
#include "protocol/messages/GuildWarTroops.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/answers/LegionWar.h"
#include "tests/journeys/JourneyTest.h"

namespace qf {
namespace {

using R = E_GUILD_WAR_RESPONSE;
constexpr const char* kHolds = "m_PanelWarNew/m_PanelNewWarMap/m_PanelHold/HoldPoint";
constexpr const char* kDetail = "MsgBoxLegionNewWarHoldDetail";
constexpr int32_t kWildOutpost = 1;
constexpr int32_t kOwnWatchtower = 3;
constexpr int32_t kWolvesMill = 4;
constexpr int32_t kFoughtOver = 5;
constexpr int32_t kOaksFort = 6;
constexpr int32_t kWildShrine = 7;
constexpr int32_t kOwnCitadel = 8;
constexpr int32_t kHomeTroop = 11;

struct ServerPlace {
    int32_t x;
    int32_t y;
};

class LegionWarStrongholdJourney : public JourneyTest {
protected:
    bool enterWarPage() {
        return goToLobby() && tap("m_BtnLegion") && awaitScreen(ScreenId::LegionMgr) && tap("m_TabButton1") &&
               await(std::string(kHolds) + "[7]");
    }

    PanelLegionNewWar& page() { return *dynamic_cast<PanelLegionNewWar*>(driver().find("m_PanelWarNew")); }

    /// Scrolls the map to the stronghold and taps it, as a player would; its detail box opens.
    bool openHold(int32_t holdId) {
        const HoldPointCfg* hold = legion().getNewWarHoldPoint(holdId);
        if (!hold)
            return false;
        // The page scrolls to a stronghold of its own choice as it opens: that comes first.
        wait(1);
        page().startLocation(hold->x - NewWarRules::kMapOriginX, hold->y - NewWarRules::kMapOriginY, false, true);
        wait(1);
        for (int i = 0; i < 8; ++i) {
            const std::string path = std::string(kHolds) + "[" + std::to_string(i) + "]";
            if (const auto* button = dynamic_cast<const HoldPoint*>(driver().find(path));
                button && button->getHoldId() == holdId)
                return tap(path) && await(std::string(kDetail) + "/m_BtnAttack");
        }
        return false;
    }

    HandlerLegion& legion() { return *HandlerLegion::getInstance(); }
    bool answerYes() { return await("MsgBoxCommon/m_BtnYes") && tap("MsgBoxCommon/m_BtnYes"); }
};

// A protected stronghold refuses the attack with its reason, and the box stays; another's stronghold within reach
// takes a troop from the choice, which is refused once by the server and then marches, counting down.
TEST_F(LegionWarStrongholdJourney, ATroopIsSentToAStrongholdWithinReachAndAProtectedOneRefusesIt) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterWarPage());
    ASSERT_TRUE(openHold(kOaksFort));
    expect(std::string(kDetail) + "/m_LblTitle", "Fort 6");
    expect(std::string(kDetail) + "/m_PanelBase/m_LblAttr1", "Silver Oaks");
    ASSERT_TRUE(tap(std::string(kDetail) + "/m_BtnAttack"));
    wait(0.5f);
    dismissNotice("under protection");
    EXPECT_TRUE(isShown(std::string(kDetail) + "/m_BtnAttack")) << "the box stays";
    tap(std::string(kDetail) + "/m_BtnClose");
    ASSERT_TRUE(awaitGone(kDetail));

    ASSERT_TRUE(openHold(kWolvesMill));
    expect(std::string(kDetail) + "/m_PanelBase/m_LblName", "Mill 4");
    EXPECT_FALSE(isShown(std::string(kDetail) + "/m_PanelBase/m_BtnAband")) << "not the guild's own";
    shot("detail");
    server().refuseOnce<MsgGuildWarFightReq, MsgGuildWarFightRes>(R::HoldCannotBeAttacked);
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(tap(std::string(kDetail) + "/m_BtnAttack"));
        ASSERT_TRUE(awaitScreen(ScreenId::LegionNewWarSelectGroup));
        const std::string select = "m_PanelMyGroup/m_LstMyGroup/PanelLegionNewWarGroupItem[0]/m_PanelTroop/m_BtnSelect";
        ASSERT_TRUE(await(select));
        ASSERT_TRUE(tap(select));
        ASSERT_TRUE(answerYes());
        ASSERT_TRUE(awaitScreen(ScreenId::LegionMgr));
        ASSERT_TRUE(await(std::string(kDetail) + "/m_BtnAttack")) << "the box of the stronghold comes back";
        wait(0.5f);
        dismissNotices();
    }
    const auto& fights = server().received<MsgGuildWarFightReq>();
    ASSERT_EQ(fights.size(), 2U);
    EXPECT_EQ(fights.back().holdId, kWolvesMill);
    EXPECT_EQ(fights.back().troopId, kHomeTroop);
    ASSERT_TRUE(driver().awaitThat("the march", [&] {
        const GuildWar_Troop_Summary* troop = legion().getMyCardGroup(kHomeTroop);
        return troop && troop->status == TroopState::Marching && troop->holdId == kWolvesMill;
    }));
}

// A stronghold beyond the guild's limit refuses a rally with its reason; one of the guild's own takes a rally for the
// second gathering time; where Morwen rallies already, the refusal offers to join hers, which leads to the guild's
// calls.
TEST_F(LegionWarStrongholdJourney, ARallyIsCalledAndAnExistingOneIsOfferedInstead) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterWarPage());
    ASSERT_TRUE(openHold(kWildShrine));
    ASSERT_TRUE(tap(std::string(kDetail) + "/m_BtnGather"));
    wait(0.5f);
    dismissNotice();
    EXPECT_FALSE(isShown("MsgBoxLegionNewWarGather"));
    tap(std::string(kDetail) + "/m_BtnClose");
    ASSERT_TRUE(awaitGone(kDetail));

    ASSERT_TRUE(openHold(kOwnCitadel));
    ASSERT_TRUE(tap(std::string(kDetail) + "/m_BtnGather"));
    ASSERT_TRUE(await("MsgBoxLegionNewWarGather/m_BtnOK"));
    expect("MsgBoxLegionNewWarGather/m_TabBar", "20 min");
    shot("rally");
    ASSERT_TRUE(tap("MsgBoxLegionNewWarGather/m_TabBar/TabButton[1]"));
    ASSERT_TRUE(tap("MsgBoxLegionNewWarGather/m_BtnOK"));
    wait(0.5f);
    dismissNotice("rally is called");
    const auto& calls = server().received<MsgGuildWarReinforcementsReq>();
    ASSERT_EQ(calls.size(), 1U);
    EXPECT_EQ(calls.back().holdId, kOwnCitadel);
    EXPECT_EQ(calls.back().durationIndex, 1);
    tap(std::string(kDetail) + "/m_BtnClose");
    ASSERT_TRUE(awaitGone(kDetail));

    ASSERT_TRUE(openHold(kWolvesMill));
    ASSERT_TRUE(tap(std::string(kDetail) + "/m_BtnGather"));
    ASSERT_TRUE(tap("MsgBoxLegionNewWarGather/m_BtnOK"));
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    expect("MsgBoxCommon", "Morwen is already rallying");
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(awaitScreen(ScreenId::LegionNewWarMilitary));
    ASSERT_TRUE(await("m_PanelLegionGroup/m_LstLegionGroup/PanelLegionNewWarGatherItem[0]"));
    EXPECT_FALSE(isShown(kDetail)) << "the stronghold's box does not stand over the guild's calls";
    shot("joining");
}

// The garrison of the monsters' outpost: scouting a monster troop costs diamonds, asked first; the guild's own
// stronghold shows its member's troop, whose deck opens at once.
TEST_F(LegionWarStrongholdJourney, TheGarrisonShowsMonstersForAPriceAndMembersAtOnce) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterWarPage());
    ASSERT_TRUE(openHold(kWildOutpost));
    ASSERT_TRUE(tap(std::string(kDetail) + "/m_BtnTeam"));
    const std::string row = "MsgBoxLegionNewWarHoldTeam/m_Panel/m_LstTeam/PanelLegionNewWarHoldTeamItem";
    ASSERT_TRUE(await(row + "[1]"));
    expect(row + "[0]/m_Panel1/m_LblName", "Marsh Troll");
    EXPECT_FALSE(isShown(row + "[0]/m_Panel0")) << "nobody attacks it";
    EXPECT_TRUE(isShown("MsgBoxLegionNewWarHoldTeam/m_Panel/m_Picture1"));
    shot("monsters");
    const int64_t cash = HandlerRole::getInstance()->getCash();
    ASSERT_TRUE(tap(row + "[0]/m_Panel1/m_BtnDeck"));
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    EXPECT_TRUE(expect("MsgBoxCommon", "Scout this troop's deck for 10 diamonds?"));
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(await("MsgBoxPlayerInfo"));
    wait(1);
    EXPECT_EQ(HandlerRole::getInstance()->getCash(), cash - 10) << "the scout is paid";
    expect("MsgBoxPlayerInfo/m_LblPlayerName", "Marsh Troll");
    const IWindow* secondRow = driver().find(row + "[1]");
    EXPECT_EQ(server().received<MsgGuildWarMonsterDetailReq>().back().monsterId, kWildOutpost);
    for (int box = 0; box < 3 && (isShown("MsgBoxPlayerInfo") || isShown(kDetail)); ++box) {
        back();
        wait(0.5f);
    }
    ASSERT_TRUE(awaitGone(kDetail));

    ASSERT_TRUE(openHold(kOwnWatchtower));
    ASSERT_TRUE(tap(std::string(kDetail) + "/m_BtnTeam"));
    // It shows the last garrison until this one's comes.
    ASSERT_TRUE(driver().awaitThat("the garrison", [&] {
        const auto& asked = server().received<MsgGuildWarHoldTroopsReq>();
        return !asked.empty() && asked.back().holdId == kOwnWatchtower;
    }));
    wait(0.5f);
    ASSERT_TRUE(awaitGone(row + "[1]"));
    expect(row + "[0]/m_Panel1/m_LblName", "Morwen");
    EXPECT_EQ(driver().find(row + "[0]"), secondRow) << "a shorter garrison gives up its first rows";
    ASSERT_TRUE(tap(row + "[0]/m_Panel1/m_BtnDeck"));
    ASSERT_TRUE(await("MsgBoxPlayerInfo"));
    EXPECT_FALSE(isShown("MsgBoxCommon")) << "a member's troop is free to see";
    wait(1);
    expect("MsgBoxPlayerInfo/m_LblPlayerName", "Morwen");
    EXPECT_EQ(server().received<MsgGuildWarTroopDetailReq>().size(), 1U);
}

// The state line counts down to the end of whatever state the stronghold is in, so its caption names no one state:
// a stronghold in battle must not read as protected.
TEST_F(LegionWarStrongholdJourney, TheStateLineReadsRightInBattleAndUnderProtection) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterWarPage());
    for (const int32_t holdId : {kFoughtOver, kOaksFort}) {
        SCOPED_TRACE(holdId);
        ASSERT_TRUE(openHold(holdId));
        EXPECT_TRUE(expect(std::string(kDetail) + "/m_PanelBase/m_LblStateCaption", "Ends in"));
        tap(std::string(kDetail) + "/m_BtnClose");
        ASSERT_TRUE(awaitGone(kDetail));
    }
}

// The box lists what the stronghold pays out, a card among it, for looking at only: a tap opens no card.
TEST_F(LegionWarStrongholdJourney, AStrongholdsRewardsAreShownAndATapOnOneOpensNothing) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterWarPage());
    ASSERT_TRUE(openHold(kOwnWatchtower));
    const std::string card = std::string(kDetail) + "/m_PanelReward/m_LstReward/ButtonReward[0]";
    ASSERT_TRUE(await(card));
    ASSERT_TRUE(tap(card));
    wait(0.5f);
    EXPECT_FALSE(isShown("MsgBoxCardView"));
    EXPECT_TRUE(isShown(std::string(kDetail) + "/m_BtnAttack"));
}

// The war page's chat button opens the chat on the guild's tab, and a stronghold's share puts the stronghold into its
// line; both slide the chat in to where the lobby's page stands, under the guild's screen.
TEST_F(LegionWarStrongholdJourney, TheWarsChatAndAStrongholdsShareSlideInToTheLobbysPage) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterWarPage());
    const std::optional<Vector3> lobby = ScreenLobby::findPanelPosition();
    ASSERT_TRUE(lobby);
    MsgBoxChat& chat = *MsgBoxChat::getInstance();
    const auto restsAtTheLobbysPage = [&](std::string_view opener) {
        ASSERT_TRUE(await("MsgBoxChat/m_EditBox")) << opener;
        wait(MsgBoxChat::kSlideSeconds + 0.2f);
        EXPECT_EQ(chat.getPosition().x, lobby->x) << opener;
        EXPECT_EQ(chat.getPosition().y, lobby->y) << opener;
    };
    ASSERT_TRUE(tap("m_PanelWarNew/m_BtnChat"));
    restsAtTheLobbysPage("the war's chat");
    EXPECT_EQ(chat.getCurrentChannel(), static_cast<int32_t>(E_CHAT_CHANNEL::Guild));
    chat.closeModal();
    ASSERT_TRUE(awaitGone("MsgBoxChat"));

    ASSERT_TRUE(openHold(kOwnWatchtower));
    ASSERT_TRUE(tap(std::string(kDetail) + "/m_BtnShare"));
    restsAtTheLobbysPage("the stronghold's share");
    expect("MsgBoxChat/m_EditBox", legion().getNewWarHoldPoint(kOwnWatchtower)->name);
}

} // namespace
} // namespace qf
