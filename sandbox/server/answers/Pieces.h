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

/// False, taking nothing, for fewer than one or when the player holds fewer.
bool takeCardPieces(Session& session, SandboxPlayer& player, int32_t defId, int32_t count);

/// Sets the pieces of a card or hero that the player holds, as a test wants them before the player enters.
void holdPieces(SandboxPlayer& player, PieceStockKind kind, int32_t defId, int32_t count);
/// Sets the pieces of an artifact that the player holds, as a test wants them before the player enters.
void holdArtifactPieces(SandboxPlayer& player, int32_t defId, int32_t count);
/// What a whole artifact costs in pieces.
int32_t artifactPiecesNeeded();

/// The star of a sample card or hero, by its definition; 0 for one that the tables lack.
int32_t sampleStar(PieceStockKind kind, int32_t defId);
/// Takes the pieces of a hero that its skill's next level needs, the universal ones of its star making up what their
/// share allows; false, taking nothing, when they are not enough.
bool takeSkillPieces(Session& session, SandboxPlayer& player, int32_t heroDefId, int32_t needed);

} // namespace qf
