#pragma once

namespace qf {

class Label;
class Picture;

/// The war's rankings give the medal's picture of its number to every place up to the third, 0 and below among them
/// ("ranking_icon_00" for 0); the places after the third show their number.
void showWarRankPlace(int rank, Picture& medal, Label& number);

} // namespace qf
