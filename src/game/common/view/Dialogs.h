#pragma once

#include "base/Translate.h"
#include "base/events/Callback.h"
#include "game/common/model/ResultText.h"
#include "game/common/model/RewardNotice.h"

// The everyday ways of telling and asking the player. A `text` is translated rich text; a `key` is not yet.

namespace qf {

/// Tells of a reward, in its turn: announce(RewardTip{.type = TipType::Card, .id = cardId, .count = 1}).
void announce(RewardNotice reward, const RewardShowOptions& options = {});

/// A short message that waits its turn in the queue of boxes. A tap dismisses it.
void noticeText(std::string text, const RewardShowOptions& options = {});

/// notice("BAG_FULL"), notice("NEED_LEVEL_#0", level). The values cannot add markup.
template <class... Values>
void notice(std::string_view key, const Values&... values) {
    noticeText(trMarkup(key, values...));
}

/// Shows the table's text for a result, or else `otherwise`. False if there was nothing to show.
///
///     constexpr ResultText<SellResult> kRefusals[] = {{SellResult::Locked, "SELL_LOCKED"}, ...};
///     if (noticeResult(kRefusals, answer.result))
///         return;
template <class Result, size_t Count>
bool noticeResult(const ResultText<Result> (&table)[Count], std::type_identity_t<Result> result,
                  std::string_view otherwise = {}) {
    const std::string_view key = findResultKey(table, result, otherwise);
    if (!key.empty())
        notice(key);
    return !key.empty();
}

/// An empty text stands for the usual one.
struct ConfirmOptions {
    std::string title;
    std::string yesText;
    std::string noText;
    /// Also for the back key.
    Callback<> onNo;
};

/// Asks at once: confirm(tr("SELL_SURE"), {this, &PanelSell::sell}). Nobody else hears the answer, and a caller that
/// has been destroyed does not. A later question replaces one that is still open.
void confirm(std::string text, const Callback<>& onYes, const ConfirmOptions& options = {});

/// A message with an OK button, shown at once. `onClosed` also follows the back key.
void alert(std::string text, const Callback<>& onClosed = {});

} // namespace qf
