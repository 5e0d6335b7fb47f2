/*
 * Describes the guild dungeon from its configuration to the result of a fight. A copyId names a
 * dungeon and, together with an areaId, one of its stages; the configuration, progress, fight
 * counts and coin rewards come in separate messages and are joined by these ids. Monsters are
 * spread over parallel arrays with one slot each. Records with a kWireSize give their size on the
 * wire, which has to change together with their fields method.
 */
#pragma once

// The guild dungeon ("LegionCopy") and its stages ("areas"). Progress is in ten-thousandths.

#include "protocol/Message.h"
#include "protocol/records/Common.h"
#include "protocol/records/FixedArray.h"
#include "protocol/records/FixedText.h"
#include "protocol/records/GuildDungeon.h"

namespace qf {

MessageTypes guildDungeonMessages();

/// One value for each monster of a stage.
using AreaMonsterValues = FixedArray<int32_t, 10>;

struct CopyFightBuyLimit {
    static constexpr size_t kWireSize = 8;

    int32_t copyId = 0;
    int32_t maxBuys = 0;

    void fields(auto& io) { io(copyId, maxBuys); }
};

// The defaults of -1 set an unfilled entry apart from a member who has received 0 pieces.
struct MemberBootyCount {
    static constexpr size_t kWireSize = 12;

    int64_t playerId = -1;
    int32_t received = -1;

    void fields(auto& io) { io(playerId, received); }
};

struct HurtRankEntry {
    // 8 + 3 * 4 + 500 makes 520, and the remaining 12 bytes are the reward.
    static constexpr size_t kWireSize = 532;

    int64_t playerId = 0;
    int32_t damage = 0;
    int32_t level = 0;
    int32_t avatarHeroId = 0;
    FixedText<500> name;
    // The braces turn the plain number into the enum, so it need not be one of the enum's named
    // values. An entry without a reward keeps this kind.
    RewardItem reward{.kind = ERewardItemType{kLegionCopyNoReward}};

    void fields(auto& io) { io(playerId, damage, level, avatarHeroId, name, reward); }
};

struct SC_LegionCopyAreaCfgInfo {
    int32_t copyId = 0;
    int32_t areaId = 0; ///< From 1, in fighting order.
    int32_t energyCost = 0;
    int32_t bossHeroId = 0;
    AreaMonsterValues monsterIds = AreaMonsterValues::full(); ///< Card definitions; 0: none.
    // Parallel to monsterIds: slot 3 here belongs to the monster in slot 3 there, and means
    // nothing if that id is 0.
    AreaMonsterValues monsterExtraSkillIds = AreaMonsterValues::full();
    // For example, 1:20|3:7 names two possible drops, id 20 of kind 1 and id 7 of kind 3. There is
    // no count, unlike in the extraReward of LegionCopyInfo.
    std::string booty; ///< What it can drop, as kind:id|kind:id.

    void fields(auto& io) {
        io(copyId, areaId, energyCost, bossHeroId, monsterIds, monsterExtraSkillIds, wire::looseText(booty));
    }
};

// Matched to a stage by copyId and areaId together, since areaId starts from 1 in each dungeon.
struct AreaCoinReward {
    static constexpr size_t kWireSize = 12;

    int32_t copyId = 0;
    int32_t areaId = 0;
    int32_t guildCoins = 0; ///< For one fight.

    void fields(auto& io) { io(copyId, areaId, guildCoins); }
};

struct AreaMonsterState {
    // Three int32_t values take 12 bytes, which leaves 132 for the three arrays, or 44 each. That
    // is 4 more than ten int32_t values need, so the size cannot be worked out from the ten slots
    // alone.
    static constexpr size_t kWireSize = 144;
    static constexpr bool kCopiedWhole = true;

    int32_t unused = 0;
    int32_t bossHeroId = 0;
    int32_t bossHp = 0;
    AreaMonsterValues monsterIds = AreaMonsterValues::full(); ///< Card definitions; 0: none.
    // Look at the id in the same slot first: where it is 0 there was no monster, and a 0 here does
    // not mean a kill.
    AreaMonsterValues monsterHp = AreaMonsterValues::full();  ///< 0 or less: killed.
    AreaMonsterValues monsterExtraSkillIds = AreaMonsterValues::full();

    void fields(auto& io) { io(unused, bossHeroId, bossHp, monsterIds, monsterHp, monsterExtraSkillIds); }
};

struct CopyFightUsage {
    static constexpr size_t kWireSize = 16;

    int32_t copyId = 0;
    int32_t usedFights = 0; ///< Of today's free ones.
    int64_t unused = 0;

    void fields(auto& io) { io(copyId, usedFights, unused); }
};

// The fights a player has left combine three messages' worth of numbers: with dailyFights 3,
// usedFights 2 and boughtFights 1, there are 3 - 2 + 1 = 2. As boughtFights shrinks with use, it
// cannot tell how often the player has bought; buyTimes is kept apart for that.
struct CopyFightPurchase {
    static constexpr size_t kWireSize = 12;

    int32_t copyId = 0;
    int32_t boughtFights = 0; ///< Bought and not yet used.
    int32_t buyTimes = 0;

    void fields(auto& io) { io(copyId, boughtFights, buyTimes); }
};

struct LegionCopyAreaBody {
    int32_t copyId = 0;
    int32_t areaId = 0;

    void fields(auto& io) { io(copyId, areaId); }
};

/// Opens a dungeon, or resets an open one.
struct MsgLegionCopyOpenReq : Message<MsgLegionCopyOpenReq, 4100>, LegionCopyIdBody {};

struct MsgLegionCopyOpenRes : Message<MsgLegionCopyOpenRes, 4101> {
    int32_t copyId = 0;
    ELegionCopyResult result = ELegionCopyResult::Ok;

    void fields(auto& io) { io(copyId, result, wire::required); }
};

struct MsgLegionCopyInfoReq : Message<MsgLegionCopyInfoReq, 4102> {};

struct MsgLegionCopyInfo : Message<MsgLegionCopyInfo, 4103> {
    struct LegionCopyInfo {
        int32_t copyId = 0;
        // In ten-thousandths, so 2500 is 25 percent and 10000 is a cleared dungeon.
        int32_t progress = 0;
        int32_t openCost = 0; ///< In the guild's activity points.
        int32_t unused1 = 0;
        int64_t openTime = 0;           ///< 0: not open.
        int32_t dailyFights = 0;        ///< 0: fights are not counted.
        // A span and not a point in time: 3600 means within one hour of openTime.
        int32_t extraRewardSeconds = 0; ///< Clearing it this soon after opening earns the extra reward.
        int32_t unused2 = 0;
        // For example, 1:20:5|3:7:1 is five of id 20 of kind 1 and one of id 7 of kind 3.
        std::string extraReward; ///< As kind:id:count|kind:id:count.

        void fields(auto& io) {
            io(copyId, progress, openCost, unused1, openTime, dailyFights, extraRewardSeconds, unused2,
               wire::looseText(extraReward));
        }
    };

    std::vector<LegionCopyInfo> copies;
    std::vector<CopyFightBuyLimit> buyLimits;
    int32_t maxBootyPerMember = 2;
    // A lookup that finds nothing has to fall back to maxBootyPerMember and not to 0. With a
    // maximum of 2, a member listed with 1 may receive one more piece, while a member who is
    // missing may receive none.
    std::vector<MemberBootyCount> memberBooty; ///< A member who is not listed has received the most.

    void fields(auto& io) {
        io(wire::list<int32_t>(copies, {.cap = kLegionCopyListCap}), buyLimits, maxBootyPerMember, memberBooty);
    }
};

struct MsgLegionCopyAreaInfoReq : Message<MsgLegionCopyAreaInfoReq, 4104>, LegionCopyIdBody {};

struct MsgLegionCopyAreaInfo : Message<MsgLegionCopyAreaInfo, 4105> {
    int32_t copyId = 0;
    int32_t progress = 0;
    int32_t currentAreaId = 0;
    // Progress within the current stage alone, whereas progress covers the whole dungeon.
    int32_t currentAreaProgress = 0;

    void fields(auto& io) { io(copyId, progress, currentAreaId, currentAreaProgress); }
};

struct MsgLegionCopyAreaHurtsReq : Message<MsgLegionCopyAreaHurtsReq, 4106>, LegionCopyIdBody {};

struct MsgLegionCopyAreaHurtsRes : Message<MsgLegionCopyAreaHurtsRes, 4107> {
    int32_t copyId = 0;
    int32_t unused = 0;
    // The entries hold no rank of their own; it follows from the position, so rows[0] is rank 1
    // and the order must be kept.
    std::vector<HurtRankEntry> rows; ///< The best comes first.

    void fields(auto& io) { io(copyId, unused, wire::list<int32_t>(rows, {.cap = kLegionCopyListCap})); }
};

struct MsgLegionCopyMonsterInfoReq : Message<MsgLegionCopyMonsterInfoReq, 4118>, LegionCopyAreaBody {};

struct MsgLegionCopyMonsterInfoRes : Message<MsgLegionCopyMonsterInfoRes, 4119> {
    int32_t copyId = 0;
    // The stage that state describes. Compare it with the areaId that was asked for before using
    // the monsters.
    int32_t currentAreaId = 0;
    AreaMonsterState state;

    void fields(auto& io) { io(copyId, currentAreaId, state); }
};

struct MsgLegionCopyFightReq : Message<MsgLegionCopyFightReq, 4120>, LegionCopyAreaBody {};

struct MsgLegionCopyFightRes : Message<MsgLegionCopyFightRes, 4121> {
    int32_t copyId = 0;
    int32_t areaId = 0;
    ELegionCopyResult result = ELegionCopyResult::Ok;

    void fields(auto& io) { io(copyId, areaId, result, wire::required); }
};

struct MsgLegionCopyCfgReq : Message<MsgLegionCopyCfgReq, 4122> {};

struct MsgLegionCopyCfgRes : Message<MsgLegionCopyCfgRes, 4123> {
    int32_t unused = 0;
    std::vector<SC_LegionCopyAreaCfgInfo> areas;
    // For example, 213000 is 21:30:00. A leading zero is lost, so 93000 is 9:30:00: divide by
    // 10000 for the hour (9), take the next two digits for the minutes (30) and the last two for
    // the seconds (0). Differences between such numbers are not seconds.
    std::vector<int32_t> autoAssignTimes; ///< Times of day, as the decimal digits HHMMSS.
    std::vector<AreaCoinReward> coinRewards;

    void fields(auto& io) {
        // A stage past the body's end would add a dungeon that the server never named. The writer stops at the cap.
        io(unused, wire::list<int32_t>(areas, {.cap = wire::kShortListCap,
                                               .writeCap = wire::kShortListCap,
                                               .surplus = wire::Surplus::Absent,
                                               .endsWithBody = true}));
        // These two lists lie behind the stages, so they can only be found once the stage list has
        // been handled in full.
        io(autoAssignTimes, coinRewards);
    }
};

/// Lists of rewards pair an id with a count. An amount of 0 was not won.
struct MsgLegionCopyFightResultRes : Message<MsgLegionCopyFightResultRes, 4124> {
    int32_t copyId = 0;
    int32_t areaId = 0;
    std::array<int32_t, 2> unused1{};
    int32_t damage = 0;
    int32_t killed = 0; ///< 1: the fight cleared the stage.
    // Kept although nothing uses it: its length varies, so the place of previousRank and all that
    // follows depends on it.
    std::vector<int32_t> unused2;
    int32_t previousRank = 0;
    int32_t rank = 0;
    int32_t coins = 0;
    int32_t exp = 0;
    int32_t honor = 0;
    int32_t idKind12 = 0; ///< One reward of that kind.
    int32_t cash = 0;
    int32_t unused3 = 0;
    std::vector<KEY_VAL> cards;
    std::vector<KEY_VAL> heroes;
    std::vector<KEY_VAL> cardPieces;
    std::vector<KEY_VAL> heroPieces;
    // Indexed by position and not by kind: doubleFlags[0] is for kind 1, doubleFlags[1] for kind 9
    // and doubleFlags[3] for kind 7. Using the kind as the index would miss, and 9 and 7 lie
    // outside the array.
    std::array<uint8_t, 4> doubleFlags{}; ///< Marks for the rewards of kinds 1, 9, (none) and 7.
    int32_t energy = 0;
    int32_t crusadeScore = 0;
    std::vector<KEY_VAL> materials;
    int32_t unused4 = 0;
    int32_t unused5 = 100;
    int32_t reward17 = 0;
    std::vector<RewardItem> extraRewards;
    int32_t unused6 = 0;

    // The three calls form one sequence, split only for length. A member moved from one call to
    // another changes the format.
    void fields(auto& io) {
        io(copyId, areaId, unused1, damage, killed, unused2, previousRank, rank, coins, exp, honor, idKind12, cash);
        io(unused3, cards, heroes, cardPieces, heroPieces, doubleFlags, energy, crusadeScore, materials, unused4);
        io(unused5, reward17, extraRewards, unused6);
    }
};

struct MsgLegionCopyPlayerInfoReq : Message<MsgLegionCopyPlayerInfoReq, 4125> {};

// The two lists are separate and not parallel. Match their entries by copyId, and do not expect a
// dungeon in one list to be in the other.
struct MsgLegionCopyPlayerInfo : Message<MsgLegionCopyPlayerInfo, 4126> {
    std::vector<CopyFightUsage> usage;
    std::vector<CopyFightPurchase> purchases;

    void fields(auto& io) { io(wire::shortList(usage), purchases); }
};

struct MsgLegionCopyBuyFightCountReq : Message<MsgLegionCopyBuyFightCountReq, 4133>, LegionCopyIdBody {};

struct MsgLegionCopyBuyFightCountRes : Message<MsgLegionCopyBuyFightCountRes, 4134> {
    // Not the ELegionCopyResult of the other dungeon answers: NoMoney is 1 and NoGuild 7 only
    // within this message.
    enum class Result : int32_t {
        Ok = 0,
        NoMoney,
        NoPurchasesLeft,
        SystemError,
        BadConfig,
        NotOpen,
        Other,
        NoGuild,
    };

    Result result = Result::Ok;
    int32_t copyId = 0;
    // The state after the request and not the number just bought, in the same terms as
    // CopyFightPurchase.
    int32_t boughtFights = 0;
    int32_t buyTimes = 0;

    void fields(auto& io) { io(result, wire::required, copyId, boughtFights, buyTimes); }
};

} // namespace qf
