#pragma once

#include "gui/core/Panel.h"

namespace qf {

class Particle;
class PanelSkillUpgrade;
class Picture;
class ProgressBarH;
class RichLabel;
class TabButton;

/// One of a card's four skill slots on the skill tab: the skill, its experience, and what the materials take it to.
class PanelSkillUpgradeItem final : public Panel {
public:
    QF_RTTI(PanelSkillUpgradeItem, Panel);

    bool postAttachedFromXml() override;
    void resetWindowState(uint32_t state) override { Panel::resetWindowState(state | WINDOW_STATE_KEEP_XML); }
    void fetchXmlData(const std::string& xml) override;

    void setData(PanelSkillUpgrade& owner, int slot);
    void setParticle(Particle* particle) { m_particle = particle; }
    void setSelect(bool selected);
    void startParticle();
    void runProgressAction();

    /// Empty, locked and not selectable.
    void reset();
    /// Shows the skill at that experience. True when it can rise further.
    bool reset(int skillId, int exp, bool isUnlocked);
    /// Shows the level that so much more experience takes the slot's skill to.
    void onMaterialChg(int addedExp);

private:
    int slotSkillId() const;
    int slotSkillExp() const;
    int maxLevel() const;

    PanelSkillUpgrade* m_owner = nullptr;
    int m_slot = 0;
    Particle* m_particle = nullptr;
    std::string m_xml;
    /// The layout's colour of the name, for a skill that the card has; a preview is green.
    std::string m_nameStyle;

    Picture* m_PicIcon = nullptr;
    RichLabel* m_LblName = nullptr;
    Picture* m_PicLock = nullptr;
    RichLabel* m_LblPercent = nullptr;
    ProgressBarH* m_PreViewBarHExp = nullptr;
    TabButton* m_TabButton = nullptr;
};

} // namespace qf
