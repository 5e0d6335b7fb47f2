#pragma once

#include "game/common/view/MsgBox.h"

namespace qf {

class Button;
class RichLabel;

/// A materia that the forge lacks, with the ways to get it: smelting, or ascending the one below it.
class MsgBoxEquipForgePrompt final : public MsgBox<MsgBoxEquipForgePrompt> {
public:
    QF_RTTI(MsgBoxEquipForgePrompt, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/equipment_forging_prompt.ui";

    bool postAttachedFromXml() override;
    bool setupUi(int materiaDefId);

private:
    void onBtnUpgrade();
    void onBtnFlip();

    RichLabel* m_RLDesc = nullptr;
    Button* m_BtnFlip = nullptr;
    Button* m_BtnUpgrade = nullptr;
    int m_materiaDefId = 0;
};

} // namespace qf
