#pragma once

#include "base/events/Subscriptions.h"
#include "gui/core/IWindow.h"

namespace qf {

class Sprite;
class ToggleButton;

/// The buttons that slide out of the maze's corner, and their reminders of a new card slot.
class MazeMenu final : public IEventDispatcher {
public:
    void attach(IWindow& panel);
    /// Hides what is still locked.
    void updateUi();

private:
    void slide();
    void showReminders(bool show);

    ToggleButton* m_BtnToggleMenu = nullptr;
    IWindow* m_Panel1 = nullptr;
    Sprite* m_RemainSpriteSp0 = nullptr;
    Sprite* m_RemainSpriteSp1 = nullptr;
    /// Outermost first; the menu folds into the last.
    enum MenuItem { Upgrade, Hero, Card, MenuItemCount };
    std::array<IWindow*, MenuItemCount> m_menuItems{};
    float m_menuSpacing = 0;
    float m_menuBaseX = 0;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
