#pragma once

#include "game/cards/view/IButtonCard.h"
#include "game/common/view/FastListBase.h"
#include "game/common/view/ToggledItem.h"

namespace qf {

/// The card button whose box changed in a list's event, if it is one.
std::optional<ToggledItem> toggledCard(const FastListEvent& event);

struct CardListOptions {
    /// Whether a locked card may be selected. If not, it leaves the selection when it is shown.
    bool enableWhenLocked = true;
    GameDefine::INSTANCE_SRC source = GameDefine::INSTANCE_SRC_ROLE;
    uint32_t flags = CardDisplay::Usual;
    /// Whether an unlocked one may.
    bool toggleEnabled = true;
};

/// Owned cards or artifacts, by instance id. The layout's sample item is a card button:
///
///     <FastScroll implement_class="CardFastList" width="660" height="440" look="column" column="6" page_size="110
///     110">
///         <Button implement_class="ButtonCardHead" template="ui/cards/head.ui"/>
class CardFastList : public FastListBase {
public:
    QF_RTTI(CardFastList, FastListBase);

    template <class Ids = std::vector<int64_t>>
    void addChildList(const Ids& ids, const CardListOptions& options = {}) {
        m_options = options;
        FastListBase::addChildList(ids);
    }
    /// For a selection that is full: only what is in it can be toggled. It shows when the items are next bound.
    void setWithoutSelectGray(bool isFull) { m_isSelectionFull = isFull; }
    void setCheckSkillExp(bool counts);

    /// Set it before the ids.
    GameDefine::DECK_USAGE m_eDeckUsage = GameDefine::DECK_USAGE::Card;

protected:
    bool showEntry(int64_t id, IWindow& item) override;

    CardListOptions m_options;

private:
    bool m_isSelectionFull = false;
};

/// Types of cards or artifacts, at their first level.
class CardsInfoList final : public CardFastList {
public:
    QF_RTTI(CardsInfoList, CardFastList);

protected:
    bool showEntry(int64_t typeId, IWindow& item) override;
};

class CardListSupportGray final : public WithDisabledEntries<CardFastList> {
public:
    QF_RTTI(CardListSupportGray, CardFastList);
};

} // namespace qf
