/*
 * Splits version names into numbers and compares them from the first part on, so that "1.10.0" is
 * newer than "1.9.9".
 */
#include "game/login/model/ClientVersion.h"

#include "base/StringUtil.h"

namespace qf {

ClientVersion::ClientVersion(std::string_view name) {
    for (size_t index = 0; index < parts.size(); ++index)
        parts[index] = StringUtil::getVersionPart(name, index);
}

int32_t ClientVersion::getCode() const {
    // Each part has two decimal digits to itself, so it must stay below 100.
    constexpr int64_t kPartBase = 100;
    return static_cast<int32_t>((parts[0] * kPartBase + parts[1]) * kPartBase + parts[2]);
}

bool isNewerVersion(std::string_view current, std::string_view other) {
    return !other.empty() && ClientVersion(current) < ClientVersion(other);
}

} // namespace qf
