#pragma once

#include "game/common/view/MsgBox.h"
#include "gui/layout/RowList.h"

namespace qf {

class PanelRebateAdwardItem;

/// Everything that a power fight can give, as the war's table lists it.
class MsgBoxWarPowerFightPreView final : public MsgBox<MsgBoxWarPowerFightPreView> {
public:
    QF_RTTI(MsgBoxWarPowerFightPreView, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/gassen_strong_play.ui";

    bool postAttachedFromXml() override;
    /// The table is read once at loading, so the cells are filled once too.
    void setupUi();

private:
    RowList<PanelRebateAdwardItem> m_cells;
};

} // namespace qf
