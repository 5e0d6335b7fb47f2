// Mail, the reward inbox, invitations, faces, the push configuration and the publisher's pages.

#include "sandbox/server/answers/Lobby.h"

#include "base/StringBuilder.h"
#include "base/TimeUtil.h"
#include "protocol/messages/Invitation.h"
#include "protocol/messages/Player.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/Legion.h"
#include "sandbox/server/answers/Login.h"

#include <algorithm>

namespace qf {
namespace {

/// A material card that gives a card a great deal of experience (sandbox/content/cards/configs/cards.py).
constexpr int32_t kTomeOfLore = 3300;
/// As many as take a card of the starter deck past its level.
constexpr int32_t kStarterTomes = 3;

Mailbox& mailboxOf(Sandbox& sandbox) {
    return playerOf(sandbox).state<Mailbox>();
}

// Letters and invitations share one run of ids, because reading and deleting look through both
// lists by id alone: the letters hold 1 to 3 and the invitation 4. Rewards are searched apart and
// may reuse those numbers.
void fillMailbox(SandboxPlayer& player) {
    const auto daysAgo = [now = TimeUtil::getNowTimeStamp()](int days) { return now - days * kSecondsPerDay; };
    Mailbox& box = player.state<Mailbox>();
    using enum ERewardItemType;
    // These assignments replace whole lists, so they must come before the welcome entries are
    // appended below, or they would wipe them out.
    if (player.kind == SandboxPlayer::Kind::Veteran) {
        box.letters = {{{2, false, daysAgo(0), "MAIL_ARENA_TITLE", {"Morwen", "14"}}, "MAIL_ARENA_TEXT"},
                       {{3, true, daysAgo(3), "MAIL_REPAIRS_TITLE"}, "MAIL_REPAIRS_TEXT"}};
        box.invitations = {{4,
                            false,
                            daysAgo(1),
                            "MAIL_INVITATION_TEXT",
                            {"Aldric", "7001", "1", "We ride at dawn.", "Silver Lanterns", "23", "30", "20"}}};
        box.rewards = {{2, daysAgo(0), false, {Gold, 0, 5000}, "MAIL_SEASON_TITLE", "MAIL_SEASON_TEXT", {"14"}},
                       {3, daysAgo(1), false, {Card, 1200, 1}, "MAIL_ALLY_TITLE", "MAIL_ALLY_TEXT"},
                       {4, daysAgo(3), true, {Energy, 0, 30}, "MAIL_REPAIRS_TITLE", "MAIL_REPAIRS_GIFT_TEXT"}};
    }
    // The welcome came when the account began: four days ago for the sample accounts, today for a newcomer.
    const int64_t welcomed = daysAgo(player.kind == SandboxPlayer::Kind::Newcomer ? 0 : 4);
    box.letters.push_back({{1, false, welcomed, "MAIL_WELCOME_TITLE"}, "MAIL_WELCOME_TEXT"});
    // Takes id 1, which the veteran's rewards leave free. The newcomer's extra gift can use 2,
    // because the list that already holds a 2 is filled for a veteran only.
    box.rewards.push_back({1, welcomed, false, {Cash, 0, 100}, "MAIL_WELCOME_GIFT_TITLE", "MAIL_WELCOME_GIFT_TEXT"});
    // What a newcomer's first card level-up in the Forge can take a card up with.
    if (player.kind == SandboxPlayer::Kind::Newcomer)
        box.rewards.push_back(
            {2, welcomed, false, {Card, kTomeOfLore, kStarterTomes}, "MAIL_TRAINING_TITLE", "MAIL_TRAINING_TEXT"});
}

/// An empty first part, which clears the client's list, and then the whole of it.
template <class List>
void sendInParts(Session& session, List list) {
    // The parameter is a copy, so setting the marker doesn't reach the caller's list. An empty box
    // still sends both parts, and the client sees the list end.
    session.send(List());
    list.marker = BatchMarker::Last;
    session.send(list);
}

// The counts that erase_if returns can be passed in as they are: 0 removed gives Failed, anything
// else Ok.
PlainResult resultOf(bool succeeded) {
    return succeeded ? PlainResult::Ok : PlainResult::Failed;
}

void answerMail(Sandbox& sandbox) {
    MessageServer& server = sandbox.messages();
    server.on([&sandbox](Session& session, const MsgMailListRequest&) {
        MsgMailListItems list;
        // Copied entry by entry, because a letter holds more than its row in the list: the key of
        // its text is kept beside the row and goes out when the letter is read.
        list.mails.assign(mailboxOf(sandbox).letters.begin(), mailboxOf(sandbox).letters.end());
        sendInParts(session, list);
    });
    server.on([&sandbox](Session& session, const MsgMailInvitesReq&) {
        MsgMailInvitesRes list;
        list.mails = mailboxOf(sandbox).invitations;
        sendInParts(session, list);
    });
    server.on([&sandbox](Session& session, const MsgReadAMailRequest& request) {
        MsgReadAMailResult answer;
        answer.mailId = request.mailId;
        // A generic lambda, so that one body serves both lists as long as their entries have these
        // fields. An id found in neither list still gets an answer, which then carries the id and
        // no text.
        const auto readFrom = [&](auto& mails) {
            for (auto& mail : mails) {
                if (mail.mailId != request.mailId)
                    continue;
                mail.read = true;
                answer.textKey = mail.textKey;
                answer.params = mail.params;
            }
        };
        readFrom(mailboxOf(sandbox).letters);
        readFrom(mailboxOf(sandbox).invitations);
        session.send(answer);
    });
    server.on([&sandbox](Session& session, const MsgDeleteAMailRequest& request) {
        const auto isMeant = [&](const auto& mail) { return mail.mailId == request.mailId; };
        MsgDeleteAMailResult answer;
        answer.mailId = request.mailId;
        // The || stops at the first list that lost something. Deleting id 4 removes 0 letters and
        // then 1 invitation, which gives Ok; repeating it removes 0 from both and gives Failed. An
        // id present in both lists would lose only its letter.
        answer.result = resultOf(std::erase_if(mailboxOf(sandbox).letters, isMeant) ||
                                 std::erase_if(mailboxOf(sandbox).invitations, isMeant));
        session.send(answer);
    });
    server.on([](Session& session, const MsgInvitesReq&) {
        MsgInvitesRes answer;
        answer.result = MsgInvitesRes::Result::Ok;
        session.send(answer);
    });
    server.on([&sandbox](Session& session, const MsgAcceptMailInviteReq& request) {
        MsgAcceptMailInviteRes answer;
        // The guild is taken from the request, not from an invitation in the mailbox, which this
        // handler doesn't look at. The braces turn the outcome into the message's own Result.
        answer.result = MsgAcceptMailInviteRes::Result{acceptGuildInvitation(sandbox, session, request.guildId)};
        session.send(answer);
    });
}

void answerRewards(Sandbox& sandbox) {
    using Entry = MsgRewardListItems::RewardListItem;
    MessageServer& server = sandbox.messages();
    server.on([&sandbox](Session& session, const MsgRewardListRequest&) {
        MsgRewardListItems list;
        list.entries = mailboxOf(sandbox).rewards;
        sendInParts(session, list);
    });
    server.on([&sandbox](Session& session, const MsgGetARewardRequest& request) {
        auto& rewards = mailboxOf(sandbox).rewards;
        const auto entry = std::ranges::find(rewards, request.entryId, &Entry::entryId);
        // The end test guards the access to the entry, and exchange marks it claimed while handing
        // back the old value. A first request reads false and is due; a second reads true and
        // isn't. The veteran's entry 4 starts out claimed, so it fails at once.
        const bool isDue = entry != rewards.end() && !std::exchange(entry->claimed, true);
        if (isDue)
            playersOf(sandbox).grantShown(session, {entry->reward});
        MsgGetARewardResult answer;
        answer.entryId = request.entryId;
        answer.result = resultOf(isDue);
        session.send(answer);
    });
    server.on([&sandbox](Session& session, const MsgDeleteARewardRequest& request) {
        MsgDeleteARewardResult answer;
        answer.entryId = request.entryId;
        // Whether the entry was claimed makes no difference: deleting an unclaimed one gives up
        // its reward.
        answer.result = resultOf(std::erase_if(mailboxOf(sandbox).rewards,
                                               [&](const Entry& entry) { return entry.entryId == request.entryId; }));
        session.send(answer);
    });
}

void answerSharing(Sandbox& sandbox) {
    MessageServer& server = sandbox.messages();
    server.on([&sandbox](Session& session, const MsgInviteInfoReq&) {
        MsgInviteInfoResult info;
        info.codeEntered = mailboxOf(sandbox).hasEnteredCode;
        info.inviteCode = "QF7K2M";
        info.androidText = "quillfen.example/android";
        info.iosText = "quillfen.example/ios";
        session.send(info);
    });
    server.on([&sandbox](Session& session, const MsgInviteVertifyReq& request) {
        MsgInviteVertifyResult answer;
        // The code is compared first, so a wrong one leaves hasEnteredCode as it was and another
        // can be tried. The right one counts once: on a repeat exchange returns true, and the
        // answer keeps its initial result.
        if (request.code == Mailbox::kFriendsCode && !std::exchange(mailboxOf(sandbox).hasEnteredCode, true))
            answer.result = MsgInviteVertifyResult::Result::Ok;
        session.send(answer);
    });
    // The report goes back unchanged as its own answer, and nothing is recorded.
    server.on([](Session& session, const MsgShareCheckReq& report) { session.send(report); });
}

void answerFaces(Sandbox& sandbox) {
    whenPlayerEnters(sandbox, [&sandbox](Session& session) {
        constexpr uint32_t kGuides = 0x3;
        constexpr uint32_t kGuidesAndHeroes = 0x3FF;
        MsgOpenFaceId faces;
        // 0x3 sets the lowest two bits and 0x3FF the lowest ten, so the larger set contains the
        // smaller. Any kind of player other than a newcomer gets the larger one, and only the
        // first mask is written.
        faces.masks[0] = playerOf(sandbox).kind == SandboxPlayer::Kind::Newcomer ? kGuides : kGuidesAndHeroes;
        session.send(faces);
    });
    sandbox.messages().on([&sandbox](Session& session, const MsgSetFace& request) {
        playerOf(sandbox).profile.faceId = request.faceId;
        // The request doubles as the confirmation, sent once the new face is in the profile.
        session.send(request);
    });
}

// Title and text point to string literals, which last as long as the program, so a handler may
// keep the bare pointers after the loop that registers it has ended.
struct PublisherPage {
    const char* route;
    const char* title;
    const char* text;
};

constexpr PublisherPage kPublisherPages[] = {
    {"/terms_of_service", "Quillfen: Terms of Service",
     "These sample terms stand in for the publisher's. Play fair, keep your account to yourself, and enjoy the game."},
    {"/privacy_policy", "Quillfen: Privacy Policy",
     "This sandbox keeps what you do in memory only, and forgets it when it stops."},
    {"/notice.php", "Quillfen: News", "The harvest festival is on: every campaign win this week brings double gold."},
    {Sandbox::kExitPage, "Quillfen: More to play",
     "Come back tomorrow: your energy will be full, and the sign-in calendar will have a new gift for you."},
};

void answerPublisher(Sandbox& sandbox) {
    sandbox.messages().on([](Session& session, const MsgGetClientPushConfigReq&) {
        MsgGetClientPushConfigResult answer;
        answer.config = {.energyValues = {120, 600, 1},
                         .secretShopHours = {9, 15, 21},
                         .secretShopSeconds = 300,
                         .towerValues = {10, 1800, 1}};
        session.send(answer);
    });
    sandbox.web().on("/appconf/1000000001/bulletin_config", [](const WebRequest&) {
        return WebResponse{
            R"([{"isShow": 0, "title": "Harvest festival", "url": "https://quillfen.example/harvest"}])"};
    });
    // The pages that the game asks its host to open, as a browser shows them.
    for (const auto& [route, title, text] : kPublisherPages) {
        // The title fills both places marked #0, the page's title and its heading, and the text
        // fills #1.
        sandbox.web().on(route, [title, text](const WebRequest&) {
            return WebResponse{.body = formatText("<!DOCTYPE html><html lang=\"en\"><meta charset=\"utf-8\">"
                                                  "<title>#0</title><h1>#0</h1><p>#1</p></html>",
                                                  title, text),
                               .isPage = true};
        });
    }
    // The raw string keeps its line breaks and indentation, which JSON accepts between members; a
    // break inside a quoted value would make the reply invalid.
    sandbox.web().on("/app-install/client-api.php", [](const WebRequest&) {
        return WebResponse{
            R"([{"name": "Lanterns of the Deep", "target_app_sign": "example.lanterns", "url_scheme": "lanterns",
            "description": "Sail a sunless sea, gather a crew of misfits and chart the last ocean.",
            "download_url": "https://quillfen.example/lanterns"}])"};
    });
}

} // namespace

// This only registers things: fillMailbox runs when a player is created, the face masks go out
// when one enters, and the rest waits for a request. No two of the groups handle the same message
// type.
void answerLobby(Sandbox& sandbox) {
    playersOf(sandbox).onCreate(fillMailbox);
    answerMail(sandbox);
    answerRewards(sandbox);
    answerSharing(sandbox);
    answerFaces(sandbox);
    answerPublisher(sandbox);
}

} // namespace qf
