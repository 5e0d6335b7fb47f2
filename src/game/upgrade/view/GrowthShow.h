#pragma once

// What the shows of evolution and inheritance share.

#include "game/cards/view/IButtonCard.h"
#include "gui/actions/IAction.h"

#include <span>
#include <string_view>

namespace qf::growth {

/// How the growth screens show a whole card.
constexpr GameDefine::CARD_SIZE kCardSize = GameDefine::CARD_SIZE::Combat;
constexpr uint32_t kCardDisplay = CardDisplay::Usual;

template <class Window>
void hideAll(std::span<Window* const> windows) {
    for (Window* window : windows)
        window->setVisible(false);
}
template <class Window, size_t Count>
void hideAll(const std::array<Window*, Count>& windows) {
    hideAll(std::span<Window* const>(windows));
}

/// The growth screen shakes once.
ActionPtr getShakePanelAction();

/// Sprites rewind and particles vanish.
template <class Effect, size_t Count>
void stopAll(const std::array<Effect*, Count>& effects) {
    for (Effect* effect : effects)
        effect->stop();
}

} // namespace qf::growth
