#pragma once

#include "gui/layout/UiParser.h"

namespace qf {

/// Spare windows of one layout, kept so that they need not be built again.
template <class Window>
class WndPool {
public:
    WndPool(std::string_view layout, size_t capacity) : m_layout(layout), m_capacity(capacity) {}

    /// Null if there is no spare and the layout cannot be read.
    std::unique_ptr<Window> checkOut() {
        if (m_spares.empty())
            return createFromLayout<Window>(m_layout);
        auto window = std::move(m_spares.back());
        m_spares.pop_back();
        return window;
    }

    /// As `checkOut`, but the spare that has waited longest.
    std::unique_ptr<Window> checkOutOldest() {
        if (m_spares.empty())
            return createFromLayout<Window>(m_layout);
        auto window = std::move(m_spares.front());
        m_spares.erase(m_spares.begin());
        return window;
    }

    /// False, and the window is destroyed, if the pool is full.
    bool checkIn(std::unique_ptr<Window> window) {
        if (!window || m_spares.size() >= m_capacity)
            return false;
        if (IWindow* parent = window->getParent())
            parent->detachChild(window.get());
        m_spares.push_back(std::move(window));
        return true;
    }

    size_t size() const { return m_spares.size(); }
    void clear() { m_spares.clear(); }

private:
    std::string m_layout;
    size_t m_capacity;
    std::vector<std::unique_ptr<Window>> m_spares;
};

} // namespace qf
