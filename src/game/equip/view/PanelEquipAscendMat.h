#pragma once

#include "base/events/Callback.h"
#include "gui/core/Panel.h"
#include "gui/layout/RowList.h"

#include <set>

namespace qf {

class GridList;
class PanelEquipAscendMatItem;
class RichLabel;
struct Equip;

/// The picker of the ascend box: the spare items that may be combined with the target.
class PanelEquipAscendMat final : public Panel {
public:
    QF_RTTI(PanelEquipAscendMat, Panel);

    bool postAttachedFromXml() override;
    /// Who hears of the pick.
    void setOnPick(const Callback<const Equip&>& onPick) { m_onPick = onPick; }
    /// Lists the target's partners but those already chosen.
    void updateUi(const Equip* target, const std::set<int64_t>& excluded);

private:
    void onBtnItem(PanelEquipAscendMatItem& item);

    Callback<const Equip&> m_onPick;
    RowList<PanelEquipAscendMatItem> m_items;
    GridList* m_GridList = nullptr;
    RichLabel* m_RLTitle = nullptr;
};

} // namespace qf
