/*
 * Builds the energy tip line by line: energy against its cap, the server's clock, the purchases
 * made, the time to the next recovery where one is due, and the recovery's size and interval. The
 * overload without an argument passes in the player's current energy.
 */
#include "game/role/view/RoleTips.h"

#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/StringConfig.h"
#include "game/common/model/StringUtilEx.h"
#include "game/role/model/HandlerRole.h"
#include "net/HandlerHeartbeat.h"

namespace qf {
namespace {

std::string clockLine(std::string_view key, int64_t hours, int64_t minutes, int64_t seconds) {
    return tr(key, TimeUtil::twoDigits(hours), TimeUtil::twoDigits(minutes), TimeUtil::twoDigits(seconds));
}

std::string listedText(std::string_view key) {
    return StringConfig::getInstance()->getStringByKey(key);
}

} // namespace

std::string getSysEnergyLeftTimeStr(int energy) {
    const HandlerHeartbeat& clock = *HandlerHeartbeat::getInstance();
    const DefineConfig& defines = *DefineConfig::getInstance();
    // The clock shown is the server's, in the server's time zone, not the device's.
    const auto now = TimeUtil::getTimeOfZone(clock.getServerTime(), clock.getServerTimeOfZoneInSecs());
    const int64_t left = HandlerRole::getInstance()->getSysEnergyLeftTime();
    const int cap = HandlerRole::getMaxEnergy();

    // This first line comes from StringConfig, the others from tr().
    std::string tip = formatText(listedText("TIP_ENERGY"), energy, cap);
    const auto addLine = [&tip](const std::string& line) { tip += '\n' + line; };
    addLine(clockLine("dang qian shi jian:#0:#1:#2", now.hour, now.minute, now.second));
    addLine(
        tr("yi mai xing dong li ci shu:#0", HandlerCommon::getInstance()->findCountByType(E_NORMAL_BUY_TYPE::Energy)));
    // At or above the cap there is no countdown. Otherwise the seconds left are split up: 3725
    // gives 1 hour, 125 seconds over, and so 2 minutes and 5 seconds.
    if (left > 0 && energy < cap)
        addLine(clockLine("xia ci xing dong li huifu:#0:#1:#2", left / kSecondsPerHour,
                          left % kSecondsPerHour / kSecondsPerMinute, left % kSecondsPerMinute));
    addLine(tr("mei ci xing dong li hui fu:#0dian", defines.AutoRecoveEnergy));
    // The setting is in seconds and the line speaks of minutes, so 360 shows as 6.
    addLine(tr("hui fu shi jian jian ge:#0fenzhong", defines.AutoRecoveTime / kSecondsPerMinute));
    return tip;
}

std::string getSysEnergyLeftTimeStr() {
    return getSysEnergyLeftTimeStr(HandlerRole::getInstance()->getEnergy());
}

} // namespace qf
