#pragma once

#include "game/common/model/Prompts.h"
#include "timeline/TimeLine.h"

#include <string>
#include <vector>

namespace qf {

/// Keeps what a handler tells the player, a line a notice: a text as it stands, any other notice as its kind and
/// numbers. Questions are answered by no one.
class RecordingPrompts final : public Prompts {
public:
    std::vector<std::string> told;

    RecordingPrompts() { Prompts::connect(this); }
    ~RecordingPrompts() override { Prompts::connect(nullptr); }
    RecordingPrompts(const RecordingPrompts&) = delete;
    RecordingPrompts& operator=(const RecordingPrompts&) = delete;

    void announce(RewardNotice reward, const RewardShowOptions& /*options*/) override {
        told.push_back(std::visit([](const auto& tip) { return describe(tip); }, reward));
    }
    void clearDoubles() override {}
    void ask(const Question& /*question*/, const Callback<const MsgBoxEvent&>& /*onAnswer*/) override {}
    void confirm(std::string /*text*/, const Callback<>& /*onYes*/, const ConfirmOptions& /*options*/) override {}
    void alert(std::string /*text*/, const Callback<>& /*onClosed*/) override {}
    std::unique_ptr<TimeLine> toast(std::string /*text*/) override { return nullptr; }
    bool showWaiting(const ProgressDialog& /*options*/) override { return true; }
    bool hideWaiting() override { return true; }
    void setWaitingMessage(std::string_view /*message*/) override {}
    void showLoadingStatus(LoadingStatus /*status*/) override {}

private:
    static std::string number(auto value) { return std::to_string(static_cast<int64_t>(value)); }
    static std::string describe(const TextTip& tip) { return tip.text; }
    static std::string describe(const RewardTip& tip) {
        return "tip " + number(tip.type) + " " + number(tip.id) + "x" + number(tip.count);
    }
    static std::string describe(const CoinsAndExpTip& tip) { return "coins " + number(tip.coins); }
    static std::string describe(const CoinOrExpTip& tip) { return "exp " + number(tip.experience); }
    static std::string describe(const AmountTip& tip) {
        return "amount " + number(tip.type) + " " + number(tip.amount);
    }
    static std::string describe(const ItemTip& tip) { return "item " + number(tip.id) + " " + tip.mode; }
    static std::string describe(const AutoCloseTip& tip) { return tip.title; }
};

} // namespace qf
