/*
 * Builds one action sequence that slides a notice's label across its strip, and hands it to the
 * ActionMgr. The label is sized to its measured text first, because the end point depends on that
 * width. Each move shows the strip when it starts and hides it when it stops, and `onStop` hears
 * of the sequence's end or abort.
 */
#include "game/common/view/NoticePasses.h"

#include "gui/actions/ActionMgr.h"
#include "gui/actions/CompositeActions.h"
#include "gui/actions/ControlActions.h"
#include "gui/actions/Tweens.h"
#include "gui/controls/RichLabel.h"

namespace qf {

void NoticePasses::run(std::string_view text, IEventDispatcher* owner) const {
    label->setText(text);
    const float width = label->getTextSize().x;
    label->setSize({width, label->getSize().y, 0});
    const float stripWidth = strip->getSize().x;
    const float y = label->getPosition().y;
    auto passes = std::make_unique<ActionSequeue>(nullptr, actionId);
    IWindow* shown = strip;
    for (int pass = 0; pass < repeats; ++pass) {
        if (pass > 0)
            passes->addAction(std::make_unique<ActionDelay>(kPause));
        // With a strip 600 wide and a text of 200, x goes from 600 to -200.
        auto move = std::make_unique<ActionMoveTo>(label, Vector3{stripWidth, y, 0}, Vector3{-width, y, 0},
                                                   (stripWidth + 2 * width) / kSpeed);
        move->registerEvent(ActionEvent::ACTION_STARTED, owner, [shown] { shown->setVisible(true); });
        move->registerEvent(ActionEvent::ACTION_STOPPED, owner, [shown] { shown->setVisible(false); });
        passes->addAction(std::move(move));
    }
    // The callbacks hold copies, not `this`, so the NoticePasses may go before the passes end.
    passes->registerEvent(ActionEvent::ACTION_STOPPED, owner, [stop = onStop] { stop(); });
    passes->registerEvent(ActionEvent::ACTION_ABORTED, owner, [stop = onStop] { stop(); });
    ActionMgr::getInstance()->runAction(std::move(passes));
}

} // namespace qf
