/*
 * Taps a button only where a finger would meet it, and polls the game until a condition holds.
 * Entering the board and playing a row of buttons are built from these two; `standOn` works on a
 * board already entered, by changing the server's vault and having the game ask for the map again.
 */
#include "tests/journeys/MonkeyTouches.h"

#include "game/activity/model/HandlerActivity.h"
#include "game/common/view/ScreenMgr.h"
#include "gui/core/IWindow.h"
#include "hosts/desktop/driver/Driver.h"
#include "sandbox/server/answers/MonoPoly.h"

namespace qf::monkey {

bool tapIfReachable(Driver& driver, std::string_view path) {
    IWindow* window = driver.find(path);
    if (!window || !window->isEnabled())
        return false;
    const Vector3 point = Driver::centreOf(*window);
    // The touch may land on a child of the button, so the climb goes up through the parents. Under
    // a box that covers it the climb never meets the button, and no tap is sent.
    for (const IWindow* target = Driver::targetAt(point); target; target = target->getParent()) {
        if (target == window) {
            driver.tapAt(point);
            return true;
        }
    }
    return false;
}

bool waitsFor(Driver& driver, const std::function<bool()>& holds, float seconds) {
    constexpr float kGlance = 0.2f;
    // The condition is asked before the first wait: with 0 seconds it is asked once and no time
    // passes.
    for (float waited = 0; !holds(); waited += kGlance) {
        if (waited >= seconds)
            return false;
        driver.wait(kGlance);
    }
    return true;
}

void tapsInTurn(Driver& driver, const std::vector<std::string_view>& buttons) {
    constexpr float kPatienceSeconds = 20;
    for (const std::string_view button : buttons) {
        driver.wait(kWayInSeconds);
        // Only the button's presence is awaited, and the result is dropped: one that never comes,
        // or is disabled, is passed over for the next.
        waitsFor(driver, [&driver, button] { return driver.find(button) != nullptr; }, kPatienceSeconds);
        tapIfReachable(driver, button);
    }
}

bool isOn(ScreenId screen) {
    return ScreenMgr::getInstance()->getCurScreenId() == screen;
}

bool entersTheBoard(Driver& driver, MonoPolyVault& vault, const std::function<void()>& lobbyEntry) {
    // A ticket for a new game, should the last have been given up.
    vault.tickets = std::max(vault.tickets, 1);
    lobbyEntry();
    driver.wait(kWayInSeconds);
    if (!tapIfReachable(driver, Board::kPlay) ||
        !waitsFor(
            driver, [&driver] { return isOn(ScreenId::MonoPoly) && !driver.find("MsgBoxCombatLoading"); },
            Board::kEventSeconds))
        return false;
    driver.wait(kWayInSeconds);
    return true;
}

bool standOn(Driver& driver, MonoPolyVault& vault, int16_t cell, int32_t faces) {
    const HandlerActivity& activity = *HandlerActivity::getInstance();
    // Server and client are both asked, as one may still be in an event when the other is done. On
    // false the vault is left untouched.
    const bool isAtRest = vault.userStatus != 1 && activity.getMonoPolyMap().userStatus != 1 &&
                          activity.getMonoPolyState() == 0 && activity.getMonoPoly().eventQueue.empty() &&
                          !driver.find("MsgBoxMonoPolyOption") && !driver.find("MsgBoxMonoPolyTemple");
    if (!isAtRest)
        return false;
    vault.cell = cell;
    vault.throws = {faces};
    // Asked for after the vault is written, so that the answer can carry the new cell.
    HandlerActivity::getInstance()->requestMonoPolyMapInfo();
    driver.wait(kWayInSeconds);
    return true;
}

} // namespace qf::monkey
