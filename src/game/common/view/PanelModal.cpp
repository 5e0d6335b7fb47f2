/*
 * Shows and closes boxes on the modal layer and ties other lifetimes to the time they are on show.
 * Whatever should last that long, such as a screen watch or a timer, is a guard in `m_guards`,
 * which `closeModal` releases. The close also tells MsgboxMgr, so that a queue waiting on this box
 * goes on.
 */
#include "game/common/view/PanelModal.h"

#include "game/common/view/Guards.h"
#include "game/common/view/ScreenMgr.h"
#include "gui/core/ModalScreen.h"
#include "gui/core/UiSystem.h"

namespace qf {

bool PanelModal::showModal(uint32_t flags) {
    // A box whose layout could not be read would block the screen with nothing to tap.
    const bool isSpare = !isVisible() && !hasLayoutSource();
    if (isSpare || !UiSystem::getInstance()->showModalWindow(this, flags))
        return false;
    onShow();
    return true;
}

bool PanelModal::showModalFor(ScreenId owner, uint32_t flags) {
    const bool shown = showModal(flags);
    closeWithScreen(owner);
    return shown;
}

void PanelModal::closeWithScreen(ScreenId owner) {
    if (isShowing())
        holdWhileShown(ScreenMgr::getInstance()->watchLeaving(owner, {this, &PanelModal::closeModal}));
}

void PanelModal::closeWithScreenIfInStack(ScreenId owner) {
    if (ScreenMgr::getInstance()->isInStack(owner))
        closeWithScreen(owner);
}

bool PanelModal::showModalOn(ScreenId owner, uint32_t flags) {
    const bool shown = showModal(flags);
    if (isShowing())
        holdWhileShown(ScreenMgr::getInstance()->watchLeavingTop(owner, {this, &PanelModal::closeModal}));
    return shown;
}

void PanelModal::closeModal() {
    // `onClose` may delete the box, hence the handle, or show it again, in which case the queue
    // keeps waiting.
    const Handle<PanelModal> self = this;
    const bool wasShowing = isShowing();
    // Taken out first, so that guards added by a new showing in `onClose` are not released with
    // the old ones. A box that is no longer showing still gives up its guards here.
    auto guards = std::exchange(m_guards, {});
    if (!wasShowing)
        return;
    UiSystem::getInstance()->closeModalWindow(this);
    onClose();
    guards.clear();
    if (self && !isShowing())
        MsgboxMgr::getInstance()->next(*this);
}

void PanelModal::closeBoxesBelow() {
    // Collected as handles before any closes, because one box's close may destroy another or
    // change the layer.
    std::vector<Handle<PanelModal>> below;
    for (IWindow* window : UiSystem::getInstance()->getModalScreen()->getModalWindowsBelow(*this)) {
        // Only boxes close; any other window of the layer stays.
        if (auto* box = dynamic_cast<PanelModal*>(window))
            below.emplace_back(box);
    }
    for (const Handle<PanelModal>& box : below) {
        if (box)
            box->closeModal();
    }
}

bool PanelModal::isShowing() const {
    return UiSystem::getInstance()->isModalWindowShowing(this);
}

void PanelModal::showQueued(BoxType type, std::function<void()> fill, uint32_t flags) {
    MsgboxMgr::getInstance()->pushMsgbox(type, *this, [this, fill = std::move(fill), flags] {
        if (fill)
            fill();
        showModal(flags);
        // Not `showModal`'s answer, which is false for a box already on show; the queue would then
        // drop the entry while its box is still up.
        return isShowing();
    });
}

bool PanelModal::onKeyPressed(KEY_CODE key) {
    if (key != KEY_CODE::Back)
        return false;
    closeModal();
    return true;
}

void PanelModal::tickWhileShown(const Callback<>& tick) {
    // The timer is held before the first tick, so a tick that closes the box releases it too.
    everySecondWhileShown(tick);
    tick();
}

void PanelModal::everySecondWhileShown(const Callback<>& tick) {
    holdWhileShown(everySecond({this, [this, tick] {
                                    // A box taken off the screen some other way than by its close.
                                    if (isShowing())
                                        tick();
                                    else
                                        m_guards.clear();
                                }}));
}

} // namespace qf
