#pragma once

#include "protocol/records/Kinds.h"

#include <memory>
#include <set>
#include <vector>

namespace qf {

/// The cards and heroes picked in the mix screen's slots, so that none is picked for two slots. It lives while the
/// mix screen does. A kind other than card or hero has no set: nothing is in it, and nothing goes in.
class FilterSelectedCard {
public:
    static void initialize();
    static void terminate();
    /// Null outside initialize and terminate.
    static FilterSelectedCard* getInstance();

    bool isMixMatInstId(ERewardItemType kind, int32_t id) const;
    /// False, changing nothing, when the id is picked already.
    bool setMixMatInstId(ERewardItemType kind, int32_t id);
    void eraseMixMatInstId(ERewardItemType kind, int32_t id);
    /// Appends to `out`, in their order, the ids of `in` that are not picked.
    void filterMixMatInstId(ERewardItemType kind, std::vector<int32_t>& out, const std::vector<int32_t>& in) const;
    void clearMixMatInstId();

private:
    std::set<int32_t>* setOf(ERewardItemType kind);
    const std::set<int32_t>* setOf(ERewardItemType kind) const;

    std::set<int32_t> m_cards;
    std::set<int32_t> m_heroes;

    static std::unique_ptr<FilterSelectedCard> s_instance;
};

} // namespace qf
