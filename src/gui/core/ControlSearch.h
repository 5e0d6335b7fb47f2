#pragma once

#include "gui/core/IWindow.h"
#include "gui/core/LayoutName.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace qf {

/// The queue of a search level by level below a window, one a thread, kept from call to call: controls are found by
/// the thousand as layouts are built, and a search calls nothing that searches.
std::vector<const IWindow*>& windowSearchQueue();

/// A fixed set of control ids, each known by its place; a place asked for by an id missing from the set, or an id
/// written twice, does not compile.
template <size_t Count>
class ControlIds {
public:
    consteval ControlIds(const LayoutName (&ids)[Count]) : m_set(ids) {
        for (const LayoutName& id : ids)
            m_lengths |= id.text.size() < kLongestMarked ? uint64_t{1} << id.text.size() : 0;
    }

    static constexpr size_t size() { return Count; }
    consteval size_t at(std::string_view id) const { return m_set.at(id); }
    /// The place of the id, whose `hashOfLayoutName` is given, or `size()` if the set does not hold it.
    size_t placeOf(std::string_view id, uint32_t hash) const {
        // Most windows have ids of a length that no id of the set has: those are passed over at once.
        if (id.size() < kLongestMarked && (m_lengths >> id.size() & 1) == 0)
            return Count;
        return m_set.indexOf(hash, id);
    }

private:
    static constexpr size_t kLongestMarked = 64;

    LayoutNameSet<Count> m_set;
    uint64_t m_lengths = 0;
};

/// The controls of a fixed set of ids below one window, found in a single walk where `IWindow::find` walks the
/// subtree once an id. Each id answers what `find` answers for it: the nearest window of that id, level by level,
/// never inside a window of a class of its own; null where there is none. A binder that asks one face for a dozen
/// controls, most of them left out of its layout, pays one walk for them all.
template <size_t Count>
class ControlSearch {
public:
    ControlSearch(const IWindow& root, const ControlIds<Count>& ids) {
        m_found.fill(nullptr);
        size_t left = Count;
        std::vector<const IWindow*>& queue = windowSearchQueue();
        queue.clear();
        queue.push_back(&root);
        for (size_t next = 0; next < queue.size() && left > 0; ++next) {
            for (IWindow* child : queue[next]->getChildren()) {
                const size_t place = ids.placeOf(child->getId(), child->getIdHash());
                if (place < Count && !m_found[place]) {
                    m_found[place] = child;
                    --left;
                }
                if (child->getChildCount() > 0 && child->getImplementClass().empty())
                    queue.push_back(child);
            }
        }
    }

    /// The control at the id's place (`ControlIds::at`), if it is a `T`.
    template <class T = IWindow>
    T* get(size_t place) const {
        return windowAs<T>(m_found[place]);
    }

private:
    std::array<IWindow*, Count> m_found;
};

} // namespace qf
