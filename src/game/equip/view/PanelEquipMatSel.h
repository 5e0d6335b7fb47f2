#pragma once

#include "gui/core/Panel.h"
#include "gui/layout/RowList.h"

namespace qf {

class GridList;
class PanelEquipMatSelItem;
class RichLabel;
struct EquipDef;

/// The forge's picker: the materia of a slot's kind, or the items that may be given up for the definition.
class PanelEquipMatSel final : public Panel {
public:
    QF_RTTI(PanelEquipMatSel, Panel);

    bool postAttachedFromXml() override;
    /// Every quality of the materia type, owned or not.
    void updateUi(const EquipDef* def, int materiaTypeId);
    /// The spare items that may serve as the base of that definition.
    void updateUi(const EquipDef* def);

private:
    void onBtnItem(PanelEquipMatSelItem& item);
    void pickMissingMateria(int materiaDefId);

    RowList<PanelEquipMatSelItem> m_items;
    GridList* m_GridList = nullptr;
    RichLabel* m_RLTitle = nullptr;
    const EquipDef* m_def = nullptr;
};

} // namespace qf
