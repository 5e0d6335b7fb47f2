#pragma once

#include "game/common/model/Prompts.h"
#include "timeline/TimeLine.h"

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace qf {

/// Shows nothing and keeps what the game told the player, for tests of rules and handlers:
///
///     RecordingPrompts prompts;
///     Prompts::connect(&prompts);
///     ...
///     EXPECT_THAT(prompts.texts(), ElementsAre("TOWER_C_FAIL_DONE"));
///
/// Questions get no answer and the waiting dialog always shows.
class RecordingPrompts final : public Prompts {
public:
    /// Every notice announced, in order.
    std::vector<RewardNotice> notices;
    /// The texts of confirmations and alerts, in order.
    std::vector<std::string> shown;
    /// The options of each confirmation, in order.
    std::vector<ConfirmOptions> confirmed;
    /// The marks of doubled rewards in force, and those each notice was announced under.
    DoubledRewards doubles;
    std::vector<DoubledRewards> marksOf;
    /// How each notice was to be shown.
    std::vector<RewardShowOptions> optionsOf;

    /// The texts of the text notices only.
    std::vector<std::string> texts() const {
        std::vector<std::string> result;
        for (const auto& notice : notices)
            if (const auto* text = std::get_if<TextTip>(&notice))
                result.push_back(text->text);
        return result;
    }

    /// Each notice as one line: a text as it stands, the others as "tip 3 1001x2", "amount 2 40", "coins 50" ...
    std::vector<std::string> described() const {
        std::vector<std::string> result;
        for (const auto& notice : notices)
            result.push_back(std::visit([](const auto& tip) { return describe(tip); }, notice));
        return result;
    }

    void announce(RewardNotice reward, const RewardShowOptions& options) override {
        notices.push_back(std::move(reward));
        optionsOf.push_back(options);
        marksOf.push_back(doubles);
    }
    void clearDoubles() override { doubles = {.ore = doubles.ore}; }
    void markDoubles(const DoubledRewards& marks) override { doubles = marks; }
    void ask(const Question& /*question*/, const Callback<const MsgBoxEvent&>& /*onAnswer*/) override {}
    void confirm(std::string text, const Callback<>& /*onYes*/, const ConfirmOptions& options) override {
        shown.push_back(std::move(text));
        confirmed.push_back(options);
    }
    void alert(std::string text, const Callback<>& /*onClosed*/) override { shown.push_back(std::move(text)); }
    std::unique_ptr<TimeLine> toast(std::string /*text*/) override { return nullptr; }
    bool showWaiting(const ProgressDialog& /*options*/) override { return true; }
    bool hideWaiting() override { return true; }
    void setWaitingMessage(std::string_view /*message*/) override {}
    void showLoadingStatus(LoadingStatus /*status*/) override {}

private:
    static std::string describe(const TextTip& tip) { return tip.text; }
    static std::string describe(const RewardTip& tip) {
        return "tip " + std::to_string(static_cast<int>(tip.type)) + " " + std::to_string(tip.id) + "x" +
               std::to_string(tip.count);
    }
    static std::string describe(const CoinsAndExpTip& tip) {
        return tip.coins == 0 && tip.experience > 0 ? "exp " + std::to_string(tip.experience)
                                                    : "coins " + std::to_string(tip.coins);
    }
    static std::string describe(const CoinOrExpTip& tip) { return "exp " + std::to_string(tip.experience); }
    static std::string describe(const AmountTip& tip) {
        return "amount " + std::to_string(static_cast<int>(tip.type)) + " " + std::to_string(tip.amount);
    }
    static std::string describe(const ItemTip& tip) { return "item " + std::to_string(tip.id) + " " + tip.mode; }
    static std::string describe(const AutoCloseTip& tip) { return tip.title; }
};

} // namespace qf
