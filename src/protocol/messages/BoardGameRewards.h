/*
 * Lays out the messages around a board game: what can be won, bought and fought. Most requests are
 * empty or carry a single number, and the answers bring the lists. RichmanResultBody and
 * RichmanPurchaseBody hold the two common shapes of an answer, which differ in how they treat a
 * body that is too short. The three shops have separate messages: two are bought from by slot
 * index, the third by item id.
 */
#pragma once

// The board-game event: its reward tiers and ranking, three shops, bosses and temples.

#include "protocol/Message.h"
#include "protocol/records/BoardGameResult.h"
#include "protocol/records/Common.h"
#include "protocol/records/FixedArray.h"
#include "protocol/records/Formation.h"
#include "protocol/records/Ranking.h"
#include "protocol/records/SecretShopSlot.h"

namespace qf {

MessageTypes boardGameRewardsMessages();

struct RICHMAN_SHOP_ITEM {
    // Four int32 values of 4 bytes each, in the order of fields().
    static constexpr size_t kWireSize = 16;

    int32_t itemId = 0;
    int32_t moneyType = 1;
    int32_t price = 0;
    int32_t giftId = 0; ///< The gift package whose name it shows.

    // Compares all four members, so the same item at another price counts as different.
    bool operator==(const RICHMAN_SHOP_ITEM&) const = default;
    void fields(auto& io) { io(itemId, moneyType, price, giftId); }
};

// The three arrays run in parallel: place i holds one card's definition, hit points and skill.
// Where cardDefIds has an empty place, the other two have nothing to tell.
struct RichmanBossLineup {
    // The three single values take 12 bytes, which leaves 132 for the arrays, or 44 each. That is
    // 4 bytes more than ten int32 values need, so the size cannot be worked out from the elements
    // alone.
    static constexpr size_t kWireSize = 144;
    static constexpr bool kCopiedWhole = true;
    using ByPlace = FixedArray<int32_t, 10>;

    int32_t unused1 = 0;
    int32_t bossHeroId = 0;
    int32_t unused2 = 0;
    ByPlace cardDefIds = ByPlace::full(); ///< 0 or less: an empty place.
    ByPlace cardHps = ByPlace::full();
    ByPlace cardSkillIds = ByPlace::full(); ///< Each card's fourth skill.

    void fields(auto& io) { io(unused1, bossHeroId, unused2, cardDefIds, cardHps, cardSkillIds); }
};

/// An answer whose success would be reported: a body without its result is dropped rather than read as success.
struct RichmanResultBody {
    E_Richman_RES result = E_Richman_RES::Ok;

    void fields(auto& io) { io(result, wire::required); }
};

/// A purchase answered by asking for the shop again: a body too short for its result still asks.
struct RichmanPurchaseBody {
    E_Richman_RES result = E_Richman_RES::Ok;
    int32_t unused = 0;
    std::vector<RewardItem> rewards;

    void fields(auto& io) { io(result, unused, wire::streamList(rewards)); }
};

struct MsgRichmanAwardCfgReq : Message<MsgRichmanAwardCfgReq, 7334> {};

struct MsgRichmanAwardCfgRes : Message<MsgRichmanAwardCfgRes, 7335> {
    std::vector<RankAward> rankAwards;
    std::vector<RankAward> floorAwards;

    // The first list is cut at the cap because another one follows it: entries announced beyond
    // the cap count as not there, so floorAwards starts right behind those that are kept.
    void fields(auto& io) { io(wire::cutList(rankAwards, wire::kStreamListCap), wire::streamList(floorAwards)); }
};

struct MsgRichmanGetAwardReq : Message<MsgRichmanGetAwardReq, 7336> {
    // Matches the two lists of MsgRichmanAwardCfgRes: 0 claims from rankAwards, 1 from
    // floorAwards.
    int32_t awardType = 0; ///< 0 for the rank, 1 for the floor.

    void fields(auto& io) { io(awardType); }
};

struct MsgRichmanGetAwardRes : Message<MsgRichmanGetAwardRes, 7337> {
    E_Richman_RES result = E_Richman_RES::Ok;
    int32_t unused = 0;

    // The marker comes after both values, so a body that holds the result but ends before the
    // second one is dropped as well.
    void fields(auto& io) { io(result, unused, wire::required); }
};

struct MsgRichmanRankListReq : Message<MsgRichmanRankListReq, 7338> {};

struct MsgRichmanRankListRes : Message<MsgRichmanRankListRes, 7339> {
    int32_t myRank = 0;
    std::vector<TowerUserRankInfo> ranks;

    // The own rank has to be there, while the marker demands nothing of the list behind it.
    void fields(auto& io) { io(myRank, wire::required, wire::streamList(ranks)); }
};

struct MsgRichmanShopInfoReq : Message<MsgRichmanShopInfoReq, 7355> {};

struct MsgRichmanShopInfo : Message<MsgRichmanShopInfo, 7356>, RichmanResultBody {
    int64_t nextRefreshTime = 0;
    FixedArray<SecretShopSlot, 20> slots;

    void fields(auto& io) {
        // The inherited fields() is hidden by this one and has to be called by name. It goes first
        // because the result leads the body, and it brings its own marker along.
        RichmanResultBody::fields(io);
        io(nextRefreshTime, slots);
    }
};

struct MsgRichmanShopBuyReq : Message<MsgRichmanShopBuyReq, 7357> {
    int32_t slotIndex = 0;

    void fields(auto& io) { io(slotIndex); }
};

struct MsgRichmanShopBuyRes : Message<MsgRichmanShopBuyRes, 7358>, RichmanPurchaseBody {};

struct MsgRichmanShopRefreshReq : Message<MsgRichmanShopRefreshReq, 7359> {};

struct MsgRichmanShopRefreshRes : Message<MsgRichmanShopRefreshRes, 7360>, RichmanResultBody {};

struct MsgRichmanItemPromp : Message<MsgRichmanItemPromp, 7363> {
    int32_t unused = 0;
    std::vector<RewardItem> rewards;

    void fields(auto& io) { io(unused, wire::streamList(rewards)); }
};

struct MsgRichmanCellShopListReq : Message<MsgRichmanCellShopListReq, 7365> {};

struct MsgRichmanCellShopListRes : Message<MsgRichmanCellShopListRes, 7366> {
    int32_t userStatus = 0;
    int32_t actionStatus = 0;
    std::vector<SecretShopSlot> slots;

    // The same slot type as in MsgRichmanShopInfo, but here as a counted, packed list instead of a
    // fixed block of 20, so the two layouts cannot stand in for each other.
    void fields(auto& io) { io(userStatus, actionStatus, wire::streamList(slots, wire::packed)); }
};

struct MsgRichmanCellShopBuyReq : Message<MsgRichmanCellShopBuyReq, 7367> {
    int32_t slotIndex = 0;

    void fields(auto& io) { io(slotIndex); }
};

struct MsgRichmanCellShopBuyRes : Message<MsgRichmanCellShopBuyRes, 7368>, RichmanResultBody {
    int32_t slotIndex = 0;
    int32_t rewardKind = 0;
    int32_t itemId = 0;
    int32_t count = 0;

    void fields(auto& io) {
        RichmanResultBody::fields(io);
        // These four come after the marker in the base, so they are not demanded. The result
        // should be looked at before they are used.
        io(slotIndex, rewardKind, itemId, count);
    }
};

struct MsgRichmanBossInfoReq : Message<MsgRichmanBossInfoReq, 7369> {};

struct MsgRichmanBossInfoRes : Message<MsgRichmanBossInfoRes, 7370> {
    int32_t unused1 = 0;
    int32_t unused2 = 0;
    PlayerCombatDataEx4 bossData;
    RichmanBossLineup lineup;
    int32_t bossMaxHp = 0;
    int32_t bossHp = 0;
    int32_t unused3 = 0;

    // The unused values hold their places on the wire: without the first two, bossData would be
    // read 8 bytes too early.
    void fields(auto& io) { io(unused1, unused2, bossData, lineup, bossMaxHp, bossHp, unused3); }
};

struct MsgRichmanTempleAward : Message<MsgRichmanTempleAward, 7371> {
    // Seat 1 is the own player's, so a message that leaves this at its default tells of an own
    // visit.
    int16_t ownerUser = 1;
    int32_t num = 0;        ///< The amount shown with another user's visit.
    // A 3 followed by a 5 gives 3 + 5 * 10 = 53. Taking the remainder by 10 and then dividing by
    // 10 yields the dice in the order they fell.
    int32_t diceResult = 0; ///< A decimal digit for each die, the first in the units.
    std::vector<RewardItem> rewards;

    void fields(auto& io) { io(ownerUser, num, diceResult, wire::streamList(rewards)); }
};

struct MsgRichmanCellBossRefreshReq : Message<MsgRichmanCellBossRefreshReq, 7373> {};

// Brings the new boss's combat data only. The line-up and hit points come with
// MsgRichmanBossInfoRes.
struct MsgRichmanCellBossRefreshRes : Message<MsgRichmanCellBossRefreshRes, 7374> {
    int32_t unused1 = 0;
    PlayerCombatDataEx4 bossData;
    int32_t unused2 = 0;

    void fields(auto& io) { io(unused1, bossData, unused2); }
};

struct MsgRichmanGameShopInfoReq : Message<MsgRichmanGameShopInfoReq, 7391> {};

struct MsgRichmanGameShopInfo : Message<MsgRichmanGameShopInfo, 7392> {
    int32_t unused = 0;
    // A mask of 5, binary 101, marks items 0 and 2. The bit goes by the place in items, not by
    // itemId, and an int32 has room for 32 of them.
    int32_t soldMask = 0; ///< Bit i stands for item i.
    int64_t lastRefreshTime = 0;
    std::vector<RICHMAN_SHOP_ITEM> items;

    void fields(auto& io) { io(unused, soldMask, lastRefreshTime, wire::streamList(items)); }
};

struct MsgRichmanGameShopBuyReq : Message<MsgRichmanGameShopBuyReq, 7393> {
    // Names the item itself, unlike the slotIndex of the other two shops, so it does not serve as
    // a bit number for soldMask.
    int32_t itemId = 0;

    void fields(auto& io) { io(itemId); }
};

struct MsgRichmanGameShopBuyRes : Message<MsgRichmanGameShopBuyRes, 7394>, RichmanPurchaseBody {};

struct MsgRichmanGameShopRefreshReq : Message<MsgRichmanGameShopRefreshReq, 7395> {};

struct MsgRichmanGameShopRefreshRes : Message<MsgRichmanGameShopRefreshRes, 7396>, RichmanResultBody {};

} // namespace qf
