#pragma once

#include "protocol/records/Kinds.h"

#include <cstddef>
#include <cstdint>

namespace qf {

/// Where a message stands in a list that is sent in several. Some messages carry it as one byte.
enum class BatchMarker : int32_t { First = 0, Middle = 1, Last = 2 };

/// A result of which the client only asks whether it is a success.
enum class PlainResult : int32_t { Ok = 0, Failed = 1 };

struct KEY_VAL {
    static constexpr size_t kWireSize = 8;

    int32_t key = 0;
    int32_t value = 0;

    bool operator==(const KEY_VAL&) const = default;
    void fields(auto& io) { io(key, value); }
};

struct KEY_I64_BY_I64 {
    static constexpr size_t kWireSize = 16;

    int64_t key = 0;
    int64_t value = 0;

    bool operator==(const KEY_I64_BY_I64&) const = default;
    void fields(auto& io) { io(key, value); }
};

struct RewardItem {
    static constexpr size_t kWireSize = 12;

    ERewardItemType kind{};
    int32_t id = 0; ///< The definition of the item, card or hero.
    int32_t count = 0;

    bool operator==(const RewardItem&) const = default;
    void fields(auto& io) { io(kind, id, count); }
};

} // namespace qf
