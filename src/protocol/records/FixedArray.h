#pragma once

#include "protocol/codec/Fields.h"

#include <initializer_list>

namespace qf {

/// Up to N items in place. Named as it is in a field list, it travels as the server holds it in memory:
/// the count, alignment bytes and all N slots. `wire::list` and `wire::slots` give its other forms.
template <class T, size_t N>
class FixedArray {
public:
    using value_type = T;

    FixedArray() = default;
    FixedArray(std::initializer_list<T> items) {
        for (const T& item : items)
            push_back(item);
    }

    /// N default items.
    static FixedArray full() {
        FixedArray array;
        array.resize(N);
        return array;
    }

    /// The item at `index`, or a default one at and beyond the count.
    T ItemAt(size_t index) const { return index < m_count ? m_items[index] : T{}; }

    /// An item that finds the array full is dropped.
    void push_back(const T& item) {
        if (m_count < N)
            m_items[m_count++] = item;
    }

    /// Sets the count, to N at most, and leaves the slots as they are.
    void resize(size_t count) { m_count = static_cast<uint16_t>(count < N ? count : N); }
    void clear() { *this = {}; }

    size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    static constexpr size_t max_size() { return N; }

    T& operator[](size_t index) { return m_items[index]; }
    const T& operator[](size_t index) const { return m_items[index]; }
    T* begin() { return m_items.data(); }
    T* end() { return begin() + m_count; }
    const T* begin() const { return m_items.data(); }
    const T* end() const { return begin() + m_count; }

    void fields(auto& io) {
        constexpr size_t kLeadingPadding = alignof(T) > sizeof m_count ? alignof(T) - sizeof m_count : 0;
        constexpr size_t kTrailingPadding = sizeof m_items % sizeof m_count;
        FixedArray block = *this;
        io(block.m_count, wire::pad(kLeadingPadding), block.m_items, wire::pad(kTrailingPadding));
        if (io.isReading() && !io.hasEnded()) {
            m_items = block.m_items;
            resize(block.m_count);
        }
    }

private:
    uint16_t m_count = 0;
    std::array<T, N> m_items{};
};

} // namespace qf
