/*
 * Checks how HandlerRole follows the server, calling it directly instead of going through screens.
 * A test shapes the sandbox's player, launches the game so that the login brings that state over,
 * then makes requests or pushes messages and reads the handler back. Requests and pushes take
 * effect over the following frames, so settle() stands between them and the checks; a check placed
 * before it looks on purpose at the state while the answer is still out. Events are noted with
 * their labels in the order they are heard.
 */
#include "base/events/Subscriptions.h"
#include "game/cards/model/CardData.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/HandlerCommon.h"
#include "game/hero/model/HeroData.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/model/RoleConfig.h"
#include "protocol/messages/Cards.h"
#include "protocol/messages/Chat.h"
#include "protocol/messages/Heroes.h"
#include "protocol/messages/Invitation.h"
#include "protocol/messages/SkillCards.h"
#include "sandbox/server/SandboxPlayers.h"
#include "tests/journeys/LoginJourney.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using RoleEvent = HandlerRoleEvent;

class RoleJourney : public LoginJourney {
protected:
    // The sandbox's side of the player. Changing it after launch does not by itself tell the game,
    // which some tests use to make the two disagree.
    SandboxPlayer& player() { return playerOf(sandbox()); }
    void settle() { wait(0.1f); }

    // The label is copied into the listener, which outlives this call.
    void record(const EventName<RoleEvent>& name, std::string label) {
        listening.listen(role, name, [this, label](const RoleEvent& event) { heard.emplace_back(label, event.value); });
    }

    void pushProperty(PlayerProperty kind, int64_t value) {
        MsgPlayerProp change;
        change.kind = kind;
        change.value = value;
        server().push(change);
    }

    /// Wolves (type 2) have one star, knights (1) three and the dragon (7) five; 33 to 35 are no plain cards.
    void ownSmallCollection() {
        // Card ids count from 1 in this order: the wolves are cards 2, 3, 4 and 9, the dragon is
        // 5, and 999'999 is 10.
        const int defIds[] = {100, 203, 200, 200, 710, 3300, 3400, 3500, 200, 999'999};
        player().cards.clear();
        for (int id = 1; const int defId : defIds)
            player().cards.push_back({.cardId = id++, .cardDefId = defId});
        // Experience on card 3 and a flag on card 9 set them apart from card 4, which is otherwise
        // the same.
        player().findCard(3)->exp = 5;
        player().findCard(9)->flags = 1;
        player().heroes = {{{.heroId = 1, .heroDefId = 101}}, {{.heroId = 2, .heroDefId = 101, .exp = 1}}};
        // Each deck is emptied but keeps its id; then deck 1 alone uses card 1 and hero 1.
        for (auto& [id, deck] : player().decks)
            deck = {.groupId = id};
        player().decks[1].cardIds = {1};
        player().decks[1].heroIds = {1};
    }

    HandlerRole& role = *HandlerRole::getInstance();
    IEventDispatcher listener;
    // Built on the dispatcher above, so it has to be declared after it; it is also destroyed
    // before it.
    Subscriptions listening{listener};
    std::vector<std::pair<std::string, int>> heard;
};

TEST_F(RoleJourney, TheVeteranArrivesAndFollowsTheServer) {
    // Only the last of these 14, id 113, is locked, and its awakening is 113 % 5 = 3; both checks
    // need the final message to have been read.
    for (int id = 100; id < 114; ++id) // More than one message holds.
        player().heroes.push_back({{.heroId = id, .heroDefId = 101}, id == 113, id % 5});
    ASSERT_TRUE(launch());
    EXPECT_EQ(role.getLevel(), 30);
    EXPECT_EQ(role.getMoney(EShopMoney::CrusadeScore), 760);
    EXPECT_EQ(role.getCurrHeroNum(), player().heroes.size());
    EXPECT_TRUE(role.getHeroIsLock(113));
    EXPECT_EQ(role.getHeroInfoByInsId(113)->awakenLevel, 3);
    EXPECT_EQ(FunctionLockConfig::getInstance()->hooks.getPlayer()->level, 30);
    const auto& level = *RoleConfig::getInstance()->getLevelConfig(30);
    EXPECT_EQ(role.getCardGroups().size(), level.maxGroup);
    EXPECT_EQ(role.getCurrGroup()->cardSlots, level.maxCardSlot);

    record(RoleEvent::ROLE_INFO_UPDATE, "info");
    const ExpectedError unknown("unknown player property 9");
    // Beyond 32 bits, so a narrower type anywhere on the way would show.
    pushProperty(PlayerProperty::Gold, 5'000'000'000);
    pushProperty(PlayerProperty::Unused15, 1);
    pushProperty(PlayerProperty{9}, 1);
    pushProperty(PlayerProperty::MonopolyCoins, 150);
    // Unescaped, this name would add a second lv to the address; & becomes %26 and = becomes %3D.
    role.requestRoleCreateName("A&lv=1");
    settle();
    EXPECT_EQ(role.getGold(), 5'000'000'000);
    EXPECT_EQ(role.getMoney(EShopMoney::MonopolyCoin), 150) << "the board game's coins are a balance of the shops'";
    EXPECT_THAT(role.getUrlNeedInfo(), testing::EndsWith("&uname=A%26lv%3D1&lv=30"));
    // Four pushes and a new name make three events.
    EXPECT_EQ(heard.size(), 3);
}

TEST_F(RoleJourney, EventsWaitForAllFourPartsOfThePlayer) {
    ASSERT_TRUE(launch());
    // Forgets the player without a new login, so the parts pushed below are the first ones again.
    role.reset();
    record(RoleEvent::ROLE_INFO_INITIALIZED, "ready");
    record(RoleEvent::CARD_GROUP_UPDATE, "decks");
    record(RoleEvent::RUNE_INFO_UPDATE, "heroes");
    record(RoleEvent::CARD_SLOT_UNLOCK, "slot");
    MsgPlayerInfo info = player().profile;
    info.deckCardSlots = 4;
    MsgPlayerCards cards;
    MsgPlayerRunes heroes;
    // Marks each list as complete in a single message, though both are empty.
    cards.marker = heroes.marker = BatchMarker::Last;

    server().push(info);
    server().push(cards);
    server().push(MsgCardGroup());
    settle();
    // Profile, cards and decks are in but heroes are not, so even the decks' event is held back.
    EXPECT_THAT(heard, IsEmpty());

    server().push(heroes);
    server().push(info);
    info.deckCardSlots = 5;
    server().push(info);
    settle();
    // The heroes complete the set. The decks' event is not made up for, the second profile with 4
    // slots says nothing new, and the change to 5 is told with the new count.
    EXPECT_THAT(heard, ElementsAre(Pair("ready", 0), Pair("heroes", 0), Pair("slot", 5)));
}

TEST_F(RoleJourney, ListsLeaveOutWhatIsInUse) {
    using GameDefine::CARD_USAGE;
    ownSmallCollection();
    ASSERT_TRUE(launch());
    // Cards 6 to 8 are no plain ones, and 10 is left out as well.
    EXPECT_THAT(role.getAllCommonCard(), ElementsAre(9, 5, 4, 3, 2, 1));
    EXPECT_THAT(role.getAllCommonCard(GameDefine::INSTANCE_SRC_LOOT_PIECE), IsEmpty());
    EXPECT_THAT(role.getEnableUpgradeCard(), ElementsAre(9, 4, 3, 2, 1));
    EXPECT_THAT(role.getSellCard(CARD_USAGE::UniversalInherit), ElementsAre(7));
    EXPECT_THAT(role.getAllSkillCard(), ElementsAre(8));
    EXPECT_THAT(role.selectedDefaultCardsByTypeId(2, 1), ElementsAre(4));
    // Asked for nine, it gives the three that qualify; the flagged card 9 is not chosen. Asked for
    // one, it takes the wolf without experience.
    EXPECT_THAT(role.selectedDefaultCardsByTypeId(2, 9), ElementsAre(2, 3, 4));
    EXPECT_THAT(role.getUnEquippedSameTypeHero(1), testing::Not(testing::Contains(1)));
    EXPECT_TRUE(role.isHeroNeedPrompt({77, 2}));

    using Planted = TS_PVP_GODS_CARD_Tag;
    // One entry for each type: card 9 stands for all four wolves. The dragon's 710 fails the limit
    // of 700, while the common 700 passes.
    EXPECT_THAT(role.getAllPvpGodsCardList({.commonDefIds = {700}, .accepts = [](int defId) { return defId <= 700; }}),
                ElementsAre(Planted{Planted::Kind::Common, 700, 700}, Planted{Planted::Kind::Own, 9, 200},
                            Planted{Planted::Kind::Own, 1, 100}));

    // Another mode reports card 5 as used in its own decks.
    role.supplyModeDecks({&listener, [](DeckedInstances& decked) { decked.cards.insert(5); }});
    EXPECT_THAT(role.getUnEquippedCommonCard(), ElementsAre(9, 4, 3, 2));
    // Leaves out cards of the ordinary decks alone, so card 5 is still here although the two lists
    // around it drop it.
    EXPECT_THAT(role.getWithoutEditorCard(), ElementsAre(9, 5, 4, 3, 2));
    EXPECT_THAT(role.getMateriaCard(), testing::AllOf(testing::Contains(6), testing::Not(testing::Contains(5))));
}

TEST_F(RoleJourney, DecksChangeOnlyWithTheAnswer) {
    ownSmallCollection();
    ASSERT_TRUE(launch());
    record(RoleEvent::CARD_GROUP_EDIT_FAIL, "refused");
    // Card 77 is not owned; the deck still keeps its id, but cost, attack and power below count
    // only cards 5 and 2.
    role.requestEditCardGroup({.groupId = 2, .cardIds = {5, 2, 77}, .heroIds = {2}});
    role.requestEditCardGroup({.groupId = 9});
    role.requestSwitchCardGroup(2);
    // No answer has come yet, so deck 1 with card 1 is still the current one.
    EXPECT_EQ(role.getCardInsIdByIndex(0), 1);
    settle();

    // The single refusal is that of deck 9, which does not exist.
    EXPECT_THAT(heard, ElementsAre(Pair("refused", 1)));
    EXPECT_EQ(role.getCardInfoByIndex(1)->cardDefId, 203);
    EXPECT_EQ(role.getArtifactInsIdByIndex(0), RoleDecks::kNoArtifact);
    EXPECT_THAT(role.getAllEditorCard(), ElementsAre(1, 2, 5, 77));
    CardData dragon, wolf;
    HeroData leader;
    ASSERT_TRUE(dragon.initWithCardInsId(5) && wolf.initWithCardInsId(2));
    const int leaderPower = leader.initWithHeroInstId(2, 30) ? leader.calcPower() : 0;
    EXPECT_EQ(role.getGroupCost(2), dragon.getCost() + wolf.getCost());
    // Attack is summed without what equipment adds.
    EXPECT_EQ(role.getAtk(), dragon.m_iAtk - dragon.getEquipAtk() + wolf.m_iAtk - wolf.getEquipAtk());
    EXPECT_EQ(role.getCurrGroupPower(), dragon.calcPower() + wolf.calcPower() + leaderPower);

    role.requestSwitchCardGroup(9);
    settle();
    EXPECT_EQ(role.getCurrGroupPower(), 0);
}

TEST_F(RoleJourney, RefusedLocksAreTakenBack) {
    ownSmallCollection();
    ASSERT_TRUE(launch());
    // Taken from the sandbox after the login, so the game still holds card 10 and hero 2 while the
    // server refuses to lock them.
    player().cards.pop_back();
    player().heroes.pop_back();
    const ExpectedError refusal("onMsgUpdteCardParamResult failed");
    for (const int cardId : {1, 10})
        role.requestCardLock(cardId, true);
    for (const int heroId : {1, 2})
        role.requestHeroLock(heroId, true);
    // Locks show at once, before any answer; the refusal then takes back just those two.
    EXPECT_TRUE(role.getCardIsLock(10) && role.getHeroIsLock(2));
    settle();
    EXPECT_TRUE(role.getCardIsLock(1) && role.getHeroIsLock(1));
    EXPECT_FALSE(role.getCardIsLock(10) || role.getHeroIsLock(2));
}

TEST_F(RoleJourney, LongListsGoInMarkedParts) {
    using enum BatchMarker;
    // Left unanswered, since the lists repeat one made-up id and only the messages' shape matters.
    server().ignore<MsgSellCardReq>();
    server().ignore<MsgCardSkillUpReq>();
    ASSERT_TRUE(launch());
    for (const size_t count : {0, 100, 101})
        role.requestCardSell(std::vector<int>(count, 1));
    role.requestCardSkillUpgrade(1, 0, std::vector<int>(250, 1));
    settle();

    std::vector<std::pair<size_t, BatchMarker>> parts;
    for (const auto& sale : server().received<MsgSellCardReq>())
        parts.emplace_back(sale.cardIds.size(), sale.marker);
    for (const auto& upgrade : server().received<MsgCardSkillUpReq>())
        parts.emplace_back(upgrade.materialIds.size(), upgrade.part);
    // An empty sale sends nothing, and 101 cards go as 100 and 1. Sales mark each part before the
    // last as Middle, while upgrades open with First: 250 go as 100, 100 and 50. A single part is
    // Last.
    EXPECT_THAT(parts, ElementsAre(Pair(100, Last), Pair(100, Middle), Pair(1, Last), Pair(100, First),
                                   Pair(100, Middle), Pair(50, Last)));
}

TEST_F(RoleJourney, AHeroTakesATalentOnlyWhenThePlayerAccepts) {
    ownSmallCollection();
    player().balances[money_type::Cash] = 5'000; // Two rolls of a four-star hero.
    ASSERT_TRUE(launch());
    // Declining comes first, while the place is still empty, so that 0 afterwards shows the offer
    // was not taken.
    for (const bool accept : {false, true}) {
        role.requestHeroUpgradeTalent(1, 2, true);
        settle();
        // The offer is kept apart from the hero until it is confirmed.
        const int offered = role.getTalentOffer().talentId;
        ASSERT_NE(offered, 0);
        role.onMsgHeroEvolutConfirm(accept);
        settle();
        EXPECT_EQ(role.getHeroInfoByInsId(1)->talentIds[2], accept ? offered : 0);
    }
    EXPECT_TRUE(role.isHeroUpdatedByInsId(1));

    role.requestHeroUpgradeTalent(77, 0, true);
    awaitQuestion("no longer have this hero");
}

TEST_F(RoleJourney, NothingOfTheFirstPlayerIsLeftForTheSecond) {
    player().buyCounts[E_NORMAL_BUY_TYPE::Energy] = 3;
    ASSERT_TRUE(launch());
    const int64_t firstId = role.getPlayerId();
    MsgInviteInfoResult invitation;
    invitation.inviteCode = "MARIBEL";
    server().push(invitation);
    MsgMarqueeNotify warNews;
    warNews.kind = static_cast<int>(HandlerCommon::Channel::WarBattle);
    server().push(warNews);
    role.changeUniversalPiece({{1, 5}});
    settle();
    // Makes sure the first player's values had arrived; otherwise finding none of them later would
    // prove nothing.
    ASSERT_EQ(role.getProfile().inviteCode, "MARIBEL");
    ASSERT_EQ(role.getBalance(money_type::CrusadeScore), 760);

    // The handlers live on through the restart, so role is the same object and whatever it does
    // not clear would show below.
    ASSERT_TRUE(restartAsAnotherAccount());

    EXPECT_NE(role.getPlayerId(), firstId);
    EXPECT_EQ(role.getName(), "Brannoch");
    EXPECT_EQ(role.getCardGroups().size(), 2);
    EXPECT_EQ(role.getBalance(money_type::CrusadeScore), 0) << "the second account holds none, so none is pushed";
    EXPECT_EQ(role.getBalance(money_type::Ore), 0);
    EXPECT_EQ(role.getProfile().inviteCode, "QF7K2M") << "its own, asked for on entering the game";
    EXPECT_THAT(role.getUniversalPiece(), IsEmpty());
    EXPECT_FALSE(HandlerCommon::getInstance()->hasWarBattleNotice());
    EXPECT_EQ(HandlerCommon::getInstance()->findCountByType(E_NORMAL_BUY_TYPE::Energy), 0);
}

} // namespace
} // namespace qf
