#pragma once

#include "base/events/IEventDispatcher.h"
#include "base/events/Subscriptions.h"

namespace qf {

struct HandlerCombatEvent;

/// Names the moments of a battle as tutorials know them ("combat_start_1_1011", "custom_combat_end_3_win", ...)
/// and triggers them.
class TutorialCombatTriggers final : public IEventDispatcher {
public:
    QF_RTTI(TutorialCombatTriggers, IEventDispatcher);

    void start();
    void stop();

private:
    void onCombatMoment(HandlerCombatEvent& event);
    void onCombatEnd(HandlerCombatEvent& event);

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
