#pragma once

#include "protocol/messages/GambleBoard.h"

#include <deque>
#include <string>
#include <vector>

// What the activity handler keeps of the gamble board: the board the server last reported, the last spin and what it
// still has to show, the winners, the jackpot and the points shop.

namespace qf {

/// The prize kinds of a board cell, which number differently from the common reward kinds.
enum class EGamebleReward : int32_t {
    Experience = 0,
    Gold = 1,
    Card = 2,
    Cash = 3,
    CardPiece = 4,
    HeroPiece = 5,
    DungeonMaterial = 6,
    Gem = 7,
    GemChip = 8,
    Hero = 9,
    Jackpot = 10,
    Bonus = 11,
    GambleScore = 12,
    Artifact = 13,
    ArtifactPiece = 14,
    ArtifactScore = 15,
};

/// What the board does for free.
enum class GambleBoardMode : int32_t { Normal = 0, Lucky = 1, Platinum = 2 };

struct GambleState {
    static constexpr int32_t kCellCount = static_cast<int32_t>(std::tuple_size_v<GambleBoardPrizes>);
    /// The bits that a mask of cells can hold.
    static constexpr int32_t kMaskBits = 32;

    using GambleResBonus = MsgRunGambleResult::GambleResBonus;
    using WinListItem = MsgGetGambleWinListResult::WinListItem;
    using BigWinList = MsgGetGambleBigWinListResult::BigWinList;

    int32_t luckyValue = 0;
    int32_t luckyMax = 0;
    int32_t spinPrice = 0;
    int32_t megaCardType = 0;
    int32_t megaPrizeTipValue = 0;
    int32_t luckyStep = 0;
    int32_t lightFlags = 0; ///< Bit i: cell i is lit.
    GambleBoardPrizes boardItems{};
    int64_t platinumStartTime = 0; ///< The platinum countdown shows only after it.
    int64_t platinumEndTime = 0;
    GambleBoardMode boardMode = GambleBoardMode::Normal;
    int32_t platinumDoneMask = 0; ///< Bit i: cell i of the platinum board is taken.
    int32_t platinumResetCost = 0;
    bool lightOpen = false;
    int64_t lightStartTime = 0;
    int64_t lightEndTime = 0;

    int32_t runResult = 0; ///< Of the last spin; 0 for one that may be played.
    bool runSuperCard = false;
    int32_t runIndex = 0;
    std::deque<GambleResBonus> bonusQueue;
    RewardItem jackpotRewardItem;
    int32_t jackpotCash = 0;

    std::vector<WinListItem> winList;
    std::vector<BigWinList> bigWinList;
    std::vector<RewardItem> lightRewardItems;
    std::vector<RewardItem> exRewardItems;
    std::vector<GambleShopItem> shopItems;

    static bool isCell(int32_t index) { return index >= 0 && index < kCellCount; }
    static bool hasBit(int32_t mask, int32_t index) { return index >= 0 && index < kMaskBits && (mask >> index & 1); }
    /// Each spin that a full lucky meter gives for free.
    bool isLuckyFull() const { return luckyValue > 0 && luckyValue == luckyMax; }
};

} // namespace qf
