/*
 * Fills one line of a card's skill list from the card and a slot number. setupUi is the entry: it
 * gets the texts from describeEssence or describeSkill, then hands over to showGem,
 * showUpgradeState and arrange, which each set their own part of the widgets. The same line can be
 * filled again for another card, so each step sets both the shown and the hidden case.
 * postAttachedFromXml has to run first, because everything else uses the widgets it binds.
 */
#include "game/cards/view/PanelCardSkillItem.h"

#include "base/Translate.h"
#include "game/cards/model/InheritConfig.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/SkillConfig.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {

bool PanelCardSkillItem::postAttachedFromXml() {
    m_PicIcon = bind<Picture>("m_PicIcon");
    m_LblName = bind<RichLabel>("m_LblName");
    m_LblDesc = bind<RichLabel>("m_LblDesc");
    m_LblInheritDes = bind<RichLabel>("m_LblInheritDes");
    // m_BtnGem is bound before the gem widgets because they are looked up through it, not through
    // the panel.
    m_BtnGem = bind("m_BtnGem");
    m_PicGem = m_BtnGem->bind<Picture>("m_PicGem");
    m_RLGemDesc = m_BtnGem->bind<RichLabel>("m_RLGemDesc");
    m_RLGemName = m_BtnGem->bind<RichLabel>("m_RLGemName");
    m_RLNoGem = m_BtnGem->bind<RichLabel>("m_RLNoGem");
    m_LblGemLevel = m_BtnGem->bind<RichLabel>("m_LblGemLevel");
    m_LbSkillUpgradeEnable = bind<RichLabel>("m_LbSkillUpgradeEnable");
    m_PicSkillUpgrade = bind<Picture>("m_PicSkillUpgrade");
    return true;
}

// For an essence the slot's number is a skill type id, so it goes to getSkillType and not to
// getSkillDef. The description comes from the card's type, not from the skill. The inheritance
// text stays empty, which clears what an earlier card left in that label.
PanelCardSkillItem::Texts PanelCardSkillItem::describeEssence(const CardData& card, int skillTypeId) {
    const auto* type = CardConfig::getInstance()->getCardType(card.m_iTypeID);
    const auto* skillType = SkillConfig::getInstance()->getSkillType(skillTypeId);
    return {.name = tr("SKILL_ESSENCE"),
            .description = type ? type->m_sDesc : "",
            .icon = skillType ? skillType->m_sClientIcon : "skill_icon_001"};
}

// An id without a definition still gets texts, built from translation keys that take the id. They
// have no icon, and setupUi then hides the whole line.
PanelCardSkillItem::Texts PanelCardSkillItem::describeSkill(int skillId) {
    const auto* skill = SkillConfig::getInstance()->getSkillDef(skillId);
    if (!skill)
        return {tr("MSGBOX_CARD_VIEW_SKILL_#0", skillId), tr("MSGBOX_CARD_VIEW_SKILL_DESC_#0", skillId)};
    // The card's own skill line shows the definition's text as it stands, its "|" marks too.
    Texts texts{skill->name, skill->desc, skill->strPieceId()};
    // While the evolution function is locked, the inheritance text stays empty.
    if (FunctionLockConfig::getInstance()->isOpen(E_FUNCTION_ID::CardEvolution))
        texts.inheritance = InheritConfig::getInstance()->getInheritDesBySkillTypeId(skill->typeId);
    return texts;
}

void PanelCardSkillItem::setupUi(const CardData& card, int slot) {
    const int skillId = card.getSkillId(slot);
    Texts texts = card.isSkillEssence() ? describeEssence(card, skillId) : describeSkill(skillId);
    // The slot alone decides the opening level, and the card's level is compared with it. If a
    // slot opens at level 10, a card at level 8 gets the line grayed and the unlock text with 10
    // after the skill's name; at level 10 the line looks normal.
    const int openingLevel = CardData::getGainSkillLevel(slot);
    const bool isOpen = card.m_iLvl >= openingLevel;
    if (!isOpen)
        texts.name = formatText("#0 #1", texts.name, tr("MSGBOX_CARD_VIEW_LEVEL_UNLOCK_#0", openingLevel));
    setGrayed(!isOpen);
    m_PicIcon->setPieceInfo(texts.icon);
    m_LblName->setText(texts.name);
    m_LblDesc->setText(texts.description);
    m_LblDesc->setTip(texts.description);
    m_LblInheritDes->setText(texts.inheritance);

    // describeSkill takes a skill id, but gems are found by the skill's type id, so the definition
    // is looked up again here. An essence has no gem and leaves this null.
    const auto* skill = card.isSkillEssence() ? nullptr : SkillConfig::getInstance()->getSkillDef(skillId);
    if (skill)
        showGem(card.getGemBySkillId(skill->typeId), GemConfig::getInstance()->getGemTypeBySkillId(skill->typeId));
    else
        showGem(nullptr, nullptr);
    // Null has two meanings here: an essence, which is still shown, and an unknown skill, which
    // hides the line.
    setVisible(skill || card.isSkillEssence());
    showUpgradeState(card, slot);
    arrange(card.isArtifact());
}

// A gem that is set wins over the suiting type. Without a gem the button is gray and has no level,
// yet it still shows the picture and texts of the type that would fit. The "no gem" label appears
// only when neither gives anything to show, for instance when both arguments are null.
void PanelCardSkillItem::showGem(const Gem* gem, const GemConfig::GemType* suitingType) {
    const bool isShown = gem ? setupGem(gem->def) : setupGem(suitingType);
    m_BtnGem->setGrayed(!gem);
    m_LblGemLevel->setVisible(gem != nullptr);
    if (gem)
        m_LblGemLevel->setText(tr("MSGBOX_CARD_VIEW_GEM_LVL", gem->getLevel()));
    m_PicGem->setVisible(isShown);
    m_RLGemName->setVisible(isShown);
    m_RLGemDesc->setVisible(isShown);
    m_RLNoGem->setVisible(!isShown);
}

// The type's overload runs first and fills picture, name and the type's description; the
// definition's own description then replaces the last of these. In the other order the type's text
// would win. A definition whose type is unknown counts as nothing to show.
bool PanelCardSkillItem::setupGem(const GemConfig::GemDef* def) {
    if (!def || !setupGem(GemConfig::getInstance()->getGemType(def->type)))
        return false;
    m_RLGemDesc->setText(def->desc);
    return true;
}

bool PanelCardSkillItem::setupGem(const GemConfig::GemType* type) {
    if (!type)
        return false;
    m_PicGem->setBgStyle(type->m_sClientRes);
    m_RLGemName->setText(type->m_sDisplayName);
    m_RLGemDesc->setText(type->m_sDesc);
    return true;
}

// Slots from kEvolveSlot on have their own pair of texts. The label follows canSkillUpgrade and
// the picture follows isSkillLevelup, two separate questions, so one can change without the other.
void PanelCardSkillItem::showUpgradeState(const CardData& card, int slot) {
    const bool canUpgrade = card.canSkillUpgrade(slot, false);
    const char* key = canUpgrade ? "CARD_SKILL_UPGRADE_ENABLE" : "CARD_SKILL_UPGRADE_DISABLE";
    if (slot >= CardData::kEvolveSlot)
        key = canUpgrade ? "CARD_4_SKILL_UPGRADE_ENABLE" : "CARD_4_SKILL_UPGRADE_DISABLE";
    m_LbSkillUpgradeEnable->setText(tr(key));
    m_PicSkillUpgrade->setVisible(card.isSkillLevelup(slot));
}

// An artifact's line has no icon, gem or upgrade text, so its name and description move left from
// x 104 to 24 and its height drops from 280 to 160. Both cases are set in full, since the line may
// have shown the other kind of card before.
void PanelCardSkillItem::arrange(bool isArtifact) {
    constexpr Vector3 kNameBesideIcon{104, 12, 0};
    constexpr Vector3 kNameAlone{24, 12, 0};
    constexpr Vector3 kTextBesideIcon{104, 59, 0};
    constexpr Vector3 kTextAlone{24, 59, 0};
    constexpr float kHeightWithGem = 280;
    constexpr float kHeightAlone = 160;
    m_LbSkillUpgradeEnable->setVisible(!isArtifact);
    m_BtnGem->setVisible(!isArtifact);
    m_PicIcon->setVisible(!isArtifact);
    m_LblName->setPosition(isArtifact ? kNameAlone : kNameBesideIcon);
    m_LblDesc->setPosition(isArtifact ? kTextAlone : kTextBesideIcon);
    setSize(getWidth(), isArtifact ? kHeightAlone : kHeightWithGem, 0);
}

} // namespace qf
