// The guilds: the first account's own, with members, applications, banners and a store, and two more to find and
// join. Founding, applying, withdrawing, approving, duties, editing and recruiting follow the rules a guild server
// keeps, with the refusals that each can meet.

#include "sandbox/server/answers/Legion.h"

#include "base/TimeUtil.h"
#include "protocol/messages/Chat.h"
#include "protocol/messages/Guild.h"
#include "protocol/messages/GuildInvitations.h"
#include "protocol/messages/GuildMembership.h"
#include "sandbox/server/Rivals.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Answers.h"

#include <algorithm>
#include <array>

namespace qf {
namespace {

// The duties are ordered by rank, and the permission checks compare them with < and <=. 0 stands
// for no member at all, so a new duty must keep this order.
constexpr int32_t kMember = 1;
constexpr int32_t kViceChief = 2;
constexpr int32_t kChief = 3;
// These follow the global configuration that the sandbox sends (Common.cpp).
constexpr int64_t kCreateCost = 500;
// Checked before an application is approved and before an invitation is accepted; join itself does
// not look at it.
constexpr int32_t kMemberLimit = 30;
constexpr int64_t kRecruitCost = 20;
// Counted in bytes, not in characters: a name of three plain letters is refused, one of four
// passes.
constexpr size_t kMinNameBytes = 4;
constexpr size_t kMaxNoticeBytes = 64;
constexpr int64_t kStoreRefreshSeconds = 6 * 60 * 60;
// The starting credit and points go only to the veteran whom furnish puts into Ember Hall.
constexpr int32_t kStartingCredit = 1200;
constexpr int32_t kStartingPoints = 340;
constexpr int32_t kGuildCredit = 7; ///< As the shops number the guild's credit.

// The banners of configs/GuildFlagDef.xml: the first three are free.
constexpr int32_t kLastFreeBanner = 3;
// Each pair is a banner and its price in Cash. A banner above the free ones that is not listed
// here cannot be bought.
constexpr std::array<std::pair<int32_t, int32_t>, 5> kBannerPrices{{{4, 200}, {5, 300}, {6, 400}, {7, 500}, {8, 800}}};

// The cards that the store sells, by definition: a card's goods must name one, or the player is given cards that
// nothing knows, and every fight that fields one meets a card of no definition.
constexpr int32_t kTomeOfLore = 3300;
constexpr int32_t kSkillScroll = 3500;

/// Two rounds of goods; an early refresh brings the other.
constexpr std::array<std::array<SecretShopSlot, 6>, 2> kStore{{
    {{{.rewardKind = 0, .itemId = 0, .count = 20000, .moneyType = kGuildCredit, .price = 120, .slotFlag = false},
      {.rewardKind = 1, .itemId = 0, .count = 50, .moneyType = kGuildCredit, .price = 300, .slotFlag = false},
      {.rewardKind = 13, .itemId = 0, .count = 60, .moneyType = kGuildCredit, .price = 150, .slotFlag = false},
      {.rewardKind = 2, .itemId = kTomeOfLore, .count = 5, .moneyType = kGuildCredit, .price = 400, .slotFlag = false},
      {.rewardKind = 1, .itemId = 0, .count = 120, .moneyType = kGuildCredit, .price = 900, .slotFlag = false},
      {.rewardKind = 0, .itemId = 0, .count = 50000, .moneyType = kGuildCredit, .price = 2000, .slotFlag = false}}},
    {{{.rewardKind = 1, .itemId = 0, .count = 80, .moneyType = kGuildCredit, .price = 450, .slotFlag = false},
      {.rewardKind = 0, .itemId = 0, .count = 30000, .moneyType = kGuildCredit, .price = 180, .slotFlag = false},
      {.rewardKind = 13, .itemId = 0, .count = 120, .moneyType = kGuildCredit, .price = 280, .slotFlag = false},
      {.rewardKind = 2,
       .itemId = kSkillScroll,
       .count = 10,
       .moneyType = kGuildCredit,
       .price = 760,
       .slotFlag = false},
      {.rewardKind = 13, .itemId = 0, .count = 200, .moneyType = kGuildCredit, .price = 500, .slotFlag = false},
      {.rewardKind = 0, .itemId = 0, .count = 10000, .moneyType = kGuildCredit, .price = 60, .slotFlag = false}}},
}};
/// The first goods of the first round are sold at this percent of their price.
constexpr int32_t kDiscountPercent = 80;
constexpr int32_t kFullPercent = 100;

using Guild = LegionWorld::Guild;
using Member = LegionWorld::Member;

int64_t now() {
    return TimeUtil::getNowTimeStamp();
}

/// Another player among the members wears their face and stands at their level and power, as everywhere else.
void wearOwnFace(Member& member) {
    // The lookup goes by name, so the name must be set before. Whatever face, level and power the
    // member was written with is replaced.
    const Rival& rival = rivalNamed(member.name);
    member.heroId = rival.face;
    member.level = rival.level;
    member.power = rival.power();
}

// Fills the world once. It is called for each player created and for each accepted invitation, and
// returns at once when there are guilds already, so that later calls do not undo what has been
// played.
void seed(LegionWorld& world) {
    if (!world.guilds.empty())
        return;
    // The clock is read once, so that the past logins and the store's refresh all count from the
    // same moment.
    const int64_t at = now();
    const auto ago = [at](int64_t hours) { return at - hours * kSecondsPerHour; };
    // This guild is written without a chief: furnish gives it one, either the player or a member
    // made for the part. A member who is not online needs a last login, here 3 and 50 hours back.
    world.guilds[LegionWorld::kEmberHall] = {
        .id = LegionWorld::kEmberHall,
        .name = "Ember Hall",
        .notice = "Fight together & win together. War every Friday!",
        .bannerId = 4,
        .joinLevel = 10,
        .activity = 1860,
        .ownedBanners = {4},
        .members = {{.id = 5101,
                     .name = "Morwen",
                     .duty = kViceChief,
                     .heroId = 2,
                     .level = 28,
                     .activity = 340,
                     .power = 8800,
                     .online = true},
                    {.id = 5102,
                     .name = "Brannoc",
                     .duty = kMember,
                     .heroId = 3,
                     .level = 22,
                     .activity = 120,
                     .power = 5400,
                     .online = true},
                    {.id = 5103,
                     .name = "Isolde <the Swift>",
                     .duty = kMember,
                     .heroId = 5,
                     .level = 19,
                     .activity = 60,
                     .power = 4100,
                     .lastLogin = ago(3)},
                    {.id = 5104,
                     .name = "Tarrow",
                     .duty = kMember,
                     .heroId = 7,
                     .level = 15,
                     .activity = 15,
                     .power = 2900,
                     .lastLogin = ago(50)}},
        .applications = {{.id = 6101, .name = "Quill & Ink", .level = 14, .heroId = 4, .power = 3300},
                         {.id = 6102, .name = "Halvard", .level = 25, .heroId = 6, .power = 7600},
                         {.id = 6103, .name = "Nessa", .level = 11, .heroId = 8, .power = 1900}},
    };
    world.guilds[LegionWorld::kIronWolves] = {
        .id = LegionWorld::kIronWolves,
        .name = "Iron Wolves",
        .notice = "Casual guild, all welcome.",
        .bannerId = 2,
        .joinLevel = 5,
        .activity = 720,
        .members = {{.id = 5201, .name = "Grimbold", .duty = kChief, .heroId = 1, .level = 33, .power = 9900}},
    };
    world.guilds[LegionWorld::kSilverOaks] = {
        .id = LegionWorld::kSilverOaks,
        .name = "Silver Oaks",
        .notice = "Only the strongest. Level 40 and above.",
        .bannerId = 6,
        .joinLevel = 40,
        .activity = 3100,
        .members = {{.id = 5301, .name = "Elowen", .duty = kChief, .heroId = 2, .level = 45, .power = 15000}},
    };
    // Shares the word Silver with the guild before it, so a search for that word finds two.
    world.guilds[LegionWorld::kSilverLanterns] = {
        .id = LegionWorld::kSilverLanterns,
        .name = "Silver Lanterns",
        .notice = "We ride at dawn.",
        .bannerId = 5,
        .joinLevel = 20,
        .activity = 940,
        .members = {{.id = 5401, .name = "Aldric", .duty = kChief, .heroId = 6, .level = 40, .power = 14000}},
    };
    // Only now do members and applicants get the faces, levels and powers of their rivals, which
    // replace the figures written above for them. Duties, activity and logins stay as written.
    for (auto& [id, guild] : world.guilds) {
        for (Member& member : guild.members)
            wearOwnFace(member);
        for (LegionWorld::Application& application : guild.applications) {
            const Rival& rival = rivalNamed(application.name);
            application.heroId = rival.face;
            application.level = rival.level;
            application.power = rival.power();
        }
    }
    // The flags run beside the goods and are read by the same index, so there must be one for
    // each. The first round's size serves for both, since both hold six goods.
    world.storeSold.assign(kStore[0].size(), false);
    world.storeRefreshTime = at + kStoreRefreshSeconds;
}

// The pointer leads into the guild's vector of members. It must not be used after a member has
// been added or removed.
Member* memberOf(Guild& guild, int64_t id) {
    const auto found = std::ranges::find(guild.members, id, &Member::id);
    return found == guild.members.end() ? nullptr : &*found;
}

// More than a lookup: guildOfPlayer also brings the player's own row among the members up to date.
// The handlers therefore see the current name, level, face and power once they have called this.
Guild* guildOf(LegionWorld& world, const SandboxPlayer& player) {
    return guildOfPlayer(world, player);
}

// The duty is read from the member's row, not from the profile. A player without a row gets 0,
// which is below every duty and so fails each check for permission.
int32_t dutyOf(Guild& guild, const SandboxPlayer& player) {
    const Member* self = memberOf(guild, player.profile.playerId);
    return self ? self->duty : 0;
}

/// Tells the client its guild, name and duty; the credit's property makes the profile's change known.
void pushMembership(Session& session, SandboxPlayer& player, const Guild* guild, int32_t duty) {
    // Without a guild all three fields are cleared, whatever duty was passed. They must be set
    // before the push below, which makes them known.
    player.profile.guildId = guild ? guild->id : 0;
    player.profile.guildDuty = guild ? duty : 0;
    player.profile.guildName = guild ? guild->name : "";
    player.pushProfile(session);
    player.earn(session, money_type::GuildScore, 0);
}

// Checks nothing: the caller must have made sure that the player has no guild and may enter this
// one. The player goes to the front of the list, which invalidates pointers to its members. Only
// pushMembership writes the guild's id into the profile, and without that id guildOfPlayer finds
// nothing.
void join(Session& session, SandboxPlayer& player, Guild& guild, int32_t duty) {
    // Its name, level and face are the player's own, brought up to date whenever the guild is looked up.
    guild.members.insert(guild.members.begin(),
                         {.id = player.profile.playerId,
                          .duty = duty,
                          .power = static_cast<int32_t>(player.propertyOf(PlayerProperty::Power)),
                          .online = true});
    pushMembership(session, player, &guild, duty);
}

void furnish(LegionWorld& world, SandboxPlayer& player) {
    seed(world);
    // The guilds are there for everybody, but only the veteran starts in one. A duty of 0 leaves
    // him without a guild too, and a guild that he already has is kept.
    if (player.kind != SandboxPlayer::Kind::Veteran || player.profile.guildId != 0 || world.firstAccountDuty == 0)
        return;
    Guild& guild = world.guilds[LegionWorld::kEmberHall];
    // Keeps the player from being listed twice. His id may still be 0 here, in which case
    // guildOfPlayer puts the real one into this row later.
    if (!memberOf(guild, player.profile.playerId))
        guild.members.insert(guild.members.begin(),
                             {.id = player.profile.playerId,
                              .duty = world.firstAccountDuty,
                              .activity = 410,
                              .power = static_cast<int32_t>(player.propertyOf(PlayerProperty::Power)),
                              .online = true});
    // When the player does not lead, somebody else must, unless a chief is listed already. The new
    // member's face, level and power come from wearOwnFace, so the power given here does not last.
    if (world.firstAccountDuty != kChief &&
        std::ranges::none_of(guild.members, [](const Member& member) { return member.duty == kChief; }))
        wearOwnFace(guild.members.emplace_back(Member{
            .id = 5100, .name = "Aldric", .duty = kChief, .power = 14000, .lastLogin = now() - 2 * kSecondsPerDay}));
    // Written straight into the profile and the balances, because there is no session here through
    // which pushMembership could send anything.
    player.profile.guildId = guild.id;
    player.profile.guildDuty = world.firstAccountDuty;
    player.profile.guildName = guild.name;
    player.balances[money_type::GuildScore] = kStartingCredit;
    player.balances[money_type::GuildPoint] = kStartingPoints;
}

// For answers that are filled by their result alone. The result's type is taken from the answer,
// so the message must be named at the call and cannot be deduced.
template <class Answer>
void answerResult(Session& session, decltype(Answer::result) result) {
    Answer answer;
    answer.result = result;
    session.send(answer);
}

void create(Session& session, LegionWorld& world, SandboxPlayer& player, const MsgCreateGuildReq& request) {
    using enum MsgCreateGuildResult::Result;
    // The charge comes last, so a refusal for any other reason costs nothing. Names are compared
    // exactly: one that differs from an existing name only in its capitals counts as new.
    const auto result = [&]() {
        if (guildOf(world, player))
            return AlreadyInGuild;
        if (request.name.size() < kMinNameBytes)
            return InvalidName;
        if (std::ranges::any_of(world.guilds, [&](const auto& entry) { return entry.second.name == request.name; }))
            return NameExists;
        if (!player.charge(session, money_type::Cash, kCreateCost))
            return NoCash;
        return Ok;
    }();
    if (result == Ok) {
        // The id serves both as the key in the map and as the guild's own field; the two must
        // agree, since guildOfPlayer looks up by the key what was written into the profile from
        // the field.
        const int64_t id = world.nextGuildId++;
        Guild& guild = world.guilds[id] = {.id = id,
                                           .name = request.name,
                                           .notice = request.notice,
                                           .bannerId = request.flagId,
                                           .joinLevel = request.minLevel};
        // A player with a guild has no open applications of his own. Emptying the list also takes
        // the applied mark off the guilds in a search.
        world.applied.clear();
        // Joining sends the changed profile first; the result of the founding follows it.
        join(session, player, guild, kChief);
    }
    answerResult<MsgCreateGuildResult>(session, result);
}

void search(Session& session, LegionWorld& world, const MsgSearchGuildsReq& request) {
    MsgSearchGuildsResult answer;
    for (const auto& [id, guild] : world.guilds) {
        // An empty key lists every guild. Otherwise any part of the name will do, but the case
        // must match: "Oaks" finds Silver Oaks, "oaks" does not.
        if (!request.key.empty() && guild.name.find(request.key) == std::string::npos)
            continue;
        answer.guilds.push_back({.guildId = id,
                                 .name = guild.name,
                                 .notice = guild.notice,
                                 .flagId = guild.bannerId,
                                 .activity = guild.activity,
                                 .memberCount = static_cast<int32_t>(guild.members.size()),
                                 .memberLimit = kMemberLimit,
                                 .applied = std::ranges::find(world.applied, id) != world.applied.end(),
                                 .minLevel = guild.joinLevel});
    }
    session.send(answer);
}

void apply(Session& session, LegionWorld& world, SandboxPlayer& player, int64_t guildId) {
    using enum MsgApplyForJoinGuildResult::Result;
    MsgApplyForJoinGuildResult answer;
    answer.guildId = guildId;
    const auto found = world.guilds.find(guildId);
    // The first refusal that fits is the one sent. That the guild exists must be settled before
    // its level is read, since the iterator may be the end. The chain sets refusals only and
    // relies on the answer starting out as Ok. A player exactly at the guild's level is let
    // through.
    if (guildOf(world, player))
        answer.result = AlreadyInGuild;
    else if (found == world.guilds.end())
        answer.result = GuildNotFound;
    else if (world.applyAgainAt > now())
        answer.result = CoolingDown;
    else if (found->second.joinLevel > player.profile.level)
        answer.result = LevelTooLow;
    else if (world.applied.size() >= LegionWorld::kMaxOwnApplications)
        answer.result = OwnApplicationsFull;
    // Applying again to the same guild is answered with Ok but adds no second entry. With the own
    // list full, the repeat is refused above, before it gets here.
    if (answer.result == Ok && std::ranges::find(world.applied, guildId) == world.applied.end()) {
        // An application is kept twice, as the guild's id in the player's own list and as an entry
        // with the guild. Cancelling has to take away both.
        world.applied.push_back(guildId);
        found->second.applications.push_back(
            {.id = player.profile.playerId, .name = player.profile.name, .level = player.profile.level});
    }
    // The time left, never below 0: if applying was open again 30 seconds ago, the difference of
    // -30 becomes 0.
    answer.coolDownSeconds = static_cast<int32_t>(std::max<int64_t>(world.applyAgainAt - now(), 0));
    session.send(answer);
}

void cancel(Session& session, LegionWorld& world, SandboxPlayer& player, int64_t guildId) {
    using enum MsgCancleGuillAppResult::Result;
    MsgCancleGuillAppResult answer;
    answer.guildId = guildId;
    const auto found = world.guilds.find(guildId);
    // Both lookups are made first and judged after: an unknown guild is reported as such even
    // though it cannot be in the own list either.
    const auto applied = std::ranges::find(world.applied, guildId);
    if (found == world.guilds.end()) {
        answer.result = GuildNotFound;
    } else if (applied == world.applied.end()) {
        answer.result = ApplicationNotFound;
    } else {
        world.applied.erase(applied);
        std::erase_if(found->second.applications,
                      [&](const LegionWorld::Application& entry) { return entry.id == player.profile.playerId; });
        // Withdrawing is what starts the wait. The time is kept for the world and not for the
        // guild, so until it has passed apply refuses every guild.
        world.applyAgainAt = now() + LegionWorld::kApplyCooldownSeconds;
    }
    session.send(answer);
}

void sendApplications(Session& session, Guild* guild) {
    MsgGetGuildAppListResult answer;
    // Without a guild the list goes out empty instead of a refusal; this message is sent in either
    // case.
    if (guild) {
        for (const auto& entry : guild->applications)
            answer.applications.push_back({.applicantId = entry.id,
                                           .name = entry.name,
                                           .level = entry.level,
                                           .heroId = entry.heroId,
                                           .power = entry.power});
    }
    session.send(answer);
}

void approve(Session& session, LegionWorld& world, SandboxPlayer& player, const MsgApproveGuildAppReq& request) {
    using enum MsgApproveGuildAppResult::Result;
    MsgApproveGuildAppResult answer;
    answer.applicantId = request.applicantId;
    Guild* guild = guildOf(world, player);
    // Without a guild there is no list to search, and the iterator is an empty one that must be
    // neither compared nor read. The test of the guild below has to stay first for that reason.
    const auto entry = guild
                           ? std::ranges::find(guild->applications, request.applicantId, &LegionWorld::Application::id)
                           : std::vector<LegionWorld::Application>::iterator{};
    if (!guild || dutyOf(*guild, player) < kViceChief)
        answer.result = NoPermission;
    else if (entry == guild->applications.end())
        answer.result = NoSuchApplication;
    else if (request.approve && guild->members.size() >= static_cast<size_t>(kMemberLimit))
        answer.result = GuildFull;
    else {
        // The limit above holds only for approvals, so an applicant can be turned away from a full
        // guild. The new member is copied from the entry, which must therefore be erased last.
        // Rejected is the normal answer to a refusal that was carried out.
        if (request.approve)
            guild->members.push_back({.id = entry->id,
                                      .name = entry->name,
                                      .duty = kMember,
                                      .heroId = entry->heroId,
                                      .level = entry->level,
                                      .power = entry->power,
                                      .online = true});
        answer.result = request.approve ? Ok : Rejected;
        guild->applications.erase(entry);
    }
    session.send(answer);
}

void sendMembers(Session& session, Guild* guild) {
    MsgGetGuildMemberListResult answer;
    if (guild) {
        // Members who are online are given the present time as their last login, so their stored
        // one is not read and may stay unset.
        for (const Member& member : guild->members)
            answer.members.push_back({.memberId = member.id,
                                      .name = member.name,
                                      .duty = member.duty,
                                      .heroId = member.heroId,
                                      .lastLoginTime = static_cast<int32_t>(member.online ? now() : member.lastLogin),
                                      .online = member.online,
                                      .level = member.level,
                                      .activity = member.activity});
    }
    session.send(answer);
}

void sendMemberDetail(Session& session, Guild* guild, int64_t id) {
    MsgGetGuildMemberDetailResult answer;
    answer.memberId = id;
    // Covers both cases without a row, no guild and an unknown id; either one is answered with
    // InvalidTarget.
    const Member* member = guild ? memberOf(*guild, id) : nullptr;
    if (!member) {
        answer.result = MsgGetGuildMemberDetailResult::Result::InvalidTarget;
    } else {
        answer.level = member->level;
        answer.heroId = member->heroId;
        answer.power = member->power;
        // Made up from the id, so that the same member shows the same figures each time. Id 5101
        // leaves 57 when divided by 97 and 1 when divided by 5, which gives rank 157 and a win
        // rate of 0.5.
        answer.rank = static_cast<int32_t>(100 + id % 97);
        answer.winRate = 0.4f + static_cast<float>(id % 5) / 10;
        answer.activity = member->activity;
    }
    session.send(answer);
}

void promote(Session& session, LegionWorld& world, SandboxPlayer& player, const MsgPrompoteGuildMemberReq& request) {
    using enum MsgPrompoteGuildMemberResult::Result;
    MsgPrompoteGuildMemberResult answer;
    answer.memberId = request.memberId;
    Guild* guild = guildOf(world, player);
    Member* target = guild ? memberOf(*guild, request.memberId) : nullptr;
    const int32_t duty = guild ? dutyOf(*guild, player) : 0;
    // Counted before anything changes, so a guild that already has the greatest number of vice
    // chiefs takes no further one.
    const auto viceChiefs = guild ? std::ranges::count(guild->members, kViceChief, &Member::duty) : 0;
    // One must stand above the target, and only the chief may demote. A vice chief can thus
    // promote a member (2 against 1) but gets NoPermission for another vice chief (2 against 2). A
    // chief who promotes a vice chief or demotes a plain member gets InvalidTarget, as there is no
    // step left in that direction.
    if (!target || target->id == player.profile.playerId)
        answer.result = InvalidTarget;
    else if (duty <= target->duty || (!request.promote && duty != kChief))
        answer.result = NoPermission;
    else if (request.promote && target->duty != kMember)
        answer.result = InvalidTarget;
    else if (request.promote && viceChiefs >= LegionWorld::kMaxViceChiefs)
        answer.result = ViceChiefsFull;
    else if (!request.promote && target->duty != kViceChief)
        answer.result = InvalidTarget;
    else
        target->duty = request.promote ? kViceChief : kMember;
    // The duty after the change, or the old one after a refusal; 0 if there is no such member. The
    // pointer still holds, since no member was added or removed.
    answer.duty = target ? target->duty : 0;
    session.send(answer);
}

void fire(Session& session, LegionWorld& world, SandboxPlayer& player, int64_t id) {
    using enum MsgFireGuildMemberResult::Result;
    MsgFireGuildMemberResult answer;
    answer.memberId = id;
    Guild* guild = guildOf(world, player);
    Member* target = guild ? memberOf(*guild, id) : nullptr;
    // A missing guild leaves the target null as well, so the branches after this one can use the
    // guild. Dismissing needs a strictly higher duty: a vice chief can send members away, but
    // neither another vice chief nor the chief.
    if (!target || id == player.profile.playerId)
        answer.result = InvalidTarget;
    else if (dutyOf(*guild, player) <= target->duty)
        answer.result = NoPermission;
    else
        std::erase_if(guild->members, [id](const Member& member) { return member.id == id; });
    session.send(answer);
}

void leave(Session& session, LegionWorld& world, SandboxPlayer& player) {
    using enum MsgLeaveGuildResult::Result;
    Guild* guild = guildOf(world, player);
    if (!guild)
        return answerResult<MsgLeaveGuildResult>(session, SystemError);
    // A chief with others in the guild has to hand it over before he can go. A chief who is alone
    // may leave, and the guild goes with him.
    if (dutyOf(*guild, player) == kChief && guild->members.size() > 1)
        return answerResult<MsgLeaveGuildResult>(session, GuildNotEmpty);
    std::erase_if(guild->members, [&](const Member& member) { return member.id == player.profile.playerId; });
    // After this the pointer to the guild may lead nowhere, so nothing below uses it. The player
    // is cleared by passing no guild.
    if (guild->members.empty())
        world.guilds.erase(guild->id);
    answerResult<MsgLeaveGuildResult>(session, Ok);
    pushMembership(session, player, nullptr, 0);
}

void sendDetail(Session& session, LegionWorld& world, SandboxPlayer& player) {
    MsgGetGuildDetailResult answer;
    Guild* guild = guildOf(world, player);
    if (!guild) {
        answer.result = PlainResult::Failed;
    } else {
        answer.guildId = guild->id;
        answer.name = guild->name;
        answer.notice = guild->notice;
        answer.minLevel = guild->joinLevel;
        answer.activity = guild->activity;
        answer.flagId = guild->bannerId;
        // The list need not name the free banners; isOwnable counts those as owned without it.
        answer.ownedFlags = guild->ownedBanners;
        answer.chiefVoteOpen = guild->chiefVoteRunning;
        answer.chiefVoteEndTime = static_cast<int32_t>(guild->chiefVoteEnd);
        answer.bootyAssignTimes = guild->bootyAssignmentsLeft;
    }
    session.send(answer);
}

// Banners 1 to 3 belong to every guild, and higher ones only if listed. Ember Hall, which owns 4,
// may fly 1 to 4 but not 5; 0 and negative numbers are refused.
bool isOwnable(const Guild& guild, int32_t banner) {
    return banner >= 1 &&
           (banner <= kLastFreeBanner || std::ranges::find(guild.ownedBanners, banner) != guild.ownedBanners.end());
}

void edit(Session& session, LegionWorld& world, SandboxPlayer& player, const MsgUpdateGuildReq& request) {
    using enum MsgUpdateGuildResult::Result;
    Guild* guild = guildOf(world, player);
    // Everything is checked before anything is written, so a refused edit leaves notice, banner
    // and level untouched. A notice of 64 bytes passes, one of 65 does not.
    const auto result = [&]() {
        if (!guild || dutyOf(*guild, player) < kViceChief)
            return NoPermission;
        if (request.notice.size() > kMaxNoticeBytes)
            return InvalidNotice;
        if (!isOwnable(*guild, request.flagId))
            return InvalidFlag;
        return Ok;
    }();
    if (result == Ok) {
        guild->notice = request.notice;
        guild->bannerId = request.flagId;
        guild->joinLevel = request.minLevel;
    }
    answerResult<MsgUpdateGuildResult>(session, result);
}

void buyBanner(Session& session, LegionWorld& world, SandboxPlayer& player, int32_t banner) {
    using enum MsgBuyGuildFlagsResult::Result;
    MsgBuyGuildFlagsResult answer;
    answer.flagId = banner;
    Guild* guild = guildOf(world, player);
    // May be the end of the table, which the chain rules out before it reads the price.
    const auto* price = std::ranges::find(kBannerPrices, banner, &std::pair<int32_t, int32_t>::first);
    // The order decides the answer: banner 2 is free and gives AlreadyOwned although it has no
    // price, while 0 or 9 gives InvalidFlag. The charge is made in the last condition, so only a
    // sale that can go through is paid for. Banner 5 costs 300.
    if (!guild || dutyOf(*guild, player) < kViceChief)
        answer.result = NoPermission;
    else if (isOwnable(*guild, banner))
        answer.result = AlreadyOwned;
    else if (price == kBannerPrices.end())
        answer.result = InvalidFlag;
    else if (!player.charge(session, money_type::Cash, price->second))
        answer.result = NoCash;
    else
        guild->ownedBanners.push_back(banner);
    session.send(answer);
}

void handOver(Session& session, LegionWorld& world, SandboxPlayer& player, int64_t id) {
    using enum MsgAssignGuildChiefResult::Result;
    MsgAssignGuildChiefResult answer;
    answer.memberId = id;
    Guild* guild = guildOf(world, player);
    Member* target = guild ? memberOf(*guild, id) : nullptr;
    // Only the chief himself may hand over. Naming himself is refused, because the two steps below
    // would make him chief and then a plain member, and leave the guild without a chief.
    if (!guild || dutyOf(*guild, player) != kChief)
        answer.result = NoPermission;
    else if (!target || id == player.profile.playerId)
        answer.result = InvalidTarget;
    if (answer.result == Ok) {
        // Both duties change together, so that there is one chief before and after. The player's
        // own row is sure to exist, since his duty was just read from it.
        target->duty = kChief;
        memberOf(*guild, player.profile.playerId)->duty = kMember;
    }
    session.send(answer);
    // Comes after the result, and tells the client that its own duty is now that of a plain
    // member.
    if (answer.result == Ok)
        pushMembership(session, player, guild, kMember);
}

void applyForChief(Session& session, LegionWorld& world, SandboxPlayer& player) {
    using enum MsgApplyForGuildChiefResult::Result;
    Guild* guild = guildOf(world, player);
    // A vote whose end is this very second counts as over. While one runs, only the sitting chief
    // is turned away.
    if (!guild || !guild->chiefVoteRunning || guild->chiefVoteEnd <= now())
        return answerResult<MsgApplyForGuildChiefResult>(session, InvalidTime);
    answerResult<MsgApplyForGuildChiefResult>(session, dutyOf(*guild, player) == kChief ? InvalidDuty : Ok);
}

void recruit(Session& session, LegionWorld& world, SandboxPlayer& player, const MsgPublishGuildOfferReq& request) {
    using enum MsgPublishGuildOfferResult::Result;
    Guild* guild = guildOf(world, player);
    // The charge is the last check, so an empty or overlong text costs nothing. An offer may be
    // four times as long as a notice: 4 * 64 = 256 bytes.
    const auto result = [&]() {
        if (!guild || dutyOf(*guild, player) < kViceChief)
            return NoPermission;
        if (request.text.empty() || request.text.size() > kMaxNoticeBytes * 4)
            return InvalidText;
        if (!player.charge(session, money_type::Cash, kRecruitCost))
            return NoCash;
        return Ok;
    }();
    answerResult<MsgPublishGuildOfferResult>(session, result);
    if (result != Ok)
        return;
    // Follows the result on the same session and takes banner, name, level and member count from
    // the guild as it stands now. The power is that of the player who recruits, not a sum over the
    // guild.
    MsgGuildOffer offer;
    offer.guildId = guild->id;
    offer.flagId = guild->bannerId;
    offer.guildName = guild->name;
    offer.text = request.text;
    offer.minLevel = guild->joinLevel;
    offer.memberCount = static_cast<int32_t>(guild->members.size());
    offer.memberLimit = kMemberLimit;
    offer.power = static_cast<int32_t>(player.propertyOf(PlayerProperty::Power));
    session.send(offer);
}

void sendStore(Session& session, LegionWorld& world) {
    MsgGuildShopUpdate answer;
    answer.refreshTime = static_cast<int32_t>(world.storeRefreshTime);
    // The round only counts up, and the remainder picks the goods: rounds 0 and 2 show the first
    // set, 1 and 3 the second. buyGoods must choose in the same way, or a player would get
    // something other than what he was shown.
    const auto& goods = kStore[static_cast<size_t>(world.storeRound) % kStore.size()];
    for (size_t index = 0; index < goods.size(); ++index) {
        // A copy, because the table is constant; the flag that says whether the goods are sold is
        // filled in for this answer only.
        SecretShopSlot slot = goods[index];
        slot.slotFlag = world.storeSold[index];
        answer.slots.push_back(slot);
    }
    answer.pricePercents = {kDiscountPercent};
    session.send(answer);
}

void buyGoods(Sandbox& sandbox, Session& session, LegionWorld& world, SandboxPlayer& player, int32_t index) {
    MsgGuildShopBuyResult answer;
    answer.slotIndex = -1; // Nothing sold: the client lets the refusal go.
    const auto& goods = kStore[static_cast<size_t>(world.storeRound) % kStore.size()];
    // The index comes from the client. It is tested for being negative before the cast, which
    // would turn -1 into a huge number, and the sold flag is read only once the index is known to
    // fit. A player without a guild buys nothing.
    if (guildOf(world, player) && index >= 0 && static_cast<size_t>(index) < goods.size() && !world.storeSold[index]) {
        const SecretShopSlot& slot = goods[index];
        // Multiplied before dividing, so that whole numbers do not lose the percent: 120 * 80 /
        // 100 = 96. In an odd round the first goods cost their full 450.
        const int64_t price =
            index == 0 && world.storeRound % 2 == 0 ? slot.price * kDiscountPercent / kFullPercent : slot.price;
        // Marked as sold only once paid, so goods that the player cannot afford stay on offer.
        if (player.charge(session, money_type::GuildScore, price)) {
            world.storeSold[index] = true;
            answer.slotIndex = index;
            // The goods go out before the answer to the purchase. The kind in the table is turned
            // straight into the reward type, so each entry must use a number of that type.
            playersOf(sandbox).grantShown(session, {{ERewardItemType{slot.rewardKind}, slot.itemId, slot.count}});
        }
    }
    session.send(answer);
}

} // namespace

int32_t acceptGuildInvitation(Sandbox& sandbox, Session& session, int64_t guildId) {
    using enum MsgAcceptMailInviteRes::Result;
    LegionWorld& world = legionOf(sandbox);
    SandboxPlayer& player = playerOf(sandbox);
    // An invitation may be accepted before anything else has filled the world, and its guild could
    // then not be found.
    seed(world);
    const auto found = world.guilds.find(guildId);
    // Nothing is sent here: the result goes back to the caller as a number. Unlike an application,
    // an invitation is not held up by the wait after a withdrawal, but the member limit and the
    // guild's level still apply. The guild's existence is settled before its members and level are
    // read.
    const auto result = [&]() {
        if (guildOf(world, player))
            return HasGuild;
        if (found == world.guilds.end())
            return GuildError;
        if (found->second.members.size() >= static_cast<size_t>(kMemberLimit))
            return GuildFull;
        if (found->second.joinLevel > player.profile.level)
            return LevelTooLow;
        return Ok;
    }();
    if (result == Ok) {
        world.applied.clear();
        join(session, player, found->second, kMember);
    }
    return static_cast<int32_t>(result);
}

LegionWorld::Guild* guildOfPlayer(LegionWorld& world, const SandboxPlayer& player) {
    const auto found = world.guilds.find(player.profile.guildId);
    // An id whose guild has been dissolved counts as no guild, just as 0 does.
    if (player.profile.guildId == 0 || found == world.guilds.end())
        return nullptr;
    // A player made before the login joined without his id, which the login gave him since.
    constexpr int64_t kNoId = 0;
    LegionWorld::Guild& guild = found->second;
    const auto unnamed = std::ranges::find(guild.members, kNoId, &LegionWorld::Member::id);
    // The row is named only if no other row has the player's id yet; otherwise he would be listed
    // twice.
    if (player.profile.playerId != kNoId && unnamed != guild.members.end() &&
        std::ranges::none_of(guild.members, [&](const auto& member) { return member.id == player.profile.playerId; }))
        unnamed->id = player.profile.playerId;
    // Keeps the row in step with the profile, as join and furnish leave some of it empty. A player
    // who is not among the members still gets the guild back, but dutyOf then gives him 0.
    if (LegionWorld::Member* self = memberOf(guild, player.profile.playerId)) {
        self->name = player.profile.name;
        self->level = player.profile.level;
        self->heroId = player.portrait();
        self->power = static_cast<int32_t>(player.propertyOf(PlayerProperty::Power));
    }
    return &guild;
}

LegionWorld& legionOf(Sandbox& sandbox) {
    return sandbox.state<LegionWorld>();
}

void makeChiefAgain(Sandbox& sandbox) {
    // As an answer would, so that the server's own thread sees the guild whole.
    sandbox.messages().withNewestSession([&sandbox](Session& session) {
        LegionWorld& world = legionOf(sandbox);
        SandboxPlayer& player = playerOf(sandbox);
        Guild* guild = guildOf(world, player);
        if (!guild || dutyOf(*guild, player) == kChief)
            return;
        // Whoever leads now is put back first and the player raised after, so that one chief
        // remains.
        for (Member& member : guild->members) {
            if (member.duty == kChief)
                member.duty = kMember;
        }
        memberOf(*guild, player.profile.playerId)->duty = kChief;
        pushMembership(session, player, guild, kChief);
    });
}

void dismissFromGuild(Sandbox& sandbox) {
    // No result is sent, since the client has asked for nothing. It learns of its dismissal from
    // the profile that pushMembership sends.
    sandbox.messages().withNewestSession([&sandbox](Session& session) {
        LegionWorld& world = legionOf(sandbox);
        SandboxPlayer& player = playerOf(sandbox);
        Guild* guild = guildOf(world, player);
        if (!guild)
            return;
        std::erase_if(guild->members, [&](const Member& member) { return member.id == player.profile.playerId; });
        pushMembership(session, player, nullptr, 0);
    });
}

void answerLegion(Sandbox& sandbox) {
    SandboxPlayers& players = playersOf(sandbox);
    // There is one world for the whole sandbox, and the handlers below keep a reference to it.
    // Guilds, own applications and the store's sold goods are therefore shared by whichever player
    // is current.
    LegionWorld& world = legionOf(sandbox);
    players.onCreate([&world](SandboxPlayer& player) { furnish(world, player); });
    // The new round, the cleared flags and the new time must all be in place before the store is
    // sent, as sendStore reads all three.
    players.onPurchase(E_NORMAL_BUY_TYPE::GuildStoreRefresh, [&world](Session& session, SandboxPlayer&, int32_t) {
        ++world.storeRound;
        world.storeSold.assign(kStore[0].size(), false);
        world.storeRefreshTime = now() + kStoreRefreshSeconds;
        sendStore(session, world);
    });

    // The handlers capture by reference and run after this function has returned. That works
    // because the names they use are themselves references to objects kept elsewhere; a plain
    // local variable would be gone by then. The current player is asked for anew with each message
    // instead of being kept.
    MessageServer& server = sandbox.messages();
    server.on([&](Session& session, const MsgCreateGuildReq& request) {
        create(session, world, players.current(), request);
    });
    server.on([&](Session& session, const MsgSearchGuildsReq& request) { search(session, world, request); });
    server.on([&](Session& session, const MsgApplyForJoinGuildReq& request) {
        apply(session, world, players.current(), request.guildId);
    });
    server.on([&](Session& session, const MsgCancleGuillAppReq& request) {
        cancel(session, world, players.current(), request.guildId);
    });
    server.on([&](Session& session, const MsgGetGuildAppListReq&) {
        // Looking up the guild here also refreshes the player's own row before anything is sent;
        // the members' list and the member's detail below gain from it in the same way.
        sendApplications(session, guildOf(world, players.current()));
    });
    server.on([&](Session& session, const MsgApproveGuildAppReq& request) {
        approve(session, world, players.current(), request);
    });
    server.on([&](Session& session, const MsgGetGuildMemberListReq&) {
        sendMembers(session, guildOf(world, players.current()));
    });
    server.on([&](Session& session, const MsgGetGuildMemberDetailReq& request) {
        sendMemberDetail(session, guildOf(world, players.current()), request.memberId);
    });
    server.on([&](Session& session, const MsgPrompoteGuildMemberReq& request) {
        promote(session, world, players.current(), request);
    });
    server.on([&](Session& session, const MsgFireGuildMemberReq& request) {
        fire(session, world, players.current(), request.memberId);
    });
    server.on([&](Session& session, const MsgLeaveGuildReq&) { leave(session, world, players.current()); });
    server.on([&](Session& session, const MsgGetGuildDetailReq&) { sendDetail(session, world, players.current()); });
    server.on(
        [&](Session& session, const MsgUpdateGuildReq& request) { edit(session, world, players.current(), request); });
    server.on([&](Session& session, const MsgBuyGuildFlagsReq& request) {
        buyBanner(session, world, players.current(), request.flagId);
    });
    server.on([&](Session& session, const MsgAssignGuildChiefReq& request) {
        handOver(session, world, players.current(), request.memberId);
    });
    server.on(
        [&](Session& session, const MsgApplyForGuildChiefReq&) { applyForChief(session, world, players.current()); });
    server.on([&](Session& session, const MsgPublishGuildOfferReq& request) {
        recruit(session, world, players.current(), request);
    });
    // Takes no player, because the goods and what is sold belong to the world; membership is only
    // asked for when something is bought.
    server.on([&](Session& session, const MsgQueryGuildShopReq&) { sendStore(session, world); });
    server.on([&](Session& session, const MsgGuildShopBuyReq& request) {
        buyGoods(sandbox, session, world, players.current(), request.slotIndex);
    });
}

} // namespace qf
