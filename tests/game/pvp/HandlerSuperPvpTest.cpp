/*
 * Feeds server messages to the super PvP handler and checks the model it builds from them:
 * standing, decks, battle log, store and rank list. Incoming lists are filtered on the way in, so
 * much of what is checked is which entries survive and under which index. Events are recorded as
 * one string of name and text, which lets a test compare both at once. The handler, the
 * configuration and the hooks belong to singletons, so what a test puts there has to be taken out
 * again.
 */
#include "game/pvp/model/HandlerSuperPvp.h"

#include "base/StringUtil.h"
#include "game/common/model/HandlerCommon.h"
#include "game/lobby/model/HandlerGameMenu.h"
#include "game/login/model/FeatureSwitches.h"
#include "game/pvp/model/PvpConfig.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/Deliver.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"

#include <cstring>

namespace qf {
namespace {

using testing::ElementsAre;
using SuperPvpEvent = HandlerSuperPvpEvent;

PeakArenaChallengeUserRankInfo opponent(int64_t playerId, int32_t rank) {
    PeakArenaChallengeUserRankInfo record;
    record.playerId = playerId;
    record.rank = rank;
    return record;
}

// Each group carries the same artifact 77, so groups differ only in heroes and cards. An empty
// vector makes a group that is not whole.
PEAKARENA_CARDGROUP_INFO group(std::vector<int32_t> heroes, std::vector<int32_t> cards) {
    return {.cards = std::move(cards), .heroes = std::move(heroes), .artifacts = {77}};
}

// Puts a script into the stored text form that decodeCombatData reads back.
std::string roundText(std::string_view script) {
    return StringUtil::encodeStoredText(script).value();
}

/// The handler as the message queue feeds it, with a small table of hourly scores.
class HandlerSuperPvpTest : public GuiTest {
protected:
    HandlerSuperPvpTest() {
        IMsgMgr::getInstance()->initialize();
        handler.initialize();
        // Each key is the last rank of its level: rank 1 earns 90, ranks 2 to 10 earn 40 and ranks
        // 11 to 100 earn 10. The table is written straight into the shared configuration, and the
        // destructor clears it.
        PvpConfig::getInstance()->peakRewards = {{1, {.score = 90}}, {10, {.score = 40}}, {100, {.score = 10}}};
        for (const auto& name : {SuperPvpEvent::SUPER_PVP_INFO, SuperPvpEvent::SUPER_PVP_DECK_INFO,
                                 SuperPvpEvent::SUPER_PVP_RANKLIST_AWARD, SuperPvpEvent::SUPER_PVP_BATTLE_LOG,
                                 SuperPvpEvent::SUPER_PVP_FAIL_RES, SuperPvpEvent::SUPER_PVP_STORE_UPDATE})
            listening.listen(handler, name, [this](const HandlerSuperPvpEvent& event) {
                // The colon is written even when the event has no text, so such an event is
                // recorded as its name with a colon at the end.
                events.push_back(std::string(event.getName()) + ":" + event.text);
            });
    }

    ~HandlerSuperPvpTest() override {
        PvpConfig::getInstance()->peakRewards.clear();
        handler.terminate();
        IMsgMgr::getInstance()->terminate();
    }

    HandlerSuperPvp& handler = *HandlerSuperPvp::getInstance();
    IEventDispatcher listener;
    // Refers to listener and must be declared after it, so that it is destroyed first.
    Subscriptions listening{listener};
    std::vector<std::string> events;
    const ToleratedError unconnected{"send message"};
};

TEST_F(HandlerSuperPvpTest, TheStandingKeepsTheOfferedOpponentsAndScoresTheRank) {
    MsgPeakArenaChallengUserInfo info;
    info.rank = 11;
    info.storedAward = 300;
    // An opponent with player id 0 is an empty place and is dropped. The other two keep their
    // order and close the gap.
    info.opponents = {opponent(501, 8), opponent(0, 9), opponent(503, 10)};
    deliverMessage(info);

    const auto& standing = handler.getSuperPvpInfo();
    // Rank 11 is just past the level that ends at 10, so it earns the 10 of the level that ends at
    // 100.
    EXPECT_EQ(standing.scorePerHour, 10);
    ASSERT_EQ(standing.challengeUsers.size(), 2U);
    EXPECT_EQ(standing.challengeUsers[0].playerId, 501);
    EXPECT_EQ(standing.challengeUsers[1].playerId, 503);
    EXPECT_THAT(events, ElementsAre("SUPER_PVP_INFO:"));

    // Beyond the last level, and unranked, a rank earns nothing.
    for (const int32_t rank : {0, -3, 101})
        EXPECT_EQ(HandlerSuperPvp::scoreOfRank(rank), 0) << rank;
    EXPECT_EQ(HandlerSuperPvp::scoreOfRank(1), 90);
    EXPECT_EQ(HandlerSuperPvp::scoreOfRank(10), 40);

    // A claim larger than what was gathered leaves nothing, and tells the amount.
    MsgPeakArenaTakeRankAwardRes claim;
    claim.amountTaken = 500;
    deliverMessage(claim);
    // Taking 500 from the 300 gathered would give -200, so the score is held at 0. The event still
    // tells the full 500 that the server named.
    EXPECT_EQ(handler.getSuperPvpInfo().unclaimedScore, 0);
    EXPECT_EQ(events.back(), "SUPER_PVP_RANKLIST_AWARD:500");
}

TEST_F(HandlerSuperPvpTest, DecksWithoutAHeroOrCardsAreLeftOutAndTheModeNeedsThreeWholeOnes) {
    MsgPeakArenaSelfDetailResult decks;
    decks.defenceGroups = {group({11}, {1, 2}), group({}, {3}), group({13}, {4})};
    decks.attackGroups = {group({21}, {}), group({22}, {5}), group({23}, {6})};
    deliverMessage(decks);

    const HandlerSuperPvp::GroupMap& defence = handler.getDefendGroupCard();
    // Group 1 has no hero and is left out, but the others keep their positions as keys, 0 and 2.
    // The decks are not renumbered, so a reader must look a key up and not count on an unbroken
    // run.
    ASSERT_EQ(defence.size(), 2U);
    EXPECT_EQ(defence.at(0), (HandlerSuperPvp::TS_GROUP_CARD_tag{11, {1, 2}, {77}}));
    EXPECT_TRUE(defence.contains(2));
    EXPECT_FALSE(HandlerSuperPvp::checkGroupHaveCard(defence));
    EXPECT_EQ(handler.getFightGroupCard().size(), 2U);
    // Here the deck at position 0 has a hero but no cards, which is reason enough to leave it out.
    EXPECT_FALSE(handler.getFightGroupCard().contains(0));

    // Artifacts may be missing: three decks with a hero and at least one card each are enough.
    HandlerSuperPvp::GroupMap whole{{0, {11, {1}, {}}}, {1, {12, {2}, {}}}, {2, {13, {3}, {}}}};
    EXPECT_TRUE(HandlerSuperPvp::checkGroupHaveCard(whole));
    // Hero id 0 stands for no hero, so the map still holds three entries but only two whole decks.
    whole[1].heroId = 0;
    EXPECT_FALSE(HandlerSuperPvp::checkGroupHaveCard(whole));
}

TEST_F(HandlerSuperPvpTest, ARoundDecodesOnlyFromAWholeBoundedBlock) {
    const std::string script = R"([{"o":1,"d":1}])";
    const std::string good = roundText(script);
    // A block that states a length its stream could never hold.
    Bytes bomb = StringUtil::compressData(asBytes(script)).value();
    // The first four bytes of a block state the length of the inflated text. This one claims about
    // two gigabytes for a stream of a few bytes and must be refused. The block below, which states
    // a length of 0, is refused as well.
    const uint32_t huge = 0x7fffffff;
    std::memcpy(bomb.data(), &huge, sizeof huge);
    Bytes zeroLength = StringUtil::compressData(asBytes(script)).value();
    std::memset(zeroLength.data(), 0, sizeof(uint32_t));

    const struct {
        std::string text;
        bool decodes;
    } cases[] = {
        {good, true},
        {good.substr(0, 6) + "\n" + good.substr(6), false}, // Read only up to the line break.
        {"", false},
        {"!!!!", false},
        {StringUtil::base64Encode(asBytes(std::string_view("12345678"))), false}, // Eight bytes are too few.
        {StringUtil::base64Encode(bomb), false},
        {StringUtil::base64Encode(zeroLength), false},
    };
    for (const auto& row : cases) {
        // The output is filled beforehand to show that a failed decode leaves the caller's string
        // as it was.
        std::string out = "before";
        EXPECT_EQ(HandlerSuperPvp::decodeCombatData(out, row.text), row.decodes) << row.text;
        EXPECT_EQ(out, row.decodes ? script : "before") << row.text;
    }
}

TEST_F(HandlerSuperPvpTest, TheLogKeepsEachRoundWithAVideoAndTheHeadThePlayerHadThen) {
    PeakArenaVideoInfo record;
    record.logId = 9001;
    record.opponentHeroId = 4;
    record.opponentName = "Quenby";
    record.won = true;
    record.rankChanges = {-3};
    record.roundWins = {true, false, true};
    record.roundVideos = {55, 0, 57};
    MsgPeakArenaVideoListRes logs;
    logs.records = {record};
    deliverMessage(logs);

    ASSERT_EQ(handler.getSuperPvpCombatLog().size(), 1U);
    const auto& log = handler.getSuperPvpCombatLog()[0];
    // The one rank change sent is followed by zeros up to the fixed four values.
    EXPECT_EQ(log.values, (std::array<int32_t, 4>{-3, 0, 0, 0}));
    const auto* videos = handler.getSuperPvpCombatVideo(0);
    ASSERT_NE(videos, nullptr);
    // A video id of 0 means that the round has no video, so round two is dropped. Entry 1 is then
    // the third round and must carry that round's own video 57 and win, not the lost result of
    // round two.
    ASSERT_EQ(videos->size(), 2U);
    EXPECT_EQ((*videos)[1].videoId, 57);
    EXPECT_EQ((*videos)[1].win, 1);
    // The playerId of a video entry holds the log id of its record, 9001.
    EXPECT_EQ((*videos)[1].playerId, 9001);
    EXPECT_EQ((*videos)[1].opponentHeadId, 4);
    // A player who has chosen no face keeps face 0 in the log, as the server gives it to the others.
    ASSERT_EQ(HandlerGameMenu::getInstance()->getCurrentHeadFace(), 0);
    EXPECT_EQ((*videos)[1].ownHeadId, 0);
    // An index outside the log, negative ones included, gives null, so callers must check before
    // they read.
    EXPECT_EQ(handler.getSuperPvpCombatVideo(1), nullptr);
    EXPECT_EQ(handler.getSuperPvpCombatVideo(-1), nullptr);
}

TEST_F(HandlerSuperPvpTest, TheStorePairsGoodsWithDiscountsAndMarksOnlyWhatItHolds) {
    MsgPeakArenaShopUpdate store;
    store.refreshTime = 1234;
    // Six slots meet five percentages. A slot without a percentage is not kept, which leaves five
    // goods. A percentage is the share of the price still to pay, so 70 is a discount of 30.
    store.slots.resize(6, SecretShopSlot{.slotFlag = false});
    store.pricePercents = {70, 100, 100, 100, 100};
    deliverMessage(store);
    ASSERT_EQ(handler.getSuperPvpStore().size(), 5U);
    EXPECT_EQ(handler.getSuperPvpStore()[0].discount(), 30);
    EXPECT_EQ(handler.getSuperPvpStoreRefreshTime(), 1234);

    // Of the five goods only index 2 exists: -1 and 5 lie just outside on either side and mark
    // nothing. Each of the three answers raises an update event all the same, which makes four
    // with the store itself.
    for (const int32_t index : {-1, 5, 2}) {
        MsgPeakArenaShopBuyResult bought;
        bought.slotIndex = index;
        deliverMessage(bought);
    }
    EXPECT_TRUE(handler.getSuperPvpStore()[2].isSold());
    EXPECT_EQ(std::ranges::count_if(handler.getSuperPvpStore(), &SECRET_SHOP_SLOT_EX_tag::isSold), 1);
    EXPECT_EQ(std::ranges::count(events, std::string("SUPER_PVP_STORE_UPDATE:")), 4);
}

TEST_F(HandlerSuperPvpTest, RefusalsAndErrorsRaiseTheirTextAndUnknownCodesNothing) {
    MsgPeakArenaError error;
    error.errorCode = MsgPeakArenaError::Code::Fighting;
    deliverMessage(error);
    error.errorCode = MsgPeakArenaError::Code{42};
    deliverMessage(error);
    MsgPeakArenaChallengUserRes refused;
    refused.result = E_PeakArenaMsgRes::NoCard;
    deliverMessage(refused);
    refused.result = E_PeakArenaMsgRes{21};
    deliverMessage(refused);
    // The event carries the key of a text. Codes 42 and 21 have no key and raise no event, so four
    // messages leave two entries.
    EXPECT_THAT(events, ElementsAre("SUPER_PVP_FAIL_RES:E_PeakArenaError_CombatFight",
                                    "SUPER_PVP_FAIL_RES:E_PeakArenaMsgRes_FAIL_NOCARD"));
}

TEST_F(HandlerSuperPvpTest, AResetKeepsTheModelForTheSamePlayerAndShowsAnotherAccountNone) {
    int64_t present = 7;
    // The hook reads present by reference, so changing the variable later changes the account the
    // handler sees. It must be cleared before the test ends, since the singleton outlives the
    // variable.
    HandlerCommon::getInstance()->hooks.getPlayerId = [&present] { return present; };
    MsgPeakArenaSelfDetailResult decks;
    decks.defenceGroups = {group({11}, {1}), group({12}, {2}), group({13}, {3})};
    deliverMessage(decks);
    MsgPeakArenaChallengUserInfo info;
    info.rank = 4;
    info.opponents = {opponent(501, 3)};
    deliverMessage(info);
    MsgPeakArenaRankListRes ranks;
    ranks.entries.resize(2);
    deliverMessage(ranks);
    MsgPeakArenaShopUpdate store;
    store.refreshTime = 900;
    store.slots.resize(2);
    store.pricePercents = {100, 100};
    deliverMessage(store);
    // The mode is shown after the reset even though its switch is turned off here before it.
    FeatureSwitches::getInstance()->set(Feature::SuperPvp, false);

    handler.reset();
    EXPECT_TRUE(HandlerSuperPvp::isShown());
    EXPECT_EQ(handler.getDefendGroupCard().size(), 3U);
    EXPECT_TRUE(HandlerSuperPvp::checkGroupHaveCard(handler.getDefendGroupCard()));
    EXPECT_EQ(handler.getSuperPvpInfo().rank, 4);
    EXPECT_EQ(handler.getSuperPvpInfo().challengeUsers.size(), 1U);
    EXPECT_EQ(handler.getSuperPvpRankList().size(), 2U);
    EXPECT_EQ(handler.getSuperPvpStore().size(), 2U);
    // The goods stay, but the refresh time goes back from 900 to 0.
    EXPECT_EQ(handler.getSuperPvpStoreRefreshTime(), 0);

    // Another account comes in: nothing of the last one shows, and its first message starts the model afresh.
    present = 8;
    // No message has come since the change of account. The getters themselves compare the present
    // player with the one the data belongs to, and give empty results when they differ.
    EXPECT_TRUE(handler.getDefendGroupCard().empty());
    EXPECT_EQ(handler.getSuperPvpInfo().rank, 0);
    EXPECT_TRUE(handler.getSuperPvpRankList().empty());
    EXPECT_TRUE(handler.getSuperPvpStore().empty());
    MsgPeakArenaChallengUserInfo theirs;
    theirs.rank = 9;
    deliverMessage(theirs);
    EXPECT_EQ(handler.getSuperPvpInfo().rank, 9);
    EXPECT_TRUE(handler.getDefendGroupCard().empty());
    EXPECT_TRUE(handler.getSuperPvpRankList().empty());
    // Coming back to the first account tells data that is merely hidden from data that is gone:
    // the second account's message replaced the model, so nothing returns.
    present = 7;
    EXPECT_TRUE(handler.getDefendGroupCard().empty()) << "the first account's decks went with the second's message";
    HandlerCommon::getInstance()->hooks.getPlayerId = nullptr;
}

} // namespace
} // namespace qf
