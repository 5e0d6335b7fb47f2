/*
 * Picks a step from a fixed table, shows it on the button and applies its time scale. bind has to
 * run before speedUp and resetSpeed, which write to the button. A click checks the feature lock,
 * moves one step on and stores the index, which resetSpeed reads back. An arena battle overrides
 * the step with a scale worked out from its estimated length, and its button takes no touches.
 */
#include "game/combat/view/CombatSpeed.h"

#include "base/Translate.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/combat/view/CombatHooks.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/Prompts.h"
#include "game/role/model/HandlerRole.h"
#include "gui/actions/ActionMgr.h"
#include "gui/animation/SpriteMgr.h"
#include "gui/controls/Button.h"
#include "platform/edition/Config.h"
#include "platform/settings/Cache.h"

#include <algorithm>
#include <cstdio>

namespace qf {
namespace {

// With isKey the caption is a key for tr; without it, the caption is the text itself.
struct SpeedStep {
    float timeScale;
    std::string_view caption;
    bool isKey;
    std::string_view style;
};

constexpr std::string_view kCalmStyle = "bs_formal_panel_a059";
constexpr std::string_view kHurriedStyle = "bs_formal_panel_a058";
// The order matters: stored settings are indices into this table, kDouble and kFastest point into
// it, and the default limit reaches just the first two.
constexpr SpeedStep kSteps[] = {
    {1.4f, "COMBAT_FAST_FWDX1", true, kCalmStyle},
    {2.5f, "COMBAT_FAST_FWDX2", true, kHurriedStyle},
    {4.8f, "4.8", false, kHurriedStyle},
    {0.5f, "0.5", false, kHurriedStyle},
    {0.0f, "0.0", false, kCalmStyle},
};
constexpr auto kNumSteps = static_cast<int32_t>(std::size(kSteps));
constexpr const SpeedStep& kDouble = kSteps[1];
constexpr const SpeedStep& kFastest = kSteps[2];
constexpr float kArenaSpareSeconds = 10;

std::string getSettingKey() {
    return formatText(CombatSpeed::SPEED_UP_KEY, HandlerRole::getInstance()->getPlayerId());
}

/// The testers of one edition see the arena's true speed.
std::string describeArenaSpeed(float scale) {
    const Config& config = *Config::getInstance();
    char figure[16] = "";
    if (config.hasDebugTexts() && config.getLanguage() == LANGUAGES::Taiwan)
        std::snprintf(figure, sizeof figure, "%.2f", scale);
    return figure + tr(kDouble.caption);
}

} // namespace

void CombatSpeed::bind(IWindow& panel) {
    m_BtnSpeedUp = panel.bind<Button>("m_BtnSpeedUp");
    m_BtnSpeedUp->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &CombatSpeed::onBtnSpeedUpClicked);
    m_LabelSpeedup = m_BtnSpeedUp->bind<RichLabel>("m_LabelSpeedup");
}

bool CombatSpeed::canSpeedUp() {
    return FunctionLockConfig::getInstance()->isOpen(E_FUNCTION_ID::BattleSpeedUp);
}

// A refused number leaves the limit as it was; a new limit takes effect at the next speedUp.
bool CombatSpeed::setMaxNumSpeed(int32_t count) {
    if (count < 0 || count > kNumSteps)
        return false;
    m_MaxNumSpeed = count;
    return true;
}

void CombatSpeed::speedUp(int32_t index) {
    // A negative index counts as 0, and one past the limit wraps: with two steps 2 becomes 0, and
    // with a limit of 0 an index of 7 becomes 2.
    m_SpeedIndex = std::max(index, 0) % (m_MaxNumSpeed > 0 ? m_MaxNumSpeed : kNumSteps);
    const CombatData* battle = HandlerCombat::getInstance()->getCombatData();
    const bool isArena = battle && battle->isArena();
    const SpeedStep& step = isArena ? kDouble : kSteps[m_SpeedIndex];
    m_BtnSpeedUp->setBgStyle(step.style);
    m_BtnSpeedUp->setTouchable(!isArena);

    if (isArena) {
        const float scale =
            getArenaTimeScale(battle->getEstimatedTime(), static_cast<float>(combatHooks.getArenaShowTime()));
        m_LabelSpeedup->setText(describeArenaSpeed(scale));
        setTimeScale(scale);
    } else {
        m_LabelSpeedup->setText(step.isKey ? tr(step.caption) : std::string(step.caption));
        setTimeScale(step.timeScale);
    }
}

void CombatSpeed::resetSpeed() {
    speedUp(canSpeedUp() ? Cache::getInt(getSettingKey()) : 0);
}

float CombatSpeed::getArenaTimeScale(float playSeconds, float showSeconds) {
    if (playSeconds <= showSeconds)
        return kDouble.timeScale;
    // With 60 seconds to show, 150 seconds of play give 150 / 50 = 3.0; 90 give 1.8, raised to
    // 2.5, and 300 give 6, cut to 4.8.
    return std::clamp(playSeconds / (showSeconds - kArenaSpareSeconds), kDouble.timeScale, kFastest.timeScale);
}

void CombatSpeed::setTimeScale(float scale) {
    // Sprites and actions keep separate scales, so both are set, or a sprite would drift from the
    // move it goes with.
    SpriteMgr::getInstance()->setTimeScale(scale);
    ActionMgr::getInstance()->m_fTimeScale = scale;
}

void CombatSpeed::onBtnSpeedUpClicked() {
    // The lock comes back as a message; if there is one, the player sees it and the speed stays.
    std::string lock = FunctionLockConfig::getInstance()->checkFunctionLock(E_FUNCTION_ID::BattleSpeedUp);
    if (!lock.empty())
        return alert(std::move(lock));
    platformLog(LoginLogId::SpeedPressed);
    speedUp(m_SpeedIndex + 1);
    Cache::setInt(getSettingKey(), m_SpeedIndex);
    Cache::flush();
    platformLog(LoginLogId::SpeedStored);
}

} // namespace qf
