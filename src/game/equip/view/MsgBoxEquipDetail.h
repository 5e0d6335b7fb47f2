#pragma once

#include "game/common/view/MsgBox.h"
#include "game/equip/view/EquipItemCard.h"

namespace qf {

class Button;
class ToggleButton;

/// One item of the bag, with its lock and the ways to wear, take apart or combine it.
class MsgBoxEquipDetail final : public MsgBox<MsgBoxEquipDetail> {
public:
    QF_RTTI(MsgBoxEquipDetail, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/equipment_detail.ui";

    bool postAttachedFromXml() override;
    /// False, and nothing changes, for none.
    bool setupUi(const Equip* item);

protected:
    void onShow() override;

private:
    void onDataUpdate();
    void onBtnUnequip();
    void onBtnDecompose();
    void onBtnComposite();
    void onBtnToggleBtnLockClicked();
    /// Hands the item on, taking it off first with the player's leave.
    void handOver(std::string_view question, bool (*open)(const Equip& item));

    EquipItemCard m_card;
    Button* m_BtnDecompose = nullptr;
    Button* m_BtnUnequip = nullptr;
    Button* m_BtnComposite = nullptr;
    ToggleButton* m_ToggleBtnLock = nullptr;
    int64_t m_equipId = 0;
};

} // namespace qf
