#pragma once

#include <optional>
#include <string>

namespace qf {

class ButtonReward;
class IButtonCard;
class IButtonHero;

/// How the card-mix windows show a card or hero that a formula names by kind and type: a card at level 0, a hero
/// at the player's level.
namespace CardMixFaces {

/// Its name, or nothing for a kind that is neither card nor hero, which leaves the button as it was.
std::optional<std::string> showType(ButtonReward& button, int32_t kind, int32_t typeId);
/// On the button of its kind; a kind that is neither leaves both as they were.
void showType(IButtonCard& card, IButtonHero& hero, int32_t kind, int32_t typeId);

} // namespace CardMixFaces
} // namespace qf
