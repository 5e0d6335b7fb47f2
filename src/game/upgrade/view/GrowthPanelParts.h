#pragma once

#include <cstdint>

namespace qf {

class CardFastList;
class ToggleButton;

/// What the level-up and skill tabs share: their two picker toggles and the effects on the material list.
namespace GrowthPanelParts {

/// The material toggle is on once a card is chosen, and the card toggle until then; the one that is on is yellow.
void showPickerToggles(ToggleButton& materials, ToggleButton& card, bool hasCard);
/// Each material head runs its layout's action and lights its particle, as the materials are consumed.
void playMaterialEffects(CardFastList& materials);
void stopMaterialEffects(CardFastList& materials);

} // namespace GrowthPanelParts
} // namespace qf
