/*
 * Shows a ranking place as either a medal or a text, with one shared helper doing the switch. The
 * public variants differ in which ranks get a medal and in whether the caller supplies the text.
 */
#include "game/common/view/RankMedal.h"

#include "base/StringBuilder.h"
#include "base/TimeUtil.h"
#include "gui/controls/Label.h"
#include "gui/controls/Picture.h"

namespace qf::RankMedal {
namespace {

/// The place's medal where it has one, else its words.
void showPlace(bool isMedal, int rank, Picture& medal, Label& number, std::string_view numberText) {
    medal.setVisible(isMedal);
    number.setVisible(!isMedal);
    // Only the control that becomes visible is updated; the hidden one keeps its earlier content.
    if (isMedal)
        medal.setPieceInfo(pieceOf(rank));
    else
        number.setText(numberText);
}

} // namespace

// Rank 2 gives "ranking_icon_02".
std::string pieceOf(int rank) {
    return formatText("ranking_icon_#0", TimeUtil::twoDigits(rank));
}

void show(int rank, Picture& medal, Label& number) {
    show(rank, medal, number, std::to_string(rank));
}

void showUpToLastMedal(int rank, Picture& medal, Label& number) {
    showUpToLastMedal(rank, medal, number, std::to_string(rank));
}

void showUpToLastMedal(int rank, Picture& medal, Label& number, std::string_view numberText) {
    // There is no lower bound here, unlike in hasMedal: rank 0 passes 0 <= 3 and gets a picture.
    showPlace(rank <= kMedalPlaces, rank, medal, number, numberText);
}

void show(int rank, Picture& medal, Label& number, std::string_view numberText) {
    showPlace(hasMedal(rank), rank, medal, number, numberText);
}

} // namespace qf::RankMedal
