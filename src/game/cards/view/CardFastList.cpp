#include "game/cards/view/CardFastList.h"

#include "game/common/model/InstanceSources.h"

namespace qf {

std::optional<ToggledItem> toggledCard(const FastListEvent& event) {
    return toggledButton<IButtonCard>(event, [](const IButtonCard& card) { return card.getCardData().m_llInsId; });
}

using GameDefine::CARD_SIZE;

void CardFastList::setCheckSkillExp(bool counts) {
    forEachItem<IButtonCard>([counts](IButtonCard& button) { button.setSkillExpCheck(counts); });
}

bool CardFastList::showEntry(int64_t id, IWindow& item) {
    auto* button = dynamic_cast<IButtonCard*>(&item);
    if (!button)
        return false;
    CardData card;
    card.initWithCardInsId(id, true, m_options.source, m_eDeckUsage);
    button->setCardData(card, CARD_SIZE::Combat, m_options.flags);

    const bool isLocked = m_eDeckUsage == GameDefine::DECK_USAGE::Card
                              ? InstanceSources::isLocked(InstanceKind::Card, static_cast<int>(id), m_options.source)
                              : isLockedByFlags(card.m_iFlags);
    if (isLocked && !m_options.enableWhenLocked)
        m_selection.erase(id);
    const bool isSelected = m_selection.contains(id);
    const bool isOffered = isLocked ? m_options.enableWhenLocked : m_options.toggleEnabled;
    button->setLock(isLocked);
    button->setToggleEnable(isOffered && (isSelected || !m_isSelectionFull));
    button->setCheck(isSelected);
    button->setToggleCheck(isSelected);
    return true;
}

bool CardsInfoList::showEntry(int64_t typeId, IWindow& item) {
    auto* button = dynamic_cast<IButtonCard*>(&item);
    if (!button)
        return false;
    const int firstLevel = m_eDeckUsage == GameDefine::DECK_USAGE::Artifact ? 1 : 0;
    CardData card;
    card.initWithCardType(static_cast<int>(typeId), firstLevel, true, m_eDeckUsage);
    button->setCardData(card, CARD_SIZE::Combat, m_options.flags);
    return true;
}

} // namespace qf
