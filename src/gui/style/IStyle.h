#pragma once

#include "base/Rtti.h"

#include <array>
#include <cstdint>
#include <string>

namespace qf {

/// A named look, shared by all who use it and owned by the style manager.
class IStyle {
public:
    QF_RTTI_ROOT(IStyle);

    /// How a window is to be drawn.
    enum class STATE : uint32_t { Normal, Down, Hover, Disabled };

    explicit IStyle(std::string_view id) : m_id(id) {}
    IStyle(const IStyle&) = delete;
    IStyle& operator=(const IStyle&) = delete;
    virtual ~IStyle() = default;

    const std::string& getId() const { return m_id; }

    /// Takes on another style's content. False for null, and for a style of another kind.
    virtual bool copyFrom(const IStyle* other) {
        if (!other || other->getRtti() != getRtti())
            return false;
        m_id = other->m_id;
        return true;
    }

private:
    std::string m_id;
};

/// One value for each draw state.
template <class T>
struct PerState {
    std::array<T, 4> values{};

    constexpr T& operator[](IStyle::STATE state) { return values[static_cast<size_t>(state)]; }
    constexpr const T& operator[](IStyle::STATE state) const { return values[static_cast<size_t>(state)]; }
};

} // namespace qf
