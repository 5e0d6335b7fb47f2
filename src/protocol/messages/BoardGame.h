#pragma once

// The board-game event: its standing, deck and turns. A "user" is a seat at the board; 1 is the own player's.

#include "protocol/Message.h"
#include "protocol/records/BoardGameResult.h"
#include "protocol/records/Common.h"
#include "protocol/records/FixedText.h"

#include <type_traits>

namespace qf {
namespace wire {
class Reader;
}

MessageTypes boardGameMessages();

/// The longest text that one frame carries: its length field is a u16.
inline constexpr size_t kBoardGameFrameText = UINT16_MAX;

/// A text that comes alone in its frame. One that the body ends inside is as many zero bytes as its length, which
/// the frame bounds.
inline wire::Bounded boardGameFrameText(std::string& text) {
    return {.text = text, .cap = kBoardGameFrameText, .zerosWhenCut = true};
}

/// One event of a turn. What the amount and the parameters mean depends on the action.
struct RICHMAN_ACTION_EVENT {
    int16_t ownerUser = 0;
    int16_t userCellIndex = 0;
    int16_t targetUser = 0; ///< 0: none.
    int32_t action = 0;
    int32_t num = 0;
    int32_t param1 = 0;
    int32_t param2 = 0;
    std::string fightData; ///< The script of a fight.

    void fields(auto& io) { io(ownerUser, userCellIndex, targetUser, action, num, param1, param2, fightData); }
};

struct RichmanCellInfo {
    static constexpr size_t kWireSize = 8;

    int16_t cellIndex = 0;
    int16_t ownerUser = 0; ///< 0: free.
    int32_t houseLevel = 0;

    void fields(auto& io) { io(cellIndex, ownerUser, houseLevel); }
};

struct RichmanUserInfo {
    static constexpr size_t kWireSize = 60;

    int16_t userIndex = 0;
    int64_t playerId = 0;
    NameBlock<36> name; ///< A key of the monster names.
    int16_t cellIndex = 0;
    int32_t gold = 0;
    int32_t level = 0;
    int32_t headHeroId = 0;

    void fields(auto& io) { io(userIndex, playerId, name, cellIndex, gold, level, headHeroId); }
};

struct RichmanDropBody {
    std::vector<int16_t> heroIds; ///< In the event's bag, like the cards.
    std::vector<int16_t> cardIds;

    void fields(auto& io) { io(heroIds, cardIds); }
};

struct RichmanDeckBody {
    int16_t heroId = 0; ///< In the event's bag, like the cards.
    std::vector<int16_t> cardIds;

    void fields(auto& io) { io(heroId, cardIds); }
};

struct RichmanMoveBody {
    int32_t operation = 0; ///< A throw, a prop or the answer to an offer.
    int16_t targetUser = 0;
    int32_t param = 0; ///< The cell acted on, or the chosen face of the die.

    void fields(auto& io) { io(operation, targetUser, param); }
};

struct RichmanRoundBody {
    E_Richman_RES result = E_Richman_RES::Ok;
    int32_t optionType = 0;
    int16_t targetUser = 0;
    int32_t param = 0;
    int16_t cellIndex = 0;
    int32_t round = 0;
    int32_t userStatus = 0; ///< 1: the server waits for a MsgRichmanRoundActionReq.
    int32_t actionStatus = 0;
    std::vector<RICHMAN_ACTION_EVENT> events;

    void fields(auto& io) {
        io(result, wire::required, optionType, targetUser, param, cellIndex, round, userStatus, actionStatus);
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(io)>, wire::Reader>)
            readEvents(io);
        else
            io(wire::streamList(events));
    }

private:
    /// As a stream list, except that an event whose fight names more bytes than the body holds is broken: the list
    /// ends before it, with the events read until then.
    void readEvents(wire::Reader& io);
};

struct MsgRichmanSummaryReq : Message<MsgRichmanSummaryReq, 7330> {};

struct MsgRichmanSummaryRes : Message<MsgRichmanSummaryRes, 7331> {
    int64_t startTime = 0;
    int64_t playEndTime = 0; ///< From here to the end, rewards can be claimed.
    int64_t endTime = 0;

    void fields(auto& io) { io(startTime, playEndTime, endTime, wire::required); }
};

struct MsgRichmanInfoReq : Message<MsgRichmanInfoReq, 7332> {};

struct MsgRichmanInfoRes : Message<MsgRichmanInfoRes, 7333> {
    int32_t score = 0;
    int32_t rank = 0;
    int32_t floor = 0; ///< The highest reached.
    int32_t tickets = 0;
    int64_t nextTicketTime = 0;
    int32_t deckHeroId = 0; ///< 0: none.
    int32_t unused = 0;
    std::vector<int16_t> deckCardIds;
    std::vector<KEY_VAL> heroes; ///< Id in the bag and definition.
    std::vector<KEY_VAL> cards;  ///< Id in the bag and definition.
    std::vector<KEY_VAL> props;  ///< Type and count.
    int64_t claimTime = 0;       ///< From when replacement cards can be claimed.

    void fields(auto& io) {
        io(score, rank, floor, tickets, nextTicketTime, deckHeroId, unused, deckCardIds, heroes, cards, props);
        io(claimTime);
    }
};

struct MsgRichmanDropCardReq : Message<MsgRichmanDropCardReq, 7340>, RichmanDropBody {};

struct MsgRichmanDropCardRes : Message<MsgRichmanDropCardRes, 7341>, RichmanDropBody {};

struct MsgRichmanMapInfoReq : Message<MsgRichmanMapInfoReq, 7342> {};

struct MsgRichmanMapInfoRes : Message<MsgRichmanMapInfoRes, 7343> {
    int32_t floor = 0; ///< Below 1, like the map: no game is running.
    int32_t mapIndex = 0;
    int32_t gold = 0;
    int32_t cellIndex = 0;
    int32_t round = 0;
    int32_t userStatus = 0;
    int32_t actionStatus = 0;
    std::vector<int16_t> hiddenUsers;
    std::vector<RichmanCellInfo> cells; ///< Those that differ from the table's map.
    std::vector<RichmanUserInfo> users; ///< The opponents.

    void fields(auto& io) {
        // The sender writes 10,000 cells or users at most, so what a count announces beyond them is not there.
        io(floor, mapIndex, gold, cellIndex, round, userStatus, actionStatus, hiddenUsers,
           wire::cutList(cells, wire::kStreamListCap));
        io(wire::cutList(users, wire::kStreamListCap));
    }
};

struct MsgRichmanSetGroupReq : Message<MsgRichmanSetGroupReq, 7344>, RichmanDeckBody {};

struct MsgRichmanCardGroup : Message<MsgRichmanCardGroup, 7345>, RichmanDeckBody {};

struct MsgRichmanRoundRollReq : Message<MsgRichmanRoundRollReq, 7346>, RichmanMoveBody {};

struct MsgRichmanRoundRollRes : Message<MsgRichmanRoundRollRes, 7347>, RichmanRoundBody {};

struct MsgRichmanRoundActionReq : Message<MsgRichmanRoundActionReq, 7348>, RichmanMoveBody {};

struct MsgRichmanRoundActionRes : Message<MsgRichmanRoundActionRes, 7349>, RichmanRoundBody {};

struct MsgRichmanEnterMapReq : Message<MsgRichmanEnterMapReq, 7350> {
    int32_t floor = 0;

    void fields(auto& io) { io(floor); }
};

struct MsgRichmanEnterMapRes : Message<MsgRichmanEnterMapRes, 7351> {
    E_Richman_RES result = E_Richman_RES::Ok;
    int32_t unused = 0;

    void fields(auto& io) { io(result, wire::required, unused); }
};

struct MsgRichmanContinueCombatReq : Message<MsgRichmanContinueCombatReq, 7352> {
    uint8_t unused = 0;
    std::vector<KEY_VAL> choices;

    void fields(auto& io) { io(unused, wire::list<uint8_t>(choices)); }
};

struct MsgRichmanCombatInitInfoReq : Message<MsgRichmanCombatInitInfoReq, 7353> {};

struct MsgRichmanCombatInitInfo : Message<MsgRichmanCombatInitInfo, 7354> {
    std::string combatText;

    void fields(auto& io) { io(boardGameFrameText(combatText)); }
};

struct MsgRichmanGameOver : Message<MsgRichmanGameOver, 7361> {
    int32_t winnerUser = 0;
    int32_t scoreChange = 0;
    int32_t winFlag = 0; ///< Above 0 with user 1 as the winner: won.
    int32_t cashChange = 0;

    void fields(auto& io) { io(winnerUser, scoreChange, winFlag, cashChange); }
};

struct MsgRichmanSurrenderReq : Message<MsgRichmanSurrenderReq, 7362> {};

struct MsgRichmanSurrenderRes : Message<MsgRichmanSurrenderRes, 7362> {
    E_Richman_RES result = E_Richman_RES::Ok; ///< The game is over whatever it says.

    void fields(auto& io) { io(result); }
};

/// A part of a MsgRichmanRoundRollRes that is too long for one frame.
struct MsgRichmanStringRes : Message<MsgRichmanStringRes, 7364> {
    BatchMarker marker = BatchMarker::First;
    int32_t unused = 0;
    /// A part that its frame cuts short adds nothing: as zeros, a leading one would read as a turn answered with
    /// success, the token on cell 0, that the server never sent.
    std::string part;

    void fields(auto& io) { io(marker, unused, part); }
};

struct MsgRichmanSupplementaryCards : Message<MsgRichmanSupplementaryCards, 7372> {};

struct MsgRichmanSupplementaryCardsRes : Message<MsgRichmanSupplementaryCardsRes, 7375> {
    E_Richman_RES result = E_Richman_RES::Failed;
    int64_t unused = 0;

    void fields(auto& io) { io(result, unused); }
};

} // namespace qf
