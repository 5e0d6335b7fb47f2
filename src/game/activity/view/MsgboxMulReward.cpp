/*
 * Shows titled blocks of rewards in a scrolling list. MsgboxMulReward fills one MulRewardInfo per
 * row, and each block sizes itself to its own grid before the list is asked to lay the blocks out
 * again.
 */
#include "game/activity/view/MsgboxMulReward.h"

#include "game/activity/view/PanelRebateAdwardItem.h"
#include "gui/controls/Button.h"
#include "gui/controls/Grid.h"
#include "gui/controls/List.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

constexpr size_t kCellsInRow = 2;

} // namespace

bool MulRewardInfo::postAttachedFromXml() {
    m_LblSubTitle = bind<RichLabel>("m_LblSubTitle");
    m_Grid = bind<Grid>("m_Grid");
    m_cells.bind(*this, "m_Grid/m_PanelAdwardItem");
    // Taken before the first fill, while block and grid still have their layout sizes;
    // updateGridSize() adds the height of the rows to it.
    m_fixedHeight = getSize().y - m_Grid->getSize().y;
    return true;
}

void MulRewardInfo::setupUi(const GamebleConfig::TS_PREVIEW_INFO_tag& row) {
    m_cells.show(row.items, [](PanelRebateAdwardItem& cell, const RewardItem& reward) { cell.setupUi(reward, true); });
    m_LblSubTitle->setText(row.title);
    updateGridSize();
}

void MulRewardInfo::updateGridSize() {
    // Rounds up, so 3 rewards in rows of 2 give (3 + 2 - 1) / 2 = 2 rows, and no rewards give 0.
    const size_t rows = (m_cells.size() + kCellsInRow - 1) / kCellsInRow;
    setSize(getSize().x, m_fixedHeight + m_Grid->getGap().y * static_cast<float>(rows), getSize().z);
    m_Grid->requestLayout();
}

bool MsgboxMulReward::postAttachedFromXml() {
    m_LblTitle = bind<RichLabel>("m_LblTitle");
    bindButton("m_BtnClose", &MsgboxMulReward::closeModal);
    m_List = bind<List>("m_List");
    m_blocks.bind(*this, "m_List/m_MulRewardInfo");
    return true;
}

void MsgboxMulReward::setupUi(const std::vector<Row>& rows, std::string_view title) {
    m_LblTitle->setText(title);
    m_blocks.show(rows, &MulRewardInfo::setupUi);
    m_List->requestLayout();
}

void MsgboxMulReward::setupUi(const Row& row, std::string_view title) {
    setupUi(std::vector<Row>{row}, title);
}

void MsgboxMulReward::updateUi() {
    m_List->setScrollPosition(0, 0, 0);
}

} // namespace qf
