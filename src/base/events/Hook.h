#pragma once

#include "base/Log.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace qf {

/// A call from a lower floor into a higher one, which the higher one connects at start-up. Until then the hook answers
/// with its fallback, or with a default value, and the first such call is logged with the hook's name, so that a
/// missing connection shows in the log rather than as a silent no-op.
///
///     struct Hooks {
///         Hook<bool(const RewardItem&)> mayClaim{"HandlerGameMenu.mayClaim", [](const RewardItem&) { return true; }};
///     } hooks;
///     hooks.mayClaim = [](const RewardItem& reward) { ... };     // connects; `= nullptr` disconnects
template <class Signature>
class Hook;

template <class Result, class... Args>
class Hook<Result(Args...)> {
public:
    using Fallback = Result (*)(Args...);

    /// `name` must outlive the hook: a literal.
    explicit Hook(const char* name, Fallback fallback = nullptr) : m_name(name), m_fallback(fallback) {}

    template <class Function>
        requires(!std::is_same_v<std::remove_cvref_t<Function>, Hook> &&
                 std::is_constructible_v<std::function<Result(Args...)>, Function>)
    Hook& operator=(Function&& function) {
        m_connected = std::forward<Function>(function);
        m_told = false;
        return *this;
    }

    bool isConnected() const { return static_cast<bool>(m_connected); }
    const char* name() const { return m_name; }

    Result operator()(Args... args) const {
        if (m_connected)
            return m_connected(std::forward<Args>(args)...);
        if (!m_told) {
            m_told = true;
            logInfo("Nothing is connected to %s; it answers as it does by default", m_name);
        }
        if (m_fallback)
            return m_fallback(std::forward<Args>(args)...);
        if constexpr (!std::is_void_v<Result>)
            return Result{};
    }

private:
    const char* m_name;
    Fallback m_fallback;
    std::function<Result(Args...)> m_connected;
    /// Hooks are called on the main thread only.
    mutable bool m_told = false;
};

} // namespace qf
