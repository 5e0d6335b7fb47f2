#pragma once

#include "gui/actions/ActionMgr.h"

namespace qf {

class ButtonCardHeadPiece;
class IWindow;
class Picture;
class RichLabel;
class WindowPropCache;

/// Enables a control and lifts its grey, or greys it and takes the finger away.
void setUsable(IWindow* window, bool usable);

/// The purse at the top of the ruins' layout: the player's diamonds and energy, with their tips.
struct RuinsPurse {
    RichLabel* cash = nullptr;
    RichLabel* energy = nullptr;

    void bind(IWindow& panel);
    void refresh() const;
};

/// A slot's growing card on the ruins' layout: tapping the piece shows its card, and its glow plays while shown.
struct RuinsSlotCard {
    IWindow* growPoint = nullptr;
    ButtonCardHeadPiece* card = nullptr;
    IWindow* cardEffect = nullptr;

    /// `number` counts from 1.
    void bind(IWindow& panel, int number);
    void playGlow(ActionId action) const;
};

/// The clouds and the turning search rings that both sides of the ruins draw over the slots, and the props the
/// animations change, so that leaving can put them back.
struct RuinsClouds {
    IWindow* search = nullptr;
    IWindow* ringCCW = nullptr;
    IWindow* ringCW = nullptr;
    Picture* mask = nullptr;
    Picture* sesch = nullptr;
    IWindow* cloud = nullptr;

    void bind(IWindow& panel, WindowPropCache& props);
    /// Gathers the clouds and turns the rings; `lens`, where given, fades in with the clouds. `then`, where given, runs
    /// once the rings have turned.
    void play(ActionId action, IWindow* lens = nullptr, ActionPtr then = nullptr) const;
    /// The rings stop and vanish; the clouds stay at full colour, shown or not.
    void settle(bool cloudShown) const;
};

} // namespace qf
