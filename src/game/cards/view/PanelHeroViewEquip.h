#pragma once

#include "gui/core/Panel.h"
#include "gui/layout/RowList.h"

namespace qf {

class HeroData;
class List;
class PanelEquipPropertyItem;
class PanelHeroViewEquipSkillItem;

/// The hero view's page of what equipment gives: a section of skills, then one of attributes.
class PanelHeroViewEquip final : public Panel {
public:
    QF_RTTI(PanelHeroViewEquip, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const HeroData& hero);

private:
    List* m_LstEquipSkillAndAttr = nullptr;
    IWindow* m_PanelSkill = nullptr;
    IWindow* m_PicEmptySkill = nullptr;
    IWindow* m_PanelAttr = nullptr;
    IWindow* m_PicEmptyAttr = nullptr;
    RowList<PanelHeroViewEquipSkillItem> m_skills;
    RowList<PanelEquipPropertyItem> m_attributes;
};

} // namespace qf
