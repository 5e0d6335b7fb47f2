#pragma once

#include "protocol/messages/Pieces.h"

#include <cstdint>

namespace qf {

class Session;
struct SandboxPlayer;

/// The pieces of a card or hero, by its definition.
int32_t countPieces(SandboxPlayer& player, PieceStockKind kind, int32_t defId);
/// The pieces of an artifact, by the definition of its first level.
int32_t countArtifactPieces(SandboxPlayer& player, int32_t defId);
/// False, taking nothing, when the player holds fewer.
bool takeArtifactPieces(Session& session, SandboxPlayer& player, int32_t defId, int32_t count);

} // namespace qf
