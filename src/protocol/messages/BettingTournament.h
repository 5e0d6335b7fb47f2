/*
 * Lays out the bodies of the tournament's requests and answers, from sign-up through audition,
 * divisions and finals to the rewards. Each message takes its id from its Message base, and
 * fields() hands the members to io in wire order, so the order of those arguments is the layout
 * and the order of declaration is not. WQXUserInfo is nested in WQXFightRecord, which in turn
 * fills the lists of fights. Bets on a fight and bets on the champion run through separate pairs
 * of messages, with winnings collected separately as well.
 */
#pragma once

// The server-wide tournament on whose fights and champion the players bet.

#include "protocol/Message.h"
#include "protocol/records/Formation.h"
#include "protocol/records/RankPage.h"

namespace qf {

MessageTypes bettingTournamentMessages();

// The values travel as int32 numbers counted up from Ok, so Failed is 1 and DivisionStarted is 9.
// A new code belongs at the end: one put in the middle would renumber those behind it.
// MsgWQXBetRes and MsgWQXErrorMsg share these codes.
enum class E_WQX_RESULT : int32_t {
    Ok = 0,
    Failed,
    NoPlayer,
    BadRequest,
    NotEnoughCash,
    LevelTooLow,
    OverLimit,
    FinalOver,
    GroupFightOver,
    DivisionStarted,
};

struct WQXVideoMeta {
    // The sum of what fields() passes, two int64 values: 8 + 8. A member added there has to be
    // counted here too.
    static constexpr size_t kWireSize = 16;

    int64_t videoId = -1;
    int64_t winnerId = -1;

    void fields(auto& io) { io(videoId, winnerId); }
};

// Describes a player in three settings: the register list, a side of a fight and a candidate for
// champion. What bet and odds refer to therefore depends on the message around it. Odds of 250
// mean 2.5 times the stake.
struct WQXUserInfo {
    int64_t playerId = -1; ///< 0 or less: an empty place.
    int32_t bet = -1;      ///< The own stake on this player; in a division's fights, everybody's.
    int32_t odds = 0;      ///< In hundredths.
    std::string name;
    int32_t heroId = -1;
    int32_t level = -1;
    int32_t power = -1;

    void fields(auto& io) { io(playerId, bet, odds, wire::zeroFilledWhenCut(name), heroId, level, power); }
};

struct WQXAuditionFightReport {
    int64_t opponentId = -1;
    std::string opponentName;
    int32_t heroId = -1;
    int32_t level = -1;
    int32_t power = -1;
    int32_t outcome = -1;
    int64_t fightTime = -1;

    void fields(auto& io) {
        io(opponentId, wire::zeroFilledWhenCut(opponentName), heroId, level, power, outcome, fightTime);
    }
};

// fields() leaves out buff1 and buff2, because they do not travel next to their fight.
// WQXFightListBody passes them after its list. A record newly read from MsgWQXBetRes or
// MsgWQXMyBetList therefore keeps both at 0, which says nothing about the real buffs.
struct WQXFightRecord {
    int32_t fightId = -1;
    int32_t division = -1; ///< 1 to 4, or 11 for the finals.
    int32_t group = -1;    ///< The fight's place in its division: 31 decides a division, 51 the tournament.
    WQXUserInfo fighter1;
    WQXUserInfo fighter2;
    int64_t winnerId = -1; ///< 0 or less while undecided.
    std::vector<WQXVideoMeta> videos;
    int64_t replayExtra = -1; ///< Handed on to each replay entry.
    int32_t buff1 = 0;        ///< The fighters' bet buffs, which only a division's list carries.
    int32_t buff2 = 0;

    void fields(auto& io) {
        // More than 1,000 replays are none at all.
        constexpr wire::ListRule kVideos{.cap = wire::kShortListCap, .surplus = wire::Surplus::Dropped};
        io(fightId, division, group, fighter1, fighter2, winnerId, wire::list<int32_t>(videos, kVideos), replayExtra);
    }
};

struct WQXCardGroup {
    int32_t heroId = 0;
    std::vector<int32_t> cardIds;

    void fields(auto& io) { io(heroId, cardIds); }
};

// Sizes the groups in both directions and the formations of MsgWQXCardGroup, so changing it alters
// the layout of messages 6200 and 6202 together.
inline constexpr size_t kWQXCardGroups = 3;

struct WQXFightListBody {
    std::vector<WQXFightRecord> fights;
    int64_t nextRoundTime = 0;

    void fields(auto& io) {
        // The wire order is the fights, the time, then one pair of buffs for each fight. With two
        // fights, four int32 values follow nextRoundTime: buff1 and buff2 of the first, then those
        // of the second.
        io(wire::limitedList(fights), nextRoundTime);
        // This has to stay a call of its own. Arguments are evaluated before a call runs, so in
        // one call with the list, fights.size() would be the size from before reading, 0 for a new
        // message, and no buffs would be read.
        io(wire::pass(fights, fights.size(), [](auto& io, auto& fight) { io(fight.buff1, fight.buff2); }));
    }
};

struct MsgWQXSetCardGroupReq : Message<MsgWQXSetCardGroupReq, 6200> {
    std::array<WQXCardGroup, kWQXCardGroups> groups{};

    void fields(auto& io) { io(groups); }
};

struct MsgWQXGetCardGroupReq : Message<MsgWQXGetCardGroupReq, 6201> {};

struct MsgWQXCardGroup : Message<MsgWQXCardGroup, 6202> {
    std::array<WQXCardGroup, kWQXCardGroups> groups{};
    std::array<PlayerCombatDataEx4, kWQXCardGroups> formations{};

    void fields(auto& io) {
        io(groups);
        // The awaken levels follow only after the leading fields of all the formations: leading 0,
        // 1, 2, then level 0, 1, 2. Merging the two loops would put each level behind its own
        // formation and shift everything after the first one.
        for (PlayerCombatDataEx4& formation : formations)
            formation.leadingFields(io);
        for (PlayerCombatDataEx4& formation : formations)
            io(formation.awakenLevel);
    }
};

struct MsgWQXGetRegisterListReq : Message<MsgWQXGetRegisterListReq, 6203> {};

struct MsgWQXRegisterList : Message<MsgWQXRegisterList, 6204> {
    std::vector<WQXUserInfo> players;

    void fields(auto& io) { io(wire::limitedList(players)); }
};

struct MsgWQXGetAuditionInfoReq : Message<MsgWQXGetAuditionInfoReq, 6205> {};

struct MsgWQXAuditionInfo : Message<MsgWQXAuditionInfo, 6206> {
    std::vector<WQXAuditionFightReport> reports;
    int64_t nextRoundTime = 0;
    int64_t auditionFightTime = 0;

    void fields(auto& io) { io(wire::limitedList(reports), nextRoundTime, auditionFightTime); }
};

struct MsgWQXGetPlayOffInfoReq : Message<MsgWQXGetPlayOffInfoReq, 6207> {};

struct MsgWQXPlayOffInfo : Message<MsgWQXPlayOffInfo, 6208> {
    int64_t unused = 0;

    void fields(auto& io) { io(unused); }
};

struct MsgWQXGetPlayOffDivisionReq : Message<MsgWQXGetPlayOffDivisionReq, 6209> {
    int32_t division = 0;

    void fields(auto& io) { io(division); }
};

// Has the same body as MsgWQXFinalInfo, taken from WQXFightListBody. They remain two types because
// each needs its own id, and a change to the shared body changes both.
struct MsgWQXPlayOffDivisionInfo : Message<MsgWQXPlayOffDivisionInfo, 6210>, WQXFightListBody {};

struct MsgWQXGetFinalReq : Message<MsgWQXGetFinalReq, 6211> {};

struct MsgWQXFinalInfo : Message<MsgWQXFinalInfo, 6212>, WQXFightListBody {};

// fightId is that of a WQXFightRecord, and playerId names one of its two fighters by player id,
// not by side.
struct MsgWQXBetReq : Message<MsgWQXBetReq, 6213> {
    int32_t fightId = 0;
    int64_t playerId = 0; ///< The fighter backed.
    int32_t amount = 0;

    void fields(auto& io) { io(fightId, playerId, amount); }
};

struct MsgWQXBetRes : Message<MsgWQXBetRes, 6214> {
    E_WQX_RESULT result = E_WQX_RESULT::Ok;
    WQXFightRecord fight;

    // The marker stands right behind result because Ok is the default: without it, a body that
    // ends too early could pass for an accepted bet. It comes before fight, so it does not demand
    // the record.
    void fields(auto& io) { io(result, wire::required, fight); }
};

struct MsgWQXGetCombatData : Message<MsgWQXGetCombatData, 6215> {
    int64_t playerId = 0;

    void fields(auto& io) { io(playerId); }
};

struct MsgWQXCombatData : Message<MsgWQXCombatData, 6216> {
    int64_t playerId = 0;
    PlayerCombatDataEx4 combatData;

    void fields(auto& io) { io(playerId, combatData); }
};

struct MsgWQXGetBetRewardReq : Message<MsgWQXGetBetRewardReq, 6217> {};

// There is no result code here, so amount is what tells a payout from none.
struct MsgWQXGetBetRewardRes : Message<MsgWQXGetBetRewardRes, 6218> {
    int32_t amount = 0; ///< Paid out; 0 when nothing was.
    std::vector<int32_t> rewardIds;

    void fields(auto& io) { io(amount, rewardIds); }
};

struct MsgWQXGetVideoReq : Message<MsgWQXGetVideoReq, 6219> {
    // The videoId of a WQXVideoMeta in a fight's videos, not the fight's own id.
    int64_t videoId = 0;

    void fields(auto& io) { io(videoId); }
};

struct MsgWQXGetAllPlayOffPlayer : Message<MsgWQXGetAllPlayOffPlayer, 6220> {};

struct MsgWQXAllPlayOffPlayer : Message<MsgWQXAllPlayOffPlayer, 6221> {
    std::vector<WQXUserInfo> players; ///< With the own bets and the odds on each as champion.
    int32_t championBetWinnings = 0;  ///< Not yet collected.

    void fields(auto& io) { io(wire::limitedList(players), championBetWinnings); }
};

struct MsgWQXChampionBetReq : Message<MsgWQXChampionBetReq, 6222> {
    int64_t playerId = 0;
    int32_t amount = 0;

    void fields(auto& io) { io(playerId, amount); }
};

/// A refused bet is told by MsgWQXErrorMsg.
struct MsgWQXChampionBetRes : Message<MsgWQXChampionBetRes, 6223> {
    // Not a result code, although it stands where other answers have one. It still has to be
    // passed to keep playerId and amount in their places.
    int32_t unused = 0;
    int64_t playerId = 0;
    int32_t amount = 0; ///< The whole bet on that player.

    void fields(auto& io) { io(unused, playerId, amount); }
};

struct MsgWQXGetChampionBetRewardReq : Message<MsgWQXGetChampionBetRewardReq, 6224> {};

/// The winnings are those that MsgWQXAllPlayOffPlayer announced; a refusal is told by MsgWQXErrorMsg.
struct MsgWQXGetChampionBetRewardRes : Message<MsgWQXGetChampionBetRewardRes, 6225> {
    int32_t unused = 0;

    void fields(auto& io) { io(unused); }
};

struct MsgWQXGetMyBetListReq : Message<MsgWQXGetMyBetListReq, 6226> {};

struct MsgWQXMyBetList : Message<MsgWQXMyBetList, 6227> {
    std::vector<WQXFightRecord> fights;
    int32_t betWinnings = 0; ///< Not yet collected.
    int32_t scoreBuffPoints = 0;

    void fields(auto& io) { io(wire::limitedList(fights), betWinnings, scoreBuffPoints); }
};

struct MsgWQXGetFinalRangeReq : Message<MsgWQXGetFinalRangeReq, 6228> {};

// Has no list: the two finalists come whole, followed by the own standing. rankGrade has to be
// checked for -1 before it serves as an index, and a value of 7 or more lies past the rank tiers.
struct MsgWQXFinalRange : Message<MsgWQXFinalRange, 6229> {
    WQXUserInfo champion;
    WQXUserInfo runnerUp;
    int32_t rankGrade = 0; ///< -1: none; 0 to 6: the tier of the rank reward; above: the champion's reward.
    bool rankRewardTaken = false;

    void fields(auto& io) { io(champion, runnerUp, rankGrade, rankRewardTaken); }
};

struct MsgWQXGetBetRangeReq : Message<MsgWQXGetBetRangeReq, 6230> {
    int32_t listKey = 0;

    void fields(auto& io) { io(listKey); }
};

struct MsgWQXBetRangeList : Message<MsgWQXBetRangeList, 6231>, RankPageBody {};

struct MsgWQXGetRewardCfg : Message<MsgWQXGetRewardCfg, 6232> {
    int32_t rewardType = 0; ///< 1 final rank, 2 bet rank, 3 champion, 4 bet-point milestones.

    void fields(auto& io) { io(rewardType); }
};

struct MsgWQXRewardCfg : Message<MsgWQXRewardCfg, 6233>, RewardTiersBody {
    int32_t rewardType = 0;

    void fields(auto& io) {
        // This fields() hides the one inherited from RewardTiersBody, so the base has to be called
        // by name or the tiers would never be passed. The type goes first, as it does on the wire.
        io(rewardType);
        RewardTiersBody::fields(io);
    }
};

struct MsgWQXGetRewardReq : Message<MsgWQXGetRewardReq, 6234> {
    int32_t rewardType = 0;

    void fields(auto& io) { io(rewardType); }
};

struct MsgWQXGetRewardRes : Message<MsgWQXGetRewardRes, 6235> {
    // Numbered apart from E_WQX_RESULT: 1 is AlreadyClaimed here but Failed there, and 2 is
    // NoReward here but NoPlayer there. A value must not be cast from one to the other.
    enum class Result : int32_t { Ok = 0, AlreadyClaimed, NoReward };

    Result result = Result::Ok;
    int32_t rewardType = 0;

    void fields(auto& io) { io(result, wire::required, rewardType); }
};

struct MsgWQXScoreRewardReq : Message<MsgWQXScoreRewardReq, 6236> {};

struct MsgWQXScoreRewardRes : Message<MsgWQXScoreRewardRes, 6237> {
    int32_t unused = 0;
    // With {1, 0, 1} the second milestone is still to be collected, and MsgWQXGetSignalRewardReq
    // asks for it with milestone 1, its index in this list.
    std::vector<int32_t> taken; ///< By milestone; below 1: not yet collected.

    void fields(auto& io) { io(unused, taken); }
};

struct MsgWQXGetSignalRewardReq : Message<MsgWQXGetSignalRewardReq, 6238> {
    int32_t milestone = 0; ///< From 0.

    void fields(auto& io) { io(milestone); }
};

struct MsgWQXGetSignalRewardRes : Message<MsgWQXGetSignalRewardRes, 6239> {
    int32_t unused = 0;

    void fields(auto& io) { io(unused); }
};

struct MsgWQXGetMain : Message<MsgWQXGetMain, 6498> {};

struct MsgWQXMain : Message<MsgWQXMain, 6499> {
    int32_t unused = 0;
    int64_t startTime = -1;
    int64_t signUpEndTime = -1;
    int64_t endTime = -1;
    int32_t stage = 0; ///< 0 none, 1 sign-up, 2 audition, 3 divisions, 4 finals, 5 rewards, 6 ended.
    // Bets are thus offered in rounds 0 and 1 of a stage. The number has to be read together with
    // stage, since it counts within that alone.
    int32_t round = 0; ///< Within the stage; bets are offered while it is below 2.
    int32_t myDivision = -1;
    int32_t lineUpReleased = 0; ///< 1: a player who has signed up builds the card groups anew.
    int32_t signedUp = 0;

    void fields(auto& io) {
        io(unused, startTime, signUpEndTime, endTime, stage, round, myDivision, lineUpReleased, signedUp);
    }
};

// Carries the code alone and does not say which request was refused. The answers to a champion bet
// and to collecting its winnings have no result of their own, so whoever sent those requests has
// to watch for this message too.
struct MsgWQXErrorMsg : Message<MsgWQXErrorMsg, 6500> {
    E_WQX_RESULT result = E_WQX_RESULT::Ok;

    void fields(auto& io) { io(result); }
};

} // namespace qf
