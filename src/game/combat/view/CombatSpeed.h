#pragma once

#include "base/events/IEventDispatcher.h"

namespace qf {

class Button;
class IWindow;
class RichLabel;

/// The speed button. The speed is that of all actions and sprites, and is remembered for each player.
class CombatSpeed : public IEventDispatcher {
public:
    static constexpr std::string_view SPEED_UP_KEY = "SPEED_UP_KEY_#0";
    static constexpr int32_t kKeySteps = 2;

    void bind(IWindow& panel);

    static bool canSpeedUp();
    /// How many of the five steps the button goes through; 0 is all. False for any other number.
    bool setMaxNumSpeed(int32_t count);
    void speedUp(int32_t index);
    void resetSpeed();
    /// Fast enough for steps of so many seconds to fit into the arena's time to show them.
    static float getArenaTimeScale(float playSeconds, float showSeconds);
    static void setTimeScale(float scale);

private:
    void onBtnSpeedUpClicked();

    Button* m_BtnSpeedUp = nullptr;
    RichLabel* m_LabelSpeedup = nullptr;
    int32_t m_SpeedIndex = 0;
    /// The two key steps, until the game offers more.
    int32_t m_MaxNumSpeed = kKeySteps;
};

} // namespace qf
