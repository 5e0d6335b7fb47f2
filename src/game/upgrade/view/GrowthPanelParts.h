#pragma once

#include "game/upgrade/view/PanelCardSelect.h"

#include <cstdint>
#include <vector>

namespace qf {

class CardFastList;
class IWindow;
class ToggleButton;
struct FastListEvent;

/// What the level-up and skill tabs share: the card to grow and its materials, chosen in the picker, their two picker
/// toggles and the effects on the material list.
namespace GrowthPanelParts {

/// Opens the picker for the card to grow; the one chosen so far (`request.mainId`, if `hasCard`) stays checked.
void pickCard(PanelCardSelect::Request request, bool hasCard);
/// Opens the picker for the card's materials, several at a time; those in the list stay checked.
void pickMaterials(PanelCardSelect::Request request, const CardFastList& chosen);
/// A tapped material leaves the list. False when the tap was not on a material.
bool removeClickedMaterial(CardFastList& materials, const FastListEvent& event);
std::vector<int> materialIdsOf(const CardFastList& materials);

/// The material toggle is on once a card is chosen, and the card toggle until then; the one that is on is yellow.
void showPickerToggles(ToggleButton& materials, ToggleButton& card, bool hasCard);
/// Each material head runs its layout's action and lights its particle, as the materials are consumed.
void playMaterialEffects(CardFastList& materials);
void stopMaterialEffects(CardFastList& materials);
/// The experience bar runs its layout's action; when that action ends, however it ends, the bar's colour is whole
/// again.
void flareBar(IWindow& bar);

} // namespace GrowthPanelParts
} // namespace qf
