/*
 * Draws one skill slot and reports whether its skill can still rise. It keeps no skill of its own:
 * the skill, its experience and its level cap are read from the owner's card, so the owner has to
 * reload that card before it asks for a redraw. The owner calls reset to show the card's real
 * state and onMaterialChg to show a preview, which goes through the same drawing with a skill and
 * experience worked out ahead. A press on the tab goes back to the owner, which moves the
 * selection.
 */
#include "game/upgrade/view/PanelSkillUpgradeItem.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "base/math/UiMath.h"
#include "game/cards/model/CardData.h"
#include "game/common/model/SkillConfig.h"
#include "game/upgrade/model/HandlerUpgrade.h"
#include "game/upgrade/view/GrowthPanelParts.h"
#include "game/upgrade/view/PanelSkillUpgrade.h"
#include "gui/actions/ActionMgr.h"
#include "gui/animation/Particle.h"
#include "gui/controls/Picture.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/TabButton.h"
#include "gui/style/ColorStyle.h"

namespace qf {
namespace {

constexpr char kPreviewStyle[] = "cs_GreenTxt";
constexpr char kNoPicture[] = "null";
constexpr int kFullBar = 100;

} // namespace

bool PanelSkillUpgradeItem::postAttachedFromXml() {
    m_PicIcon = bind<Picture>("m_PicIcon");
    m_LblName = bind<RichLabel>("m_LblName");
    // Remembered before the first preview can recolour the name, so that reset can return to the
    // layout's colour.
    if (const ColorStyle* style = m_LblName->getTextColorStyle())
        m_nameStyle = style->getId();
    m_PicLock = bind<Picture>("m_PicLock");
    m_LblPercent = bind<RichLabel>("m_PanelCardAtt/m_LblPercent");
    m_PreViewBarHExp = bind<ProgressBarH>("m_PanelCardAtt/m_PreViewBarHExp");
    m_TabButton = bind<TabButton>("m_TabButton");
    // Unchecked before the listener is registered, so this call cannot reach the owner as a
    // choice.
    m_TabButton->setChecked(false);
    m_TabButton->registerEvent(ButtonEvent::BUTTON_CHECKED, this, [this] {
        if (m_owner)
            m_owner->setSelectSkillIdx(m_slot);
    });
    return true;
}

void PanelSkillUpgradeItem::fetchXmlData(const std::string& xml) {
    if (m_xml.empty())
        m_xml = xml;
}

void PanelSkillUpgradeItem::setData(PanelSkillUpgrade& owner, int slot) {
    m_owner = &owner;
    m_slot = slot;
}

void PanelSkillUpgradeItem::setSelect(bool selected) {
    m_TabButton->setChecked(selected);
}

void PanelSkillUpgradeItem::startParticle() {
    if (m_particle)
        m_particle->start();
}

void PanelSkillUpgradeItem::runProgressAction() {
    GrowthPanelParts::flareBar(*m_PreViewBarHExp);
}

void PanelSkillUpgradeItem::reset() {
    m_PicIcon->setPieceInfo(kNoPicture);
    m_LblName->setText("");
    m_PicLock->setVisible(true);
    m_LblPercent->setText("");
    // A value of 0 in the range 0 to 1 draws an empty bar without a range of zero length.
    m_PreViewBarHExp->setProgress(0, 0, 1);
    m_TabButton->setVisible(false);
    setTip("");
}

int PanelSkillUpgradeItem::slotSkillId() const {
    return m_owner ? m_owner->getCardData().getSkillId(m_slot) : CardData::kNoSkill;
}

int PanelSkillUpgradeItem::slotSkillExp() const {
    return m_owner ? m_owner->getCardData().getSkillExp(m_slot) : 0;
}

int PanelSkillUpgradeItem::maxLevel() const {
    // Without an owner the cap is 0, so no skill above level 0 counts as upgradable.
    return m_owner ? m_owner->getCardData().getMaxSkillLevel(m_slot) : 0;
}

bool PanelSkillUpgradeItem::reset(int skillId, int exp, bool isUnlocked) {
    const SkillConfig& skills = *SkillConfig::getInstance();
    const auto* skill = skills.getSkillDef(skillId);
    // A skill without a definition leaves the slot as it was drawn before and counts as not
    // upgradable.
    if (!skill)
        return false;
    const int max = maxLevel();
    m_PicIcon->setPieceInfo(skill->strPieceId());
    m_LblName->setText(skill->name);
    // A preview that reaches another level has another skill id than the card's and turns green;
    // one that only adds experience keeps the layout's colour.
    m_LblName->setTextColorStyle(skillId == slotSkillId() ? m_nameStyle : kPreviewStyle);

    const bool hasNext = skills.getSkillDef(skill->typeId, skill->level + 1) != nullptr;
    // The next level must exist and also lie within the card's cap: at level 3 with a cap of 3 the
    // slot is finished even if level 4 is defined.
    const bool isUpgradable = hasNext && skill->level < max && isUnlocked && skill->expToNextLvl > 0;
    m_PicLock->setVisible(!isUpgradable);
    m_TabButton->setVisible(isUpgradable);

    if (!isUnlocked) {
        m_LblPercent->setText("");
        m_PreViewBarHExp->setProgress(0, 0, 1);
    } else if (hasNext && skill->level < max) {
        m_LblPercent->setText(formatText("#0/#1", exp, skill->expToNextLvl));
        m_PreViewBarHExp->setProgress(exp, 0, skill->expToNextLvl);
    } else {
        m_LblPercent->setText(tr("SKILL_MAX_LEVEL"));
        m_PreViewBarHExp->setProgress(kFullBar, 0, kFullBar);
    }
    setTip(skill->desc);
    setWindowState(WINDOW_STATE_GRAYED, !isUnlocked);
    return isUpgradable;
}

void PanelSkillUpgradeItem::onMaterialChg(int addedExp) {
    const int skillId = slotSkillId();
    if (!SkillConfig::getInstance()->getSkillDef(skillId))
        return;
    // Starts from the card's saved experience, not from the last preview, so repeated calls do not
    // add up: 30 saved and 100 from materials pass 130 however often the list changes.
    const HandlerUpgrade::SkillReach reach = HandlerUpgrade::reachSkill(skillId, slotSkillExp() + addedExp, maxLevel());
    reset(reach.skillId, reach.exp, true);
    // A preview that reaches the cap makes reset show the lock and hide the tab. Both are undone,
    // because the slot itself is still the selected one and its materials are not yet spent.
    m_PicLock->setVisible(false);
    m_TabButton->setVisible(true);
}

} // namespace qf
