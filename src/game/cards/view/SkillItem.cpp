/*
 * Fills a skill slot from the skill table and plays its icon's animation. `setSKillId` is the way
 * in: it looks the skill up and runs the virtual steps `setName`, `setIcon` and `setupSkillInfo`,
 * which the two derived slots adapt, or `reset` when there is no such skill. The controls are
 * bound in `postAttachedFromXml`, which has to run before the other calls, since they use the
 * pointers unchecked.
 */
#include "game/cards/view/SkillItem.h"

#include "base/Translate.h"
#include "game/common/model/StringUtilEx.h"
#include "gui/actions/Actions.h"
#include "gui/controls/Picture.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

void replay(const ActionPtr& action) {
    if (!action)
        return;
    ActionMgr::getInstance()->playFromStart(*action);
}

} // namespace

bool SkillItemBase::postAttachedFromXml() {
    m_PicIcon = bind<Picture>("m_PicIcon");
    m_LblName = bind<RichLabel>("m_LblName");
    return true;
}

void SkillItemBase::setSKillId(int skillId) {
    const auto* skill = SkillConfig::getInstance()->getSkillDef(skillId);
    if (!skill)
        return reset();
    // The id is stored only once the skill is found; otherwise `reset` puts back `kNoSkill`.
    m_skillId = skillId;
    const std::string description = SkillConfig::getInstance()->getSkillDesc(skillId);
    setName(skill->name, description);
    setTip(description);
    setIcon(skill->strPieceId());
    // This step comes last because an override may undo the ones before it: the slot with progress
    // clears the tip that was just set and gives it to the icon.
    setupSkillInfo(*skill);
}

void SkillItemBase::reset() {
    m_LblName->setText("");
    m_LblName->setTip("");
    m_PicIcon->setVisible(false);
    setTip("");
    m_skillId = kNoSkill;
}

void SkillItemBase::setName(std::string_view name, std::string_view tip) {
    m_LblName->setText(name);
    m_LblName->setTip(tip);
}

void SkillItemBase::setIcon(std::string_view pieceId) {
    // `reset` hides the icon, so a slot that is filled again must show it first.
    m_PicIcon->setVisible(true);
    m_PicIcon->setPieceInfo(pieceId);
}

bool SkillItem::postAttachedFromXml() {
    m_LblName1 = bind<RichLabel>("m_LblName1");
    m_LblLock = bind<RichLabel>("m_LblLock");
    return SkillItemBase::postAttachedFromXml();
}

void SkillItem::reset() {
    SkillItemBase::reset();
    m_LblName1->setVisible(false);
    m_LblLock->setVisible(false);
}

void SkillItem::setName(std::string_view name, std::string_view tip) {
    SkillItemBase::setName(name, tip);
    // The name is written to both labels, because `setIconGray` shows one or the other depending
    // on whether the slot is open.
    m_LblName1->setText(name);
}

void SkillItem::setIconGray(bool isOpen) {
    m_PicIcon->setEnabled(isOpen);
    m_LblName->setVisible(isOpen);
    m_LblName1->setVisible(!isOpen);
    m_LblLock->setVisible(!isOpen);
}

bool SkillItem::isIconGray() const {
    return m_PicIcon->isEnabled();
}

void SkillItem::setUnlockLevel(int level) {
    m_LblLock->setText(tr("SKILL_UNLOCK_LEVEL#0", level));
}

void SkillItem::setSkillItemAction() {
    constexpr float kSeconds = 0.5f;
    // The delay is built and its handler registered once; later calls replay the same action, so
    // the handler does not pile up. When the delay stops, `setIconAction` runs.
    if (!m_delay) {
        m_delay = act::delay(kSeconds);
        m_delay->registerEvent(ActionEvent::ACTION_STOPPED, this, &SkillItem::setIconAction);
    }
    replay(m_delay);
}

void SkillItem::setIconAction() {
    if (!m_iconAction)
        m_iconAction = act::load(m_PicIcon);
    replay(m_iconAction);
}

bool SkillItemWithProgress::postAttachedFromXml() {
    m_ProgressSkill = bind<ProgressBarH>("m_PicProgress/m_ProgressSkill");
    m_LblPercent = bind<RichLabel>("m_PicProgress/m_LblPercent");
    return SkillItemBase::postAttachedFromXml();
}

void SkillItemWithProgress::setupSkillInfo(const SkillConfig::SKILL_DEF_tag& skill) {
    setTip("");
    m_PicIcon->setTip(SkillConfig::getInstance()->getSkillDesc(skill.id));
}

// 0.756 becomes 75.6 for the label, while the bar gets 75, as the cast drops the fraction.
void SkillItemWithProgress::setPogress(float fraction) {
    constexpr int kFull = 100;
    const float percent = fraction * kFull;
    m_LblPercent->setText(formatText("#0/#1%", StringUtilEx::formatPercentStr(percent), kFull));
    m_ProgressSkill->setProgress(static_cast<int>(percent), 0, kFull);
}

} // namespace qf
