#pragma once

#include "game/activity/model/ActivityRecords.h"

#include <string>
#include <string_view>
#include <vector>

// What the trader's box shows of his favour and his orders, on plain values.

namespace qf::TraderRules {

/// The favour level that the points stand in, and the bar's maximum there.
struct FavorLevel {
    std::string_view nameKey;
    int32_t maximum = 0;
};
/// The first level whose threshold is above the points; past the last one the bar is full at the points themselves.
FavorLevel favorLevel(const std::vector<MsgMysteryCfgRes::FavorLevel>& levels, int32_t points);

/// The multiple that favour rewards get, and the order's line about it (empty for none).
struct OrderBonus {
    int32_t multiple = 1;
    std::string_view textKey;
};
OrderBonus orderBonus(bool anyCelebrates, bool firstOrderUsed, int32_t celebrationMultiple, int32_t firstOrderMultiple);
bool anyCelebrates(const std::vector<SC_MYSTERY_ORDER>& orders);

/// An order's content, in the order its list shows it: the cells of items, the text lines, then the plain rewards.
struct OrderContent {
    std::vector<RewardItem> cells;
    std::vector<std::string> texts; ///< Translated and filled.
    std::vector<RewardItem> lines;
};
/// Entries kind,payload joined by |: kind 0 is key:argument:argument, any other type_id_count.
OrderContent parseContent(std::string_view text);
/// The kinds that are shown as a reward cell; the others become a line with an icon and a count.
bool isCellKind(ERewardItemType kind);

/// A rebate in hundredths, as the text shows it: 2.50, or 3 when it is whole.
std::string rebateText(int32_t rebate);

/// The tag over an order: shown for the bonus and hot products, and for every product until the first recharge.
struct Tag {
    bool shown = false;
    std::string_view textKey;
};
Tag tag(int32_t productFlag, bool hasRecharged);

/// The trader's picture on the lobby's button, which changes with his stage.
std::string lobbyPicture(int32_t stage);

} // namespace qf::TraderRules
