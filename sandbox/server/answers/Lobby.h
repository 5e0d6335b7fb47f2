#pragma once

#include "protocol/messages/GuildInvitations.h"
#include "protocol/messages/Mail.h"

namespace qf {

/// What waits for a sandbox player: `playerOf(sandbox).state<Mailbox>()`.
struct Mailbox {
    /// The one code of a friend that the sandbox knows.
    static constexpr const char* kFriendsCode = "WYRM42";

    struct Letter : MsgMailListItems::MailListItem {
        std::string textKey;
    };

    std::vector<Letter> letters;
    std::vector<MsgMailInvitesRes::MailListItem> invitations;
    std::vector<MsgRewardListItems::RewardListItem> rewards;
    bool hasEnteredCode = false;
};

} // namespace qf
