/*
 * Keeps a list of ids and binds them by index to a pool of item windows. Replacing the ids sets
 * the item count, after which the scroll base asks for data one item at a time and an override of
 * the entry hook fills it in. Items from the layout and items cloned later both get their events
 * wired, so a click or check reaches the list from either.
 */
#include "game/common/view/FastListBase.h"

#include "gui/controls/ToggleButton.h"
#include "gui/layout/UiParser.h"

#include <algorithm>

namespace qf {

bool FastListBase::postAttachedFromXml() {
    FastScroll::postAttachedFromXml();
    for (IWindow* item : getChildren())
        passOnEvents(*item);
    return true;
}

// Looks for each handler before it registers it, so a second call for the same item does not make
// an event arrive twice.
void FastListBase::passOnEvents(IWindow& item) {
    if (!item.findRegisterEvent(ButtonEvent::BUTTON_CLICKED, this, &FastListBase::onChildClicked))
        item.registerEvent(ButtonEvent::BUTTON_CLICKED, this, &FastListBase::onChildClicked);
    auto* toggle = item.find<ToggleButton>("m_SelectAll");
    if (toggle && !toggle->findRegisterEvent(ButtonEvent::BUTTON_CHECKED, this, &FastListBase::onChildChecked))
        toggle->registerEvent(ButtonEvent::BUTTON_CHECKED, this, &FastListBase::onChildChecked);
}

std::unique_ptr<IWindow> FastListBase::cloneChild() {
    if (getChildren().empty())
        return nullptr;
    // A list that grows its pool after it was built passes on the events of the new items too.
    std::unique_ptr<IWindow> item = cloneWindow(*getChildren().front());
    if (item)
        passOnEvents(*item);
    return item;
}

void FastListBase::onIdsReplaced() {
    if (!getChildren().empty())
        setItemCount(getChildNum());
}

void FastListBase::removeAllChild() {
    m_ids.clear();
    requestLayout();
}

int FastListBase::getChildIndex(int64_t id) const {
    const auto found = std::ranges::find(m_ids, id);
    return found != m_ids.end() ? static_cast<int>(found - m_ids.begin()) : -1;
}

// Only the first match goes if an id is listed twice, and the selection is left alone. The id must
// be erased first, because the content size is worked out from the new count.
bool FastListBase::removeChild(int64_t id) {
    const int index = getChildIndex(id);
    if (index < 0)
        return false;
    m_ids.erase(m_ids.begin() + index);
    setContentSize(adjustContentSize(getChildNum()));
    setScrollPosition(getScrollPosition());
    return true;
}

bool FastListBase::onChildrenDataChanged(int index, IWindow* item) {
    if (!item)
        return false;
    // An item without an id is hidden: with 3 ids, indices 0 to 2 are bound and index 3 is not.
    if (index < 0 || index >= getChildNum()) {
        item->setVisible(false);
        return false;
    }
    item->setVisible(true);
    dispatchEvent(FastListEvent::CHILDREN_DATA_CHANGED);
    return showEntry(m_ids[index], *item);
}

} // namespace qf
