#include "hosts/desktop/driver/Monkey.h"

#include "base/Log.h"
#include "gui/controls/Button.h"
#include "gui/controls/EditBox.h"
#include "gui/core/ModalScreen.h"
#include "gui/core/Screen.h"
#include "gui/core/UiSystem.h"
#include "gui/core/WindowState.h"
#include "platform/engine/Engine.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace qf {
namespace {

/// What the monkey types, a piece at a time: letters, digits, markup, wide letters, backspace and return.
constexpr std::array kTypedPieces{
    "a",  "Z",  "7", "0", " ", "<", ">", "&", "#", "%", "\"", "\xC3\xA9", "\xE4\xB8\xAD", "\xF0\x9F\x98\x80",
    "\b", "\b", "\n"};

/// The battle's button that ends the player's turn ("End Turn", or "Fight" once cards are chosen). A battle played
/// by hand waits for it as long as it takes.
constexpr std::string_view kEndTurn = "PanelCombat/m_PanelOp/m_BtnSkip";

bool isEnding() {
    return Engine::getInstance()->isEnding();
}

/// Where touches go now: the boxes while one shows, else the screen.
IWindow* inputLayer() {
    const UiSystem& ui = *UiSystem::getInstance();
    return ui.isModalWindowShowing() ? static_cast<IWindow*>(ui.getModalScreen()) : ui.getCurrentScreen();
}

bool takesTouches() {
    const UiSystem& ui = *UiSystem::getInstance();
    return !Driver::isScreenComingIn() && !ui.hasSystemState(SYSTEM_STATE_TOUCH_DISABLED);
}

void collectReachable(IWindow& window, std::vector<IWindow*>& found) {
    if (!window.isVisible())
        return;
    if (Driver::targetAt(Driver::centreOf(window)) == &window)
        found.push_back(&window);
    for (IWindow* child : window.getChildren())
        collectReachable(*child, found);
}

} // namespace

const std::vector<std::string_view>& Monkey::toleratedErrors() {
    static const std::vector<std::string_view> errors{
        // The socket's own words for a connection that the server broke off.
        "Connection reset by peer",
        // A request sent on a connection that has just been lost; the server is sent it again after the reconnect.
        "send message ",
        // A refused lock of a card is only logged, and the card stays locked here.
        "onMsgUpdteCardParamResult failed",
        // A second fight or replay asked for before the first one's battle comes in is refused and only logged; the
        // screen that asked takes touches until the battle's own screen shows, and longer when its answer is slow.
        "combat is running",
        // A fight that the server starts by itself, such as a rob, asked for while another battle shows, as when a
        // search's result brings its target up over a fight log's replay: the new battle takes the shown one's place.
        "duplicate received combat initialize message",
    };
    return errors;
}

int Monkey::play(int steps) {
    int played = 0;
    for (; played < steps && !isEnding(); ++played) {
        step();
        for (int frames = upTo(kMostRestFrames); frames > 0 && !isEnding(); --frames)
            m_driver.runFrame();
    }
    return played;
}

bool Monkey::goHome(const std::function<bool()>& isHome) {
    float battleSeconds = 0;
    // Back presses in a row that left the same screen with no box over it.
    int unmoved = 0;
    // A box that the last back press brought up, such as a question whether to leave: another press would only take
    // it back, so it is answered.
    bool isRaisedByBack = false;
    for (int attempt = 0; attempt < kHomeAttempts;) {
        if (isEnding()) {
            logInfo("monkey: the game has asked its host to end or restart it");
            return true;
        }
        if (isHome())
            return true;
        if (m_driver.isPlayingOn() && !UiSystem::getInstance()->isModalWindowShowing() &&
            battleSeconds < kLongestBattleSeconds) {
            if (IWindow* endTurn = takesTouches() ? m_driver.find(kEndTurn) : nullptr; endTurn && endTurn->isEnabled())
                tap(*endTurn);
            m_driver.wait(1);
            ++battleSeconds;
            continue;
        }
        const UiSystem& ui = *UiSystem::getInstance();
        IWindow* screen = ui.getCurrentScreen();
        const bool isBoxShowing = ui.isModalWindowShowing();
        const bool isTapTurn =
            (attempt % kTapBoxEvery == kTapBoxEvery - 1 || (isRaisedByBack && isBoxShowing)) && takesTouches();
        isRaisedByBack = false;
        IWindow* button = takesTouches() ? m_driver.wayOn() : nullptr;
        if (!button && takesTouches())
            button = m_driver.wayHome();
        if (!button && isTapTurn)
            button = pickBoxButton();
        if (button) {
            // The way out may be a panel that a touch between its buttons puts away.
            m_driver.tapAt(Driver::pointOnItself(*button));
        } else if (isTapTurn && screen && !isBoxShowing && unmoved >= kBackPressesBeforeTapping) {
            // Anywhere, not only at a window's middle: such a screen is mostly one panel that takes the touch.
            m_driver.tapAt(Driver::pointIn(*screen, between(0, 1), between(0, 1)));
            unmoved = 0;
        } else {
            m_driver.back();
            const bool isUnmoved = !isBoxShowing;
            m_driver.wait(1);
            isRaisedByBack = !isBoxShowing && ui.isModalWindowShowing();
            unmoved = isUnmoved && !ui.isModalWindowShowing() && ui.getCurrentScreen() == screen ? unmoved + 1 : 0;
            ++attempt;
            continue;
        }
        m_driver.wait(1);
        ++attempt;
    }
    return isEnding() || isHome();
}

void Monkey::step() {
    if (IWindow* wayOn = takesTouches() ? m_driver.wayOn() : nullptr; wayOn && chance(kGoOnChance))
        return tap(*wayOn);
    if (chance(kBackChance))
        return m_driver.back();
    if (chance(kWaitChance))
        return m_driver.wait(between(0, kLongestWaitSeconds));
    if (UiSystem::getInstance()->getFocusedWindow() && chance(kTypeChance))
        return typeSomething();
    IWindow* window = takesTouches() ? pickWindow() : nullptr;
    if (!window)
        return m_driver.runFrame();
    if (chance(kDragChance))
        drag(*window);
    else
        tap(*window);
}

void Monkey::tap(IWindow& window) {
    m_driver.tapAt(Driver::centreOf(window));
}

void Monkey::drag(IWindow& window) {
    m_driver.pressAt(Driver::centreOf(window));
    m_driver.moveBy(between(-kLongestDrag, kLongestDrag), between(-kLongestDrag, kLongestDrag), Driver::kDragSeconds);
    m_driver.release();
}

void Monkey::typeSomething() {
    std::string text;
    for (int count = 1 + upTo(kLongestTyping - 1); count > 0; --count)
        text += kTypedPieces[static_cast<size_t>(upTo(static_cast<int>(kTypedPieces.size()) - 1))];
    m_driver.type(text);
}

IWindow* Monkey::pickBoxButton() {
    IWindow* layer = inputLayer();
    if (!layer || layer != UiSystem::getInstance()->getModalScreen())
        return nullptr;
    std::vector<IWindow*> reachable;
    collectReachable(*layer, reachable);
    std::vector<IWindow*> buttons;
    std::ranges::copy_if(reachable, std::back_inserter(buttons),
                         [](IWindow* window) { return dynamic_cast<Button*>(window) != nullptr; });
    // A notice that goes on at a touch anywhere has no button.
    const std::vector<IWindow*>& choices = buttons.empty() ? reachable : buttons;
    if (choices.empty())
        return nullptr;
    return choices[std::uniform_int_distribution<size_t>(0, choices.size() - 1)(m_random)];
}

IWindow* Monkey::pickWindow() {
    IWindow* layer = inputLayer();
    if (!layer)
        return nullptr;
    std::vector<IWindow*> reachable;
    collectReachable(*layer, reachable);
    if (reachable.empty())
        return nullptr;
    std::vector<double> weights;
    for (IWindow* window : reachable)
        weights.push_back(dynamic_cast<const EditBox*>(window) ? kEditBoxWeight : 1);
    return reachable[std::discrete_distribution<size_t>(weights.begin(), weights.end())(m_random)];
}

} // namespace qf
