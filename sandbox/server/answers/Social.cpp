// Chat and friends: a second player who talks back, the friend list with its gifts and limits, the requests other
// players have sent, and the players that a search finds.

#include "sandbox/server/answers/Social.h"

#include "base/TimeUtil.h"
#include "game/combat/model/CombatTypes.h"
#include "protocol/messages/Chat.h"
#include "protocol/messages/Combat.h"
#include "sandbox/server/ContentTables.h"
#include "sandbox/server/Rivals.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/answers/Login.h"
#include "sandbox/server/answers/Quests.h"

#include <algorithm>
#include <array>

namespace qf {
namespace {

// Answers a sandbox's chat and friend messages out of one SocialState per player. answerSocial is
// the way in: it has furnish fill that state when a player is created, registers the handlers by
// topic, and has the mark of waiting requests sent when a player enters. A handler looks up the
// current player's state, checks ids and limits, and then either refuses or changes the state and
// answers. Gifts are followed by fresh counters from pushConfig, and a change to the requests by a
// fresh mark, so that the client keeps step with the state.
constexpr int32_t kWorld = 1;
constexpr int32_t kPrivate = 2;

constexpr int64_t kOtherPlayerId = SocialState::kOtherPlayerId;
constexpr const char* kOtherPlayerName = SocialState::kOtherPlayerName;
/// Morwen's first world line shares a card: the Cinder Dragon at level 1.
constexpr const char* kGreeting = R"(<sfont>Look what I found: </sfont><link color="cs_GreenTxt" id="701" type="1" )"
                                  R"(extra="0">[Cinder Dragon]</link>)";
constexpr const char* kWhisperAnswer = "<sfont>Meet me by the old bridge.</sfont>";

// The server's notices of refused friend operations.
constexpr int32_t kSendGiftMax = 11;
constexpr int32_t kClaimGiftMax = 12;
constexpr int32_t kRemovalMax = 13;
constexpr int32_t kFriendListFull = 16;
constexpr int32_t kAlreadyApplied = 20;
constexpr int32_t kNoticeAsTip = 0;
// The energy that one claimed gift brings. It is fixed here and does not depend on the friend.
constexpr int32_t kClaimedEnergy = 2;

/// A rival of the roster, with their face at their level.
template <class Entry>
Entry person(int64_t id, const char* name, int32_t rank, int64_t lastOnline) {
    // Level, hero and power come from the roster by name, so the name given must be one that the
    // roster knows. The entry type is a template parameter because friends, requests and search
    // results are separate types that share these fields.
    const Rival& rival = rivalNamed(name);
    Entry entry;
    entry.id = id;
    entry.name = FixedText<32>(name);
    entry.level = rival.level;
    entry.rank = rank;
    // Spreads the win rates between 0.5 and 0.9 by the rank's last digits: rank 14 gives 14 % 5 =
    // 4 and so 0.9, rank 30 gives 0.5. The cast comes before the division, which would otherwise
    // drop the fraction.
    entry.winRate = 0.5f + static_cast<float>(rank % 5) / 10;
    entry.heroId = rival.heroDefId();
    entry.power = rival.power();
    entry.lastOnline = static_cast<int32_t>(lastOnline);
    return entry;
}

// Gives a new player a starting social life. The strangers are set before the newcomer's early
// return, so a search finds somebody for either kind of player, while the ready-made friends and
// the older requests go to established players alone.
void furnish(SandboxPlayer& player) {
    // The time is read once and captured, so the ages of the entries are all measured from the
    // same moment.
    const auto daysAgo = [now = TimeUtil::getNowTimeStamp()](int days) { return now - int64_t{days} * kSecondsPerDay; };
    SocialState& social = player.state<SocialState>();
    const auto befriend = [&](int64_t id, const char* name, int32_t rank, int days, bool online, bool canSend,
                              bool canClaim, const char* guild) {
        auto entry = person<FriendListEntry>(id, name, rank, daysAgo(days));
        entry.canSendGift = canSend;
        entry.canClaimGift = canClaim;
        social.friends.push_back({entry, online, guild});
    };
    social.strangers = {person<PlayerSearchEntry>(7201, "Gwendolyn", 33, daysAgo(0)),
                        person<PlayerSearchEntry>(7202, "Hadrian", 12, daysAgo(1)),
                        person<PlayerSearchEntry>(7203, "Ysolde", 70, daysAgo(4))};
    const auto today = person<FriendApplyEntry>(7102, "Elspeth", 21, daysAgo(0));
    // A newcomer has made no friends yet, and has only today's request.
    if (player.kind == SandboxPlayer::Kind::Newcomer) {
        social.requests = {today};
        return;
    }
    // The friends differ in their gift flags on purpose of coverage: both gifts open, sending
    // only, claiming only. The chat partner must be here under the same id and name that
    // answerChat uses, or whispers would come from somebody who is not in the list.
    befriend(kOtherPlayerId, kOtherPlayerName, 14, 0, true, true, true, "Silver Lanterns");
    befriend(7003, "Aldric", 30, 2, false, true, false, "");
    befriend(7004, "Brannoc", 8, 2, false, false, true, "");
    befriend(7005, "Isolde", 3, 5, false, true, true, "Silver Lanterns");
    social.requests = {person<FriendApplyEntry>(7101, "Corwin", 40, daysAgo(1)), today,
                       person<FriendApplyEntry>(7103, "Fenwick", 55, daysAgo(3))};
}

// Looks the state up for the current player. The handlers call it anew for each message instead of
// capturing a reference when they are registered, since at that time no player need exist yet.
SocialState& socialOf(Sandbox& sandbox) {
    return playerOf(sandbox).state<SocialState>();
}

void refuse(Session& session, int32_t noticeType) {
    MsgUINotify notice;
    notice.displayMode = kNoticeAsTip;
    notice.noticeType = noticeType;
    session.send(notice);
}

/// The friends the player may have at their level, by the table that the client's level-up box reads.
int32_t friendLimitOf(Sandbox& sandbox) {
    // A limit set in the state wins over the table. Otherwise the row whose id equals the player's
    // level gives it; with no such row the limit stays 0, and a request can then not be approved.
    const SocialState& social = socialOf(sandbox);
    if (social.friendLimit)
        return *social.friendLimit;
    const int32_t level = playerOf(sandbox).profile.level;
    int32_t limit = 0;
    ContentTables(sandbox).forEachRow("FriendLvlCountDef.xml", [&](const XmlRow& row) {
        if (row.field("m_iID").toInt() == level)
            limit = row.field("m_iFriendCount").toInt();
    });
    return limit;
}

// Sends limits and used counts together. The gift handlers call it after they have raised a count,
// so the numbers sent already include the gift just handled.
void pushConfig(Session& session, Sandbox& sandbox) {
    const SocialState& social = socialOf(sandbox);
    MsgFriendConfig config;
    config.friendLimit = friendLimitOf(sandbox);
    config.sendGiftLimit = social.sendGiftLimit;
    config.claimGiftLimit = social.claimGiftLimit;
    config.giftsSentToday = social.giftsSent;
    config.giftsClaimedToday = social.giftsClaimed;
    session.send(config);
}

/// An empty first part with the limit, then the whole list.
void pushFriends(Session& session, Sandbox& sandbox) {
    const SocialState& social = socialOf(sandbox);
    MsgQueryFriendlistResult first;
    first.friendLimit = friendLimitOf(sandbox);
    session.send(first);
    MsgQueryFriendlistResult last;
    last.marker = BatchMarker::Last;
    last.removalLimit = social.removalLimit;
    last.removalsToday = social.removals;
    // The entries and the online marks travel as two parallel lists, so both must grow in the same
    // pass: mark n belongs to friend n.
    for (const SocialState::Friend& friendOf : social.friends) {
        last.friends.push_back(friendOf.entry);
        last.online.push_back(friendOf.online ? 1 : 0);
    }
    session.send(last);
    pushConfig(session, sandbox);
}

/// The mark of waiting requests, which the client keeps until it is told otherwise.
void tellWhetherRequestsWait(Session& session, const SocialState& social) {
    MsgNewFriendApplyNotify notice;
    // Sent for an empty list too, because the false value is what clears a mark set earlier.
    notice.applicationWaits = !social.requests.empty();
    session.send(notice);
}

// Sends the list in two parts like pushFriends: a default message first, then one marked as the
// last that carries the applicants.
void pushRequests(Session& session, const SocialState& social) {
    session.send(MsgQueryFriendAppListResult());
    MsgQueryFriendAppListResult last;
    last.marker = BatchMarker::Last;
    last.applicants = social.requests;
    session.send(last);
    tellWhetherRequestsWait(session, social);
}

// Returns a pointer into the friends vector, or null for an id that is no friend. Adding or
// removing a friend can move the elements, so the pointer must not be kept across such a change.
SocialState::Friend* findFriend(SocialState& social, int64_t id) {
    const auto found = std::ranges::find(social.friends, id, [](const SocialState::Friend& f) { return f.entry.id; });
    return found == social.friends.end() ? nullptr : &*found;
}

void answerChat(Sandbox& sandbox) {
    MessageServer& server = sandbox.messages();
    server.on([&sandbox](Session& session, const MsgChatInfo& line) {
        const MsgPlayerInfo& profile = playerOf(sandbox).profile;
        // Only the one chat partner can be whispered to. Any other name is reported as offline,
        // and the line is not echoed.
        if (line.channel == kPrivate && line.targetName != kOtherPlayerName) {
            MsgChatInfoFailRes refusal;
            refusal.reason = MsgChatInfoFailRes::Reason::Offline;
            refusal.channel = kPrivate;
            session.send(refusal);
            return;
        }
        // The player's own line comes back as an echo, with the sender's id and name taken from
        // the profile and not from what the client sent. It goes out before any answer, so the
        // chat shows the lines in order.
        MsgChatInfo echo = line;
        echo.senderId = profile.playerId;
        echo.senderName = profile.name;
        session.send(echo);

        MsgChatInfo answer;
        answer.senderId = kOtherPlayerId;
        answer.senderName = kOtherPlayerName;
        answer.language = line.language;
        answer.channel = line.channel;
        // A whisper is answered each time, a world line just once. The channel is tested before
        // the exchange, so lines on other channels do not use up the greeting.
        if (line.channel == kPrivate) {
            answer.targetName = profile.name;
            answer.text = kWhisperAnswer;
            session.send(answer);
        } else if (line.channel == kWorld && !std::exchange(socialOf(sandbox).greeted, true)) {
            answer.text = kGreeting;
            session.send(answer);
        }
    });
    // The count lives in a player property, and the answer repeats the new total: the first report
    // on a fresh count of 0 answers 1.
    server.on([&sandbox](Session& session, const MsgReportChatInfo&) {
        SandboxPlayer& player = playerOf(sandbox);
        const int64_t reports = player.properties[PlayerProperty::ChatReports] + 1;
        player.setProperty(session, PlayerProperty::ChatReports, reports);
        MsgReportChatInfoRes answer;
        answer.reportCount = static_cast<int32_t>(reports);
        session.send(answer);
    });
}

void answerFriendList(Sandbox& sandbox) {
    MessageServer& server = sandbox.messages();
    server.on([&sandbox](Session& session, const MsgQueryFriendListReq&) { pushFriends(session, sandbox); });
    server.on([&sandbox](Session& session, const MsgSendGiftReq& request) {
        SocialState& social = socialOf(sandbox);
        SocialState::Friend* found = findFriend(social, request.playerId);
        // A spent limit, an unknown friend and a gift already sent share one notice. With a limit
        // of 5 the fifth gift passes, as the count is still 4, and the sixth is refused.
        if (social.giftsSent >= social.sendGiftLimit || !found || !found->entry.canSendGift)
            return refuse(session, kSendGiftMax);
        // The friend's flag stops a second gift to the same friend, and the counter limits the
        // gifts across friends; both change before the answer goes out.
        found->entry.canSendGift = false;
        ++social.giftsSent;
        MsgSendGiftResult answer;
        answer.playerId = request.playerId;
        session.send(answer);
        pushConfig(session, sandbox);
        countDailyTask(session, playerOf(sandbox), DailyTask::Friends);
    });
    server.on([&sandbox](Session& session, const MsgTakeGiftReq& request) {
        SocialState& social = socialOf(sandbox);
        SocialState::Friend* found = findFriend(social, request.playerId);
        // The same three checks as for sending, but on the claim side's own flag and counter, so
        // sending gifts does not use up claims.
        if (social.giftsClaimed >= social.claimGiftLimit || !found || !found->entry.canClaimGift)
            return refuse(session, kClaimGiftMax);
        found->entry.canClaimGift = false;
        ++social.giftsClaimed;
        playersOf(sandbox).grant(session, {ERewardItemType::Energy, 0, kClaimedEnergy});
        MsgTakeGiftResult answer;
        answer.playerId = request.playerId;
        session.send(answer);
        pushConfig(session, sandbox);
    });
    // An id that is no friend gets no answer at all.
    server.on([&sandbox](Session& session, const MsgGetFriendDetailReq& request) {
        SocialState::Friend* found = findFriend(socialOf(sandbox), request.playerId);
        if (!found)
            return;
        MsgGetFriendDetailResult answer;
        answer.detail.id = found->entry.id;
        answer.detail.name = found->entry.name;
        answer.guildName = found->guildName;
        session.send(answer);
    });
    server.on([&sandbox](Session& session, const MsgDeleteAFriendReq& request) {
        SocialState& social = socialOf(sandbox);
        if (social.removals >= social.removalLimit)
            return refuse(session, kRemovalMax);
        std::erase_if(social.friends, [&](const SocialState::Friend& f) { return f.entry.id == request.playerId; });
        ++social.removals;
        MsgDeleteAFriendResult answer;
        answer.playerId = request.playerId;
        session.send(answer);
    });
    // A friendly fight, against the friend as they are, for no reward.
    server.on([&sandbox](Session& session, const MsgFightWithFriendReq& request) {
        // The friend's entry supplies name and id, and the roster supplies the line-up for that
        // name. An id that is no friend ends in a combat error instead of a fight.
        const SocialState::Friend* found = findFriend(socialOf(sandbox), request.playerId);
        if (!found)
            return session.send(MsgCombatError{});
        const FriendListEntry& friendly = found->entry;
        startFight(sandbox, session,
                   {.type = static_cast<int32_t>(CombatType::Custom),
                    .enemy = rivalNamed(friendly.name.str()).lineUp(friendly.id)});
    });
}

void answerFinding(Sandbox& sandbox) {
    MessageServer& server = sandbox.messages();
    // Proposes the whole list of strangers, without choosing among them.
    server.on([&sandbox](Session& session, const MsgFreeSeachFriendReq&) {
        MsgSearchFriendResult answer;
        answer.players = socialOf(sandbox).strangers;
        session.send(answer);
    });
    server.on([&sandbox](Session& session, const MsgSearchFriendInConReq& request) {
        MsgSearchFriendResult answer;
        for (const PlayerSearchEntry& stranger : socialOf(sandbox).strangers) {
            // The name must match exactly, capitals included; a part of it finds nothing. A search
            // without a match still gets an answer, with an empty list.
            if (request.byName ? stranger.name.str() == request.name : stranger.id == request.playerId)
                answer.players.push_back(stranger);
        }
        session.send(answer);
    });
    server.on([&sandbox](Session& session, const MsgApplyForFriend& request) {
        // The insert both records the application and tells whether it is new: its second value is
        // false for an id already in the set, so a repeat is refused. The friend list does not
        // change here.
        if (!socialOf(sandbox).applied.insert(request.playerId).second)
            return refuse(session, kAlreadyApplied);
        MsgApplyForFriendResult answer;
        answer.playerId = request.playerId;
        session.send(answer);
    });
}

void answerRequests(Sandbox& sandbox) {
    MessageServer& server = sandbox.messages();
    server.on([&sandbox](Session& session, const MsgQueryFriendAppList&) { pushRequests(session, socialOf(sandbox)); });
    server.on([&sandbox](Session& session, const MsgApproveAppReq& request) {
        SocialState& social = socialOf(sandbox);
        const auto found = std::ranges::find(social.requests, request.playerId, &FriendApplyEntry::id);
        if (found == social.requests.end())
            return;
        // Checked before anything moves, so with a full list the request stays and can be approved
        // later. An unknown request has already been dropped without an answer.
        if (static_cast<int32_t>(social.friends.size()) >= friendLimitOf(sandbox))
            return refuse(session, kFriendListFull);
        FriendListEntry entry;
        // Copies the summary part that both entry types share. Last online time and power lie
        // outside that part and are copied one by one below.
        static_cast<FriendSummary&>(entry) = *found;
        entry.lastOnline = found->lastOnline;
        entry.power = found->power;
        entry.canSendGift = true;
        social.friends.push_back({entry, false, ""});
        // The iterator points at the request that was copied above, so erasing must come after the
        // last read through it.
        social.requests.erase(found);
        MsgApproveAppResult answer;
        answer.playerId = request.playerId;
        session.send(answer);
        tellWhetherRequestsWait(session, social);
    });
    server.on([&sandbox](Session& session, const MsgDeleteAppReq& request) {
        SocialState& social = socialOf(sandbox);
        // An id that has no request erases nothing and is still answered.
        std::erase_if(social.requests, [&](const FriendApplyEntry& e) { return e.id == request.playerId; });
        MsgDeleteAppResult answer;
        answer.playerId = request.playerId;
        session.send(answer);
        tellWhetherRequestsWait(session, social);
    });
}

} // namespace

// Call once while the sandbox is being set up. furnish has to be registered before the first
// player is created, or that player would start with an empty social state.
void answerSocial(Sandbox& sandbox) {
    playersOf(sandbox).onCreate(furnish);
    answerChat(sandbox);
    answerFriendList(sandbox);
    answerFinding(sandbox);
    answerRequests(sandbox);
    whenPlayerEnters(sandbox, [&sandbox](Session& session) { tellWhetherRequestsWait(session, socialOf(sandbox)); });
}

} // namespace qf
