#pragma once

#include "game/cards/model/CardData.h"
#include "gui/core/Panel.h"

namespace qf {

class Picture;
class RichLabel;

/// One of a card's skills, with the gem that strengthens it or would.
class PanelCardSkillItem : public Panel {
public:
    QF_RTTI(PanelCardSkillItem, Panel);

    bool postAttachedFromXml() override;
    /// A slot whose skill is unknown hides the line.
    void setupUi(const CardData& card, int slot);

    // Each is false if there is nothing to show.
    bool setupGem(const GemConfig::GemDef* def);
    bool setupGem(const GemConfig::GemType* type);

private:
    struct Texts {
        std::string name;
        std::string description;
        std::string icon;
        std::string inheritance;
    };

    static Texts describeEssence(const CardData& card, int skillTypeId);
    static Texts describeSkill(int skillId);

    /// The gem that is set; or else, gray, the type that would suit.
    void showGem(const Gem* gem, const GemConfig::GemType* suitingType);
    void showUpgradeState(const CardData& card, int slot);
    void arrange(bool isArtifact);

    Picture* m_PicIcon = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblInheritDes = nullptr;
    RichLabel* m_LblDesc = nullptr;
    IWindow* m_BtnGem = nullptr;
    Picture* m_PicGem = nullptr;
    RichLabel* m_RLGemName = nullptr;
    RichLabel* m_RLGemDesc = nullptr;
    RichLabel* m_RLNoGem = nullptr;
    RichLabel* m_LblGemLevel = nullptr;
    RichLabel* m_LbSkillUpgradeEnable = nullptr;
    Picture* m_PicSkillUpgrade = nullptr;
};

} // namespace qf
