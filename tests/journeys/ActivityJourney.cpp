#include "game/activity/model/ActivityRules.h"
#include "game/activity/model/GamebleConfig.h"
#include "game/activity/model/GiftCouponConfig.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/view/PanelRebateAdwardItem.h"
#include "game/activity/view/ScreenActivity.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/ModuleMgr.h"
#include "game/common/view/ScreenMgr.h"
#include "game/equip/model/EquipConfig.h"
#include "game/equip/model/EquipMateria.h"
#include "game/role/model/HandlerRole.h"
#include "net/HandlerHeartbeat.h"
#include "protocol/messages/ConsumeRanking.h"
#include "protocol/messages/Giveaways.h"
#include "protocol/messages/LuckyBag.h"
#include "protocol/messages/Offers.h"
#include "protocol/messages/Welfare.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Activity.h"
#include "tests/journeys/ActivityHubTabs.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/journeys/LayoutChecks.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>

namespace qf {
namespace {

class ActivityJourney : public JourneyTest {
protected:
    static HandlerActivity& activity() { return *HandlerActivity::getInstance(); }

    /// The counts that the hub's strip shows on its tabs, as the player reads them.
    int32_t dotsShown() {
        int32_t sum = 0;
        for (int tab = 0; tab < ActivityHubRules::kTabCount; ++tab) {
            const std::string dot = "m_TabBar/m_Tab" + std::to_string(tab) + "/m_PicMarking";
            if (isShown(dot))
                sum += std::stoi(driver().text(dot));
        }
        return sum;
    }
};

TEST_F(ActivityJourney, EnteringTheGameAsksForEveryActivityStateOnce) {
    ASSERT_TRUE(launch());
    wait(1);
    // The lobby asks for the energy again as it is entered within the hours of an open slot.
    EXPECT_EQ(server().received<MsgSysEnergyInfoReq>().size(), 2U);
    EXPECT_EQ(server().received<MsgMoneyTreeInfoReq>().size(), 1U);
    EXPECT_EQ(server().received<MsgActivityStateReq>().size(), 1U);
    EXPECT_EQ(server().received<MsgDragonGachaInfo>().size(), 1U);
    EXPECT_EQ(server().received<MsgZTRewardInfoReq>().size(), 1U);

    // The sandbox holds type 2 open with a claim, and type 6 closed.
    EXPECT_TRUE(activity().activityNotify(2));
    EXPECT_FALSE(activity().activityIsOpen(6));
    EXPECT_TRUE(activity().isLuckyBagOpen());
    EXPECT_EQ(activity().getDailyRewards().energy.slots.size(), 3U);
    EXPECT_TRUE(activity().getDailyRewards().signIn.rewards.size() > 0);

    ASSERT_TRUE(relaunch());
    wait(1);
    EXPECT_EQ(server().received<MsgActivityStateReq>().size(), 2U);
}

// A reward cell names materia, gift items and equipment by their definitions, which the shared reward-name lookup
// leaves unnamed; an unknown one keeps its count, but equipment and gems without a definition have no text.
TEST_F(ActivityJourney, ARewardCellNamesMateriaGiftItemsAndEquipment) {
    ASSERT_TRUE(launch());
    constexpr int kMateria = 12, kUnknown = 999999;
    EquipMateria materia;
    ASSERT_TRUE(materia.initWithEquipMateriaDefId(kMateria));
    const auto gifts = GiftCouponConfig::getInstance()->getGiftInfoByType(GiftCouponConfig::ENUM_GIFTTYPE::Any);
    const auto weapons = EquipConfig::getInstance()->getDefByPos(E_EQUIPMENT_POS_TYPE_T::Weapon);
    ASSERT_FALSE(gifts.empty());
    ASSERT_FALSE(weapons.empty());
    struct Case {
        ERewardItemType kind;
        int32_t id;
        std::string name;
        std::string unknown;
    };
    const Case cases[] = {
        {ERewardItemType::Materia, kMateria, materia.name, " x 3"},
        {ERewardItemType::GiftItem, gifts[0].typeId, gifts[0].name, " x 3"},
        {ERewardItemType::Equipment, weapons[0]->id, weapons[0]->name, ""},
    };
    for (const Case& named : cases) {
        SCOPED_TRACE(named.name);
        ASSERT_FALSE(named.name.empty());
        EXPECT_EQ(DefineConfig::getRewardNameByKey(named.kind, named.id), "");
        EXPECT_EQ(PanelRebateAdwardItem::describe({named.kind, named.id, 3}, true), named.name + " x 3");
        EXPECT_EQ(PanelRebateAdwardItem::describe({named.kind, named.id, 3}, false), named.name);
        EXPECT_EQ(PanelRebateAdwardItem::describe({named.kind, kUnknown, 3}, true), named.unknown);
    }
    for (const auto kind : {ERewardItemType::Card, ERewardItemType::Hero, ERewardItemType::DungeonMaterial})
        EXPECT_EQ(PanelRebateAdwardItem::describe({kind, kUnknown, 3}, true), " x 3") << static_cast<int>(kind);
    EXPECT_EQ(PanelRebateAdwardItem::describe({ERewardItemType::Gem, kUnknown, 3}, true), "");
    EXPECT_EQ(PanelRebateAdwardItem::describe({ERewardItemType::UniversalPiece, 6, 3}, true), "");
}

TEST_F(ActivityJourney, TheHubShowsOnlyTheTabsThatAreBuiltAndStaysUsableAfterARefusal) {
    ASSERT_TRUE(launch());
    server().once([](Session& session, const MsgDragonGachaInfo&) { session.send(MsgDragonGachaInfoR{}); });
    tap("m_BtnActivity");
    ASSERT_TRUE(awaitScreen(ScreenId::Activity));
    wait(0.5f);
    PanelActivityAll& hub = ScreenMgr::getInstance()->getScreen<ScreenActivity>()->panel();
    // A tab shows only once its view is built and its feature offers it; the refused lucky bag is asked again as
    // the hub enters.
    using enum ActivityHubRules::TAB_ID;
    const std::set<ActivityHubRules::TAB_ID> built{
        TAB_WELFARE,       TAB_GIFT_COUPON, TAB_RECHARGE_REBATE, TAB_CONSUME_REBATE, TAB_FINANCIAL,
        TAB_GAMBLE,        TAB_CASH_COW,    TAB_LUCKY_BAG,       TAB_CAPSULE,        TAB_CARD_MIX,
        TAB_EXCHANGE_CARD, TAB_CARD_PACK_1, TAB_CARD_PACK_3};
    for (int tab = 0; tab < ActivityHubRules::kTabCount; ++tab) {
        const auto id = static_cast<ActivityHubRules::TAB_ID>(tab);
        EXPECT_EQ(hub.isTabShown(id), built.contains(id)) << tab;
    }
    // The gamble board's plain board carries no dot; the open slot of energy, the tree's shake and the draw that
    // the player's dragon coins pay for do.
    EXPECT_EQ(hub.updateMarkingState(TAB_GAMBLE), 0);
    EXPECT_EQ(hub.updateMarkingState(TAB_WELFARE), 1);
    EXPECT_FALSE(isShown("m_LblNoEvent"));
    const int32_t dots = dotsShown();
    EXPECT_GT(dots, 1);
    shot("hub");
    EXPECT_EQ(server().received<MsgActivityStateReq>().size(), 2U);
    tap("m_BtnClose");
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    // The lobby's badge is the sum of the hub's dots: energy, the fund, the tree and the lucky bag wait here.
    wait(0.5f);
    EXPECT_EQ(hub.getCouldClaimCount(), dots);
    EXPECT_EQ(driver().text("m_BtnActivity/m_PicMark"), std::to_string(dots));

    // A link to the gamble board's tab finds the hub on that tab.
    EXPECT_TRUE(ModuleMgr::getInstance()->openFunctionById(E_FUNCTION_ID::ActivityHub, "6"));
    ASSERT_TRUE(awaitScreen(ScreenId::Activity));
    EXPECT_EQ(hub.getCurrentTab(), ActivityHubRules::TAB_ID::TAB_GAMBLE);
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
}

TEST_F(ActivityJourney, AnEndedRebateGoesWithItsTabOnceTheServerClosesIt) {
    ASSERT_TRUE(launch());
    // The rebate ends in two seconds; the server still holds it open for a moment after.
    const int64_t now = HandlerHeartbeat::getInstance()->getServerTime();
    server().once([now](Session& session, const MsgCashAwardInfoReq&) {
        MsgCashAwardInfoRes answer;
        answer.beginTime = now - 60;
        answer.endTime = now + 2;
        answer.tiers = {{.tierId = 1, .condition = 100}};
        session.send(answer);
    });
    using enum ActivityHubRules::TAB_ID;
    ASSERT_TRUE(openHubTab(*this, TAB_RECHARGE_REBATE, "m_PanelRebate/PanelRebateInfo"));
    PanelActivityAll& hub = ScreenMgr::getInstance()->getScreen<ScreenActivity>()->panel();
    const size_t asked = server().received<MsgActivityStateReq>().size();
    wait(3.5f);
    EXPECT_GT(server().received<MsgActivityStateReq>().size(), asked);
    EXPECT_EQ(hub.getCurrentTab(), TAB_RECHARGE_REBATE);

    server().once([](Session& session, const MsgActivityStateReq&) {
        MsgActivityStateRes answer;
        answer.states = {{2, 0}};
        session.send(answer);
    });
    wait(1.5f);
    EXPECT_FALSE(hub.isTabShown(TAB_RECHARGE_REBATE));
    EXPECT_NE(hub.getCurrentTab(), TAB_RECHARGE_REBATE);
    EXPECT_FALSE(isShown("m_TabBar/m_Tab2"));
    shot("rebate_ended");
}

TEST_F(ActivityJourney, RefusedClaimsAndPurchasesAreToldAndLeaveTheStateAsItWas) {
    ASSERT_TRUE(launch());
    wait(1);
    activity().requestRebate(E_CASH_AWARD_TYPE::Recharge);
    wait(0.5f);
    ASSERT_EQ(activity().getRebate().tiers.size(), 3U);
    // The third tier's target is beyond what the player has recharged.
    activity().requestRebateAward(E_CASH_AWARD_TYPE::Recharge, 2);
    wait(0.5f);
    // The notice holds the server's code alone.
    await("MsgBoxReward");
    expect("MsgBoxReward", "X1");
    shot("refused-claim");
    tap("MsgBoxReward");
    EXPECT_FALSE(activity().getRebate().tiers[2].claimed);

    activity().requestRebateAward(E_CASH_AWARD_TYPE::Recharge, 1);
    wait(0.5f);
    EXPECT_TRUE(activity().getRebate().tiers[1].claimed);
    // The page shows only that the tier was claimed; the notice tells what it brought.
    await("MsgBoxReward");
    expect("MsgBoxReward", "X5,000");
    tap("MsgBoxReward");
    // With every reached tier claimed, the rebate's dot goes.
    activity().requestActivityState();
    wait(0.5f);
    EXPECT_FALSE(activity().activityNotify(2));
    EXPECT_TRUE(activity().activityIsOpen(2));

    // The player may buy five: the sixth is refused, which the offer only hears of.
    activity().requestDailyOff();
    activity().requestDailyOffBuy(5);
    activity().requestDailyOffBuy(1);
    wait(0.5f);
    EXPECT_EQ(activity().getDailyOff().personalBought, 5);
    EXPECT_FALSE(isShown("MsgBoxReward"));
}

TEST_F(ActivityJourney, TheDailyRewardsChargeAndCreditThePlayer) {
    ASSERT_TRUE(launch());
    wait(1);
    HandlerRole& player = *HandlerRole::getInstance();
    const int energy = player.getEnergy();
    activity().requestTakeEnergy(1);
    activity().requestTakeEnergy(0); // Taken already.
    wait(0.5f);
    EXPECT_EQ(player.getEnergy(), energy + 30);
    EXPECT_EQ(activity().getDailyRewards().energy.slots.at(1).state, 1);

    const int cash = player.getCash();
    activity().requestShakeCashCowResult();
    wait(0.5f);
    EXPECT_EQ(player.getCash(), cash + 10);
    // Spending premium currency refreshes the consumption ranking.
    EXPECT_FALSE(server().received<MsgConsumeSummaryReq>().empty());

    // The veteran's dragon coins fall short of the lucky bag's price.
    EXPECT_EQ(activity().getLuckyBagCanOpenCount(), 0);
    const int64_t coins = player.getBalance(money_type::DragonCoin);
    activity().requestGetLuckyBag();
    wait(0.5f);
    EXPECT_EQ(player.getBalance(money_type::DragonCoin), coins);
}

TEST_F(ActivityJourney, MoneyBoxesTheTraderAndTheRankingsFollowTheSandbox) {
    ASSERT_TRUE(launch());
    wait(1);
    activity().requestMoneyBoxCfg();
    activity().requestTraderCfg();
    activity().requestConsumeSummary();
    activity().requestEventPieceInfo();
    activity().requestEventPieceRank();
    activity().requestFestivalMultiEventPieceRank();
    wait(1);
    ASSERT_NE(activity().findMoneyBoxByType(0), nullptr);
    EXPECT_EQ(activity().findMoneyBoxByType(0)->status, MONEY_BOX_INFO::Filling);
    EXPECT_TRUE(activity().isMoneyBoxEnable());
    EXPECT_TRUE(activity().canBuyMoneyBox(6002));
    EXPECT_TRUE(activity().canBuyTraderOrder(6101));
    EXPECT_FALSE(activity().canBuyTraderOrder(6102));
    EXPECT_EQ(activity().getFavorAddtion(1), 750);
    EXPECT_EQ(activity().getConsumeAwardStatus(), static_cast<int32_t>(ActivityRules::ConsumeAwardStatus::Claimable));
    EXPECT_EQ(activity().getFestival().ownRank, 2);
    const FestivalMultiCfg::MultiQuest quest = activity().getAllSerMultiCfg().at(0);
    EXPECT_EQ(activity().getRewardState(quest), static_cast<int32_t>(ActivityRules::QuestState::Claimable));

    activity().requestMoneyBoxOpen(0);
    activity().requestConsumeGetAward();
    activity().requestFestivalMultiReward(0);
    wait(1);
    EXPECT_EQ(activity().findMoneyBoxByType(0)->status, MONEY_BOX_INFO::Opened);
    EXPECT_TRUE(activity().getConsume().awardTaken);
    EXPECT_EQ(activity().getRewardState(quest), static_cast<int32_t>(ActivityRules::QuestState::Claimed));
    dismissNotices();

    // A second claim of each is refused and told.
    activity().requestMoneyBoxOpen(0);
    wait(0.5f);
    await("MsgBoxReward");
    expect("MsgBoxReward", "already open");
    tap("MsgBoxReward");
    activity().requestConsumeGetAward();
    wait(0.5f);
    await("MsgBoxReward");
    expect("MsgBoxReward", "already claimed");
}

TEST_F(ActivityJourney, TheOnlineBoxsPrizesPulledDownOutOfTheListComeBackOnceLetGo) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(await("m_BtnOnlineBox"));
    wait(1);
    tap("m_BtnOnlineBox");
    ASSERT_TRUE(await("MsgboxMulReward/MulRewardInfo"));
    const IWindow& list = *driver().find("MsgboxMulReward/m_List");
    // The finger pulls the prizes down until they have left by the list's bottom edge, and holds them there.
    ASSERT_TRUE(driver().press("MsgboxMulReward/MulRewardInfo/m_LblSubTitle"));
    constexpr float kStep = 4;
    constexpr int kMostSteps = 200;
    const float outOfSight = -list.getHeight();
    std::set<std::string> faults;
    for (int step = 0; step < kMostSteps && list.getScrollPosition().y > outOfSight; ++step) {
        driver().moveBy(0, kStep);
        std::ranges::copy(layout_checks::findAll(), std::inserter(faults, faults.end()));
    }
    EXPECT_LE(list.getScrollPosition().y, outOfSight);
    EXPECT_THAT(faults, testing::IsEmpty());
    driver().release();
    wait(1);
    EXPECT_EQ(list.getScrollPosition().y, 0);
    EXPECT_THAT(layout_checks::findAll(), testing::IsEmpty());
}

TEST_F(ActivityJourney, TheOnlineBoxShowsItsPrizesUntilItIsDueAndThenPaysOnce) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(await("m_BtnOnlineBox"));
    wait(1);
    EXPECT_THAT(server().received<MsgOnlineBoxInfoReq>(), testing::SizeIs(1));
    const int32_t level = activity().getOnLineCurrLevel();
    ASSERT_GT(activity().getOnLineCurrEndTime(), 0);
    EXPECT_FALSE(isShown("m_BtnOnlineBox/m_PicMark"));

    // Before its time the box only shows what it holds: the day's first chest.
    EXPECT_EQ(level, 0);
    tap("m_BtnOnlineBox");
    ASSERT_TRUE(await("MsgboxMulReward"));
    EXPECT_TRUE(expect("MsgboxMulReward", "Chest 1"));
    EXPECT_TRUE(server().received<MsgOnlineBoxTakeReq>().empty());
    back();
    ASSERT_TRUE(awaitGone("MsgboxMulReward"));

    // Once due, which the lobby hears as it is entered again, it is taken for what its preview showed, told in a
    // notice, and the next box starts its time.
    bringOnlineBoxDue(sandbox());
    ASSERT_TRUE(PanelActivityAll::open(ActivityHubRules::TAB_ID::TAB_WELFARE) && awaitScreen(ScreenId::Activity));
    tap("m_BtnClose");
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    ASSERT_TRUE(await("m_BtnOnlineBox/m_PicMark"));
    expect("m_BtnOnlineBox/m_PicMark", "1");
    HandlerRole& role = *HandlerRole::getInstance();
    const int64_t cash = role.getCash();
    const int64_t gold = role.getBalance(money_type::Gold);
    tap("m_BtnOnlineBox");
    wait(1);
    ASSERT_THAT(server().received<MsgOnlineBoxTakeReq>(), testing::SizeIs(1));
    EXPECT_EQ(server().received<MsgOnlineBoxTakeReq>()[0].boxLevel, level);
    std::map<ERewardItemType, int64_t> shown;
    for (const RewardItem& item : GamebleConfig::getInstance()->getOnlineAwardCurrPreview(level).items)
        shown[item.kind] += item.count;
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(role.getCash(), cash + shown[ERewardItemType::Cash]);
    EXPECT_EQ(role.getBalance(money_type::Gold), gold + shown[ERewardItemType::Gold]);
    EXPECT_TRUE(await("MsgBoxReward")) << "the notice of what the box held";
    EXPECT_EQ(activity().getOnLineCurrLevel(), level + 1);
    EXPECT_GT(activity().getOnLineCurrEndTime(), 0);
    EXPECT_FALSE(isShown("m_BtnOnlineBox/m_PicMark"));
    dismissNotices();

    // The next tap shows the next box's prizes and takes nothing.
    tap("m_BtnOnlineBox");
    ASSERT_TRUE(await("MsgboxMulReward"));
    EXPECT_THAT(server().received<MsgOnlineBoxTakeReq>(), testing::SizeIs(1));
}

TEST_F(ActivityJourney, TheOnlineBoxCountsOnFromWhereItWasWhileALostConnectionIsMended) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(await("m_BtnOnlineBox"));
    wait(1);
    const int32_t left = activity().getOnLineCurrEndTime();
    ASSERT_GT(left, 0);
    const std::string sign = driver().find("m_BtnOnlineBox/m_LblName")->getShownText();

    server().cut();
    ASSERT_TRUE(await("MsgBoxCommon"));
    EXPECT_THAT(activity().getOnLineCurrEndTime(), testing::AllOf(testing::Gt(0), testing::Le(left)));
    wait(1);
    EXPECT_EQ(driver().find("m_BtnOnlineBox/m_LblName")->getShownText().size(), sign.size()) << sign;
    shot("online box during the break");
}

TEST_F(ActivityJourney, ACrossPromotionCodeIsCheckedAndItsTaskMarked) {
    ASSERT_TRUE(launch());
    wait(1);
    ASSERT_EQ(activity().getCrossPromotion().tasks.size(), 3U);
    activity().requestPelmoraExchange(1, "WRONG");
    wait(0.5f);
    await("MsgBoxReward");
    expect("MsgBoxReward", "not valid");
    tap("MsgBoxReward");
    EXPECT_EQ(activity().getCrossPromotion().tasks[0].state, 0);
    activity().requestPelmoraExchange(1, "QUILLFEN");
    wait(0.5f);
    EXPECT_EQ(activity().getCrossPromotion().tasks[0].state, 2);
    await("MsgBoxReward");
    expect("MsgBoxReward", "accepted");
}

} // namespace
} // namespace qf
