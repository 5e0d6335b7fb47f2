/*
 * Describes the wire form of the war's map, strongholds, warehouse, rankings and fight reports.
 * Fixed-size records state their byte count in kWireSize and travel in lists; the messages wrap
 * those lists or borrow whole bodies, such as GuildWarHoldIdsBody, by inheritance. A message that
 * adds members to a borrowed body declares its own fields(), which hides the body's and so calls
 * it first. The map and the reports may come in several parts, and endsAnswer() tells the last
 * one.
 */
#pragma once

// The stronghold war: its schedule and map, the warehouse, the rankings and the reports.

#include "protocol/Message.h"
#include "protocol/records/Common.h"
#include "protocol/records/FixedText.h"
#include "protocol/records/GuildWar.h"
#include "protocol/records/RankPage.h"
#include "protocol/records/WarDeck.h"

namespace qf {

MessageTypes guildWarHoldsMessages();

struct HoldPos {
    // Bytes on the wire, the sum of the fields' widths: four times 4. A field added to fields()
    // must be counted here as well.
    static constexpr size_t kWireSize = 16;

    int32_t holdId = 0;
    int32_t holdTypeId = 0;
    int32_t x = 0; ///< From the centre of the map.
    int32_t y = 0;

    void fields(auto& io) { io(holdId, holdTypeId, x, y); }
};

struct GuildWar_Holds_Simple {
    // 4 + 4 + 68 + 8 + 8 + 4, where 68 is the guild name block.
    static constexpr size_t kWireSize = 96;

    int32_t holdId = 0;
    int32_t holdState = 0; ///< 1 under attack, 2 protected.
    GuildNameBlock guildName;
    int64_t guildId = 0; ///< 0: held by monsters.
    int64_t statusEndTime = 0;
    int32_t guildFlagId = 0;

    void fields(auto& io) { io(holdId, holdState, guildName, guildId, statusEndTime, guildFlagId); }
};

struct GuildWar_Holds_Details {
    // Packed: 4 + 8 + 8 and five times 4. Alignment usually makes the struct larger in memory, so
    // sizeof cannot replace this number.
    static constexpr size_t kWireSize = 40;

    int32_t holdId = 0;
    int64_t nextPointTime = 0;
    int64_t nextRewardTime = 0;
    int32_t atkBuff = 0; ///< Percent.
    int32_t hpBuff = 0;  ///< Percent.
    int32_t level = 0;
    int32_t attackerCount = 0;
    int32_t defenderCount = 0;

    void fields(auto& io) {
        io(holdId, nextPointTime, nextRewardTime, atkBuff, hpBuff, level, attackerCount, defenderCount);
    }
};

struct GuildWar_Holds_Summary {
    // 8 + 68 + 32 + 24; the record must keep this length for the next one to start in the right
    // place.
    static constexpr size_t kWireSize = 132;

    std::array<int32_t, 2> unused1{};
    GuildNameBlock unused2;
    std::array<int64_t, 4> unused3{};
    std::array<int32_t, 6> unused4{};

    void fields(auto& io) { io(unused1, unused2, unused3, unused4); }
};

struct GuildWar_PointDetail {
    static constexpr size_t kWireSize = 56;

    NameBlock<36> name; ///< Of the member who spent the points.
    int32_t heroDefId = 0;
    int32_t holdId = 0;
    int32_t useKind = 0; ///< 0 for more defenders, otherwise for protection.
    int32_t unused = 0;
    int32_t points = 0;

    void fields(auto& io) { io(name, heroDefId, holdId, useKind, unused, points); }
};

struct FightReport {
    std::array<int64_t, 3> unused1{};
    int64_t fightTime = 0;
    std::array<int32_t, 2> unused2{};
    NameBlock<36> unused3;
    uint8_t unused4 = 0;
    uint8_t side = 0;   ///< The own one: 0 attack, 1 defence.
    // Relative to side, not to the attacker: side 1 with result 1 means that the own defence held,
    // side 1 with result 0 that it did not.
    uint8_t result = 0; ///< Not 0: the own side won.
    int32_t unused5 = 0;
    int32_t exploit = 0;
    uint8_t unused6 = 0;
    int32_t holdId = 0;
    int32_t enemyGuildFlag = 0;
    GuildNameBlock enemyGuildName;
    int32_t unused7 = 0;
    MirroCardGroup selfGroup; ///< The own guild's troop.
    MirroCardGroup enemyGroup;

    void fields(auto& io) {
        // The two calls continue one sequence. The awaken values of both groups are not passed
        // here; they follow after the whole list, in MsgGuildWarReportRes.
        io(unused1, fightTime, unused2, unused3, unused4, side, result, unused5, exploit, unused6, holdId);
        io(enemyGuildFlag, enemyGuildName, unused7, selfGroup, enemyGroup);
    }
};

// Shared by MsgGuildWarMainInfoNewReq and MsgGuildWarHoldDetailsReq, which differ only in their
// numbers.
struct GuildWarHoldIdsBody {
    std::vector<int32_t> holdIds;

    void fields(auto& io) { io(holdIds); }
};

struct GuildWarRankTypeBody {
    uint8_t rankType = 0; ///< 1 guilds, 2 players, 3 the own guild's members.

    void fields(auto& io) { io(rankType); }
};

struct MsgGuildWarMainInfoReq : Message<MsgGuildWarMainInfoReq, 6904> {};

struct MsgGuildWarMainInfoRes : Message<MsgGuildWarMainInfoRes, 6905> {
    uint8_t unused1 = 0;
    int64_t unused2 = 0;
    std::array<int32_t, 3> unused3{};
    std::vector<GuildWar_Holds_Summary> holds;

    void fields(auto& io) { io(unused1, unused2, unused3, wire::cutList(holds, wire::kStreamListCap)); }
};

struct MsgGuildWarCheckStorageReq : Message<MsgGuildWarCheckStorageReq, 6920> {};

struct MsgGuildWarCheckStorageRes : Message<MsgGuildWarCheckStorageRes, 6921>, GuildWarResultBody {
    int32_t claimState = 0; ///< 0 to be claimed, 1 claimed; otherwise there is no reward.
    std::vector<RewardItem> rewards;

    void fields(auto& io) {
        // Must come first: this fields() hides the inherited one, so without the call the body's
        // members would be missing and the rest would be read from the wrong place.
        GuildWarResultBody::fields(io);
        io(claimState, rewards);
    }
};

struct MsgGuildWarSummaryReq : Message<MsgGuildWarSummaryReq, 6922> {};

struct MsgGuildWarSummaryRes : Message<MsgGuildWarSummaryRes, 6923> {
    int32_t warId = 0;
    int64_t signUpTime = 0;
    int64_t fightTime = 0;
    int64_t rewardTime = 0;
    int64_t endTime = 0;
    // A part with this set starts the map afresh, and parts without it add to the earlier ones; a
    // map in a single part sets both flags.
    uint8_t resetMap = 0;           ///< The first part of the map.
    uint8_t buildMap = 0;           ///< The last part.
    std::vector<stTypeValue> roads; ///< Each joins two strongholds.
    std::vector<HoldPos> holds;
    int32_t signUpActivity = 0; ///< What a guild needs to sign up.

    // A map sent in three parts gives false, false, true here; the receiver has the whole map only
    // after the last.
    bool endsAnswer() const { return buildMap != 0; }
    void fields(auto& io) {
        io(warId, signUpTime, fightTime, rewardTime, endTime, resetMap, buildMap, roads, holds, signUpActivity);
    }
};

struct MsgGuildWarGetStorageReq : Message<MsgGuildWarGetStorageReq, 6924> {};

struct MsgGuildWarGetStorageRes : Message<MsgGuildWarGetStorageRes, 6925>, GuildWarResultBody {
    std::vector<RewardItem> rewards;

    void fields(auto& io) {
        GuildWarResultBody::fields(io);
        io(rewards);
    }
};

struct MsgGuildWarPointsDetailReq : Message<MsgGuildWarPointsDetailReq, 6932> {};

struct MsgGuildWarPointsDetailRes : Message<MsgGuildWarPointsDetailRes, 6933>, GuildWarResultBody {
    std::vector<GuildWar_PointDetail> entries;

    void fields(auto& io) {
        GuildWarResultBody::fields(io);
        io(wire::cutList(entries, wire::kStreamListCap));
    }
};

struct MsgGuildWarGuildRetreatReq : Message<MsgGuildWarGuildRetreatReq, 6934>, GuildWarHoldBody {};

struct MsgGuildWarGuildRetreatRes : Message<MsgGuildWarGuildRetreatRes, 6935>, GuildWarHoldResultBody {};

struct MsgGuildWarMainInfoNewReq : Message<MsgGuildWarMainInfoNewReq, 6936>, GuildWarHoldIdsBody {};

struct MsgGuildWarMainInfoNewRes : Message<MsgGuildWarMainInfoNewRes, 6937> {
    uint8_t isSignedUp = 0;
    int64_t endTime = 0;
    int32_t supportCallsUsed = 0;
    int32_t guildPoints = 0;
    int32_t signedUpGuilds = 0;
    // Comes after the fields it speaks for, so they can be judged only once it is decoded too.
    // With 0 they are to be ignored and only holds counts.
    uint8_t isHeader = 0; ///< Whether the fields above hold.
    std::vector<GuildWar_Holds_Simple> holds;

    void fields(auto& io) {
        io(isSignedUp, endTime, supportCallsUsed, guildPoints, signedUpGuilds, isHeader,
           wire::cutList(holds, wire::kStreamListCap));
    }
};

struct MsgGuildWarHoldDetailsReq : Message<MsgGuildWarHoldDetailsReq, 6938>, GuildWarHoldIdsBody {};

struct MsgGuildWarHoldDetailsRes : Message<MsgGuildWarHoldDetailsRes, 6939> {
    std::vector<GuildWar_Holds_Details> details;

    void fields(auto& io) { io(wire::cutList(details, wire::kStreamListCap)); }
};

struct MsgGWRankRewardCfgReq : Message<MsgGWRankRewardCfgReq, 6950>, GuildWarRankTypeBody {};

struct MsgGWRankRewardCfgRes : Message<MsgGWRankRewardCfgRes, 6951>, RewardTiersBody {
    uint8_t rankType = 0;

    void fields(auto& io) {
        // The tiers come first and the kind trails them. It ties the answer to its ranking, since
        // all kinds share one message number.
        RewardTiersBody::fields(io);
        io(rankType);
    }
};

struct MsgGWRankInfoReq : Message<MsgGWRankInfoReq, 6952> {
    int32_t listKey = 0;
    uint8_t rankType = 0;

    void fields(auto& io) { io(listKey, rankType); }
};

struct MsgGWRankInfoRes : Message<MsgGWRankInfoRes, 6953>, RankPageBody {
    uint8_t rankType = 0;

    void fields(auto& io) {
        RankPageBody::fields(io);
        io(rankType);
    }
};

struct MsgGWGetRewardReq : Message<MsgGWGetRewardReq, 6954>, GuildWarRankTypeBody {};

struct MsgGWGetRewardRes : Message<MsgGWGetRewardRes, 6955>, GuildWarResultBody {
    uint8_t rankType = 0;

    void fields(auto& io) {
        GuildWarResultBody::fields(io);
        io(rankType);
    }
};

struct MsgGuildWarReportReq : Message<MsgGuildWarReportReq, 6963> {};

struct MsgGuildWarReportRes : Message<MsgGuildWarReportRes, 6964> {
    static constexpr size_t kMaxReports = 50;

    int64_t unused = 0;
    uint8_t isLastPart = 0;
    uint8_t isAppend = 0;
    std::vector<FightReport> reports;

    bool endsAnswer() const { return isLastPart != 0; }
    void fields(auto& io) {
        io(unused, isLastPart, isAppend, wire::list<uint8_t>(reports, {.cap = kMaxReports}));
        // Needs a call of its own: arguments are evaluated before io runs, so in the first call
        // reports.size() would not yet count the reports being read. It visits the reports again
        // after the full list; for two reports the order is own 1, enemy 1, own 2, enemy 2.
        io(wire::pass(reports, reports.size(),
                      [](auto& io, auto& report) { io(report.selfGroup.hero.awaken, report.enemyGroup.hero.awaken); }));
    }
};

struct MsgGuildWarHoldUpLevReq : Message<MsgGuildWarHoldUpLevReq, 6969>, GuildWarHoldBody {};

struct MsgGuildWarHoldUpLevRes : Message<MsgGuildWarHoldUpLevRes, 6970>, GuildWarHoldResultBody {};

// Laid out like the retreat and level-up requests; only the number tells which action is meant for
// the stronghold.
struct MsgGuildWarAddProtectTimeReq : Message<MsgGuildWarAddProtectTimeReq, 6971>, GuildWarHoldBody {};

struct MsgGuildWarAddProtectTimeRes : Message<MsgGuildWarAddProtectTimeRes, 6972>, GuildWarHoldResultBody {};

} // namespace qf
