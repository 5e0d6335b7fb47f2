/*
 * Server answers are fed to the guild dungeon handler through deliverMessage, and the checks read
 * back its state, the requests it sent, the events it raised and the prompts it showed. Most tests
 * start from deliverGuildDungeons, which gives a configuration and then a list, and empties the
 * recorded requests and events so that a test sees only what its own steps cause. The later
 * answers (progress, monsters, booty, purchases, fight results) then change those dungeons, and
 * several tests repeat an answer or name an unknown dungeon. The player's identity lives in the
 * HandlerRole singleton, so the fixture sets it and clears it again. The last test needs no
 * handler and reads the purchase prices from a file held in memory.
 */
#include "game/legioncopy/model/HandlerLegionCopy.h"

#include "base/TimeUtil.h"
#include "game/legion/model/HandlerLegion.h"
#include "game/legioncopy/model/LegionCopyConfig.h"
#include "game/role/model/HandlerRole.h"
#include "net/HandlerHeartbeat.h"
#include "protocol/messages/Guild.h"
#include "tests/support/Deliver.h"
#include "tests/support/HandlerFixture.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/TestCatalog.h"

#include <cstring>

namespace qf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Copy = HandlerLegionCopy;
using Event = HandlerLegionCopyEvent;

// The fixture writes this id to the role profile, which makes the member entry with it the
// player's own; kOther has an entry in the same list but is somebody else.
constexpr int64_t kSelf = 77;
constexpr int64_t kOther = 78;

// The three free fights a day are the base of the fight counts checked below: 3 free, less 1 used,
// plus 2 bought gives 4. An openTime of 0 stands for a dungeon that was not opened.
MsgLegionCopyInfo::LegionCopyInfo record(int32_t id, int32_t progress, int64_t openTime, std::string extra = {}) {
    return {.copyId = id,
            .progress = progress,
            .openCost = 300,
            .openTime = openTime,
            .dailyFights = 3,
            .extraRewardSeconds = 3600,
            .extraReward = std::move(extra)};
}

// Builds a stage with a monster in one slot only: slot 1 holds card 203 with skill 9 and the
// others hold 0. The tests rely on that gap to see that empty slots are dropped rather than listed
// as zeros.
SC_LegionCopyAreaCfgInfo stage(int32_t copyId, int32_t areaId, std::string booty) {
    SC_LegionCopyAreaCfgInfo area{
        .copyId = copyId, .areaId = areaId, .energyCost = 5, .bossHeroId = 301, .booty = std::move(booty)};
    // The arrays get their elements before the fill and the writes to index 1, because
    // std::ranges::fill writes only to elements that exist and adds none.
    area.monsterIds = AreaMonsterValues::full();
    area.monsterExtraSkillIds = AreaMonsterValues::full();
    std::ranges::fill(area.monsterIds, 0);
    std::ranges::fill(area.monsterExtraSkillIds, 0);
    area.monsterIds[1] = 203;
    area.monsterExtraSkillIds[1] = 9;
    return area;
}

/// The handler fed as the message queue feeds it, for a player of a guild.
class HandlerLegionCopyTest : public HandlerFixture<HandlerLegionCopy> {
protected:
    // The id is set before any answer arrives. Each recorded event becomes its name and its
    // dungeon id in one string, so a single comparison checks which events came, in what order and
    // for which dungeon; an event that names no dungeon reads as 0.
    HandlerLegionCopyTest() {
        HandlerRole::getInstance()->editProfile().playerId = kSelf;
        recordEvents(
            {Event::LEGIONCOPY_LIST, Event::LEGIONCOPY_OPEN, Event::LEGIONCOPY_AREA_SCHEDULE,
             Event::LEGIONCOPY_BOOTY_APPLY, Event::LEGIONCOPY_BOOTY_APPLY_CANCEL, Event::LEGIONCOPY_FIGHT_BUY_UPDATE,
             Event::LEGIONCOPY_FIGHT_RESULT, Event::LEGIONCOPY_CLEAR},
            [](const Event& event) { return std::string(event.getName()) + " " + std::to_string(event.copyId); });
    }

    // HandlerRole outlives the test, so without this the next test in the process would start with
    // this player's profile.
    ~HandlerLegionCopyTest() override { HandlerRole::getInstance()->editProfile() = {}; }

    /// Dungeon 1 beaten, 2 open, 3 listed and never opened; each with two stages and their booty.
    void deliverGuildDungeons() {
        // The configuration alone creates the dungeons and their stages, still without a place in
        // the guild's list; the list that follows gives each its status, limits and fights.
        MsgLegionCopyCfgRes config;
        // Booty is text of type and id pairs, with a bar between the pairs. Dungeon 1 names 2:203,
        // 9:203, 2:203 again and 2:303 over its two stages, which makes three different items; x:1
        // is there to be skipped, and stage 2 of dungeon 2 has no booty at all.
        config.areas = {stage(1, 1, "2:203|9:203"), stage(1, 2, "2:203|x:1|2:303"), stage(2, 1, "2:203"),
                        stage(2, 2, ""), stage(3, 1, "11:2")};
        // Given latest first on purpose: the handler is expected to hand the times back in
        // ascending order.
        config.autoAssignTimes = {210000, 120000};
        // The second row names dungeon 9, which no stage configures, so it has nowhere to go.
        config.coinRewards = {{.copyId = 2, .areaId = 2, .guildCoins = 20}, {.copyId = 9, .areaId = 1}};
        deliverMessage(config);
        MsgLegionCopyInfo list;
        // One record for each status. Full progress decides first, so dungeon 1 is beaten with an
        // open time of 0; dungeon 2 has an open time and partial progress, so it is open; dungeon
        // 3 has neither.
        list.copies = {record(1, Copy::kFullProgress, 0), record(2, 2500, kNow - 60), record(3, 0, 0)};
        // Dungeon 1 gets no purchase limit here, so its limit stays 0, which a later test depends
        // on. The row for dungeon 8 matches nothing.
        list.buyLimits = {{.copyId = 2, .maxBuys = 5}, {.copyId = 8, .maxBuys = 9}};
        // This allowance is also the count reported for a member who is missing from the list
        // below.
        list.maxBootyPerMember = 2;
        list.memberBooty = {{.playerId = kSelf, .received = 0}, {.playerId = kOther, .received = 1}};
        deliverMessage(list);
        // Drops whatever the two answers raised, since the tests compare whole lists of requests
        // and events. The prompts are not emptied.
        sent.clear();
        events.clear();
    }

    HandlerLegionCopy& copies = handler;
    const TestCatalog catalog{{"z_map_8", "Ashen Crypt"}};
};

TEST_F(HandlerLegionCopyTest, TheListAndTheConfigurationMakeTheDungeonsTheirStagesAndTheirBooty) {
    deliverGuildDungeons();
    EXPECT_EQ(copies.getLegionCopyById(1)->status, Copy::Beaten) << "beaten, though never opened";
    EXPECT_EQ(copies.getLegionCopyById(2)->status, Copy::Open);
    EXPECT_EQ(copies.getLegionCopyById(3)->status, Copy::NeverOpened);
    EXPECT_EQ(copies.getLegionCopyById(2)->maxBuyTimes, 5);
    EXPECT_EQ(copies.getLegionCopyById(8), nullptr) << "a purchase limit creates no dungeon";
    EXPECT_EQ(copies.getLegionCopyById(3)->mapId, 9);

    const Copy::AREA_INFO_tag& area = *copies.getCopyAreaById(1, 2);
    // dropTypes and dropIds run in parallel: entry i of one belongs to entry i of the other. A
    // piece that cannot be read must therefore be left out of both, or the ids after it would
    // shift to the wrong types.
    EXPECT_THAT(area.dropTypes, ElementsAre(2, 2));
    EXPECT_THAT(area.dropIds, ElementsAre(203, 303)) << "a piece that is not two numbers is passed over";
    EXPECT_THAT(area.monsterCardIds, ElementsAre(203)) << "empty slots are left out";
    EXPECT_THAT(area.monsterSkillIds, ElementsAre(9));
    // The items of both stages are merged by type and id together: 2:203, 9:203 and 2:303 remain.
    // Merging by id alone would leave two.
    ASSERT_EQ(copies.getLegionCopyById(1)->booty.size(), 3U) << "203 twice in the catalogue is one item";
    EXPECT_EQ(copies.getCopyAreaById(2, 2)->guildCoin, 20);
    // The times are clock times written as hours, minutes and seconds, so 120000 is 12:00:00.
    EXPECT_THAT(copies.getAutoAssignTimes(), ElementsAre(120000, 210000));
    EXPECT_EQ(copies.getCopyBossDefId(1), 301);
    // An unknown dungeon gives 0 instead of failing.
    EXPECT_EQ(copies.getCopyBossDefId(9), 0);

    // Paging among the open and the beaten.
    EXPECT_EQ(copies.getCopyCount(), 2);
    // The pages are dungeons 1 and 2, at index 0 and 1. A step past either end gives id 0, which
    // callers can read as no neighbour.
    EXPECT_EQ(copies.getPrevCopyId(1), 0);
    EXPECT_EQ(copies.getNextCopyId(1), 2);
    EXPECT_EQ(copies.getNextCopyId(2), 0);
    EXPECT_EQ(copies.getNextCopyId(3), 0) << "a never opened dungeon is no page";
    EXPECT_EQ(copies.getIndexByCopyId(2), 1);
    // The index of a dungeon without a page lies one past the last page, so feeding it back to
    // getCopyIdByIndex finds nothing: dungeon 3 gives 2, and index 2 gives id 0.
    EXPECT_EQ(copies.getIndexByCopyId(3), 2) << "no page: the number of pages";
    EXPECT_EQ(copies.getIndexByCopyId(7), 2);
    EXPECT_EQ(copies.getCopyIdByIndex(1), 2);
    EXPECT_EQ(copies.getCopyIdByIndex(2), 0);
}

// A dungeon never opened takes no page, whatever its id: the open one after it stands on the first page, within the
// width that the open and the beaten span.
TEST_F(HandlerLegionCopyTest, PagesAreCountedAmongTheOpenAndTheBeatenDungeonsOnly) {
    // No configuration is delivered here: the list alone is enough to create dungeons.
    MsgLegionCopyInfo list;
    // The dungeon without a page comes first, so an index worked out from the id or from the place
    // in the list would be one too high: dungeon 2 must stand at 0, not 1.
    list.copies = {record(1, 0, 0), record(2, 2500, kNow - 60), record(3, Copy::kFullProgress, 0)};
    deliverMessage(list);
    ASSERT_EQ(copies.getLegionCopyById(1)->status, Copy::NeverOpened);
    EXPECT_EQ(copies.getCopyCount(), 2);
    EXPECT_EQ(copies.getIndexByCopyId(2), 0);
    EXPECT_EQ(copies.getIndexByCopyId(3), 1);
    EXPECT_EQ(copies.getIndexByCopyId(1), 2) << "no page";
    EXPECT_EQ(copies.getCopyIdByIndex(0), 2);
    EXPECT_EQ(copies.getCopyIdByIndex(1), 3);
    EXPECT_EQ(copies.getCopyIdByIndex(2), 0);
    EXPECT_EQ(copies.getPrevCopyId(2), 0);
}

// The extra reward comes as text, with a bar between the pieces and three numbers in each: kind,
// id and count. Pieces that do not qualify are passed over instead of spoiling the whole text.
TEST_F(HandlerLegionCopyTest, TheExtraRewardIsTheLastPieceOfThreeNumbersThatIsAReward) {
    struct Case {
        std::string text;
        int32_t kind, id, count;
    };
    // The first row has a piece of kind 5 before a valid one, and the last row shows that kind 5
    // by itself counts as no reward. The second row has only two numbers, so it gives no reward
    // either, with id and count 0.
    const Case cases[] = {{"5:1:1|2:301:1", 2, 301, 1},
                          {"2:301", kLegionCopyNoReward, 0, 0},
                          {"1:0:50|11:2:1", 11, 2, 1},
                          {"5:1:1", kLegionCopyNoReward, 0, 0}};
    for (const Case& entry : cases) {
        // Each case starts from an empty handler; otherwise the reward found for the first text
        // could still be there when the second is expected to give none.
        copies.reset();
        MsgLegionCopyInfo list;
        list.copies = {record(1, 0, kNow - 60, entry.text)};
        deliverMessage(list);
        const Copy::LEGIONCOPY_tag& copy = *copies.getLegionCopyById(1);
        EXPECT_EQ(copy.extraRewardType, entry.kind) << entry.text;
        EXPECT_EQ(copy.extraRewardId, entry.id) << entry.text;
        EXPECT_EQ(copy.extraRewardCount, entry.count) << entry.text;
    }
}

// The monsters' answer replaces the ones that the configuration gave the stage, so card 203 is
// gone afterwards. Cards and their life stay parallel, and both are reordered together.
TEST_F(HandlerLegionCopyTest, TheMonstersOfTheCurrentStageLiveFirstInReverseSlotOrder) {
    deliverGuildDungeons();
    MsgLegionCopyMonsterInfoRes info;
    info.copyId = 2;
    info.currentAreaId = 1;
    info.state.bossHeroId = 601;
    info.state.bossHp = 900;
    // The slots are set to 0 first so that only the three filled below count as monsters.
    std::ranges::fill(info.state.monsterIds, 0);
    std::ranges::fill(info.state.monsterHp, 0);
    std::ranges::fill(info.state.monsterExtraSkillIds, 0);
    // Slots 0, 1 and 2 hold cards 11, 12 and 13 with life 5, 0 and 3. Read from the last slot
    // back, the living are 13 and 11; the dead 12 goes behind them, which gives 13, 11, 12 and
    // life 3, 5, 0.
    info.state.monsterIds[0] = 11, info.state.monsterHp[0] = 5;
    info.state.monsterIds[1] = 12, info.state.monsterHp[1] = 0;
    info.state.monsterIds[2] = 13, info.state.monsterHp[2] = 3;
    deliverMessage(info);
    const Copy::AREA_INFO_tag& area = *copies.getCopyAreaById(2, 1);
    EXPECT_THAT(area.monsterCardIds, ElementsAre(13, 11, 12));
    EXPECT_THAT(area.monsterHps, ElementsAre(3, 5, 0));
    EXPECT_EQ(area.bossHp, 900);
    EXPECT_EQ(copies.getCopyAreaById(2, 2)->progress, 0) << "the stage after it has not begun";
    EXPECT_THAT(events, ElementsAre("LEGIONCOPY_AREA_SCHEDULE 2"));

    events.clear();
    // The same answer for a dungeon that neither the list nor the configuration named must not
    // raise an event, as a listener would look up a dungeon that is not there.
    info.copyId = 7;
    deliverMessage(info);
    EXPECT_THAT(events, IsEmpty()) << "an unknown dungeon changes nothing";
}

// A progress answer carries the whole dungeon's progress and that of its current stage. The stages
// before the current one get their state from their position alone, as the answer does not
// describe them.
TEST_F(HandlerLegionCopyTest, ProgressBeatsTheStagesBeforeTheCurrentOne) {
    deliverGuildDungeons();
    MsgLegionCopyAreaInfo info;
    info.copyId = 1;
    // The list had dungeon 1 as beaten. Progress below full takes it back to open, although its
    // open time is still 0, so the status follows the latest answer.
    info.progress = 5000;
    info.currentAreaId = 2;
    info.currentAreaProgress = 1200;
    deliverMessage(info);
    EXPECT_EQ(copies.getLegionCopyById(1)->status, Copy::Open);
    EXPECT_EQ(copies.getCopyAreaById(1, 1)->progress, Copy::kFullProgress);
    // A beaten stage has life 0 in all ten slots, although its configuration fills only one of
    // them.
    EXPECT_THAT(copies.getCopyAreaById(1, 1)->monsterHps, ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(copies.getCopyAreaById(1, 2)->progress, 1200);

    // The answer still names stage 2 at 1200. Full progress of the dungeon outweighs that, and the
    // current stage becomes full as well.
    info.progress = Copy::kFullProgress;
    deliverMessage(info);
    EXPECT_EQ(copies.getLegionCopyById(1)->status, Copy::Beaten);
    EXPECT_EQ(copies.getCopyAreaById(1, 2)->progress, Copy::kFullProgress) << "a beaten dungeon beats all";
}

// Items on offer are matched to the dungeons' booty by kind and id, and the player's own
// applications are matched to items by item id. The items therefore have to arrive before the
// applications can be recognised.
TEST_F(HandlerLegionCopyTest, BootyCountsMatchEveryCatalogueAndOwnApplicationsOnlyKnownItems) {
    deliverGuildDungeons();
    MsgLegionCopyAreaItemRes items;
    items.copyId = 1;
    // The answer names dungeon 1, but the pair 2:203 is also booty of dungeon 2, so the 4
    // applicants show up there too.
    items.items = {{.itemId = 61, .kind = 2, .defId = 203, .count = 2, .applyCount = 4}};
    deliverMessage(items);
    EXPECT_EQ(copies.getLegionCopyById(1)->booty[0].itemId, 61);
    EXPECT_EQ(copies.getLegionCopyById(2)->booty[0].applicants, 4) << "the same pair in another dungeon";
    // An item list is followed by a request for the player's own applications, which refer to the
    // item ids just learned.
    EXPECT_THAT(sent, ElementsAre(MsgLegionCopySelfSpoilsApplyListReq::ID));

    MsgLegionCopySelfSpoilsApplyList own;
    // Item 99 comes first but is unknown, so it must not become the applied one. Item 61 comes
    // twice, with ranks 3 and 5, and the earlier entry counts.
    own.applications = {{.itemId = 99, .rank = 1}, {.itemId = 61, .rank = 3}, {.itemId = 61, .rank = 5}};
    deliverMessage(own);
    EXPECT_EQ(copies.getApplied(), 61);
    EXPECT_EQ(copies.getApplyRank(61), 3) << "the first pair of an item";
    EXPECT_FALSE(copies.isApplied(99));

    // An empty list is a real answer and not one to ignore: the booty entry stays, since it comes
    // from the configuration, but its count falls to 0.
    items.items.clear();
    deliverMessage(items);
    EXPECT_EQ(copies.getLegionCopyById(1)->booty[0].count, 0) << "an item no longer listed has none left";
}

TEST_F(HandlerLegionCopyTest, ApplyingSendsOnlyForAKnownItemAndTheResultNamesItsEvent) {
    deliverGuildDungeons();
    // No item list has been delivered, so item 61 is unknown. The refusal is made on the client
    // with a prompt, and no request goes out.
    copies.requestLegionCopyBootApply(61);
    EXPECT_THAT(sent, IsEmpty());
    EXPECT_THAT(prompts.texts(), ElementsAre("LEGION_COPY_BOOTY_NOITEM"));

    // Applying and withdrawing share this answer, and the item id tells them apart: kWithdrawItem
    // means a withdrawal. Both successes ask for the player's applications again, hence two
    // requests. The events carry no dungeon, so they read 0.
    MsgLegionCopySpoilsApplyRes answer;
    answer.itemId = 61;
    deliverMessage(answer);
    answer.itemId = Copy::kWithdrawItem;
    deliverMessage(answer);
    EXPECT_THAT(events, ElementsAre("LEGIONCOPY_BOOTY_APPLY 0", "LEGIONCOPY_BOOTY_APPLY_CANCEL 0"));
    EXPECT_THAT(sent, ElementsAre(MsgLegionCopySelfSpoilsApplyListReq::ID, MsgLegionCopySelfSpoilsApplyListReq::ID));

    events.clear();
    // The item id is still that of a withdrawal, yet neither event is raised: the result is judged
    // before the item.
    answer.result = ELegionCopyResult::AlreadyApplied;
    deliverMessage(answer);
    EXPECT_THAT(events, IsEmpty()) << "a refusal raises nothing";
    EXPECT_EQ(prompts.texts().back(), "LEGION_COPY_BOOTY_HADAPPLY");
}

TEST_F(HandlerLegionCopyTest, AMemberAtTheAllowanceCountsAsFullAndSoDoesAnUnlistedOne) {
    deliverGuildDungeons();
    // One received item is listed for this member, while the allowance is 2. An unlisted id counts
    // as having reached the allowance, so nothing more can be given to someone who is not known to
    // be a member.
    EXPECT_EQ(copies.getBootyCount(kOther), 1);
    EXPECT_EQ(copies.getBootyCount(5), 2) << "unlisted";
    copies.requestLegionCopyBootyAssign(kOther, 61);
    MsgLegionCopySpoilsAssignRes answer;
    answer.itemId = 61;
    answer.playerId = kOther;
    // The server says that the member is at the limit, so the local count goes from 1 to the
    // allowance of 2 without a new list.
    answer.result = ELegionCopyResult::MaxBootyReceived;
    deliverMessage(answer);
    EXPECT_EQ(copies.getBootyCount(kOther), 2);
    EXPECT_THAT(prompts.texts(), ElementsAre("LEGION_COPY_MAX_BOOTY_ASSIGN"));
}

// The entries arrive as A, B, C and are kept in reverse, so a view can show them from the front.
// The log needs neither list nor configuration, which is why no dungeons are delivered.
TEST_F(HandlerLegionCopyTest, TheLogHoldsTheNewestFirst) {
    MsgLegionCopyAssignListRes log;
    for (const char* name : {"A", "B", "C"}) {
        LegionCopyAssignListInfo entry;
        entry.receiverName = name;
        log.log.push_back(entry);
    }
    deliverMessage(log);
    std::vector<std::string> names;
    for (const auto& entry : copies.getBootyLog())
        names.push_back(entry.receiverName);
    EXPECT_THAT(names, ElementsAre("C", "B", "A"));
}

TEST_F(HandlerLegionCopyTest, FightCountsAddBoughtToFreeAndAPurchaseKeepsWithinItsLimit) {
    deliverGuildDungeons();
    MsgLegionCopyPlayerInfo info;
    // Dungeon 2 has 3 free fights, 1 used and 2 bought: 3 - 1 + 2 = 4. The entry for the unknown
    // dungeon 9 is passed over and does not disturb the others.
    info.usage = {{.copyId = 2, .usedFights = 1}, {.copyId = 9, .usedFights = 1}};
    info.purchases = {{.copyId = 2, .boughtFights = 2, .buyTimes = 2}};
    deliverMessage(info);
    EXPECT_EQ(copies.getLegionCopyById(2)->fightsLeft, 4);

    MsgLegionCopyBuyFightCountRes bought;
    bought.copyId = 2;
    // The number is the new total and not an addition: 3 - 1 + 3 = 5, where adding 3 to the
    // earlier 2 would give 7. Only the number of purchases is capped, from 8 to the limit of 5.
    bought.boughtFights = 3;
    bought.buyTimes = 8;
    deliverMessage(bought);
    EXPECT_EQ(copies.getLegionCopyById(2)->buyTimes, 5) << "no more than the dungeon's purchases";
    EXPECT_EQ(copies.getLegionCopyById(2)->fightsLeft, 5);

    // A failed purchase must not touch the counts, even though the answer carries 9 bought fights.
    // It shows its own prompt and raises no event, so the event list below ends with the
    // successful one.
    bought.result = MsgLegionCopyBuyFightCountRes::Result::NoMoney;
    bought.boughtFights = 9;
    deliverMessage(bought);
    EXPECT_EQ(copies.getLegionCopyById(2)->fightsLeft, 5);
    EXPECT_THAT(prompts.texts(), ElementsAre("LEGION_COPY_FIGHT_BUY_SUCC", "LEGION_COPY_FIGHT_BUY_FAIL_NO_MONEY"));
    EXPECT_THAT(events, ElementsAre("LEGIONCOPY_AREA_SCHEDULE 0", "LEGIONCOPY_FIGHT_BUY_UPDATE 2"));
}

// Each answer that names a dungeon's fights counts them again from what it has: the free ones of the list less those
// used, and the bought ones, whichever answer changed.
TEST_F(HandlerLegionCopyTest, FightsLeftFollowEveryAnswerThatChangesWhatTheyAreCountedFrom) {
    deliverGuildDungeons();
    MsgLegionCopyPlayerInfo info;
    info.usage = {{.copyId = 2, .usedFights = 1}};
    // Dungeon 1 appears only among the purchases, and that is enough to have its fights counted: 3
    // free plus 2 bought gives 5. It has no purchase limit, so 8 purchases are cut to 0.
    info.purchases = {{.copyId = 1, .boughtFights = 2, .buyTimes = 8}};
    deliverMessage(info);
    EXPECT_EQ(copies.getLegionCopyById(2)->fightsLeft, 2);
    EXPECT_EQ(copies.getLegionCopyById(1)->fightsLeft, 5) << "named by its purchases alone: 2 bought and 3 free";
    EXPECT_EQ(copies.getLegionCopyById(1)->buyTimes, 0) << "no more purchases than its limit, none in the list";

    // The usage entry from above is still in the message, so 1 fight of dungeon 2 stays used.
    info.purchases = {{.copyId = 2, .boughtFights = 0, .buyTimes = 8}};
    deliverMessage(info);
    EXPECT_EQ(copies.getLegionCopyById(2)->buyTimes, 5);

    // No player information follows this list. The used and bought counts must survive it, so that
    // 5 - 1 + 0 = 4 comes out at once.
    MsgLegionCopyInfo list;
    list.copies = {record(2, 2500, kNow - 60)};
    list.copies[0].dailyFights = 5;
    deliverMessage(list);
    EXPECT_EQ(copies.getLegionCopyById(2)->fightsLeft, 4) << "five free a day now, one of them used";
}

// The stage that the monsters' answer names is the dungeon's current one from then on: the next question about its
// monsters asks for that stage, and the stage box lets the player fight it.
TEST_F(HandlerLegionCopyTest, TheMonstersAnswerMakesItsStageTheDungeonsCurrentOne) {
    deliverGuildDungeons();
    // Makes stage 1 the current one first, so that the move to stage 2 can only come from the
    // monsters' answer.
    MsgLegionCopyAreaInfo progress;
    progress.copyId = 2;
    progress.currentAreaId = 1;
    deliverMessage(progress);
    MsgLegionCopyMonsterInfoRes monsters;
    monsters.copyId = 2;
    monsters.currentAreaId = 2;
    deliverMessage(monsters);
    EXPECT_EQ(copies.getLegionCopyById(2)->curAreaId, 2);
    // Moving the current stage forward also settles the ones before it, just as a progress answer
    // does.
    EXPECT_EQ(copies.getCopyAreaById(2, 1)->progress, Copy::kFullProgress);

    // The bytes are copied inside the listener so that they can be looked at after the request has
    // returned.
    std::vector<uint8_t> frame;
    listening.listen(*IMsgMgr::getInstance(), IMsgMgrEvent::PRE_SEND_MESSAGE,
                     [&frame](const IMsgMgrEvent& event) { frame.assign(event.frame.begin(), event.frame.end()); });
    copies.requestLegionCopyMonsterInfo(2);
    int32_t askedArea = 0;
    // Checked first because the offset below is the size less four, which would wrap around for a
    // shorter frame.
    ASSERT_GE(frame.size(), sizeof askedArea);
    // memcpy reads the number wherever it starts, with no need for alignment. The last four bytes
    // are taken in the machine's own byte order.
    std::memcpy(&askedArea, frame.data() + frame.size() - sizeof askedArea, sizeof askedArea);
    EXPECT_EQ(askedArea, 2) << "the request ends with the stage";
}

// An opening tells of itself and asks for the guild's spent points whichever dungeon it names; one that the list did
// not name is open from then on.
TEST_F(HandlerLegionCopyTest, AnOpeningMakesTheDungeonOpenAndAsksForTheGuildsPointsEvenForOneUnknown) {
    deliverGuildDungeons();
    MsgLegionCopyCfgRes config;
    // Dungeon 5 is known from the configuration but not from the list, so it begins as NotListed;
    // 42 is in neither.
    config.areas = {stage(5, 1, "")};
    deliverMessage(config);
    ASSERT_EQ(copies.getLegionCopyById(5)->status, Copy::NotListed);
    events.clear();
    for (const int32_t copyId : {5, 42}) {
        MsgLegionCopyOpenRes opened;
        opened.copyId = copyId;
        deliverMessage(opened);
    }
    EXPECT_EQ(copies.getLegionCopyById(5)->status, Copy::Open);
    // An opened dungeon starts at its first stage without waiting for a progress answer.
    EXPECT_EQ(copies.getLegionCopyById(5)->curAreaId, 1);
    // An opening changes a dungeon that exists but creates none, although its event is raised all
    // the same.
    EXPECT_EQ(copies.getLegionCopyById(42), nullptr);
    EXPECT_THAT(events, ElementsAre("LEGIONCOPY_OPEN 5", "LEGIONCOPY_OPEN 42"));
    // Only this request is counted, so other requests made along the way do not matter.
    EXPECT_EQ(std::ranges::count(sent, MsgGetGuildDetailReq::ID), 2);
}

// One result does several things: it fills the fight result for the view, shows notices with the
// doubling marks that belong to them, and asks for the counts and items that the fight may have
// changed.
TEST_F(HandlerLegionCopyTest, AFightResultListsItsRewardsAndTellsOfAFallenBossAndABetterRank) {
    deliverGuildDungeons();
    copies.requestLegionCopyFight(2, 1);
    MsgLegionCopyFightResultRes result;
    result.copyId = 2;
    result.areaId = 1;
    result.damage = 4000;
    result.killed = 1;
    // A rise from rank 3 to 1 and the killed flag account for the two notices expected below.
    result.previousRank = 3;
    result.rank = 1;
    result.coins = 800;
    result.exp = 40;
    // Card 7 has a count of 0 and is dropped, card 8 stays. The drop below has id 0 and is kept,
    // because the drops are not filtered.
    result.cards = {{7, 0}, {8, 2}};
    result.extraRewards = {{.kind = ERewardItemType::Card, .id = 0, .count = 1}};
    result.doubleFlags = {1, 0, 1, 1};
    // A mark that was standing before the fight. The fight's notices must not carry it, so the
    // marks have to be set from the flags instead of being added to.
    prompts.doubles.ore = true;
    // Notices shown earlier are skipped by starting at this index. marksOf has one entry for each
    // notice, in the same order.
    const size_t noticesBefore = prompts.notices.size();
    sent.clear();
    deliverMessage(result);
    // The fight's notices carry the first, second and fourth marks, and none of the others; the marks end with them.
    ASSERT_EQ(prompts.marksOf.size(), noticesBefore + 2);
    for (size_t notice = noticesBefore; notice < prompts.marksOf.size(); ++notice) {
        const DoubledRewards& marks = prompts.marksOf[notice];
        EXPECT_TRUE(marks.gold && marks.cash);
        EXPECT_FALSE(marks.honor || marks.ore);
    }
    // The marks hold for the fight's own notices only; left standing, they would label the next
    // gain as doubled.
    EXPECT_FALSE(prompts.doubles.gold || prompts.doubles.cash) << "a later gain is not doubled";
    const Copy::FightResult& fight = copies.getFightResult();
    EXPECT_TRUE(fight.resultArrived);
    EXPECT_EQ(fight.resultRewardCount, 800);
    EXPECT_THAT(fight.rewardTypes, ElementsAre(4, 2));
    EXPECT_THAT(fight.rewardIds, ElementsAre(0, 8)) << "a pair without a count is left out";
    EXPECT_EQ(fight.itemRewardTypes.size(), 1U) << "the drops come whole";
    EXPECT_THAT(sent, ElementsAre(MsgLegionCopyPlayerInfoReq::ID, MsgLegionCopyAreaItemReq::ID));
    EXPECT_EQ(prompts.texts().size(), 2U);

    sent.clear();
    // Nothing is known of dungeon 9, but the player's counts and the items are still asked for:
    // both requests go out before or without a lookup that succeeds.
    result.copyId = 9;
    deliverMessage(result);
    EXPECT_THAT(sent, ElementsAre(MsgLegionCopyPlayerInfoReq::ID, MsgLegionCopyAreaItemReq::ID))
        << "asked again after the fight of a dungeon unknown yet";

    // Even a refused fight clears the earlier result, so a view cannot take the old rewards for
    // those of the new attempt.
    MsgLegionCopyFightRes refused;
    refused.copyId = 2;
    refused.result = ELegionCopyResult::NoFightsLeft;
    deliverMessage(refused);
    EXPECT_FALSE(copies.getFightResult().resultArrived) << "the next fight clears the last result";
    EXPECT_EQ(prompts.texts().back(), "LEGION_COPY_FIGHT_NOTIMES");
}

TEST_F(HandlerLegionCopyTest, RequestsWithoutADungeonSendNothingAndTheConfigurationGoesOnceUntilReset) {
    deliverGuildDungeons();
    // Id 0 is no dungeon and 7 is unknown; both calls end before anything is sent.
    copies.requestLegionCopyAreaList(0);
    copies.requestLegionCopyMonsterInfo(7);
    EXPECT_THAT(sent, IsEmpty());
    // The configuration delivered above does not count as asked for: the first call still sends,
    // and the second is held back by it.
    copies.requestLegionCopyCfg();
    copies.requestLegionCopyCfg();
    EXPECT_THAT(sent, ElementsAre(MsgLegionCopyCfgReq::ID));

    copies.reset();
    // The clear event is queued by the reset, so it reaches the listener only after this dispatch.
    EventDispatcherMgr::getInstance()->dispatchEvents();
    EXPECT_EQ(copies.getLegionCopyById(1), nullptr);
    // The member list is gone, so the player now counts as unlisted and gets the allowance, which
    // is 0 as well.
    EXPECT_EQ(copies.getBootyCount(kSelf), 0) << "the allowance, now 0";
    EXPECT_EQ(copies.getApplied(), 0);
    EXPECT_THAT(copies.getAutoAssignTimes(), ElementsAre(120000, 210000)) << "kept";
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "LEGIONCOPY_CLEAR 0");
    // The recorded requests were not emptied, so the second one brings the total to 2: the reset
    // allows the configuration to be asked for again.
    copies.requestLegionCopyCfg();
    EXPECT_EQ(sent.size(), 2U);
}

// The function takes the clock as hours, minutes and seconds next to the instant, so the cases do
// not depend on the time zone of the machine.
TEST_F(HandlerLegionCopyTest, TheNextAutomaticAssignmentIsTheFirstTimeStillAhead) {
    const int64_t noon = kNow; // Whatever the day, the clock is given as at 12:00:00.
    struct Case {
        std::vector<int32_t> times;
        int64_t seconds;
    };
    // At 12:00:00 the time 120000 is no longer ahead, so 180000 is next, 6 hours away. With 90000
    // and 100000 both past, the first of tomorrow counts: 12 hours to midnight and 9 more make 21.
    // Without times the result is -1.
    const Case cases[] = {
        {{}, -1}, {{120000, 180000}, 6 * kSecondsPerHour}, {{90000, 100000}, 21 * kSecondsPerHour}, {{120001}, 1}};
    for (const Case& entry : cases)
        EXPECT_EQ(Copy::autoAssignSecondsAt(entry.times, noon, 12, 0, 0), entry.seconds);
}

// Each row holds for purchases up to its BuyTimes: the first and third fall to the row of 3, the
// fourth to the row of 6, and the seventh is past the last row and has no price. An element that
// is not a cost row is ignored.
TEST(LegionCopyConfigTest, APurchaseTakesTheFirstRowThatReachesIt) {
    MemoryFiles files{{"configs/LegionCopyFightBuyCost.xml",
                       "<r><cost><BuyTimes>3</BuyTimes><VipCost>10</VipCost><NormalCost>8</NormalCost></cost>"
                       "<cost><BuyTimes>6</BuyTimes><NormalCost>15</NormalCost></cost><other/></r>"}};
    LegionCopyConfig config;
    ASSERT_TRUE(config.initialize());
    EXPECT_EQ(config.getLegionCopyBuyCost(1)->priceFor(true), 10);
    EXPECT_EQ(config.getLegionCopyBuyCost(3)->priceFor(false), 8);
    EXPECT_EQ(config.getLegionCopyBuyCost(4)->priceFor(true), 0) << "a row without a VIP price";
    EXPECT_EQ(config.getLegionCopyBuyCost(4)->priceFor(false), 15);
    EXPECT_EQ(config.getLegionCopyBuyCost(7), nullptr);

    files.add("configs/LegionCopyFightBuyCost.xml", "<r><cost>");
    // The failed parse logs an error, and this has to be in place before the call so that the
    // error counts as expected.
    const ToleratedError broken{"parse LegionCopyFightBuyCost.xml failed"};
    EXPECT_FALSE(config.initialize());
    // A failed read must leave the rows of the earlier successful one in use.
    EXPECT_NE(config.getLegionCopyBuyCost(1), nullptr) << "the rows stay";
}

} // namespace
} // namespace qf
