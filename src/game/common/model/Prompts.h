#pragma once

#include "base/Translate.h"
#include "base/events/Callback.h"
#include "game/common/model/LoadingStatus.h"
#include "game/common/model/Question.h"
#include "game/common/model/ResultText.h"
#include "game/common/model/RewardNotice.h"

#include <memory>

// The everyday ways of telling and asking the player, for the model and the views alike. A `text` is translated rich
// text; a `key` is not yet.

namespace qf {

class TimeLine;

/// How `confirm` asks. An empty text stands for the usual one. Every answer but Yes means No: the No button, the close
/// button and the back key alike.
struct ConfirmOptions {
    std::string title;
    std::string yesText;
    std::string noText;
    /// False for a question that stands alone, without a title.
    bool titled = true;
    /// False offers Yes without No.
    bool noButton = true;
    /// The close button in the box's corner as well.
    bool closeButton = false;
    Callback<> onNo;
    /// A later question took the box before the player answered. Without it, that counts as No.
    Callback<> onReplaced;
};

/// How the "please wait" dialog shows.
struct ProgressDialog {
    bool dimBackground = false;
    /// Seconds until the indicator shows. Touches are blocked at once.
    float delay = 0;
    /// Shown outside production only. Never a URL with a query, nor a credential.
    std::string message;
};

/// Where the game's words to the player go. The views supply the boxes behind it, and app/ connects them at start-up;
/// until then nothing is shown, so rules and handlers run without a window.
class Prompts {
public:
    virtual ~Prompts() = default;

    /// The one that is connected, or else one that shows nothing. Never null.
    static Prompts& get();
    /// Null disconnects the views.
    static void connect(Prompts* views);

    /// A notice that waits its turn in the queue of boxes.
    virtual void announce(RewardNotice reward, const RewardShowOptions& options) = 0;
    /// Drops the marks of doubled rewards that a handler set for the notice before this one.
    virtual void clearDoubles() = 0;
    /// Marks what the notices from now on show as doubled, until one that does not keep them has been shown.
    virtual void markDoubles(const DoubledRewards& marks) = 0;
    /// Asks at once; a later question replaces one that is still open, whose asker hears Close, marked `replaced`.
    virtual void ask(const Question& question, const Callback<const MsgBoxEvent&>& onAnswer) = 0;
    virtual void confirm(std::string text, const Callback<>& onYes, const ConfirmOptions& options) = 0;
    virtual void alert(std::string text, const Callback<>& onClosed) = 0;
    /// A notice that is a step of a flow: it ends when the notice is dismissed.
    virtual std::unique_ptr<TimeLine> toast(std::string text) = 0;

    /// The "please wait" dialog. Shows do not nest: a second one only replaces the message, and answers false.
    virtual bool showWaiting(const ProgressDialog& options) = 0;
    virtual bool hideWaiting() = 0;
    virtual void setWaitingMessage(std::string_view message) = 0;
    /// The milestone that the loading screen's bar shows.
    virtual void showLoadingStatus(LoadingStatus status) = 0;
};

/// Marks what the notices announced while it lives show as doubled. Each notice queues with the marks it was
/// announced under, so the marks of one answer end with it: a gain told of later, by someone else, shows none.
///
///     const DoubledNotices doubles({.cash = answer.cashDoubled != 0});
///     announce(AmountTip{.type = TipType::Cash, .amount = answer.cash}, {.keepDoubles = true});
class DoubledNotices {
public:
    explicit DoubledNotices(const DoubledRewards& marks) { Prompts::get().markDoubles(marks); }
    ~DoubledNotices() { Prompts::get().clearDoubles(); }
    DoubledNotices(const DoubledNotices&) = delete;
    DoubledNotices& operator=(const DoubledNotices&) = delete;
};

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

/// Asks at once: confirm(tr("SELL_SURE"), {this, &PanelSell::sell}). Nobody else hears the answer, and a caller that
/// has been destroyed does not. A later question replaces one that is still open, which then counts as No.
void confirm(std::string text, const Callback<>& onYes, const ConfirmOptions& options = {});

/// A message with an OK button, shown at once. `onClosed` also follows the back key.
void alert(std::string text, const Callback<>& onClosed = {});

/// The general question, for answers beyond yes and no:
///
///     ask({.message = tr("KEY"), .buttons = MsgBoxEvent::Yes | MsgBoxEvent::No | MsgBoxEvent::Close},
///         {this, &HandlerX::onAnswer});
void ask(const Question& question, const Callback<const MsgBoxEvent&>& onAnswer = {});

} // namespace qf
