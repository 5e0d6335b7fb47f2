#include "game/deck/view/ArtifactGroups.h"

#include "base/Translate.h"
#include "game/cards/model/CardData.h"
#include "game/common/model/Prompts.h"
#include "game/role/model/RoleConfig.h"

namespace qf {

const CardConfig::CARD_TYPE_tag* artifactTypeIn(GameDefine::INSTANCE_SRC source, int64_t insId) {
    CardData artifact;
    if (!artifact.initWithCardInsId(insId, true, source, GameDefine::DECK_USAGE::Artifact))
        return nullptr;
    return CardConfig::getInstance()->getCardType(artifact.m_iTypeID, GameDefine::DECK_USAGE::Artifact);
}

void alertGroupFull(const CardConfig::CARD_TYPE_tag* type) {
    if (type)
        alert(trMarkup("DECK_EDITOR_ARTIFACT_GROUP_MAX_#0_#1", type->m_sDisplayName, type->m_iGroupMax));
}

/// A deck whose open slots are all taken says so, and at which level the next slot opens, if one ever does.
void tellDeckFull(int slots) {
    const int nextLevel = RoleConfig::getInstance()->getLevelOfUnlockCardSlot(slots + 1);
    if (nextLevel == RoleConfig::kNoLevel)
        notice("DECK_EDIT_SLOTS_FULL_#0", slots);
    else
        notice("DECK_EDIT_SLOTS_FULL_#0_NEXT_#1", slots, nextLevel);
}

bool tellAddOutcome(const DeckDraft::AddOutcome& outcome, int slots) {
    if (outcome.result == DeckDraft::AddResult::GroupFull)
        alertGroupFull(outcome.fullType);
    if (outcome.result == DeckDraft::AddResult::Full)
        tellDeckFull(slots);
    return outcome.added();
}

} // namespace qf
