/*
 * Opens the card view for a card named in text, either directly or from a clicked link in a rich
 * label.
 */
#include "game/activity/view/CardLink.h"

#include "base/StringUtil.h"
#include "game/cards/model/CardData.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/common/view/LinkElement.h"

namespace qf {

void openLinkedCard(std::string_view target, uint32_t mode) {
    const auto parts = StringUtil::splitString(target, ",");
    if (parts.empty() || parts.front().empty())
        return;
    // A part left out counts as no skill: "12,5" asks for card 12 with skill 5 and no second
    // skill.
    const auto numberAt = [&parts](size_t index) {
        return index < parts.size() ? StringUtil::str2int(parts[index]) : CardData::kNoSkill;
    };
    const CardData::ExtraSkills skills{numberAt(1), numberAt(2)};
    CardData card;
    // The view opens only if the id yields a card.
    if (card.initWithCardDefId(numberAt(0), true, &skills))
        MsgBoxCardView::open(card, {.mode = mode});
}

void openCardOfLink(const RichLabelEvent& event, uint32_t mode) {
    const auto link = event.getElement<LinkElement>();
    if (link && link->getTarget().type == LinkElement::E_TYPE::Card)
        openLinkedCard(link->getTarget().id, mode);
}

} // namespace qf
