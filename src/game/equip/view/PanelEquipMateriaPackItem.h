#pragma once

#include "game/equip/model/EquipMateria.h"
#include "game/equip/view/MateriaHead.h"
#include "gui/actions/ActionMgr.h"
#include "gui/core/Panel.h"

namespace qf {

class Button;
class Picture;
struct Equip;

/// One cell of the storage box: a materia with its count and an arrow when it can be ascended, or an item of
/// equipment with its worn and locked marks. A tap opens the ascend box or the item's details.
class PanelEquipMateriaPackItem final : public Panel {
public:
    QF_RTTI(PanelEquipMateriaPackItem, Panel);
    QF_COPIED_FROM_LAYOUT_STATE(PanelEquipMateriaPackItem);

    ~PanelEquipMateriaPackItem() override;

    bool postAttachedFromXml() override;
    void setupUi(int index, const EquipMateria& materia);
    /// Null shows nothing new.
    void setupUi(int index, const Equip* item);

    void playArrowAction();
    void stopArrowAction();
    int getIndex() const { return m_index; }

private:
    void onBtnEquipClick();
    void onBtnEquipMaterialClick();
    void connect(void (PanelEquipMateriaPackItem::*onClick)());

    MateriaHead m_head;
    Button* m_BtnComon = nullptr;
    Picture* m_PicUp = nullptr;
    Picture* m_PicSelect = nullptr;
    Picture* m_PicLock = nullptr;
    EquipMateria m_materia;
    int64_t m_equipId = 0;
    int m_index = -1;
    const ActionId m_arrowAction = ActionMgr::genId();
    bool m_isArrowRunning = false;
};

} // namespace qf
