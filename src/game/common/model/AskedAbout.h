#pragma once

#include "game/common/model/Prompts.h"

#include <functional>
#include <optional>

namespace qf {

/// What a row's question is about, held from the tap until the answer. Lists refill their rows in place, so a reused
/// row may show another record by the time the answer comes: the answer acts on what is held here, and one that buys
/// or spends acts only while the row still shows the same thing.
///
///     void onBtnBuy() { m_asked.hold(m_item); confirm(text, {this, &Row::buy}); }
///     void buy() { if (m_asked.isStillShown(m_item)) send(m_asked.held().id); }
template <class Record>
class AskedAbout {
public:
    /// Holds what the row shows as it asks; a later question of the row replaces it.
    const Record& hold(const Record& shown) { return m_record.emplace(shown); }

    /// What the last question was about; a default record before any.
    const Record& held() const { return m_record ? *m_record : kNone; }

    /// True while the row still shows what it asked about, by `same`. Otherwise the player hears that the goods have
    /// changed, and the answer sends nothing.
    template <class Same = std::equal_to<>>
    bool isStillShown(const Record& shown, Same same = {}) const {
        return isStillShown(&shown, same);
    }
    /// As above, for a row that may show nothing by then (null).
    template <class Same = std::equal_to<>>
    bool isStillShown(const Record* shown, Same same = {}) const {
        if (m_record && shown && same(*m_record, *shown))
            return true;
        notice("MALL_ITEM_CHANGED");
        return false;
    }

private:
    static inline const Record kNone{};
    std::optional<Record> m_record;
};

} // namespace qf
