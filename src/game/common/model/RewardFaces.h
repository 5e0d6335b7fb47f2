#pragma once

#include "protocol/records/Kinds.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace qf {

/// One reward, as a reward button is told of it.
struct RewardData {
    static constexpr int32_t kNoExtra = -1;

    ERewardItemType type = ERewardItemType::Nothing;
    int32_t count = 0;
    int32_t id = 0;
    /// Any value makes a card pack one that can be previewed.
    int32_t extra = kNoExtra;
    /// A press is raised as the button's own click, and opens no detail view.
    bool notify = false;
    bool showCount = true;
    /// Replaces the usual tip.
    std::string text;
    /// Of a card pack.
    std::string icon;
};

/// How a reward looks on a plain button. Whatever is empty is not drawn.
struct RewardFace {
    /// Also its tip.
    std::string name;
    std::string icon;
    std::string iconStyle;
    std::string qualityFrame;
    std::string badge;
    /// Of equipment: 0 to 5.
    int quality = 0;
    /// Drawn larger, and without the button's frame.
    bool isBare = false;
};

/// The faces of all kinds of reward. The module that owns a kind's definitions supplies its faces:
///
///     RewardFaces::getInstance()->supply({ERewardItemType::Gem, ERewardItemType::GemPiece}, findGemFace);
class RewardFaces {
public:
    /// Nothing for an id that the table lacks.
    using Supplier = std::function<std::optional<RewardFace>(int id)>;

    static RewardFaces* getInstance();

    void supply(std::initializer_list<ERewardItemType> kinds, const Supplier& supplier);
    std::optional<RewardFace> findSupplied(ERewardItemType kind, int id) const;

    /// Nothing if the button should be hidden. For cards and heroes this is what stands in for their portraits.
    std::optional<RewardFace> describe(const RewardData& reward) const;

private:
    std::map<ERewardItemType, Supplier> m_suppliers;
};

} // namespace qf
