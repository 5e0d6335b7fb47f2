#pragma once

#include "protocol/messages/Mail.h"

#include <optional>

namespace qf {

/// The guild that an invitation describes.
struct InvitingGuild {
    static constexpr int64_t kNoGuild = -1;

    int64_t id = kNoGuild;
    std::string bannerId;
    std::string motto;
    std::string name;
    std::string memberCount;
    std::string memberLimit;
    std::string levelLimit;
};

/// A letter, or an invitation into a guild. Its texts are rich text in the player's language.
struct Mail {
    int64_t id = 0;
    bool read = false;
    int64_t time = 0;
    std::string titleKey;
    /// A letter's text and parameters arrive when it is opened.
    std::string textKey;
    std::vector<std::string> params;
    bool isInvitation = false;

    std::string getTitle() const;
    std::string getText() const;
    InvitingGuild getGuild() const;
};

/// An entry of the reward inbox.
struct RewardMail : MsgRewardListItems::RewardListItem {
    std::vector<int32_t> extraValues;

    std::string getTitle() const;
    std::string getText() const;
};

} // namespace qf
