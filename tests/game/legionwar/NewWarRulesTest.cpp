/*
 * Checks the rules that decide the war's stage, which orders a player may give, how the map is
 * built and what the troop screens offer. A fixture holds a complete war, its config and the
 * asking player. Tests change a few fields of it and ask again, so the changes add up within a
 * test unless a new fixture is made. Many cases break several conditions at once to pin down which
 * refusal is reported first. The map tests also load stronghold types from a file held in memory.
 */
#include "game/legionwar/model/NewWarRules.h"

#include "game/legionwar/model/LegionConfig.h"
#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"

#include <numbers>
#include <tuple>

namespace qf {
namespace {

using R = E_GUILD_WAR_RESPONSE;
using testing::ElementsAre;

// The fixture's windows are counted from here: sign-up runs to +100, the fight to +200 and the
// rewards to +300. The asker's default time of +150 lies in the fight.
constexpr int64_t kStart = 1'000'000;
constexpr int64_t kOurs = 401;
constexpr int64_t kTheirs = 402;
constexpr int64_t kSelf = 77;

/// A war in its fight, on a map of four strongholds: 1 -- 2 (ours) -- 3 (theirs), and 4 alone.
struct Fixture {
    LegionConfig config;
    NewWarState war;
    NewWarAsker asker{
        .now = kStart + 150, .playerId = kSelf, .guildId = kOurs, .level = 30, .isManager = true, .guildActivity = 500};

    // The limits are small so that a test reaches them in one step: two troops already fill the
    // troop limit, and a third troop fills a call.
    Fixture() {
        config.m_nOpenLevel = 20;
        config.m_nMaxTroopsNum = 2;
        config.m_nMaxHoldNum = 3;
        config.m_nSupportNum = 2;
        config.m_nSupportTroopMax = 3;
        config.m_nSignUpLimit = 400;
        config.m_nHoldProtectCostPoint = 100;
        config.m_nReliveHeroTime = 60;
        config.m_nReliveCardTime = 60;
        war.m_newWarSignUpStart = kStart;
        war.m_newWarSignUpEnd = kStart + 100;
        war.m_newWarFightEnd = kStart + 200;
        war.m_newWarEnd = kStart + 300;
        war.m_newWarSignedUp = true;
        // 150 points pay for a protection at 100 but not for the next level of stronghold 2 at
        // 200.
        war.m_newWarGuildPoints = 150;
        // Strongholds stand in id order, so index 1 is stronghold 2, and the tests reach them by
        // index. Keep the order when adding one.
        war.m_newWarHolds = {hold(1, 1, 0), hold(2, 2, kOurs), hold(3, 2, kTheirs), hold(4, 2, kTheirs)};
        war.m_newWarHolds[1].nextLevelCost = 200;
        war.m_newWarRoads = {{.holdA = 1, .holdB = 2}, {.holdA = 2, .holdB = 3}};
        // Tests also reach troops by index: 0 is troop 11 at home, 1 is troop 12 on the march. The
        // third entry is an empty slot, which is found but cannot be sent, unlike an unknown id.
        war.myTroops = {troop(11, TroopState::Home), troop(12, TroopState::Marching), troop(kEmptyTroopId, -1)};
        war.troopGroups[11] = group(1001, {2001});
        war.troopGroups[12] = group(1002, {2002});
        // Decks name copies by the first number, orders by the second. Card 12 is copy 2002, which
        // sits in the deck of troop 12, while card 13 is copy 2003 and in no deck.
        war.pool.heroIds = {{1001, 1}, {1002, 2}};
        war.pool.cardIds = {{2001, 11}, {2002, 12}, {2003, 13}};
        // The end is fixed when the fixture is made, so moving the asker's time later brings the
        // call nearer to its end or past it.
        war.m_newWarGathers = {gather(31, 5101, TroopState::Gathering, asker.now + 20)};
    }

    static HoldPointCfg hold(int32_t id, int32_t typeId, int64_t owner) {
        return {.id = id, .typeId = typeId, .ownerId = owner};
    }
    static GuildWar_Troop_Summary troop(int32_t id, int32_t state) { return {.troopId = id, .status = state}; }
    // Hero and cards start with 100 hit points, so a deck counts as alive until a test fells
    // someone in it.
    static MirroCardGroup group(int64_t hero, std::vector<int64_t> cards) {
        MirroCardGroup deck;
        deck.hero.heroInsId = hero;
        deck.hero.hp = 100;
        for (const int64_t card : cards)
            deck.cards.push_back({.cardInsId = card, .hp = 100});
        return deck;
    }
    static GuildWar_Reinforcements gather(int64_t id, int64_t caller, int32_t state, int64_t end) {
        return {
            .playerId = caller, .holdId = 3, .troopCount = 1, .gatherId = id, .statusEndTime = end, .status = state};
    }

    // Reads the fixture as it stands at the moment of the call. Ids left at 0 are those the order
    // does not use, or ones a test leaves out on purpose.
    R can(E_NEWWAR_OPT_TYPE opt, int32_t troopId = 0, int32_t holdId = 0, int32_t gatherId = 0) const {
        return NewWarRules::canOption(war, config, asker, opt, troopId, holdId, gatherId);
    }
};

// A window's last second still belongs to it: +100 is sign-up and +101 the fight. The war stays
// enabled through +300, but not for guild id 0, even in the middle of the fight.
TEST(NewWarStage, EachWindowIncludesItsEndAndTheStartOfSignUp) {
    Fixture f;
    const struct {
        int64_t now;
        E_NEWWAR_STAGE stage;
    } cases[] = {
        {kStart - 1, NEWWAR_STAGE_CLOSED},   {kStart, NEWWAR_STAGE_SIGNUP},      {kStart + 100, NEWWAR_STAGE_SIGNUP},
        {kStart + 101, NEWWAR_STAGE_FIGHT},  {kStart + 200, NEWWAR_STAGE_FIGHT}, {kStart + 201, NEWWAR_STAGE_REWARD},
        {kStart + 300, NEWWAR_STAGE_REWARD}, {kStart + 301, NEWWAR_STAGE_OVER},
    };
    for (const auto& [now, stage] : cases)
        EXPECT_EQ(NewWarRules::stageAt(f.war, now), stage) << now;
    EXPECT_TRUE(NewWarRules::isEnabled(f.war, kOurs, kStart + 300));
    EXPECT_FALSE(NewWarRules::isEnabled(f.war, kOurs, kStart + 301));
    EXPECT_FALSE(NewWarRules::isEnabled(f.war, 0, kStart + 150));
    EXPECT_EQ(NewWarRules::stageAt(NewWarState{}, kStart), NEWWAR_STAGE_OVER) << "before any summary";
}

TEST(NewWarOptions, SignUpAndCancelAskForTheSignUpStageAnOfficerAndEnoughActivity) {
    Fixture f;
    f.asker.now = kStart + 50;
    f.war.m_newWarSignedUp = false;
    EXPECT_EQ(f.can(NEWWAR_OPT_SIGNUP), R::Ok);
    EXPECT_EQ(f.can(NEWWAR_OPT_CANCEL_SIGNUP), R::NotSignedUp);
    f.asker.guildActivity = 399;
    EXPECT_EQ(f.can(NEWWAR_OPT_SIGNUP), R::TooLittleActivity);
    f.war.m_newWarSignedUp = true;
    // Activity is still 399, one short of the limit, but being signed up already is reported
    // first. Cancelling passes in the same state, so it does not ask for activity.
    EXPECT_EQ(f.can(NEWWAR_OPT_SIGNUP), R::GuildApplied);
    EXPECT_EQ(f.can(NEWWAR_OPT_CANCEL_SIGNUP), R::Ok);
    f.asker.isManager = false;
    // The guild is signed up too, so the missing authority outranks that answer. The stage
    // outranks both, as the next two checks show.
    EXPECT_EQ(f.can(NEWWAR_OPT_SIGNUP), R::NoAuthority);
    f.asker.now = kStart + 150;
    EXPECT_EQ(f.can(NEWWAR_OPT_SIGNUP), R::SignUpOver);
    f.asker.now = kStart + 301;
    EXPECT_EQ(f.can(NEWWAR_OPT_SIGNUP), R::ActivityClosed);
    EXPECT_EQ(f.can(NEWWAR_OPT_NONE), R::Ok);
}

TEST(NewWarOptions, TroopOrdersFollowTheTroopsState) {
    Fixture f;
    // Added straight to the list, these troops go past the limit of two, which is checked only
    // when a troop is asked for.
    f.war.myTroops.push_back(Fixture::troop(13, TroopState::Fighting));
    f.war.myTroops.push_back(Fixture::troop(14, TroopState::Returning));
    const struct {
        E_NEWWAR_OPT_TYPE opt;
        int32_t troop;
        R code;
    } cases[] = {
        {NEWWAR_OPT_ADD_TROOP, 0, R::TroopFull},
        {NEWWAR_OPT_EDIT_TROOP, 11, R::Ok},
        {NEWWAR_OPT_EDIT_TROOP, 12, R::CannotEdit},
        {NEWWAR_OPT_EDIT_TROOP, 99, R::WrongTroop},
        {NEWWAR_OPT_DELETE_TROOP, 11, R::Ok},
        {NEWWAR_OPT_DELETE_TROOP, 12, R::CannotRetreat},
        {NEWWAR_OPT_RECALL_FROM_HOLD, 12, R::Ok},
        {NEWWAR_OPT_RECALL_FROM_HOLD, 11, R::CannotRetreat},
        {NEWWAR_OPT_RECALL_FROM_HOLD, 13, R::TroopFighting},
        {NEWWAR_OPT_RECALL_FROM_GATHER, 14, R::CannotRetreat},
        {NEWWAR_OPT_DISPATCH, 12, R::TroopInUse},
        {NEWWAR_OPT_DISPATCH, kEmptyTroopId, R::CannotEdit},
    };
    // Stronghold 3 is passed for every row. A road joins it to the guild's own, so a refused
    // dispatch is due to the troop and not to the target.
    for (const auto& [opt, troop, code] : cases)
        EXPECT_EQ(f.can(opt, troop, 3), code) << opt << " troop " << troop;
    EXPECT_EQ(f.can(NEWWAR_OPT_DISPATCH, 11, 0), R::WrongHold);
}

TEST(NewWarOptions, EveryOrderNeedsASignedUpGuildAPlayerOfTheLevelAndTheFight) {
    Fixture f;
    f.asker.level = 19;
    EXPECT_EQ(f.can(NEWWAR_OPT_EDIT_TROOP, 11), R::UserCannotJoin);
    // The level is still 19, below the 20 required, so this shows that the guild's sign-up is
    // looked at before the player's level.
    f.war.m_newWarSignedUp = false;
    EXPECT_EQ(f.can(NEWWAR_OPT_EDIT_TROOP, 11), R::NotSignedUp);
    Fixture reward;
    reward.asker.now = kStart + 250;
    EXPECT_EQ(reward.can(NEWWAR_OPT_EDIT_TROOP, 11), R::FightOver);
    Fixture member;
    member.asker.isManager = false;
    EXPECT_EQ(member.can(NEWWAR_OPT_ADD_PROTECT, 0, 2), R::NoAuthority);
    EXPECT_EQ(member.can(NEWWAR_OPT_EDIT_TROOP, 11), R::Ok);
}

TEST(NewWarOptions, StrongholdOrdersAskForTheGuildsOwnAndItsPoints) {
    Fixture f;
    EXPECT_EQ(f.can(NEWWAR_OPT_ADD_PROTECT, 0, 2), R::Ok);
    EXPECT_EQ(f.can(NEWWAR_OPT_ADD_PROTECT, 0, 3), R::HoldNotMine);
    EXPECT_EQ(f.can(NEWWAR_OPT_ADD_PROTECT, 0, 9), R::WrongHold);
    EXPECT_EQ(f.can(NEWWAR_OPT_RAISE_DEFENCE, 0, 2), R::NotEnoughPoints);
    // A cost of 0 for the next level means there is none, which is reported as the top level
    // rather than as a free upgrade.
    f.war.m_newWarHolds[1].nextLevelCost = 0;
    EXPECT_EQ(f.can(NEWWAR_OPT_RAISE_DEFENCE, 0, 2), R::MaxLevel);
    EXPECT_EQ(f.can(NEWWAR_OPT_ABANDON_HOLD, 0, 2), R::Ok);
    f.war.m_newWarGuildPoints = 99;
    EXPECT_EQ(f.can(NEWWAR_OPT_ADD_PROTECT, 0, 2), R::NotEnoughPoints);
}

TEST(NewWarOptions, ACallIsJoinedWhileItGathersAndDismissedOnlyByItsCaller) {
    Fixture f;
    const int64_t end = f.asker.now + 20;
    // The end moment itself is a case of its own: at that second the call is refused as wrong in
    // both states, and one second later a gathering call counts as gone. A full call of three
    // troops takes no more, but one can still go back from it.
    const struct {
        int32_t state;
        int64_t now;
        int32_t troops;
        R join;
        R back;
    } cases[] = {
        {TroopState::Gathering, end - 1, 1, R::Ok, R::Ok},
        {TroopState::Gathering, end - 1, 3, R::SupportFull, R::Ok},
        {TroopState::Gathering, end, 1, R::WrongSupport, R::WrongSupport},
        {TroopState::Gathering, end + 1, 1, R::SupportHasLeft, R::SupportHasLeft},
        {TroopState::MarchingToGather, end - 1, 1, R::SupportHasLeft, R::SupportHasLeft},
        {TroopState::MarchingToGather, end, 1, R::WrongSupport, R::WrongSupport},
    };
    for (const auto& [state, now, troops, join, back] : cases) {
        // Each row gets a fresh fixture, so its status, troop count and time do not carry over to
        // the next row or to the checks on f after the loop.
        Fixture c;
        c.war.m_newWarGathers[0].status = state;
        c.war.m_newWarGathers[0].troopCount = troops;
        c.asker.now = now;
        EXPECT_EQ(c.can(NEWWAR_OPT_JOIN_GATHER, 11, 0, 31), join) << state << " at " << now - end;
        EXPECT_EQ(c.can(NEWWAR_OPT_BACK_GATHER, 0, 0, 31), back) << state << " at " << now - end;
    }
    EXPECT_EQ(f.can(NEWWAR_OPT_JOIN_GATHER, 11, 0, 99), R::WrongSupport);
    EXPECT_EQ(f.can(NEWWAR_OPT_JOIN_GATHER, 12, 0, 31), R::TroopInUse);
    f.war.myTroops[1].status = TroopState::Waiting;
    EXPECT_EQ(f.can(NEWWAR_OPT_JOIN_GATHER, 12, 0, 31), R::WaitingTroopCannotGather);
    // Compared as a number, so the check also pins the value of the code and not just its name.
    EXPECT_EQ(static_cast<int32_t>(f.can(NEWWAR_OPT_DISMISS_GATHER, 0, 0, 31)), 305) << "another member's call";
    f.war.m_newWarGathers[0].playerId = kSelf;
    EXPECT_EQ(f.can(NEWWAR_OPT_DISMISS_GATHER, 0, 0, 31), R::Ok);
}

TEST(NewWarOptions, ACallNeedsAFreeStrongholdNoOwnCallUnderWayAndCallsLeft) {
    Fixture f;
    EXPECT_EQ(f.can(NEWWAR_OPT_CALL_GATHER, 0, 3), R::SupportExists);
    EXPECT_EQ(f.can(NEWWAR_OPT_CALL_GATHER, 0, 2), R::Ok);
    f.war.m_newWarGathers[0].playerId = kSelf;
    EXPECT_EQ(f.can(NEWWAR_OPT_CALL_GATHER, 0, 2), R::AlreadyInSupport);
    // A call whose end has come no longer counts as under way. That clears the way for the next
    // refusal, two calls used out of two.
    f.war.m_newWarGathers[0].statusEndTime = f.asker.now;
    f.war.m_newWarCallsUsed = 2;
    EXPECT_EQ(f.can(NEWWAR_OPT_CALL_GATHER, 0, 2), R::NoSupportCallsLeft);
    // The calls are still used up here, so an unknown stronghold is reported before the lack of
    // calls.
    EXPECT_EQ(f.can(NEWWAR_OPT_CALL_GATHER, 0, 9), R::WrongHold);
}

TEST(NewWarOptions, ACopyInAFightingTroopCannotBeCaredFor) {
    Fixture f;
    // Troop 12 is marching, and that alone does not stop the care of its copies. Only the change
    // to fighting below does.
    EXPECT_EQ(f.can(NEWWAR_OPT_RELIVE_CARD, 12), R::Ok);
    f.war.myTroops[1].status = TroopState::Fighting;
    EXPECT_EQ(f.can(NEWWAR_OPT_RELIVE_CARD, 12), R::CardFighting);
    EXPECT_EQ(f.can(NEWWAR_OPT_CURE_HERO, 2), R::HeroFighting);
    EXPECT_EQ(f.can(NEWWAR_OPT_CURE_CARD, 13), R::Ok) << "in no troop";
}

TEST(NewWarDeadTroop, AFallenHeroOrEveryFallenCardKeepsTheTroopHomeUntilItRises) {
    Fixture f;
    const int64_t now = f.asker.now;
    MirroCardGroup& deck = f.war.troopGroups[11];
    EXPECT_FALSE(NewWarRules::isDeadTroop(f.war, f.config, 11, now));
    // Death was 10 seconds ago and rising takes 60, so the hero is back at now + 50, that second
    // included. The hit points stay 0 throughout: time alone revives.
    deck.hero = {.hp = 0, .deathTime = static_cast<int32_t>(now - 10)};
    EXPECT_TRUE(NewWarRules::isDeadTroop(f.war, f.config, 11, now));
    EXPECT_FALSE(NewWarRules::isDeadTroop(f.war, f.config, 11, now + 50)) << "the hero has risen";
    deck.hero.hp = 100;
    // The deck has a single card, so its fall means that every card has fallen. The hero was
    // restored just before so that the cards alone decide.
    deck.cards[0] = {.hp = 0, .deathTime = static_cast<int32_t>(now - 10)};
    EXPECT_TRUE(NewWarRules::isDeadTroop(f.war, f.config, 11, now));
    EXPECT_FALSE(NewWarRules::isDeadTroop(f.war, f.config, 11, now + 50));
    EXPECT_EQ(f.can(NEWWAR_OPT_DISPATCH, 11, 3), R::Killed);
    EXPECT_FALSE(NewWarRules::isDeadTroop(f.war, f.config, 99, now)) << "no deck";
}

/// Kind 1 at level 1 is the outpost that a guild without strongholds may take.
constexpr const char* kHoldTypes = R"(<StrongholdTypeCfg>
    <Data><m_iID>1</m_iID><m_iType>1</m_iType><m_sDisplayName>Outpost</m_sDisplayName><m_iLev>1</m_iLev>
          <m_iDefGroupNum>2</m_iDefGroupNum><m_iAtkGroupNum>3</m_iAtkGroupNum><m_vAddCardNum>[]</m_vAddCardNum>
          <m_vCostPoint>[80,160]</m_vCostPoint><m_iAddAtk>5</m_iAddAtk></Data>
    <Data><m_iID>2</m_iID><m_iType>6</m_iType><m_sDisplayName>Shrine</m_sDisplayName><m_iLev>2</m_iLev>
          <m_iAtkGroupNum>4</m_iAtkGroupNum><m_vAddCardNum>[5,6]</m_vAddCardNum><m_iAddAtk>9</m_iAddAtk></Data>
</StrongholdTypeCfg>)";

class NewWarMap : public testing::Test {
protected:
    // By the time this body runs, both members exist, so the config reads its stronghold types
    // from the text in memory.
    NewWarMap() { EXPECT_TRUE(f.config.readNewWarHoldTypeConfig()); }

    R dispatch(int32_t holdId) const { return NewWarRules::canDispatchTroops(f.war, f.config, f.asker, holdId, 0); }

    MemoryFiles files{{LegionConfig::kHoldTypeFile, kHoldTypes}};
    Fixture f;
};

TEST_F(NewWarMap, AGuildGoesForItsNeighboursOrWithoutStrongholdsForAnOutpost) {
    EXPECT_EQ(dispatch(2), R::Ok) << "its own";
    EXPECT_EQ(dispatch(1), R::Ok) << "a road from its own";
    EXPECT_EQ(dispatch(3), R::Ok);
    EXPECT_EQ(dispatch(4), R::HoldOutOfReach);
    EXPECT_EQ(dispatch(9), R::WrongHold);
    // The protection needs both the flag and an end later than now. With the end equal to now it
    // has lapsed, though the flag is still set.
    f.war.m_newWarHolds[2].flags = HOLD_STATE_PROTECTED;
    f.war.m_newWarHolds[2].stateEndTime = f.asker.now + 1;
    EXPECT_EQ(dispatch(3), R::HoldProtected);
    f.war.m_newWarHolds[2].stateEndTime = f.asker.now;
    EXPECT_EQ(dispatch(3), R::Ok) << "the protection has run out";

    // Stronghold 2 was the guild's only one. Roads no longer matter now, and the type decides: 1
    // is an outpost of level 1, while 3 has type 2.
    f.war.m_newWarHolds[1].ownerId = kTheirs;
    EXPECT_EQ(dispatch(1), R::Ok) << "an outpost of level 1";
    EXPECT_EQ(dispatch(3), R::OnlyFirstLevelHolds);

    Fixture late;
    late.asker.now = kStart + 201;
    // Stronghold 9 does not exist, but the ended fight is reported first. The config comes from f
    // because the late fixture has loaded no types.
    EXPECT_EQ(NewWarRules::canDispatchTroops(late.war, f.config, late.asker, 9, 0), R::FightOver) << "before the map";
}

TEST_F(NewWarMap, TheEngagedStrongholdsAreCappedButStayOpenThemselves) {
    f.config.m_nMaxHoldNum = 2;
    f.war.myTroops[1].holdId = 3; // Marching there.
    // Owned stronghold 2 and the march to 3 together reach the limit of 2, so a third is refused
    // while 3 itself stays open. Passing true leaves out strongholds that are only marched to.
    EXPECT_THAT(NewWarRules::getGuildHold(f.war, 0, false, kOurs), ElementsAre(2, 3));
    EXPECT_THAT(NewWarRules::getGuildHold(f.war, 0, true, kOurs), ElementsAre(2));
    EXPECT_EQ(dispatch(1), R::HoldLimit);
    EXPECT_EQ(dispatch(3), R::Ok);
}

TEST_F(NewWarMap, TheMapIsDrawnFromTheServersCentreWithRoadsTurnedToTheirLowerEnd) {
    NewWarState war;
    // Stronghold 7 has a type without a row and is dropped from the map. The shift adds 1440 to x
    // and 1080 to y, which brings stronghold 5 to the origin.
    war.m_newWarHoldPos = {{.holdId = 5, .holdTypeId = 1, .x = -1440, .y = -1080},
                           {.holdId = 6, .holdTypeId = 2, .x = -1340, .y = -1080},
                           {.holdId = 7, .holdTypeId = 9, .x = 0, .y = 0},
                           {.holdId = 8, .holdTypeId = 1, .x = -1440, .y = -980}};
    war.m_newWarRoads = {
        {.holdA = 5, .holdB = 6}, {.holdA = 6, .holdB = 5}, {.holdA = 5, .holdB = 8}, {.holdA = 5, .holdB = 7}};
    NewWarRules::buildMap(war, f.config, "Wild Host");

    ASSERT_EQ(war.m_newWarHolds.size(), 3U) << "no row for type 9";
    const HoldPointCfg& corner = *war.findHold(5);
    EXPECT_EQ(corner.x, 0);
    EXPECT_EQ(corner.y, 0);
    // The name joins the type's name, the id and the position as the server sent it, not the
    // shifted one.
    EXPECT_EQ(corner.name, "Outpost5(-1440,-1080)");
    EXPECT_EQ(corner.icon, "formal_icon_a5050");
    EXPECT_EQ(corner.nextDefCap, 0) << "an empty list holds one 0";
    // The first entry of the type's cost list [80,160].
    EXPECT_EQ(corner.nextLevelCost, 80);
    EXPECT_EQ(corner.atkBonus, 5);
    EXPECT_EQ(corner.ownerName, "Wild Host");
    // The type's row does give an attack bonus of 9, but it is left out for this kind.
    const HoldPointCfg& shrine = *war.findHold(6);
    EXPECT_EQ(shrine.atkBonus, 0) << "a shrine gives no bonus";
    EXPECT_EQ(shrine.nextDefCap, 5);
    EXPECT_EQ(war.m_newWarHolds.back().id, 8) << "ascending by y";

    // Matches the ends in the given order. Finding (8, 5) thus shows that the road listed as 5 to
    // 8 was turned, while 5 and 6 share one y and both of their roads keep their order.
    auto road = [&](int32_t a, int32_t b) {
        return *std::ranges::find_if(war.m_newWarRoads,
                                     [&](const HoldShipCfg& r) { return r.holdA == a && r.holdB == b; });
    };
    EXPECT_FLOAT_EQ(road(5, 6).angle, std::numbers::pi_v<float>) << "A left of B";
    EXPECT_FLOAT_EQ(road(6, 5).angle, 2 * std::numbers::pi_v<float>) << "A right of B";
    EXPECT_EQ(road(5, 6).length, 100);
    EXPECT_EQ(road(5, 6).thickness, NewWarRules::kPlacedRoad);
    EXPECT_EQ(road(8, 5).length, 100) << "the end with the larger y comes first";
    EXPECT_EQ(road(5, 7).thickness, 1) << "an end off the map";
}

TEST(NewWarCare, CuringPaysGoldFirstAndTheRestInCashRoundedUp) {
    EXPECT_EQ(NewWarRules::recoverCost(5000, 3200, 1000).gold, 3200);
    // 5000 less 3200 leaves 1800, and at 1000 gold for one cash that is 1.8, rounded up to 2.
    EXPECT_EQ(NewWarRules::recoverCost(5000, 3200, 1000).cash, 2);
    EXPECT_EQ(NewWarRules::recoverCost(5000, 6000, 1000).gold, 5000);
    EXPECT_EQ(NewWarRules::recoverCost(5000, 6000, 1000).cash, 0);
    EXPECT_EQ(NewWarRules::recoverCost(5000, 0, 0).cash, 0) << "no rate";
}

TEST(NewWarCopies, ATroopIsBuiltFromCopiesThatNoOtherTroopHoldsUnlessItWaitsToFight) {
    Fixture f;
    f.war.pool.cards = {{.cardInsId = 2001}, {.cardInsId = 2002}, {.cardInsId = 2003}};
    f.war.pool.heroes = {{.heroInsId = 1001}, {.heroInsId = 1002}};
    // Copies 2001 and 2002 are in troops 11 and 12, so a new troop is offered card 13 alone.
    // Editing troop 11 gives its own card back as a choice. The last argument picks cards or
    // heroes.
    EXPECT_THAT(NewWarRules::offeredInstances(f.war, kEmptyTroopId, true), ElementsAre(13));
    EXPECT_THAT(NewWarRules::offeredInstances(f.war, 11, true), ElementsAre(11, 13));
    EXPECT_THAT(NewWarRules::offeredInstances(f.war, 11, false), ElementsAre(1));
    f.war.myTroops[0].status = TroopState::Waiting;
    EXPECT_THAT(NewWarRules::offeredInstances(f.war, 11, true), ElementsAre(11)) << "only its own";
}

TEST(NewWarBuffs, ALossOfAttackShowsOnlyWhileTheHitPointsAreNotLost) {
    using Buffs = std::vector<std::pair<int32_t, int32_t>>;
    // In the pairs, 0 stands for hit points and 1 for attack, and a value of 0 is not shown. At
    // -10 and -5 the attack loss is hidden; at 1 and -1 both appear.
    const struct {
        int32_t hp;
        int32_t atk;
        Buffs shown;
    } cases[] = {
        {-5, 10, {{0, -5}, {1, 10}}}, {-10, -5, {{0, -10}}}, {0, -5, {{1, -5}}}, {0, 0, {}}, {1, -1, {{0, 1}, {1, -1}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NewWarRules::holdBuffs(c.hp, c.atk), c.shown) << c.hp << " " << c.atk;
}

TEST(NewWarTroopRow, EachStateOffersItsButtonsAndATargetTurnsRecallsIntoSending) {
    using B = NewWarRules::TroopRowButtons;
    auto same = [](const B& a, const B& b) {
        return std::tie(a.edit, a.deck, a.reject, a.dismiss, a.select, a.fighting) ==
               std::tie(b.edit, b.deck, b.reject, b.dismiss, b.select, b.fighting);
    };
    const struct {
        int32_t state;
        bool fight;
        int32_t hold;
        int32_t gather;
        B shown;
        const char* why;
    } cases[] = {
        {TroopState::Home, true, 0, 0, {.edit = true, .dismiss = true}, "at home in the fight"},
        {TroopState::Home, false, 0, 0, {.deck = true, .dismiss = true}, "at home before the fight"},
        {TroopState::Home, true, 5, 0, {.edit = true, .dismiss = true, .select = true}, "sent from home"},
        {TroopState::Marching, true, 0, 0, {.deck = true, .reject = true}, "called back on its way"},
        {TroopState::Marching, true, 5, 0, {.deck = true}, "no recall while choosing"},
        {TroopState::Returning, true, 0, 0, {.deck = true}, "on its way home"},
        {TroopState::Waiting, true, 0, 0, {.deck = true, .reject = true}, "waiting, called back"},
        {TroopState::Waiting, true, 5, 0, {.deck = true}, "waits at the target already"},
        {TroopState::Waiting, true, 6, 0, {.deck = true, .select = true}, "moves on to another"},
        {TroopState::Fighting, true, 0, 0, {.deck = true, .fighting = true}, "fighting"},
        {TroopState::MarchingToGather, true, 0, 0, {.deck = true, .reject = true}, "to a call"},
        {TroopState::Gathering, true, 0, 31, {.deck = true}, "choosing for a call"},
    };
    // The final 5 is the stronghold where the troop is. A waiting troop can thus be sent to 6 but
    // not to 5, while one at home can be sent to 5.
    for (const auto& c : cases)
        EXPECT_TRUE(same(NewWarRules::troopRowButtons(c.state, c.fight, c.hold, c.gather, 5), c.shown)) << c.why;
}

} // namespace
} // namespace qf
