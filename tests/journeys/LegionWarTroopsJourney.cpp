#include "game/cards/model/HandlerCardsInfo.h"
#include "game/common/model/AwaitedRequests.h"
#include "game/common/model/ScreenId.h"
#include "game/common/view/ScreenMgr.h"
#include "game/legion/model/HandlerLegion.h"
#include "game/legionwar/model/LegionConfig.h"
#include "game/legionwar/view/PanelLegionNewWarOptionGroup.h"
#include "game/legionwar/view/ScreenLegionNewWarMilitary.h"
#include "game/role/model/HandlerRole.h"
#include "protocol/messages/GuildWarHolds.h"
#include "protocol/messages/GuildWarTroops.h"
#include "protocol/messages/Session.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/LegionWar.h"
#include "tests/journeys/HeroCopies.h"
#include "tests/support/Deliver.h"
#include "tests/support/Matchers.h"

namespace qf {
namespace {

using R = E_GUILD_WAR_RESPONSE;
constexpr const char* kOwnRows = "m_PanelMyGroup/m_LstMyGroup/PanelLegionNewWarGroupItem";
constexpr const char* kGuildRows = "m_PanelLegionGroup/m_LstLegionGroup";
constexpr int32_t kHomeTroop = 11;
constexpr int32_t kMorwensCall = 31;
constexpr float kLinkInset = 20;

class LegionWarTroopsJourney : public JourneyTest {
protected:
    /// From the lobby's guild building, through the war's map, to the military screen.
    bool enterMilitary() {
        return goToLobby() && tap("m_BtnLegion") && awaitScreen(ScreenId::LegionMgr) && tap("m_TabButton1") &&
               await("m_PanelWarNew/m_PanelNewWarMap/m_PanelHold/HoldPoint[0]") && tap("m_PanelWarNew/m_BtnDetail") &&
               awaitScreen(ScreenId::LegionNewWarMilitary) && await(row(kOwnRows, 3));
    }

    static std::string row(std::string_view rows, int index) {
        return std::string(rows) + "[" + std::to_string(index) + "]";
    }

    HandlerLegion& legion() { return *HandlerLegion::getInstance(); }

    const GuildWar_Troop_Summary* myTroop(int32_t troopId) { return legion().getMyCardGroup(troopId); }

    bool answerYes() { return await("MsgBoxCommon/m_BtnYes") && tap("MsgBoxCommon/m_BtnYes"); }

    /// A stronghold's link is the label's text, which starts at its left edge.
    bool tapLink(const std::string& label) {
        IWindow* link = driver().find(label);
        if (!link)
            return false;
        auto onLink = link->getSize() / 2;
        onLink.x = kLinkInset;
        driver().tapAt(link->toScreen(onLink));
        return true;
    }
};

// The war's copies in three parts, each a while behind the one before: nothing waits for them, so no spinner stands
// over the guild's screen meanwhile, and every part's copies are kept.
TEST_F(LegionWarTroopsJourney, TheWarsCopiesThatComeInPartsPutUpNoSpinnerAndAreAllKept) {
    ASSERT_TRUE(launch());
    std::vector<MsgGetGuildWarCardsRes> parts;
    server().once([&](Session& session, const MsgGetGuildWarCardsReq&) {
        parts = warCopiesInParts(sandbox(), 3);
        session.send(parts.front());
    });
    ASSERT_TRUE(goToLobby() && tap("m_BtnLegion") && awaitScreen(ScreenId::LegionMgr));
    ASSERT_TRUE(driver().awaitThat("the first part", [&] { return !parts.empty(); }));
    constexpr float kGapSeconds = 5;
    for (size_t next = 1; next < parts.size(); ++next) {
        wait(kGapSeconds);
        if (next == 1)
            shot("first-part");
        EXPECT_FALSE(isShown("PanelProgress")) << next << " of the parts are there";
        server().push(parts[next]);
    }
    wait(1);
    EXPECT_THAT(server().received<MsgClientReConnect>(), testing::IsEmpty());
    for (const MsgGetGuildWarCardsRes& part : parts) {
        for (const MirroBattleCard& card : part.cards)
            EXPECT_NE(legion().getInstanceID32(card.cardInsId, true), 0) << card.cardInsId;
        for (const MirroBattleHero& hero : part.heroes)
            EXPECT_NE(legion().getInstanceID32(hero.heroInsId, false), 0) << hero.heroInsId;
    }
}

// The player's own troops: one at home, one on its way, two free slots; a troop built in a slot from the war's copies,
// once refused with every slot taken, then built.
TEST_F(LegionWarTroopsJourney, ATroopIsBuiltInAFreeSlotFromTheWarsCopiesAfterARefusal) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterMilitary());
    const std::string home = row(kOwnRows, 0);
    const std::string marching = row(kOwnRows, 1);
    EXPECT_TRUE(isShown(home + "/m_PanelTroop/m_BtnEdit")) << "in the fight a troop at home is edited";
    EXPECT_TRUE(isShown(home + "/m_PanelTroop/m_BtnDismiss"));
    EXPECT_FALSE(isShown(home + "/m_PanelTroop/m_BtnSelect")) << "nothing to send it to";
    EXPECT_TRUE(isShown(marching + "/m_PanelTroop/m_BtnReject"));
    EXPECT_TRUE(isShown(marching + "/m_PanelTroop/m_BtnDeck"));
    expect(marching + "/m_PanelTroop/m_LblPosition", "Mill");
    EXPECT_TRUE(isShown(row(kOwnRows, 2) + "/m_PicBg/m_BtnAddGroup"));
    EXPECT_FALSE(isShown(row(kOwnRows, 2) + "/m_PanelTroop"));
    shot("own-troops");

    server().refuseOnce<MsgGuildWarSetToopReq, MsgGuildWarSetToopRes>(R::TroopFull);
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(tap(row(kOwnRows, 2) + "/m_PicBg/m_BtnAddGroup"));
        ASSERT_TRUE(awaitScreen(ScreenId::CommonDeckEditor));
        wait(0.5f);
        ASSERT_TRUE(tap("m_ScrollCards/ButtonCardHead[0]/m_SelectAll"));
        ASSERT_TRUE(tap("m_TabHeroes"));
        wait(0.2f);
        ASSERT_TRUE(tap("m_ScrollHeros/ButtonHeroHead[0]/m_SelectAll"));
        if (attempt == 0)
            shot("editor");
        ASSERT_TRUE(tap("m_BtnSave"));
        ASSERT_TRUE(awaitScreen(ScreenId::LegionNewWarMilitary));
        if (attempt == 0) {
            wait(0.5f);
            dismissNotice("troop slots are taken");
            EXPECT_TRUE(isShown(row(kOwnRows, 2) + "/m_PicBg/m_BtnAddGroup")) << "the slot is still free";
        }
    }
    ASSERT_TRUE(await(row(kOwnRows, 2) + "/m_PanelTroop/m_BtnEdit"));
    EXPECT_EQ(server().received<MsgGuildWarSetToopReq>().size(), 2U);
    EXPECT_EQ(server().received<MsgGuildWarSetToopReq>().back().troopId, kEmptyTroopId);
    EXPECT_EQ(legion().getMyTroops()[2].status, TroopState::Home);
    EXPECT_GT(legion().getMyTroops()[2].troopId, 0);
    shot("built");
}

// The war's copies of the player's heroes stand in a troop's editor as the player's own: at the player's level, whole.
TEST_F(LegionWarTroopsJourney, ATroopsEditorShowsThePlayersHeroesAsTheyAre) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterMilitary());
    ASSERT_TRUE(tap(row(kOwnRows, 2) + "/m_PicBg/m_BtnAddGroup"));
    ASSERT_TRUE(awaitScreen(ScreenId::CommonDeckEditor));
    wait(0.5f);
    checkEditorsHeroesAreThePlayers(*this, GameDefine::INSTANCE_SRC_LEGION_NEW_WAR);
    shot("heroes");
}

// A troop's artifacts are the player's own, lent to the war: while it holds one, it is not for sale.
TEST_F(LegionWarTroopsJourney, AnArtifactInATroopIsNotForSaleFromTheGamesStart) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterMilitary());
    const HandlerRole& role = *HandlerRole::getInstance();
    const std::vector<int64_t> owned = HandlerCardsInfo::getInstance()->getAllArtifact();
    const auto spare =
        std::ranges::find_if(owned, [&](int64_t id) { return !role.getEquippedArtifact().contains(id); });
    ASSERT_NE(spare, owned.end()) << "an artifact that stands nowhere";
    const int64_t artifact = *spare;
    const auto isInUse = [&] { return role.getEquippedArtifact().contains(artifact); };

    legion().requestNewWarSetCardGroup(kHomeTroop, legion().getNewWarHeroByGroup(kHomeTroop),
                                       legion().getNewWarCardByGroup(kHomeTroop), {artifact});
    ASSERT_TRUE(driver().awaitThat("the troop's new deck", isInUse));
    EXPECT_THAT(role.getSellArtifact(), testing::Not(testing::Contains(artifact)));

    // After a restart it stays out of the lists before any war screen is opened.
    ASSERT_TRUE(relaunch());
    ASSERT_TRUE(goToLobby());
    ASSERT_TRUE(driver().awaitThat("the troops' decks", isInUse));
    EXPECT_THAT(role.getSellArtifact(), testing::Not(testing::Contains(artifact)));
}

// Editing a troop opens the editor on that troop's deck only once its deck has come; leaving it sends nothing.
TEST_F(LegionWarTroopsJourney, EditingATroopOpensItsDeckAndLeavingSendsNothing) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterMilitary());
    ASSERT_TRUE(tap(row(kOwnRows, 0) + "/m_PanelTroop/m_BtnEdit"));
    ASSERT_TRUE(awaitScreen(ScreenId::CommonDeckEditor));
    EXPECT_EQ(server().received<MsgGuildWarCheckTroopReq>().back().troopId, kHomeTroop);
    wait(0.5f);
    back();
    if (await("MsgBoxCommon/m_BtnYes"))
        tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(awaitScreen(ScreenId::LegionNewWarMilitary));
    EXPECT_TRUE(server().received<MsgGuildWarSetToopReq>().empty());
}

// The player asks to edit a troop and leaves before its deck arrives: the editor does not open over the guild's page.
TEST_F(LegionWarTroopsJourney, ATroopsDeckThatArrivesAfterLeavingOpensNoEditor) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterMilitary());
    std::optional<MsgGuildWarCheckTroopReq> asked;
    server().once([&](Session&, const MsgGuildWarCheckTroopReq& request) { asked = request; });
    ASSERT_TRUE(tap(row(kOwnRows, 0) + "/m_PanelTroop/m_BtnEdit"));
    ASSERT_TRUE(driver().awaitThat("the deck asked for", [&] { return asked.has_value(); }));
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::LegionMgr));

    MsgGuildWarCheckTroopRes late;
    late.playerId = asked->playerId;
    late.troopId = asked->troopId;
    late.group.playerId = asked->playerId;
    server().push(late);
    wait(1);
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::LegionMgr);
    shot("left");
}

// A troop on its way is called back; the recall is refused once, and the row still offers it.
TEST_F(LegionWarTroopsJourney, AMarchingTroopIsCalledBackAfterARefusal) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterMilitary());
    const std::string reject = row(kOwnRows, 1) + "/m_PanelTroop/m_BtnReject";
    server().refuseOnce<MsgGuildWarToopOptReq, MsgGuildWarToopOptRes>(R::CannotRetreat);
    ASSERT_TRUE(tap(reject));
    ASSERT_TRUE(answerYes());
    wait(0.5f);
    dismissNotice();
    ASSERT_TRUE(await(reject));
    ASSERT_TRUE(tap(reject));
    ASSERT_TRUE(answerYes());
    wait(0.5f);
    dismissNotices();
    ASSERT_TRUE(await(row(kOwnRows, 1) + "/m_PanelTroop/m_BtnDeck"));
    EXPECT_EQ(myTroop(12)->status, TroopState::Returning);
    EXPECT_FALSE(isShown(reject));
    const auto& orders = server().received<MsgGuildWarToopOptReq>();
    ASSERT_EQ(orders.size(), 2U);
    EXPECT_EQ(orders.back().operation, 1) << "back from its stronghold";
}

// The recall is chosen by where the troop stands when the question is answered: a troop that reached a call while the
// player was asked comes back from the call.
TEST_F(LegionWarTroopsJourney, ARecallFollowsTheTroopThatMovedOnWhileItWasAsked) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterMilitary());
    ASSERT_TRUE(tap(row(kOwnRows, 1) + "/m_PanelTroop/m_BtnReject"));
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    MsgGuildWarToopRes moved;
    for (const GuildWar_Troop_Summary& troop : legion().getMyTroops())
        if (troop.troopId > 0)
            moved.troops.push_back(troop);
    for (GuildWar_Troop_Summary& troop : moved.troops)
        if (troop.troopId == 12) {
            troop.status = TroopState::Gathering;
            troop.gatherId = kMorwensCall;
        }
    deliverMessage(moved);
    ASSERT_EQ(myTroop(12)->status, TroopState::Gathering);
    ASSERT_TRUE(answerYes());
    wait(0.5f);
    dismissNotices();
    const auto& orders = server().received<MsgGuildWarToopOptReq>();
    ASSERT_EQ(orders.size(), 1U);
    EXPECT_EQ(orders.back().troopId, 12);
    EXPECT_EQ(orders.back().operation, 2) << "back from the call";
}

// A troop list that comes back shorter gives up its first row; the rows after it stay and show the list from its start.
TEST_F(LegionWarTroopsJourney, AShorterTroopListGivesUpItsFirstRow) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterMilitary());
    int32_t& places = LegionConfig::getInstance()->m_nMaxTroopsNum;
    const int32_t allPlaces = places;
    const size_t rows = legion().getMyTroops().size();
    ASSERT_GE(rows, 2U);
    IWindow* second = driver().find(row(kOwnRows, 1));
    ASSERT_TRUE(second);
    MsgGuildWarToopRes shorter;
    for (const GuildWar_Troop_Summary& troop : legion().getMyTroops())
        if (troop.troopId > 0)
            shorter.troops.push_back(troop);
    places = static_cast<int32_t>(rows) - 1;
    deliverMessage(shorter);
    wait(0.2f);
    places = allPlaces;
    EXPECT_FALSE(isShown(row(kOwnRows, static_cast<int>(rows) - 1)));
    EXPECT_EQ(driver().find(row(kOwnRows, 0)), second);
}

// The guild's side: Morwen's call and the guild's troops. Joining the call is refused once as full; the join's answer
// is then lost behind the spinner and comes again through the reconnect, and the troop marches to the call.
TEST_F(LegionWarTroopsJourney, ACallIsJoinedFromItsRowThroughTheTroopChoice) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterMilitary());
    EXPECT_TRUE(isShown("m_PicIntroduction")) << "entered on the own troops with the tip";
    ASSERT_TRUE(tap("m_TabLegionGroup"));
    const std::string call = std::string(kGuildRows) + "/PanelLegionNewWarGatherItem[0]";
    ASSERT_TRUE(await(call));
    ASSERT_TRUE(await(std::string(kGuildRows) + "/PanelLegionNewWarMilitaryItem[4]"));
    wait(0.5f);
    EXPECT_TRUE(isShown("m_PicIntroduction")) << "a tab change leaves the introduction playing";
    expect(call + "/m_LblName", "Morwen");
    expect(call + "/m_LblPosition", "Mill");
    EXPECT_FALSE(isShown("m_PanelLegionGroup/m_PicEmpty"));
    shot("guild");

    server().refuseOnce<MsgGuildWarJoinReinforcementsReq, MsgGuildWarJoinReinforcementsRes>(R::SupportFull);
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(tap(call + "/m_BtnBackUp"));
        ASSERT_TRUE(awaitScreen(ScreenId::LegionNewWarSelectGroup));
        const std::string select = row(kOwnRows, 0) + "/m_PanelTroop/m_BtnSelect";
        ASSERT_TRUE(await(select));
        EXPECT_FALSE(isShown(row(kOwnRows, 1) + "/m_PanelTroop/m_BtnSelect")) << "on its way elsewhere";
        EXPECT_FALSE(isShown(row(kOwnRows, 1) + "/m_PanelTroop/m_BtnReject")) << "no recall while choosing";
        if (attempt == 0)
            shot("choice");
        else
            server().loseAnswerOnce<MsgGuildWarJoinReinforcementsReq>();
        ASSERT_TRUE(tap(select));
        ASSERT_TRUE(answerYes());
        ASSERT_TRUE(awaitScreen(ScreenId::LegionNewWarMilitary)) << "the choice is gone before the answer";
        if (attempt == 0) {
            wait(0.5f);
            dismissNotice("all the troops it takes");
            ASSERT_TRUE(await(call + "/m_BtnBackUp"));
        }
    }
    const AwaitedRequest* awaited = AwaitedRequest::find(MsgGuildWarJoinReinforcementsReq::ID);
    ASSERT_TRUE(awaited);
    const auto limit = static_cast<float>(awaited->timeLimitSeconds);
    wait(limit - 1);
    EXPECT_TRUE(isShown("PanelProgress"));
    ASSERT_TRUE(driver().awaitThat(
        "the answer", [&] { return !server().received<MsgClientReConnect>().empty() && !isShown("PanelProgress"); },
        limit));
    dismissNotices();
    EXPECT_EQ(server().received<MsgGuildWarJoinReinforcementsReq>().size(), 2U);
    EXPECT_EQ(server().received<MsgGuildWarJoinReinforcementsReq>().back().gatherId, kMorwensCall);
    ASSERT_TRUE(driver().awaitThat("the troop's march",
                                   [&] { return myTroop(kHomeTroop)->status == TroopState::MarchingToGather; }));
}

// A guild troop's deck opens in the player-info box.
TEST_F(LegionWarTroopsJourney, AGuildTroopsDeckShowsInThePlayersBox) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterMilitary());
    ASSERT_TRUE(tap("m_TabLegionGroup"));
    const std::string troop = std::string(kGuildRows) + "/PanelLegionNewWarMilitaryItem[0]";
    ASSERT_TRUE(await(troop));
    expect(troop + "/m_LblName", "Morwen");
    ASSERT_TRUE(tap(troop + "/m_BtnDeck"));
    ASSERT_TRUE(await("MsgBoxPlayerInfo"));
    wait(1);
    expect("MsgBoxPlayerInfo/m_LblPlayerName", "Morwen");
    shot("deck");
    EXPECT_EQ(server().received<MsgGuildWarTroopDetailReq>().size(), 1U);
}

// A call's link opens its stronghold's box for backing the call up; the troop chosen there joins the call and is not
// also sent against the stronghold.
TEST_F(LegionWarTroopsJourney, ATroopChosenToBackACallUpFromItsStrongholdsBoxOnlyJoinsIt) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterMilitary());
    ASSERT_TRUE(tap("m_TabLegionGroup"));
    const std::string call = std::string(kGuildRows) + "/PanelLegionNewWarGatherItem[0]";
    ASSERT_TRUE(await(call));
    ASSERT_TRUE(tapLink(call + "/m_LblPosition"));
    ASSERT_TRUE(await("MsgBoxLegionNewWarHoldDetail/m_BtnAttack"));
    expect("MsgBoxLegionNewWarHoldDetail/m_BtnAttack", "Join the rally");
    ASSERT_TRUE(tap("MsgBoxLegionNewWarHoldDetail/m_BtnAttack"));
    ASSERT_TRUE(awaitScreen(ScreenId::LegionNewWarSelectGroup));
    const std::string select = row(kOwnRows, 0) + "/m_PanelTroop/m_BtnSelect";
    ASSERT_TRUE(await(select));
    ASSERT_TRUE(tap(select));
    ASSERT_TRUE(answerYes());
    ASSERT_TRUE(await("MsgBoxLegionNewWarHoldDetail/m_BtnAttack")) << "back to the stronghold's box";
    wait(0.5f);
    dismissNotices();
    const auto& joins = server().received<MsgGuildWarJoinReinforcementsReq>();
    ASSERT_EQ(joins.size(), 1U);
    EXPECT_EQ(joins.back().gatherId, kMorwensCall);
    EXPECT_EQ(joins.back().troopId, kHomeTroop);
    EXPECT_TRUE(server().received<MsgGuildWarFightReq>().empty()) << "backing a call up is no attack of its own";
}
// The guild's strongholds, counted against its limit: an officer's protection, refused once for want of points.
TEST_F(LegionWarTroopsJourney, AnOfficerProtectsAStrongholdOfTheGuildAfterARefusal) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterMilitary());
    ASSERT_TRUE(tap("m_TabMyHold"));
    const std::string hold = "m_PanelMyHold/m_LstHold/PanelLegionNewWarLegionHoldItem[0]";
    ASSERT_TRUE(await(hold));
    expect("m_PanelMyHold/m_LblDefense", "2");
    expect(hold + "/m_LblPosition", "Watchtower 3 (");
    EXPECT_TRUE(isShown(hold + "/m_BtnAddProtect"));
    EXPECT_FALSE(isShown("m_PanelMyHold/m_LstHold/PanelLegionNewWarLegionHoldItem[2]/m_BtnAddProtect"))
        << "another guild's stronghold, where the guild fights";
    shot("strongholds");

    server().refuseOnce<MsgGuildWarAddProtectTimeReq, MsgGuildWarAddProtectTimeRes>(R::NotEnoughPoints);
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(tap(hold + "/m_BtnAddProtect"));
        ASSERT_TRUE(answerYes());
        wait(0.5f);
        dismissNotices();
        ASSERT_TRUE(await(hold + "/m_BtnAddProtect"));
    }
    EXPECT_EQ(server().received<MsgGuildWarAddProtectTimeReq>().size(), 2U);
    EXPECT_EQ(legionWarOf(sandbox()).guildPoints, 350);
}

// A guild whose troops and calls are all at strongholds that have left the map still fights for them: the tab lists
// none of them, and does not say that the guild has none.
TEST_F(LegionWarTroopsJourney, StrongholdsOffTheMapHaveNoRowsAndLeaveNoEmptyPicture) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterMilitary());
    ASSERT_TRUE(tap("m_TabMyHold"));
    const std::string rows = "m_PanelMyHold/m_LstHold/PanelLegionNewWarLegionHoldItem";
    ASSERT_TRUE(await(rows + "[0]"));

    const NewWarState& war = legion().war();
    MsgGuildWarSummaryRes emptyMap;
    emptyMap.warId = war.m_newWarId;
    emptyMap.signUpTime = war.m_newWarSignUpStart;
    emptyMap.fightTime = war.m_newWarSignUpEnd;
    emptyMap.rewardTime = war.m_newWarFightEnd;
    emptyMap.endTime = war.m_newWarEnd;
    emptyMap.signUpActivity = LegionConfig::getInstance()->m_nSignUpLimit;
    emptyMap.resetMap = 1;
    emptyMap.buildMap = 1;
    server().push(emptyMap);
    ASSERT_TRUE(awaitGone(rows + "[0]"));
    wait(0.5f);
    ASSERT_FALSE(legion().getGuildHold(0, false).empty()) << "the troops are still out";
    EXPECT_FALSE(isShown("m_PanelMyHold/m_PicEmpty"));
}

// The troop selection opened from a stronghold's box, itself opened on the War Council: the back key returns to the
// box as the close button does, and a rally joined from the selection leads back to the Council that stands below.
TEST_F(LegionWarTroopsJourney, TheSelectionsBackKeyReturnsToItsBoxAndARallyJoinedFromItGoesBackToTheCouncil) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterMilitary());
    const std::string marching = row(kOwnRows, 1) + "/m_PanelTroop/m_LblPosition";
    const auto openSelection = [&] {
        return tapLink(marching) && await("MsgBoxLegionNewWarHoldDetail/m_BtnAttack") &&
               tap("MsgBoxLegionNewWarHoldDetail/m_BtnAttack") && awaitScreen(ScreenId::LegionNewWarSelectGroup) &&
               await(row(kOwnRows, 1));
    };
    ASSERT_TRUE(openSelection());
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::LegionNewWarMilitary));
    EXPECT_TRUE(await("MsgBoxLegionNewWarHoldDetail/m_BtnAttack")) << "back to the stronghold's box";
    tap("MsgBoxLegionNewWarHoldDetail/m_BtnClose");
    ASSERT_TRUE(awaitGone("MsgBoxLegionNewWarHoldDetail"));

    ASSERT_TRUE(openSelection());
    // The marching troop's stronghold has a rally of the guild's already: joining it is offered instead.
    ASSERT_TRUE(tapLink(marching));
    ASSERT_TRUE(await("MsgBoxLegionNewWarHoldDetail/m_BtnGather") && tap("MsgBoxLegionNewWarHoldDetail/m_BtnGather"));
    ASSERT_TRUE(tap("MsgBoxLegionNewWarGather/m_BtnOK"));
    ASSERT_TRUE(answerYes());
    ASSERT_TRUE(awaitScreen(ScreenId::LegionNewWarMilitary));
    ASSERT_TRUE(await(std::string(kGuildRows) + "/PanelLegionNewWarGatherItem[0]"));
    EXPECT_THAT(ScreenMgr::getInstance()->getStack(),
                testing::ElementsAre(ScreenId::Lobby, ScreenId::LegionMgr, ScreenId::LegionNewWarMilitary));
    back();
    EXPECT_TRUE(awaitScreen(ScreenId::LegionMgr));
}

} // namespace
} // namespace qf
