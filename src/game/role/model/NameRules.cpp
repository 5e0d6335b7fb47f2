/*
 * Checks a proposed player name against the configured filter and length limits and reports only
 * the first fault found.
 */
#include "game/role/model/NameRules.h"

#include "base/StringUtil.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/FilterCharConfig.h"

namespace qf {

std::string_view findNameFault(std::string_view name) {
    const DefineConfig& defines = *DefineConfig::getInstance();
    // Tested first, so that an empty name gets its own message rather than the one for short
    // names.
    if (name.empty())
        return "qing xian shu ru jue she ming";
    if (FilterCharConfig::getInstance()->filterName(name) != FilterCharConfig::kClean || StringUtil::hasSpace(name))
        return "jue she ming zhong bao han te shu fu hao";
    // Both limits are themselves allowed: with a minimum of 4, a name of 4 bytes passes.
    if (std::ssize(name) < defines.MinUserNameCharsCount)
        return "jue she ming cheng tai duan,qing shu ru 4~15 zhi fu";
    if (std::ssize(name) > defines.MaxUserNameCharsCount)
        return "jue she ming cheng tai chang,qing shu ru 4~15 zhi fu";
    return {};
}

} // namespace qf
