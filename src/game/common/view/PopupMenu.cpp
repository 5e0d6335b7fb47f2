/*
 * Collects the container's buttons as entries and slides them open or shut with a cascade
 * timeline. Each entry keeps its button's first position and child index, from which packEntries
 * refills the cascade whenever visibility changes. The handle to the running timeline doubles as
 * the lock that refuses changes during a slide.
 */
#include "game/common/view/PopupMenu.h"

#include "gui/controls/Button.h"
#include "gui/controls/List.h"
#include "timeline/RootTimeLine.h"

namespace qf {

bool PopupMenu::postAttachedFromXml() {
    m_List = find<List>("m_List");
    IWindow& container = getContainer();
    if (container.getChildren().empty())
        return false;
    // The list places its children first, since the loop below records their positions as the
    // entries' fixed places.
    if (m_List)
        m_List->updateChildrenPos();

    for (int child = 0; child < container.getChildCount(); ++child) {
        if (auto* button = dynamic_cast<Button*>(container.getChildByIndex(child))) {
            // An entry's index counts buttons only, while childIndex counts all children: with a
            // picture before two buttons, entries 0 and 1 have child indices 1 and 2.
            const int index = static_cast<int>(m_entries.size());
            button->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this, index] { onMenuBtnClick(index); });
            m_entries.push_back({button, button->getPosition(), child});
        }
    }
    // The member starts as open; without this the first openMenu would be refused as already done.
    m_cascade.open = false;
    setPopupState(POPUP_STATE::Default);
    packEntries();
    setVisible(false);
    return true;
}

bool PopupMenu::openMenu() {
    return playMenuAction(true);
}

bool PopupMenu::closeMenu() {
    return playMenuAction(false);
}

bool PopupMenu::toggle() {
    return playMenuAction(!isOpen());
}

bool PopupMenu::setMenuItemVisible(int index, bool visible) {
    if (index < 0 || index >= std::ssize(m_entries) || m_slide)
        return false;
    const Entry& entry = m_entries[index];
    const auto isHidden = [](const Entry& other) { return !other.button->getParent(); };
    // Hidden entries are detached, so the later ones have moved down in the container. With
    // buttons at children 0, 1 and 2 and the first hidden, the third goes back in at 2 - 1 = 1.
    const auto hiddenBefore = static_cast<int>(std::count_if(m_entries.begin(), m_entries.begin() + index, isHidden));
    IWindow& container = getContainer();
    if (!(visible ? container.addChild(entry.button, entry.childIndex - hiddenBefore)
                  : container.detachChild(entry.button)))
        return false;
    packEntries();
    return true;
}

void PopupMenu::setPopupState(POPUP_STATE state) {
    // Default is 2, whose lowest bit is 0, so it gives the Y axis.
    m_cascade.axis = (static_cast<uint32_t>(state) & 1) != 0 ? CascadingMenuATL::Axis::X : CascadingMenuATL::Axis::Y;
}

IWindow& PopupMenu::getContainer() {
    return m_List ? static_cast<IWindow&>(*m_List) : *this;
}

bool PopupMenu::playMenuAction(bool open) {
    if (m_slide || open == isOpen())
        return false;
    m_cascade.open = open;
    if (m_List)
        m_List->setListState(LIST_STATE_RELAYOUT, false);

    auto slide = std::make_unique<CascadingMenuATL>(m_cascade, "CascadingMenuATL");
    slide->registerEvent(TimeLineEvent::TIME_LINE_SKIP_BEGIN, this, [this] { m_slide = nullptr; });
    slide->registerEvent(TimeLineEvent::TIME_LINE_END, this, [this, open] {
        m_slide = nullptr;
        dispatchEvent(open ? MenuEvent::MENU_OPENED : MenuEvent::MENU_CLOSED, {.index = m_selected});
    });
    // Kept before the move below hands the timeline's ownership to the root.
    m_slide = slide.get();
    RootTimeLine::getInstance()->addSubTimeLine(std::move(slide));
    return true;
}

void PopupMenu::packEntries() {
    m_cascade.items.clear();
    m_cascade.positions.clear();
    for (const Entry& entry : m_entries) {
        if (!entry.button->getParent())
            continue;
        // The number of items packed so far picks the place: with the second of three entries
        // hidden, the third takes the second's place.
        const Vector3& place = m_entries[m_cascade.items.size()].position;
        entry.button->setPosition(place);
        m_cascade.items.emplace_back(entry.button);
        m_cascade.positions.push_back(place);
    }
}

void PopupMenu::onMenuBtnClick(int index) {
    // Remembered because the opened and closed events carry it too; it is 0 until a first click.
    m_selected = index;
    dispatchEvent(MenuEvent::ITEM_SELECTED, {.index = index});
}

} // namespace qf
