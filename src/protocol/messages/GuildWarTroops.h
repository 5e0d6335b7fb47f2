/*
 * Describes how signing up, the members' troops and cards, and reinforcement calls travel on the
 * wire. Sibling messages take their layout from a shared body, such as GuildWarTroopBody, and then
 * differ only by number. Summaries give a troop's stronghold as holdId and its call as gatherId,
 * and later requests refer back to those ids. Results declared here start out as Ok; apart from
 * GuildWarCareResultBody they are followed by wire::required, so that a cut answer does not pass
 * for success.
 */
#pragma once

// The stronghold war: signing up, the members' troops and their cards, and calls for reinforcements.

#include "protocol/Message.h"
#include "protocol/records/Common.h"
#include "protocol/records/FixedText.h"
#include "protocol/records/Formation.h"
#include "protocol/records/GuildWar.h"
#include "protocol/records/WarDeck.h"

namespace qf {

MessageTypes guildWarTroopsMessages();

struct GuildWar_Troop_Summary {
    // Packed: 4 + 8 + 4 + 4 + 36 + 4 + 4 + 4 + 8 + 8. It must change together with fields().
    static constexpr size_t kWireSize = 84;

    // Look at this first, since in an empty place the other members describe no troop.
    int32_t troopId = 0;  ///< 0 or less: an empty place.
    int64_t playerId = 0; ///< For a monster troop, the monster.
    int32_t heroDefId = 0;
    int32_t unused1 = 0;
    NameBlock<36> name;    ///< For a monster troop, a key of the monster names.
    // Test for -1 before taking a non-zero value as defending.
    int32_t troopType = 0; ///< -1 no order, 0 attacking, otherwise defending.
    int32_t status = 0; ///< 0 home, 1 marching, 2 returning, 3 waiting, 4 fighting, 5 gathering, 6 marching in a call.
    int32_t holdId = 0;
    int64_t statusEndTime = 0;
    // For example 4294967301, which is 2^32 + 5, is named as 5 in a request, so a comparison with
    // a request's gatherId must use the low half only.
    int64_t gatherId = 0; ///< The reinforcement it belongs to; requests name it by its low 32 bits.

    void fields(auto& io) {
        io(troopId, playerId, heroDefId, unused1, name, troopType, status, holdId, statusEndTime, gatherId);
    }
};

struct GuildWar_Reinforcements {
    // Packed: 8 + 4 + 4 + 36 + 4 + 8 + 8 + 4 + 4, with the 36 being the name.
    static constexpr size_t kWireSize = 80;

    int64_t playerId = 0; ///< The caller.
    int32_t holdId = 0;
    int32_t unused = 0;
    NameBlock<36> name;
    int32_t troopCount = 0;
    int64_t gatherId = 0; ///< Requests name it by its low 32 bits.
    int64_t statusEndTime = 0;
    int32_t status = 0; ///< 5 gathering, 6 marching.
    // The same index as in MsgGuildWarReinforcementsReq, not a length of time.
    int32_t durationIndex = 0;

    void fields(auto& io) {
        io(playerId, holdId, unused, name, troopCount, gatherId, statusEndTime, status, durationIndex);
    }
};

struct GuildWarTroopBody {
    int64_t playerId = 0;
    int32_t troopId = 0;

    void fields(auto& io) { io(playerId, troopId); }
};

struct GuildWarTroopDeckBody : GuildWarTroopBody {
    E_GUILD_WAR_RESPONSE result = E_GUILD_WAR_RESPONSE::Ok;
    MirroCardGroup group;
    uint8_t unused = 0;

    void fields(auto& io) {
        GuildWarTroopBody::fields(io);
        // awaken belongs to the hero inside group but travels at the very end, after unused, so it
        // is passed on its own. What stands before the marker, the two ids and the result, must
        // arrive.
        io(result, wire::required, group, unused, group.hero.awaken);
    }
};

// Serves both reviving and curing. isCard tells whether instanceId is to be looked up among the
// cards or the heroes.
struct GuildWarCareBody {
    uint8_t isCard = 0; ///< 0: a hero.
    int64_t instanceId = 0;

    void fields(auto& io) { io(isCard, instanceId); }
};

struct GuildWarCareResultBody {
    E_GUILD_WAR_RESPONSE result = E_GUILD_WAR_RESPONSE::Ok;
    uint8_t isCard = 0;
    int64_t instanceId = 0;

    /// Cut before its result, an answer names no card or hero, so its success revives or cures nothing.
    void fields(auto& io) { io(result, isCard, instanceId); }
};

struct MsgGuildWarApplyReq : Message<MsgGuildWarApplyReq, 6900> {};

struct MsgGuildWarApplyRes : Message<MsgGuildWarApplyRes, 6901>, GuildWarResultBody {};

struct MsgGuildWarCancelApplyReq : Message<MsgGuildWarCancelApplyReq, 6902> {};

struct MsgGuildWarCancelApplyRes : Message<MsgGuildWarCancelApplyRes, 6903>, GuildWarResultBody {};

struct MsgGuildWarToopReq : Message<MsgGuildWarToopReq, 6906> {
    uint8_t troopListKind = 0; ///< 0 the player's troops, 1 the whole guild's.

    void fields(auto& io) { io(troopListKind); }
};

struct MsgGuildWarToopRes : Message<MsgGuildWarToopRes, 6907> {
    uint8_t troopListKind = 0;
    std::vector<GuildWar_Troop_Summary> troops;

    void fields(auto& io) { io(troopListKind, wire::cutList(troops, wire::kStreamListCap)); }
};

struct MsgGuildWarSetToopReq : Message<MsgGuildWarSetToopReq, 6908> {
    int32_t troopId = 0;
    std::vector<int64_t> cardIds;
    int64_t heroId = 0;
    std::vector<KEY_I64_BY_I64> artifacts; ///< Instance and definition.

    void fields(auto& io) { io(troopId, cardIds, heroId, wire::cutList(artifacts, wire::kStreamListCap)); }
};

struct MsgGuildWarSetToopRes : Message<MsgGuildWarSetToopRes, 6909> {
    int32_t troopId = 0;
    E_GUILD_WAR_RESPONSE result = E_GUILD_WAR_RESPONSE::Ok;

    // troopId precedes the result, and the marker therefore demands both.
    void fields(auto& io) { io(troopId, result, wire::required); }
};

struct MsgGuildWarToopOptReq : Message<MsgGuildWarToopOptReq, 6910> {
    int32_t troopId = 0;
    int32_t operation = 0; ///< 0 dismiss, 1 withdraw from its stronghold, 2 withdraw from a call.

    void fields(auto& io) { io(troopId, operation); }
};

struct MsgGuildWarToopOptRes : Message<MsgGuildWarToopOptRes, 6911> {
    int32_t troopId = 0;
    // Repeats the request's operation, so that an Ok can be tied to the order it confirms.
    int32_t operation = 0;
    E_GUILD_WAR_RESPONSE result = E_GUILD_WAR_RESPONSE::Ok;

    void fields(auto& io) { io(troopId, operation, result, wire::required); }
};

struct MsgGuildWarFightReq : Message<MsgGuildWarFightReq, 6912> {
    int32_t isOwnHold = 0; ///< 1 to defend it, 0 to attack.
    int32_t holdId = 0;
    int32_t troopId = 0;

    void fields(auto& io) { io(isOwnHold, holdId, troopId); }
};

struct MsgGuildWarFightRes : Message<MsgGuildWarFightRes, 6913> {
    int32_t isOwnHold = 0;
    int32_t holdId = 0;
    int32_t troopId = 0;
    E_GUILD_WAR_RESPONSE result = E_GUILD_WAR_RESPONSE::Ok;

    void fields(auto& io) { io(isOwnHold, holdId, troopId, result, wire::required); }
};

struct MsgGuildWarReinforcementsReq : Message<MsgGuildWarReinforcementsReq, 6914> {
    int32_t durationIndex = 0; ///< In the configured gathering times.
    int32_t holdId = 0;

    void fields(auto& io) { io(durationIndex, holdId); }
};

struct MsgGuildWarReinforcementsRes : Message<MsgGuildWarReinforcementsRes, 6915> {
    int64_t unused1 = 0;
    int32_t holdId = 0;
    int32_t unused2 = 0;
    E_GUILD_WAR_RESPONSE result = E_GUILD_WAR_RESPONSE::Ok;

    void fields(auto& io) { io(unused1, holdId, unused2, result, wire::required); }
};

struct MsgGuildWarJoinReinforcementsReq : Message<MsgGuildWarJoinReinforcementsReq, 6916> {
    // Only the low 32 bits of the 64-bit gatherId in GuildWar_Reinforcements; a value taken from
    // there must be narrowed before it is sent.
    int32_t gatherId = 0;
    int32_t troopId = 0;

    void fields(auto& io) { io(gatherId, troopId); }
};

struct MsgGuildWarJoinReinforcementsRes : Message<MsgGuildWarJoinReinforcementsRes, 6917> {
    int32_t gatherId = 0;
    int32_t troopId = 0;
    E_GUILD_WAR_RESPONSE result = E_GUILD_WAR_RESPONSE::Ok;

    void fields(auto& io) { io(gatherId, troopId, result, wire::required); }
};

struct MsgGuildWarCheckTroopReq : Message<MsgGuildWarCheckTroopReq, 6918>, GuildWarTroopBody {};

struct MsgGuildWarCheckTroopRes : Message<MsgGuildWarCheckTroopRes, 6919>, GuildWarTroopDeckBody {};

// Laid out like MsgGuildWarCheckTroopReq, so only the number separates the two.
struct MsgGuildWarTroopDetailReq : Message<MsgGuildWarTroopDetailReq, 6926>, GuildWarTroopBody {};

struct MsgGuildWarTroopDetailRes : Message<MsgGuildWarTroopDetailRes, 6927>, GuildWarTroopDeckBody {};

struct MsgGuildWarHoldTroopsReq : Message<MsgGuildWarHoldTroopsReq, 6928>, GuildWarHoldBody {};

struct MsgGuildWarHoldTroopsRes : Message<MsgGuildWarHoldTroopsRes, 6929>, GuildWarHoldResultBody {
    std::vector<GuildWar_Troop_Summary> attackers;
    std::vector<GuildWar_Troop_Summary> defenders;
    std::vector<GuildWar_Troop_Summary> monsters;

    void fields(auto& io) {
        // The body's members come first, then three lists of the same type, told apart by their
        // order alone. With two of them swapped the message would still decode, but show attackers
        // as defenders.
        GuildWarHoldResultBody::fields(io);
        io(wire::cutList(attackers, wire::kStreamListCap), wire::cutList(defenders, wire::kStreamListCap),
           wire::cutList(monsters, wire::kStreamListCap));
    }
};

struct MsgGuildWarMonsterDetailReq : Message<MsgGuildWarMonsterDetailReq, 6930> {
    int32_t monsterId = 0;
    int32_t troopId = 0;

    void fields(auto& io) { io(monsterId, troopId); }
};

struct MsgGuildWarMonsterDetailRes : Message<MsgGuildWarMonsterDetailRes, 6931> {
    int32_t monsterId = 0;
    int32_t troopId = 0;
    E_GUILD_WAR_RESPONSE result = E_GUILD_WAR_RESPONSE::Ok;
    MirroCardGroup group;

    // GuildWarTroopDeckBody does not fit here: monsterId has 32 bits where playerId has 64, and no
    // extra byte stands between group and awaken.
    void fields(auto& io) { io(monsterId, troopId, result, wire::required, group, group.hero.awaken); }
};

struct MsgGetGuildWarCardsReq : Message<MsgGetGuildWarCardsReq, 6956> {};

struct MsgGetGuildWarCardsRes : Message<MsgGetGuildWarCardsRes, 6957> {
    // Marks the part that opens the collection; a collection in a single part sets both flags.
    uint8_t isFirstPart = 0;
    uint8_t isLastPart = 0;
    std::vector<MirroBattleHero> heroes;
    std::vector<MirroBattleCard> cards;
    EquipModifiers equipModifiers;
    EquipSkillIds equipSkills;

    bool endsAnswer() const { return isLastPart != 0; }
    void fields(auto& io) {
        io(isFirstPart, isLastPart, wire::shortList(heroes), wire::shortList(cards), wire::list(equipModifiers));
        io(wire::list(equipSkills));
        // Runs over the heroes a second time, after both equipment lists, for their awaken alone.
        // The call is separate because heroes.size() is evaluated before io runs and would not yet
        // count the heroes being read.
        io(wire::pass(heroes, heroes.size(), wire::only(&MirroBattleHero::awaken)));
    }
};

struct MsgGuildWarCardsReliveReq : Message<MsgGuildWarCardsReliveReq, 6958>, GuildWarCareBody {};

struct MsgGuildWarCardsReliveRes : Message<MsgGuildWarCardsReliveRes, 6959>, GuildWarCareResultBody {};

struct MsgGuildWarCardsCureReq : Message<MsgGuildWarCardsCureReq, 6960>, GuildWarCareBody {};

struct MsgGuildWarCardsCureRes : Message<MsgGuildWarCardsCureRes, 6961>, GuildWarCareResultBody {};

// Belongs to no request, so its number shifts the pairing: requests numbered above 6962 are odd.
struct MsgGuildWarCardsUpdate : Message<MsgGuildWarCardsUpdate, 6962> {
    int64_t instanceId = 0;
    // Odd values concern a hero and even ones a card: 4 means the gems of a card, 5 the removal of
    // a hero.
    int32_t updateType = 0; ///< For a hero and a card in turn: 1, 2 attributes; 3, 4 gems; 5, 6 removal.
    std::vector<stTypeValue> values;

    void fields(auto& io) { io(instanceId, updateType, wire::list<uint8_t>(values)); }
};

struct MsgGuildWarRetreatReinReq : Message<MsgGuildWarRetreatReinReq, 6965> {
    // Names the call by its low 32 bits, as MsgGuildWarJoinReinforcementsReq does.
    int32_t gatherId = 0;

    void fields(auto& io) { io(gatherId); }
};

struct MsgGuildWarRetreatReinRes : Message<MsgGuildWarRetreatReinRes, 6966>, GuildWarResultBody {};

struct MsgGuildWarReinListReq : Message<MsgGuildWarReinListReq, 6967> {};

struct MsgGuildWarReinListRes : Message<MsgGuildWarReinListRes, 6968>, GuildWarResultBody {
    std::vector<GuildWar_Reinforcements> reinforcements;

    void fields(auto& io) {
        // This fields() hides the inherited one, so without the call the body's members would be
        // missing and the list would be read from the wrong place.
        GuildWarResultBody::fields(io);
        io(wire::cutList(reinforcements, wire::kStreamListCap));
    }
};

} // namespace qf
