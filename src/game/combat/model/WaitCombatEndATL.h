#pragma once

#include "base/events/Subscriptions.h"
#include "timeline/TimeLine.h"

namespace qf {

struct HandlerCombatEvent;

/// Waits for the end of the battle that plays, and records it in its owner's flag. The owner clears the flag before
/// it builds the step, and begins the step at once so that no end slips past; the step never clears it. A battle that
/// no longer plays when the step begins (one that failed as soon as the server had taken the fight) has ended already.
class WaitCombatEndATL final : public TimeLine {
public:
    struct Info {
        bool* combatEnded = nullptr; ///< The owner's; set once the battle has ended.
    };

    explicit WaitCombatEndATL(const Info& info, std::string name = "WaitCombatEndATL");

    bool isRegistered() const { return !m_registrations.empty(); }

protected:
    void onStart() override;
    bool onInternalUpdate(float dt) override;
    void onInternalAbort() override { unregisterEvents(); }

private:
    void registerEvents();
    void unregisterEvents() { m_registrations.clear(); }
    void onCombatEnd(const HandlerCombatEvent& event);

    Info m_info;
    Subscriptions m_registrations{*this};
};

} // namespace qf
