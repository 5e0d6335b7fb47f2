/*
 * Shows a ranking place as either a medal or a number, so that a reused row never keeps the other
 * one visible.
 */
#include "game/war/view/WarRankPlace.h"

#include "game/common/view/RankMedal.h"
#include "gui/controls/Label.h"
#include "gui/controls/Picture.h"

#include <string>

namespace qf {

void showWarRankPlace(int rank, Picture& medal, Label& number) {
    const bool isMedal = rank <= RankMedal::kMedalPlaces;
    medal.setVisible(isMedal);
    number.setVisible(!isMedal);
    if (isMedal)
        medal.setPieceInfo(RankMedal::pieceOf(rank));
    else
        number.setText(std::to_string(rank));
}

} // namespace qf
