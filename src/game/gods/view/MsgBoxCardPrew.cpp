/*
 * Lists the handler's recommended cards in rows of five. The box works out the number of rows from
 * the size of that list and hands each row its index, from which the row finds its own cards. The
 * rows are built anew whenever the box is shown, so they follow what the handler holds at that
 * time.
 */
#include "game/gods/view/MsgBoxCardPrew.h"

#include "base/StringBuilder.h"
#include "game/cards/model/CardData.h"
#include "game/cards/view/ButtonCards.h"
#include "game/gods/model/HandlerPvpGods.h"
#include "gui/controls/RichLabel.h"

namespace qf {

bool PanelCardPrewItem::postAttachedFromXml() {
    for (int place = 0; place < kCards; ++place) {
        ButtonCardHead* button = bind<ButtonCardHead>(formatText("m_BtnCardHead_#0", place + 1));
        m_cards[static_cast<size_t>(place)] = button;
        m_names[static_cast<size_t>(place)] = button->bind<RichLabel>("m_Picture/m_LblHeadName");
    }
    return true;
}

void PanelCardPrewItem::setupUi(int row) {
    for (int place = 0; place < kCards; ++place) {
        // Rows and places count from 0: row 2, place 3 reads entry 2 * 5 + 3 = 13.
        const int32_t defId = HandlerPvpGods::getInstance()->getRecommandDefId(row * kCards + place);
        ButtonCardHead& button = *m_cards[static_cast<size_t>(place)];
        CardData card;
        // The name is the button's own and goes with it.
        const bool isShown = defId >= 1 && card.initWithCardDefId(defId);
        button.setVisible(isShown);
        if (!isShown)
            continue;
        button.setCardData(card, GameDefine::CARD_SIZE::Combat, CardDisplay::Usual);
        m_names[static_cast<size_t>(place)]->setText(card.m_sDisplayName);
    }
}

bool MsgBoxCardPrew::postAttachedFromXml() {
    m_rows.bind(*this, "m_ListCardItem/m_ItemTemplate");
    bindButton("m_BtnClose", &MsgBoxCardPrew::closeModal);
    return true;
}

void MsgBoxCardPrew::setupUi() {
    // One row more than the cards need, so that the list ends with an empty one.
    const int count = HandlerPvpGods::getInstance()->getRecommandAllSize();
    // Adding kCards - 1 rounds the division up: 11 cards give 15 / 5 = 3 rows and the empty one
    // makes 4, while no cards at all still give one row.
    const int rows = (count + PanelCardPrewItem::kCards - 1) / PanelCardPrewItem::kCards + 1;
    m_rows.clear();
    for (int row = 0; row < rows; ++row)
        m_rows.append().setupUi(row);
}

} // namespace qf
