#pragma once

#include "game/activity/model/ActivityRecords.h"
#include "net/IMsgHandler.h"

#include <string>
#include <vector>

namespace qf {

struct MsgMazeTreasureMain;
struct MsgMazeTreasureOpenRes;
struct MsgMazeTreasureExchangeKeyRes;
struct MsgMazeTreasureBuyKeyRes;
struct MsgMazeTreasurePreViewRes;
struct MsgUniversalPiece;
struct MsgUniversalPieceChange;

struct HandlerCapsuleEvent : Event<HandlerCapsuleEvent> {
    QF_EVENT(ACT_CAPSULE_MAIN_INFO);
    QF_EVENT(ACT_CAPSULE_OPEN);
    QF_EVENT(ACT_CAPSULE_EXCHANGE);
    QF_EVENT(ACT_CAPSULE_BUY);
    /// The player's universal pieces have been stored in the player model.
    QF_EVENT(ACT_CAPSULE_UNIVE_PICES);
};

/// The capsule event as the server last told it. The capsule tab keeps a copy of its own.
struct MazeTreasureMainInfo {
    static constexpr int32_t kPercent = 100;

    int64_t startTime = -1;
    int64_t endTime = -1;
    int32_t initialCount = -1;
    int32_t pointsPerKey = 1;
    int32_t keyPrice = -1;
    int32_t cashBaseCount = -1;
    int32_t featuredCardId = -1;
    int32_t sixthValue = -1;
    int32_t openedCount = -1;
    int32_t totalCount = -1;
    int32_t remaining = -1;
    int32_t points = -1;
    int32_t keys = -1;
    int32_t eleventhValue = -1;
    int32_t keysBoughtToday = -1;
    int32_t discount = -1; ///< In tenths of the full price, times ten: 85 is 8.5 tenths.
    int32_t discountedKeysPerDay = -1;

    /// A points-per-key of 0 keeps the one before.
    void init(const MsgMazeTreasureMain& message);
    int32_t getExchangeMaxCount() const;
    int32_t getOpenCount();
    int32_t getTreasureLastCount();
    bool isOpenMazeTreasure() const;
    int32_t getTreasureInitCount() const { return initialCount; }
};

/// The capsule event, and the universal pieces that it deals in, which the player model holds.
class HandlerCapsule final : public IMsgHandler {
public:
    QF_RTTI(HandlerCapsule, IMsgHandler);

    static HandlerCapsule* getInstance();

    bool initialize() override;
    void terminate() override;
    /// Keeps the capsules for the same player's return: another player finds none of them until its own state
    /// comes. The pieces belong to the player model.
    bool reset() override;

    static bool requestMazeTreasureMainInfo();
    static bool requestMazeTreasureOpenInfo();
    static bool requestMazeExchangeKeyInfo(int32_t count);
    static bool requestMazeBuyKeyInfo(int32_t count);
    static bool requestUniversalPieceInfo();
    static bool requestMazeTreasurePreViewInfo();

    /// The player's capsules, keys and points, of the player whose state they came with.
    const MazeTreasureMainInfo& getMainInfo() const;
    bool isOpenMazeTreasure() const { return m_info.isOpenMazeTreasure(); }
    int32_t getOpenCount() { return MazeTreasureMainInfo(getMainInfo()).getOpenCount(); }
    int32_t getExchangeMaxCount() const { return getMainInfo().getExchangeMaxCount(); }
    /// Premium currency for `count` keys at `price` each, the day's first ones at the discount.
    int32_t getBuyNeedCost(int32_t count, int32_t price) const;
    /// "8.5" for a discount of 85.
    std::string getBuyDiscountText() const;
    int32_t getBuyDiscount() const { return m_info.discount; }
    int32_t getBuyCountDiscount() const { return m_info.discountedKeysPerDay; }
    int32_t getBuyCountTodayCount() const { return getMainInfo().keysBoughtToday; }
    int32_t getMazeTreasureSoces() const { return getMainInfo().points; }
    int32_t getCashConsumeBaseCount() const { return m_info.cashBaseCount; }
    int32_t getOperatorCardDefID() const { return m_info.featuredCardId; }
    int32_t getTreasureInitCount() const { return m_info.initialCount; }
    const std::vector<AwardBagPreviewItem>& getPreData() const { return m_preview; }
    const std::vector<int32_t>& getPreviewCardPieces() const { return m_previewCardPieces; }
    /// Whether heroes above three stars take universal pieces.
    uint8_t getHeroUniversalPieceSwitch() const { return m_heroPieceSwitch; }

private:
    void onMsgMazeTreasureMainResult(const MsgMazeTreasureMain& message);
    void onMsgMazeTreasureOpenResult(const MsgMazeTreasureOpenRes& answer);
    void onMsgMazeTreasureExchangeKeyResult(const MsgMazeTreasureExchangeKeyRes& answer);
    void onMsgMazeTreasureBuyKeyResult(const MsgMazeTreasureBuyKeyRes& answer);
    void onMsgUniversalPieceResult(const MsgUniversalPiece& list);
    void onMsgUniversalPieceChangeResult(const MsgUniversalPieceChange& change);
    void onMsgMazeTreasurePreViewResult(const MsgMazeTreasurePreViewRes& preview);

    MazeTreasureMainInfo m_info;
    std::vector<AwardBagPreviewItem> m_preview;
    std::vector<int32_t> m_previewCardPieces;
    uint8_t m_heroPieceSwitch = 1;
    /// The player whose state `m_info` came with.
    int64_t m_infoOwner = 0;
};

} // namespace qf
