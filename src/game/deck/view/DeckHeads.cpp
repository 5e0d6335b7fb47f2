/*
 * Fills the places of a deck with card heads and marks those beyond the player's open slots. bind
 * finds the controls once and must come before show, which redraws every place from the list it is
 * given and keeps nothing of an earlier list.
 */
#include "game/deck/view/DeckHeads.h"

#include "base/StringBuilder.h"
#include "game/cards/view/ButtonCards.h"
#include "game/deck/model/DeckSelection.h"
#include "game/deck/view/DeckTotalsRow.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Picture.h"

namespace qf {

void DeckHeads::bind(IWindow& grid, const Callback<const CardData&>& onTap) {
    for (int index = 0; Head & head : m_heads) {
        head.panel = grid.bind(formatText("m_PanelHead#0", index++));
        head.m_BtnHead = head.panel->bind<ButtonCardHead>("m_BtnHead");
        // A place shows a head only once a card fills it.
        head.m_BtnHead->setVisible(false);
        head.m_PicLock = head.panel->bind<Picture>("m_PicLock");
        head.m_PicBorder = head.panel->bind<Picture>("m_PicBorder");
        head.m_LblLevel = head.panel->bind<RichLabel>("m_LblLevel");
        ButtonCardHead* button = head.m_BtnHead;
        // The card is read from the button at the tap, so one registration serves whatever show
        // puts there later.
        button->registerEvent(ButtonEvent::BUTTON_CLICKED, button, [onTap, button] { onTap(button->getCardData()); });
    }
}

void DeckHeads::show(const DeckRules::Ids& list, GameDefine::INSTANCE_SRC source, GameDefine::DECK_USAGE part,
                     uint32_t flags) {
    const int openSlots = HandlerRole::getInstance()->getProfile().deckCardSlots;
    for (size_t index = 0; Head & head : m_heads) {
        const int place = static_cast<int>(index);
        // Hidden first, so a place that is now empty, locked or not found doesn't keep the head of
        // the previous list.
        head.m_BtnHead->setVisible(false);
        // The size test must precede the reads of list[index], as the list may be shorter than the
        // places. With 5 open slots and the list {7, -1, 9}, places 0 and 2 are looked up and the
        // others stay hidden.
        const bool isFilled =
            place < openSlots && index < list.size() && list[index] != DeckSelection::kEmptyPlace && list[index] != 0;
        if (CardData card; isFilled && card.initWithCardInsId(list[index], true, source, part)) {
            head.m_BtnHead->setCardData(card, GameDefine::CARD_SIZE::Combat, flags);
            head.m_BtnHead->setVisible(true);
        }
        showSlotLock(place, openSlots, *head.m_PicLock, *head.m_LblLevel);
        head.m_PicBorder->setGrayed(place >= openSlots);
        ++index;
    }
}

} // namespace qf
