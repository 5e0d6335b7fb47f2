#include "game/loading/view/BoxPrompts.h"

#include "base/events/Handle.h"
#include "game/cards/view/MsgBoxReward.h"
#include "game/cards/view/MsgBoxRewardATL.h"
#include "game/common/view/MsgBoxCommon.h"
#include "game/loading/view/LoadingMgr.h"

namespace qf {

BoxPrompts* BoxPrompts::getInstance() {
    static auto* const instance = new BoxPrompts;
    return instance;
}

// Once the game has ended no box is built (`MsgBox::getInstance` is null then), and a prompt asked for then, by a
// late answer or a query between two launches in one process, is dropped: the boxes say so in the log.

void BoxPrompts::announce(RewardNotice reward, const RewardShowOptions& options) {
    MsgBoxReward* box = MsgBoxReward::getInstance();
    if (!box)
        return;
    box->setupUi(std::move(reward));
    box->show(options);
}

void BoxPrompts::clearDoubles() {
    if (MsgBoxReward* box = MsgBoxReward::getInstance())
        box->clearDoubles();
}

void BoxPrompts::markDoubles(const DoubledRewards& marks) {
    if (MsgBoxReward* box = MsgBoxReward::getInstance())
        box->doubled = marks;
}

void BoxPrompts::ask(const Question& question, const Callback<const MsgBoxEvent&>& onAnswer) {
    if (MsgBoxCommon* box = MsgBoxCommon::getInstance())
        box->ask(question, onAnswer);
}

void BoxPrompts::confirm(std::string text, const Callback<>& onYes, const ConfirmOptions& options) {
    const auto orUsual = [](const std::string& given, CatalogText usual) {
        return given.empty() ? std::string(usual) : given;
    };
    const auto onAnswer = [onYes, onNo = options.onNo, onReplaced = options.onReplaced](const MsgBoxEvent& answer) {
        if (answer.replaced && onReplaced)
            return static_cast<void>(onReplaced());
        (answer.button == MsgBoxEvent::Yes ? onYes : onNo)();
    };
    MsgBoxCommon* box = MsgBoxCommon::getInstance();
    if (!box)
        return;
    // The question is the asker's, so that it can tell its own question from another's. Without a live asker the box
    // keeps the answer.
    IEventDispatcher* asker = findDispatcher(onYes.getReceiverId());
    // Each answer closes the box; the back key answers as the close button does, with or without it shown.
    box->ask({.message = std::move(text),
              .title = options.titled ? orUsual(options.title, Question::STR_TITLE) : std::string(),
              .buttons = MsgBoxEvent::Yes | (options.noButton ? MsgBoxEvent::No : MsgBoxEvent::None) |
                         (options.closeButton ? MsgBoxEvent::Close : MsgBoxEvent::None),
              .yesText = orUsual(options.yesText, Question::STR_YES),
              .noText = orUsual(options.noText, Question::STR_NO),
              .closeMask = MsgBoxEvent::Yes | MsgBoxEvent::No | MsgBoxEvent::Close},
             asker ? Callback<const MsgBoxEvent&>(asker, onAnswer) : Callback<const MsgBoxEvent&>(box, onAnswer));
}

void BoxPrompts::alert(std::string text, const Callback<>& onClosed) {
    MsgBoxCommon* box = MsgBoxCommon::getInstance();
    if (!box)
        return;
    box->ask({.message = std::move(text)}, {box, [onClosed] { onClosed(); }});
}

std::unique_ptr<TimeLine> BoxPrompts::toast(std::string text) {
    return MsgBoxRewardATL::createToastATL(std::move(text));
}

bool BoxPrompts::showWaiting(const ProgressDialog& options) {
    return LoadingMgr::getInstance()->showProgressDialog(options);
}

bool BoxPrompts::hideWaiting() {
    return LoadingMgr::getInstance()->hideProgressDialog();
}

void BoxPrompts::setWaitingMessage(std::string_view message) {
    LoadingMgr::getInstance()->setProgressDialogMsg(message);
}

void BoxPrompts::showLoadingStatus(LoadingStatus status) {
    LoadingMgr::getInstance()->setupLoadingStatus(status);
}

} // namespace qf
