#pragma once

#include "gui/controls/Picture.h"
#include "gui/core/Panel.h"

// The rows of the hero view's pages. A skill that the tables lack leaves a row as it was, unless it says otherwise.

namespace qf {

class ProgressBarH;
class RichLabel;

class PanelHeroViewSkill final : public Panel {
public:
    QF_RTTI(PanelHeroViewSkill, Panel);

    struct Entry {
        int skillId = 0;
        int exp = 0;
        /// Above the texts. An awakening skill has its tag there instead.
        std::string line;
        bool isAwakening = false;
    };

    bool postAttachedFromXml() override;
    void setupUi(const Entry& entry);

private:
    Picture* m_PicIcon = nullptr;
    RichLabel* m_LblDesc = nullptr; ///< The name.
    RichLabel* m_LblLevel = nullptr;
    RichLabel* m_LblWhen = nullptr; ///< The description.
    RichLabel* m_LblRace = nullptr;
    ProgressBarH* m_ProgressBarH = nullptr;
    RichLabel* m_LblExp = nullptr;
};

class PanelHeroViewTalent final : public Panel {
public:
    QF_RTTI(PanelHeroViewTalent, Panel);

    bool postAttachedFromXml() override;
    void setupUi(int innateId);

private:
    Picture* m_PicIcon = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblDesc = nullptr; ///< The trigger.
    RichLabel* m_LblWhen = nullptr; ///< The description; optional.
};

/// A skill that equipment gives, as high as its text. An unknown one shows its id.
class PanelHeroViewEquipSkillItem final : public Panel {
public:
    QF_RTTI(PanelHeroViewEquipSkillItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(int skillId);

private:
    RichLabel* m_LblSkillName = nullptr;
    RichLabel* m_LblSkillDesc = nullptr;
};

/// One gain of an awakening level.
class PanelHeroAwakeSkillItem final : public Picture {
public:
    QF_RTTI(PanelHeroAwakeSkillItem, Picture);

    bool postAttachedFromXml() override;
    void setupUi(int skillId);
    void setupHp(int hp, int level);

private:
    RichLabel* m_LblAwakeTitle = nullptr;
    RichLabel* m_LblAwakeDesc = nullptr;
    IWindow* m_Panel = nullptr;
};

} // namespace qf
