/*
 * Ties a one-second schedule to a guard; the dispatcher made here is the key that unschedules it.
 */
#include "game/common/view/Guards.h"

#include "gui/core/UiSystem.h"

namespace qf {

Guard everySecond(const Callback<>& tick) {
    const auto timer = std::make_shared<IEventDispatcher>();
    UiSystem::getInstance()->scheduleUpdate(1, timer.get(), [tick] { tick(); });
    return Guard([timer] { UiSystem::getInstance()->unscheduleUpdate(timer.get()); });
}

} // namespace qf
