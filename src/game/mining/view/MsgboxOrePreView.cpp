/*
 * Fills a grid with the rewards an entrance may give, leaving out the count for certain kinds.
 */
#include "game/mining/view/MsgboxOrePreView.h"

#include "game/activity/view/PanelRebateAdwardItem.h"
#include "gui/controls/Button.h"

#include <algorithm>

namespace qf {
namespace {

/// Rewards of these kinds show no count.
bool showsCount(ERewardItemType kind) {
    // Compared as plain numbers: kind 38 is found and gives false, while kind 36 is not and gives
    // true.
    constexpr std::array kUncounted{37, 38, 39};
    return std::ranges::find(kUncounted, static_cast<int32_t>(kind)) == kUncounted.end();
}

} // namespace

bool MsgboxOrePreView::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgboxOrePreView::closeModal);
    m_cells.bind(*this, "m_GridAdwards/m_PanelAdwardItem");
    return true;
}

void MsgboxOrePreView::setupUi(MINE::ENTRANCE_TYPE_DEF entrance) {
    const std::vector<RewardItem>* group = HandlerOre::getInstance()->getOreRewardPreView(entrance);
    // A null group means that the entrance has no preview, so the cells of the last one are
    // cleared.
    if (!group)
        return m_cells.clear();
    m_cells.fit(group->size());
    for (size_t i = 0; i < group->size(); ++i)
        m_cells[i].setupUi((*group)[i], showsCount((*group)[i].kind));
}

} // namespace qf
