#pragma once

#include "protocol/messages/Mine.h"

#include <array>
#include <vector>

namespace qf {

class Sandbox;

/// The mine of one player: three paths of 24 positions whose digs cost energy or diamonds, the player's place on
/// each, the rewards of the last dig, and an ore store whose goods cost ore score.
struct SandboxMine {
    static constexpr int32_t kEntrances = 3;
    static constexpr int32_t kPositions = 24;
    /// Each box position shows a preview of its own.
    static constexpr int32_t kBigBoxPosition = 12;

    int32_t token = 7;
    std::array<int32_t, kEntrances> positions{1, 1, 1};
    std::array<MINE::Cells, kEntrances> paths{};
    MINE::RewardPreviews previews;
    bool isFurnished = false;
    /// What a dig's rewards sell for.
    int32_t saleScore = 0;
    /// The card and gold of the last dig, which a sale takes back.
    std::vector<RewardItem> lastRewards;
    int32_t lastCardId = 0;
    std::vector<SecretShopSlot> goods;
    int64_t eventDoubleEnd = 0;
};

SandboxMine& mineOf(Sandbox& sandbox);
/// The positions 25 to 30 of an entrance, as the event adds them.
MsgMineEventPasv addedOre(int32_t entrance);

} // namespace qf
