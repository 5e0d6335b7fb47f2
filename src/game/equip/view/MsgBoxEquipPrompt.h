#pragma once

#include "game/common/view/MsgBox.h"
#include "game/equip/view/EquipItemCard.h"

namespace qf {

/// Announces a newly made item, and offers to wear it at once.
class MsgBoxEquipPrompt final : public MsgBox<MsgBoxEquipPrompt> {
public:
    QF_RTTI(MsgBoxEquipPrompt, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/equipment_prompt.ui";

    bool postAttachedFromXml() override;
    /// False, and nothing changes, for none.
    bool setupUi(const Equip* item);

protected:
    /// The forge or the combination that made the item is over as well.
    void onClose() override;

private:
    void onBtnReplace();

    EquipItemCard m_card;
    RichLabel* m_RLColor = nullptr;
    int64_t m_equipId = 0;
};

} // namespace qf
