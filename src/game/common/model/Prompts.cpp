
/*
 * Routes messages and questions to whichever Prompts object is connected, or to one that shows
 * nothing. The free functions keep no state and fetch the object anew on each call, so a connect
 * takes effect from the next call on.
 */
#include "game/common/model/Prompts.h"

#include "timeline/TimeLine.h"

namespace qf {
namespace {

/// Before the views are connected, and in tests of rules and handlers.
class SilentPrompts final : public Prompts {
public:
    void announce(RewardNotice, const RewardShowOptions&) override {}
    void clearDoubles() override {}
    void markDoubles(const DoubledRewards&) override {}
    // The callback is dropped, so while this object is in use the asker hears no answer at all,
    // not even Close.
    void ask(const Question&, const Callback<const MsgBoxEvent&>&) override {}
    void confirm(std::string, const Callback<>&, const ConfirmOptions&) override {}
    void alert(std::string, const Callback<>&) override {}
    // An empty timeline rather than null, so a flow can use the step without a check.
    std::unique_ptr<TimeLine> toast(std::string) override { return std::make_unique<TimeLine>(); }
    bool showWaiting(const ProgressDialog&) override { return false; }
    bool hideWaiting() override { return false; }
    void setWaitingMessage(std::string_view) override {}
    void showLoadingStatus(LoadingStatus) override {}
};

SilentPrompts silent;
Prompts* connected = &silent;

} // namespace

Prompts& Prompts::get() {
    return *connected;
}

// The views are not owned here: they must outlive their connection, so disconnect them with null
// before they are destroyed.
void Prompts::connect(Prompts* views) {
    connected = views ? views : &silent;
}

CatalogText::operator std::string() const {
    return tr(key);
}

void announce(RewardNotice reward, const RewardShowOptions& options) {
    Prompts::get().announce(std::move(reward), options);
}

void noticeText(std::string text, const RewardShowOptions& options) {
    announce(TextTip{.text = std::move(text)}, options);
}

void confirm(std::string text, const Callback<>& onYes, const ConfirmOptions& options) {
    Prompts::get().confirm(std::move(text), onYes, options);
}

void alert(std::string text, const Callback<>& onClosed) {
    Prompts::get().alert(std::move(text), onClosed);
}

void ask(const Question& question, const Callback<const MsgBoxEvent&>& onAnswer) {
    Prompts::get().ask(question, onAnswer);
}

} // namespace qf
