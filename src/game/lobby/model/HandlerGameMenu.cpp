/*
 * Keeps the mail, guild invitations, rewards and face choice of one session, and turns the
 * server's messages into events. Requests leave the stored lists alone; these change when answers
 * reach the handlers that initialize subscribes. Lists arrive in parts: the part marked First
 * clears the old list, and the one marked Last publishes the new one. Flags beside the lists hold
 * back repeated requests, and reset replaces the whole session at once.
 */
#include "game/lobby/model/HandlerGameMenu.h"

#include "base/TimeUtil.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/Prompts.h"
#include "game/equip/model/HandlerEquipMateria.h"
#include "game/lobby/model/PlayerSettings.h"
#include "game/role/model/HandlerRole.h"
#include "protocol/messages/GuildInvitations.h"
#include "protocol/messages/Player.h"

#include <algorithm>

namespace qf {
namespace {

using Invite = MsgInvitesRes::Result;
// Ok has a row as well, so success also brings a notice.
constexpr ResultText<Invite> kInviteResults[] = {
    {Invite::Failed, "LEGION_INVITE_JOIN_C_FAIL"},
    {Invite::Ok, "LEGION_INVITE_JOIN_C_SUCC"},
    {Invite::NotManager, "LEGION_INVITE_JOIN_C_FAIL_NOT_MANAGER"},
    {Invite::NotOnline, "LEGION_INVITE_JOIN_C_FAIL_NOT_ONLINE"},
    {Invite::HasGuild, "LEGION_INVITE_JOIN_C_FAIL_HAS_GUILD"},
    {Invite::AlreadyInvited, "LEGION_INVITE_JOIN_C_FAIL_HAS_INVITE"},
    {Invite::GuildError, "LEGION_INVITE_JOIN_C_FAIL_GUILD_ERROR"},
    {Invite::GuildFull, "LEGION_INVITE_JOIN_C_FAIL_IS_FULL"},
    {Invite::LevelTooLow, "LEGION_INVITE_JOIN_C_FAIL_LESS_LEV"},
};

using Accept = MsgAcceptMailInviteRes::Result;
constexpr ResultText<Accept> kAcceptResults[] = {
    {Accept::Failed, "LEGION_INVITE_ACCEPT_C_FAIL"},
    {Accept::Ok, "LEGION_INVITE_ACCEPT_C_SUCC"},
    {Accept::GuildError, "LEGION_INVITE_ACCEPT_C_FAIL_GUILD_ERROR"},
    {Accept::NotInvited, "LEGION_INVITE_ACCEPT_C_FAIL_NOT_INVITE"},
    {Accept::AlreadyJoined, "LEGION_INVITE_ACCEPT_C_FAIL_HAS_JOIN"},
    {Accept::HasGuild, "LEGION_INVITE_ACCEPT_C_FAIL_HAS_GUILD"},
    {Accept::GuildFull, "LEGION_INVITE_ACCEPT_C_FAIL_IS_FULL"},
    {Accept::CoolingDown, "LEGION_INVITE_ACCEPTN_C_FAIL_INAPPLYCD"},
    {Accept::LevelTooLow, "LEGION_INVITE_ACCEPT_C_FAIL_LESS_LEV"},
    {Accept::TooManyJoinsThisWeek, "LEGION_INVITE_ACCEPT_C_FAIL_TooMuchJoinTimeInWeek"},
    {Accept::FunctionLocked, "LEGION_INVITE_ACCEPT_C_FAIL_FunctionNotOpen"},
};

using Standing = HandlerGameMenu::GuildStanding;
// Lists only the standings that forbid inviting. One without a row gives no notice, and
// requestInviteJoin goes on to send.
constexpr ResultText<Standing> kInviteRefusals[] = {
    {Standing::NoGuild, "LEGION_INVITE_JOIN_C_FAIL_HAD_NOT_GUILD"},
    {Standing::Member, "LEGION_INVITE_JOIN_C_FAIL_NOT_MANAGER"},
    {Standing::OfficerOfFullGuild, "LEGION_INVITE_ACCEPT_C_FAIL_IS_FULL"},
};

} // namespace

HandlerGameMenu* HandlerGameMenu::getInstance() {
    static auto* const instance = new HandlerGameMenu;
    return instance;
}

bool HandlerGameMenu::initialize() {
    subscribe(&HandlerGameMenu::onMsgMailList);
    subscribe(&HandlerGameMenu::onMsgMailRead);
    subscribe(&HandlerGameMenu::onMsgMailDeleted);
    // The message type is spelled out here and for MsgGCNotifyHasNewRewardItem because their
    // handlers take no parameter from which it could be deduced.
    subscribe<MsgGCNotifyHasNewMail>(&HandlerGameMenu::onMsgNewMail);
    subscribe(&HandlerGameMenu::onMsgRewardList);
    subscribe(&HandlerGameMenu::onMsgRewardClaimed);
    subscribe(&HandlerGameMenu::onMsgRewardDeleted);
    // The notice is answered by asking for the whole list again, unless a request for it is still
    // pending.
    subscribe<MsgGCNotifyHasNewRewardItem>(&HandlerGameMenu::queryRewardList);
    subscribe(&HandlerGameMenu::onMsgMailInvitesRes);
    subscribe(&HandlerGameMenu::onMsgInvitesRes);
    subscribe(&HandlerGameMenu::onMsgAcceptMailInviteRes);
    subscribe(&HandlerGameMenu::onMsgHeadFaceList);
    subscribe(&HandlerGameMenu::onMsgHeadFaceSet);
    // HandlerEquipMateria reaches these two player settings through its hooks; terminate empties
    // them again.
    HandlerEquipMateria::Hooks& materia = HandlerEquipMateria::getInstance()->hooks;
    materia.getPoolFirstState = &PlayerSettings::getEquipMateriaPoolFistState;
    materia.setPoolFirstState = &PlayerSettings::setEquipMateriaPoolFistState;
    return true;
}

void HandlerGameMenu::terminate() {
    // Comes before the reset, so that no further message fills the session once it has been
    // emptied.
    unsubscribeAll();
    HandlerEquipMateria::getInstance()->hooks = {};
    hooks = {};
    reset();
}

bool HandlerGameMenu::reset() {
    // The request flags go together with the lists, so a new session can ask for everything afresh
    // even if an answer never came.
    m_session = {};
    return true;
}

// Each of the three calls checks its own flag, so calling this again while answers are due sends
// nothing twice.
void HandlerGameMenu::requestMailInfo() {
    queryMailList();
    queryRewardList();
    requestMailInvite();
}

// A finished list brings two events: its own first, then the general MAILINFO_UPDATE, which
// reading and deleting send as well.
void HandlerGameMenu::publish(const EventName<HandlerGameMenuEvent>& list) {
    dispatchEvent(list);
    dispatchEvent(HandlerGameMenuEvent::MAILINFO_UPDATE);
}

// Mail

void HandlerGameMenu::queryMailList() {
    if (!m_session.mailsPending)
        m_session.mailsPending = sendMessage(MsgMailListRequest());
}

// The stored mail stays unread until the answer reaches onMsgMailRead.
void HandlerGameMenu::readMail(int64_t mailId) {
    MsgReadAMailRequest request;
    request.mailId = mailId;
    sendMessage(request);
}

void HandlerGameMenu::deleteMail(int64_t mailId) {
    MsgDeleteAMailRequest request;
    request.mailId = mailId;
    sendMessage(request);
}

std::vector<Mail> HandlerGameMenu::getMails() const {
    // Invitations come first, then the ordinary mail, each in the order of arrival. The caller
    // gets copies, so later changes in the session do not show in them.
    std::vector<Mail> all = m_session.invitations;
    all.insert(all.end(), m_session.mails.begin(), m_session.mails.end());
    return all;
}

// The pointer leads into the session's lists, so do not keep it across a new list, a deletion or a
// reset. If both lists had the id, the ordinary mail would win.
const Mail* HandlerGameMenu::findMail(int64_t mailId) const {
    const Mail* letter = findRow(m_session.mails, &Mail::id, mailId);
    return letter ? letter : findRow(m_session.invitations, &Mail::id, mailId);
}

int HandlerGameMenu::getUnreadMailCount() const {
    return static_cast<int>(std::ranges::count(m_session.mails, false, &Mail::read) +
                            std::ranges::count(m_session.invitations, false, &Mail::read));
}

void HandlerGameMenu::onMsgMailList(const MsgMailListItems& part) {
    // From here until the Last part the list is only partly filled, and no refresh event is sent
    // in between.
    if (part.marker == BatchMarker::First)
        m_session.mails.clear();
    // The list carries titles but no texts. textKey and params are filled in by onMsgMailRead when
    // the mail is opened.
    for (const auto& mail : part.mails)
        m_session.mails.push_back({.id = mail.mailId, .read = mail.read, .time = mail.time, .titleKey = mail.titleKey});
    if (part.marker == BatchMarker::Last) {
        // Cleared before publishing, so that a listener can ask for the list again from within the
        // event.
        m_session.mailsPending = false;
        publish(HandlerGameMenuEvent::MAIL_REFRESH);
    }
}

void HandlerGameMenu::onMsgMailRead(const MsgReadAMailResult& answer) {
    // The answer does not say which kind of mail it is about, so both lists are searched. If
    // neither has it, only the general event goes out.
    for (auto* list : {&m_session.mails, &m_session.invitations}) {
        const auto mail = std::ranges::find(*list, answer.mailId, &Mail::id);
        if (mail == list->end())
            continue;
        mail->read = true;
        mail->textKey = answer.textKey;
        mail->params = answer.params;
        dispatchEvent(HandlerGameMenuEvent::MAIL_READ, {.id = answer.mailId});
    }
    dispatchEvent(HandlerGameMenuEvent::MAILINFO_UPDATE);
}

void HandlerGameMenu::onMsgMailDeleted(const MsgDeleteAMailResult& answer) {
    if (answer.result != PlainResult::Ok)
        return;
    for (auto* list : {&m_session.mails, &m_session.invitations}) {
        // erase_if returns how many it removed, so MAIL_DELETE is sent only if the mail was really
        // there. The general event follows any successful answer.
        if (std::erase_if(*list, [&](const Mail& mail) { return mail.id == answer.mailId; }))
            dispatchEvent(HandlerGameMenuEvent::MAIL_DELETE, {.id = answer.mailId});
    }
    dispatchEvent(HandlerGameMenuEvent::MAILINFO_UPDATE);
}

void HandlerGameMenu::onMsgNewMail() {
    m_session.invitationsAsked = false; // The new mail may be one.
    requestMailInfo();
}

// Rewards

void HandlerGameMenu::queryRewardList() {
    if (!m_session.rewardsPending)
        m_session.rewardsPending = sendMessage(MsgRewardListRequest());
}

void HandlerGameMenu::claimReward(int64_t entryId) {
    MsgGetARewardRequest request;
    request.entryId = entryId;
    sendMessage(request);
}

void HandlerGameMenu::deleteReward(int64_t entryId) {
    MsgDeleteARewardRequest request;
    request.entryId = entryId;
    sendMessage(request);
}

// Null if there is no such entry. The pointer leads into the rewards list and is good only until
// that list changes.
const RewardMail* HandlerGameMenu::findReward(int64_t entryId) const {
    const auto found = std::ranges::find(m_session.rewards, entryId, &RewardMail::entryId);
    return found == m_session.rewards.end() ? nullptr : &*found;
}

int HandlerGameMenu::getUnclaimedRewardCount() const {
    return static_cast<int>(std::ranges::count(m_session.rewards, false, &RewardMail::claimed));
}

void HandlerGameMenu::onMsgRewardList(const MsgRewardListItems& part) {
    if (part.marker == BatchMarker::First)
        m_session.rewards.clear();
    for (size_t index = 0; index < part.entries.size(); ++index) {
        RewardMail& entry = m_session.rewards.emplace_back(part.entries[index]);
        // The extra values come as columns, with one place for each entry. Entry n collects place
        // n of every column that is long enough: the columns {5, 6} and {7} add 5 and 7 to entry
        // 0, and only 6 to entry 1.
        for (const auto& values : part.extraValues) {
            if (index < values.size())
                entry.extraValues.push_back(values[index]);
        }
    }
    if (part.marker == BatchMarker::Last) {
        m_session.rewardsPending = false;
        publish(HandlerGameMenuEvent::REWARD_REFRESH);
    }
}

void HandlerGameMenu::onMsgRewardClaimed(const MsgGetARewardResult& answer) {
    const auto entry = std::ranges::find(m_session.rewards, answer.entryId, &RewardMail::entryId);
    if (answer.result != PlainResult::Ok || entry == m_session.rewards.end())
        return;
    // The entry stays in the list: findReward still finds it, while getUnclaimedRewardCount no
    // longer counts it.
    entry->claimed = true;
    dispatchEvent(HandlerGameMenuEvent::REWARD_CLAIM, {.id = answer.entryId});
}

void HandlerGameMenu::onMsgRewardDeleted(const MsgDeleteARewardResult& answer) {
    if (answer.result != PlainResult::Ok)
        return;
    if (std::erase_if(m_session.rewards, [&](const RewardMail& entry) { return entry.entryId == answer.entryId; }))
        dispatchEvent(HandlerGameMenuEvent::REWARD_DELETE, {.id = answer.entryId});
    dispatchEvent(HandlerGameMenuEvent::MAILINFO_UPDATE);
}

// Invitations into a guild

void HandlerGameMenu::requestMailInvite() {
    // Unlike the two pending flags, this one is not cleared by the answer. The invitations are
    // asked for once, and again only after new mail or a reset.
    if (!m_session.invitationsAsked)
        m_session.invitationsAsked = sendMessage(MsgMailInvitesReq());
}

void HandlerGameMenu::requestInviteJoin(int64_t playerId) {
    // A locked guild function ends this before the standing is looked at. After that a refusal is
    // told to the player at once, and in both cases no request goes out. hooks.getGuildStanding
    // has to be set by then.
    if (!FunctionLockConfig::getInstance()->isOpen(E_FUNCTION_ID::Guild) ||
        noticeResult(kInviteRefusals, hooks.getGuildStanding()))
        return;
    MsgInvitesReq request;
    request.playerId = playerId;
    sendMessage(request);
}

void HandlerGameMenu::requestAcceptInvite(int64_t mailId, int64_t guildId) {
    MsgAcceptMailInviteReq request;
    request.mailId = mailId;
    request.guildId = guildId;
    sendMessage(request);
}

void HandlerGameMenu::onMsgMailInvitesRes(const MsgMailInvitesRes& part) {
    if (part.marker == BatchMarker::First)
        m_session.invitations.clear();
    for (const auto& mail : part.mails) {
        // An invitation brings its text and params with the list and has no title key.
        // isInvitation tells it from ordinary mail once getMails has joined the two lists.
        m_session.invitations.push_back({.id = mail.mailId,
                                         .read = mail.read,
                                         .time = mail.time,
                                         .textKey = mail.textKey,
                                         .params = mail.params,
                                         .isInvitation = true});
    }
    if (part.marker == BatchMarker::Last)
        publish(HandlerGameMenuEvent::MAIL_REFRESH);
}

void HandlerGameMenu::onMsgInvitesRes(const MsgInvitesRes& answer) {
    noticeResult(kInviteResults, answer.result);
}

void HandlerGameMenu::onMsgAcceptMailInviteRes(const MsgAcceptMailInviteRes& answer) {
    // The wait is split into hours and minutes for the text: 5400 seconds come as 1 and 30. A
    // result without a row shows nothing.
    const TimeUtil::TimeInfo wait = TimeUtil::getTimeInfo(answer.waitSeconds);
    if (const std::string_view key = findResultKey(kAcceptResults, answer.result); !key.empty())
        notice(key, wait.hours, wait.minutes);
}

// The face

int32_t HandlerGameMenu::getCurrentHeadFace() const {
    // Zero means that no face has been set in this session, and then the one in the profile
    // counts.
    return m_session.chosenFace != 0 ? m_session.chosenFace : HandlerRole::getInstance()->getProfile().faceId;
}

int32_t HandlerGameMenu::getShownHeadFace() const {
    // A chosen face, a guide's among them, shows as it is; only a player who has chosen none stands as the guide of
    // their gender, the boy for a male player and the girl otherwise, as the face chooser's default.
    if (const int32_t face = getCurrentHeadFace(); face > 0)
        return face;
    return HandlerRole::getInstance()->getGender() == GENDER::Male ? kGuideBoyFace : kGuideGirlFace;
}

// Nothing changes here yet. The server answers with the same message type, and onMsgHeadFaceSet
// then stores the face.
void HandlerGameMenu::setHeadFace(int32_t faceId) {
    MsgSetFace request;
    request.faceId = faceId;
    sendMessage(request);
}

void HandlerGameMenu::onMsgHeadFaceList(const MsgOpenFaceId& faces) {
    constexpr size_t kBitsPerMask = 32;
    // Each mask holds 32 faces, lowest bit first, so face 37 would be bit 5 of mask 1. The masks
    // must cover kFaceCount bits. No brackets are needed, as % binds before >> and >> before &.
    for (size_t face = 0; face < kFaceCount; ++face)
        m_session.unlockedFaces[face] = (faces.masks[face / kBitsPerMask] >> face % kBitsPerMask & 1) != 0;
    dispatchEvent(HandlerGameMenuEvent::HEAD_FACE_LIST);
}

void HandlerGameMenu::onMsgHeadFaceSet(const MsgSetFace& answer) {
    // From now on this goes before the profile's face in getCurrentHeadFace, so the profile need
    // not be changed here.
    m_session.chosenFace = answer.faceId;
    dispatchEvent(HandlerGameMenuEvent::HEAD_FACE_CHANGE);
}

} // namespace qf
