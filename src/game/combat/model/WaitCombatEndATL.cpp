/*
 * Waits for one event of the battle handler and sets the owner's flag when it comes. If no battle
 * is running at the start, the flag is set at once and nothing is listened for.
 */
#include "game/combat/model/WaitCombatEndATL.h"

#include "game/combat/model/HandlerCombat.h"

namespace qf {

WaitCombatEndATL::WaitCombatEndATL(const Info& info, std::string name) : TimeLine(std::move(name)), m_info(info) {}

void WaitCombatEndATL::onStart() {
    if (HandlerCombat::getInstance()->isCombatRunning())
        return registerEvents();
    if (m_info.combatEnded)
        *m_info.combatEnded = true;
}

bool WaitCombatEndATL::onInternalUpdate(float /*dt*/) {
    // True keeps the step going; without a flag to watch it ends at its first update.
    return m_info.combatEnded && !*m_info.combatEnded;
}

void WaitCombatEndATL::registerEvents() {
    // Drops an earlier registration first, so the end is not heard twice.
    unregisterEvents();
    m_registrations.listen(*HandlerCombat::getInstance(), HandlerCombatEvent::COMBAT_END,
                           &WaitCombatEndATL::onCombatEnd);
}

void WaitCombatEndATL::onCombatEnd(const HandlerCombatEvent& /*event*/) {
    unregisterEvents();
    if (m_info.combatEnded)
        *m_info.combatEnded = true;
}

} // namespace qf
