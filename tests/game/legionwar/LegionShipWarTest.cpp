/*
 * Plays server answers into the HandlerLegion singleton through deliverMessage and checks three
 * things: the state its getters return, the events it raises and the requests it sends. The
 * fixture copies outgoing frames into sent and sentIds, and notes the events it listens for in
 * events, so a test can compare order as well as content. The roster builder gives predictable
 * uuids, and the handler hands out small instance ids for them in order of arrival, which is why
 * the tests can name heroes and cards by fixed numbers. Time is pinned to kNow, and delays pass
 * only through driver.wait. Handler, configuration and message manager are shared between tests,
 * so the fixture sets them up and takes them down around each one.
 */
#include "base/StreamReader.h"
#include "base/TimeUtil.h"
#include "game/cards/model/CardConfig.h"
#include "game/cards/model/CardData.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/InstanceSources.h"
#include "game/hero/model/HeroConfig.h"
#include "game/hero/model/HeroData.h"
#include "game/legion/model/HandlerLegion.h"
#include "net/Frame.h"
#include "net/HandlerHeartbeat.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/Deliver.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/Probe.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using WarEvent = HandlerLegionEvent;

constexpr int32_t kPaladin = 5; ///< Of the sample tables, with a definition at level 1.
/// Beyond the last level that the sample tables define a hero at.
constexpr int32_t kUndefinedLevel = 120;

/// The guild handler's transport war, fed as the message queue feeds it.
class LegionShipWarTest : public GuiTest {
protected:
    // The message manager comes first, since the probe hooks into it further down, and the two
    // configurations are loaded before the handler that looks definitions up in them.
    LegionShipWarTest() {
        IMsgMgr::getInstance()->initialize();
        EXPECT_TRUE(HeroConfig::getInstance()->initialize());
        EXPECT_TRUE(CardConfig::getInstance()->initialize());
        legion.initialize();
        legion.reset();
        // Ties the server clock to kNow as of the present local time, so the war windows below can
        // be written as offsets from kNow whatever the real date is.
        HandlerHeartbeat::getInstance()->synchronizeServerTime(kNow, static_cast<int32_t>(TimeUtil::getTime()));
        // Catches a request as it is about to be sent, so what was sent can be checked without a
        // server. The bytes are copied because the frame belongs to the event.
        IMsgMgr::getInstance()->registerEvent(IMsgMgrEvent::PRE_SEND_MESSAGE, &probe,
                                              [this](const IMsgMgrEvent& event) {
                                                  sent.emplace_back(event.frame.begin(), event.frame.end());
                                                  sentIds.push_back(event.msgId);
                                              });
        // Just these names are recorded. An answer that raises some other event leaves events
        // untouched, so events.back() and names() speak of this list alone; a test for a further
        // event has to add its name here.
        for (const auto& name :
             {WarEvent::WAR_INFO_UPDATE, WarEvent::WAR_CLOSED, WarEvent::ENTER_WAR_RESULT, WarEvent::BATTLE_CARD_INFO,
              WarEvent::LEGION_SHIP_LIST_INFO, WarEvent::LEGION_SHIP_BATTLE, WarEvent::TRANSPORT_TREASURE_RESULT,
              WarEvent::LEGION_CHANGED, WarEvent::TARGET_LEGION_DETAIL, WarEvent::WAR_RANK_WORLD_LIST})
            listening.listen(legion, name, [this](const HandlerLegionEvent& event) {
                events.push_back({std::string(event.getName()), event.result, event.value, event.targetId});
            });
    }

    ~LegionShipWarTest() override {
        // The callback captures this fixture while the manager outlives it, so it is taken out
        // before the members it writes to are destroyed.
        IMsgMgr::getInstance()->unregisterEvent(&probe);
        // Drops the rebirth times that one test sets; the configuration sits in a singleton and
        // would otherwise reach the tests that run after.
        HandlerCommon::getInstance()->m_globalCfg = {};
        legion.terminate();
        HeroConfig::getInstance()->terminate();
        CardConfig::getInstance()->terminate();
        IMsgMgr::getInstance()->terminate();
    }

    // Cuts the newest captured frame and parses its body as Msg. It checks with EXPECT because
    // ASSERT needs a function returning void; on a failure the caller gets a default or partly
    // read message and the test goes on, already marked as failed.
    template <class Msg>
    Msg lastSent() const {
        Msg message;
        EXPECT_FALSE(sent.empty());
        if (sent.empty())
            return message;
        FrameCutter cutter;
        cutter.append(sent.back());
        const auto frame = cutter.next();
        // A frame of another type fails here, so a test also learns that the last request was of
        // the kind it asked for.
        EXPECT_TRUE(frame && frame->id == Msg::ID);
        if (frame) {
            StreamReader reader(frame->getBody());
            EXPECT_TRUE(message.fromStream(reader));
        }
        return message;
    }

    // Only the result and the window vary between calls; the treasure, ship and guild values are
    // fixed and are what the first test compares with.
    static MsgQueryBattleMainResult mainInfo(MsgQueryBattleMainResult::Result result, int32_t start, int32_t end) {
        MsgQueryBattleMainResult answer;
        answer.result = result;
        answer.treasureRank = 3;
        answer.treasureCount = 900;
        answer.shipCount = 2;
        answer.warStartTime = start;
        answer.warEndTime = end;
        answer.joined = true;
        answer.guilds = {{.guildId = 402, .shipCount = 12, .highlight = true, .name = "Iron Wolves"}};
        return answer;
    }

    /// Two heroes and three cards; the flags stop after the first of each.
    template <class Msg>
    static Msg roster(int64_t firstUuid) {
        Msg message;
        // The first hero is alive at a level without a definition, the second fallen at a defined
        // one, so one roster serves both the fallback and the revival checks.
        message.heroes = {{.uuid = firstUuid, .hp = 900, .heroType = kPaladin, .level = kUndefinedLevel},
                          {.uuid = firstUuid + 1, .hp = 0, .heroType = kPaladin, .level = 1, .deathTime = 5}};
        // Card uuids start ten above the first hero's. On a fresh id map the heroes take ids 1 and
        // 2 and the cards 3, 4 and 5, so roster(1000) makes card 4 the fallen one with uuid 1011.
        message.cards = {{.uuid = firstUuid + 10, .hp = 50, .cardDefId = 301},
                         {.uuid = firstUuid + 11, .hp = 0, .cardDefId = 401, .deathTime = 7},
                         {.uuid = firstUuid + 12, .hp = 80, .cardDefId = 501}};
        message.heroFlags = {11};
        message.cardFlags = {21};
        return message;
    }

    // A copy of the event's fields, as the event itself is only at hand during the callback.
    struct Raised {
        std::string name;
        int32_t result;
        int32_t value;
        int64_t id;
    };

    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Raised& event : events)
            out.push_back(event.name);
        return out;
    }

    HandlerLegion& legion = *HandlerLegion::getInstance();
    // Declared ahead of listening, which is built from it and must be destroyed first.
    IEventDispatcher listener;
    Subscriptions listening{listener};
    std::vector<Raised> events;
    Probe probe;
    std::vector<std::vector<uint8_t>> sent;
    std::vector<MsgId> sentIds;
    const ToleratedError unconnected{"send message"};
};

TEST_F(LegionShipWarTest, TheWindowFollowsTheMainInformationAndEachAskAgainIsAskedAgainASecondLater) {
    using Result = MsgQueryBattleMainResult::Result;
    EXPECT_FALSE(legion.isLegionWarStart()) << "both ends at 0";
    deliverMessage(mainInfo(Result::Ok, kNow, kNow + 100));
    EXPECT_TRUE(legion.isLegionWarStart()) << "from its very start";
    // A reference to the handler's own record, so the later checks through war see what each
    // further answer changed or left alone.
    const LegionTransportWar& war = legion.getTransportWar();
    EXPECT_EQ(war.treasure, 900);
    EXPECT_EQ(war.transports, 2);
    ASSERT_EQ(war.guilds.size(), 1U);
    // The answer's highlight flag arrives as hasHorse.
    EXPECT_TRUE(war.guilds[0].hasHorse);
    EXPECT_FALSE(war.guilds[0].isOwn);

    // The window is half open: the start belongs to it, the end does not. Here the end equals the
    // present time, so the war is over.
    deliverMessage(mainInfo(Result::Ok, kNow - 100, kNow));
    EXPECT_FALSE(legion.isLegionWarStart()) << "no longer at its end";

    deliverMessage(mainInfo(Result::AskAgain, 0, 0));
    EXPECT_EQ(war.endTime, kNow) << "an ask-again stores nothing";
    EXPECT_EQ(events.back().name, "WAR_INFO_UPDATE");
    EXPECT_EQ(events.back().result, 1);
    // Cleared so that the count covers only the repeated requests. The request has to fall between
    // 0.9 and 1.1 seconds after the answer.
    sentIds.clear();
    driver.wait(0.9f);
    EXPECT_THAT(sentIds, IsEmpty());
    driver.wait(0.2f);
    EXPECT_THAT(sentIds, ElementsAre(MsgQueryBattleMainReq::ID));
    deliverMessage(mainInfo(Result::AskAgain, 0, 0));
    driver.wait(0.9f);
    EXPECT_EQ(sentIds.size(), 1U);
    driver.wait(0.2f);
    EXPECT_EQ(sentIds.size(), 2U) << "a second ask-again waits no longer than the first";

    deliverMessage(mainInfo(Result::Ok, kNow - 100, kNow + 100));
    MsgNotifyGuildBattleEnd end;
    // The present time lies inside the window just delivered, from 100 before to 100 after. With
    // the start moved to 50 ahead it lies before the window.
    end.warStartTime = static_cast<int32_t>(kNow + 50);
    deliverMessage(end);
    EXPECT_FALSE(legion.isLegionWarStart()) << "the next war's start closes the window";
    EXPECT_EQ(events.back().name, "WAR_CLOSED");
}

TEST_F(LegionShipWarTest, TeamsShareOneIdMapAndAnswerTheirSources) {
    auto joined = roster<MsgJoinGuildBattleResult>(1000);
    deliverMessage(joined);
    // The same first uuid as the join, so the battle team meets ids that already exist instead of
    // getting 6 to 10.
    deliverMessage(roster<MsgQueryMyBattleCardGroupResult>(1000));
    EXPECT_THAT(names(), ElementsAre("ENTER_WAR_RESULT", "BATTLE_CARD_INFO"));

    std::vector<int> ids;
    legion.getAllCommonHero(ids, GameDefine::INSTANCE_SRC_LEGION_SHIP);
    EXPECT_THAT(ids, ElementsAre(1, 2));
    // The vector still holds 1 and 2 from the call before, so this also shows that the getter
    // replaces the content and does not append.
    legion.getAllCommonCard(ids, GameDefine::INSTANCE_SRC_LEGION_BATTLE);
    EXPECT_THAT(ids, ElementsAre(3, 4, 5)) << "the same instances keep their ids in both teams";
    legion.getAllCommonCard(ids, GameDefine::INSTANCE_SRC_ROLE);
    EXPECT_THAT(ids, IsEmpty());

    const HeroConfig& heroes = *HeroConfig::getInstance();
    // Preconditions of the fallback check: if the sample tables gained level 120 or lost level 1,
    // the comparison below would prove nothing.
    ASSERT_EQ(heroes.getHeroDef(kPaladin, kUndefinedLevel), nullptr);
    ASSERT_NE(heroes.getHeroDef(kPaladin, 1), nullptr);
    EXPECT_EQ(legion.getShipHeroInfoByInsId(1)->heroDefId, heroes.getHeroDef(kPaladin, 1)->id)
        << "the transport team falls back on the first level";
    // The battle team has no such fallback; an undefined level leaves the definition id at 0.
    EXPECT_EQ(legion.getBattleHeroInfoByInsId(1)->heroDefId, 0);
    // Flags pair with cards by position. The single flag belongs to card 3, and card 4 has none,
    // which counts as not locked.
    EXPECT_TRUE(InstanceSources::isLocked(InstanceKind::Card, 3, GameDefine::INSTANCE_SRC_LEGION_SHIP));
    EXPECT_FALSE(InstanceSources::isLocked(InstanceKind::Card, 4, GameDefine::INSTANCE_SRC_LEGION_SHIP))
        << "past the end of the flags";
    EXPECT_EQ(InstanceSources::of(GameDefine::INSTANCE_SRC_LEGION_BATTLE).listInstances(InstanceKind::Card, 0).size(),
              3U);

    legion.relive(4, true);
    EXPECT_GT(legion.getBattleCardByInsid(4)->hp, 0);
    EXPECT_EQ(legion.getBattleCardByInsid(4)->deathTime, 7) << "its death time stays";
    EXPECT_EQ(legion.getShipCardByInsid(4)->hp, 0) << "the transport team has no revival";

    joined.result = MsgJoinGuildBattleResult::Result::AlreadyJoined;
    // Emptied so that storing this answer would lose hero 1, which makes the lookup below a real
    // test of the refusal.
    joined.heroes.clear();
    deliverMessage(joined);
    EXPECT_NE(legion.getShipHeroByInsid(1), nullptr) << "a refused join keeps the team";
    EXPECT_EQ(events.back().result, 3);

    legion.reset();
    EXPECT_EQ(legion.getBattleCardByInsid(3), nullptr);
    // Asking for an unknown uuid hands out a new id. Five were in use before the reset, so a map
    // that had survived would answer 6.
    EXPECT_EQ(legion.getInstanceIdByUuid(5555), 1) << "the id map starts again";
}

TEST_F(LegionShipWarTest, AGuildTeamsHeroKeepsTheCallersLevelAndOnlyTheBattleTeamFalls) {
    deliverMessage(roster<MsgJoinGuildBattleResult>(1000));
    deliverMessage(roster<MsgQueryMyBattleCardGroupResult>(1000));
    constexpr int kPlayerLevel = 10;
    constexpr int kFallenHero = 2; ///< At level 1 in its team record, fallen at time 5.
    constexpr int kFallenCard = 4; ///< Fallen at time 7.
    constexpr int heroRebirth = 60;
    constexpr int cardRebirth = 30;
    DynamicAttribute& config = HandlerCommon::getInstance()->m_globalCfg;
    // The countdown lengths come from the global configuration, with different values for heroes
    // and cards so that a mix-up of the two would show.
    config.setInt(HandlerCommon::formatGlobalCfgKey(GlobalCfg::GuildBattleHeroReborn), heroRebirth);
    config.setInt(HandlerCommon::formatGlobalCfgKey(GlobalCfg::GuildBattleCardReborn), cardRebirth);

    // What one team source should yield for the same fallen hero and card: death times as in the
    // roster with the configured countdowns, or zeros throughout.
    struct Case {
        GameDefine::INSTANCE_SRC source;
        int64_t heroDeath;
        int heroRebirth;
        int64_t cardDeath;
        int cardRebirth;
    };
    // The transport team has no falling, so no countdown: only its hit points count.
    for (const Case& team : {Case{GameDefine::INSTANCE_SRC_LEGION_SHIP, 0, 0, 0, 0},
                             Case{GameDefine::INSTANCE_SRC_LEGION_BATTLE, 5, heroRebirth, 7, cardRebirth}}) {
        HeroData hero;
        // The caller's level 10 goes in while the team record says 1, so the level check tells
        // which of the two wins.
        ASSERT_TRUE(hero.initWithHeroInstId(kFallenHero, kPlayerLevel, true, team.source));
        EXPECT_EQ(hero.m_nLevel, kPlayerLevel) << "the team record's level is not shown";
        EXPECT_EQ(hero.m_nHp, 0);
        EXPECT_EQ(hero.m_lDeathTime, team.heroDeath) << team.source;
        EXPECT_EQ(hero.m_nReliveTime, team.heroRebirth) << team.source;

        CardData card;
        ASSERT_TRUE(card.initWithCardInsId(kFallenCard, true, team.source));
        EXPECT_EQ(card.m_llDeadTime, team.cardDeath) << team.source;
        EXPECT_EQ(card.m_iReliveTime, team.cardRebirth) << team.source;
    }
}

TEST_F(LegionShipWarTest, ALineUpSendsOnlyWhatItsTeamHoldsAndTheAttackIsKeptWhole) {
    deliverMessage(roster<MsgJoinGuildBattleResult>(1000));
    // Other uuids than the transport team's, so these instances get ids of their own: heroes 6 and
    // 7, cards 8, 9 and 10.
    deliverMessage(roster<MsgQueryMyBattleCardGroupResult>(2000));
    sent.clear();
    // Ids are turned into uuids through the transport team: hero 1 becomes 1000, cards 3 and 5
    // become 1010 and 1012 in the order given, and 99, which the team lacks, is dropped.
    legion.startShipping(1, {3, 99, 5}, {});
    const auto shipping = lastSent<MsgStartShipingTreasureReq>();
    EXPECT_EQ(shipping.heroUuid, 1000);
    EXPECT_THAT(shipping.cardUuids, ElementsAre(1010, 1012));

    // The request still goes out. The previous one carried 1000, so reading 0 shows that a new
    // frame was sent.
    legion.startShipping(42, {}, {});
    EXPECT_EQ(lastSent<MsgStartShipingTreasureReq>().heroUuid, 0) << "a hero the team does not hold";

    // Two attacks in a row, the first with an artifact and the second without, so leftovers of the
    // first would show in the kept team.
    legion.attackLegion(402, 6, {8, 77}, {123});
    legion.attackLegion(403, 7, {9, 88}, {});
    const auto attack = lastSent<MsgAttackBattleGuildReq>();
    EXPECT_EQ(attack.targetGuildId, 403);
    EXPECT_EQ(attack.heroUuid, 2001);
    // The request leaves out 88, which the battle team does not hold, while the kept team below
    // retains it.
    EXPECT_THAT(attack.cardUuids, ElementsAre(2011));
    const ShipWarAttackTeam& kept = legion.getLastAttackTeam();
    EXPECT_EQ(kept.hero, 7);
    EXPECT_THAT(kept.cards, ElementsAre(9, 88)) << "kept as chosen, the second only";
    EXPECT_THAT(kept.artifacts, IsEmpty());
}

TEST_F(LegionShipWarTest, ShipsComeHighestFirstAndTheirFightsAndDetailsAreKeptByShip) {
    MsgGetMyShipListResult list;
    // Deliberately out of order; the handler sorts by ship id, descending.
    list.ships = {{.shipId = 3}, {.shipId = 7}, {.shipId = 5}};
    deliverMessage(list);
    std::vector<int32_t> order;
    for (const ST_SHIP_INFO_tag& ship : legion.getShipList())
        order.push_back(ship.shipId);
    EXPECT_THAT(order, ElementsAre(7, 5, 3));
    deliverMessage(MsgGetMyShipListResult{});
    EXPECT_THAT(legion.getShipList(), IsEmpty());
    EXPECT_EQ(events.back().name, "LEGION_SHIP_LIST_INFO");

    // Null means that no answer has come for this ship, which callers must tell apart from an
    // answer with an empty list.
    EXPECT_EQ(legion.getShipBattle(7), nullptr);
    MsgGetShipBattleRecordListResult battles;
    battles.shipId = 7;
    deliverMessage(battles);
    ASSERT_NE(legion.getShipBattle(7), nullptr) << "an empty list is an answer";
    EXPECT_THAT(*legion.getShipBattle(7), IsEmpty());
    EXPECT_EQ(events.back().value, 7);

    MsgGetBattleShipDetailResult detail;
    detail.ship.shipId = 5;
    // The equipment lookup goes by shipUid, not by shipId: 9001 finds this detail, while 1234
    // matches none and changes neither output.
    detail.ship.shipUid = 9001;
    detail.ship.equipSkills.push_back(77);
    deliverMessage(detail);
    std::map<int, int> attrs{{1, 1}};
    std::vector<int> skills;
    legion.findEquipAttrAndSkill(1234, attrs, skills);
    EXPECT_EQ(attrs.size(), 1U) << "nobody's ship: left as it was";
    EXPECT_THAT(skills, IsEmpty());
    legion.findEquipAttrAndSkill(9001, attrs, skills);
    EXPECT_THAT(skills, ElementsAre(77));
}

// A restart keeps the ships, their fights and details, the target and the rob fight for the same player's return, and
// not the last attack team, whose ids the id map hands out anew; another player finds none of them.
TEST_F(LegionShipWarTest, AResetKeepsTheShipsTargetAndFightForTheSamePlayerOnly) {
    constexpr int64_t kPlayer = 7;
    constexpr int64_t kOtherPlayer = 8;
    constexpr int64_t kShipOwner = 9001;
    int64_t present = kPlayer;
    // The handler learns who is playing through this hook. It holds a reference to present, so
    // assigning present switches the player without a new login.
    HandlerCommon::getInstance()->hooks.getPlayerId = [&present] { return present; };
    MsgGetMyShipListResult list;
    list.ships = {{.shipId = 5}};
    deliverMessage(list);
    MsgGetShipBattleRecordListResult battles;
    battles.shipId = 5;
    deliverMessage(battles);
    MsgGetBattleShipDetailResult detail;
    detail.ship.shipId = 5;
    detail.ship.shipUid = kShipOwner;
    detail.ship.equipSkills.push_back(77);
    deliverMessage(detail);
    MsgGetBattleGuildDetailResult target;
    target.guildId = 402;
    deliverMessage(target);
    MsgGuildCombatResult fight;
    fight.won = true;
    deliverMessage(fight);
    // Hero 0 differs from the -1 that a reset leaves, so the check after the reset can tell that
    // the attack team was cleared.
    legion.attackLegion(402, 0, {}, {});
    // True only if ships, fights, detail, target, rob fight and equipment are all still there. The
    // fight list was delivered empty, so it is tested for presence and not for content.
    const auto kept = [this] {
        std::map<int, int> attrs;
        std::vector<int> skills;
        legion.findEquipAttrAndSkill(kShipOwner, attrs, skills);
        return !legion.getShipList().empty() && legion.getShipBattle(5) && legion.getShipDetail(5) &&
               legion.getTargetLegionDetail().guildId == 402 && legion.getCombatResult().won && !skills.empty();
    };
    ASSERT_TRUE(kept());

    legion.reset();
    EXPECT_TRUE(kept()) << "the same player's return";
    EXPECT_EQ(legion.getLastAttackTeam().hero, -1);
    EXPECT_THAT(legion.getLastAttackTeam().cards, IsEmpty());
    // No reset comes in between: the getters themselves compare the player and answer as if
    // nothing were stored.
    present = kOtherPlayer;
    EXPECT_THAT(legion.getShipList(), IsEmpty());
    EXPECT_EQ(legion.getShipBattle(5), nullptr);
    EXPECT_EQ(legion.getShipDetail(5), nullptr);
    EXPECT_EQ(legion.getTargetLegionDetail().guildId, 0);
    EXPECT_FALSE(legion.getCombatResult().won);
    // The other player's first answer leaves nothing of the first player's behind it.
    MsgGetShipBattleRecordListResult own;
    // Another ship than the first player's, so a detail found for ship 5 could only be left over
    // from the first player.
    own.shipId = 6;
    deliverMessage(own);
    EXPECT_NE(legion.getShipBattle(6), nullptr);
    EXPECT_EQ(legion.getShipDetail(5), nullptr);
    // Back to the first player. While the other was present the data could have been merely
    // hidden; a null here shows that it was dropped.
    present = kPlayer;
    EXPECT_EQ(legion.getShipDetail(5), nullptr) << "gone once another player's came";
    // The hook lives in a singleton and refers to a local variable, so it must be cleared before
    // that variable goes out of scope.
    HandlerCommon::getInstance()->hooks.getPlayerId = nullptr;
}

TEST_F(LegionShipWarTest, TheWorldRankingPutsTheOwnGuildFirstWithTheTitleThatFollowsTheEntries) {
    MsgGetWorldGuildRankListResult answer;
    // The own guild appears both here and among the entries; it must be shown once, at the top,
    // with the title sent separately.
    answer.self = {.guildId = 401, .rank = 2};
    answer.self.name = "Ember Hall";
    answer.ranks = {{.guildId = 402, .rank = 1},
                    {.guildId = 401, .rank = 2},
                    {.guildId = 410, .rank = 3},
                    {.guildId = 411, .rank = 4}};
    answer.selfRewardTitle = 20;
    // Titles pair with entries by position, own guild included. Entry 402 takes 10, the own guild
    // uses up 11 unseen, 410 takes 12, and 411, past the end, repeats 12.
    answer.rewardTitles = {10, 11, 12};
    deliverMessage(answer);
    std::vector<std::pair<int32_t, int32_t>> rows;
    for (const ST_WORLD_RANK& entry : legion.getWorldRankList())
        rows.emplace_back(entry.rank, entry.rewardTitle);
    EXPECT_THAT(rows, ElementsAre(std::pair{2, 20}, std::pair{1, 10}, std::pair{3, 12}, std::pair{4, 12}));
    EXPECT_TRUE(legion.getWorldRankList()[0].isMine);

    // The own guild is the last that the titles cover: the entry after it takes the title of the one shown before.
    answer.ranks = {{.guildId = 402, .rank = 1},
                    {.guildId = 410, .rank = 2},
                    {.guildId = 401, .rank = 3},
                    {.guildId = 411, .rank = 4}};
    deliverMessage(answer);
    rows.clear();
    for (const ST_WORLD_RANK& entry : legion.getWorldRankList())
        rows.emplace_back(entry.rank, entry.rewardTitle);
    // The first row takes its rank from the self record, still 2, and not from the entry that now
    // says 3. Title 12 falls to the own guild's place and is not shown, so 411 repeats 11 from the
    // row before it.
    EXPECT_THAT(rows, ElementsAre(std::pair{2, 20}, std::pair{1, 10}, std::pair{2, 11}, std::pair{4, 11}));

    answer.ranks.clear();
    deliverMessage(answer);
    EXPECT_THAT(legion.getWorldRankList(), IsEmpty()) << "the own record alone is never shown";
    // The event's text differs from the constant it is listened for by, WAR_RANK_WORLD_LIST.
    EXPECT_EQ(events.back().name, "WAR_RANK_WORLD_UPDATE");
}

TEST_F(LegionShipWarTest, TargetAndTransportAnswersTellTheirCodes) {
    MsgGetBattleGuildDetailResult detail;
    detail.guildId = 402;
    detail.name = "Iron Wolves";
    detail.rank = 1;
    deliverMessage(detail);
    detail.result = PlainResult::Failed;
    detail.guildId = 410;
    detail.name = "Thornwatch";
    deliverMessage(detail);
    EXPECT_EQ(legion.getTargetLegionDetail().name, "Iron Wolves") << "a refusal keeps the last target";
    // The event carries the refused guild's id although the stored target is still 402, so a
    // listener can tell which request failed.
    EXPECT_EQ(events.back().id, 410);

    MsgStartShipingTreasureResult transport;
    // The default result counts as a success and raises LEGION_CHANGED after the transport event.
    // The system error that follows raises the transport event alone, which gives the five names
    // below.
    deliverMessage(transport);
    transport.result = MsgStartShipingTreasureResult::Result::SystemError;
    deliverMessage(transport);
    EXPECT_THAT(names(), ElementsAre("TARGET_LEGION_DETAIL", "TARGET_LEGION_DETAIL", "TRANSPORT_TREASURE_RESULT",
                                     "LEGION_CHANGED", "TRANSPORT_TREASURE_RESULT"));
}

} // namespace
} // namespace qf
