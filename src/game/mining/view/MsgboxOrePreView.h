#pragma once

#include "game/common/view/MsgBox.h"
#include "game/mining/model/HandlerOre.h"
#include "gui/layout/RowList.h"

namespace qf {

class PanelRebateAdwardItem;

/// What an entrance of the mine may give.
class MsgboxOrePreView final : public MsgBox<MsgboxOrePreView> {
public:
    QF_RTTI(MsgboxOrePreView, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/ore_preview.ui";

    bool postAttachedFromXml() override;
    /// An entrance without a preview shows none, not the one shown before.
    void setupUi(MINE::ENTRANCE_TYPE_DEF entrance);

private:
    RowList<PanelRebateAdwardItem> m_cells;
};

} // namespace qf
