/*
 * Keeps the player's view of the guild and carries the guild's requests and answers. A request
 * fills a message and sends it; its answer arrives at a handler subscribed in `initialize`, which
 * updates `m_core` where needed and then raises an event, so that listeners find the new state.
 * Searching, applying, cancelling and recruiting each pass through a throttle that their answer
 * frees. Which guild the player is in, and with what duty, comes from role updates alone, not from
 * the answers to creating or leaving.
 */
#include "game/legion/model/HandlerLegion.h"

#include "game/common/model/HandlerCommon.h"
#include "game/common/model/StringUtilEx.h"
#include "game/legion/model/LegionRules.h"
#include "game/lobby/model/HandlerGameMenu.h"
#include "game/lobby/model/HandlerMisc.h"
#include "game/login/model/FeatureSwitches.h"
#include "game/role/model/HandlerRole.h"
#include "game/shop/model/HandlerMall.h"
#include "game/social/model/HandlerChat.h"
#include "game/social/model/HandlerSocial.h"
#include "net/HandlerHeartbeat.h"
#include "protocol/messages/Guild.h"
#include "protocol/messages/GuildMembership.h"

#include <algorithm>
#include <utility>

namespace qf {
namespace {

using LegionEvent = HandlerLegionEvent;

constexpr size_t kMaxStoreGoods = 1000;

// Brings the result enums of the different answers to the one integer type that events carry.
template <class Code>
int32_t codeOf(Code code) {
    return static_cast<int32_t>(code);
}

/// The first record with that id, or null.
template <class Record>
Record* findRecord(std::vector<Record>& records, int64_t id, int64_t Record::* member) {
    // The pointer leads into the list, so it must not be kept past a change of that list.
    const auto found = std::ranges::find(records, id, member);
    return found == records.end() ? nullptr : &*found;
}

/// The first record with that id leaves the list; the others keep their order.
template <class Record>
void eraseRecord(std::vector<Record>& records, int64_t id, int64_t Record::* member) {
    // An id that is not in the list is no error, so an answer that comes after the list was
    // replaced does no harm to the other records.
    if (const auto found = std::ranges::find(records, id, member); found != records.end())
        records.erase(found);
}

/// Marks the guild that the search found as applied to, or not; one it did not find changes nothing.
void markApplied(std::vector<_ST_LEGION_INFO>& guilds, int64_t guildId, bool applied) {
    if (_ST_LEGION_INFO* guild = findRecord(guilds, guildId, &_ST_LEGION_INFO::guildId))
        guild->applied = applied;
}

} // namespace

// Takes the throttle and tells whether it was free: the first call returns true, and a second one
// returns false until `end` is called.
bool RequestThrottle::begin() {
    return !std::exchange(m_busy, true);
}

// Created at the first call and never destroyed, so there is no order of destruction at exit to
// mind.
HandlerLegion* HandlerLegion::getInstance() {
    static auto* instance = new HandlerLegion;
    return instance;
}

HandlerLegion::HandlerLegion() = default;

// Connects the handler to role updates, server answers and the hooks of the menu and the chat. The
// hooks capture `this`, so whatever is connected here needs its counterpart in `terminate`.
bool HandlerLegion::initialize() {
    HandlerRole::getInstance()->registerEvent(HandlerRoleEvent::ROLE_INFO_UPDATE, this,
                                              &HandlerLegion::onRoleInfoUpdate);
    subscribe(&HandlerLegion::onMsgCreateGuildResult);
    subscribe(&HandlerLegion::onMsgSearchGuildsResult);
    subscribe(&HandlerLegion::onMsgApplyForJoinGuildResult);
    subscribe(&HandlerLegion::onMsgGetGuildAppListResult);
    subscribe(&HandlerLegion::onMsgApproveGuildAppResult);
    subscribe(&HandlerLegion::onMsgGetGuildMemberListResult);
    subscribe(&HandlerLegion::onMsgGetGuildMemberDetailResult);
    subscribe(&HandlerLegion::onMsgPrompoteGuildMemberResult);
    subscribe(&HandlerLegion::onMsgFireGuildMemberResult);
    subscribe(&HandlerLegion::onMsgLeaveGuildResult);
    subscribe(&HandlerLegion::onMsgGetGuildDetailResult);
    subscribe(&HandlerLegion::onMsgUpdateGuildResult);
    subscribe(&HandlerLegion::onMsgBuyGuildFlagsResult);
    subscribe(&HandlerLegion::onMsgAssignGuildChiefResult);
    subscribe(&HandlerLegion::onMsgApplyForGuildChiefResult);
    subscribe(&HandlerLegion::onMsgCancleGuillAppResult);
    subscribe(&HandlerLegion::onMsgNotifyNewGuildApp);
    subscribe(&HandlerLegion::onMsgPublishGuildOfferResult);
    subscribe(&HandlerLegion::onMsgGuildShopUpdate);
    subscribe(&HandlerLegion::onMsgGuildShopBuyResult);
    subscribeNewWar();
    subscribeShipWar();
    HandlerGameMenu::getInstance()->hooks.getGuildStanding = [this] { return getGuildStanding(); };
    HandlerChat& chat = *HandlerChat::getInstance();
    chat.hooks.isGuildFeatureOn = [] { return isFeatureOn(Feature::Legion); };
    // Remembers that the application came from the chat, so that `onMsgApplyForJoinGuildResult`
    // passes the answer on to the chat too.
    chat.hooks.applyToGuild = [this](int64_t guildId) { m_isChatApplication = sendLegionApplication(guildId); };
    // Answers from the loaded member list, so it is false for everyone until that list has
    // arrived.
    chat.hooks.isGuildMember = [this](int64_t playerId) { return getMemberInfo(playerId) != nullptr; };
    chat.hooks.refreshGuildWar = [this] {
        if (isNewWarEnable()) {
            requestNewWar();
            requestNewWarMain();
        }
    };
    return true;
}

// Undoes `initialize`: first the message subscriptions, then the hooks, so that neither the menu
// nor the chat calls into a handler that has shut down, and at last the stored state.
void HandlerLegion::terminate() {
    unsubscribeAll();
    unsubscribeNewWar();
    unsubscribeShipWar();
    HandlerGameMenu::getInstance()->hooks.getGuildStanding = nullptr;
    HandlerChat::getInstance()->hooks.isGuildFeatureOn = nullptr;
    HandlerChat::getInstance()->hooks.applyToGuild = nullptr;
    HandlerChat::getInstance()->hooks.isGuildMember = nullptr;
    HandlerChat::getInstance()->hooks.refreshGuildWar = nullptr;
    HandlerRole::getInstance()->unregisterEvent(this);
    reset();
}

bool HandlerLegion::reset() {
    // The dungeon's booty assignments left outlive it: the detail that tells them is asked for only with the guild.
    m_core = {};
    resetNewWar();
    resetShipWar();
    m_isChatApplication = false;
    // The answers to requests still under way may not come any more; a throttle left busy would go
    // on refusing its kind of request.
    for (RequestThrottle* throttle : {&m_searching, &m_applying, &m_cancelling, &m_recruiting})
        throttle->end();
    return true;
}

// The count belongs to the player who was present when the guild detail came. If the owner is 7
// and the present player 9, the result is 0; while either id is still 0, the stored count is
// given.
int32_t HandlerLegion::bootyAssignmentsLeft() const {
    const int64_t present = HandlerRole::getInstance()->getPlayerId();
    const bool anotherPlayers = m_bootyOwner != 0 && present != 0 && present != m_bootyOwner;
    return anotherPlayers ? 0 : m_bootyAssignmentsLeft;
}

// Does not wait for the goods: the tab event goes out at once, and `LEGION_STORE_UPDATE` follows
// when the server has answered.
void HandlerLegion::openGuildStore() {
    queryLegionStore();
    HandlerMall::requestShopFlagClear(EShopType::SHOP_TYPE_LEGION);
    onTabToLegionStore();
}

void HandlerLegion::raise(const HandlerLegionEvent::Name& name, HandlerLegionEvent event) {
    dispatchEvent(name, std::move(event));
}

// Sends one request of a kind at a time. False means either that an earlier one is still open or
// that sending failed.
bool HandlerLegion::sendThrottled(RequestThrottle& throttle, const IMsg& request) {
    if (!throttle.begin())
        return false;
    if (sendMessage(request))
        return true;
    // A request that was not sent gets no answer, so the throttle must be freed here.
    throttle.end();
    return false;
}

// Requests

bool HandlerLegion::createLegion(const std::string& name, const std::string& notice, int32_t bannerId,
                                 int32_t joinLevel) {
    MsgCreateGuildReq request;
    request.name = name;
    request.notice = notice;
    request.flagId = bannerId;
    request.minLevel = joinLevel;
    return sendMessage(request);
}

bool HandlerLegion::searchLegion(const std::string& key) {
    // Checked before the key is stored: the open search's answer is rated against `lastSearchKey`,
    // and a new key would rank those guilds by the wrong word.
    if (m_searching.isBusy())
        return false;
    m_core.lastSearchKey = key;
    MsgSearchGuildsReq request;
    request.key = key;
    return sendThrottled(m_searching, request);
}

bool HandlerLegion::isSearching() const {
    return m_searching.isBusy();
}

// The search list is not marked here; that waits for the server's consent in the answer.
bool HandlerLegion::sendLegionApplication(int64_t guildId) {
    MsgApplyForJoinGuildReq request;
    request.guildId = guildId;
    return sendThrottled(m_applying, request);
}

// Has a throttle of its own, so an open application does not hold back a cancellation.
bool HandlerLegion::cancelLegionApplication(int64_t guildId) {
    MsgCancleGuillAppReq request;
    request.guildId = guildId;
    return sendThrottled(m_cancelling, request);
}

bool HandlerLegion::announceMemberRecruitment(const std::string& text) {
    MsgPublishGuildOfferReq request;
    request.text = text;
    return sendThrottled(m_recruiting, request);
}

bool HandlerLegion::queryLegionApplicationList() {
    return sendMessage(MsgGetGuildAppListReq());
}

// The application stays in the list until the answer tells whether it is settled.
bool HandlerLegion::approveLegionApplication(int64_t playerId, bool approve) {
    MsgApproveGuildAppReq request;
    request.applicantId = playerId;
    request.approve = approve;
    return sendMessage(request);
}

// Sends one refusal for each listed application. The ids are copied first, since the answers
// remove entries from `applyList` and a loop over the list itself would not survive that.
void HandlerLegion::rejectAllApp() {
    std::vector<int64_t> ids;
    for (const _ST_LEGION_APPLY_INFO& application : m_core.applyList)
        ids.push_back(application.playerId);
    for (const int64_t id : ids)
        approveLegionApplication(id, false);
}

bool HandlerLegion::queryLegionMemberList() {
    return sendMessage(MsgGetGuildMemberListReq());
}

bool HandlerLegion::queryLegionMemberDetail(int64_t playerId) {
    MsgGetGuildMemberDetailReq request;
    request.memberId = playerId;
    return sendMessage(request);
}

// The new duty is not worked out here; the answer brings it.
bool HandlerLegion::prompoteLegionMember(int64_t playerId, bool promote) {
    MsgPrompoteGuildMemberReq request;
    request.memberId = playerId;
    request.promote = promote;
    return sendMessage(request);
}

bool HandlerLegion::fireLegionMember(int64_t playerId) {
    MsgFireGuildMemberReq request;
    request.memberId = playerId;
    return sendMessage(request);
}

bool HandlerLegion::quitLegion() {
    // Set before the request goes out, so that the role update that ends the membership can report
    // it as the player's own choice.
    m_core.quitting = true;
    return sendMessage(MsgLeaveGuildReq());
}

bool HandlerLegion::queryLegionDetail() {
    return sendMessage(MsgGetGuildDetailReq());
}

// Changes nothing locally: after a success the handler asks for the whole detail again.
bool HandlerLegion::editLegionInfo(const std::string& notice, int32_t bannerId, int32_t joinLevel) {
    MsgUpdateGuildReq request;
    request.notice = notice;
    request.flagId = bannerId;
    request.minLevel = joinLevel;
    return sendMessage(request);
}

bool HandlerLegion::buyLegionFlag(int32_t bannerId) {
    MsgBuyGuildFlagsReq request;
    request.flagId = bannerId;
    return sendMessage(request);
}

bool HandlerLegion::demiseChief(int64_t playerId) {
    MsgAssignGuildChiefReq request;
    request.memberId = playerId;
    return sendMessage(request);
}

bool HandlerLegion::applyForChief() {
    return sendMessage(MsgApplyForGuildChiefReq());
}

bool HandlerLegion::queryLegionStore() {
    return sendMessage(MsgQueryGuildShopReq());
}

// The index is the position of the cell in the store; the answer names the cell by the same kind
// of index.
bool HandlerLegion::buyLegionStoreItem(int32_t index) {
    MsgGuildShopBuyReq request;
    request.slotIndex = index;
    return sendMessage(request);
}

// Queries

const _ST_MEMBER_INFO* HandlerLegion::getMemberInfo(int64_t playerId) const {
    // Searches the last member list received. The result is null for a stranger and also before
    // any list has come, and the pointer lasts until the list changes.
    const auto found = std::ranges::find(m_core.memberList, playerId, &_ST_MEMBER_INFO::playerId);
    return found == m_core.memberList.end() ? nullptr : &*found;
}

// Knows the banners from the last guild detail and those bought since; before the first detail it
// is false even for an owned one.
bool HandlerLegion::hasLegionFlag(int32_t bannerId) const {
    return std::ranges::find(m_core.ownedBanners, bannerId) != m_core.ownedBanners.end();
}

// Takes the duty from the player's row in the member list, not from `m_core.duty`, so it is false
// until that list is loaded.
bool HandlerLegion::isManager() const {
    const _ST_MEMBER_INFO* self = getMemberInfo(HandlerRole::getInstance()->getPlayerId());
    return self && self->duty > LegionDuty::Member;
}

int32_t HandlerLegion::getMatchSearchKeyLv(std::string_view name) const {
    return LegionRules::matchLevel(name, m_core.lastSearchKey);
}

void HandlerLegion::onTabToLegionStore() {
    raise(LegionEvent::LEGION_NEWWAR_TAB_STORE);
}

// The checks run from the weakest standing up, so fullness is looked at only for officers. With a
// limit of 50, an officer of a guild with 49 members gets `Officer`, and with 50
// `OfficerOfFullGuild`.
HandlerGameMenu::GuildStanding HandlerLegion::getGuildStanding() const {
    using enum HandlerGameMenu::GuildStanding;
    if (!hasGuild())
        return NoGuild;
    if (m_core.duty <= LegionDuty::Member)
        return Member;
    const int limit = HandlerCommon::getInstance()->getGlobalInt(GlobalCfg::GuildMaxMembers);
    return static_cast<int>(getNumMember()) >= limit ? OfficerOfFullGuild : Officer;
}

// The player's model

void HandlerLegion::onRoleInfoUpdate() {
    const int64_t oldGuild = m_core.guildId;
    const int32_t oldDuty = m_core.duty;
    const HandlerRole& role = *HandlerRole::getInstance();
    const auto& profile = role.getProfile();
    m_core.guildId = profile.guildId;
    m_core.guildName = profile.guildName;
    m_core.guildCredit = static_cast<int32_t>(role.getBalance(money_type::GuildScore));
    m_core.duty = profile.guildDuty;
    // Raised on leaving or changing a guild, not on entering the first: 12 to 0 or 12 to 15
    // counts, 0 to 12 does not. The flag says whether the player had asked to quit, and the
    // exchange clears it for the next time.
    if (oldGuild > 0 && oldGuild != m_core.guildId)
        raise(LegionEvent::LEGION_CHANGED, {.flag = std::exchange(m_core.quitting, false)});
    // The sync event follows each role update of a guild member, even if nothing of the guild
    // changed. The duty event needs a different duty, and someone who has just left gets neither.
    if (m_core.guildId > 0) {
        raise(LegionEvent::LEGION_INFO_SYNC);
        HandlerMisc::requestAction(MsgLocAction::ACTION_TYPE::GuildInfoChanged);
        if (m_core.duty != oldDuty)
            raise(LegionEvent::DUTY_CHANGED);
    }
    // Also runs with guild 0, so the war's part of the handler learns of a departure as well.
    setNewWarGuildId(m_core.guildId);
}

// Answers

void HandlerLegion::onMsgCreateGuildResult(const MsgCreateGuildResult& answer) {
    // Stores nothing even on success: the new guild's id and name arrive with the role update.
    raise(LegionEvent::CREATE_LEGION_RESULT, {.result = codeOf(answer.result)});
}

// Replaces the former results and rates each name against `lastSearchKey` while copying, which is
// why the key must not change while a search is open.
void HandlerLegion::onMsgSearchGuildsResult(const MsgSearchGuildsResult& answer) {
    m_core.searchList.clear();
    for (const GuildListItem& guild : answer.guilds) {
        m_core.searchList.push_back({.name = guild.name,
                                     .notice = guild.notice,
                                     .guildId = guild.guildId,
                                     .activity = guild.activity,
                                     .memberCount = guild.memberCount,
                                     .memberLimit = guild.memberLimit,
                                     .bannerId = guild.flagId,
                                     .joinLevel = guild.minLevel,
                                     .applied = guild.applied,
                                     .matchLevel = getMatchSearchKeyLv(guild.name)});
    }
    // With a key the best matches come first, and equal ones may change places. With an empty key
    // the server's order stays.
    if (!m_core.lastSearchKey.empty())
        std::ranges::sort(m_core.searchList, std::greater<>(), &_ST_LEGION_INFO::matchLevel);
    raise(LegionEvent::SEARCH_LEGION_RESULT);
    // Freed after the event, so a new search begun while the event is being dispatched is still
    // refused.
    m_searching.end();
}

void HandlerLegion::onMsgApplyForJoinGuildResult(const MsgApplyForJoinGuildResult& answer) {
    if (answer.result == MsgApplyForJoinGuildResult::Result::Ok)
        markApplied(m_core.searchList, answer.guildId, true);
    // Kept for every result, since a refusal may bring a waiting time too.
    m_core.applicationCooldown = answer.coolDownSeconds;
    raise(LegionEvent::SENT_LEGION_APPLICATION, {.result = codeOf(answer.result)});
    // The exchange clears the mark, so the chat hears of its own application once and not of later
    // ones sent from elsewhere.
    if (std::exchange(m_isChatApplication, false))
        HandlerChat::getInstance()->dispatchEvent(HandlerChatEvent::GUILD_APPLICATION_ANSWERED,
                                                  {.result = codeOf(answer.result), .seconds = answer.coolDownSeconds});
    m_applying.end();
}

void HandlerLegion::onMsgGetGuildAppListResult(const MsgGetGuildAppListResult& answer) {
    m_core.applyList.clear();
    for (const GuildAppListItem& application : answer.applications) {
        m_core.applyList.push_back({.name = StringUtilEx::formatHtmlText(application.name),
                                    .playerId = application.applicantId,
                                    .level = application.level,
                                    .power = application.power,
                                    .portraitHero = application.heroId});
    }
    // The strongest applicants come first.
    std::ranges::sort(m_core.applyList, std::greater<>(), &_ST_LEGION_APPLY_INFO::power);
    // The length of the fresh list replaces the count that `onMsgNotifyNewGuildApp` may have set
    // before.
    m_core.pendingApplications = static_cast<int32_t>(m_core.applyList.size());
    raise(LegionEvent::LEGION_APPLICATION_LIST);
}

// These five results take the application off the list, whether it was accepted, refused or could
// not be handled. Any other result leaves the entry there, so it can be answered again.
void HandlerLegion::onMsgApproveGuildAppResult(const MsgApproveGuildAppResult& answer) {
    using Result = MsgApproveGuildAppResult::Result;
    switch (answer.result) {
    case Result::Ok:
    case Result::Rejected:
    case Result::NoSuchApplication:
    case Result::AlreadyInGuild:
    case Result::SystemError: {
        eraseRecord(m_core.applyList, answer.applicantId, &_ST_LEGION_APPLY_INFO::playerId);
        m_core.pendingApplications = static_cast<int32_t>(m_core.applyList.size());
        break;
    }
    default: break;
    }
    raise(LegionEvent::APPROVE_APPLICATION_RESULT, {.result = codeOf(answer.result), .targetId = answer.applicantId});
}

void HandlerLegion::onMsgGetGuildMemberListResult(const MsgGetGuildMemberListResult& answer) {
    const int64_t self = HandlerRole::getInstance()->getPlayerId();
    // Read once, so that all members marked as met in this answer share the same time.
    const int64_t now = HandlerHeartbeat::getInstance()->getServerTime();
    HandlerSocial& social = *HandlerSocial::getInstance();
    m_core.memberList.clear();
    for (const GuildMemberListItem& member : answer.members) {
        // The hook is tested before it is called, as it may not be connected. A member for whom it
        // says yes is given the present server time as last login; the `online` flag stays as the
        // server sent it.
        const bool metNow = social.hooks.wasMetInDigRoom.isConnected() && social.hooks.wasMetInDigRoom(member.memberId);
        m_core.memberList.push_back({.playerId = member.memberId,
                                     .lastLogin = metNow ? now : member.lastLoginTime,
                                     .name = StringUtilEx::formatHtmlText(member.name),
                                     .duty = member.duty,
                                     .level = member.level,
                                     .portraitHero = member.heroId,
                                     .activity = member.activity,
                                     .online = member.online,
                                     .isSelf = member.memberId == self});
    }
    std::ranges::sort(m_core.memberList, &LegionRules::memberComesFirst);
    raise(LegionEvent::LEGION_MEMBER_LIST);
}

void HandlerLegion::onMsgGetGuildMemberDetailResult(const MsgGetGuildMemberDetailResult& answer) {
    // Stays 0 if the request failed or the member is no longer in the list, so a listener can tell
    // from `targetId` whether a row was filled.
    int64_t matched = 0;
    if (answer.result == MsgGetGuildMemberDetailResult::Result::Ok) {
        for (_ST_MEMBER_INFO& member : m_core.memberList) {
            if (member.playerId != answer.memberId)
                continue;
            // Only these fields are renewed; name, duty, last login and online state stay as the
            // member list gave them.
            member.level = answer.level;
            member.portraitHero = answer.heroId;
            member.power = answer.power;
            member.rank = answer.rank;
            member.winRate = answer.winRate;
            member.activity = answer.activity;
            matched = answer.memberId;
        }
    }
    raise(LegionEvent::MEMBER_DETAIL_INFO, {.result = codeOf(answer.result), .targetId = matched});
}

void HandlerLegion::onMsgPrompoteGuildMemberResult(const MsgPrompoteGuildMemberResult& answer) {
    using Result = MsgPrompoteGuildMemberResult::Result;
    // Both results count as success, and the duty is taken from the answer. A member missing from
    // the list changes nothing, but the event is still raised.
    if (answer.result == Result::Ok || answer.result == Result::AlsoOk) {
        if (_ST_MEMBER_INFO* member = findRecord(m_core.memberList, answer.memberId, &_ST_MEMBER_INFO::playerId))
            member->duty = answer.duty;
    }
    raise(LegionEvent::PROMPT_MEMBER_RESULT, {.result = codeOf(answer.result), .targetId = answer.memberId});
}

void HandlerLegion::onMsgFireGuildMemberResult(const MsgFireGuildMemberResult& answer) {
    // The row goes only on success; after a refusal the member stays listed.
    if (answer.result == MsgFireGuildMemberResult::Result::Ok)
        eraseRecord(m_core.memberList, answer.memberId, &_ST_MEMBER_INFO::playerId);
    raise(LegionEvent::FIRE_MEMBER_RESULT, {.result = codeOf(answer.result), .targetId = answer.memberId});
}

void HandlerLegion::onMsgLeaveGuildResult(const MsgLeaveGuildResult& answer) {
    // A refused departure withdraws the mark, or else a later loss of the guild would be reported
    // as the player's own choice. On success it stays for `onRoleInfoUpdate` to use up.
    if (answer.result != MsgLeaveGuildResult::Result::Ok)
        m_core.quitting = false;
    raise(LegionEvent::QUIT_LEGION_RESULT, {.result = codeOf(answer.result)});
}

void HandlerLegion::onMsgGetGuildDetailResult(const MsgGetGuildDetailResult& answer) {
    // A failed answer leaves the former detail untouched, and the event then carries only the
    // result.
    if (answer.result == PlainResult::Ok) {
        m_core.guildName = StringUtilEx::formatHtmlText(answer.name);
        m_core.notice = StringUtilEx::formatHtmlText(answer.notice);
        m_core.joinLevel = answer.minLevel;
        m_core.activity = answer.activity;
        m_core.bannerId = answer.flagId;
        // Replaces the whole list, including banners that `onMsgBuyGuildFlagsResult` added in the
        // meantime.
        m_core.ownedBanners.assign(answer.ownedFlags.begin(), answer.ownedFlags.end());
        m_core.chiefVoteRunning = answer.chiefVoteOpen;
        m_core.chiefVoteEnd = answer.chiefVoteEndTime;
        // Stored outside `m_core`, so it survives `reset`; the owner's id beside it lets
        // `bootyAssignmentsLeft` withhold it from another player.
        m_bootyAssignmentsLeft = answer.bootyAssignTimes;
        m_bootyOwner = HandlerRole::getInstance()->getPlayerId();
    }
    raise(LegionEvent::LEGION_DETAIL_INFO, {.result = codeOf(answer.result)});
}

void HandlerLegion::onMsgUpdateGuildResult(const MsgUpdateGuildResult& answer) {
    raise(LegionEvent::EDIT_LEGION_RESULT, {.result = codeOf(answer.result)});
    // The new notice, banner and level are not copied from this answer; they come with the detail
    // that is asked for here.
    if (answer.result == MsgUpdateGuildResult::Result::Ok)
        queryLegionDetail();
}

void HandlerLegion::onMsgBuyGuildFlagsResult(const MsgBuyGuildFlagsResult& answer) {
    using Result = MsgBuyGuildFlagsResult::Result;
    // A banner that the guild turns out to own already is added as well, so `hasLegionFlag` knows
    // it without a new detail.
    if (answer.result == Result::Ok || answer.result == Result::AlreadyOwned)
        m_core.ownedBanners.push_back(answer.flagId);
    raise(LegionEvent::BOUGHT_FLAG_RESULT, {.result = codeOf(answer.result), .value = answer.flagId});
}

void HandlerLegion::onMsgAssignGuildChiefResult(const MsgAssignGuildChiefResult& answer) {
    // The player's own duty is not touched here; it changes with the next role update.
    raise(LegionEvent::DEMISE_CHIEF_RESULT, {.result = codeOf(answer.result), .targetId = answer.memberId});
}

void HandlerLegion::onMsgApplyForGuildChiefResult(const MsgApplyForGuildChiefResult& answer) {
    raise(LegionEvent::APPLY_FOR_CHIEF_RESULT, {.result = codeOf(answer.result)});
}

void HandlerLegion::onMsgCancleGuillAppResult(const MsgCancleGuillAppResult& answer) {
    // Takes back the mark that a successful application set, if the guild is still among the
    // search results.
    if (answer.result == MsgCancleGuillAppResult::Result::Ok)
        markApplied(m_core.searchList, answer.guildId, false);
    raise(LegionEvent::CANCEL_LEGION_APPLICATION, {.result = codeOf(answer.result)});
    m_cancelling.end();
}

void HandlerLegion::onMsgNotifyNewGuildApp(const MsgNotifyNewGuildApp& answer) {
    // Brings only the number; the applicants themselves come through `queryLegionApplicationList`.
    m_core.pendingApplications = answer.pendingCount;
    raise(LegionEvent::NEW_LEGION_APPLICATION);
}

void HandlerLegion::onMsgPublishGuildOfferResult(const MsgPublishGuildOfferResult& answer) {
    raise(LegionEvent::ANNOUCE_RECRUITMENT_RESULT, {.result = codeOf(answer.result)});
    // Freed whatever the result, so a refused announcement can be sent again.
    m_recruiting.end();
}

void HandlerLegion::onMsgGuildShopUpdate(const MsgGuildShopUpdate& answer) {
    m_core.store.fill(answer.slots, answer.pricePercents, kMaxStoreGoods);
    // Goods past the end of the discount list sell at full price.
    for (size_t i = answer.pricePercents.size(); i < m_core.store.cells.size(); ++i)
        m_core.store.cells[i].payPercent = SECRET_SHOP_SLOT_EX_tag::kFullPrice;
    m_core.store.refreshTime = answer.refreshTime;
    // Set before the event, so that listeners already see the store as loaded.
    m_core.store.isLoaded = true;
    raise(LegionEvent::LEGION_STORE_UPDATE);
}

void HandlerLegion::onMsgGuildShopBuyResult(const MsgGuildShopBuyResult& answer) {
    // The negative case is tested first, because the cast would turn it into a huge number. With 8
    // cells, 0 to 7 pass; any other index is dropped without an event.
    if (answer.slotIndex < 0 || static_cast<size_t>(answer.slotIndex) >= m_core.store.cells.size())
        return;
    m_core.store.markSold(answer.slotIndex);
    raise(LegionEvent::LEGION_STORE_UPDATE);
}

} // namespace qf
