/*
 * Runs the gender choice as a chain of animations that share one action id: entrance, change of
 * selection, farewell. The entrance ends by selecting Male, unless the player taps a portrait
 * first. Each selection sets a busy flag that the last step of its own animation clears. The OK
 * button sends the choice and locks it; the farewell starts only when HandlerRole reports the
 * change, and its last step closes the box and enters the lobby.
 */
#include "game/lobby/view/MsgBoxGenderSelection.h"

#include "game/common/model/PlatformLogUtil.h"
#include "game/common/view/ScreenMgr.h"
#include "game/common/view/Tutorials.h"
#include "game/lobby/view/ScreenLobby.h"
#include "game/role/model/HandlerRole.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Particle.h"
#include "gui/controls/Button.h"

namespace qf {
namespace {

// The rest between the end of the farewell animations and the closing of the box.
constexpr float kClosingPause = 0.2f;

} // namespace

// The three lights are switched together, so a portrait is either fully lit or not lit at all. The
// button itself stays as it is.
void MsgBoxGenderSelection::Portrait::showLights(bool visible) const {
    for (IWindow* light : {outline, secondOutline, mask})
        light->setVisible(visible);
}

bool MsgBoxGenderSelection::postAttachedFromXml() {
    m_PicBG = bind("m_PicBG");
    m_PicTitle = bind("m_PicTitle");
    m_PicTitleEffect = bind("m_PicTitleEffect");
    m_RLTips = bind("m_RLTips");
    m_BtnOk = bindButton("m_BtnOk", &MsgBoxGenderSelection::onBtnOkClicked);
    m_male = bindPortrait(GENDER::Male, "Male");
    m_female = bindPortrait(GENDER::Female, "Female");
    bindEach(m_particles, "m_Particle#0");
    // Windows whose properties are to be restored are registered here, before any animation has
    // touched them.
    for (IWindow* animated : {m_PicBG, m_PicTitle, m_PicTitleEffect, m_BtnOk})
        m_layoutProps.addWindow(animated);
    return true;
}

// Builds the window names from one word: "Male" gives "m_BtnMale", and beneath that button
// "m_PicMaleOutline", "m_PicMaleOutline2" and "m_PicMaleMask". The layout must follow this pattern
// for both genders.
MsgBoxGenderSelection::Portrait MsgBoxGenderSelection::bindPortrait(GENDER gender, const std::string& name) {
    IWindow* button = bindButton("m_Btn" + name, [this, gender] { onGenderClicked(gender); });
    const Portrait portrait{button, button->bind("m_Pic" + name + "Outline"), button->bind("m_Pic" + name + "Outline2"),
                            button->bind("m_Pic" + name + "Mask")};
    for (IWindow* animated : {button, portrait.outline, portrait.secondOutline, portrait.mask})
        m_layoutProps.addWindow(animated);
    return portrait;
}

void MsgBoxGenderSelection::onGameReset() {
    // One call is enough to stop the entrance, a change or the farewell, since all of them run
    // under this id.
    ActionMgr::getInstance()->removeActionById(m_actionId);
    m_gender = GENDER::None;
}

void MsgBoxGenderSelection::onShow() {
    for (Particle* particle : m_particles)
        particle->stop();
    // The choices stay hidden while the title plays; showChoices reveals them when the second part
    // of the entrance begins.
    for (IWindow* window : {m_PicBG, m_male.button, m_female.button, m_BtnOk, m_RLTips})
        window->setVisible(false);
    m_male.showLights(false);
    m_female.showLights(false);
    // A reset may have stopped a selection before it could end its busy spell.
    m_hasSelected = m_isBusy = m_isSent = false;
    // Undoes what the animations of an earlier showing left behind, so that the entrance starts
    // from the layout's own state.
    m_layoutProps.restoreProps();
    whileShown().listen(*HandlerRole::getInstance(), HandlerRoleEvent::ROLE_GENDER_CHANGED,
                        &MsgBoxGenderSelection::onGenderChanged);

    // Everything in this group starts together once the title has played. The call that makes the
    // windows visible comes first. Male is selected when the background's animation ends; a tap
    // before that goes through select, which removes this whole action, so the preselection cannot
    // override the player's choice.
    auto entrance = act::combine(
        act::call(this, &MsgBoxGenderSelection::showChoices),
        act::sequence(act::load(m_PicBG, "animation_selectrole_03"), act::call(this, [this] { select(GENDER::Male); })),
        act::load(m_male.button, "animation_selectrole_04"), act::load(m_female.button, "animation_selectrole_05"),
        act::load(m_male.outline, "animation_selectrole_outlight_01"),
        act::load(m_female.outline, "animation_selectrole_outlight_01"),
        act::load(m_BtnOk, "animation_selectrole_accepted"), act::load(m_male.mask, "animation_selectrole_malewh_01"),
        act::load(m_female.mask, "animation_selectrole_malewh_01"));
    act::run(act::sequence(act::load(m_PicTitleEffect, "animation_selectrole_01"),
                           act::load(m_PicTitle, "animation_selectrole_02"), std::move(entrance)),
             m_actionId);
}

// Logged at closing, which enterLobby brings about after the server's answer; the choice itself is
// logged earlier, by the OK button.
void MsgBoxGenderSelection::onClose() {
    platformLog(LoginLogId::GenderAccepted);
}

void MsgBoxGenderSelection::showChoices() {
    for (Particle* particle : m_particles)
        particle->start();
    for (IWindow* window : {m_PicBG, m_BtnOk, m_male.button, m_male.outline, m_male.mask, m_female.button,
                            m_female.outline, m_female.mask})
        window->setVisible(true);
}

// Used both by the entrance, for its preselection, and by a tap. It turns the lights over to the
// chosen portrait and plays the change from the state the buttons are in.
void MsgBoxGenderSelection::select(GENDER gender) {
    m_isBusy = true;
    m_RLTips->setVisible(false);
    // Must be set before the two lookups below, which decide by m_gender.
    m_gender = gender;
    const Portrait& chosen = getChosen();
    const Portrait& other = getOther();
    chosen.showLights(true);
    other.showLights(false);

    // The running action has to go before the properties are restored, or it would go on changing
    // them.
    ActionMgr::getInstance()->removeActionById(m_actionId);
    m_layoutProps.restoreProps(chosen.secondOutline);
    m_layoutProps.restoreProps(chosen.mask);
    // The exchange returns the old flag: false on the first call of a showing, so isFirst is true,
    // and true on later calls. The first selection starts from two equal portraits and the later
    // ones from a large and a small one, hence the different animations.
    const bool isFirst = !std::exchange(m_hasSelected, true);
    if (isFirst) {
        // A quick tap cuts the entrance short.
        for (const IWindow* window : {chosen.outline, other.outline, m_PicBG, m_BtnOk})
            m_layoutProps.restoreProps(window);
    }
    auto change = act::combine(
        act::load(chosen.secondOutline, "animation_selectrole_outlight_02"),
        act::load(chosen.mask, "animation_selectrole_malewh_02"),
        act::load(chosen.button, isFirst ? "animation_selectrole_enlarge" : "animation_selectrole_enlarge01"),
        act::load(other.button, isFirst ? "animation_selectrole_unselect" : "animation_selectrole_narrow"));
    // The flag falls only when the sequence reaches its end; removing the action midway leaves it
    // set.
    act::run(act::sequence(std::move(change), act::call(this, [this] { m_isBusy = false; })), m_actionId);
}

void MsgBoxGenderSelection::onGenderClicked(GENDER gender) {
    // Ignores taps while a change is playing, after the choice was sent, and on the portrait that
    // is already chosen.
    if (!m_isBusy && !m_isSent && gender != m_gender)
        select(gender);
}

void MsgBoxGenderSelection::onBtnOkClicked() {
    // Possible while the entrance still plays, before anything is selected. The hint shown here is
    // hidden again by the next selection.
    if (m_gender == GENDER::None) {
        m_RLTips->setVisible(true);
        return;
    }
    platformLog(LoginLogId::GenderChosen);
    HandlerRole::requestSetGender(m_gender);
    // From here on the portraits no longer react, so the farewell plays for the gender that was
    // sent. Hiding the button prevents a second request.
    m_isSent = true;
    m_BtnOk->setVisible(false);
}

// Plays the farewell for the gender held in m_gender, since the event is not consulted.
void MsgBoxGenderSelection::onGenderChanged() {
    const Portrait& chosen = getChosen();
    m_layoutProps.restoreProps(chosen.mask);
    auto farewell = act::combine(act::load(chosen.button, "animation_selectrole_selectlose"),
                                 act::load(getOther().button, "animation_selectrole_unselectlose"),
                                 act::load(chosen.mask, "animation_selectrole_malewh_03"));
    act::run(act::sequence(std::move(farewell), act::delay(kClosingPause),
                           act::call(this, &MsgBoxGenderSelection::enterLobby)),
             m_actionId);
}

void MsgBoxGenderSelection::enterLobby() {
    closeModal();
    // The lobby may not exist, in which case only its entrance animation is skipped; the tutorial
    // is triggered either way.
    if (auto* lobby = ScreenMgr::getInstance()->getScreen<ScreenLobby>())
        lobby->panel().doEnterAction();
    triggerTutorial("first_login");
}

} // namespace qf
