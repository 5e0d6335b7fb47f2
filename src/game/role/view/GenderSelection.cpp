/*
 * Turns a press on one of two buttons into a gender request and animates the choice once the role
 * handler reports the change. The press stores the gender and locks both buttons; the event starts
 * the animation, and its end unlocks them and logs the acceptance.
 */
#include "game/role/view/GenderSelection.h"

#include "game/common/model/PlatformLogUtil.h"
#include "game/role/model/HandlerRole.h"
#include "gui/actions/Actions.h"
#include "gui/controls/Button.h"

namespace qf {
namespace {

constexpr Vector3 kChosenPosition{360, 146, 0};
constexpr float kMoveSeconds = 0.15f;
constexpr float kShowSeconds = 1.65f;

} // namespace

bool GenderSelection::postAttachedFromXml() {
    m_Button0 = bindButton("m_Button0", [this] { choose(GENDER::Male); });
    m_Button1 = bindButton("m_Button1", [this] { choose(GENDER::Female); });
    HandlerRole::getInstance()->registerEvent(HandlerRoleEvent::ROLE_GENDER_CHANGED, this,
                                              &GenderSelection::onGenderChanged);
    return true;
}

void GenderSelection::choose(GENDER gender) {
    platformLog(LoginLogId::GenderChosen);
    // Kept here because onGenderChanged gets no gender with the event and picks the button to move
    // from this field.
    m_gender = gender;
    HandlerRole::requestSetGender(gender);
    enableButtons(false);
}

void GenderSelection::onGenderChanged() {
    IWindow* chosen = m_gender == GENDER::Male ? m_Button0 : m_Button1;
    IWindow* other = m_gender == GENDER::Male ? m_Button1 : m_Button0;
    act::run(act::moveTo(chosen, chosen->getPosition(), kChosenPosition, kMoveSeconds));
    act::run(act::scaleTo(other, chosen->getScale().x, 0, kMoveSeconds));
    // The delay starts together with the move, not after it: 1.65 s less 0.15 s leaves the chosen
    // button at rest for 1.5 s.
    act::run(act::sequence(act::delay(kShowSeconds), act::call(this, &GenderSelection::onChoiceShown)));
}

void GenderSelection::onChoiceShown() {
    enableButtons(true);
    platformLog(LoginLogId::GenderAccepted);
}

void GenderSelection::enableButtons(bool enabled) {
    m_Button0->setEnabled(enabled);
    m_Button1->setEnabled(enabled);
}

} // namespace qf
