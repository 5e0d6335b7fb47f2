/*
 * Turns a press on a face button into a roll request carrying that face, then raises the `thrown`
 * hook; other ways out only close the box.
 */
#include "game/monopoly/view/MsgBoxDiceSelect.h"

#include "game/activity/model/HandlerActivity.h"
#include "gui/controls/Button.h"

#include <algorithm>

namespace qf {
namespace {

/// The prop is the player's own; the chosen face travels as the value.
constexpr int16_t kDiceControlTarget = 1;

} // namespace

bool MsgBoxDiceSelect::postAttachedFromXml() {
    IWindow& panel = *bind("m_Panel");
    panel.bindEach(m_vecDiceButtons, "m_Button#0", 0);
    // The counter is raised before it is captured, so the first button throws 1 and the sixth 6.
    for (int32_t face = 0; Button * button : m_vecDiceButtons)
        button->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this, chosen = ++face] { onBtnDiceClicked(chosen); });
    return true;
}

void MsgBoxDiceSelect::onBtnDiceClicked(int32_t face) {
    closeModal();
    HandlerActivity::getInstance()->requestMonoPolyRoll(MonoPolyAction::kDiceControl, kDiceControlTarget, face);
    hooks.thrown();
}

bool MsgBoxDiceSelect::onKeyPressed(KEY_CODE key) {
    if (key != KEY_CODE::Back)
        return PanelModal::onKeyPressed(key);
    closeModal();
    return true;
}

void MsgBoxDiceSelect::onPostTouchEnd(const Vector3& /*point*/, IWindow* handler) {
    // A touch that ends on a face button is left to its click handler, which closes the box
    // itself.
    if (std::ranges::none_of(m_vecDiceButtons, [handler](const Button* button) { return button == handler; }))
        closeModal();
}

} // namespace qf
