/*
 * Checks how a hero is filled from a definition, an instance record or another player's data, and
 * what follows from it: power, hit points, awakening, tower bonus, lock and gems. The fixture
 * loads the hero, gem and skill tables into singletons, and the tests compare the results with
 * worked numbers. Gems and awakening are loaded after the hero is initialised, because both add to
 * the hit points set there. A test that needs other rows puts a file in memory first and then
 * loads the config.
 */
#include "game/hero/model/HeroData.h"

#include "game/common/model/DefineConfig.h"
#include "game/common/model/InstanceRecords.h"
#include "game/common/model/InstanceSources.h"
#include "game/common/model/SkillConfig.h"
#include "game/gem/model/HandlerGem.h"
#include "gamedef/GameDefs.pb.h"
#include "net/IMsgMgr.h"
#include "protocol/messages/Gems.h"
#include "protocol/records/Formation.h"
#include "protocol/records/GuildWar.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/Deliver.h"
#include "tests/support/MemoryFiles.h"

#include <google/protobuf/text_format.h>

namespace qf {
namespace {

// Of the sample tables. The paladin has 5 stars, the exponent 1.15, and 1650 + 90 a level hit points;
// each awakening adds 300. The thane has 3 stars, the exponent 1.05, and no awakening.
constexpr int kPaladin = 501;
constexpr int kThane = 301;
constexpr int kRoyalSapphire4 = 1104; // 500 hit points, 120 power
constexpr int kCutSapphire1 = 901;    // 50 and 12

class Heroes : public GuiTest {
protected:
    Heroes() {
        for (IBaseConfig* table : m_tables)
            EXPECT_TRUE(table->initialize());
    }

    // The tables are singletons that outlive the fixture, so they are given up here; rows changed
    // by one test, such as the shortened awakening list below, must not reach the next.
    ~Heroes() override {
        for (IBaseConfig* table : m_tables)
            table->terminate();
        DefineConfig::getInstance()->terminate();
        // A supplied mode is held by reference and lives on the stack of its test, so it is
        // withdrawn before another test can ask for it.
        InstanceSources::withdraw(GameDefine::INSTANCE_SRC_WAR);
    }

    HeroConfig& config = *HeroConfig::getInstance();
    const std::array<IBaseConfig*, 3> m_tables{&config, GemConfig::getInstance(), SkillConfig::getInstance()};
};

// The result is rounded to the nearest whole number: 63.65 becomes 64, while 140 * 6.36525 =
// 891.13 becomes 891. Gems are added after the star factor, so the fourth case is 63.65 + 120 + 12
// = 195.65, or 196. Its gem id 9999 and its awakening 9 add nothing.
TEST_F(Heroes, PowerAndHitPoints) {
    // 5^1.15 = 6.36525, 5^1.05 = 5.41899 and 3^1.05 = 3.16940.
    const struct {
        int defId, level, skill;
        std::array<int, 4> talents;
        std::vector<int> gems;
        int awakening, power, hp;
    } cases[] = {
        {kPaladin, 10, 0, {}, {}, 0, 64, 2550},                       // 10 * 6.365
        {kPaladin, 10, 501, {101, 201, 301}, {}, 0, 891, 2550},       // (130 + 10) * 6.365
        {kPaladin, 30, 508, {104, 203, 302, 410}, {}, 2, 4297, 4950}, // (400 + 120 + 75 + 50 + 30) * 6.365
        {kPaladin, 10, 0, {}, {kRoyalSapphire4, 9999, kCutSapphire1}, 9, 196, 3100},
        {kThane, 20, 302, {101}, {kCutSapphire1}, 1, 532, 2680}, // 130 * 3.169 + 20 * 5.419 + 12
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.power);
        HeroData hero;
        ASSERT_TRUE(hero.initWithHeroDefId(expected.defId, expected.level));
        hero.m_nSkillId = expected.skill;
        hero.m_aInnateSkill = expected.talents;
        hero.loadGems(expected.gems);
        hero.loadAwaken(expected.awakening);
        EXPECT_EQ(hero.calcPower(), expected.power);
        EXPECT_EQ(hero.m_nMaxHp, expected.hp);
        EXPECT_EQ(hero.m_nHp, expected.hp);
    }
    EXPECT_EQ(HeroData().calcPower(), 0);
}

// A hero can awake when its skill is far enough or when it has awakened before: 504 is refused and
// 505 accepted, yet 501 passes with awakening 2. Going on also needs a further step. The pieces
// are those of the next step, so awakening 2 asks for 60, and awakening 5, the last, for 0.
TEST_F(Heroes, AwakeningNeedsTheSkillAndAStep) {
    const struct {
        int defId, skill, awakening;
        bool canAwake, canGoOn;
        int pieces;
    } cases[] = {
        {kPaladin, 504, 0, false, false, 20},
        {kPaladin, 505, 0, true, true, 20},
        {kPaladin, 501, 2, true, true, 60},
        {kPaladin, 505, 5, true, false, 0},
        {kThane, 309, 0, false, false, 0},
        {kPaladin + 2, 501, 2, true, true, 60}, // a higher level lists the steps again
    };
    for (const auto& expected : cases) {
        HeroData hero;
        ASSERT_TRUE(hero.initWithHeroDefId(expected.defId, 1));
        hero.m_nSkillId = expected.skill;
        hero.loadAwaken(expected.awakening);
        EXPECT_EQ(std::tuple(hero.canAwake(), hero.enableAwakeUpgrade(), hero.getAwakenExpMax()),
                  std::tuple(expected.canAwake, expected.canGoOn, expected.pieces));
    }
    EXPECT_EQ(config.getHeroAwakenList(kPaladin), (std::vector{55, 54, 53, 52, 51}));
}

// Hero 503 has only step 1051 at its own level. With awakening 1 its id and cost still come from
// the rows of the type's first level, 51 and 20 * 2 = 40, but without a second step at its own
// level it cannot go on.
TEST_F(Heroes, WhetherToGoOnIsAskedOfTheHerosOwnLevelAndTheCostOfItsTypesFirst) {
    const auto step = [](int awakenId, int defId, int level) {
        return "<Awaken><AwakenID>" + std::to_string(awakenId) + "</AwakenID><HeroDef>" + std::to_string(defId) +
               "</HeroDef><AwakenLv>" + std::to_string(level) + "</AwakenLv><CostPieces>" + std::to_string(20 * level) +
               "</CostPieces></Awaken>";
    };
    // The first level has three steps, the third only one.
    const MemoryFiles files{{"configs/HeroAwaken.xml", "<r>" + step(51, kPaladin, 1) + step(52, kPaladin, 2) +
                                                           step(53, kPaladin, 3) + step(1051, kPaladin + 2, 1) +
                                                           "</r>"}};
    // The fixture has already loaded the sample rows, so they are dropped and read again while the
    // replaced file is in place.
    config.terminate();
    ASSERT_TRUE(config.initialize());
    for (const auto& [defId, canGoOn] : {std::pair{kPaladin, true}, {kPaladin + 2, false}}) {
        HeroData hero;
        ASSERT_TRUE(hero.initWithHeroDefId(defId, 1));
        hero.m_nSkillId = 505;
        hero.loadAwaken(1);
        EXPECT_EQ(hero.m_nAwakenId, 51) << defId;
        EXPECT_EQ(hero.enableAwakeUpgrade(), canGoOn) << defId;
        EXPECT_EQ(hero.getAwakenExpMax(), 40) << defId;
    }
}

TEST_F(Heroes, BandsAndTowerBonuses) {
    // The first band includes 5, so 6 is the first count at the next cost, and a count as high as
    // 99 still finds a row. The baptize levels below differ: 10 already belongs to the next row,
    // and 40 finds none.
    for (const auto& [count, cost] : {std::pair{0, 10'000}, {5, 10'000}, {6, 20'000}, {99, 40'000}})
        EXPECT_EQ(config.getUpgradeConfig(kPaladin, count)->EvolutCost, cost) << count;
    EXPECT_EQ(config.getUpgradeConfig(7, 1), nullptr);
    EXPECT_EQ(config.getBaptizeLevelConfig(9)->times, 10);
    EXPECT_EQ(config.getBaptizeLevelConfig(10)->times, 20);
    EXPECT_EQ(config.getBaptizeLevelConfig(40), nullptr);

    DefineConfig::getInstance()->FiveStarFactor = 7;
    DefineConfig::getInstance()->OtherStarFactor = 2;
    config.setHeroAddition({{1, 150}});
    // The second call replaces the first list, so hero 101 gets nothing from the entry under 1.
    // The others get their stars times the factor: 5 * 7 = 35 and 3 * 2 = 6.
    config.setHeroAddition({{5, 150}, {3, 100}});
    for (const auto& [defId, value] : {std::pair{kPaladin + 1, 35}, {kThane, 6}, {101, 0}}) {
        HeroData hero;
        hero.initWithHeroDefId(defId, 1);
        EXPECT_EQ(hero.m_nTowerValue, value) << defId;
    }
}

TEST_F(Heroes, AnIncompleteCostFailsTheLoad) {
    const MemoryFiles files{{"configs/HeroEvolutCfg.xml", "<r><HeroEvolut><HeroDefId>1</HeroDefId></HeroEvolut></r>"}};
    EXPECT_FALSE(HeroConfig().initialize());
}

TEST_F(Heroes, ALevelOfTwoDefinitionsIsTheLowerIdsAndARepeatedIdIsDropped) {
    constexpr int kType = 77;
    std::string rows;
    // The first row of an id is kept, so 12 keeps 20 experience and its second row is dropped,
    // which leaves level 2 empty. Level 1 goes to 11, although 12 was read before it.
    for (const auto& [id, level, exp] : {std::tuple{12, 1, 20}, {11, 1, 10}, {12, 2, 30}}) {
        rows += "item { id: " + std::to_string(id) +
                " typeid: 77 displayName: 'HERO_5' iLvl: " + std::to_string(level) +
                " expToNextLvl: " + std::to_string(exp) +
                " innateSkill1: 0 innateSkill2: 0 innateSkill3: 0 innateSkill4: 0 skillID1: 0 skillID2: 0"
                " sp1: 0 sp2: 0 expUsed: 0 combatPower: 0 }";
    }
    GameDef::HeroCardDefMsgTable table;
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(rows, &table));
    const MemoryFiles files{{"configs/HeroCardDef.xml.proto", table.SerializeAsString()}};
    HeroConfig heroes;
    ASSERT_TRUE(heroes.initialize());

    ASSERT_NE(heroes.getHeroDef(12), nullptr);
    EXPECT_EQ(heroes.getHeroDef(12)->expToNextLvl, 20);
    ASSERT_NE(heroes.getHeroDef(kType, 1), nullptr);
    EXPECT_EQ(heroes.getHeroDef(kType, 1)->id, 11);
    EXPECT_EQ(heroes.getHeroDef(kType, 2), nullptr) << "the dropped row's level has no definition";
}

TEST_F(Heroes, AModeHasTheLastWordOnItsCopy) {
    struct Mode : InstanceProvider {
        const SC_HEROINFO_EX* findHero(int id) const override { return id == 7 ? &record : nullptr; }
        std::optional<InstanceState> getState(InstanceKind, int) const override { return state; }
        int getReliveTime(InstanceKind) const override { return 60; }

        SC_HEROINFO_EX record{{.heroDefId = kPaladin, .skillIds = {509}}, 31, 1};
        std::optional<InstanceState> state;
    } mode;
    InstanceSources::supply(GameDefine::INSTANCE_SRC_WAR, mode);
    HeroData hero;
    // The third argument asks for a reset before filling, and 10 is the level from which the hit
    // points are counted.
    const auto load = [&](int id) { return hero.initWithHeroInstId(id, 10, true, GameDefine::INSTANCE_SRC_WAR); };
    // The record is known, but the mode has no state for it yet, and without one the load fails.
    EXPECT_FALSE(load(7));

    mode.state = {.gemDefIds = std::vector{kCutSapphire1}, .awakenLevel = 2, .level = 44, .hp = 0, .deathTime = 500};
    EXPECT_FALSE(load(8));
    ASSERT_TRUE(load(7));
    // The mode's level 44 is shown, but the hit points are still those of level 10: 2550, plus 50
    // for the gem and 600 for two awakenings. A given hp of 0 stays 0 and is not taken for a
    // missing value.
    EXPECT_EQ(std::tuple(hero.m_nMaxHp, hero.m_nHp, hero.m_nLevel), std::tuple(2550 + 50 + 600, 0, 44));
    EXPECT_EQ(std::tuple(hero.m_nSkillId, hero.m_lDeathTime, hero.m_nReliveTime), std::tuple(509, 500, 60));
    EXPECT_TRUE(hero.m_bLocked);
    EXPECT_TRUE(InstanceSources::isLocked(InstanceKind::Hero, 7, GameDefine::INSTANCE_SRC_WAR));

    mode.state = {.maxHp = 777, .keepsLock = false};
    ASSERT_TRUE(load(7));
    // A given maximum replaces the computed one, and with no hp given the hero is full.
    EXPECT_EQ(std::tuple(hero.m_nMaxHp, hero.m_nHp, hero.m_bLocked), std::tuple(777, 777, false));
    EXPECT_TRUE(InstanceSources::isLocked(InstanceKind::Hero, 7, GameDefine::INSTANCE_SRC_WAR))
        << "the lock of a record is its flags', whatever the mode's view shows";
}

// Filled again without a reset, a hero takes the gems set in it from the bag once, not on top of those it had.
TEST_F(Heroes, ARefillWithoutAResetHoldsTheBagsGemsOnce) {
    IMsgMgr::getInstance()->initialize();
    HandlerGem& bag = *HandlerGem::getInstance();
    bag.initialize();
    struct Mode : InstanceProvider {
        const SC_HEROINFO_EX* findHero(int id) const override { return id == 7 ? &record : nullptr; }
        // The state names no gems, so they have to come from the bag.
        std::optional<InstanceState> getState(InstanceKind, int) const override { return InstanceState{}; }

        SC_HEROINFO_EX record{{.heroDefId = kPaladin, .skillIds = {509}}, 31, 1};
    } mode;
    InstanceSources::supply(GameDefine::INSTANCE_SRC_WAR, mode);
    constexpr int kGemId = 55;
    MsgQueryMyGmeBagResult contents;
    contents.gems = {{.gemId = kGemId, .gemDefId = kCutSapphire1, .equipped = true}};
    deliverMessage(contents);
    MsgGemEquipUpdate set;
    // The owner is the hero's instance id, and the 0 beside the gem adds none.
    set.equiption = {.ownerId = 7, .slotGemIds = {kGemId, 0}};
    deliverMessage(set);

    HeroData hero;
    ASSERT_TRUE(hero.initWithHeroInstId(7, 10, true, GameDefine::INSTANCE_SRC_WAR));
    ASSERT_EQ(hero.m_vGems.size(), 1U);
    // Gems appended instead of replaced would make two here, and 100 hit points below.
    ASSERT_TRUE(hero.initWithHeroInstId(7, 10, false, GameDefine::INSTANCE_SRC_WAR));
    EXPECT_EQ(hero.m_vGems.size(), 1U);
    EXPECT_EQ(hero.getGemHp(), 50);
    bag.terminate();
    IMsgMgr::getInstance()->terminate();
}

TEST_F(Heroes, OtherPlayersHeroes) {
    PlayerCombatDataEx4 side{.heroDefId = kPaladin,
                             .innateSkillIds = {707},
                             .heroSkills = {{0, 503}, {0, 902}},
                             .heroGemDefIds = {kCutSapphire1},
                             .equipModifiers = {{100.5F, 20.9F}, {-5, 0.9F}},
                             .equipSkillIds = {12, -1, 12},
                             .awakenLevel = 1};
    HeroData hero;
    ASSERT_TRUE(hero.initWithPlayerCombatData(side, 10));
    EXPECT_EQ(hero.m_aInnateSkill, (std::array{707, 901, 1201, 0}));
    EXPECT_EQ(std::tuple(hero.m_nSkillId, hero.m_nSkillId2, hero.m_nHp), std::tuple(503, 902, 2900));
    // 20.9 is cut to 20, while 0.9 is cut to 0 and left out.
    EXPECT_EQ(hero.m_mapEquipAttr, (std::map<int, int>{{0, 20}})) << "the word before an amount is not one";
    // The -1 is skipped and the second 12 is dropped.
    EXPECT_EQ(hero.m_vEquipSkills, std::vector{12});

    ASSERT_TRUE(
        hero.initWithMirroBatterHero({.heroType = 3, .level = 2, .hp = 9, .innateSkills = {1, 2, 3, 4, 5}}, {}, {}));
    // The same hero is filled again. Type 3 at level 2 is definition 302, the given 9 is taken as
    // its hit points, and the fifth talent has no slot.
    EXPECT_EQ(std::tuple(hero.m_nDefId, hero.m_nHp, hero.m_aInnateSkill[3]), std::tuple(302, 9, 4));
}

} // namespace
} // namespace qf
