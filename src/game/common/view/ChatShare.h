#pragma once

#include "base/events/Hook.h"
#include "base/math/Vector3.h"

#include <array>
#include <cstdint>
#include <string>

namespace qf {

/// Opens the chat with a link to a card, a hero or a gem in its input line, as the share button of their boxes does.
/// The chat stands above those boxes in the modules' order, and connects these at start-up. The chat slides in to
/// `from`, the sharing box's position.
struct ChatShare {
    /// `extraSkills` are the card's two further skills, or null.
    Hook<void(const Vector3& from, int32_t defId, const std::string& name, const std::string& colorStyle,
              const std::array<int32_t, 2>* extraSkills, int32_t usage)>
        card{"ChatShare.card"};
    Hook<void(const Vector3& from, int32_t defId, const std::string& name)> hero{"ChatShare.hero"};
    Hook<void(const Vector3& from, int32_t defId, const std::string& name, const std::string& colorStyle)> gem{
        "ChatShare.gem"};

    static ChatShare& hooks();
};

} // namespace qf
