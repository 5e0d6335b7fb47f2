#pragma once

#include <cstdint>
#include <string>

namespace qf {

/// The channels of the chat, by the number that the wire and the window's tabs use.
enum class E_CHAT_CHANNEL : int32_t {
    System = 0, ///< Read-only.
    World = 1,  ///< Guild offers land here too.
    Private = 2,
    Guild = 3,
};
/// Channels 4 and 5 are counted like the others, though nothing posts to them.
inline constexpr int32_t kChatChannelCount = 6;

/// A chat entry: a line or a guild's offer, as the chat window shows it.
struct ChatInfo {
    /// What made the entry.
    enum CONTENT_TYPE : int32_t { Player = 0, System = 1, GuildOffer = 2 };

    virtual ~ChatInfo() = default;

    CONTENT_TYPE contentType = Player;
    int32_t channel = 0;
    std::string text; ///< Rich text, safe to show.
    int32_t id = 0;   ///< Unique while the game runs.
};

/// A line that a player or the system wrote.
struct CommonChatInfo final : ChatInfo {
    std::string senderName;
    std::string targetName; ///< Only for whispers.
    int64_t time = 0;       ///< Of the server clock.
    int64_t senderId = 0;   ///< 0 for the system.
};

/// A guild that looks for members, as the world channel shows it.
struct legionChatInfo final : ChatInfo {
    int64_t guildId = 0;
    int32_t value2 = 0;
    int32_t flagId = 0;
    std::string guildName;
    int32_t minLevel = 0;
    int32_t memberCount = 0;
    int32_t memberLimit = 0;
    int32_t power = 0;
};

} // namespace qf
