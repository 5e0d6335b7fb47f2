#pragma once

// The player's cards and decks: their lists, locking, levelling and selling, and the libraries.

#include "protocol/Message.h"
#include "protocol/records/Collection.h"
#include "protocol/records/Common.h"

#include <map>
#include <set>

namespace qf {

MessageTypes cardsMessages();

struct MsgPlayerCards : Message<MsgPlayerCards, 2002> {
    BatchMarker marker = BatchMarker::First;
    int16_t unused = 0;
    std::vector<SC_CARDINFO> cards;

    void fields(auto& io) { io(wire::as<uint8_t>(marker), unused, wire::streamList(cards)); }
};

struct MsgCardGroup : Message<MsgCardGroup, 2003> {
    static constexpr size_t kMaxGroups = 10;

    std::map<uint8_t, CARDGROUP_INFO> groups; ///< By group id.

    /// Refuses a deck whose id is taken, and any beyond kMaxGroups.
    bool AddCardGroupInfo(const CARDGROUP_INFO& group);

    /// The server stops a deck's ids at the cap, and sends no more than kMaxGroups decks.
    void fields(auto& io) {
        io(wire::list<uint8_t>(groups, {.cap = kMaxGroups, .endsWithBody = true}, [](auto& io, auto& entry) {
            entry.second.cappedFields(io, wire::kShortListCap, wire::kShortListCap, wire::Surplus::Absent);
            entry.first = entry.second.groupId;
        }));
    }
};

/// The answer to an edit, with the deck as the server stores it.
struct MsgSerOptCardGroup : Message<MsgSerOptCardGroup, 2004> {
    PlainResult result = PlainResult::Ok;
    CARDGROUP_INFO group;

    void fields(auto& io) { io(result, wire::required, group); }
};

/// Chooses the current deck, and confirms the choice.
struct MsgSelCardGroup : Message<MsgSelCardGroup, 2005> {
    uint8_t unused = 0;
    uint8_t groupId = 0;

    void fields(auto& io) { io(unused, groupId); }
};

struct MsgCardGroupRequest : Message<MsgCardGroupRequest, 2008> {
    uint8_t groupId = 0;

    void fields(auto& io) { io(groupId); }
};

struct MsgSerOptCardGroupRequest : Message<MsgSerOptCardGroupRequest, 2009> {
    CARDGROUP_INFO group;

    void fields(auto& io) { io(group); }
};

/// A card was added or has changed.
struct MsgRefreshCard : Message<MsgRefreshCard, 2010> {
    SC_CARDINFO card;

    void fields(auto& io) { io(card); }
};

struct MsgDeleteCard : Message<MsgDeleteCard, 2011> {
    int32_t cardId = 0;

    void fields(auto& io) { io(cardId); }
};

struct MsgCardParamUpdate : Message<MsgCardParamUpdate, 2014> {
    int32_t cardId = 0;
    int32_t flags = 0;

    void fields(auto& io) { io(cardId, flags); }
};

struct MsgCardParamUpdateRes : Message<MsgCardParamUpdateRes, 2015> {
    int32_t cardId = 0;
    int32_t flags = 0;
    PlainResult result = PlainResult::Ok;

    void fields(auto& io) { io(cardId, flags, result, wire::required); }
};

struct MsgCardLevelupReq : Message<MsgCardLevelupReq, 3020> {
    int32_t cardId = 0;
    uint8_t unused = 0;
    std::vector<int32_t> materialIds;
    BatchMarker marker = BatchMarker::Last;

    void fields(auto& io) {
        io(cardId, unused);
        if (!io.hasEnded())
            io(wire::mayEnd(sizeof(int32_t)), wire::cutList<int32_t>(materialIds), wire::required, marker);
    }
};

struct MsgCardLevelupResult : Message<MsgCardLevelupResult, 3021> {
    uint8_t unused1 = 0;
    PlainResult result = PlainResult::Ok;
    std::array<int32_t, 7> unused2{};

    void fields(auto& io) { io(unused1, result, wire::required, unused2); }
};

struct MsgSellCardReq : Message<MsgSellCardReq, 3022> {
    static constexpr size_t kMaxCards = 2'000;

    std::vector<int32_t> cardIds;
    BatchMarker marker = BatchMarker::Last;

    void fields(auto& io) {
        io(wire::mayEnd(sizeof(int32_t)), wire::cutList<int32_t>(cardIds, kMaxCards), wire::required, marker);
    }
};

struct MsgSellCardResult : Message<MsgSellCardResult, 3023> {
    PlainResult result = PlainResult::Ok;

    void fields(auto& io) { io(result, wire::required); }
};

struct LibraryBody {
    std::set<uint16_t> ownedTypeIds;
    std::set<uint16_t> knownTypeIds; ///< All that the player has ever had.

    void fields(auto& io) { io(ownedTypeIds, knownTypeIds); }
};

struct MsgQueryCardLibraryReq : Message<MsgQueryCardLibraryReq, 3215> {};

struct MsgQueryCardLibraryResult : Message<MsgQueryCardLibraryResult, 3216>, LibraryBody {};

struct MsgQueryHeroLibraryReq : Message<MsgQueryHeroLibraryReq, 3217> {};

struct MsgQueryHeroLibraryResult : Message<MsgQueryHeroLibraryResult, 3218>, LibraryBody {};

// An older card collection, which no screen shows any more.

struct MsgQueryCollectionReq : Message<MsgQueryCollectionReq, 2400> {};

struct MsgQueryCollectionResult : Message<MsgQueryCollectionResult, 2401> {
    std::array<uint8_t, 32> unused1{};
    std::array<uint8_t, 20> unused2{};

    void fields(auto& io) { io(unused1, unused2); }
};

struct MsgExchangeCollectionReq : Message<MsgExchangeCollectionReq, 2402> {
    int32_t unused = 0;

    void fields(auto& io) { io(unused); }
};

struct MsgExchangeCollectionResult : Message<MsgExchangeCollectionResult, 2403> {
    int32_t unused = 0;

    void fields(auto& io) { io(unused); }
};

} // namespace qf
