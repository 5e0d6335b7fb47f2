#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace qf {

/// What differs of a crusade copy from the card or hero that it copies.
struct CrusadeWound {
    int32_t hp = 0; ///< 0: dead.
    int64_t deathTime = 0;
};

using CrusadeCopyKey = std::pair<bool, int32_t>; ///< Whether a card, and its id.

/// What the crusade knows of one player: the chain's progress, the copies that are hurt or dead, and the store.
struct CrusadeState {
    static constexpr int32_t kFirstNode = 1;
    static constexpr size_t kStoreSlots = 6;
    /// The sandbox's day never turns: once used up, the reset stays locked.
    static constexpr int32_t kResetsADay = 1;

    int32_t currentNode = kFirstNode; ///< The next adversary; the nodes below it are beaten.
    uint32_t openedBoxes = 0;
    int32_t resetsLeft = kResetsADay;
    std::map<CrusadeCopyKey, CrusadeWound> wounds;
    std::vector<bool> sold = std::vector<bool>(kStoreSlots, false);
    int64_t refreshTime = 0; ///< Of the store, in server time.
    /// The fallen and the hurt of a new account, and the store's first stock, are given on its first visit.
    bool isFurnished = false;
};

} // namespace qf
