#pragma once

#include "game/common/model/GameDefine.h"
#include "game/common/view/MsgBox.h"
#include "game/equip/model/Equip.h"
#include "game/equip/model/EquipDef.h"
#include "gui/layout/RowList.h"

namespace qf {

class Button;
class ButtonEquip;
class List;
class PanelEquipMountItem;
class RichLabel;
struct MsgBoxEquipFilterEvent;

/// Dresses one position of the worn set: what is worn there, and every item of the bag that fits it.
class MsgBoxEquipMount final : public MsgBox<MsgBoxEquipMount> {
public:
    QF_RTTI(MsgBoxEquipMount, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/equipment_weaponry.ui";
    using Position = E_EQUIPMENT_POS_TYPE_T;

    bool postAttachedFromXml() override;
    /// The filter and the order stay as the player left them.
    void setupUi(Position position);
    void updateUi();
    void onUpdateFilter(const MsgBoxEquipFilterEvent& event);

    Position getPosition() const { return m_position; }

protected:
    void onShow() override;

private:
    void onBtnPrevClicked();
    void onBtnNextClicked();
    void onBtnEquipClicked();
    void onBtnUnmountClicked();
    void onBtnFilterClicked();
    void onBtnForgeClicked();
    /// The worn item, if the tables know it.
    const Equip* getWorn() const;

    RowList<PanelEquipMountItem> m_items;
    List* m_LstEquip = nullptr;
    Button* m_BtnFilter = nullptr;
    RichLabel* m_LblEquipDesc = nullptr;
    ButtonEquip* m_BtnEquip = nullptr;
    Button* m_BtnUnmount = nullptr;
    RichLabel* m_LblEquip = nullptr;
    IWindow* m_Picture1 = nullptr;
    RichLabel* m_LblTitle = nullptr;
    RichLabel* m_LblEquipTag = nullptr;
    RichLabel* m_LblEmpty = nullptr;
    GameDefine::EQUIP_STARS m_stars = GameDefine::EQUIP_STARS::All;
    GameDefine::EQUIP_ORDER m_order = GameDefine::EQUIP_ORDER::QualityDescending;
    Position m_position = Position::Weapon;
};

} // namespace qf
