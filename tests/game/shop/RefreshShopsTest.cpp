/*
 * Feeds server replies for the secret, material and peach house shops through the message queue
 * and reads the resulting RefreshShop from HandlerMall. A list reply fills the cells, pairing
 * slots with percents by position; a purchase reply then marks one cell by its index, so it needs
 * a list delivered before it. The handler is a singleton shared by the tests, which is why the
 * fixture starts and terminates it around each one.
 */
#include "base/TimeUtil.h"
#include "game/shop/model/HandlerMall.h"
#include "net/HandlerHeartbeat.h"
#include "net/IMsgMgr.h"
#include "protocol/messages/MaterialShop.h"
#include "protocol/messages/PeachHouse.h"
#include "tests/support/Deliver.h"
#include "tests/support/Matchers.h"

namespace qf {
namespace {

SecretShopSlot slot(int32_t itemId, bool isSold = false) {
    return {.rewardKind = 2, .itemId = itemId, .count = 1, .moneyType = 1, .price = 100, .slotFlag = isSold};
}

// Keeps the cell order, so the expected lists also check which slot each percent landed on.
std::vector<int32_t> percentsOf(const RefreshShop& shop) {
    std::vector<int32_t> percents;
    for (const auto& cell : shop.cells)
        percents.push_back(cell.payPercent);
    return percents;
}

class RefreshShopsTest : public testing::Test {
protected:
    // The message manager starts before the handler and ends after it, so it is there for the
    // handler's whole life.
    RefreshShopsTest() {
        IMsgMgr::getInstance()->initialize();
        mall.initialize();
        // Sets the server's time to kNow. getPeachHouseShopNextTime takes no time argument, so its
        // countdown depends on this.
        HandlerHeartbeat::getInstance()->synchronizeServerTime(kNow, static_cast<int32_t>(TimeUtil::getTime()));
    }

    ~RefreshShopsTest() override {
        mall.terminate();
        IMsgMgr::getInstance()->terminate();
    }

    // Serves the two messages that share these field names; the peach house reply names its time
    // differently and is filled in by hand. percents may be shorter than slots, which leaves the
    // last slots without one.
    template <class Msg>
    void deliverSlots(size_t slots, std::vector<int32_t> percents) {
        Msg answer;
        answer.refreshTime = static_cast<int32_t>(kNow + 60);
        answer.refreshPrice = 20;
        for (size_t i = 0; i < slots; ++i)
            answer.slots.push_back(slot(static_cast<int32_t>(1000 + i)));
        for (const int32_t percent : percents)
            answer.pricePercents.push_back(percent);
        deliverMessage(answer);
    }

    HandlerMall& mall = *HandlerMall::getInstance();
};

TEST_F(RefreshShopsTest, ACellWithoutItsPercentPaysFullPrice) {
    deliverSlots<MsgSecretShopUpdate>(3, {80});
    EXPECT_THAT(percentsOf(mall.getSecretShop()), testing::ElementsAre(80, 0, 0));
    EXPECT_TRUE(mall.getSecretShop().isLoaded);
    EXPECT_EQ(mall.getSecretShop().refreshCost, 20);
    // The reply set the refresh to kNow + 60, so 60 seconds remain at kNow; at kNow + 100 the
    // difference is -40 and is raised to 0.
    EXPECT_EQ(mall.getSecretShop().secondsToRefresh(kNow), 60);
    EXPECT_EQ(mall.getSecretShop().secondsToRefresh(kNow + 100), 0);

    MsgPHTradeInfoR gifts;
    gifts.slots = {slot(1), slot(2), slot(3), slot(4), slot(5), slot(6), slot(7)};
    gifts.pricePercents = {50, 20};
    gifts.nextRefreshTime = kNow - 5;
    deliverMessage(gifts);
    EXPECT_THAT(percentsOf(mall.getPeachHouse()), testing::ElementsAre(50, 20, 0, 0, 0, 0, 0)) << "all its slots";
    EXPECT_EQ(mall.getPeachHouseShopNextTime(), 0) << "never below 0";

    // Cut to 32 bits this value would become 100, so the check fails if the time passes through an
    // int32_t on its way.
    constexpr int64_t kPastThirtyTwoBits = (int64_t{1} << 32) + 100;
    gifts.nextRefreshTime = kPastThirtyTwoBits;
    deliverMessage(gifts);
    EXPECT_EQ(mall.getPeachHouse().refreshTime, kPastThirtyTwoBits) << "the server's time, whole";
}

TEST_F(RefreshShopsTest, AtMostSixCellsAndADiscountOnlyBelowFullPrice) {
    deliverSlots<MsgMaterialShopUpdate>(6, {1, 20, 99, 100, 0, 120});
    const RefreshShop& shop = mall.getMateriaShop();
    ASSERT_EQ(shop.cells.size(), 6U);
    // The discount is 100 minus the percent for 1 to 99, so 20 gives 80. A percent of 0, 100 or
    // 120 gives no discount, never a negative one.
    const int32_t discounts[] = {99, 80, 1, 0, 0, 0};
    for (size_t i = 0; i < shop.cells.size(); ++i)
        EXPECT_EQ(shop.cells[i].discount(), discounts[i]) << i;
}

TEST_F(RefreshShopsTest, APurchaseMarksItsCellAndOnlyIts) {
    deliverSlots<MsgSecretShopUpdate>(2, {});
    // With two cells, -1 and 2 lie just outside either end and must change nothing; only the last
    // index, 1, marks a cell.
    for (const int32_t index : {-1, 2, 1}) {
        MsgSecretShopBuyResult bought;
        bought.slotIndex = index;
        deliverMessage(bought);
    }
    EXPECT_FALSE(mall.getSecretShop().cells[0].isSold());
    EXPECT_TRUE(mall.getSecretShop().cells[1].isSold());

    MsgPHTradeInfoR gifts;
    gifts.slots = {slot(1), slot(2)};
    deliverMessage(gifts);
    // The refusal names the same cell as the later success and comes first, so a mark made without
    // looking at the result would show.
    MsgPHTradeR refused;
    refused.result = MsgPHTradeR::Result::NotEnoughCoins;
    refused.slotIndex = 0;
    deliverMessage(refused);
    EXPECT_FALSE(mall.getPeachHouse().cells[0].isSold()) << "a refusal";
    MsgPHTradeR granted;
    granted.result = MsgPHTradeR::Result::Ok;
    granted.slotIndex = 0;
    deliverMessage(granted);
    EXPECT_TRUE(mall.getPeachHouse().cells[0].isSold());
}

TEST_F(RefreshShopsTest, ResetEmptiesAllThree) {
    deliverSlots<MsgSecretShopUpdate>(2, {});
    deliverSlots<MsgMaterialShopUpdate>(2, {});
    MsgPHTradeInfoR gifts;
    gifts.slots = {slot(1)};
    deliverMessage(gifts);
    mall.reset();
    // All three shops were filled above, so these checks cannot pass merely because nothing had
    // been loaded.
    for (const RefreshShop* shop : {&mall.getSecretShop(), &mall.getMateriaShop(), &mall.getPeachHouse()}) {
        EXPECT_TRUE(shop->cells.empty());
        EXPECT_FALSE(shop->isLoaded);
        EXPECT_EQ(shop->refreshTime, 0);
    }
}

} // namespace
} // namespace qf
