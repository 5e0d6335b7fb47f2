/*
 * Follows the recharge store from the arrival of the product list to the end of a purchase, along
 * with the awards for money spent. Product replies are handed straight to the store's handler,
 * billing answers and award progress arrive as messages, and purchases that go out are counted as
 * frames at a recording host. A purchase needs a product list first, since an unlisted product
 * sends nothing. The card number tests use a loader rig with scripted web answers instead of the
 * fixture, because there each product sets off a request of its own. The store is one shared
 * instance, which the fixture or the test itself initializes and terminates.
 */
#include "game/shop/model/HandlerRecharge.h"

#include "base/Clock.h"
#include "base/events/EventDispatcherMgr.h"
#include "loader/HttpLoaderEvent.h"
#include "net/IMsgMgr.h"
#include "net/local/LocalMessageBridge.h"
#include "net/local/StoreMessages.h"
#include "platform/edition/Config.h"
#include "protocol/messages/Welfare.h"
#include "tests/support/Deliver.h"
#include "tests/support/LoaderRig.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/RecordingPrompts.h"

namespace qf {
namespace {

using Result = MsgLocChargeResponse::Result;

// Types 1 and 3 go to the cash list, type 2 to the VIP list and type 4 to neither, so the five
// elements make lists of three and one. One id comes twice, and one flag is a word where a number
// is wanted.
constexpr const char* kProducts = R"([
    {"pc_id": "vip_7", "pc_type": "2", "pc_credit_rate": "7", "pcc_price_cfg": "USD:1.99"},
    {"pc_id": "gem_60", "pc_name": "Gems", "pc_point": "60", "pc_type": "1", "pcc_price_cfg": "USD:0.99|TWD:30"},
    {"pc_id": "trader", "pc_type": "4"},
    {"pc_id": "gem_300", "pc_point": "300", "pc_type": "3", "pc_free_point": 30, "pc_flag": "hot"},
    {"pc_id": "gem_60", "pc_type": "1", "pc_name": "A copy"}
])";

// Four rows at 1, 300, 900 and 2000. The tests speak of them by index, 0 to 3, which is one less
// than the Id. The first row is the hero award and the other three are cards.
constexpr const char* kAwards = R"(<root>
    <CashBoon><Id>1</Id><CashVal>1</CashVal><AwardItemType>11</AwardItemType><AwardItemDefId>401</AwardItemDefId>
        <GiftId>801</GiftId><AwardItemNums>1</AwardItemNums></CashBoon>
    <CashBoon><Id>2</Id><CashVal>300</CashVal><AwardItemType>2</AwardItemType><AwardItemDefId>1200</AwardItemDefId>
        <GiftId>0</GiftId><AwardItemNums>1</AwardItemNums></CashBoon>
    <CashBoon><Id>3</Id><CashVal>900</CashVal><AwardItemType>2</AwardItemType><AwardItemDefId>1300</AwardItemDefId>
        <GiftId>0</GiftId><AwardItemNums>1</AwardItemNums></CashBoon>
    <CashBoon><Id>4</Id><CashVal>2000</CashVal><AwardItemType>2</AwardItemType><AwardItemDefId>1400</AwardItemDefId>
        <GiftId>0</GiftId><AwardItemNums>1</AwardItemNums></CashBoon>
</root>)";

// A failed request can carry a body too, so a test can show that the body is ignored once the
// request has failed.
HttpLoaderEvent reply(std::string body, bool isSuccess = true) {
    HttpLoaderEvent event;
    event.body = std::move(body);
    event.setOrigin(isSuccess ? HttpLoaderEvent::HTTP_LOADER_SUCCESS : HttpLoaderEvent::HTTP_LOADER_FAILED, 0);
    return event;
}

// Joins id and list index into one text such as "gem_300#1", so a single matcher checks the order
// and the stored index together. The index counts within the product's own list and not within the
// whole reply.
std::vector<std::string> idsOf(const std::vector<HandlerRecharge::RECHARGE_ORDER_INFO_tag>& list) {
    std::vector<std::string> ids;
    for (const auto& product : list)
        ids.push_back(product.productId + "#" + std::to_string(product.listIndex));
    return ids;
}

class HandlerRechargeTest : public testing::Test {
protected:
    // The bridge and the prompts are in place before the store starts, and the message manager
    // before all of them.
    HandlerRechargeTest() {
        IMsgMgr::getInstance()->initialize();
        LocalMessageBridge::install();
        Prompts::connect(&prompts);
        store.initialize();
    }

    // The prompts are a member of the fixture and die with it, so the shared connection is cut
    // here and does not point at a dead object.
    ~HandlerRechargeTest() override {
        store.terminate();
        Prompts::connect(nullptr);
        IMsgMgr::getInstance()->terminate();
    }

    // The answer carries a code and no product, so the store must apply it to the purchase it has
    // open.
    void answerBilling(Result result) {
        MsgLocChargeResponse answer;
        answer.result = result;
        deliverMessage(answer);
    }

    // Time moves when a test says so, which lets an hour pass between two purchases without
    // waiting.
    ManualClock clock;
    // Members are built before the constructor's body runs, so the award table is already in place
    // when the store is initialized.
    MemoryFiles files{{std::string(HandlerRecharge::kChargeAwardFile), kAwards}};
    RecordingHost host;
    RecordingPrompts prompts;
    HandlerRecharge& store = *HandlerRecharge::getInstance();
};

// Entries are split at the bar and each one into currency and price at the colon. The search goes
// on past a malformed entry: "USD:1:2|USD:3" gives 3. A currency that is not in the table gives 0
// instead of an error.
TEST(HandlerRechargePrices, TheCurrencyTagPicksItsEntry) {
    const struct {
        const char* table;
        const char* tag;
        float price;
    } cases[] = {
        {"USD:4.99|TWD:150", "TWD", 150},
        {"USD:4.99|TWD:150", "USD", 4.99f},
        {"USD:4.99|TWD:150", "EUR", 0},
        {"USD:1:2|USD:3", "USD", 3}, // an entry of three parts is no price
        {"", "USD", 0},
    };
    for (const auto& each : cases)
        EXPECT_FLOAT_EQ(HandlerRecharge::getPriceFromConfig(each.table, each.tag), each.price) << each.table;
}

// The text is the edition's currency sign, a space and the number: 1100 becomes "1,100" in Korean,
// while 4.99 keeps its two decimals in English.
TEST(HandlerRechargePrices, KoreanAndJapanesePricesAreGroupedAndTheOthersHaveTwoDecimals) {
    Config& config = *Config::getInstance();
    const struct {
        LANGUAGES language;
        float price;
        const char* shown;
    } cases[] = {
        {LANGUAGES::Korean, 1100, "1,100"},
        {LANGUAGES::Japanese, 120, "120"},
        {LANGUAGES::English, 4.99f, "4.99"},
        {LANGUAGES::English, 0, "0.00"}, // a table without the edition's currency
    };
    for (const auto& each : cases) {
        // The configuration is shared by the process, so the language of the round before is
        // cleared first.
        config.clear();
        config.initialize({}, {.language = each.language});
        HandlerRecharge::RECHARGE_ORDER_INFO_tag product;
        product.localPrice = each.price;
        EXPECT_EQ(HandlerRecharge::getProductPrice(product), config.getCurrencySign() + " " + each.shown);
    }
    // Leaves no language behind for the tests that follow.
    config.clear();
}

TEST_F(HandlerRechargeTest, TheListIsSortedByTypeInReplyOrder) {
    store.onGetRechargeOrderInfoListRet(reply(kProducts));
    EXPECT_TRUE(store.isListReady());
    // The second gem_60 is the last of the five elements but has index 2, since it is the third of
    // the cash list. A repeated id is kept and not merged.
    EXPECT_THAT(idsOf(store.getCashList()), testing::ElementsAre("gem_60#0", "gem_300#1", "gem_60#2"));
    EXPECT_THAT(idsOf(store.getVipTimeList()), testing::ElementsAre("vip_7#0"));
    // The full list also holds the type 4 product, which is in neither of the sorted lists.
    EXPECT_EQ(store.getAllProducts().size(), 5U);

    HandlerRecharge::RECHARGE_ORDER_INFO_tag found;
    // The answer comes back as a bool with the product copied out, and the search covers the whole
    // list. With a repeated id the earlier element wins, so the name is "Gems" and not "A copy".
    ASSERT_TRUE(store.getRechargeInfo("gem_60", found));
    EXPECT_EQ(found.name, "Gems") << "the first of two with one id";
    EXPECT_EQ(found.points, 60);
    EXPECT_FLOAT_EQ(found.dollarPrice, 0.99f);
    ASSERT_TRUE(store.getRechargeInfo("gem_300", found));
    EXPECT_EQ(found.freePoints, 30);
    EXPECT_EQ(found.getFlag(), 0) << "a flag that is no number";
    EXPECT_EQ(store.getRechargeOrderInfoById("vip_7").creditRate, 7);
    // This lookup knows the VIP list alone. For any other id it returns an empty product, so
    // callers have to check the id before using the rest.
    EXPECT_TRUE(store.getRechargeOrderInfoById("gem_60").productId.empty()) << "only VIP time";
}

TEST_F(HandlerRechargeTest, ABrokenReplyEmptiesTheListsAndOnlyAnArrayIsAnnounced) {
    int updates = 0;
    store.registerEvent(HandlerRechargeEvent::RECHARGE_LIST_UPDATE, &store,
                        [&](const HandlerRechargeEvent&) { ++updates; });
    // An empty array is a valid list and is announced. An object, a text that is no JSON and a
    // failed request empty the lists without an event.
    const struct {
        const char* body;
        bool isSuccess;
        int updates;
    } cases[] = {{"[]", true, 1}, {R"({"pc_id": "gem_60"})", true, 0}, {"not json", true, 0}, {kProducts, false, 0}};
    // These stand outside the loop so that they cover all the rounds; the last three cases log an
    // error, one text for each kind of trouble.
    const ToleratedError notArray("parse production list failed, not a array");
    const ToleratedError notJson("parse production list failed");
    const ToleratedError failed("get production list failed");
    for (const auto& each : cases) {
        // Fills the lists first, so that finding them empty afterwards is the work of the bad
        // reply and not of an earlier round.
        store.onGetRechargeOrderInfoListRet(reply(kProducts));
        EventDispatcherMgr::getInstance()->dispatchEvents();
        // Events wait until they are dispatched. The filling's own event is let through and then
        // struck from the count, so that what is counted belongs to the reply under test.
        updates = 0;
        store.onGetRechargeOrderInfoListRet(reply(each.body, each.isSuccess));
        EventDispatcherMgr::getInstance()->dispatchEvents();
        EXPECT_TRUE(store.getAllProducts().empty()) << each.body;
        EXPECT_TRUE(store.getCashList().empty()) << each.body;
        EXPECT_EQ(updates, each.updates) << each.body;
        // Ready means that an answer has come, not that it was good, so whoever waits for the list
        // is released after a failure as well.
        EXPECT_TRUE(store.isListReady()) << each.body;
    }
}

// A member of the wrong type or out of range reads as an absent one, and an element that is no object as a product
// of nothing: the rest of the list is kept.
TEST_F(HandlerRechargeTest, AProductWithABadMemberIsKeptWithThatMemberEmpty) {
    int updates = 0;
    store.registerEvent(HandlerRechargeEvent::RECHARGE_LIST_UPDATE, &store,
                        [&](const HandlerRechargeEvent&) { ++updates; });
    // Several members of this list are bad, but the expected line names one fault, the "sixty" of
    // gem_2.
    const ExpectedError fault("production list read with a fault, pc_point: is not a decimal number");
    // The bad values differ in kind: 3000000000 and 9999999999 exceed the 2147483647 of a 32-bit
    // number, the long run of nines exceeds 64 bits, "30" is a text where a number is wanted, one
    // id is an array, and the last element is no object at all.
    store.onGetRechargeOrderInfoListRet(reply(R"([
        {"pc_id": "gem_60", "pc_type": "1", "pc_point": "60", "pc_free_point": 6},
        {"pc_id": "gem_2", "pc_type": "1", "pc_free_point": 3000000000, "pc_point": "sixty"},
        {"pc_id": "gem_3", "pc_type": "3", "pc_free_point": "30", "pc_point": "9999999999999999999999"},
        {"pc_id": ["vip_1"], "pc_type": "2", "pc_credit_rate": "9999999999", "pc_name": "VIP"},
        7
    ])"));
    EventDispatcherMgr::getInstance()->dispatchEvents();
    EXPECT_EQ(updates, 1);
    // A bad amount does not cost a product its place in the list: gem_2 and gem_3 are sorted by
    // their type as usual.
    EXPECT_THAT(idsOf(store.getCashList()), testing::ElementsAre("gem_60#0", "gem_2#1", "gem_3#2"));
    const std::vector<HandlerRecharge::RECHARGE_ORDER_INFO_tag>& all = store.getAllProducts();
    ASSERT_EQ(all.size(), 5U);
    // The index is the place in the reply. An empty id stands for one that could not be read, and
    // a zero for a member that is absent or bad.
    const struct {
        size_t index;
        const char* id;
        int64_t points;
        int32_t freePoints;
        int32_t creditRate;
    } products[] = {
        {0, "gem_60", 60, 6, 0}, {1, "gem_2", 0, 0, 0}, {2, "gem_3", 0, 0, 0}, {3, "", 0, 0, 0}, {4, "", 0, 0, 0}};
    for (const auto& each : products) {
        EXPECT_EQ(all[each.index].productId, each.id) << each.index;
        EXPECT_EQ(all[each.index].points, each.points) << each.index;
        EXPECT_EQ(all[each.index].freePoints, each.freePoints) << each.index;
        EXPECT_EQ(all[each.index].creditRate, each.creditRate) << each.index;
    }
    // The fourth element has lost its id but kept its type, so it is still sorted into the VIP
    // list.
    ASSERT_EQ(store.getVipTimeList().size(), 1U);
    EXPECT_EQ(store.getVipTimeList().front().name, "VIP") << "its other members are read";
    // The bare 7 has no type, so it is in neither list and shows up in the full one alone.
    EXPECT_TRUE(all[4].type.empty());
}

TEST_F(HandlerRechargeTest, OnePurchaseAtATimeUntilAFinalCode) {
    store.onGetRechargeOrderInfoListRet(reply(kProducts));
    EXPECT_TRUE(store.requestBilling("gem_60"));
    // The return value is true although nothing goes out, so it does not tell whether a purchase
    // was started. The number of frames at the host does.
    EXPECT_TRUE(store.requestBilling("gem_300")) << "while the first is with the host";
    EXPECT_EQ(host.frames.size(), 1U);
    EXPECT_TRUE(prompts.notices.empty()) << "the second tap is passed over without a word";

    // A code about an earlier order says nothing of the purchase now open, so that one stays
    // pending. A code unknown to the store, like 42, does not end it either.
    const struct {
        Result code;
        bool endsPurchase;
    } cases[] = {{Result::Delivered, true},
                 {Result::Failed, true},
                 {Result{2}, true},
                 {Result::EarlierOrderDelivered, false},
                 {Result::EarlierPurchaseFailed, false},
                 {Result::EarlierOrderOfProductDelivered, true},
                 {Result{6}, true},
                 {Result::Cancelled, true},
                 {Result::NoStoreAccount, true},
                 {Result::PurchasesLimited, true},
                 {Result{42}, false}};
    // One code of the table, the failed earlier purchase, logs an error.
    const ExpectedError earlierFailure("A previous purchase has failed.");
    // Each round begins with a purchase of gem_60 pending, the first from the request above the
    // table and the others from the last line of the loop.
    for (const auto& each : cases) {
        answerBilling(each.code);
        EXPECT_EQ(store.isBillingPending(), !each.endsPurchase) << static_cast<int>(each.code);
        // Taken after the answer, so that the difference measures the next request alone: one
        // frame more if the purchase had ended, none if it still holds.
        const size_t sent = host.frames.size();
        clock.advance(3600);
        EXPECT_TRUE(store.requestBilling("gem_60"));
        EXPECT_EQ(host.frames.size(), sent + (each.endsPurchase ? 1 : 0))
            << static_cast<int>(each.code) << ": an unanswered purchase holds however long it waits";
        // A purchase is open here in either case, the old one or the one just started. It is
        // cancelled so that the next round starts from a store with nothing pending.
        if (store.isBillingPending())
            answerBilling(Result::Cancelled);
        EXPECT_FALSE(store.isBillingPending());
        store.requestBilling("gem_60");
    }
}

// A host may answer on the game's own thread before the request's sending returns, as DataLayer.invokeMsg delivers.
TEST_F(HandlerRechargeTest, APurchaseThatTheHostEndsAtOnceLeavesTheStoreOpen) {
    // Takes the place of the fixture's recording host for the length of this test.
    struct AnsweringHost : IHost {
        AnsweringHost() { install(this); }
        ~AnsweringHost() override { install(nullptr); }

        // The cancellation is handled while requestBilling is still running. The store must
        // therefore mark the purchase as pending before it sends: a mark set afterwards would
        // overwrite the ending, and no further answer would come to lift it.
        void sendLocalFrame(std::span<const uint8_t>) override {
            ++purchases;
            auto answer = std::make_unique<MsgLocChargeResponse>();
            answer->result = Result::Cancelled;
            IMsgMgr::getInstance()->addDispatchMessage(std::move(answer));
            IMsgMgr::getInstance()->dispatchMessageQueue();
        }

        int purchases = 0;
    } hastyHost;
    store.onGetRechargeOrderInfoListRet(reply(kProducts));
    EXPECT_TRUE(store.requestBilling("gem_60"));
    EXPECT_FALSE(store.isBillingPending());
    EXPECT_TRUE(store.requestBilling("gem_300")) << "the first purchase has ended";
    // The second request reached the host as well, so the first had not left the store blocked.
    EXPECT_EQ(hastyHost.purchases, 2);
}

TEST_F(HandlerRechargeTest, AProductThatIsNotListedSendsNothing) {
    store.onGetRechargeOrderInfoListRet(reply(kProducts));
    // True here as well: the request is dropped without a frame, a notice or a pending mark, and
    // the store stays free for the next purchase.
    EXPECT_TRUE(store.requestBilling("gem_999"));
    EXPECT_FALSE(store.isBillingPending());
    EXPECT_TRUE(host.frames.empty());
    EXPECT_TRUE(prompts.notices.empty());
}

TEST_F(HandlerRechargeTest, OnlyOpenReachedAwardsOfTheKindCount) {
    ASSERT_EQ(store.getRechargeAwards().size(), 4U);
    const struct {
        int32_t received;
        int32_t total;
        int cards;
    } cases[] = {{0, 0, 0}, {0, 300, 1}, {0, 5000, 3}, {2, 5000, 2}, {3, 900, 0}, {4, 9000, 0}};
    for (const auto& each : cases) {
        MsgBoonInfo progress;
        progress.claimedRechargeRewards = each.received;
        progress.rechargeTotal = each.total;
        deliverMessage(progress);
        EXPECT_EQ(store.getCanCollectRewardCountByType(ERewardItemType::Card), each.cards)
            << each.received << " received of " << each.total;
    }
    // The last round left 4 awards received, and the hero award in row 0 is among them.
    EXPECT_EQ(store.getCanCollectRewardCountByType(ERewardItemType::Hero), 0) << "row 0 has been received";
    EXPECT_TRUE(store.isAwardInfoReceived());
}

TEST_F(HandlerRechargeTest, TheNextAwardFollowsTheProgressAndLeavesTheHintsToTheStoresPages) {
    // The index follows the number received. Reaching the amount is not needed to be shown: with 2
    // received and 100 paid, row 2 is next although it asks for 900. At 4, just past the last row,
    // it stays at 3, and beyond that it is -1.
    const struct {
        int32_t received;
        int32_t total;
        int32_t chargeState;
        int32_t next;
    } cases[] = {
        {0, 0, 0, 0},    // never paid: the first award shows without its button
        {0, 300, 1, 0},  // paid: the first can be taken, and so can the award at 300
        {1, 300, 1, 1},  //
        {2, 100, 1, 2},  //
        {4, 5000, 1, 3}, // all received: the last stays on the page
        {9, 5000, 1, -1} // a count beyond the table shows none
    };
    for (const auto& each : cases) {
        // The charge state does not come with the progress message, so it is set on its own before
        // each delivery.
        store.setChargeInfo(each.chargeState);
        MsgBoonInfo progress;
        progress.claimedRechargeRewards = each.received;
        progress.rechargeTotal = each.total;
        deliverMessage(progress);
        EXPECT_EQ(store.getNextAward().index, each.next) << each.received;
        // The recharge page and the benefit box, which are not here, set them.
        EXPECT_FALSE(store.hasFirstRechargeBenefit()) << each.received;
        EXPECT_FALSE(store.hasTotalRechargeBenefit()) << each.received;
    }
}

TEST_F(HandlerRechargeTest, AnIncompleteAwardRowEndsTheTable) {
    // Replaces the table that the fixture supplied. The third row is complete, so if it is absent,
    // the reading stopped at the second.
    files.add(HandlerRecharge::kChargeAwardFile, R"(<root>
        <CashBoon><Id>1</Id><CashVal>1</CashVal><AwardItemType>1</AwardItemType><AwardItemDefId>0</AwardItemDefId>
            <GiftId>0</GiftId><AwardItemNums>10</AwardItemNums></CashBoon>
        <CashBoon><Id>2</Id><CashVal>300</CashVal></CashBoon>
        <CashBoon><Id>3</Id><CashVal>1</CashVal><AwardItemType>1</AwardItemType><AwardItemDefId>0</AwardItemDefId>
            <GiftId>0</GiftId><AwardItemNums>10</AwardItemNums></CashBoon>
    </root>)");
    // The result is false, yet the row read before the fault is kept. One row and not four also
    // shows that the new reading replaces the old table.
    EXPECT_FALSE(store.readChargeAwardConfig());
    EXPECT_EQ(store.getRechargeAwards().size(), 1U);
    HandlerRecharge::RECHARGE_AWARD_tag award;
    EXPECT_TRUE(store.getRechargeAwardByIndex(0, award));
    EXPECT_FALSE(store.getRechargeAwardByIndex(1, award));

    // An empty table is a valid one. Only a row that is begun and not complete makes the reading
    // fail.
    files.add(HandlerRecharge::kChargeAwardFile, "<root/>");
    EXPECT_TRUE(store.readChargeAwardConfig()) << "no row at all";
}

TEST(HandlerRechargeCards, TheCardNumbersOfThePlayerBeforeAResetAreCountedButNotKept) {
    // With this platform, edition and channel, the store asks for a card number for every product
    // once the list has come.
    LoaderRig rig({DEVICE_PLATFORM::Android, LANGUAGES::TaiwanPartner, ENVIRONMENT::Production, CHANNELS::MyCard});
    IMsgMgr::getInstance()->initialize();
    HandlerRecharge& store = *HandlerRecharge::getInstance();
    store.initialize();
    size_t cardQueries = 0;
    // Every answer carries a card number, so a product without one at the end shows that the store
    // turned the answer down.
    rig.web.on("/mycard/get_transaction.php", [&cardQueries](const WebRequest&) {
        ++cardQueries;
        return WebResponse{R"({"errCode": 0, "msg": "", "sn": "of the last player"})"};
    });

    store.loadProductionList();
    rig.runFramesUntil([&] { return !store.getAllProducts().empty(); });
    const size_t products = store.getAllProducts().size();
    ASSERT_GT(products, 0U);
    // The products can be seen before the list counts as ready, which waits for the last card
    // number.
    EXPECT_FALSE(store.isListReady()) << "the card numbers are on their way";
    // Another player comes in before the card numbers do.
    store.reset();
    // The counter goes up when the web side is asked, before the answer is back at the store.
    // Settling and running further frames lets the last answers arrive before anything is checked.
    rig.runFramesUntil([&] { return cardQueries == products; });
    rig.sandbox.settle();
    rig.runFrames();
    EXPECT_EQ(cardQueries, products);
    // An answer from before the reset still counts towards the number awaited. If it were dropped
    // uncounted, the list would never become ready for the new player.
    EXPECT_TRUE(store.isListReady()) << "the last card number answered";
    ASSERT_EQ(store.getAllProducts().size(), products) << "the list stays";
    for (const auto& product : store.getAllProducts())
        EXPECT_TRUE(product.cardNumber.empty()) << product.productId << " holds the last player's card number";
    store.terminate();
}

TEST(HandlerRechargeCards, ACardNumberAnswerWithABadMemberLeavesTheProductWithout) {
    LoaderRig rig({DEVICE_PLATFORM::Android, LANGUAGES::TaiwanPartner, ENVIRONMENT::Production, CHANNELS::MyCard});
    IMsgMgr::getInstance()->initialize();
    HandlerRecharge& store = *HandlerRecharge::getInstance();
    store.initialize();
    // Each answer is paired with the error it should log, and null marks the good one. That one
    // comes last, which shows that the faults before it leave no lasting effect.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"errCode": 3000000000, "sn": "a"})", "parse mycard sn failed, errCode: 3000000000 is out of range"},
        {R"({"errCode": "0", "sn": "a"})", "parse mycard sn failed, errCode: is not a number"},
        {R"({"errCode": 0, "sn": {"a": 1}})", "parse mycard sn failed, sn: is not a text"},
        {R"({"errCode": 0, "msg": "", "sn": "a-1"})", nullptr},
    };
    for (const auto& [answer, complaint] : cases) {
        SCOPED_TRACE(answer);
        rig.web.replace("/mycard/get_transaction.php", WebResponse{answer});
        // Built anew in each round, so a complaint is expected from its own answer alone, and none
        // from the good answer.
        std::optional<ExpectedError> error;
        if (complaint)
            error.emplace(complaint);
        // The reset takes back the ready mark of the round before. Without it the wait below would
        // end at once, on the old list.
        store.reset();
        store.loadProductionList();
        rig.runFramesUntil([&] { return store.isListReady(); });
        // Without this check an empty list would pass the loop below without testing anything.
        ASSERT_FALSE(store.getAllProducts().empty());
        for (const auto& product : store.getAllProducts())
            EXPECT_EQ(product.cardNumber, complaint ? "" : "a-1");
    }
    store.terminate();
}

TEST_F(HandlerRechargeTest, ResetForgetsThePlayerButKeepsTheProducts) {
    store.onGetRechargeOrderInfoListRet(reply(kProducts));
    // The purchase, the charge state, both benefit hints and the award progress are all set first,
    // so that the checks after the reset see them change.
    store.requestBilling("gem_60");
    store.setChargeInfo(1);
    store.setFirstRechargeBenefit(true);
    store.setTotalRechargeBenefit(true);
    deliverMessage(MsgBoonInfo{});
    store.reset();
    EXPECT_FALSE(store.isBillingPending());
    // Ready goes back to false although the products are kept, so the two must not be taken for
    // the same thing.
    EXPECT_FALSE(store.isListReady());
    EXPECT_EQ(store.getAllProducts().size(), 5U);
    EXPECT_EQ(store.getCashList().size(), 3U);
    EXPECT_EQ(store.getVipTimeList().size(), 1U);
    // Selling depends on the product being listed and not on the ready mark, and the purchase of
    // the last player no longer blocks it.
    EXPECT_TRUE(store.requestBilling("gem_60"));
    EXPECT_TRUE(store.isBillingPending()) << "the kept list still sells";
    EXPECT_EQ(store.getChargeState(), 0);
    EXPECT_FALSE(store.isAwardInfoReceived());
    EXPECT_FALSE(store.hasFirstRechargeBenefit());
    EXPECT_FALSE(store.hasTotalRechargeBenefit());
    EXPECT_EQ(store.getRechargeAwards().size(), 4U) << "the table is the game's";
}

} // namespace
} // namespace qf
