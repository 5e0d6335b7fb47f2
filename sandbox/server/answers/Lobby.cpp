// Mail, the reward inbox, invitations, faces, the push configuration and the publisher's pages.

#include "sandbox/server/answers/Lobby.h"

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

Mailbox& mailboxOf(Sandbox& sandbox) {
    return playerOf(sandbox).state<Mailbox>();
}

void fillMailbox(SandboxPlayer& player) {
    const auto daysAgo = [now = TimeUtil::getNowTimeStamp()](int days) { return now - days * kSecondsPerDay; };
    Mailbox& box = player.state<Mailbox>();
    using enum ERewardItemType;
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
    box.rewards.push_back({1, welcomed, false, {Cash, 0, 100}, "MAIL_WELCOME_GIFT_TITLE", "MAIL_WELCOME_GIFT_TEXT"});
}

/// An empty first part, which clears the client's list, and then the whole of it.
template <class List>
void sendInParts(Session& session, List list) {
    session.send(List());
    list.marker = BatchMarker::Last;
    session.send(list);
}

PlainResult resultOf(bool succeeded) {
    return succeeded ? PlainResult::Ok : PlainResult::Failed;
}

void answerMail(Sandbox& sandbox) {
    MessageServer& server = sandbox.messages();
    server.on([&sandbox](Session& session, const MsgMailListRequest&) {
        MsgMailListItems list;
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
        if (request.code == Mailbox::kFriendsCode && !std::exchange(mailboxOf(sandbox).hasEnteredCode, true))
            answer.result = MsgInviteVertifyResult::Result::Ok;
        session.send(answer);
    });
    server.on([](Session& session, const MsgShareCheckReq& report) { session.send(report); });
}

void answerFaces(Sandbox& sandbox) {
    whenPlayerEnters(sandbox, [&sandbox](Session& session) {
        constexpr uint32_t kGuides = 0x3;
        constexpr uint32_t kGuidesAndHeroes = 0x3FF;
        MsgOpenFaceId faces;
        faces.masks[0] = playerOf(sandbox).kind == SandboxPlayer::Kind::Newcomer ? kGuides : kGuidesAndHeroes;
        session.send(faces);
    });
    sandbox.messages().on([&sandbox](Session& session, const MsgSetFace& request) {
        playerOf(sandbox).profile.faceId = request.faceId;
        session.send(request);
    });
}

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
    sandbox.web().on("/app-install/client-api.php", [](const WebRequest&) {
        return WebResponse{
            R"([{"name": "Lanterns of the Deep", "target_app_sign": "example.lanterns", "url_scheme": "lanterns",
            "description": "Sail a sunless sea, gather a crew of misfits and chart the last ocean.",
            "download_url": "https://quillfen.example/lanterns"}])"};
    });
}

} // namespace

void answerLobby(Sandbox& sandbox) {
    playersOf(sandbox).onCreate(fillMailbox);
    answerMail(sandbox);
    answerRewards(sandbox);
    answerSharing(sandbox);
    answerFaces(sandbox);
    answerPublisher(sandbox);
}

} // namespace qf
