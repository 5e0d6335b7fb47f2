#pragma once

#include "base/events/Callback.h"
#include "base/events/IEvent.h"
#include "game/login/model/AccountMgr.h"

#include <string>

namespace qf {

/// The account that the player picked in the account chooser.
struct PanelAccountItemEvent : Event<PanelAccountItemEvent> {
    QF_EVENT(ITEM_CLICKED);

    LOGIN_PLATFORM platform = LOGIN_PLATFORM_LAST_USED;
    std::string account;
};

/// Asks the player to pick one of the device's accounts, to switch to or to bind. A pick is told once; a chooser closed
/// without one tells nothing.
struct AccountChoiceRequest {
    bool bindingMode = false;
    bool showGuest = false;
    /// It is not listed.
    std::string currentAccountName;
    Callback<const PanelAccountItemEvent&> onPicked;
};

} // namespace qf
