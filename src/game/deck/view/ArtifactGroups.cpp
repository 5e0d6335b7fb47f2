/*
 * Finds the type of an artifact copy and turns an addition that a full artifact group refused into
 * a message for the player.
 */
#include "game/deck/view/ArtifactGroups.h"

#include "base/Translate.h"
#include "game/cards/model/CardData.h"
#include "game/common/model/Prompts.h"

namespace qf {

const CardConfig::CARD_TYPE_tag* artifactTypeIn(GameDefine::INSTANCE_SRC source, int64_t insId) {
    CardData artifact;
    // A failed lookup returns here, before m_iTypeID is read from a record that was never filled
    // for this source.
    if (!artifact.initWithCardInsId(insId, true, source, GameDefine::DECK_USAGE::Artifact))
        return nullptr;
    return CardConfig::getInstance()->getCardType(artifact.m_iTypeID, GameDefine::DECK_USAGE::Artifact);
}

void alertGroupFull(const CardConfig::CARD_TYPE_tag* type) {
    if (type)
        alert(trMarkup("DECK_EDITOR_ARTIFACT_GROUP_MAX_#0_#1", type->m_sDisplayName, type->m_iGroupMax));
}

bool tellAddOutcome(const DeckDraft::AddOutcome& outcome) {
    if (outcome.result == DeckDraft::AddResult::GroupFull)
        alertGroupFull(outcome.fullType);
    return outcome.added();
}

} // namespace qf
