/*
 * Describes the messages by which a player joins a force, picks a zone and a line, fights there or
 * in support, and restores fallen or wounded cards and heroes. A fields method passes the members
 * to io in wire order, and the same call serves for reading and writing. Requests that carry
 * nothing have no members at all. Forces and zones start at -1 where they are members, because 0
 * is already a real force or zone. The award states use one coding in both the war's overview and
 * its closing notice.
 */
#pragma once

// The faction war ("Battle") of the empire (force 0) and the union (force 1), in three zones of three lines each.

#include "protocol/Message.h"
#include "protocol/records/Common.h"
#include "protocol/records/FactionWarResult.h"

namespace qf {

MessageTypes factionWarMessages();

// Shared by the requests to revive and to cure, which differ only in their message number. A
// change here alters both.
struct WarDeckMemberBody {
    bool isCard = false; ///< Otherwise a hero.
    int64_t instanceId = 0;

    void fields(auto& io) { io(isCard, instanceId); }
};

struct MsgBattleJoinInfoReq : Message<MsgBattleJoinInfoReq, 5170> {
    int32_t forceId = -1;

    void fields(auto& io) { io(forceId); }
};

struct MsgBattleJoinInfoRes : Message<MsgBattleJoinInfoRes, 5171> {
    int32_t forceId = -1;
    int32_t attendance = 0; ///< It travels twice, and the second counts.
    int32_t joinBonus = 0;
    int32_t bonusForceId = -1; ///< The force whose new members get the bonus.

    // Naming attendance twice is deliberate. Reading 40 and then 42 leaves 42, while writing sends
    // the same number in both places. Dropping either one would shift bonusForceId by four bytes.
    void fields(auto& io) { io(forceId, attendance, joinBonus, attendance, bonusForceId); }
};

struct MsgBattleJoinReq : Message<MsgBattleJoinReq, 5172> {
    int32_t forceId = -1;

    void fields(auto& io) { io(forceId); }
};

struct MsgBattleJoinRes : Message<MsgBattleJoinRes, 5173> {
    int32_t forceId = -1;
    // Ok is the start value, so a missing result must not go unnoticed: fields puts wire::required
    // directly after it, ahead of the unused number.
    E_BATTLE_RES result = E_BATTLE_RES::Ok;
    int32_t unused = 0;

    void fields(auto& io) { io(forceId, result, wire::required, unused); }
};

struct MsgBattleInfoReq : Message<MsgBattleInfoReq, 5174> {};

struct MsgBattleInfoRes : Message<MsgBattleInfoRes, 5175> {
    int32_t unused1 = -1;
    int32_t unused2 = -1;
    int32_t exploitRank = 0;
    int32_t constructionRank = 0;
    int32_t exploitScore = 0;
    int32_t constructionScore = 0;
    int32_t fightState = -1; ///< -1 or 101: no fight is under way.
    int32_t winStreak = 0;
    int32_t zoneState2 = -1;
    int32_t zoneState0 = -1;
    int32_t zoneState1 = -1;
    int32_t tickets = 0;
    int64_t freeTimeEnd = 0;
    int32_t currentLine = -1;

    void fields(auto& io) {
        io(unused1, unused2, exploitRank, constructionRank, exploitScore, constructionScore, fightState, winStreak);
        // Zone 2 travels ahead of zones 0 and 1. All three are int32_t, so sorting them would keep
        // the length right and silently swap the zones' states.
        io(zoneState2, zoneState0, zoneState1, tickets, freeTimeEnd, currentLine);
    }
};

struct MsgBattleZoneStateReq : Message<MsgBattleZoneStateReq, 5176> {};

/// Each list goes by zone.
struct MsgBattleZoneStateRes : Message<MsgBattleZoneStateRes, 5177> {
    struct PeopleBattle {
        // 4 bytes for players and 8 for score: 4 + 8 = 12.
        static constexpr size_t kWireSize = 12;

        int32_t players = 0;
        int64_t score = 0;

        void fields(auto& io) { io(players, score); }
    };

    // One index means the same zone in all three lists: zoneStates[1], empireZones[1] and
    // unionZones[1] belong together. Each list has its own length, so check an index against the
    // list it is used on.
    std::vector<int32_t> zoneStates;
    std::vector<PeopleBattle> empireZones;
    std::vector<PeopleBattle> unionZones;

    void fields(auto& io) { io(zoneStates, wire::countedList(empireZones), wire::countedList(unionZones)); }
};

struct MsgBattleZoneJionReq : Message<MsgBattleZoneJionReq, 5178> {
    int32_t zone = -1;

    void fields(auto& io) { io(zone); }
};

struct MsgBattleZoneJionRes : Message<MsgBattleZoneJionRes, 5179> {
    int32_t zone = -1;
    E_BATTLE_RES result = E_BATTLE_RES::Ok;

    void fields(auto& io) { io(zone, result, wire::required); }
};

struct MsgBattleZoneInfoReq : Message<MsgBattleZoneInfoReq, 5180> {
    int32_t zone = -1;

    void fields(auto& io) { io(zone); }
};

struct MsgBattleZoneInfoRes : Message<MsgBattleZoneInfoRes, 5181> {
    // It shares its name with the struct in MsgBattleZoneStateRes but not its layout, and here an
    // entry stands for a line, not a zone.
    struct PeopleBattle {
        // Three int32_t and one int64_t: 3 * 4 + 8 = 20.
        static constexpr size_t kWireSize = 20;

        int32_t lineValue = 0; ///< Above 0, it chooses the force's marker on the line.
        int32_t players = 0;
        int32_t marks = 0; ///< The strength, 0 to 3.
        int64_t score = 0;

        void fields(auto& io) { io(lineValue, players, marks, score); }
    };

    int32_t zone = -1;
    std::vector<PeopleBattle> empireLines;
    std::vector<PeopleBattle> unionLines;
    // The totals travel on their own and are not added up from the lines here.
    int64_t empireScore = 0;
    int64_t unionScore = 0;
    int32_t empirePlayers = 0;
    int32_t unionPlayers = 0;

    // The totals go by kind, both scores and then both player counts, not force by force. Scores
    // take 8 bytes and counts 4, so another order would misread them.
    void fields(auto& io) {
        io(zone, wire::countedList(empireLines), wire::countedList(unionLines), empireScore, unionScore);
        io(empirePlayers, unionPlayers);
    }
};

struct MsgBattleLineBufferReq : Message<MsgBattleLineBufferReq, 5182> {
    int32_t unused = -1;

    void fields(auto& io) { io(unused); }
};

struct MsgBattleLineBufferRes : Message<MsgBattleLineBufferRes, 5183> {
    int32_t unused = -1;
    std::vector<KEY_VAL> entries;

    void fields(auto& io) { io(unused, entries); }
};

struct MsgBattleFightReq : Message<MsgBattleFightReq, 5184> {
    int32_t zone = -1;
    int32_t line = -1;
    std::vector<int64_t> cardIds;
    int64_t heroId = 0;
    // One byte on the wire, where the support fight's request has a four-byte power in the same
    // place after heroId. The two bodies look alike but cannot stand in for each other.
    bool powerFight = false;
    std::vector<int64_t> artifactIds;

    void fields(auto& io) { io(zone, line, cardIds, heroId, powerFight, artifactIds); }
};

struct MsgBattleFightRes : Message<MsgBattleFightRes, 5185> {
    int32_t unused1 = -1;
    int32_t unused2 = -1;
    E_BATTLE_RES result = E_BATTLE_RES::Ok;

    void fields(auto& io) { io(unused1, unused2, result, wire::required); }
};

struct MsgBattleFightExitReq : Message<MsgBattleFightExitReq, 5186> {
    // The start value is false, so a request sent without setting it means going on to the fight.
    bool cancel = false; ///< Otherwise the player goes on to the fight.

    void fields(auto& io) { io(cancel); }
};

struct MsgBattleFightExitRes : Message<MsgBattleFightExitRes, 5187> {
    E_BATTLE_RES result = E_BATTLE_RES::Ok;

    void fields(auto& io) { io(result, wire::required); }
};

struct MsgBattleOverViewReq : Message<MsgBattleOverViewReq, 5194> {};

struct MsgBattleOverViewRes : Message<MsgBattleOverViewRes, 5195> {
    int32_t unused = 0;
    bool open = false;
    int64_t startTime = 0;
    int64_t endTime = 0;
    int32_t forceId = -1;
    int32_t zone = -1;
    int32_t outcome = -1;          ///< -1 while the war is undecided.
    // Place 3 gives 20,003, and taking 20,000 off gives the place back.
    int32_t exploitAwardState = 0; ///< 20,000 plus the place while the award can be claimed, like the next.
    int32_t constructionAwardState = 0;

    void fields(auto& io) {
        io(unused, open, startTime, endTime, forceId, zone, outcome, exploitAwardState, constructionAwardState);
    }
};

/// The support fight.
struct MsgBattleLogisticsFightReq : Message<MsgBattleLogisticsFightReq, 5197> {
    std::vector<int64_t> cardIds;
    int64_t heroId = 0;
    int32_t power = 0;
    std::vector<int64_t> artifactIds;

    void fields(auto& io) { io(cardIds, heroId, power, artifactIds); }
};

// This tells whether the request was accepted; the reward comes separately, in 5199.
struct MsgBattleLogisticsFightRes : Message<MsgBattleLogisticsFightRes, 5198> {
    E_BATTLE_RES result = E_BATTLE_RES::Ok;

    void fields(auto& io) { io(result, wire::required); }
};

struct MsgBattleLogisticsFightResult : Message<MsgBattleLogisticsFightResult, 5199> {
    uint8_t unused = 0;
    int32_t rewardAmount = 0;

    void fields(auto& io) { io(unused, rewardAmount); }
};

struct MsgBattleSystem : Message<MsgBattleSystem, 5200> {
    // E_BATTLE_RES{0} is Ok, so -1 is used to keep a message without a code apart from a success.
    static constexpr E_BATTLE_RES kNoCode{-1};

    E_BATTLE_RES code = kNoCode;

    void fields(auto& io) { io(code); }
};

struct MsgBattleReliveReq : Message<MsgBattleReliveReq, 5220>, WarDeckMemberBody {};

/// Cut before its result, like the cure's answer, it names no card or hero: read as a success, it changes nothing.
struct MsgBattleReliveRes : Message<MsgBattleReliveRes, 5221> {
    // These codes are not those of E_BATTLE_RES, nor quite those of the cure: 5 is NotOpen here
    // but Fallen there, and 4 is NotFallen here but NotWounded there. Converting a number from one
    // enum to the other would change its meaning.
    enum class Result : int32_t {
        Ok = 0,
        InvalidCard,
        InvalidHero,
        NotEnoughCash,
        NotFallen,
        NotOpen,
        SystemError,
    };

    Result result = Result::Ok;
    bool isCard = false;
    int64_t instanceId = 0;

    void fields(auto& io) { io(result, isCard, instanceId); }
};

struct MsgBattleCureReq : Message<MsgBattleCureReq, 5233>, WarDeckMemberBody {};

struct MsgBattleCureRes : Message<MsgBattleCureRes, 5234> {
    // There is no SystemError here; 6 is NotOpen.
    enum class Result : int32_t { Ok = 0, InvalidCard, InvalidHero, NotEnoughCash, NotWounded, Fallen, NotOpen };

    Result result = Result::Ok;
    bool isCard = false;
    int64_t instanceId = 0;

    void fields(auto& io) { io(result, isCard, instanceId); }
};

/// The same values as in the overview.
struct MsgBattleEndNtf : Message<MsgBattleEndNtf, 5262> {
    int32_t outcome = 0;
    int32_t exploitAwardState = 0;
    int32_t constructionAwardState = 0;

    // The order is that of the overview's last three members, so code that handles those can treat
    // these alike.
    void fields(auto& io) { io(outcome, exploitAwardState, constructionAwardState); }
};

} // namespace qf
