#pragma once

#include "net/IMsgHandler.h"
#include "protocol/records/Kinds.h"

#include <string>
#include <vector>

namespace qf {

struct HttpLoaderEvent;
struct MsgBoonInfo;
struct MsgChargeNotify;
struct MsgLocChargeResponse;
struct MsgPlayerInfo;
struct MsgUseVipExperienceRes;

struct HandlerRechargeEvent : Event<HandlerRechargeEvent> {
    /// The product lists have changed.
    QF_EVENT(RECHARGE_LIST_UPDATE);
    /// The payment service's product list has not come, or could not be read.
    QF_EVENT(RECHARGE_LIST_FAILED);
    /// The server has delivered a purchase.
    QF_EVENT(RECHARGE_COMPLETE);
    /// The host has answered a purchase: `value` is its code and `text` its text.
    QF_EVENT(BILLING_RESPONSE);
    QF_EVENT(VIP_TRIED);
    /// The charge state has been set.
    QF_EVENT(FIRST_CHARGE_INFO_UPDATE);
    /// A hint flag has been set.
    QF_EVENT(RECHARGE_HINT_UPDATE);
    /// The progress towards the recharge awards has arrived.
    QF_EVENT(LVAWARDLIST_UPDATE);

    int32_t value = 0;
    std::string text;
};

/// The premium-currency store: its products from the payment service, purchases through the host's store, and the
/// awards for the first and the cumulative recharge.
class HandlerRecharge final : public IMsgHandler {
public:
    QF_RTTI(HandlerRecharge, IMsgHandler);

    // What a product is, by its "pc_type".
    static constexpr std::string_view PC_TYPE_CASH = "1";
    static constexpr std::string_view PC_TYPE_VIPTIME = "2";
    static constexpr std::string_view PC_TYPE_COIN = "3";
    static constexpr std::string_view PC_TYPE_TRADER = "4";

    static constexpr std::string_view kChargeAwardFile = "configs/ChargeAward.xml";

    /// A product as the payment service lists it. Views keep their own copies.
    struct RECHARGE_ORDER_INFO_tag {
        /// Of `flag`: the recharge page tags these.
        static constexpr int32_t kBonusFlag = 2;
        static constexpr int32_t kHotFlag = 3;

        std::string productId;
        std::string name;   ///< Sent to the host with a purchase.
        int64_t points = 0; ///< The premium currency that it gives.
        std::string type;
        std::string flag;       ///< "2" bonus, "3" hot.
        int32_t creditRate = 0; ///< For VIP time, its days.
        float localPrice = 0;
        float dollarPrice = 0;
        std::string priceTable; ///< "USD:4.99|TWD:150"
        std::string memo;       ///< One that holds "%" is a bonus line.
        int32_t freePoints = 0; ///< On top of the points.
        std::string selected;
        int32_t listIndex = 0;  ///< In the cash list or the VIP-time list; picks the picture.
        std::string cardNumber; ///< For the prepaid-card payment only.
        std::string partnerProductId;

        int32_t getFlag() const;
    };

    /// A row of the award table: row 0 is the first-recharge award, the others the cumulative ones.
    struct RECHARGE_AWARD_tag {
        int32_t CashVal = 0; ///< The cumulative recharge that it needs.
        ERewardItemType AwardItemType{};
        int32_t Id = 0; ///< Received once the server's count of received awards reaches it.
        int32_t AwardItemDefId = 0;
        int32_t GiftId = 0;
        int32_t AwardItemNums = 0;
    };

    /// How far the player has come towards the awards, as the server reports it.
    struct AwardProgress {
        int32_t received = 0; ///< Awards taken, counted from row 0.
        int32_t total = 0;    ///< The cumulative recharge.
    };

    static HandlerRecharge* getInstance();

    bool initialize() override;
    void terminate() override;
    bool reset() override;

    /// Asks the payment service for the products.
    void loadProductionList();
    /// Looks in every product, then the cash list, then the VIP-time list.
    bool getRechargeInfo(std::string_view productId, RECHARGE_ORDER_INFO_tag& info) const;
    /// In the VIP-time list; an empty record when absent.
    const RECHARGE_ORDER_INFO_tag& getRechargeOrderInfoById(std::string_view productId) const;
    /// The entry for the currency in a table such as "USD:4.99|TWD:150"; 0 without one.
    static float getPriceFromConfig(std::string_view priceTable, std::string_view currencyTag);
    static std::string getProductPrice(const RECHARGE_ORDER_INFO_tag& info);
    /// Starts a purchase through the host; always true. Nothing is sent while an earlier purchase is with the host or
    /// for a product that no list holds.
    bool requestBilling(std::string_view productId);
    /// Buys a product with real money: by prepaid card in the edition that pays so, else through the host's store.
    void purchase(std::string_view productId);
    /// A purchase is with the host and no final code has come back for it; only a final code or a reset ends it.
    bool isBillingPending() const;

    static void getBoonInfo();
    static void getFirstRechargeAward();
    static void getAllRechargeAward();
    static void trialVip();

    void setChargeInfo(int32_t chargeState);
    int32_t getChargeState() const { return m_nChargeState; }
    bool isAwardInfoReceived() const { return m_bAwardInfoReceived; }
    void setAwardInfoReceived() { m_bAwardInfoReceived = true; }
    const AwardProgress& getAwardProgress() const { return m_awardProgress; }
    /// The lobby's store badge: the recharge page says when the first award can be taken, the benefit box when a
    /// cumulative one can.
    void setFirstRechargeBenefit(bool canCollect);
    void setTotalRechargeBenefit(bool canCollect);
    bool hasFirstRechargeBenefit() const { return m_bFirstRechargeBenefit; }
    bool hasTotalRechargeBenefit() const { return m_bTotalRechargeBenefit; }

    bool isListReady() const { return m_bListReady; }
    const std::vector<RECHARGE_ORDER_INFO_tag>& getCashList() const { return m_vecCash; }
    const std::vector<RECHARGE_ORDER_INFO_tag>& getVipTimeList() const { return m_vecVipTime; }
    const std::vector<RECHARGE_ORDER_INFO_tag>& getAllProducts() const { return m_vecAll; }

    const std::vector<RECHARGE_AWARD_tag>& getRechargeAwards() const { return m_vecAwards; }
    bool getRechargeAwardByIndex(int32_t index, RECHARGE_AWARD_tag& award) const;
    /// The open awards of that kind that the recharge total reaches.
    int getCanCollectRewardCountByType(ERewardItemType kind) const;
    /// The award that the recharge page shows: the first that is not received, else the last once all are.
    /// `index` and `total` are -1 when there is none.
    struct NextAward {
        int32_t index = -1;
        int32_t total = -1;
    };
    NextAward getNextAward() const;
    /// False when the file is missing or a row is incomplete; the rows before it stay.
    bool readChargeAwardConfig();

    /// The payment service's answer to loadProductionList.
    void onGetRechargeOrderInfoListRet(const HttpLoaderEvent& reply);
    /// The card service's answer with the card number of that product.
    void onGetMyCardSnRet(const std::string& productId, const HttpLoaderEvent& reply, bool isCurrentPlayer = true);

private:
    HandlerRecharge() = default;

    /// The edition that pays with prepaid cards, whose products also need their card numbers.
    static bool isCardPaymentEdition();

    void requestCardNumber(const RECHARGE_ORDER_INFO_tag& info);
    void onBillingResponse(const MsgLocChargeResponse& answer);
    void onChargeNotify(const MsgChargeNotify& notice);
    void onTrialVip(const MsgUseVipExperienceRes& answer);
    void onPlayerInfo(const MsgPlayerInfo& info);
    void onBoonInfo(const MsgBoonInfo& info);

    /// On the monotonic clock: when the purchase with the host was started, or 0 for none.
    int32_t m_nBillingPending = 0;
    bool m_bListReady = false;
    int32_t m_nOutstandingCardQueries = 0;
    /// Counts the players: an answer asked for before a reset is the last player's, and is dropped.
    int m_player = 0;
    std::vector<RECHARGE_ORDER_INFO_tag> m_vecCash;
    std::vector<RECHARGE_ORDER_INFO_tag> m_vecVipTime;
    std::vector<RECHARGE_ORDER_INFO_tag> m_vecAll;
    int32_t m_nChargeState = 0;
    bool m_bAwardInfoReceived = false;
    AwardProgress m_awardProgress;
    bool m_bFirstRechargeBenefit = false;
    bool m_bTotalRechargeBenefit = false;
    std::vector<RECHARGE_AWARD_tag> m_vecAwards;
};

} // namespace qf
