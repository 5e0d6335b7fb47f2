/*
 * Each order follows the same path: the war model is asked whether it is permitted, the officer is
 * asked to confirm, and on yes the model is asked again before the request goes out. The second
 * check matters because the war goes on while the question stands. Nothing is changed here
 * directly; the orders only send requests.
 */
#include "game/legionwar/view/HoldOrders.h"

#include "base/Translate.h"
#include "game/common/model/Prompts.h"
#include "game/legionwar/model/LegionConfig.h"
#include "game/legionwar/model/LegionNewWar.h"

namespace qf::HoldOrders {
namespace {

using R = E_GUILD_WAR_RESPONSE;
constexpr int32_t kSecondsAMinute = 60;

LegionNewWar& war() {
    return *LegionNewWar::getNewWar();
}

bool allowed(E_NEWWAR_OPT_TYPE option, int32_t holdId) {
    return war().canOption(option, true, 0, holdId, 0) == R::Ok;
}

} // namespace

void addProtect(IEventDispatcher& asker, int32_t holdId) {
    const R check = war().canOption(NEWWAR_OPT_ADD_PROTECT, false, 0, holdId, 0);
    // Unlike allowed(), this check passes false and reports the refusal itself, so that
    // NotEnoughPoints can be let through to the question.
    if (check != R::Ok && check != R::NotEnoughPoints) {
        war().notify(check, 0, "C-");
        return;
    }
    // The time is told in whole minutes: 1800 seconds give 30, and 90 give 1.
    const LegionConfig& config = *LegionConfig::getInstance();
    confirm(tr("LEGION_NEWWAR_HOLD_DETAIL_C_ADD_PROTECT_CONFIRM_#0_#1", config.m_nHoldProtectCostPoint,
               config.m_nHoldProtectTime / kSecondsAMinute),
            {&asker, [holdId] {
                 // The id is captured by value, as this runs after addProtect has returned.
                 if (allowed(NEWWAR_OPT_ADD_PROTECT, holdId))
                     war().requestNewWarAddProtect(holdId);
             }});
}

void addDefGroupMax(IEventDispatcher& asker, int32_t holdId) {
    if (!allowed(NEWWAR_OPT_RAISE_DEFENCE, holdId))
        return;
    // Cost and new cap come from the stronghold's own record, so without one there is nothing to
    // ask.
    const HoldPointCfg* hold = war().getNewWarHoldPoint(holdId);
    if (!hold)
        return;
    confirm(tr("LEGION_NEWWAR_HOLD_DETAIL_C_ADD_DEFGROUP_CONFIRM_#0_#1", hold->nextLevelCost, hold->nextDefCap),
            {&asker, [holdId] {
                 if (allowed(NEWWAR_OPT_RAISE_DEFENCE, holdId))
                     war().requestNewWarAddDefGroupMax(holdId);
             }});
}

void abandon(IEventDispatcher& asker, int32_t holdId) {
    if (!allowed(NEWWAR_OPT_ABANDON_HOLD, holdId))
        return;
    confirm(tr("LEGION_NEWWAR_HOLD_DETAIL_C_ABAND_HOLD_CONFIRM"), {&asker, [holdId] {
                                                                       if (allowed(NEWWAR_OPT_ABANDON_HOLD, holdId))
                                                                           war().requestNewWarAbandHold(holdId);
                                                                   }});
}

} // namespace qf::HoldOrders
