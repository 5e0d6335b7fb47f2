// The stronghold war's boards: the guild and personal exploit rankings with their rank rewards, the members'
// ranking, the war warehouse and its points log, and the guild's fight reports, in two pages. Rewards are claimed
// in the reward stage only, once each.

#include "base/TimeUtil.h"
#include "protocol/messages/GuildWarHolds.h"
#include "sandbox/server/Rivals.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/LegionWar.h"

#include <algorithm>
#include <array>

namespace qf {
namespace {

using R = E_GUILD_WAR_RESPONSE;

constexpr uint8_t kGuilds = 1;
constexpr uint8_t kPlayers = 2;
constexpr uint8_t kMembers = 3;
/// The list version the answers carry: a request that sends it back is answered "unchanged".
constexpr int32_t kVersion = 3;
constexpr int32_t kHoursAgo = 3600;
// Places count from 1 and must agree with the tables below: place 2 is kGuildRanks[1] with 4100,
// and place 4 is kPlayerRanks[3], the entry without a name, with 520. Reordering a table alone
// would give the player another row's score.
constexpr int32_t kOwnGuildRank = 2;
constexpr int32_t kOwnPlayerRank = 4;
/// The monster that holds a stronghold in the reports, by its number in MonsterName.xml.
constexpr size_t kReportMonster = 3;
constexpr int32_t kOtherHeroLevel = 10;
constexpr uint8_t kDefence = 1;
constexpr uint8_t kWon = 1;

// Claims are kept on the sandbox rather than on a player, and nothing resets them once they are
// set.
struct Boards {
    std::array<bool, 3> claimed{};
    bool warehouseClaimed = false;
};

// One shape serves guilds and players. A null name marks the player's own row, and an icon of 0
// marks a rival whose face is looked up by name, so a guild needs an icon other than 0.
struct Ranked {
    int64_t id;
    const char* name;
    int32_t icon;
    int32_t score;
};

constexpr std::array<Ranked, 5> kGuildRanks{{
    {402, "Iron Wolves", 2, 5400},
    {401, "Ember Hall", 4, 4100},
    {403, "Silver Oaks <Elder>", 6, 3900},
    {410, "Thornwatch", 3, 2200},
    {411, "Gloamreach", 5, 900},
}};

/// For a player's row: the roster gives the face.
constexpr int32_t kRivalsFace = 0;
constexpr std::array<Ranked, 5> kPlayerRanks{{
    {5102, "Brannoc", kRivalsFace, 980},
    {5201, "Kestrel", kRivalsFace, 870},
    {5101, "Morwen", kRivalsFace, 640},
    {0, nullptr, kRivalsFace, 520}, ///< The player's own place, with the player's face.
    {5103, "Isolde <the Swift>", kRivalsFace, 300},
}};

// The second in which the fight ends still belongs to the fight, and the war's last second still
// to the reward stage. The times must be set first: while warEnd is 0, no present-day time passes
// the second test.
bool isRewardStage(const LegionWarWorld& war) {
    const int64_t at = TimeUtil::getNowTimeStamp();
    return at > war.fightEnd && at <= war.warEnd;
}

// Claims go through here rather than straight to legionWarOf, so that the stage times exist even
// if the boards are the first thing the game opens.
LegionWarWorld& placed(Sandbox& sandbox) {
    LegionWarWorld& war = legionWarOf(sandbox);
    war.placeOnce(TimeUtil::getNowTimeStamp());
    return war;
}

/// A guild's row shows its banner; a rival's their face and level.
WQXUserBetScoreInfo row(int32_t rank, const Ranked& ranked, const SandboxPlayer& player) {
    WQXUserBetScoreInfo entry{.rank = rank, .playerId = ranked.id, .heroId = ranked.icon, .score = ranked.score};
    // Both branches are string_view so that the conditional has one type. The null test has to
    // come first, because a string_view can't be built from a null pointer.
    entry.name = ranked.name ? std::string_view(ranked.name) : std::string_view(player.profile.name);
    if (ranked.name && ranked.icon == kRivalsFace) {
        const Rival& rival = rivalNamed(ranked.name);
        entry.heroId = rival.face;
        entry.level = rival.level;
    }
    if (!ranked.name) {
        entry.playerId = player.profile.playerId;
        entry.heroId = player.portrait();
        entry.level = player.profile.level;
    }
    return entry;
}

std::vector<WQXReward> tiersOf(uint8_t type) {
    // Guilds get double the cash and gold, while the 500 experience of first place isn't scaled.
    // The ranges below run from 1 to 50 without gap or overlap, which lets the claim handler stop
    // at the first match.
    const int32_t scale = type == kGuilds ? 2 : 1;
    return {
        {.rankFrom = 1,
         .rankTo = 1,
         .rewards = {{ERewardItemType::Cash, 0, 300 * scale},
                     {ERewardItemType::Gold, 0, 50000 * scale},
                     {ERewardItemType::Experience, 0, 500}}},
        {.rankFrom = 2,
         .rankTo = 3,
         .rewards = {{ERewardItemType::Cash, 0, 200 * scale}, {ERewardItemType::Gold, 0, 30000 * scale}}},
        {.rankFrom = 4,
         .rankTo = 10,
         .rewards = {{ERewardItemType::Cash, 0, 100 * scale}, {ERewardItemType::Gold, 0, 10000 * scale}}},
        {.rankFrom = 11, .rankTo = 50, .rewards = {{ERewardItemType::Gold, 0, 5000 * scale}}},
    };
}

int32_t ownRankOf(uint8_t type) {
    return type == kGuilds ? kOwnGuildRank : kOwnPlayerRank;
}

MsgGWRankInfoRes rankingOf(uint8_t type, int32_t version, const Boards& boards, const SandboxPlayer& player) {
    MsgGWRankInfoRes answer;
    answer.rankType = type;
    answer.listKey = kVersion;
    // A client that already holds this version gets no list: rows, place and score keep their
    // initial values. The ranking types share the one version number.
    if (version == kVersion) {
        answer.listMode = RankPageBody::Mode::Unchanged;
        return answer;
    }
    const auto& ranks = type == kGuilds ? kGuildRanks : kPlayerRanks;
    for (size_t i = 0; i < ranks.size(); ++i)
        answer.rows.push_back(row(static_cast<int32_t>(i + 1), ranks[i], player));
    if (type == kMembers) {
        // The members, as the server keeps them: in no particular order.
        answer.rows = {row(3, kPlayerRanks[2], player), row(1, kPlayerRanks[0], player),
                       row(4, kPlayerRanks[3], player), row(5, kPlayerRanks[4], player)};
        // By score the four members run 980, 640, 520, 300, since Kestrel of the player board
        // isn't among them. The player is therefore third here, though fourth on that board.
        answer.myRank = 3;
        answer.myScore = kPlayerRanks[3].score;
        return answer;
    }
    answer.myRank = ownRankOf(type);
    answer.myScore = ranks[static_cast<size_t>(answer.myRank - 1)].score;
    answer.rewardTaken = boards.claimed[type - 1];
    return answer;
}

/// A side of a fight with some of the sample's cards, from the nth on: the player's with the hero that leads their
/// deck, at their level; a rival's with their face at their level; a monster's with a hero of the sample.
MirroCardGroup groupOf(const SandboxPlayer& player, size_t firstCard, int64_t id, std::string_view name) {
    MirroCardGroup group;
    group.playerId = id;
    group.name = name;
    // The id decides the kind of side: the player's own, any other above 0 for a rival, and 0 for
    // a monster, as reportOf passes them.
    if (id == player.profile.playerId) {
        const auto deck = player.decks.find(player.profile.currentDeckId);
        // No current deck, or one without heroes, gives 0. Unless a hero carries that id, the
        // search then finds nothing and the group keeps its default hero.
        const int32_t leaderId =
            deck == player.decks.end() || deck->second.heroIds.empty() ? 0 : deck->second.heroIds.front();
        const auto leader =
            std::ranges::find(player.heroes, leaderId, [](const auto& hero) { return hero.record.heroId; });
        if (leader != player.heroes.end())
            group.hero = {
                .heroInsId = leaderId, .heroType = SandboxPlayer::heroType(*leader), .level = player.heroLevel()};
    } else if (id > 0) {
        const Rival& rival = rivalNamed(name);
        group.hero = {.heroType = rival.face, .level = rival.level};
    } else {
        group.hero = {.heroType = monster(kReportMonster).face, .level = kOtherHeroLevel};
    }
    // Takes three cards at most, and fewer near the end of the collection: with four cards,
    // starting at 2 gives cards[2] and cards[3]. An opponent's cards come from the player's
    // collection too.
    for (size_t i = firstCard; i < player.cards.size() && group.cards.size() < 3; ++i)
        group.cards.push_back({.cardInsId = player.cards[i].cardId, .hp = 100, .cardDefId = player.cards[i].cardDefId});
    return group;
}

FightReport reportOf(const SandboxPlayer& player, int64_t ago, int32_t holdId, uint8_t side, uint8_t result,
                     int32_t exploit, bool monster) {
    FightReport report;
    report.fightTime = TimeUtil::getNowTimeStamp() - ago;
    report.side = side;
    report.result = result;
    report.exploit = exploit;
    report.holdId = holdId;
    report.enemyGuildFlag = 2;
    report.enemyGuildName = "Iron Wolves";
    report.selfGroup = groupOf(player, 0, player.profile.playerId, player.profile.name);
    // The bool parameter hides the function of the same name, hence qf::monster. Starting at card
    // 2 or 1 shifts the opponent's cards against the player's, which start at 0.
    report.enemyGroup =
        monster ? groupOf(player, 2, 0, qf::monster(kReportMonster).key) : groupOf(player, 1, 5301, "Varga <Red>");
    return report;
}

void sendReports(Session& session, const SandboxPlayer& player) {
    MsgGuildWarReportRes first;
    first.reports = {reportOf(player, kHoursAgo / 4, 4, 0, kWon, 120, false),
                     reportOf(player, kHoursAgo + 600, 3, kDefence, 0, -5, false)};
    session.send(first);
    // This page is marked as continuing the first, so it must be sent after it. Its report is 26 *
    // 3600 + 61 = 93661 seconds old, more than a day.
    MsgGuildWarReportRes last;
    last.isAppend = 1;
    last.isLastPart = 1;
    last.reports = {reportOf(player, 26 * kHoursAgo + 61, 5, 0, 0, 0, true)};
    session.send(last);
}

std::vector<RewardItem> warehouseOf() {
    return {{ERewardItemType::Cash, 0, 150}, {ERewardItemType::Gold, 0, 40000}, {ERewardItemType::Experience, 0, 800}};
}

std::vector<GuildWar_PointDetail> pointsLog() {
    const std::array<std::tuple<const char*, int32_t, int32_t, int32_t>, 4> entries{{
        {"Morwen", 3, 0, 60},
        {"Brannoc", 8, 1, 120},
        {"Isolde <the Swift>", 99, 1, 80},
        {"Morwen", 3, 1, 150},
    }};
    std::vector<GuildWar_PointDetail> log;
    // Each name is looked up for its face, so a new entry has to name a rival that rivalNamed
    // knows.
    for (const auto& [name, hold, kind, points] : entries) {
        GuildWar_PointDetail entry{
            .heroDefId = rivalNamed(name).face, .holdId = hold, .useKind = kind, .points = points};
        entry.name = name;
        log.push_back(entry);
    }
    return log;
}

} // namespace

void answerLegionWarBoards(Sandbox& sandbox) {
    // The handlers outlive this call and hold references to the sandbox and to this one Boards
    // object, so both must stay in place as long as the server can call them. The player is
    // fetched afresh for each request.
    Boards& boards = sandbox.state<Boards>();
    MessageServer& server = sandbox.messages();
    server.on([&](Session& session, const MsgGWRankRewardCfgReq& request) {
        MsgGWRankRewardCfgRes answer;
        answer.rankType = request.rankType;
        if (request.rankType == kGuilds || request.rankType == kPlayers)
            answer.tiers = tiersOf(request.rankType);
        session.send(answer);
    });
    server.on([&](Session& session, const MsgGWRankInfoReq& request) {
        session.send(rankingOf(request.rankType, request.listKey, boards, playerOf(sandbox)));
    });
    server.on([&](Session& session, const MsgGWGetRewardReq& request) {
        MsgGWGetRewardRes answer;
        answer.rankType = request.rankType;
        // Keeps type - 1 at 0 or 1 before the claim flags are indexed, so this test has to come
        // before the others.
        const bool known = request.rankType == kGuilds || request.rankType == kPlayers;
        if (!known)
            answer.result = R::NoReward;
        else if (!isRewardStage(placed(sandbox)))
            answer.result = R::NotOpen;
        else if (boards.claimed[request.rankType - 1])
            answer.result = R::AlreadyClaimed;
        // The answer goes out on every path, ahead of any reward. No branch writes Ok, so a claim
        // succeeds only because the answer starts with that value.
        session.send(answer);
        if (answer.result != R::Ok)
            return;
        boards.claimed[request.rankType - 1] = true;
        const int32_t rank = ownRankOf(request.rankType);
        // Guild rank 2 falls in the tier from 2 to 3 and, doubled, grants 400 cash and 60000 gold.
        // Player rank 4 falls in the tier from 4 to 10 and grants 100 cash and 10000 gold.
        for (const WQXReward& tier : tiersOf(request.rankType)) {
            if (tier.rankFrom <= rank && rank <= tier.rankTo) {
                playersOf(sandbox).grantShown(session, tier.rewards);
                break;
            }
        }
    });
    server.on([&](Session& session, const MsgGuildWarCheckStorageReq&) {
        MsgGuildWarCheckStorageRes answer;
        answer.claimState = boards.warehouseClaimed ? 1 : 0;
        answer.rewards = warehouseOf();
        session.send(answer);
    });
    server.on([&](Session& session, const MsgGuildWarGetStorageReq&) {
        MsgGuildWarGetStorageRes answer;
        // The stage is tested first, so outside the reward stage even a warehouse that was already
        // claimed answers NotOpen.
        if (!isRewardStage(placed(sandbox)))
            answer.result = R::NotOpen;
        else if (boards.warehouseClaimed)
            answer.result = R::AlreadyClaimed;
        session.send(answer);
        if (answer.result != R::Ok)
            return;
        boards.warehouseClaimed = true;
        playersOf(sandbox).grantShown(session, warehouseOf());
    });
    server.on([&](Session& session, const MsgGuildWarPointsDetailReq&) {
        MsgGuildWarPointsDetailRes answer;
        answer.entries = pointsLog();
        session.send(answer);
    });
    server.on([&](Session& session, const MsgGuildWarReportReq&) { sendReports(session, playerOf(sandbox)); });
}

} // namespace qf
