/*
 * Builds cards and artifacts from sample tables, by type and level, by definition id or by a
 * mode's instance id, and checks the figures that CardData derives. The tables live in singletons
 * that the fixture fills before each test and empties after it. Tests that need other data lay a
 * file from memory over the sample one and load again, into the singleton or into a CardConfig of
 * their own.
 */
#include "game/cards/model/CardData.h"

#include "game/cards/model/InheritConfig.h"
#include "game/common/model/MonsterNameConfig.h"
#include "game/common/model/RewardKinds.h"
#include "game/common/model/SkillConfig.h"
#include "game/common/model/StringUtilEx.h"
#include "protocol/records/Collection.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/MemoryFiles.h"

namespace qf {
namespace {

using GameDefine::DECK_USAGE;

// Of the sample tables. The lich has 4 stars, costs 12 (14 once evolved), and its skills add 20, 25 and 30 power.
constexpr int kLich = 4;
constexpr int kDragon = 7;
constexpr int kTome = 33;
constexpr int kHammer = 201;

class Cards : public GuiTest {
protected:
    Cards() {
        EXPECT_TRUE(CardConfig::getInstance()->initialize());
        EXPECT_TRUE(SkillConfig::getInstance()->initialize());
    }

    ~Cards() override {
        CardConfig::getInstance()->terminate();
        SkillConfig::getInstance()->terminate();
        // The war provider is a local of the test that supplies it, so its registration must not
        // last into the next test. Here it is withdrawn even when an ASSERT leaves the test body
        // early.
        InstanceSources::withdraw(GameDefine::INSTANCE_SRC_WAR);
    }

    static CardData card(int typeId, int level, DECK_USAGE usage = DECK_USAGE::Card) {
        CardData card;
        EXPECT_TRUE(card.initWithCardType(typeId, level, true, usage));
        return card;
    }
};

TEST_F(Cards, PowerCostAndLevelLimit) {
    // 40 * 12^0.75 = 257.90 and 40 * 14^0.75 = 289.50. The skills 103 and 102 add 15 and 10.
    const struct {
        int level;
        // Extra skills make a card count as evolved already at level 10, which raises its cost to
        // 14 and its limit past 10. Their own power joins only at 15: 289.50 + 150 + 75 + 25 gives
        // 540 rounded, against 289.50 + 140 + 75, or 505, at 14.
        CardData::ExtraSkills skills;
        int cost, power;
        bool canUpgrade;
    } cases[] = {
        {0, {}, 12, 278, true},          {4, {}, 12, 318, true},           {5, {}, 12, 353, true},
        {10, {}, 12, 433, false},        {10, {103, -1}, 14, 465, true},   {11, {}, 14, 475, true},
        {14, {103, 102}, 14, 505, true}, {15, {103, 102}, 14, 540, false},
    };
    // Each level adds 10, and the card's three skills join at levels 0, 5 and 10. At level 5 that
    // makes 257.90 + 50 + 20 + 25 = 352.90, rounded to 353.
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.power);
        CardData lich;
        // A definition id is the type times 100 plus the level, so the lich at level 10 is 410.
        ASSERT_TRUE(lich.initWithCardDefId(kLich * 100 + expected.level, true, &expected.skills));
        EXPECT_EQ(lich.getCost(), expected.cost);
        EXPECT_EQ(lich.calcPower(), expected.power);
        EXPECT_EQ(lich.canUpgrade(), expected.canUpgrade);
    }
    EXPECT_FALSE(card(kTome, 0).canUpgrade());
    EXPECT_EQ(card(kHammer, 2, DECK_USAGE::Artifact).calcPower(), 230);
    EXPECT_TRUE(card(kHammer, 9, DECK_USAGE::Artifact).canUpgrade());
    EXPECT_FALSE(card(kHammer, 10, DECK_USAGE::Artifact).canUpgrade());
}

TEST_F(Cards, OnlyAnEvolvedFiveStarCardTakesItsSkillsPastTen) {
    EXPECT_EQ(card(kDragon, 10).getMaxSkillLevel(0), 10);
    EXPECT_EQ(card(kLich, 11).getMaxSkillLevel(0), 10);
    EXPECT_EQ(card(kDragon, 11).getMaxSkillLevel(0), 15);
    EXPECT_EQ(card(kDragon, 11).getMaxSkillLevel(CardData::kEvolveSlot), 0);

    CardData lich = card(kLich, 4);
    EXPECT_TRUE(lich.canSkillUpgrade());
    EXPECT_FALSE(lich.isSkillUpgrade());
    // Experience in a single slot already counts as an upgrade, but a level-up takes a raised
    // skill level.
    lich.m_vSkillSlot[1].exp = 5;
    EXPECT_TRUE(lich.isSkillUpgrade());
    EXPECT_FALSE(lich.isSkillLevelup());

    // 210 is skill 2 at level 10, the top for this card. The second slot opens at card level 5 and
    // the card is at 4, so it counts only when the last argument leaves that condition out.
    lich.setSkillDefIds(std::array{210, 0, -1});
    EXPECT_TRUE(lich.isSkillLevelup());
    EXPECT_FALSE(lich.canSkillUpgrade()) << "the first skill is at its top, and the second not open";
    EXPECT_TRUE(lich.canSkillUpgrade(1, false));
}

TEST_F(Cards, AModeSuppliesItsOwnCopy) {
    struct War : InstanceProvider {
        SC_CARDINFO record{.cardId = 7, .cardDefId = 400, .flags = 21, .skills = {{{}, {1107, 30}, {}}}};

        const SC_CARDINFO* findCard(int insId) const override { return insId == record.cardId ? &record : nullptr; }
        int getReliveTime(InstanceKind) const override { return 600; }
        std::optional<InstanceState> getState(InstanceKind, int) const override {
            return InstanceState{.gemDefIds = std::vector<int>(),
                                 .equipment = EquipBonus(),
                                 .skillIds = {208},
                                 .hp = 0,
                                 .deathTime = 99};
        }
    } war;

    CardData copy;
    EXPECT_FALSE(copy.initWithCardInsId(7, true, GameDefine::INSTANCE_SRC_WAR));
    InstanceSources::supply(GameDefine::INSTANCE_SRC_WAR, war);
    EXPECT_FALSE(copy.initWithCardInsId(8, true, GameDefine::INSTANCE_SRC_WAR));
    ASSERT_TRUE(copy.initWithCardInsId(7, true, GameDefine::INSTANCE_SRC_WAR));
    // The first id comes from the mode's state, the second from the record, and the third, given
    // by neither, is the card's own.
    EXPECT_EQ(std::tuple(copy.getSkillId(0), copy.getSkillId(1), copy.getSkillId(2)), std::tuple(208, 1107, 1906));
    EXPECT_EQ(std::tuple(copy.m_iHp, copy.m_iMaxHp, copy.m_llDeadTime, copy.m_iReliveTime),
              std::tuple(0, 778, 99, 600));
    EXPECT_TRUE(copy.m_bLocked);
}

TEST_F(Cards, GemsAddToFiguresAndPower) {
    GemConfig::GemType type;
    type.m_iStar = 3;
    type.m_iCombatPowerParam = 1.5F;
    type.m_vRelateSkillType = {2};
    GemConfig::GemDef def;
    def.Lvl = 2;
    def.atkAdd = 20;
    def.hpAdd = 50;

    CardData lich = card(kLich, 0);
    // The gems are put in directly, so the figures stay old until resetHpAtkCd. Each gem adds 20
    // attack and 50 hit points, and 3 * 1.5 * 2 = 9 to the power. The card holds pointers to def
    // and type, which have to outlive it.
    lich.m_vGem.assign(2, {.def = &def, .type = &type});
    ASSERT_TRUE(lich.resetHpAtkCd());
    EXPECT_EQ(std::tuple(lich.m_iAtk, lich.m_iHp, lich.calcPower()), std::tuple(264 + 40, 778 + 100, 278 + 18));
    EXPECT_EQ(lich.getGemBySkillId(2), &lich.m_vGem[0]);
    EXPECT_EQ(lich.getGemBySkillId(3), nullptr);
}

TEST_F(Cards, AShareOfEquipmentDoesNotOverflow) {
    CardData lich = card(kLich, 0);
    // The bonus is in ten-thousandths and cut down: 778 * 1500 / 10000 = 116.7 gives 116.
    lich.loadEquips({{7, 1500}}, {});
    EXPECT_EQ(lich.m_iMaxHp, 778 + 116);
    // 778 * 5'000'000 is 3'890'000'000, beyond a signed 32-bit integer, so the product needs a
    // wider type before the division. The new list replaces the old one, and the share is still
    // taken of 778, not of 894.
    lich.loadEquips({{7, 5'000'000}}, {});
    EXPECT_EQ(lich.getEquipHp(), 778 * 500);
}

TEST_F(Cards, TablesAnswerTheirLookups) {
    CardConfig& cards = *CardConfig::getInstance();
    EXPECT_NE(cards.getCardType(kHammer), nullptr);
    // Types of cards and artifacts share one lookup, but the card definitions do not hold those of
    // artifacts.
    EXPECT_EQ(cards.getCardDef(kHammer * 100 + 1), nullptr);
    EXPECT_EQ(RewardKinds::getInstance()->getName(ERewardItemType::CardPiece, 400), "Crypt Lich");
    EXPECT_EQ(RewardKinds::getInstance()->getIcon(ERewardItemType::Card, 703), "card_small_portrait_007");
    EXPECT_EQ(RewardKinds::getInstance()->getName(ERewardItemType::Artifact, 20101), "Siege Hammer");
    EXPECT_EQ(SkillConfig::getInstance()->getSkillDef(1, 3)->desc, "Deals 90 damage to a random enemy.");
    EXPECT_EQ(SkillConfig::getInstance()->getInnateDef(203)->name, "Frost Lance 3");

    // Each call replaces the whole list, so an empty one takes the 1500 away again. The cards are
    // built after the call to pick the value up.
    cards.setCardAddition({{kLich, 1500}});
    EXPECT_EQ(card(kLich, 9).m_iTowerAddition, 1500);
    cards.setCardAddition({});
    EXPECT_EQ(card(kLich, 9).m_iTowerAddition, 0);

    MonsterNameConfig monsters;
    ASSERT_TRUE(monsters.initialize());
    EXPECT_EQ(monsters.getMonsterName("monster_2"), "Marsh Hag");
    EXPECT_EQ(monsters.getMonsterName("Alice"), "Alice");
    // As a row shows it: the monster's name, or the player's, escaped in the device's font.
    EXPECT_EQ(monsters.getShownName("monster_2"), "<sfont>Marsh Hag</sfont>");
    EXPECT_EQ(monsters.getShownName("<b>Al"), "<sfont>&lt;b&gt;Al</sfont>");
    InheritConfig inheritance;
    ASSERT_TRUE(inheritance.initialize());
    EXPECT_EQ(inheritance.getInheritDesBySkillTypeId(19), "This skill cannot be inherited.");
    EXPECT_EQ(inheritance.getInheritDesBySkillTypeId(2), "");
}

// A notice names a definition by its type; one whose type is missing is still linked, by the reference itself.
TEST_F(Cards, ANoticeLinksADefinitionWithoutATypeByItsReference) {
    const MemoryFiles files{{"configs/ArtifactDef.xml", R"(<root><Data>
        <m_iID>9</m_iID><m_iTypeID>999</m_iTypeID><m_iLvl>1</m_iLvl><m_iAtkPower>1</m_iAtkPower>
        <m_iPieceToNextLvl>1</m_iPieceToNextLvl><m_iCoinToNextLvl>1</m_iCoinToNextLvl><m_iSkill0>0</m_iSkill0>
        <m_eTarget>0</m_eTarget></Data></root>)"}};
    // The fixture loaded the sample tables before the file was replaced, so they are loaded again
    // to see definition 9.
    ASSERT_TRUE(CardConfig::getInstance()->initialize());
    const std::pair<const char*, std::string> cases[] = {
        {"#AF9", "<link id='9' type='1' color='cs_GreenTxt' extra='1'>[#AF9]</link>"},
        {"#AF8", "#AF8"},
        {"#C703", "<link id='703' type='1' color='cs_GreenTxt'>[Cinder Dragon]</link>"},
        {"#C9", "#C9"},
    };
    for (const auto& [parameter, shown] : cases)
        EXPECT_EQ(StringUtilEx::parseStringParamFromServer(parameter, {.link = true}), shown) << parameter;
}

TEST_F(Cards, ARowWithoutARequiredColumnFailsTheLoad) {
    const MemoryFiles files{{"configs/ArtifactDef.xml", "<root><Data><m_iID>1</m_iID></Data></root>"}};
    EXPECT_FALSE(CardConfig().initialize());
}

// A data file without any element is a table without records, so the tables after it are still read; one that does
// not parse stops the load.
TEST_F(Cards, AFileWithoutAnyElementIsAnEmptyTable) {
    const struct {
        const char* path;
        const char* text;
        bool loads;
    } cases[] = {
        {"configs/CardType.xml", "", true},
        {"configs/CardFrom.xml", "<?xml version=\"1.0\"?>", true},
        {"configs/ArtifactType.xml", "<!-- none yet -->\n", true},
        {"configs/ArtifactDef.xml", "<?xml version=\"1.0\"?>\n<!-- none -->", true},
        {"configs/CardType.xml", "<root><Data>", false},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.path);
        // Made anew in each round, so that one case's file is gone before the next is laid over
        // the samples.
        const MemoryFiles files{{entry.path, entry.text}};
        EXPECT_EQ(CardConfig().initialize(), entry.loads) << "each table runs only after those before it loaded";
    }
}

} // namespace
} // namespace qf
