/*
 * Checks the campaign's rules without any screen: the wording of conditions and rewards, the marks
 * and progress of reported areas, the numbers built from map, area and level, and the tables read
 * from XML. Progress enters as a MsgMapInfo, which analyzeMapInfo turns into area flags; the
 * queries of CampaignMaps then answer from those records. An ordinary area is closed at progress
 * 0, open without a star at 1, and has one star more with each step after that, while a maze
 * entrance is open at 0.
 */
#include "game/map/model/CampaignMaps.h"
#include "game/map/model/MapResMgr.h"
#include "game/map/model/MapTexts.h"
#include "game/map/model/MissionRules.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/TestCatalog.h"

namespace qf {
namespace {

using enum AREA_PASS_CONDITION_TYPE;
using testing::ElementsAre;

TEST(MapTexts, WordsConditionsAndMarksTheirResults) {
    const TestCatalog catalog{};
    // The first parameter tells the kind and the second the count, so {3, 2} asks for 2 cards of 3
    // stars. A race out of range still gives a line, but the unknown type 10 gives none.
    const std::pair<AREA_PASS_CONDITION_tag, std::optional<std::string>> cases[] = {
        {{CardsOfStar, {3, 2}}, "Have at least 2 3-Stars Cards"},
        {{HeroesOfType, {5, 1}}, "Have least 1 Heros of Hero Type 5"},
        {{CardsOfRace, {1, 4}}, "Have at least 4 Cards of class 1"},
        {{CardsOfRace, {-7, 4}}, "Have at least 4 Cards of class 3"},
        {{AREA_PASS_CONDITION_TYPE{10}}, std::nullopt},
    };
    for (const auto& [condition, line] : cases)
        EXPECT_EQ(formatSingleCondition(condition), line);

    // The zeroed conditions in none add no lines of their own; a list made up of them reads as
    // plain "Victory".
    const AREA_PASS_CONDITION_tag both[] = {{WithinRounds, {9}}, {KillHero}}, none[2] = {};
    EXPECT_EQ(formatPassConditionDesc(both), "9 rounds in the victory\nother hero killed");
    EXPECT_EQ(formatPassConditionDesc(none), "Victory");

    // Results belong to conditions by position, so the failed first one marks the rounds line. The
    // 5 does not show in the text, whose 9 comes from the condition.
    const AreaPassRs results[] = {{5, false}, {5, true}};
    EXPECT_EQ(formatPassResultDesc(both, results).text, "9 rounds in the victoryMAP_NOPASS\nother hero killedMAP_PASS");
    EXPECT_FALSE(formatPassResultDesc(both, results).isAllMet);
    // With one result for two conditions the text ends after the first line: a condition without a
    // result is left out.
    EXPECT_EQ(formatPassResultDesc(both, std::span(results).last(1)).text, "9 rounds in the victoryMAP_PASS");
    // Plain victory is marked as passed even though the first result says false, since no
    // condition is there to claim it.
    EXPECT_EQ(formatPassResultDesc(none, results).text, "VictoryMAP_PASS");

    // The zero entry in the middle is skipped and leaves no empty place between the commas.
    const DROP_EXPLAIN drops[] = {DROP_EXPLAIN::Exp, {}, DROP_EXPLAIN::Card};
    EXPECT_EQ(formatPassRewardDesc(drops), "DROP_EXPLAIN_EXP,DROP_EXPLAIN_CARD");
    EXPECT_EQ(formatPassRewardDesc(EXTRA_REWARD{.coins = 5, .hero = 101}), "hero,coins");
}

TEST(MapRecords, OnlyAnUpdateMarksWhatIsNew) {
    MAP_tag map;
    const auto flagsAfter = [&map](std::initializer_list<uint8_t> progress, bool update) {
        MsgMapInfo info;
        for (const uint8_t value : progress)
            info.areas.push_back({.progress = value, .type = 1});
        // The last area becomes the maze entrance, so every progress list needs at least one
        // value.
        info.areas.back().type = static_cast<uint8_t>(AreaType::Maze);
        map.analyzeMapInfo(info, update);
        std::vector<int> flags;
        for (const MAP_AREA_tag& area : map.areas)
            flags.push_back(area.flags);
        return flags;
    };
    // The first report only sets Open, which is 1. The maze has it at progress 0, where the
    // ordinary areas are closed.
    EXPECT_THAT(flagsAfter({1, 0, 0, 0}, false), ElementsAre(1, 0, 0, 1));
    // On an update a won star adds 4 and a fresh opening adds 2. Area 1 goes from 1 to 2 and gets
    // 1 + 4 = 5, area 2 goes from 0 to 1 and gets 1 + 2 = 3, and the maze loses Open.
    EXPECT_THAT(flagsAfter({2, 1, 0, 1}, true), ElementsAre(5, 3, 0, 0));
    // The map writes back no maze entrance's marks (a closed one has no star to show, an open one's opening is the
    // maze list's), so they last only the report that raised them, while the other areas' wait for the map.
    EXPECT_THAT(flagsAfter({2, 1, 0, 2}, true), ElementsAre(5, 3, 0, 4));
    EXPECT_THAT(flagsAfter({2, 1, 0, 2}, true), ElementsAre(5, 3, 0, 0));
    // Back at progress 0 the maze is open again, 1 + 2 = 3; the same report once more leaves only
    // Open.
    EXPECT_THAT(flagsAfter({2, 1, 0, 0}, true), ElementsAre(5, 3, 0, 3));
    EXPECT_THAT(flagsAfter({2, 1, 0, 0}, true), ElementsAre(5, 3, 0, 1));
}

TEST(MapRecords, KeepsWhatIsNewUntilTheMapHasShownIt) {
    // A won first star of area 1 opens area 2; a server may tell it by the map's message, the area's own, or both.
    enum Report { ByMap, ByArea, Shown };
    // Each row holds the order of reports and the flags expected of areas 1 and 2. The area's own
    // message cannot open area 2, hence the 0 for ByArea alone; a repeated report must not wipe
    // marks that still wait.
    const std::tuple<std::vector<Report>, int, int> cases[] = {
        {{ByMap}, 5, 3},         {{ByArea}, 5, 0},        {{ByMap, ByMap}, 5, 3},
        {{ByArea, ByMap}, 5, 3}, {{ByMap, ByArea}, 5, 3}, {{ByMap, Shown, ByMap}, 1, 1},
    };
    for (const auto& [order, first, second] : cases) {
        MAP_tag map;
        MsgMapInfo before, after;
        before.areas = {{.progress = 1, .type = 1}, {.progress = 0, .type = 1}};
        after.areas = {{.progress = 2, .type = 1}, {.progress = 1, .type = 1}};
        map.analyzeMapInfo(before, false);
        // Shown plays the map's part and leaves only Open. A later report with the same progress
        // then raises nothing, since marks come from a change of progress and not from its value.
        for (const Report report : order) {
            if (report == ByMap)
                map.analyzeMapInfo(after, true);
            else if (report == ByArea)
                map.areas[0].analyzeAreaInfo(after.areas[0], true);
            else
                map.areas[0].flags = map.areas[1].flags = MAP_AREA_tag::Open;
        }
        EXPECT_THAT(map.areas, ElementsAre(testing::Field(&MAP_AREA_tag::flags, first),
                                           testing::Field(&MAP_AREA_tag::flags, second)))
            << order.size() << " reports, the first " << order[0];
    }
}

/// Maps as the server reports them, for the queries of progress.
struct ReportedMaps : CampaignMaps {
    void report(int32_t mapId, std::initializer_list<uint8_t> progress, uint8_t lastType = 1) {
        MsgMapInfo info;
        info.mapId = mapId;
        for (const uint8_t value : progress)
            info.areas.push_back({.progress = value, .type = 1});
        // An empty report has no last area, and back() on an empty vector is undefined.
        if (!info.areas.empty())
            info.areas.back().type = lastType;
        addMap().analyzeMapInfo(info, false);
    }
};

TEST(CampaignMaps, TellsHowFarThePlayerHasCome) {
    ReportedMaps maps;
    EXPECT_EQ(maps.getUnLockMaxMapId(), 1);
    EXPECT_EQ(maps.getLastUnLockArea(), 0);
    maps.report(1, {0, 0});
    // The area code is the map's id times 1000 plus the area's number times 10; with no area open
    // the number is 0, so map 1 gives 1000.
    EXPECT_EQ(maps.getLastUnLockArea(), 1000);
    EXPECT_EQ(maps.getMaxUnlockAreaIdForTutorial(1), 0);

    ReportedMaps started;
    const auto maze = static_cast<uint8_t>(AreaType::Maze);
    started.report(1, {4, 2, 1, 0, 0}, maze);
    // Map 3 is reported but has no open area, so it counts neither as unlocked nor as the furthest
    // map.
    started.report(3, {0, 0});
    EXPECT_EQ(started.getNumUnlockedMaps(), 1);
    EXPECT_EQ(started.getUnLockMaxMapId(), 1);
    // The maze's entrance is open until its first progress, and counts as the furthest open area.
    EXPECT_EQ(started.getLastUnLockArea(), 1050);
    // The tutorial's query passes over the open maze and gives area 3, the last ordinary area with
    // progress.
    EXPECT_EQ(started.getMaxUnlockAreaIdForTutorial(1), 3);
    EXPECT_EQ(started.getMaxUnlockAreaIdForTutorial(2), 0);

    // The minimum is exclusive: area 1 at progress 4 is above 3 but not above 4. Area 9 and map 2
    // were not reported, and count as not passed instead of failing.
    const std::tuple<int32_t, int32_t, int32_t, bool> passes[] = {
        {1, 1, 3, true},  {1, 1, 4, false}, {1, 3, 0, true},  {1, 3, 1, false},
        {1, 5, 0, false}, {1, 9, 0, false}, {3, 1, 0, false}, {2, 1, 0, false},
    };
    for (const auto& [map, area, minimum, passed] : passes)
        EXPECT_EQ(started.isPassMapArea(map, area, minimum), passed) << map << "-" << area << " above " << minimum;
    // Area 2 has progress 2, which is one star, so level 2 is open and level 3 is not.
    EXPECT_TRUE(started.isLevelUnlocked(1, 2, 2));
    EXPECT_FALSE(started.isLevelUnlocked(1, 2, 3));
    EXPECT_FALSE(started.isLevelUnlocked(1, 9, 0));
}

TEST(MissionRules, OffersOnlyTheNextLevel) {
    // A level already won gets the default offer, and the one right after the stars gets both
    // flags. Further levels lose the second flag, and their text names the level just before: with
    // 1 star, level 3 names 2.
    const std::tuple<int, int, FightOffer> cases[] = {
        {0, 1, {true, true}},
        {0, 2, {true, false, "qing xian 1 xing tong guan"}},
        {0, 3, {true, false, "qing xian 2 xing tong guan"}},
        {1, 1, {}},
        {1, 2, {true, true}},
        {1, 3, {true, false, "qing xian 2 xing tong guan"}},
        {3, 3, {}},
    };
    for (const auto& [stars, level, offer] : cases)
        EXPECT_EQ(FightOffer::of(stars, level), offer) << stars << " stars, level " << level;
}

TEST(MissionRules, KeysALevelsReplaysWithTheDigitsThatFit) {
    // The key is map * 1000 + area * 10 + level, so 16, 12, 3 gives 16000 + 120 + 3. Larger values
    // are cut to fit: map 1003 counts as 3, area 107 as 7, and level 5 becomes 3. Distinct levels
    // can therefore share a key.
    const std::tuple<int32_t, int32_t, int32_t, int32_t> cases[] = {
        {1, 1, 1, 1011}, {3, 7, 5, 3073}, {1003, 7, 2, 3072}, {3, 107, 2, 3072}, {16, 12, 3, 16123},
    };
    for (const auto& [mapId, areaId, level, key] : cases)
        EXPECT_EQ(makeFightLogKey(mapId, areaId, level), key) << mapId << "-" << areaId << " level " << level;
}

TEST(MissionRules, WritesAMonsterAreaCodeAsItsDigits) {
    // The digits are joined, not added, with the area padded to two places: 1, 2, 12 gives 1 02
    // 12. A sum by place value would give 1032 there, and 2001 instead of 11001 for area 100.
    const std::tuple<int32_t, int32_t, int32_t, int32_t> cases[] = {
        {12, 3, 1, 12031},
        {3, 12, 2, 3122},
        {1, 100, 1, 11001},
        {1, 2, 12, 10212},
    };
    for (const auto& [mapId, areaId, third, code] : cases)
        EXPECT_EQ(makeMonsterAreaCode(mapId, areaId, third), code) << mapId << "-" << areaId << "-" << third;
}

TEST(MissionRules, ListsACurrencyOnce) {
    using enum ERewardItemType;
    // Coins and the Money drop both stand for Gold, which is listed once, at its first place. The
    // extra rewards come before the drops.
    const AREA_LEVEL_tag level{.extraReward = {.coins = 9, .hero = 101},
                               .dropExplain = {DROP_EXPLAIN::Card, DROP_EXPLAIN::Money, DROP_EXPLAIN::Exp}};
    EXPECT_THAT(listLevelRewards(level),
                ElementsAre(RewardItem{Gold}, RewardItem{Hero, 101}, RewardItem{Card, 4}, RewardItem{Experience}));
}

TEST(MapResMgr, ADownloadReachesAStepForEachTenth) {
    constexpr int32_t kSteps = 10;
    // The count rounds down, so 1023 of 1024 is still 9, and a total of zero or less gives 0. In
    // the last row, received times 10 exceeds 32 bits, so the product needs a wider type.
    const std::tuple<int32_t, int32_t, int32_t> cases[] = {
        {0, 0, 0}, {0, -1, 0}, {512, 1024, 5}, {1023, 1024, 9}, {1024, 1024, 10}, {2'000'000'000, 2'100'000'000, 9},
    };
    for (const auto& [received, total, lit] : cases)
        EXPECT_EQ(MapResMgr::countTenths(received, total, kSteps), lit) << received << " of " << total;
    EXPECT_EQ(MapResMgr::formatMapNumber(7), "007");
}

TEST(MapPassRecommendConfig, ReadsEachRowAfresh) {
    const TestCatalog catalog{{"a", "A"}, {"b", "B"}};
    // Map 257 would turn into map 1 if its id were cut to a byte, yet map 1 must keep Card 7. The
    // row of map 2 has no GiftId, and must read 0 and not the 9 of an earlier row.
    const MemoryFiles files{
        {"configs/MapPassRecommend.xml",
         "<r><Map><MapId>1</MapId><GateId>2</GateId><StarId>3</StarId><Card>7</Card><GiftId>9</GiftId></Map>"
         "<Map><MapId>257</MapId><GateId>2</GateId><StarId>3</StarId><Card>8</Card></Map>"
         "<Map><MapId>2</MapId><GateId>2</GateId><StarId>3</StarId></Map></r>"},
        {"configs/MapRecommend.xml", "<r><record><mapid>1</mapid><items><item><pack>1</pack><itemnum>2</itemnum>"
                                     "<source>a</source><source/><source>b</source>"
                                     "<cards><card>4</card><card/><card>x</card></cards></item></items></record></r>"}};
    MapPassRecommendConfig table;
    ASSERT_TRUE(table.initialize());
    EXPECT_EQ(table.findMapPassRecommendInfo(1, 2, 3)->Card, 7);
    EXPECT_EQ(table.findMapPassRecommendInfo(2, 2, 3)->GiftId, 0);

    auto& guide = *table.getMapRecommendByMapId(1);
    // The empty source is skipped, and the others are looked up in the catalog before they are
    // joined. Among the cards the empty one is dropped too, but the unreadable "x" stays as 0.
    EXPECT_EQ(guide.items.at(0).source, "A, B");
    EXPECT_THAT(guide.items[0].cards, ElementsAre(4, 0));
    EXPECT_EQ(guide.countInPack(ERewardItemType::Card), 2);
    // The reset clears what was bought but keeps the rows, so the reference in guide stays usable
    // after it.
    guide.boughtCount = 1;
    table.reset();
    EXPECT_EQ(guide.boughtCount, 0);
}

TEST(MapPassRecommendConfig, ABrokenFileFailsTheLoad) {
    // The first table is well formed though empty, so the failure comes from the second file
    // alone, and one broken file is enough to fail the whole load.
    const MemoryFiles files{{"configs/MapPassRecommend.xml", "<r/>"}, {"configs/MapRecommend.xml", "<r"}};
    const ExpectedError error("parse MapRecommend.xml failed");
    EXPECT_FALSE(MapPassRecommendConfig().initialize());
}

} // namespace
} // namespace qf
