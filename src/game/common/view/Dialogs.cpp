/*
 * Turns short calls into requests to two shared boxes: MsgBoxReward for rewards and short texts,
 * MsgBoxCommon for questions and alerts. Both calls return at once, and an answer comes back later
 * through the callbacks.
 */
#include "game/common/view/Dialogs.h"

#include "game/common/view/MsgBoxCommon.h"
#include "game/common/view/MsgBoxReward.h"

namespace qf {

void announce(RewardNotice reward, const RewardShowOptions& options) {
    MsgBoxReward* box = MsgBoxReward::getInstance();
    box->setupUi(std::move(reward));
    box->show(options);
}

void noticeText(std::string text, const RewardShowOptions& options) {
    announce(TextTip{.text = std::move(text)}, options);
}

void confirm(std::string text, const Callback<>& onYes, const ConfirmOptions& options) {
    const auto orUsual = [](const std::string& given, CatalogText usual) {
        return given.empty() ? std::string(usual) : given;
    };
    // Holds copies of both callbacks, because the answer arrives after confirm has returned and
    // its arguments may be gone. Whatever is not Yes counts as no.
    const auto onAnswer = [onYes, onNo = options.onNo](const MsgBoxEvent& answer) {
        (answer.button == MsgBoxEvent::Yes ? onYes : onNo)();
    };
    MsgBoxCommon* box = MsgBoxCommon::getInstance();
    box->ask({.message = std::move(text),
              .title = orUsual(options.title, MsgBoxCommon::STR_TITLE),
              .buttons = MsgBoxEvent::Yes | MsgBoxEvent::No,
              .yesText = orUsual(options.yesText, MsgBoxCommon::STR_YES),
              .noText = orUsual(options.noText, MsgBoxCommon::STR_NO)},
             {box, onAnswer});
}

void alert(std::string text, const Callback<>& onClosed) {
    MsgBoxCommon* box = MsgBoxCommon::getInstance();
    // The wrapper takes no event, since closing the box is the only answer there is.
    box->ask({.message = std::move(text)}, {box, [onClosed] { onClosed(); }});
}

} // namespace qf
