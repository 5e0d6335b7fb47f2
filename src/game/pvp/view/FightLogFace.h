#pragma once

#include <cstdint>
#include <string_view>

namespace qf {

class IWindow;
class Picture;
class PictureCard;
class RichLabel;

/// A name from the server, as plain text in the system font; the same text is the tip.
void showOpponentName(RichLabel& label, std::string_view name);

/// The opponent on a row of a fight log: the hero's head, the level, the name and the outcome.
struct FightLogFace {
    PictureCard* head = nullptr;
    RichLabel* level = nullptr;
    RichLabel* name = nullptr;
    Picture* result = nullptr;

    void bind(IWindow& row);
    void show(int32_t heroId, int32_t playerLevel, std::string_view playerName, bool won) const;
};

/// A change of rank or score on a row: an arrow up, down or level, and the signed figure while it moved.
void showChange(Picture& arrow, RichLabel& figure, int32_t change);

} // namespace qf
