#pragma once

#include "protocol/messages/Packs.h"

#include <cstdint>
#include <map>
#include <vector>

// What the activity handler keeps of the card events: the card collections, the card packs and the special piece.
// A record's defaults are the state before the server has spoken, so forgetting the player assigns `{}`.

namespace qf {

/// What a collection requirement asks for.
enum class CollectionKind : uint16_t { Empty = 0, Cards = 1, Heroes = 2 };

/// One requirement of a card collection, or its target, which counts nothing and stands in slot 0.
struct FORMULA_INFO_tag {
    uint16_t kind = 0; ///< A CollectionKind.
    uint16_t typeId = 0;
    int32_t needCount = 0;
    int32_t extraValue = 0; ///< Kept, not shown.
    int32_t planCount = 0;  ///< How many the player has put into the plan so far.
    int32_t slot = 0;       ///< 1 to 5; 0 for the target.
    int32_t collectionId = 0;
};

struct COLLECTION_INFO_tag {
    /// A collection asks for at most this many requirements.
    static constexpr int32_t kMaxFormulas = 5;

    uint16_t mainKind = 0;
    uint16_t mainTypeId = 0;
    int32_t collectionId = 0;
    int32_t extraValue = 0; ///< Kept, not shown.
    std::vector<FORMULA_INFO_tag> formulas;
    FORMULA_INFO_tag mainCard;
};

struct CardCollectionState {
    std::map<int32_t, COLLECTION_INFO_tag> collections; ///< By collection id.
    int32_t lastExchangeResult = 0;                     ///< A CollectionResult.
};

/// The card whose pieces are gathered during a window of the server's time.
struct SpecialPiecesInfo {
    int32_t cardDefId = 0;
    int32_t ownedCount = 0;
    int32_t needCount = 0;
    int32_t startTime = 0;
    int32_t endTime = 0;
};

struct SpecialPieceExchange {
    int32_t cardDefId = 0;
    int32_t ownedCount = 0;
    int32_t needCount = 0;
};

struct SpecialPieceState {
    SpecialPiecesInfo info;
    SpecialPieceExchange lastExchange;
    bool exchangeable = false;
};

/// A card pack in the store, with the state of its tab.
struct TS_CARDPACK_INFO_tag {
    int32_t packId = 0;
    int32_t packType = 0; ///< Its row in CardPackConfig.
    int64_t orderKey = 0; ///< The larger is listed first.
    int64_t storeEndTime = 0;
    int32_t giftType = 0; ///< A reward kind; kNoGift for none.
    int32_t giftId = 0;
    int32_t moneyType = 0;
    int32_t price = 0;
    int32_t tabKind = 0;       ///< 1 to 3.
    int32_t times = 0;         ///< The purchase count.
    int64_t activityStart = 0; ///< 0: no activity window.
    int64_t activityEnd = 0;

    static constexpr int32_t kNoGift = -1;
};

struct CardPackState {
    int32_t listVersion = 0;
    std::map<int32_t, std::vector<TS_CARDPACK_INFO_tag>> packs; ///< By tab kind.
    std::vector<_AwardBagPreviewItem> preview;
};

/// The card events.
struct CardEventState {
    CardCollectionState collection;
    SpecialPieceState specialPiece;
    CardPackState cardPacks;
};

} // namespace qf
