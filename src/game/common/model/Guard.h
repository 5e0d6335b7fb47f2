#pragma once

#include <functional>
#include <utility>

namespace qf {

/// Undoes something when it is released, overwritten or destroyed, whichever comes first. Keep it in the object
/// whose life is the operation's, such as a timeline, and no outcome can leave the thing done.
class [[nodiscard]] Guard {
public:
    Guard() = default;
    explicit Guard(std::function<void()> undo) : m_undo(std::move(undo)) {}
    Guard(Guard&& other) noexcept : m_undo(std::exchange(other.m_undo, nullptr)) {}
    Guard& operator=(Guard other) noexcept {
        std::swap(m_undo, other.m_undo);
        return *this;
    }
    ~Guard() { release(); }

    void release() {
        if (const auto undo = std::exchange(m_undo, nullptr))
            undo();
    }

    /// Whether it still holds: a guard doubles as the busy flag of its operation.
    explicit operator bool() const { return m_undo != nullptr; }

private:
    std::function<void()> m_undo;
};

/// Keeps a flag raised. The flag must outlive the guard.
inline Guard holdFlag(bool& flag) {
    flag = true;
    return Guard([&flag] { flag = false; });
}

} // namespace qf
