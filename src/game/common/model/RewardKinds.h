#pragma once

#include "protocol/records/Kinds.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <string>

namespace qf {

/// The name and the icon of every kind of reward. Amounts, such as gold, have theirs in the table here; for things
/// with definitions of their own, such as cards, the module that owns the definitions supplies them:
///
///     RewardKinds::getInstance()->supply({ERewardItemType::Gem, ERewardItemType::GemPiece}, {.name = gemName});
class RewardKinds {
public:
    /// Each takes a definition's id, and answers nothing for one that it does not know. Either may be left out.
    struct Supplier {
        std::function<std::string(int id)> name;
        std::function<std::string(int id)> icon;
    };

    static RewardKinds* getInstance();

    /// Replaces an earlier supplier of those kinds.
    void supply(std::initializer_list<ERewardItemType> kinds, const Supplier& supplier);

    /// Translated; empty for a kind without a name.
    std::string getName(ERewardItemType kind, int id = 0) const;
    /// A piece; empty for a kind without an icon. The id 0 stands for any card, hero or artifact.
    std::string getIcon(ERewardItemType kind, int id = 0) const;

private:
    std::map<ERewardItemType, Supplier> m_suppliers;
};

} // namespace qf
