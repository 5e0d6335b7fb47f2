#pragma once

#include <string_view>

namespace qf {

/// A class's name and the record of its base class, for log lines and for kind tests by name.
/// Records are compile-time constants, so they exist before and after every object.
class Rtti {
public:
    constexpr Rtti(const char* className, const Rtti* base) : m_className(className), m_base(base) {}
    Rtti(const Rtti&) = delete;
    Rtti& operator=(const Rtti&) = delete;

    constexpr const char* getClsName() const { return m_className; }
    constexpr const Rtti* getBaseRtti() const { return m_base; }

    /// Whether this record itself bears the name.
    constexpr bool isType(std::string_view name) const { return name == m_className; }

    /// Whether an ancestor bears the name. The record's own name does not count.
    constexpr bool isDerived(std::string_view name) const {
        return m_base && (m_base->isType(name) || m_base->isDerived(name));
    }

private:
    const char* m_className;
    const Rtti* m_base;
};

} // namespace qf

/// Gives the root of a hierarchy its record. Like QF_RTTI, it stands first in the class's public section.
#define QF_RTTI_ROOT(Class)                                                                                            \
    static constexpr ::qf::Rtti RTTI{#Class, nullptr};                                                                 \
    virtual const ::qf::Rtti* getRtti() const {                                                                        \
        return &RTTI;                                                                                                  \
    }                                                                                                                  \
    static_assert(true)

/// Gives a derived class its record. A class without one answers its nearest base's.
#define QF_RTTI(Class, Base)                                                                                           \
    static constexpr ::qf::Rtti RTTI{#Class, &Base::RTTI};                                                             \
    const ::qf::Rtti* getRtti() const override {                                                                       \
        return &RTTI;                                                                                                  \
    }                                                                                                                  \
    static_assert(true)
