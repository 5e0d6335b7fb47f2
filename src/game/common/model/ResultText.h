#pragma once

#include <cstddef>
#include <string_view>
#include <type_traits>

namespace qf {

/// A row of a table from a server's result codes to catalog keys. See `noticeResult`.
template <class Result>
struct ResultText {
    Result result;
    std::string_view key;
};

template <class Result, size_t Count>
constexpr std::string_view findResultKey(const ResultText<Result> (&table)[Count], std::type_identity_t<Result> result,
                                         std::string_view otherwise = {}) {
    for (const auto& row : table) {
        if (row.result == result)
            return row.key;
    }
    return otherwise;
}

} // namespace qf
