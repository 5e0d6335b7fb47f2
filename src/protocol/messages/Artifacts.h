/*
 * Describes the bodies of messages 7090 to 7102. Each struct names its members in fields(), and
 * that one order is the wire layout for reading and writing alike. Where a message carries an
 * E_ArtifactRes, wire::required follows it directly: the member starts as Ok, so a body that ends
 * before the code must be rejected rather than pass for a success.
 */
#pragma once

// The player's artifacts and their pieces.

#include "protocol/Message.h"
#include "protocol/records/Common.h"

namespace qf {

MessageTypes artifactsMessages();

// Travels as four bytes. Reading does not check the range, so a received result may hold a number
// without a name here.
enum class E_ArtifactRes : int32_t {
    Ok = 0,
    Failed,
    NoArtifact,
    MaxLevel,
    NotEnoughCoins,
    NotEnoughPieces,
    TooManyArtifacts,
};

struct SC_ARTIFACTINFO {
    // Eight bytes for artifactId and four for each other member. A body that ends 14 bytes into
    // the record still gives artifactId and artifactDefId; the rest stay zero.
    static constexpr size_t kWireSize = 24;

    int64_t artifactId = 0;
    int32_t artifactDefId = 0;
    int32_t artifactValue = 0; ///< Only kept with the artifact.
    int32_t unused = 0;
    int32_t param = 0; ///< The last decimal digit is 1 while it is locked.

    void fields(auto& io) { io(artifactId, artifactDefId, artifactValue, unused, param); }
};

struct ArtifactPieceEntry {
    static constexpr size_t kWireSize = 12;

    int32_t artifactDefId = 0;
    int32_t count = 0;
    int32_t needed = 0; ///< To make the artifact.

    void fields(auto& io) { io(artifactDefId, count, needed); }
};

struct MsgRefreshArtifact : Message<MsgRefreshArtifact, 7090> {
    SC_ARTIFACTINFO artifact; ///< New or changed.

    void fields(auto& io) { io(artifact); }
};

struct MsgDeleteArtifact : Message<MsgDeleteArtifact, 7091> {
    int64_t artifactId = 0;

    void fields(auto& io) { io(artifactId); }
};

struct MsgPlayerArtifacts : Message<MsgPlayerArtifacts, 7092> {
    // At most 10,000 travel either way. A count of 3 with bytes for only two records still gives
    // three elements, the last with artifactId 0.
    std::vector<SC_ARTIFACTINFO> artifacts;

    // Nothing follows the list: the records over its cap stay unread.
    void fields(auto& io) { io(wire::cutList(artifacts, wire::kStreamListCap)); }
};

struct MsgArtifactParamUpdate : Message<MsgArtifactParamUpdate, 7093> {
    int64_t artifactId = 0;
    int32_t param = 0;

    void fields(auto& io) { io(artifactId, param); }
};

struct MsgArtifactParamUpdateRes : Message<MsgArtifactParamUpdateRes, 7094> {
    int32_t unused = 0;
    int64_t artifactId = 0;
    int32_t param = 0;

    void fields(auto& io) { io(unused, artifactId, param); }
};

struct MsgArtifactSell : Message<MsgArtifactSell, 7095> {
    /// Where the sale was made.
    static constexpr int32_t kFromSellScreen = 0;
    static constexpr int32_t kFromPieces = 1;

    int32_t sellKind = kFromSellScreen;
    // An uncapped list: two ids take 4 + 2 * 8 = 20 bytes after sellKind. Reading ends at the
    // first id that the body does not hold whole.
    std::vector<int64_t> artifactIds;

    void fields(auto& io) { io(sellKind, artifactIds); }
};

struct MsgArtifactSellRes : Message<MsgArtifactSellRes, 7096> {
    int32_t sellKind = 0;
    std::vector<int64_t> artifactIds;
    int32_t unused = 0;
    E_ArtifactRes result = E_ArtifactRes::Ok;
    std::vector<KEY_VAL> rewards;

    // A body that ends inside artifactIds is rejected too, since the result is then never reached.
    // One that ends right after the result is accepted, and rewards stays as it was.
    void fields(auto& io) { io(sellKind, artifactIds, unused, result, wire::required, rewards); }
};

struct MsgArtifactLevelUp : Message<MsgArtifactLevelUp, 7097> {
    int64_t artifactId = 0;
    int32_t pieceDefId = 0;
    uint8_t boxTicked = 0; ///< The upgrade panel's check box.

    void fields(auto& io) { io(artifactId, pieceDefId, boxTicked); }
};

struct MsgArtifactLevelUpRes : Message<MsgArtifactLevelUpRes, 7098> {
    E_ArtifactRes result = E_ArtifactRes::Ok;
    int64_t artifactId = 0;
    std::array<int32_t, 3> unused{};

    // The result comes first, so a body of four bytes is accepted and leaves artifactId at 0.
    void fields(auto& io) { io(result, wire::required, artifactId, unused); }
};

/// Makes an artifact from its pieces.
struct MsgArtifactExchange : Message<MsgArtifactExchange, 7099> {
    int32_t artifactDefId = 0;

    void fields(auto& io) { io(artifactDefId); }
};

struct MsgArtifactExchangeRes : Message<MsgArtifactExchangeRes, 7100> {
    int32_t artifactDefId = 0;
    E_ArtifactRes result = E_ArtifactRes::Ok;
    int32_t unused = 0;

    void fields(auto& io) { io(artifactDefId, result, wire::required, unused); }
};

struct MsgOnQueryArtifactPieces : Message<MsgOnQueryArtifactPieces, 7101> {
    std::vector<ArtifactPieceEntry> pieces;

    // Reading clears the list only once it has a count; an empty body leaves earlier pieces in
    // place, so a message that is read into again may need this first.
    MsgOnQueryArtifactPieces& Reset() {
        pieces.clear();
        return *this;
    }

    // Nothing follows the list: the entries over its cap stay unread.
    void fields(auto& io) { io(wire::cutList(pieces, wire::kStreamListCap)); }
};

struct MsgChangeArtifactPieces : Message<MsgChangeArtifactPieces, 7102> {
    ArtifactPieceEntry piece;

    void fields(auto& io) { io(piece); }
};

} // namespace qf
