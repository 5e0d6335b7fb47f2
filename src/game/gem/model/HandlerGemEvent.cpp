/*
 * Picks the card or hero out of a screen's arguments: a nonzero CARD wins over HERO, and two zeros
 * reset the selection.
 */
#include "game/gem/model/HandlerGemEvent.h"

#include "gui/core/DynamicAttribute.h"

namespace qf {

void HandlerGemEvent::SelectCard::setData(const DynamicAttribute& arguments) {
    if (const int cardId = arguments.getInt(CARD))
        *this = {Kind::Card, cardId};
    else if (const int heroId = arguments.getInt(HERO))
        *this = {Kind::Hero, heroId};
    else
        *this = {};
}

} // namespace qf
