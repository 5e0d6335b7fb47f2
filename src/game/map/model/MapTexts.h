#pragma once

#include "game/map/model/MapRecords.h"

#include <optional>
#include <span>

// A level's conditions and rewards as translated rich text. The race dungeon words its conditions this way too.

namespace qf {

using PassConditions = std::span<const AREA_PASS_CONDITION_tag>;

struct PassResultDesc {
    std::string text;
    bool isAllMet = true;
};

/// Nothing for a type that has no text.
std::optional<std::string> formatSingleCondition(const AREA_PASS_CONDITION_tag& condition);
/// A line for each condition, or "Victory".
std::string formatPassConditionDesc(PassConditions conditions);

/// A condition that the results do not mention counts as met.
bool checkPassResult(AREA_PASS_CONDITION_TYPE type, std::span<const AreaPassRs> results);
/// The same lines, each marked as met or not. There are no more of them than results.
PassResultDesc formatPassResultDesc(PassConditions conditions, std::span<const AreaPassRs> results);

std::string formatPassRewardDesc(std::span<const DROP_EXPLAIN> drops);
std::string formatPassRewardDesc(const EXTRA_REWARD& reward);

} // namespace qf
