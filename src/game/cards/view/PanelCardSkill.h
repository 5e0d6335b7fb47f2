#pragma once

#include "game/cards/view/PanelCardSkillItem.h"
#include "gui/layout/RowList.h"

namespace qf {

class List;
class ProgressBarH;

/// The card view's first page: race, level, progress and skills.
class PanelCardSkill : public Panel {
public:
    QF_RTTI(PanelCardSkill, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const CardData& card);
    void reset() { m_skills.clear(); }

private:
    void showRace(const CardData& card);
    void showProgress(const CardData& card);

    RichLabel* m_LblRace = nullptr;
    RichLabel* m_LblLevel = nullptr;
    ProgressBarH* m_ProgressBarH = nullptr;
    RichLabel* m_LblExp = nullptr;
    RichLabel* m_LblArtifactDesc = nullptr;
    List* m_List = nullptr;
    RowList<PanelCardSkillItem> m_skills;
};

/// A card type's description, for any layout that wants one.
class PanelCardInfo : public Panel {
public:
    QF_RTTI(PanelCardInfo, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const CardData& card);
    void reset();

private:
    RichLabel* m_LblInfoDesc = nullptr;
};

} // namespace qf
