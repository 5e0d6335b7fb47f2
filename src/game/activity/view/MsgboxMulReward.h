#pragma once

#include "game/activity/model/GamebleConfig.h"
#include "game/common/view/MsgBox.h"
#include "gui/layout/RowList.h"

namespace qf {

class Grid;
class List;
class PanelRebateAdwardItem;
class RichLabel;

/// One block of the multi-reward box: a subtitle over a grid of rewards, two to a row, as tall as its rows.
class MulRewardInfo final : public Panel {
public:
    QF_RTTI(MulRewardInfo, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const GamebleConfig::TS_PREVIEW_INFO_tag& row);
    void updateGridSize();

private:
    RichLabel* m_LblSubTitle = nullptr;
    Grid* m_Grid = nullptr;
    RowList<PanelRebateAdwardItem> m_cells;
    /// The block's height without its grid, as laid out.
    float m_fixedHeight = 0;
};

/// A read-only preview of what can be won: titled blocks of rewards, one a pool.
class MsgboxMulReward final : public MsgBox<MsgboxMulReward> {
public:
    QF_RTTI(MsgboxMulReward, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/activity_rewards_preview.ui";

    using Row = GamebleConfig::TS_PREVIEW_INFO_tag;

    bool postAttachedFromXml() override;
    void setupUi(const std::vector<Row>& rows, std::string_view title);
    /// The row as the only block.
    void setupUi(const Row& row, std::string_view title);
    void updateUi();

private:
    RichLabel* m_LblTitle = nullptr;
    List* m_List = nullptr;
    RowList<MulRewardInfo> m_blocks;
};

} // namespace qf
