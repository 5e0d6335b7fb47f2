#pragma once

#include "base/events/IEventDispatcher.h"
#include "base/events/Subscriptions.h"

#include <string_view>

namespace qf {

class Button;
class Subscriptions;
class IWindow;
class PopupMenu;
class Sprite;
class ToggleButton;

/// The world map's fold-out menu to the deck, the draws and the upgrades. It also points out a new deck slot.
class MapMenu final : public IEventDispatcher {
public:
    /// The menu is the PopupMenu of that id; the toggle and its sparkle are found by theirs. Unless `isSlotWatched`,
    /// the owner calls `watchSlots` for the time the slot unlocks are to be shown.
    void bind(IWindow& world, std::string_view menuId = "m_Panel1", bool isSlotWatched = true);
    /// Lights the sparkles on a deck slot's unlock for as long as `scope` lasts.
    void watchSlots(Subscriptions& scope);
    /// Hides the entries whose functions are locked.
    void updateEntries() const;
    void fold() const;
    void onSoltUnLockOff() const;

private:
    void onBtnToggleMenuClicked() const;
    void onSoltUnLock(int64_t numSlots) const;
    static void onMenuItemSelected(int index);

    ToggleButton* m_BtnToggleMenu = nullptr; ///< Checked while the menu is folded.
    PopupMenu* m_Panel1 = nullptr;
    Button* m_BtnHero = nullptr;
    Button* m_BtnUpgrade = nullptr;
    Sprite* m_RemainSpriteSp0 = nullptr; ///< On the deck's entry.
    Sprite* m_RemainSpriteSp1 = nullptr; ///< On the toggle.

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
