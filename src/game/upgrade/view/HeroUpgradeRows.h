#pragma once

#include "gui/controls/Button.h"
#include "gui/core/Panel.h"

// The cards of the hero upgrade's boxes: a skill at one level, a talent, and a talent that a slot may roll.

namespace qf {

class Picture;
class RichLabel;

/// A skill at one of its levels. An unknown skill leaves it as it was.
class PanelHeroSkillItem final : public Panel {
public:
    QF_RTTI(PanelHeroSkillItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(int skillId);

private:
    RichLabel* m_LblName = nullptr;
    Picture* m_PicIcon = nullptr;
    RichLabel* m_LblDesc = nullptr;
    RichLabel* m_LblLevel = nullptr;
};

/// A talent, with its trigger and description; hidden for an unknown one, and for 0.
class PanelHeroTalentItem final : public Panel {
public:
    QF_RTTI(PanelHeroTalentItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(int innateId);

private:
    RichLabel* m_LblName = nullptr;
    Picture* m_PicIcon = nullptr;
    RichLabel* m_LblTrigger = nullptr;
    RichLabel* m_LblDes = nullptr;
};

/// A talent that a slot may roll, with its range of levels. A tap asks for its details.
class PanelTalentView final : public Button {
public:
    QF_RTTI(PanelTalentView, Button);

    bool postAttachedFromXml() override;
    void setupUi(const std::string& name, int minLevel, int maxLevel, int innateId);
    int getDefId() const { return m_innateId; }

private:
    RichLabel* m_LblName = nullptr;
    Picture* m_PicIcon = nullptr;
    int m_innateId = 0;
};

} // namespace qf
