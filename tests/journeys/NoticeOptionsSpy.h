#pragma once

#include "game/common/model/Prompts.h"
#include "timeline/TimeLine.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qf {

/// Passes every word to the player on to the boxes, and keeps how each notice was to be shown.
class NoticeOptionsSpy final : public Prompts {
public:
    explicit NoticeOptionsSpy(Prompts& boxes) : m_boxes(boxes) { Prompts::connect(this); }
    ~NoticeOptionsSpy() override { Prompts::connect(&m_boxes); }
    NoticeOptionsSpy(const NoticeOptionsSpy&) = delete;
    NoticeOptionsSpy& operator=(const NoticeOptionsSpy&) = delete;

    /// Whether each notice slid in and kept the marks of doubled rewards, in the order they were announced.
    std::vector<std::pair<bool, bool>> shownAs;
    /// The message of each "please wait" dialog, in the order they were shown.
    std::vector<std::string> waitingMessages;

    void announce(RewardNotice reward, const RewardShowOptions& options) override {
        shownAs.emplace_back(options.slideIn, options.keepDoubles);
        m_boxes.announce(std::move(reward), options);
    }
    void clearDoubles() override { m_boxes.clearDoubles(); }
    void markDoubles(const DoubledRewards& marks) override { m_boxes.markDoubles(marks); }
    void ask(const Question& question, const Callback<const MsgBoxEvent&>& onAnswer) override {
        m_boxes.ask(question, onAnswer);
    }
    void confirm(std::string text, const Callback<>& onYes, const ConfirmOptions& options) override {
        m_boxes.confirm(std::move(text), onYes, options);
    }
    void alert(std::string text, const Callback<>& onClosed) override { m_boxes.alert(std::move(text), onClosed); }
    std::unique_ptr<TimeLine> toast(std::string text) override { return m_boxes.toast(std::move(text)); }
    bool showWaiting(const ProgressDialog& options) override {
        waitingMessages.push_back(options.message);
        return m_boxes.showWaiting(options);
    }
    bool hideWaiting() override { return m_boxes.hideWaiting(); }
    void setWaitingMessage(std::string_view message) override { m_boxes.setWaitingMessage(message); }
    void showLoadingStatus(LoadingStatus status) override { m_boxes.showLoadingStatus(status); }

private:
    Prompts& m_boxes;
};

} // namespace qf
