/*
 * Drives the gem, equipment and hero button code of a launched game against a sandbox server and
 * checks state and displayed numbers. A test sends a request through a handler or a tapped button,
 * waits for the answer, then reads the handlers again or rebuilds a hero or card from them.
 * Handlers that change their state before the answer are checked on both sides of the wait. Some
 * tests prepare the server first with a balance or a one-time refusal.
 */
#include "game/cards/model/CardData.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/equip/model/EquipConfig.h"
#include "game/equip/model/HandlerEquip.h"
#include "game/equip/model/HandlerEquipMateria.h"
#include "game/gem/model/GemSort.h"
#include "game/gem/model/HandlerGem.h"
#include "game/gem/view/MsgBoxGemFilter.h"
#include "net/HandlerHeartbeat.h"
#include "protocol/messages/Equipment.h"
#include "protocol/messages/Gems.h"
#include "sandbox/server/SandboxPlayers.h"
#include "tests/journeys/CardButtons.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/support/MemoryFiles.h"

namespace qf {
namespace {

using Position = E_EQUIPMENT_POS_TYPE_T;
using testing::ElementsAre;

class GemsAndEquipmentJourney : public JourneyTest {
protected:
    // A fatal failure here keeps the test body from running, so the tests can rely on a launched
    // game.
    void SetUp() override { ASSERT_TRUE(launch()); }
    // Gives the sandbox time to answer; what is read before this call is the client's own state.
    void settle() { wait(0.1F); }

    // Builds the hero anew on each call, so a later call shows gems or equipment changed in
    // between. The check is EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    static HeroData firstHero() {
        HeroData hero;
        EXPECT_TRUE(hero.initWithHeroInstId(1, 30));
        return hero;
    }

    // Both references are bound when the fixture is constructed, before SetUp launches the game.
    HandlerGem& gems = *HandlerGem::getInstance();
    HandlerEquip& equipment = *HandlerEquip::getInstance();
};

TEST_F(GemsAndEquipmentJourney, AGemLeavesItsHeroForAPriceAndReturns) {
    EXPECT_EQ(firstHero().m_nMaxHp, 1650 + 30 * 90 + 600 + 500);
    EXPECT_EQ(gems.getHeroGemSlotsNum(1, 30), 2);
    gems.showMsgBoxUnEquipGem(1);
    tap("MsgBoxCommon/m_BtnYes");
    settle();
    EXPECT_EQ(firstHero().getGemHp(), 0);
    EXPECT_FALSE(gems.getGem(1)->equipped);

    gems.requestEquipGemsReq({HandlerGemEvent::SelectCard::Kind::Hero, 1}, {1}, {0});
    settle();
    EXPECT_EQ(firstHero().getGemHp(), 500);

    // Five entries at INT32_MAX put the price out of reach. The second removal ends in a message
    // box, and the single request counted below is the one from the first removal.
    GemConfig::getInstance()->setUnequipStarCost(std::vector(5, INT32_MAX), std::vector(5, INT32_MAX));
    gems.showMsgBoxUnEquipGem(1);
    tap("MsgBoxCommon/m_BtnYes");
    await("MsgBoxReward");
    EXPECT_EQ(sandbox().messages().received<MsgUnEquipGemsReq>().size(), 1);
}

TEST_F(GemsAndEquipmentJourney, ARefusedLockIsTakenBack) {
    sandbox().messages().once([](Session& session, const MsgLockGemReq& request) {
        MsgLockGemRes refusal;
        refusal.gemId = request.gemId;
        refusal.result = PlainResult::Failed;
        session.send(refusal);
    });
    // The first pass meets the refusal, the second the normal answer. In both, the lock shows at
    // once and settles only after the wait.
    for (const bool isAccepted : {false, true}) {
        gems.requestGemParam(5, true);
        EXPECT_TRUE(gems.getGem(5)->locked);
        settle();
        EXPECT_EQ(gems.getGem(5)->locked, isAccepted);
    }
}

TEST_F(GemsAndEquipmentJourney, DrawnGemsAreNewAndTheFilterOrdersTheRest) {
    playerOf(sandbox()).balances[money_type::Honor] = 350;
    gems.requestGemDrawTen(money_type::Honor);
    settle();
    ASSERT_EQ(gems.getGemDrawResult().size(), 3);
    EXPECT_EQ(std::pair(gems.getGemNpcIndex(money_type::Honor), gems.getGemNpcIndex(money_type::Cash)),
              std::pair(4, 0));

    MsgBoxGemFilterEvent choice;
    MsgBoxGemFilter& box = *MsgBoxGemFilter::getInstance();
    // The kind passed in is Hero, but the flags ask for stars and order alone, and the choice
    // comes back with All. The callback writes into a local, so the box must be gone before the
    // choice is read.
    box.setupUi({&box, [&](const MsgBoxGemFilterEvent& chosen) { choice = chosen; }}, {.gemKind = GemKind::Hero},
                MsgBoxGemFilter::Stars | MsgBoxGemFilter::Order);
    box.showModal();
    tap("m_TabBarStars/TabButton[1]");
    tap("m_TabBarSort/TabButton[5]");
    tap("m_BtnOK");
    awaitGone("MsgBoxGemFilter");
    EXPECT_EQ(choice.gemKind, GemKind::All);

    // Two stars: the sapphire 11 and the emerald 13 at level 2, the emerald 12 and the ruby 14 at level 1.
    FilteredGems kept = gemFilter(gems.getGemBag(), choice.starFilter);
    EXPECT_THAT(kept.newIds, ElementsAre(19, 20));
    std::vector ids = kept.normalIds;
    // An id that is not in the bag: sorting drops it, which leaves four.
    ids.push_back(999);
    gemSort(ids, gems.getGemBag(), choice.gemOrder);
    EXPECT_THAT(ids, ElementsAre(12, 14, 11, 13));
    // By time alone the order would be 11, 12, 13, 14. The emeralds 12 and 13 are neighbours, so
    // the one at level 2 moves ahead: 11, 13, 12, 14.
    gemSort(ids, gems.getGemBag(), GameDefine::GEM_ORDER::TimeAscending);
    EXPECT_THAT(ids, ElementsAre(11, 13, 12, 14)) << "a run of one type goes by level";
}

TEST_F(GemsAndEquipmentJourney, WornItemsCountUnlessTheServerRefusesThem) {
    // Loads the current bonus into a fresh card each time, so earlier results do not add up.
    const auto addedToACard = [&] {
        CardData card = sampleCard(4, 0);
        const EquipBonus worn = equipment.findEquipAttrAndSkill();
        card.loadEquips(worn.attrs, worn.skills);
        return std::pair(card.getEquipAtk(), card.getEquipHp());
    };
    EXPECT_EQ(addedToACard(), std::pair(48, 140 + 48));
    EXPECT_THAT(firstHero().m_vEquipSkills, ElementsAre(2304));

    sandbox().messages().once([](Session& session, const MsgEquipmentDressChangeReq&) {
        MsgEquipmentError refusal;
        refusal.code = MsgEquipmentError::Code::WrongLevel;
        session.send(refusal);
    });
    // The values are what remains after the answer: 48 once the refusal has undone the change, 66
    // when it is accepted. Before the answer both passes read 66.
    for (const int attack : {48, 66}) {
        equipment.requestSetEquip(Position::Weapon, 5, true);
        EXPECT_EQ(addedToACard().first, 66);
        settle();
        EXPECT_EQ(addedToACard().first, attack);
    }
    EXPECT_FALSE(equipment.getEquip(1)->dressed);

    equipment.unequip(2);
    settle();
    // Without item 2 its 140 health is gone and 48 remains, while the attack of the new weapon
    // stays.
    EXPECT_EQ(addedToACard(), std::pair(66, 48));
}

TEST_F(GemsAndEquipmentJourney, FourSparesCombineIntoOneBetter) {
    const EquipConfig& config = *EquipConfig::getInstance();
    EXPECT_EQ(equipment.getBestEquip(config.getDef(1100))->id, 7);
    EXPECT_EQ(equipment.getBestEquip(config.getDef(1410)), nullptr) << "the only plain one is worn";
    EXPECT_TRUE(equipment.canForge(config.getType(14), true));
    EXPECT_FALSE(equipment.canForge(config.getType(24), true));

    // The item to improve comes first, followed by the partners found for it.
    std::vector<int64_t> ids{8};
    for (const Equip* partner : equipment.getAscendEquip(equipment.getEquip(8)))
        ids.push_back(partner->id);
    equipment.requestEquipUpgrade(ids);
    settle();
    EXPECT_EQ(equipment.getEquipCount(Position::All), 8);
    EXPECT_EQ(equipment.getEquip(12)->def->id, 1102);
}

TEST_F(GemsAndEquipmentJourney, ForgeRates) {
    // The qualities need 30, 90, 270, 810 and 2430; materia give a third of that. A skill needs a gem a quality.
    const struct {
        ForgeOrder order;
        int lower, higher, higherRate, lowerRate, gems, skillRate;
    } cases[] = {
        {{.materiaDefIds = {11, 21, 251}}, 1101, 1101, 10'000, 10'000, 0, 0},
        {{.materiaDefIds = {12, 22, 251}, .gems = 5}, 1101, 1102, 4444, 5556, 0, 0},
        {{.materiaDefIds = {13, 23, 999}, .gems = 2}, 1102, 1103, 3333, 6667, 2, 6666},
        {{.materiaDefIds = {13, 23}, .base = equipment.getEquip(7), .gems = 9}, 1103, 1104, 555, 9445, 4, 10'000},
        {{.materiaDefIds = {15, 25, 255, 15, 15}}, 1104, 1105, 10'000, 0, 0, 0},
    };
    // Copied by value because the table is const and the type is filled in here.
    for (auto expected : cases) {
        expected.order.typeId = 11;
        // The higher rate is the surplus over the lower quality's need, divided by the higher
        // one's need, cut off and capped at 10,000. Materia 12, 22 and 251 give 30 + 30 + 10 = 70,
        // so (70 - 30) / 90 is 4444 and the lower rate takes the remaining 5556. The unknown 999
        // adds nothing. An exact 30 names the same result twice, at 10,000 each.
        const ForgeRates rates = HandlerEquip::calEquipmentRate(expected.order);
        EXPECT_EQ(std::tuple(rates.lower->id, rates.higher->id, rates.higherRate, rates.lowerRate),
                  std::tuple(expected.lower, expected.higher, expected.higherRate, expected.lowerRate));
        // Gems count against the higher quality: two of three give 6666, and of nine offered for
        // quality 4 four are used. Between qualities 1 and 2 none of the five are taken.
        EXPECT_EQ(std::pair(rates.gems, rates.skillRate), std::pair(expected.gems, expected.skillRate));
    }
    // With 1 as the second argument one gem counts out of the three offered, and 1 / 3 gives 3333.
    EXPECT_EQ(calcForgeRates({.typeId = 11, .materiaDefIds = {13, 23}, .gems = 3}, 1).skillRate, 3333);
    EXPECT_EQ(calcForgeRates({.typeId = 99}, 0).higher, nullptr);
}

TEST_F(GemsAndEquipmentJourney, AMateriaWithoutAnIdEndsTheReadingAndTheLoadSucceeds) {
    // The first Material has no Id and reading stops there, so the valid 7 after it never reaches
    // the map.
    const MemoryFiles files{{"configs/EquipmentMaterial.xml",
                             "<r><MaterialDef><Material/><Material><Id>7</Id></Material></MaterialDef></r>"}};
    EquipMateriaConfig config;
    EXPECT_TRUE(config.initialize());
    EXPECT_TRUE(config.getEquipMateriaMap().empty());
}

TEST_F(GemsAndEquipmentJourney, AHeroButtonSetsGemsApartAndRisesWhenDue) {
    ASSERT_TRUE(open(ScreenId::CardViewSmall));
    ButtonHero& button = *coverScreen().addChild(createFromLayout<ButtonHero>("ui/heroes/hero.ui"));
    button.setPosition(200, 100, 0);
    HeroData hero = firstHero();
    button.setHeroData(hero);
    expect("ButtonHero/m_LblHp", "4950 (+500)");
    HeroData hurt = hero; // Less left than the gems give: no negative share is set apart.
    hurt.m_nHp = 300;
    button.setHeroData(hurt, GameDefine::CARD_SIZE::Combat, 0);
    // Compares the whole text, so a leftover gem share in brackets would fail.
    EXPECT_EQ(button.bind("m_LblHp")->getShownText(), "300");

    hero.m_nHp = 0;
    hero.m_lDeathTime = HandlerHeartbeat::getInstance()->getServerTime();
    hero.m_nReliveTime = 2;
    button.setHeroData(hero, GameDefine::CARD_SIZE::Full, HeroDisplay::RebornButton | HeroDisplay::RebornCountdown);
    EXPECT_EQ(button.bind("m_LblHp")->getShownText(), "0");
    int requests = 0;
    button.registerEvent(IHeroEvent::BTN_REBORN_CLICKED, &button, [&] { ++requests; });
    tap("ButtonHero/m_BtnReborn");
    // Outlasts the revive time of 2. The count stays at the one tap, so the end of the countdown
    // raises no event of its own.
    wait(3);
    EXPECT_EQ(requests, 1);
    // Once the time is up, this call brings the button's hero from 0 back to full health, gems
    // included: 4950 + 500.
    button.updateReborn();
    EXPECT_EQ(button.getHeroData().m_nHp, 5450);
}

} // namespace
} // namespace qf
