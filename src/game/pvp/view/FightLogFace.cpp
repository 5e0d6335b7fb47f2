/*
 * Fills the parts that rows of a fight log share. A row binds its face once and then shows a
 * record through it; the opponent's name and a change of rank or score have free functions that
 * work on whatever controls they are given.
 */
#include "game/pvp/view/FightLogFace.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/model/MonsterNameConfig.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

constexpr std::string_view kWon = "formal_icon_a095";
constexpr std::string_view kLost = "formal_icon_a096";
constexpr std::string_view kUp = "common_sort_up03";
constexpr std::string_view kDown = "common_sort_down03";
constexpr std::string_view kLevel = "common_sort_normal03";

} // namespace

void showOpponentName(RichLabel& label, std::string_view name) {
    const std::string text = MonsterNameConfig::getInstance()->getShownName(name);
    label.setText(text);
    label.setTip(text);
}

void FightLogFace::bind(IWindow& row) {
    head = row.bind<PictureCard>("m_PicHead");
    level = row.bind<RichLabel>("m_LblLevel");
    name = row.bind<RichLabel>("m_LblName");
    result = row.bind<Picture>("m_PicResult");
}

// Needs `bind` first: the four pointers start out null and are used unchecked.
void FightLogFace::show(int32_t heroId, int32_t playerLevel, std::string_view playerName, bool won) const {
    head->setHeroInfo(heroId, GameDefine::CARD_SIZE::Small);
    level->setText(trMarkup("PVP_CLASSIC_LOG_ITEM_LEVEL_#0", playerLevel));
    showOpponentName(*name, playerName);
    result->setPieceInfo(won ? kWon : kLost);
}

void showChange(Picture& arrow, RichLabel& figure, int32_t change) {
    arrow.setPieceInfo(change > 0 ? kUp : change < 0 ? kDown : kLevel);
    figure.setVisible(change != 0);
    // A rise needs its sign added, while a fall brings its own: 5 reads +5 and -3 reads -3. A 0 is
    // written too, but stays hidden.
    figure.setText(formatText(change > 0 ? "+#0" : "#0", change));
}

} // namespace qf
