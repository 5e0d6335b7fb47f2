#pragma once

#include "game/deck/model/DeckDraft.h"

namespace qf {

/// The type of an artifact copy of `source`, by which a deck keeps each type within its maximum; null when the
/// source has no such artifact.
const CardConfig::CARD_TYPE_tag* artifactTypeIn(GameDefine::INSTANCE_SRC source, int64_t insId);

/// Tells the player that the deck holds as many artifacts of `type` as it may; nothing for null.
void alertGroupFull(const CardConfig::CARD_TYPE_tag* type);

/// Whether the card went into the deck. Only a full group of artifacts is told; a deck whose open slots are all taken,
/// or that already holds the card, refuses it without a word.
bool tellAddOutcome(const DeckDraft::AddOutcome& outcome);

} // namespace qf
