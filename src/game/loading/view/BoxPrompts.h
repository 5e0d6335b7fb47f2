#pragma once

#include "game/common/model/Prompts.h"

namespace qf {

/// Tells and asks the player with the game's boxes: the reward box and its queue, the common question box, the
/// "please wait" dialog and the loading screen's bar.
class BoxPrompts final : public Prompts {
public:
    /// Never destroyed.
    static BoxPrompts* getInstance();

    void announce(RewardNotice reward, const RewardShowOptions& options) override;
    void clearDoubles() override;
    void markDoubles(const DoubledRewards& marks) override;
    void ask(const Question& question, const Callback<const MsgBoxEvent&>& onAnswer) override;
    void confirm(std::string text, const Callback<>& onYes, const ConfirmOptions& options) override;
    void alert(std::string text, const Callback<>& onClosed) override;
    std::unique_ptr<TimeLine> toast(std::string text) override;

    bool showWaiting(const ProgressDialog& options) override;
    bool hideWaiting() override;
    void setWaitingMessage(std::string_view message) override;
    void showLoadingStatus(LoadingStatus status) override;
};

} // namespace qf
