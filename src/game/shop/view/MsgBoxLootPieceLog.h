#pragma once

#include "game/common/view/MsgBox.h"
#include "game/shop/view/LootPieceLogItem.h"
#include "gui/layout/RowList.h"

namespace qf {

class Picture;

/// Who plundered the player, the latest first. It asks for the log each time it shows.
class MsgBoxLootPieceLog final : public MsgBox<MsgBoxLootPieceLog> {
public:
    QF_RTTI(MsgBoxLootPieceLog, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/card_piece_loot_log.ui";

    bool postAttachedFromXml() override;

private:
    void onShow() override;
    void onLootPieceLogList();

    RowList<LootPieceLogItem> m_entries;
    Picture* m_PicNoItemTip = nullptr;
};

} // namespace qf
