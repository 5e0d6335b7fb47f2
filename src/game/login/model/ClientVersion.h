#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace qf {

/// The first three numbers of a version name such as "1.4.2". A missing one is 0.
struct ClientVersion {
    std::array<int, 3> parts{};

    explicit ClientVersion(std::string_view name);

    /// As the game server wants it: 3.5.2 is 30502.
    int32_t getCode() const;
    auto operator<=>(const ClientVersion&) const = default;
};

bool isNewerVersion(std::string_view current, std::string_view other);

} // namespace qf
