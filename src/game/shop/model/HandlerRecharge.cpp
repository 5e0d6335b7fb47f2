/*
 * Loads the list of products the store sells, starts purchases and reports how they end, and
 * tracks the player's progress through the recharge rewards. A list reply is split into a cash
 * list, a VIP time list and a list of everything; in the card-payment edition each product then
 * needs its own card number, and the list counts as ready when no such query is outstanding. A
 * purchase goes either to the card payment or to the store host, and a pending mark holds back a
 * second host purchase until a final answer arrives. Server messages come in through subscriptions
 * made at start-up, update the state and raise events for the pages. The reward table is read once
 * at start-up and compared with the claimed count and recharge total that the server sends.
 */
#include "game/shop/model/HandlerRecharge.h"

#include "base/Log.h"
#include "base/StringBuilder.h"
#include "base/UrlBuilder.h"
#include "base/XmlTable.h"
#include "game/common/model/ConfigTable.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/StringUtilEx.h"
#include "game/lobby/model/HandlerMisc.h"
#include "game/login/model/AccountMgr.h"
#include "game/role/model/HandlerRole.h"
#include "loader/HttpLoaderMgr.h"
#include "net/local/StoreMessages.h"
#include "platform/Json.h"
#include "platform/edition/Config.h"
#include "platform/system/ISystemUtil.h"
#include "protocol/messages/Mall.h"
#include "protocol/messages/Player.h"
#include "protocol/messages/Welfare.h"

#include <algorithm>
#include <sstream>

namespace qf {
namespace {

using Product = HandlerRecharge::RECHARGE_ORDER_INFO_tag;
using Award = HandlerRecharge::RECHARGE_AWARD_tag;
using Result = MsgLocChargeResponse::Result;

/// Whose prices every product also lists, for the host's store.
constexpr LANGUAGES kDollarLanguage = LANGUAGES::English;
constexpr HttpOptions kListOptions{.tryLimit = 2};
constexpr HttpOptions kCardNumberOptions{.tryLimit = 4};
constexpr TableLog kAwardLog{.readFailed = "load ChargeAward.xml failed",
                             .parseFailed = "parse ChargeAward.xml failed"};

// These titles are named constants because the table below stores their addresses, and a constant
// table can only point at objects that live as long as the program.
constexpr CatalogText kCongratulation{"Congratulation!"};
constexpr CatalogText kPurchaseError{"Purchase Error"};

/// What the player is told of a host's answer, and whether the purchase is over.
struct BillingAnswer {
    Result result;
    // Null where the player is told nothing: onBillingResponse decides by this pointer whether to
    // open a box, and dereferences it only after that test.
    const CatalogText* title;
    std::string_view messageKey; ///< Empty: no box.
    bool endsPurchase;
};

// Codes 3 and 4 speak of an earlier order: the purchase now under way stays with the host until a final code.
constexpr BillingAnswer kBillingAnswers[] = {
    {Result::Delivered, &kCongratulation,
     "your purchase is success, please waiting for a minites to receive the benefits", true},
    {Result::Failed, &kPurchaseError, "purchase failed, error string=#0", true},
    {Result{2}, &kPurchaseError, "purchase failed, error string=#0", true},
    {Result{6}, &kPurchaseError, "purchase failed, error string=#0", true},
    {Result::EarlierOrderDelivered, &kCongratulation,
     "A previous order has been delivered. The Coins or Gems will arrive soon. If you don't receive the befefit, "
     "please "
     "check your Ulvo id, the purchase may be made from another account.",
     false},
    {Result::EarlierPurchaseFailed, nullptr, {}, false},
    {Result::EarlierOrderOfProductDelivered, &kCongratulation,
     "A previous order of the same item was found and delivered. If you don't receive the befefit, please check your "
     "Ulvo id, the purchase may be made from another account.",
     true},
    {Result::Cancelled, nullptr, {}, true},
    {Result::NoStoreAccount, &kPurchaseError, "google_account_not_sign_in", true},
    {Result::PurchasesLimited, &kPurchaseError, "google_account_limit_purchase", true},
};

/// The shared box with only its OK button.
void tell(std::string title, std::string message) {
    ask({.message = std::move(message), .title = std::move(title), .buttons = MsgBoxEvent::Ok});
}

int32_t decimal(std::string_view text) {
    return StringUtil::str2int(text);
}

/// The number members follow their types: "pc_point" and "pc_credit_rate" are decimal texts, "pc_free_point" a number.
/// An element that is no object is a product of empty texts and zeros.
Product readProduct(const Json::Value& element, JsonFields& fields) {
    // The fault is only recorded and reading goes on, so one bad element neither ends the list nor
    // shifts the others. The caller passes the same fields object for each element and logs once,
    // after the last.
    if (!element.isObject())
        fields.fail("a product is not an object");
    const Config& config = *Config::getInstance();
    Product product;
    product.productId = fields.text(element, "pc_id");
    product.name = fields.text(element, "pc_name");
    product.points = fields.decimal<int64_t>(element, "pc_point");
    product.type = fields.text(element, "pc_type");
    product.flag = fields.text(element, "pc_flag");
    product.creditRate = fields.decimal<int32_t>(element, "pc_credit_rate");
    product.priceTable = fields.text(element, "pcc_price_cfg");
    // Both prices are worked out from the price table, so it has to be read before them. A
    // currency that the table does not list gives a price of 0.
    product.localPrice = HandlerRecharge::getPriceFromConfig(product.priceTable, config.getCurrencyTag());
    product.dollarPrice =
        HandlerRecharge::getPriceFromConfig(product.priceTable, config.getCurrencyTag(kDollarLanguage));
    product.memo = fields.text(element, "pcc_memo");
    product.freePoints = fields.number<int32_t>(element, "pc_free_point");
    product.selected = fields.text(element, "pc_selected");
    product.partnerProductId = fields.text(element, "pcc_third_party_id");
    return product;
}

// The first product with this id, or null. The pointer leads into the list itself, so it must not
// be kept past the next change to that list.
const Product* findIn(const std::vector<Product>& list, std::string_view productId) {
    const auto found = std::ranges::find(list, productId, &Product::productId);
    return found == list.end() ? nullptr : &*found;
}

int64_t publisherAccount() {
    return AccountMgr::getInstance()->getCurrentAccount().ulvoId;
}

} // namespace

int32_t HandlerRecharge::RECHARGE_ORDER_INFO_tag::getFlag() const {
    return decimal(flag);
}

HandlerRecharge* HandlerRecharge::getInstance() {
    static HandlerRecharge instance;
    return &instance;
}

// The subscriptions and the hook are in place before the reward table is read, so a false result
// means that the table could not be read, not that the handler is disconnected.
bool HandlerRecharge::initialize() {
    subscribe(&HandlerRecharge::onChargeNotify);
    subscribe(&HandlerRecharge::onBillingResponse);
    subscribe(&HandlerRecharge::onTrialVip);
    subscribe(&HandlerRecharge::onPlayerInfo);
    subscribe(&HandlerRecharge::onBoonInfo);
    // Lets the card payment fill in its order from the product lists. True means only that the
    // product is listed: its card number is still empty until the query for it has been answered.
    // The price loses its fraction, exactly as in requestCardNumber, so 149.5 is 149 in both
    // places.
    HandlerMisc::getInstance()->hooks.findMyCardOrder = [this](std::string_view productId, MsgLocPayMyCard& payment) {
        Product product;
        if (!getRechargeInfo(productId, product))
            return false;
        payment.orderSerial = product.cardNumber;
        payment.price = static_cast<int32_t>(product.localPrice);
        payment.productName = product.name;
        return true;
    };
    return readChargeAwardConfig();
}

// The hook holds a pointer to this handler, so it is removed along with the subscriptions. The
// query count and the lists are cleared here and not in reset, which also serves a change of
// player, when queries may still be under way.
void HandlerRecharge::terminate() {
    HandlerMisc::getInstance()->hooks.findMyCardOrder = nullptr;
    unsubscribeAll();
    clearAllEvents();
    reset();
    m_nOutstandingCardQueries = 0;
    m_vecCash.clear();
    m_vecVipTime.clear();
    m_vecAll.clear();
}

// The lists stay for the next player, but their card numbers are the last account's transactions: paying with
// one would charge the wrong account, so they go, and one still on its way is counted but not kept.
bool HandlerRecharge::reset() {
    // Each card number query remembers the value it was sent under. Raising it here makes the
    // earlier answers differ from it, so onGetMyCardSnRet drops their numbers. The count of
    // outstanding queries stays, because those answers will still lower it.
    ++m_player;
    m_nBillingPending = 0;
    m_bListReady = false;
    for (std::vector<Product>* list : {&m_vecAll, &m_vecCash, &m_vecVipTime}) {
        for (Product& product : *list)
            product.cardNumber.clear();
    }
    m_nChargeState = 0;
    m_bAwardInfoReceived = false;
    m_awardProgress = {};
    m_bFirstRechargeBenefit = false;
    m_bTotalRechargeBenefit = false;
    return true;
}

// The host path needs nothing but the product id and guards itself against a second tap. The card
// path leaves this class, and the hook set in initialize gives it the product's card number and
// price.
void HandlerRecharge::purchase(std::string_view productId) {
    if (isCardPaymentEdition())
        HandlerMisc::getInstance()->payMyCard(productId);
    else
        requestBilling(productId);
}

// Language and channel must both match. The answer decides how a purchase is paid, whether card
// numbers are requested and when the list is ready, so these must go on using the same test.
bool HandlerRecharge::isCardPaymentEdition() {
    const Config& config = *Config::getInstance();
    return config.getLanguage() == LANGUAGES::TaiwanPartner && config.getChannel() == CHANNELS::MyCard;
}

// The reply is handled in onGetRechargeOrderInfoListRet. With an empty address nothing is sent,
// and neither the update nor the failure event follows.
void HandlerRecharge::loadProductionList() {
    const Config& config = *Config::getInstance();
    const std::string url = formatUrl(config.endpoints().getSalingListUrl(), config.getGameId(), publisherAccount());
    if (!url.empty())
        HttpLoaderMgr::getInstance()->loadHttp(
            url, {this, [this](const HttpLoaderEvent& reply) { onGetRechargeOrderInfoListRet(reply); }}, kListOptions);
}

void HandlerRecharge::onGetRechargeOrderInfoListRet(const HttpLoaderEvent& reply) {
    // The old products go before the reply is looked at, so after a failure the lists are empty
    // rather than out of date. References from getRechargeOrderInfoById end here too.
    m_vecCash.clear();
    m_vecVipTime.clear();
    m_vecAll.clear();
    // Without card numbers the products can be sold as soon as they are read. Otherwise readiness
    // waits until the count of outstanding queries is down to zero.
    const bool needsCardNumbers = isCardPaymentEdition();
    if (!needsCardNumbers)
        m_bListReady = true;
    // With no list, no card number is on its way either.
    const auto fail = [this] {
        m_bListReady = m_nOutstandingCardQueries <= 0;
        dispatchEvent(HandlerRechargeEvent::RECHARGE_LIST_FAILED);
    };
    if (!reply.isSuccess()) {
        logError("get production list failed");
        return fail();
    }
    const std::optional<Json::Value> list = parseJson(reply.body);
    if (!list || !list->isArray()) {
        logError(list ? "parse production list failed, not a array" : "parse production list failed");
        return fail();
    }
    // A member that is not what it should be reads as absent, and its product is kept with the others.
    JsonFields fields;
    std::vector<Product> products;
    for (const Json::Value& element : *list)
        products.push_back(readProduct(element, fields));
    if (!fields.isSound())
        logError("production list read with a fault, %s", fields.fault().c_str());
    for (Product& product : products) {
        ISystemUtil::getInstance()->requestProductData(product.productId);
        // Cash and coin products share one list, and listIndex is the position within the
        // product's own list. For a cash, a VIP time and a coin product in that order the indexes
        // are 0, 0 and 1. The index is set before the copies are made, so the copy in m_vecAll
        // carries it as well. A product of another type is found only in m_vecAll.
        if (product.type == PC_TYPE_CASH || product.type == PC_TYPE_COIN) {
            product.listIndex = static_cast<int32_t>(m_vecCash.size());
            m_vecCash.push_back(product);
        } else if (product.type == PC_TYPE_VIPTIME) {
            product.listIndex = static_cast<int32_t>(m_vecVipTime.size());
            m_vecVipTime.push_back(product);
        }
        m_vecAll.push_back(product);
        if (needsCardNumbers)
            requestCardNumber(product);
    }
    // An empty list in the card-payment edition waits for no card number.
    if (m_nOutstandingCardQueries <= 0)
        m_bListReady = true;
    // Raised even while card numbers are still on their way. The last of their answers raises it
    // again, so a listener has to look at the ready mark and expect more than one update.
    dispatchEvent(HandlerRechargeEvent::RECHARGE_LIST_UPDATE);
}

void HandlerRecharge::requestCardNumber(const Product& product) {
    const Config& config = *Config::getInstance();
    const std::string url = formatUrl(config.endpoints().get(Endpoints::MYCARD_SN_URL), publisherAccount(),
                                      config.getGameId(), product.productId, static_cast<int32_t>(product.localPrice));
    if (url.empty())
        return;
    // Counted before the request goes out, so that its answer finds itself in the count. A product
    // with an empty address returns above and is never waited for.
    ++m_nOutstandingCardQueries;
    // The answer is matched to the product that was asked for, never to what its address seems to say.
    HttpLoaderMgr::getInstance()->loadHttp(
        url,
        {this, [this, productId = product.productId, player = m_player](
                   const HttpLoaderEvent& reply) { onGetMyCardSnRet(productId, reply, player == m_player); }},
        kCardNumberOptions);
}

void HandlerRecharge::onGetMyCardSnRet(const std::string& productId, const HttpLoaderEvent& reply,
                                       bool isCurrentPlayer) {
    // The count goes down before the reply is judged, because a failed query is finished too and
    // must not hold up the list. With three queries of which the first fails, the count runs 2, 1,
    // 0 and the third answer makes the list ready.
    if (--m_nOutstandingCardQueries <= 0)
        m_bListReady = true;
    // Each way out of this method goes through here, so the pages are told once, by the answer
    // that empties the count, whatever became of the single numbers.
    const auto announce = [this] {
        if (m_nOutstandingCardQueries <= 0)
            dispatchEvent(HandlerRechargeEvent::RECHARGE_LIST_UPDATE);
    };
    if (!reply.isSuccess()) {
        logError("get mycard sn failed");
        return announce();
    }
    const std::optional<Json::Value> answer = parseJsonObject(reply.body);
    if (!answer) {
        logError("parse mycard sn failed");
        return announce();
    }
    JsonFields fields;
    const int32_t errorCode = fields.number<int32_t>(*answer, "errCode");
    const std::string message = fields.text(*answer, "msg");
    const std::string cardNumber = fields.text(*answer, "sn");
    // The error code is trusted only after the members were read without a fault, since one that
    // could not be read might otherwise pass for a code of 0.
    if (!fields.isSound()) {
        logError("parse mycard sn failed, %s", fields.fault().c_str());
        return announce();
    }
    if (errorCode != 0) {
        logError("parse mycard sn failed, errorCode: %d, msg: %s.", errorCode, message.c_str());
        return announce();
    }
    // The number belongs to the account that was logged in when it was requested. It is dropped,
    // but the answer has been counted and may still be the one to announce.
    if (!isCurrentPlayer)
        return announce();
    // The lists hold separate copies of a product, so the number has to be written to each of
    // them. getRechargeInfo looks in m_vecAll first, and the card payment takes its number from
    // there.
    for (Product& product : m_vecAll) {
        if (product.productId == productId)
            product.cardNumber = cardNumber;
    }
    for (std::vector<Product>* list : {&m_vecCash, &m_vecVipTime}) {
        if (const auto found = std::ranges::find(*list, productId, &Product::productId); found != list->end())
            found->cardNumber = cardNumber;
    }
    announce();
}

// Hands out a copy, which stays valid when a new list arrives. When the id is unknown, `info` is
// left as it was.
bool HandlerRecharge::getRechargeInfo(std::string_view productId, Product& info) const {
    for (const std::vector<Product>* list : {&m_vecAll, &m_vecCash, &m_vecVipTime}) {
        if (const Product* found = findIn(*list, productId)) {
            info = *found;
            return true;
        }
    }
    return false;
}

// Searches only the VIP time products. For any other id it returns a shared empty product, so the
// caller has to test for an empty productId. The reference lasts until the next list reply.
const Product& HandlerRecharge::getRechargeOrderInfoById(std::string_view productId) const {
    static const Product kEmpty;
    const Product* found = findIn(m_vecVipTime, productId);
    return found ? *found : kEmpty;
}

// The table has entries parted by "|", each a currency tag and a price parted by ":". From
// "USD:4.99|TWD:150" the tag "TWD" gives 150, and a tag that is not there gives 0. An entry
// without exactly two parts is passed over.
float HandlerRecharge::getPriceFromConfig(std::string_view priceTable, std::string_view currencyTag) {
    for (const std::string& entry : StringUtil::splitString(priceTable, "|")) {
        const std::vector<std::string> parts = StringUtil::splitString(entry, ":");
        if (parts.size() == 2 && parts[0] == currencyTag)
            return StringUtil::str2float(parts[1]);
    }
    return 0;
}

std::string HandlerRecharge::getProductPrice(const Product& info) {
    const ISystemUtil& system = *ISystemUtil::getInstance();
    if (system.getDevicePlatform() == DEVICE_PLATFORM::Ios)
        return system.getProductName(info.productId);
    const Config& config = *Config::getInstance();
    const LANGUAGES language = config.getLanguage();
    if (language == LANGUAGES::Korean || language == LANGUAGES::Japanese) {
        // Prices without minor units: the stream writes them without a fraction, and commas group them.
        std::ostringstream digits;
        digits << static_cast<double>(info.localPrice);
        return formatText("#0 #1", config.getCurrencySign(), StringUtilEx::formatStringWithComma(digits.str()));
    }
    // Two decimals at all times, so 4.5 is shown as 4.50 after the currency sign.
    return formatText("#0 #1", config.getCurrencySign(), StringBuilder("#0").add(info.localPrice, "%0.2f").build());
}

bool HandlerRecharge::isBillingPending() const {
    return m_nBillingPending != 0;
}

// Each path returns true, so the result does not tell whether a purchase has begun. What came of
// it arrives through onBillingResponse.
bool HandlerRecharge::requestBilling(std::string_view productId) {
    // A second tap while the host has the first purchase, or a product the lists no longer hold, is passed over
    // without a word: the host's answer to the first, or the next list, is what the player sees.
    Product product;
    if (isBillingPending() || !getRechargeInfo(productId, product))
        return true;
    MsgLocChargeRequest request;
    request.productId = product.productId;
    request.productName = product.name;
    request.externalProductId = product.partnerProductId;
    request.priceInDollars = product.dollarPrice;
    // Before the sending: a host may answer before it returns.
    m_nBillingPending = 1;
    // A request the host never took gets no answer, and would hold the store shut until a restart.
    if (!ISystemUtil::getInstance()->sendLocalMessage(request)) {
        m_nBillingPending = 0;
        logError("the store host did not take the purchase of %s", product.productId.c_str());
    }
    return true;
}

void HandlerRecharge::onBillingResponse(const MsgLocChargeResponse& answer) {
    // A code that is not in the table opens no box and leaves the purchase pending, yet the event
    // below still passes it on. The host's error text fills the #0 of the messages that have one.
    const BillingAnswer* known = findRow(kBillingAnswers, &BillingAnswer::result, answer.result);
    if (known && known->title)
        tell(*known->title, trMarkup(known->messageKey, answer.error));
    else if (answer.result == Result::EarlierPurchaseFailed)
        logError("A previous purchase has failed.");
    else if (answer.result == Result::Cancelled)
        logDebug("User cancel purchase");
    // Cleared before the event is raised, so a listener already finds the purchase over and may
    // start the next one.
    if (known && known->endsPurchase)
        m_nBillingPending = 0;
    dispatchEvent(HandlerRechargeEvent::BILLING_RESPONSE,
                  {.value = static_cast<int32_t>(answer.result), .text = answer.error});
}

void HandlerRecharge::onChargeNotify(const MsgChargeNotify& notice) {
    std::string title = tr("chong zhi wan cheng");
    std::string format = tr("nin chongzhi le #0");
    std::string cashPart;
    // A negative cash amount swaps title and sentence for those of cash that was moved, and the
    // number keeps its sign: -50 reads X-50. With 500 gold and 100 cash the amount is the gold
    // part X500 followed by the cash part X100; a part that is zero is left out.
    if (notice.cash != 0) {
        cashPart = formatText("#0 #1", tr("JingZhuan"), formatText("X#0", notice.cash));
        if (notice.cash < 0) {
            title = tr("RECHARGE_MOVE_CASH_TITLE");
            format = tr("RECHARGE_MOVE_CASH_#0");
        }
    }
    std::string amount = cashPart;
    if (notice.gold != 0)
        amount = formatText("#0 #1", formatText("#0 #1", tr("JingBi"), formatText("X#0", notice.gold)), cashPart);
    tell(std::move(title), formatText(format, amount));
    dispatchEvent(HandlerRechargeEvent::RECHARGE_COMPLETE);
    // A recharge changes the total that the rewards are measured against, so the progress is
    // requested anew. It is updated only when onBoonInfo gets the answer.
    getBoonInfo();
}

void HandlerRecharge::onTrialVip(const MsgUseVipExperienceRes& answer) {
    using enum MsgUseVipExperienceRes::Result;
    switch (answer.result) {
    case Ok:
        HandlerRole::getInstance()->setVipTrialUsed();
        dispatchEvent(HandlerRechargeEvent::VIP_TRIED);
        notice("VIP shi yong ling qu cheng gong");
        return;
    // The server knows of a trial that the local role may not have recorded, so it is marked as
    // used here too. Only a trial granted just now raises VIP_TRIED, and a failed one leaves the
    // mark alone.
    case AlreadyUsed:
        HandlerRole::getInstance()->setVipTrialUsed();
        notice("VIP shi yong yi ling qu guo");
        return;
    case Failed: notice("VIP shi yong ling qu shi bai"); return;
    }
}

// The player model holds the charge state too; this handler keeps its own for the store's pages.
void HandlerRecharge::onPlayerInfo(const MsgPlayerInfo& info) {
    setChargeInfo(info.chargeState);
}

void HandlerRecharge::onBoonInfo(const MsgBoonInfo& info) {
    // Both numbers are replaced together, and the received mark is set before the event, so
    // listeners never see a new count beside an old total.
    m_awardProgress = {.received = info.claimedRechargeRewards, .total = info.rechargeTotal};
    m_bAwardInfoReceived = true;
    dispatchEvent(HandlerRechargeEvent::LVAWARDLIST_UPDATE);
}

void HandlerRecharge::getBoonInfo() {
    sendMessage(MsgReqBoonInfo{});
}

// Claiming changes nothing locally. The claimed count moves only when the server sends its next
// reward progress, and the same holds for getAllRechargeAward.
void HandlerRecharge::getFirstRechargeAward() {
    MsgReqGetBoon request;
    request.group = MsgReqGetBoon::Group::Recharge;
    request.index = 1;
    sendMessage(request);
}

void HandlerRecharge::getAllRechargeAward() {
    MsgReqGetBoon request;
    request.group = MsgReqGetBoon::Group::Recharge;
    request.index = MsgReqGetBoon::kAllOpenRewards;
    sendMessage(request);
}

void HandlerRecharge::trialVip() {
    sendMessage(MsgUseVipExperience{});
}

void HandlerRecharge::setChargeInfo(int32_t chargeState) {
    m_nChargeState = chargeState;
    dispatchEvent(HandlerRechargeEvent::FIRST_CHARGE_INFO_UPDATE);
}

// This and the next setter raise the same event, even when the value has not changed. It does not
// say which of the two hints was set, so a listener has to read both.
void HandlerRecharge::setFirstRechargeBenefit(bool canCollect) {
    m_bFirstRechargeBenefit = canCollect;
    dispatchEvent(HandlerRechargeEvent::RECHARGE_HINT_UPDATE);
}

void HandlerRecharge::setTotalRechargeBenefit(bool canCollect) {
    m_bTotalRechargeBenefit = canCollect;
    dispatchEvent(HandlerRechargeEvent::RECHARGE_HINT_UPDATE);
}

// The sign is tested before the cast, which would turn -1 into a huge index. On false `award` is
// left untouched.
bool HandlerRecharge::getRechargeAwardByIndex(int32_t index, Award& award) const {
    if (index < 0 || static_cast<size_t>(index) >= m_vecAwards.size())
        return false;
    award = m_vecAwards[static_cast<size_t>(index)];
    return true;
}

int HandlerRecharge::getCanCollectRewardCountByType(ERewardItemType kind) const {
    int count = 0;
    // Rewards are claimed in table order, so the claimed count is also the position of the first
    // open row. With thresholds 100, 500 and 1000, one claimed and a total of 600, the count
    // starts at the second row: 500 is reached and 1000 is not, which gives 1 if the kind matches.
    // A negative count is raised to 0 before it becomes an unsigned index.
    for (size_t i = std::max(0, m_awardProgress.received); i < m_vecAwards.size(); ++i) {
        if (m_vecAwards[i].AwardItemType == kind && m_vecAwards[i].CashVal <= m_awardProgress.total)
            ++count;
    }
    return count;
}

// The row to show next, with the recharge total beside it. With Ids 1, 2, 3 and one claimed it is
// index 1.
HandlerRecharge::NextAward HandlerRecharge::getNextAward() const {
    const auto next =
        std::ranges::find_if(m_vecAwards, [this](const Award& award) { return award.Id > m_awardProgress.received; });
    if (next != m_vecAwards.end())
        return {static_cast<int32_t>(next - m_vecAwards.begin()), m_awardProgress.total};
    const auto rows = static_cast<int32_t>(m_vecAwards.size());
    // With everything claimed the last row stays on show: three claimed of three rows gives index
    // 2. An empty table, or a claimed count that does not fit it, gives the default result.
    if (rows > 0 && m_awardProgress.received == rows)
        return {rows - 1, m_awardProgress.total};
    return {};
}

bool HandlerRecharge::readChargeAwardConfig() {
    // Emptied first, so that reading the table again does not add its rows twice.
    m_vecAwards.clear();
    const XmlTable table(kChargeAwardFile, kAwardLog);
    if (!table)
        return false;
    for (const XmlRow& row : table.rows("CashBoon")) {
        Award award;
        int32_t kind = 0;
        // A row that cannot be read ends the reading with false, while the rows before it stay in
        // the list.
        if (!row.readFields("Id", award.Id, "CashVal", award.CashVal, "AwardItemType", kind, "AwardItemDefId",
                            award.AwardItemDefId, "GiftId", award.GiftId, "AwardItemNums", award.AwardItemNums))
            return false;
        award.AwardItemType = ERewardItemType{kind};
        m_vecAwards.push_back(award);
        // The first row's gift is handed on as soon as it is read, so the order of the rows in the
        // file matters.
        if (m_vecAwards.size() == 1)
            DefineConfig::getInstance()->setFirstGiftId(award.GiftId);
    }
    return true;
}

} // namespace qf
