/*
 * Tests the sandbox server from the client's side, with a player who has just begun. The fixture
 * chooses the kind of player, starts listening and then signs in. A test changes the player either
 * by a client request or by a deed run on the server's session, and reads the outcome from a fresh
 * answer, from messages caught on the way or from the server's own player state. The first test
 * pins the starting values; the later ones check how far a known deed moves them.
 */
#include "base/Digest.h"
#include "base/TimeUtil.h"
#include "net/IMsgMgr.h"
#include "protocol/messages/Buffs.h"
#include "protocol/messages/ConsumeRanking.h"
#include "protocol/messages/Festival.h"
#include "protocol/messages/Friends.h"
#include "protocol/messages/Fund.h"
#include "protocol/messages/Mall.h"
#include "protocol/messages/Materia.h"
#include "protocol/messages/MoneyBox.h"
#include "protocol/messages/Offers.h"
#include "protocol/messages/Player.h"
#include "protocol/messages/Quests.h"
#include "protocol/messages/Session.h"
#include "protocol/messages/SevenDays.h"
#include "protocol/messages/Trader.h"
#include "protocol/messages/Welfare.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Login.h"
#include "sandbox/server/answers/Quests.h"
#include "sandbox/server/answers/Recharge.h"
#include "sandbox/server/answers/SevenDays.h"
#include "tests/sandbox/SignedInClient.h"
#include "tests/support/Probe.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace qf {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

/// A client signed in as a new player: what every module shows of a past that they never had, and how its counts
/// follow what they do.
class Newcomer : public SignedInClient {
public:
    // The order matters: the kind of player is set before the sign-in that uses it, and the
    // listeners are in place before it so that messages sent during the sign-in are caught too.
    Newcomer() {
        playersOf(sandbox).startAs(SandboxPlayer::Kind::Newcomer);
        heard.subscribe([this](const MsgSignInCount& count) { daysSigned = count.daysSigned; });
        // Of the properties that change, only energy is kept, and a later message overwrites an
        // earlier one.
        heard.subscribe([this](const MsgPlayerProp& change) {
            if (change.kind == PlayerProperty::Energy)
                energy = change.value;
        });
        // Ids gather from the sign-in on, in order of arrival, so a test that compares the whole
        // list also rules out completions it did not expect.
        heard.subscribe([this](const MsgNotifyAchieveCompleted& done) { completed.push_back(done.achieveId); });
        signIn();
    }

    /// As a module's answer does, on the player's connection.
    void act(const std::function<void(Session&)>& deed) {
        sandbox.messages().withNewestSession(deed);
        // Carries what the deed sent over to the client, so that the caught values are up to date
        // when this returns.
        sandbox.messages().converse();
    }

    // The list may come in several messages, so the parts are appended rather than the last one
    // kept. It is read straight after sending, which relies on the parts having arrived by then.
    std::vector<MsgQueryAchieveListResult::AchieveItem> achievements() {
        std::vector<MsgQueryAchieveListResult::AchieveItem> all;
        Probe listener;
        listener.subscribe([&all](const MsgQueryAchieveListResult& part) {
            all.insert(all.end(), part.achievements.begin(), part.achievements.end());
        });
        send(MsgQueryAchieveListReq{});
        return all;
    }
    // Asks the server anew at each call, so the item shows the state of that moment. An id that is
    // not listed gives nullopt, which a caller must not dereference.
    std::optional<MsgQueryAchieveListResult::AchieveItem> achievement(int32_t id) {
        for (const auto& item : achievements()) {
            if (item.achieveId == id)
                return item;
        }
        return std::nullopt;
    }

    Probe heard;
    // Starts at a value that is no count, so that a 0 proves that the message came.
    int daysSigned = -1;
    std::optional<int64_t> energy;
    std::vector<int32_t> completed;
};

TEST_F(Newcomer, BeginsWithNoPastInAnyModule) {
    EXPECT_EQ(daysSigned, 0) << "no day signed in this month";

    const auto calendar = ask<MsgHappyMainInfoRes>(MsgHappyMainInfoReq{});
    const int64_t now = TimeUtil::getNowTimeStamp();
    EXPECT_LE(calendar.startTime, now);
    // Together with the check above, this places the start within the last day: neither in the
    // future nor a full day ago.
    EXPECT_LT(now - calendar.startTime, kSecondsPerDay) << "the seven days begin with the account";
    const auto days = ask<MsgHappyUserInfoRes>(MsgHappyUserInfoReq{});
    EXPECT_THAT(days.dailyCash, Each(0));
    EXPECT_THAT(days.taskStates, Each(Field(&HappyDayTask::progress, 0)));

    // Only the cards that they begin with and their first level count.
    for (const auto& item : achievements()) {
        EXPECT_EQ(item.state, 0) << "achievement " << item.achieveId << " is not done";
        // Whole division picks the ids from 100 to 199, whose progress is the number of different
        // cards; 201 / 100 is 2 and falls to the other branch, where the first level may count as
        // 1.
        if (item.achieveId / 100 == 1)
            EXPECT_EQ(item.progress, player().differentCards()) << "achievement " << item.achieveId;
        else
            EXPECT_LE(item.progress, 1) << "achievement " << item.achieveId;
    }
    const auto spending = ask<MsgConsumeInfoRes>(MsgConsumeInfoReq{});
    EXPECT_EQ(spending.cashSpent, 0);
    EXPECT_LT(spending.rank, 1) << "no place in the spending ranking";
    for (const ZaruvFundClientInfo& product : ask<MsgZaruvFundInfoRes>(MsgZaruvFundInfoReq{}).products) {
        EXPECT_LE(product.nextClaimTime, 0) << "product " << product.productId << " was never bought";
        EXPECT_EQ(product.claimedCount, 0);
    }
    EXPECT_EQ(ask<MsgCashAwardInfoRes>(MsgCashAwardInfoReq{}).total, 0);
    EXPECT_EQ(ask<MsgCashShopAwardInfoRes>(MsgCashShopAwardInfoReq{}).boughtMask, 0) << "no pack was bought";
    EXPECT_THAT(ask<MsgQueryFriendlistResult>(MsgQueryFriendListReq{}).friends, IsEmpty());
    for (const auto& quest : ask<MsgQueryDailyQuestListResult>(MsgQueryDailyQuestList{}).quests)
        EXPECT_EQ(quest.progress, 0) << "quest " << quest.questId;
    for (const MoneyBoxStatusItem& box : ask<MsgMoneyBoxStatusRes>(MsgMoneyBoxStatusReq{}).states)
        EXPECT_EQ(box.buyTime, 0) << "money box " << box.boxType << " was never bought";
    const auto trader = ask<MsgMysteryInfoRes>(MsgMysteryInfoReq{});
    EXPECT_EQ(trader.favor, 0);
    EXPECT_EQ(trader.ordersBought, 0);
    EXPECT_THAT(trader.additions, Each(Field(&SC_MYSTERY_ORDER_ADDITION::bought, 0)));
    EXPECT_EQ(ask<MsgFestivalRankingResult>(MsgFestivalRankingReq{}).myPieceCount, 0);
    EXPECT_THAT(ask<MsgEquipmentMaterialSmeltInfoRes>(MsgEquipmentMaterialSmeltInfoReq{}).slots,
                Each(Field(&KEY_VAL::key, 0)))
        << "nothing smelted";
    EXPECT_THAT(ask<MsgQueryBuffListResult>(MsgQueryBuffListReq{}).slots, Each(Field(&BuffSlot::startTime, 0)))
        << "no blessing activated";
    // These counts are read from the server's player state, not from an answer.
    for (DailyTask task : {DailyTask::Campaign, DailyTask::Friends, DailyTask::CardDraws})
        EXPECT_EQ(dailyTaskOf(player(), task).progress, 0);
}

TEST_F(Newcomer, ItsCountsFollowWhatThePlayerDoes) {
    // Taken before the deed, as the check further down is relative to what the newcomer starts
    // with.
    const int32_t kindsBefore = player().differentCards();
    constexpr int32_t kNewKind = 2201;
    act([&](Session& session) {
        // The same card twice: the second copy must not raise the count of kinds, so the progress
        // grows by 1 and not by 2.
        for (const int32_t card : {kNewKind, kNewKind})
            player().addCard(session, card);
        for (int battle = 0; battle < 5; ++battle)
            countBattleWon(session, player());
        // Earning 100 first makes sure that 30 can be paid. The day's figure must then be 30, as
        // only spending counts, not income.
        player().earn(session, money_type::Cash, 100);
        EXPECT_TRUE(player().charge(session, money_type::Cash, 30));
    });
    EXPECT_EQ(achievement(101)->progress, kindsBefore + 1) << "one kind of card more";
    EXPECT_EQ(achievement(201)->state, 1) << "five battles won";
    // Exactly one completion: the five battles finish 201, while 202 counts the same five and
    // stays open.
    EXPECT_THAT(completed, ElementsAre(201));
    EXPECT_EQ(achievement(202)->progress, 5);
    EXPECT_EQ(ask<MsgHappyUserInfoRes>(MsgHappyUserInfoReq{}).dailyCash.front(), 30) << "spent today";

    ASSERT_TRUE(deliverRecharge(sandbox, "6201"));
    sandbox.messages().converse();
    EXPECT_GT(ask<MsgCashAwardInfoRes>(MsgCashAwardInfoReq{}).total, 0);
    // Compares the whole mask, so the lowest bit must be set and no other.
    EXPECT_EQ(ask<MsgCashShopAwardInfoRes>(MsgCashShopAwardInfoReq{}).boughtMask, 0b01) << "the pack bought";
}

TEST_F(Newcomer, ACardDrawnWithGoldCountsInTheSevenDaysAndOnTheEarningPage) {
    // Set directly on the server's state so that the draw can be paid for.
    player().balances[money_type::Gold] = 100'000;
    ask<MsgHappyMainInfoRes>(MsgHappyMainInfoReq{});
    constexpr int32_t kGoldMenu = 1;
    constexpr int32_t kGoldDraw = 101;
    MsgShopBuyReq draw;
    draw.menuId = kGoldMenu;
    draw.itemId = kGoldDraw;
    ASSERT_EQ(ask<MsgShopBuyResult>(draw).result, PlainResult::Ok);

    const auto days = ask<MsgHappyUserInfoRes>(MsgHappyUserInfoReq{});
    const auto goldDraws = std::ranges::find_if(days.taskStates, [](const HappyDayTask& task) {
        // Days count from 0, and the account began today, so today's tasks are those of day 0.
        return task.day == 0 && task.taskType == static_cast<int32_t>(SevenDayTask::GoldCardDraw);
    });
    ASSERT_NE(goldDraws, days.taskStates.end());
    EXPECT_EQ(goldDraws->progress, 1) << "today's task of draws with gold";
    for (const HappyDayTask& task : days.taskStates) {
        // Tells the task by its address, not its content, which works only because the loop takes
        // its elements by reference; a copy would never match.
        if (&task != &*goldDraws)
            EXPECT_EQ(task.progress, 0) << "day " << task.day << ", task " << task.taskType;
    }
    const auto quests = ask<MsgQueryDailyQuestListResult>(MsgQueryDailyQuestList{}).quests;
    const auto temple = std::ranges::find(quests, std::string("EARN_COIN_DRAW"),
                                          &MsgQueryDailyQuestListResult::DailyQuestItem::textKey);
    ASSERT_NE(temple, quests.end());
    EXPECT_EQ(temple->progress, 1) << "card draws at the Temple";
    EXPECT_EQ(dailyTaskOf(player(), DailyTask::CardDraws).progress, 1);
}

TEST_F(Newcomer, TheFriendLimitIsTheOneThatTheLevelUpBoxTellsOf) {
    // The table of levels gives 10 friends at the first, one more every second level.
    EXPECT_EQ(ask<MsgFriendConfig>(MsgQueryFriendListReq{}).friendLimit, 10);
    // One gain that crosses two levels: 100 for the first step and 200 for the second lead from
    // level 1 to 3.
    act([&](Session& session) { player().gainExp(session, 100 + 200); });
    ASSERT_EQ(player().profile.level, 3);
    // Level 3 is the first to add a friend: 10 + (3 - 1) / 2 = 11. The request is the one that
    // also brings the friend list.
    EXPECT_EQ(ask<MsgFriendConfig>(MsgQueryFriendListReq{}).friendLimit, 11);
}

TEST_F(Newcomer, EachLevelBringsTheEnergyThatItsBoxTellsOf) {
    const int64_t before = player().balances[money_type::Energy];
    act([&](Session& session) { player().gainExp(session, 100 + 200); });
    EXPECT_EQ(player().profile.level, 3);
    // Two levels gained at 20 energy each make 40 on top of the balance noted before.
    EXPECT_EQ(player().balances[money_type::Energy], before + 2 * 20);
    // The message carries the new balance, not the gain. Had none come, the empty optional would
    // equal no number and the check would fail.
    EXPECT_EQ(energy, before + 2 * 20) << "and the client hears of it";
}

} // namespace
} // namespace qf
