#pragma once

#include "game/common/view/MsgBox.h"

namespace qf {

class PanelHeroSkillItem;

/// A hero's skill at its level and at the next; at the last level only the first.
class MsgBoxHeroSkillView final : public MsgBox<MsgBoxHeroSkillView> {
public:
    QF_RTTI(MsgBoxHeroSkillView, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/hero_skills_upgrading_view.ui";

    bool postAttachedFromXml() override;
    /// A hero that the player does not own leaves the box as it was.
    void setupUi(int heroId);

private:
    PanelHeroSkillItem* m_PanelCurrSkill = nullptr;
    PanelHeroSkillItem* m_PanelNewSkill = nullptr;
};

} // namespace qf
