#pragma once

#include "base/ClockSpan.h"
#include "net/IMsgHandler.h"
#include "protocol/records/Common.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qf {

struct MsgZaruvFundInfoRes;
struct MsgZaruvFundBuyRes;
struct MsgZaruvFundTakeRes;
struct MsgZaruvFundAllReward;
struct MsgZaruvFundDropDescInfoRes;
struct ZaruvFundClientInfo;

struct HandlerFinancialEvent : Event<HandlerFinancialEvent> {
    /// Queued: the server sent the fund, a product's state changed, or the sale window opened or closed.
    QF_EVENT(STATE_UPDATE);
    /// At once, with the instalment amount and the product's name.
    QF_EVENT(PURCHASE_SUCCEED);
    /// At once, with the bonus kind and the amount; the card's name for a card bonus, else the bonus count.
    QF_EVENT(FIRST_CLAIM);
    /// At once, with the amount.
    QF_EVENT(MIDDLE_CLAIM);
    /// At once, with the amount and the product's name.
    QF_EVENT(LAST_CLAIM);
    /// Queued: the server paid returns out on its own.
    QF_EVENT(BONUS_ALL_RECEIVED);
    /// Queued, with the draw's id in `previewKey`.
    QF_EVENT(BONUS_CARDS_PREVIEW);

    uint8_t bonusKind = 0;
    int32_t amount = 0;
    int32_t count = 0;
    std::string cardName;
    std::string productName;
    int32_t previewKey = 0;
};

/// The fund: products bought with cash in a sale window, each paying a number of instalments that fall due one
/// after another, the first with a bonus. It keeps what the server reports and tells when a product's state turns.
class HandlerFinancial final : public IMsgHandler {
public:
    QF_RTTI(HandlerFinancial, IMsgHandler);

    /// The product whose figures the fund's texts quote.
    static constexpr int32_t kTopGrade = 4;

    struct Product {
        enum State : int32_t { NotBought = 0, Claimable = 1, Waiting = 2, Finished = 3 };

        std::string name;
        int32_t productId = 0;
        int32_t grade = 0;
        int32_t price = 0;
        int32_t spare = 0;
        int32_t claimedTotal = 0;
        /// Percent of the price that all instalments return.
        int32_t rebateRate = 0;
        int32_t instalmentAmount = 0;
        int32_t instalmentCount = 0;
        int32_t claimedCount = 0;
        /// 0 or less: not bought.
        int64_t nextClaimTime = 0;
        ERewardItemType bonusKind = ERewardItemType::Gold;
        int32_t bonusId = 0;
        int32_t bonusCount = 0;
        int32_t bonusLevel = 0;
        State cachedState = NotBought;

        State getState(int64_t now) const;
        /// Also the seconds until a waiting product falls due.
        State getState(int64_t now, int64_t& remaining) const;
    };

    /// What the top product's texts quote; kept while answers carry no such product.
    struct TopProduct {
        int32_t extraFigure = 0;
        int32_t instalmentCount = 0;
        int32_t rebateRate = 0;
        int32_t bonusCardId = 0;
    };

    static HandlerFinancial* getInstance();

    bool initialize() override;
    void terminate() override;
    /// Forgets the last account's fund and stops the clock.
    bool reset() override;

    bool requestData();
    bool requestBuy(int32_t productId);
    bool requestTake(int32_t productId);
    /// The cards that a card-draw bonus can give; the answer raises BONUS_CARDS_PREVIEW.
    bool requestBonusPreview(int32_t bonusId);

    /// In the sale window, with the server's switch on.
    bool isOpen() const;
    /// Negative once the window has closed.
    int64_t getTimeRemaining() const;
    /// Nothing bought waits to be claimed.
    bool hasClaimAll() const;
    int32_t getClaimEnableCount() const;
    const Product* getProduct(int32_t productId) const;
    void resetRewards();

    int32_t getFundId() const { return m_fundId; }
    const std::vector<Product>& getProducts() const { return m_products; }
    const TopProduct& getTopProduct() const { return m_top; }
    const std::map<int32_t, std::vector<int32_t>>& getBonusPreviews() const { return m_previews; }
    const std::vector<int32_t>* findBonusPreview(int32_t bonusId) const;
    /// The last payout not yet shown; none while another player than the one it came to is signed in.
    int32_t getReceivedCash() const { return isAnotherPlayersPayout() ? 0 : m_receivedCash; }
    const std::vector<RewardItem>& getReceivedRewards() const;

private:
    HandlerFinancial() = default;

    static int64_t now();
    bool isAnotherPlayersPayout() const;
    static Product makeProduct(const ZaruvFundClientInfo& record);
    Product* findProduct(int32_t productId);
    void startClock();
    void stopClock();
    void onTimer();

    void onMsgZaruvFundInfo(const MsgZaruvFundInfoRes& message);
    void onMsgZaruvFundBuy(const MsgZaruvFundBuyRes& answer);
    void onMsgZaruvFundTake(const MsgZaruvFundTakeRes& answer);
    void onMsgZaruvFundAllReward(const MsgZaruvFundAllReward& message);
    void onMsgZaruvFundDropDescInfo(const MsgZaruvFundDropDescInfoRes& answer);

    bool m_open = false;
    int64_t m_startTime = 0;
    int64_t m_endTime = 0;
    int32_t m_fundId = 0;
    TopProduct m_top;
    std::vector<Product> m_products;
    std::map<int32_t, std::vector<int32_t>> m_previews;
    int32_t m_receivedCash = 0;
    std::vector<RewardItem> m_receivedRewards;
    /// Whom the payout came to. It outlives a reset, for the same player's return.
    int64_t m_payoutOwner = 0;
    bool m_clockRunning = false;
    /// To see the window's edges pass between two ticks.
    ClockWatch m_ticks;
};

} // namespace qf
