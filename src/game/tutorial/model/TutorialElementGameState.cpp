/*
 * Carries out one operation on the battle or on the interface's input. Nearly all operations
 * finish at once and report their end before play returns; the timed touch lock ends later, in
 * onDelay.
 */
#include "game/tutorial/model/TutorialElementGameState.h"

#include "game/combat/model/HandlerCombat.h"
#include "gui/core/UiSystem.h"

#include <charconv>

namespace qf {
namespace {

constexpr float kMillisecondsPerSecond = 1000;

} // namespace

TutorialElementGameState::~TutorialElementGameState() {
    // The scheduled call holds a pointer to this element, so it must not outlive it.
    UiSystem::getInstance()->unscheduleUpdate(this);
}

std::unique_ptr<ITutorialElement> TutorialElementGameState::clone() const {
    return std::make_unique<TutorialElementGameState>(*this);
}

int32_t TutorialElementGameState::getParamValue() const {
    int32_t value = 0;
    // Parsing stops at the first character that is no digit: "1500ms" gives 1500. Text without a
    // leading number, or a number beyond 32 bits, gives 0.
    const auto [end, error] = std::from_chars(param.data(), param.data() + param.size(), value);
    return error == std::errc() ? value : 0;
}

bool TutorialElementGameState::internalPlay() {
    HandlerCombat& combat = *HandlerCombat::getInstance();
    UiSystem& ui = *UiSystem::getInstance();
    switch (op) {
    case GAME_STATE_OP::PauseCombat: combat.pauseCombat(true); break;
    case GAME_STATE_OP::ResumeCombat: combat.pauseCombat(false); break;
    case GAME_STATE_OP::MarkCombat: combat.setCombatState(HandlerCombat::TutorialMark, true); break;
    case GAME_STATE_OP::UnmarkCombat: combat.setCombatState(HandlerCombat::TutorialMark, false); break;
    case GAME_STATE_OP::DisableTouch:
        ui.setSystemState(SYSTEM_STATE_TOUCH_DISABLED, true);
        // A param of 1500 locks touch for 1.5 seconds. Without a positive delay the step ends at
        // once and the lock stays on.
        if (const int32_t delay = getParamValue(); delay > 0) {
            ui.scheduleUpdate(static_cast<float>(delay) / kMillisecondsPerSecond, this,
                              &TutorialElementGameState::onDelay, 1);
            // Returns without notifyEnd, since onDelay reports the end; reporting here too would
            // end the step twice.
            return true;
        }
        break;
    case GAME_STATE_OP::LockScroll: ui.setSystemState(SYSTEM_STATE_NO_DRAG, true); break;
    case GAME_STATE_OP::UnlockScroll: ui.setSystemState(SYSTEM_STATE_NO_DRAG, false); break;
    case GAME_STATE_OP::Nothing:
    case GAME_STATE_OP::NothingEither: break;
    case GAME_STATE_OP::StartCustomCombat: combat.requestCustomCombat(getParamValue()); break;
    case GAME_STATE_OP::HoldCombat: combat.setCombatState(HandlerCombat::HeldByTutorial, true); break;
    case GAME_STATE_OP::ReleaseCombat: combat.setCombatState(HandlerCombat::HeldByTutorial, false); break;
    // None lands here, and so does a number from the script that matches no operation: the step
    // did nothing.
    default: return false;
    }
    notifyEnd();
    return true;
}

void TutorialElementGameState::stop() {
    ITutorialElement::stop();
    UiSystem::getInstance()->unscheduleUpdate(this);
}

void TutorialElementGameState::onDelay(SystemEvent& /*event*/) {
    UiSystem::getInstance()->setSystemState(SYSTEM_STATE_TOUCH_DISABLED, false);
    notifyEnd();
}

} // namespace qf
