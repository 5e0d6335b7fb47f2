/*
 * Closes a file descriptor when its owner is destroyed; ownership can be moved but not copied.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace qf {

/// Owns a file descriptor. Any negative number stands for none.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    // The old descriptor leaves in the by-value parameter and is closed when that is destroyed.
    // Moving an object into itself keeps its descriptor.
    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(m_descriptor, other.m_descriptor);
        return *this;
    }
    ~Descriptor() {
        if (*this)
            ::close(m_descriptor);
    }

    int get() const { return m_descriptor; }
    explicit operator bool() const { return m_descriptor >= 0; }

private:
    int m_descriptor = -1;
};

} // namespace qf
