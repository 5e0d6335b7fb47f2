#pragma once

#include <string>
#include <string_view>

namespace qf {

class Label;
class Picture;

/// A row's place in a ranking: the first places show a medal's picture, the others their number.
namespace RankMedal {

inline constexpr int kMedalPlaces = 3;

/// The medal's picture of a place: "ranking_icon_01" for the first.
std::string pieceOf(int rank);
/// Places 1 to `kMedalPlaces`; a place of 0 or below is no place, and shows its number.
constexpr bool hasMedal(int rank) {
    return rank >= 1 && rank <= kMedalPlaces;
}
/// Shows the medal of the place, or its number, and hides the other.
void show(int rank, Picture& medal, Label& number);
/// For the rankings that give a medal's picture to every place up to `kMedalPlaces`, 0 and below among them
/// ("ranking_icon_00" for 0); the places after it show their number.
void showUpToLastMedal(int rank, Picture& medal, Label& number);
/// The same, with the words that a place after the medals shows.
void showUpToLastMedal(int rank, Picture& medal, Label& number, std::string_view numberText);
/// The same, with the words that a place without a medal shows: "No. 4".
void show(int rank, Picture& medal, Label& number, std::string_view numberText);

} // namespace RankMedal
} // namespace qf
