#pragma once

#include "game/activity/model/ActivityRecords.h"

#include <string_view>

// The activity handler's rules on plain values, so that a table of cases can test them without a server.

namespace qf::ActivityRules {

/// Per-entry flags come as int32 masks: entry i reads bit i modulo 32.
bool maskBit(int32_t mask, size_t index);

/// The month of a code of the form year × 100 + month.
int32_t signInMonth(int32_t monthCode);
/// A reward a day. Both lists lead with an entry that is no day's.
std::vector<KEY_VAL> signInRewards(const std::vector<int32_t>& kinds, const std::vector<int32_t>& values);
/// The kind of the next day's reward, or ERewardItemType::Nothing when the month is signed full.
int32_t nextSignInKind(const SignInState& signIn);

/// Rewards written kind_id_count|kind_id_count; a part with fewer than three fields is skipped.
std::vector<AwardBagPreviewItem> parsePreviewText(std::string_view text);
/// A milestone's keys, key:argument:argument a line and lines joined by |, as the text that the box shows.
std::string milestoneText(std::string_view keys);
/// The pictures and the sprite of a box kind; empty for a kind without art.
void dressMoneyBox(MONEY_BOX_INFO& box);
/// Whether the lobby offers the money boxes.
bool isMoneyBoxEnable(const MoneyBoxState& boxes, bool switchOn, int64_t now);
/// The first box, in ascending kind, that a recharge order fills.
const MONEY_BOX_INFO* findMoneyBoxByItem(const MoneyBoxState& boxes, int32_t productId);
/// The trader's bonus for a favour type: the base times the type's ratio in ten-thousandths.
int32_t favorAddition(const TraderState& trader, int32_t favorType);

/// Where the player stands in the consumption ranking's reward window; the first that holds wins.
enum class ConsumeAwardStatus : int32_t {
    Unranked = 0,
    Claimable = 1,
    Taken = 3,
    Running = 4,
    NotStarted = 5,
    Over = 6,
    Off = 7,
};
ConsumeAwardStatus consumeAwardStatus(const ConsumeRankingState& consume, bool switchOn, int64_t now);
const RankAward* findConsumeRankAward(const ConsumeRankingState& consume, int32_t rank);
/// The own rank, or -1 beyond the last rank that is rewarded.
int32_t consumeSelfRank(const ConsumeRankingState& consume);

/// A festival quest's state from the pieces of the server and of the player.
enum class QuestState : int32_t { Neither = -1, Claimed = 0, Claimable = 1, OwnShort = 2, ServerShort = 4 };
QuestState questState(const FestivalMultiCfg::MultiQuest& quest, int32_t serverCount, int32_t ownCount,
                      int32_t claimedMask);
/// The count of the first counter of that piece, or 0.
int32_t pieceCount(const std::vector<FestivalPieceCount>& counters, int32_t kind, int32_t defId);
/// Puts a counter in the place of the first one when that is of the same piece; changes nothing otherwise.
void updatePieceCount(std::vector<FestivalPieceCount>& counters, const FestivalPieceCount& counter);

} // namespace qf::ActivityRules
