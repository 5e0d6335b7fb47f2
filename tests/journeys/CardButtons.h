#pragma once

#include "game/cards/view/ButtonCards.h"
#include "gui/layout/UiParser.h"

namespace qf {

inline CardData sampleCard(int typeId, int level) {
    constexpr int kFirstArtifact = 201;
    CardData card;
    card.initWithCardType(typeId, level, true,
                          typeId >= kFirstArtifact ? CardData::DECK_USAGE::Artifact : CardData::DECK_USAGE::Card);
    return card;
}

/// `layout` is the name of one in ui/cards/.
template <class Button>
Button& addCardButton(IWindow& parent, const std::string& layout, float x = 0, float y = 0) {
    Button& button = *parent.addChild(createFromLayout<Button>("ui/cards/" + layout + ".ui"));
    button.setPosition(x, y, 0);
    return button;
}

/// An empty panel over the whole of the present screen, until that is left, on which to lay samples out for a phone of
/// 16:9.
IWindow& coverScreen();

} // namespace qf
