/*
 * Lays out two parallel sets of messages, for mails and for rewards, each with a list, an action
 * on one entry, a deletion and a notice of something new. A mail's list entry holds only its
 * title, and its text comes with the answer to MsgReadAMailRequest; a reward's entry brings its
 * text key along. Mails are addressed by mailId and rewards by entryId.
 */
#pragma once

// The mailbox and the inbox of rewards. Titles and texts are keys, filled from the parameters.

#include "protocol/Message.h"
#include "protocol/records/Common.h"

namespace qf {

MessageTypes mailMessages();

struct MsgMailListRequest : Message<MsgMailListRequest, 3030> {};

struct MsgMailListItems : Message<MsgMailListItems, 3031> {
    struct MailListItem {
        int64_t mailId = 0;
        bool read = false;
        int64_t time = 0;
        std::string titleKey;
        std::vector<std::string> params;

        void fields(auto& io) { io(mailId, read, time, titleKey, wire::shortList(params)); }
    };

    BatchMarker marker = BatchMarker::First;
    std::vector<MailListItem> mails;

    void fields(auto& io) { io(marker, wire::wholeList(mails)); }
};

struct MsgReadAMailRequest : Message<MsgReadAMailRequest, 3033> {
    int64_t mailId = 0;

    void fields(auto& io) { io(mailId); }
};

struct MsgReadAMailResult : Message<MsgReadAMailResult, 3034> {
    int64_t mailId = 0;
    std::string unused;
    std::string textKey;
    std::vector<std::string> params;

    void fields(auto& io) { io(mailId, unused, textKey, wire::shortList(params)); }
};

struct MsgGCNotifyHasNewMail : Message<MsgGCNotifyHasNewMail, 3035> {};

struct MsgDeleteAMailRequest : Message<MsgDeleteAMailRequest, 3036> {
    int64_t mailId = 0;

    void fields(auto& io) { io(mailId); }
};

struct MsgDeleteAMailResult : Message<MsgDeleteAMailResult, 3037> {
    PlainResult result = PlainResult::Ok;
    int64_t mailId = 0;

    // A body that ends behind the result is accepted and leaves mailId at 0.
    void fields(auto& io) { io(result, wire::required, mailId); }
};

struct MsgRewardListRequest : Message<MsgRewardListRequest, 3100> {};

struct MsgRewardListItems : Message<MsgRewardListItems, 3101> {
    struct RewardListItem {
        int64_t entryId = 0;
        int64_t time = 0;
        bool claimed = false;
        RewardItem reward; ///< Its count travels behind all the entries.
        std::string titleKey;
        std::string textKey;
        std::vector<std::string> params;

        void fields(auto& io) {
            // Kind and id are passed one by one because the count is not here on the wire. Passing
            // the whole reward would shift every field behind it.
            io(entryId, time, claimed, reward.kind, reward.id, titleKey, textKey, wire::shortList(params));
        }
    };

    BatchMarker marker = BatchMarker::First;
    std::vector<RewardListItem> entries;
    std::array<std::vector<int32_t>, 3> extraValues; ///< Each by place in `entries`; any may be shorter.

    void fields(auto& io) {
        // The writer sends at most the cap, so a count above it is followed by the per-entry counts.
        io(marker,
           wire::list(entries, {.cap = wire::kShortListCap, .surplus = wire::Surplus::Absent, .endsWithBody = true}));
        // This must follow the call above, since on reading the size is known only once the list
        // is in. It holds the counts to the entries that travel: 3 entries are followed by 3
        // counts, and two more entries than the cap by just as many counts as the cap.
        const size_t counted = entries.size() < wire::kShortListCap ? entries.size() : wire::kShortListCap;
        io(wire::pass(entries, counted, [](auto& io, RewardListItem& entry) { io(entry.reward.count); }), extraValues);
    }
};

struct MsgGetARewardRequest : Message<MsgGetARewardRequest, 3103> {
    int64_t entryId = 0;

    void fields(auto& io) { io(entryId); }
};

struct MsgGetARewardResult : Message<MsgGetARewardResult, 3104> {
    int64_t entryId = 0;
    PlainResult result = PlainResult::Ok;

    // Here the id comes before the result, the reverse of the deletion's answer, so both must be
    // present.
    void fields(auto& io) { io(entryId, result, wire::required); }
};

struct MsgGCNotifyHasNewRewardItem : Message<MsgGCNotifyHasNewRewardItem, 3105> {};

struct MsgDeleteARewardRequest : Message<MsgDeleteARewardRequest, 3106> {
    int64_t entryId = 0;

    void fields(auto& io) { io(entryId); }
};

struct MsgDeleteARewardResult : Message<MsgDeleteARewardResult, 3107> {
    PlainResult result = PlainResult::Ok;
    int64_t entryId = 0;

    void fields(auto& io) { io(result, wire::required, entryId); }
};

} // namespace qf
