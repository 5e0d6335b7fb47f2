#pragma once

#include "gui/layout/UiParser.h"

#include <functional>

namespace qf {

/// The rows of a list or any other container, made from the sample row that its layout holds:
///
///     m_rows.bind(*this, "m_ListMail/m_PanelMailItem");                 // in postAttachedFromXml
///     m_rows.show(mails, &PanelMailItem::setMail);                      // whenever the data changes
///
/// The container owns the rows. It may hold other children too, and rows may be removed from it directly:
/// indices and `size` are then right again after the next `fit` or `show`.
///
/// `show` fills the rows that exist in place, so a row that asks the player or waits for an answer may show another
/// record by the time the answer comes, or be gone: it ties the answer to `rowAnswerReceiver` and acts on what it
/// captured at the tap (`AskedAbout` for goods, which also tells whether they are still what the row offers).
template <class Row>
class RowList {
public:
    /// Takes the sample out of its container. `onCreated` sees each new row once, to listen to it.
    void bind(IWindow& owner, std::string_view samplePath, std::function<void(Row&)> onCreated = {},
              std::source_location caller = std::source_location::current()) {
        m_sample = owner.bind<Row>(samplePath, caller);
        m_onCreated = std::move(onCreated);
        // A spare has no container, so its rows are spares as well: the rest of the code need not know.
        m_container = m_sample->getParent() ? m_sample->getParent() : m_sample;
        m_container->detachChild(m_sample);
    }

    /// Adds rows at the end, or removes them from the end (from the front after `shrinkFromFront`), until there are
    /// `count`. A row may ask for its own removal.
    void fit(size_t count) {
        std::erase_if(m_rows, [this](const Handle<Row>& row) { return !m_container->findChild(row.get()); });
        while (m_rows.size() > count) {
            const auto dropped = m_shrinkFromFront ? m_rows.begin() : std::prev(m_rows.end());
            (*dropped)->destroyLater();
            m_rows.erase(dropped);
        }
        while (m_rows.size() < count)
            append();
    }

    /// Fits the rows to the items and calls `fill(row, item)` for each pair; a member function of Row will do.
    template <class Items, class Fill>
    void show(const Items& items, Fill fill) {
        fit(std::size(items));
        size_t index = 0;
        for (const auto& item : items)
            std::invoke(fill, (*this)[index++], item);
    }

    /// Makes the rows from another sample, such as that of another list whose rows these should look like; this
    /// list's own sample is only taken out of its container. The other sample must outlive the list.
    void makeRowsFrom(const Row& sample) { m_pattern = &sample; }
    /// A shorter list gives up its first rows, and the last ones are filled again: for rows whose filling may leave
    /// some of what the row showed before.
    void shrinkFromFront() { m_shrinkFromFront = true; }
    Row& append() {
        const Row& pattern = m_pattern ? *m_pattern : *m_sample;
        std::unique_ptr<Row> copy = pattern.hasLayoutSource() ? cloneWindow(pattern) : nullptr;
        Row& row = *m_container->addChild(copy ? std::move(copy) : IWindow::makeSpare<Row>());
        m_rows.emplace_back(&row);
        if (m_onCreated)
            m_onCreated(row);
        return row;
    }

    void clear() { fit(0); }

    size_t size() const { return m_rows.size(); }
    bool empty() const { return m_rows.empty(); }
    Row& operator[](size_t index) const { return *m_rows[index]; }
    /// The rows that exist now, as a copy that stays valid while rows are added.
    std::vector<Row*> all() const {
        std::vector<Row*> rows;
        for (const Handle<Row>& row : m_rows) {
            if (row)
                rows.push_back(row.get());
        }
        return rows;
    }
    /// The index of the row that is or holds the window, such as the sender of a click; -1 if there is none.
    int indexOf(const IWindow* window) const {
        for (size_t index = 0; index < m_rows.size(); ++index) {
            if (m_rows[index] && m_rows[index]->contains(window))
                return static_cast<int>(index);
        }
        return -1;
    }

    /// For its size and position.
    const Row& getSample() const { return *m_sample; }

private:
    Row* m_sample = nullptr;
    const Row* m_pattern = nullptr;
    bool m_shrinkFromFront = false;
    IWindow* m_container = nullptr;
    std::function<void(Row&)> m_onCreated;
    std::vector<Handle<Row>> m_rows;
};

/// What a row's answers are tied to: its container, which lives on when a refill destroys or reuses the row. The
/// answer carries what it acts on: `confirm(text, {rowAnswerReceiver(*this), [id = m_id] { send(id); }})`.
inline IWindow* rowAnswerReceiver(IWindow& row) {
    return row.getParent() ? row.getParent() : &row;
}

} // namespace qf
