#pragma once

#include "game/common/model/ConfigTable.h"

#include <set>
#include <string>

namespace qf {

/// The forbidden words. Matching is case-sensitive, and positions count UTF-16 units.
class FilterCharConfig : public ConfigTable<FilterCharConfig> {
public:
    QF_RTTI(FilterCharConfig, IBaseConfig);

    static constexpr int kClean = -1;

    bool initialize() override;
    /// Loaded once, the table stays until the process ends.
    void terminate() override {}

    /// The position of a word that is forbidden in chat or in names, or kClean.
    int filterName(std::string_view text) const;
    /// The position of a word that is forbidden in chat, or kClean.
    int filterChat(std::string_view text) const;
    /// Masks every chat word of the text with asterisks, in place, and returns a copy of the masked text.
    std::string replaceWords(std::string& text) const;

private:
    std::set<std::u16string> m_chatWords;
    std::set<std::u16string> m_nameWords;
};

} // namespace qf
