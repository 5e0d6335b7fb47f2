/*
 * Fills the card view's header and skill lines from a card, and in a second small panel the
 * description of its type. `setupUi` redoes the level, race, progress and skill list on each call,
 * so nothing carries over from the card before. Artifacts branch off at each step: their level is
 * blank, their progress counts pieces instead of experience, and they list a single skill slot.
 */
#include "game/cards/view/PanelCardSkill.h"

#include "base/Translate.h"
#include "game/common/model/HandlerCommon.h"
#include "gui/controls/List.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

std::vector<int> listShownSlots(const CardData& card) {
    if (card.m_vSkillSlot.empty())
        return {};
    // These list slot 0 whatever skill id it holds.
    if (card.isSkillEssence() || card.isArtifact())
        return {0};
    std::vector<int> slots;
    // Stops before the evolve slot, which is added last under its own test. With ids 7 and -1 in
    // the first two slots, only slot 0 is listed from them.
    for (int slot = 0; slot < std::min<int>(CardData::kEvolveSlot, std::ssize(card.m_vSkillSlot)); ++slot) {
        if (card.m_vSkillSlot[slot].skillId >= 0)
            slots.push_back(slot);
    }
    // Stricter than the loop above: an id of 0 counts in an ordinary slot but not here.
    if (card.getSkillId(CardData::kEvolveSlot) > 0)
        slots.push_back(CardData::kEvolveSlot);
    return slots;
}

int countPieces(const CardData& artifact) {
    // Pieces are looked up by the definition id that a newly initialised card of this type gets,
    // not by the artifact's own. Having no entry counts as 0 pieces.
    CardData base;
    base.initWithCardType(artifact.m_iTypeID, 1, true, GameDefine::DECK_USAGE::Artifact);
    const auto piece = HandlerCommon::getInstance()->hooks.findPieces(ERewardItemType::ArtifactPiece, base.m_iDefID);
    return piece ? piece->count : 0;
}

} // namespace

bool PanelCardSkill::postAttachedFromXml() {
    IWindow* header = bind("m_PanelProgressBar");
    m_LblRace = header->bind<RichLabel>("m_LblRace");
    m_LblLevel = header->bind<RichLabel>("m_LblLevel");
    m_ProgressBarH = header->bind<ProgressBarH>("m_ProgressBarH");
    m_LblExp = header->bind<RichLabel>("m_LblExp");
    m_LblArtifactDesc = header->bind<RichLabel>("m_LblArtifactDesc");
    m_LblArtifactDesc->setVisible(false);
    m_List = bind<List>("m_List");
    m_skills.bind(*this, "m_List/m_PanelSkillTemplate");
    return true;
}

void PanelCardSkill::setupUi(const CardData& card) {
    m_LblLevel->setText(card.isArtifact() ? "" : tr("LEVEL_#0", card.m_iLvl));
    showRace(card);
    showProgress(card);
    m_skills.show(listShownSlots(card), [&card](PanelCardSkillItem& line, int slot) { line.setupUi(card, slot); });
    m_List->requestLayout();
    // Otherwise a card opened after a long list was scrolled would start partway down.
    m_List->setScrollPosition(0, 0, 0);
}

void PanelCardSkill::showRace(const CardData& card) {
    m_LblArtifactDesc->setVisible(card.isArtifact());
    if (!card.isArtifact()) {
        m_LblRace->setText(tr("MSGBOX_CARD_VIEW_RACE_#0", GameDefine::getCardRaceName(card.m_eRace)));
        return;
    }
    const auto* type = card.getType();
    m_LblRace->setText(tr("MSGBOX_CARD_VIEW_ARTIFACT_RACE_#0", GameDefine::getArtifactRaceName(card.m_eArtifactRace)));
    m_LblArtifactDesc->setText(type ? tr("MSGBOX_CARD_VIEW_ARTIFACT_GROUP_MAX_#0", type->m_iGroupMax) : "");
}

void PanelCardSkill::showProgress(const CardData& card) {
    // Artifacts are measured against the level cap, other cards by `canUpgrade`. At the top the
    // bar is given its maximum as both value and limit, so it is full without using the needed
    // amounts.
    if (card.isArtifact() ? card.m_iLvl >= CardData::kMaxLevel : !card.canUpgrade()) {
        m_ProgressBarH->setProgress(ProgressBarH::kDefaultMaximum, 0, ProgressBarH::kDefaultMaximum);
        m_LblExp->setText(tr("MSGBOX_CARD_VIEW_LV_MAX"));
        return;
    }
    const int gathered = card.isArtifact() ? countPieces(card) : card.m_iExp;
    const int needed = card.isArtifact() ? card.m_iPieceToNextLvl : card.m_iExpToNextLvl;
    // With 30 gathered and 50 needed, the bar stands at 30 in a range of 0 to 50 and the text
    // reads 30/50.
    m_ProgressBarH->setProgress(gathered, 0, needed);
    m_LblExp->setText(formatText("#0/#1", gathered, needed));
}

bool PanelCardInfo::postAttachedFromXml() {
    m_LblInfoDesc = bind<RichLabel>("m_LblInfoDesc");
    return true;
}

void PanelCardInfo::setupUi(const CardData& card) {
    const auto* type = CardConfig::getInstance()->getCardType(card.m_iTypeID);
    // An unknown type clears the text, so the last card's description does not stay.
    m_LblInfoDesc->setText(type ? type->m_sDesc : "");
}

void PanelCardInfo::reset() {
    m_LblInfoDesc->setText("");
}

} // namespace qf
