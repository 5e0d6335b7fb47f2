#pragma once

#include "game/cards/view/ButtonReward.h"
#include "game/common/view/MsgBox.h"
#include "gui/layout/RowList.h"

namespace qf {

class RichLabel;

/// What a guild dungeon can drop: its booty catalogue, a cell an item.
class MsgBoxLegionCopyDrop final : public MsgBox<MsgBoxLegionCopyDrop> {
public:
    QF_RTTI(MsgBoxLegionCopyDrop, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/legion_copy_drop.ui";

    bool postAttachedFromXml() override;
    void setupUi(int copyId);

private:
    RichLabel* m_LblTitle = nullptr;
    RowList<ButtonReward> m_cells;
};

} // namespace qf
