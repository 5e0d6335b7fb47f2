#pragma once

#include "game/cards/view/SkillItem.h"
#include "gui/layout/RowList.h"

namespace qf {

class CardData;
class List;

/// The card view's page of the skills that an evolved card may inherit.
class PanelInheritSkill : public Panel {
public:
    QF_RTTI(PanelInheritSkill, Panel);

    bool postAttachedFromXml() override;
    /// It stays empty until the proficiencies are known, and for good with `skip`.
    void setupUi(const CardData& card, bool skip);
    void reset();

private:
    void onUpdateInheritInfo();

    int m_cardId = 0;
    Subscriptions m_awaited{*this};
    RichLabel* m_LblTitle = nullptr;
    List* m_List = nullptr;
    RowList<SkillItemWithProgress> m_skills;
    IWindow* m_PanelNo4thSkill = nullptr;
};

} // namespace qf
