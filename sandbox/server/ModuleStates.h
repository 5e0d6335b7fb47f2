#pragma once

#include <any>
#include <map>
#include <typeindex>

namespace qf {

/// What the modules remember, one state of each kind, made on first use. A copy copies every state. Assigning a copy
/// back puts each state back as it was where it stands, so that an answer that holds one, or a function that refers
/// to one, still finds it; a state made since the copy is gone again.
class ModuleStates {
public:
    ModuleStates() = default;
    ModuleStates(const ModuleStates&) = default;
    ModuleStates(ModuleStates&&) = default;
    ModuleStates& operator=(const ModuleStates& saved);
    ModuleStates& operator=(ModuleStates&&) = default;
    ~ModuleStates() = default;

    template <class State>
    State& get() {
        Kept& kept = m_states[typeid(State)];
        if (!kept.value.has_value()) {
            kept.value.emplace<State>();
            kept.assign = [](std::any& live, const std::any& saved) {
                std::any_cast<State&>(live) = std::any_cast<const State&>(saved);
            };
        }
        return std::any_cast<State&>(kept.value);
    }

private:
    struct Kept {
        std::any value;
        /// Copies a saved value of the same kind into the live one, in place.
        void (*assign)(std::any& live, const std::any& saved) = nullptr;
    };

    std::map<std::type_index, Kept> m_states;
};

inline ModuleStates& ModuleStates::operator=(const ModuleStates& saved) {
    if (this == &saved)
        return *this;
    std::erase_if(m_states, [&](const auto& live) { return !saved.m_states.contains(live.first); });
    for (const auto& [type, kept] : saved.m_states) {
        if (const auto live = m_states.find(type); live != m_states.end())
            kept.assign(live->second.value, kept.value);
        else
            m_states.emplace(type, kept);
    }
    return *this;
}

} // namespace qf
