#pragma once

#include "base/Translator.h"

#include <vector>

namespace qf {

/// While it exists, the player's language has these texts and no others:
///
///     const TestCatalog catalog{{"LEVEL_#0", "Level #0"}};
class TestCatalog {
public:
    using Entry = std::pair<std::string_view, std::string_view>;

    TestCatalog(std::initializer_list<Entry> entries);
    ~TestCatalog();

    /// The keys that were asked for in vain, in order.
    const std::vector<std::string>& missingKeys() const { return m_missingKeys; }

    /// The bytes of a .mo file with these entries.
    static std::string compile(std::initializer_list<Entry> entries);

private:
    Translator m_previous;
    std::vector<std::string> m_missingKeys;
};

} // namespace qf
