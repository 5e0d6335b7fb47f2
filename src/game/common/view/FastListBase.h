#pragma once

#include "gui/controls/FastScroll.h"

#include <set>

namespace qf {

/// A long list of things that have ids, with a selection that its owner keeps up. It passes on the clicks of its items,
/// and the checks of their "m_SelectAll" toggles, as FastListEvents.
class FastListBase : public FastScroll {
public:
    QF_RTTI(FastListBase, FastScroll);
    using IdSet = std::set<int64_t>;

    bool postAttachedFromXml() override;

    /// Replaces the ids, and starts again from the first.
    template <class Ids = std::vector<int64_t>>
    void addChildList(const Ids& ids) {
        m_ids.assign(ids.begin(), ids.end());
        onIdsReplaced();
    }
    const std::vector<int64_t>& getChildList() const { return m_ids; }
    int getChildNum() const { return static_cast<int>(m_ids.size()); }
    /// -1 for an id that is not listed.
    int getChildIndex(int64_t id) const;
    /// The view stays where it is, as far as the shorter list allows.
    bool removeChild(int64_t id);
    /// Hides every item at the next layout; the length of the content stays as it was until the next fill.
    void removeAllChild();

    /// A touch does not change it. Follow a change with `updateChildrenData`.
    IdSet& getSelectChildList() { return m_selection; }
    /// Replaces the selection, and shows it.
    template <class Ids = IdSet>
    void addSelectChildList(const Ids& ids) {
        m_selection = IdSet(ids.begin(), ids.end());
        updateChildrenData();
    }

protected:
    /// False leaves the item shown as it was, with what it held before.
    virtual bool showEntry(int64_t /*id*/, IWindow& /*item*/) { return true; }

    template <class Item, class Visit>
    void forEachItem(Visit visit) const {
        for (IWindow* child : getChildren()) {
            if (auto* item = dynamic_cast<Item*>(child))
                visit(*item);
        }
    }

    bool onChildrenDataChanged(int index, IWindow* item) override;
    std::unique_ptr<IWindow> cloneChild() override;

    IdSet m_selection;

private:
    void onIdsReplaced();
    void passOnEvents(IWindow& item);

    std::vector<int64_t> m_ids;
};

/// A list some of whose entries are gray and take no touch.
template <class List>
class WithDisabledEntries : public List {
public:
    /// It shows when the items are next bound.
    template <class Ids = FastListBase::IdSet>
    void setDisableList(const Ids& ids) {
        m_disabledIds = FastListBase::IdSet(ids.begin(), ids.end());
    }

protected:
    bool showEntry(int64_t id, IWindow& item) override {
        if (!List::showEntry(id, item))
            return false;
        item.setEnabled(!m_disabledIds.contains(id));
        return true;
    }

private:
    FastListBase::IdSet m_disabledIds;
};

} // namespace qf
