#pragma once

// One skill with its icon and name. The layouts ui/cards/skill_item.ui and skill_progress.ui are ready as templates.

#include "game/common/model/SkillConfig.h"
#include "gui/actions/IAction.h"
#include "gui/core/Panel.h"

namespace qf {

class Picture;
class ProgressBarH;
class RichLabel;

/// The description is its tip.
class SkillItemBase : public Panel {
public:
    QF_RTTI(SkillItemBase, Panel);

    static constexpr int kNoSkill = -1;

    bool postAttachedFromXml() override;

    /// An unknown skill leaves it blank.
    void setSKillId(int skillId);
    int getSkillId() const { return m_skillId; }

    virtual void reset();
    virtual void setName(std::string_view name, std::string_view tip);
    virtual void setIcon(std::string_view pieceId);

protected:
    virtual void setupSkillInfo(const SkillConfig::SKILL_DEF_tag& /*skill*/) {}

    Picture* m_PicIcon = nullptr;
    RichLabel* m_LblName = nullptr;

private:
    int m_skillId = kNoSkill;
};

/// A card's skill slot, which may not have opened yet.
class SkillItem : public SkillItemBase {
public:
    QF_RTTI(SkillItem, SkillItemBase);

    bool postAttachedFromXml() override;
    void reset() override;
    void setName(std::string_view name, std::string_view tip) override;

    /// Despite the names, true is the look of an open slot.
    void setIconGray(bool isOpen);
    bool isIconGray() const;
    void setUnlockLevel(int level);

    /// Plays the icon's own action: after a short while, or at once.
    void setSkillItemAction();
    void setIconAction();

private:
    RichLabel* m_LblName1 = nullptr;
    RichLabel* m_LblLock = nullptr;
    ActionPtr m_delay;
    ActionPtr m_iconAction;
};

/// A skill that may be inherited, with the card's proficiency in it.
class SkillItemWithProgress : public SkillItemBase {
public:
    QF_RTTI(SkillItemWithProgress, SkillItemBase);

    bool postAttachedFromXml() override;
    /// From 0 to 1.
    void setPogress(float fraction);

protected:
    void setupSkillInfo(const SkillConfig::SKILL_DEF_tag& skill) override;

private:
    ProgressBarH* m_ProgressSkill = nullptr;
    RichLabel* m_LblPercent = nullptr;
};

} // namespace qf
