/*
 * Fills a grid with the reward items of WarDataConfig's power fight table, one cell each, once the
 * layout is attached.
 */
#include "game/war/view/MsgBoxWarPowerFightPreView.h"

#include "game/activity/view/PanelRebateAdwardItem.h"
#include "game/war/model/WarDataConfig.h"
#include "gui/controls/Button.h"

namespace qf {

bool MsgBoxWarPowerFightPreView::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxWarPowerFightPreView::closeModal);
    m_cells.bind(*this, "m_GridAdwards/m_PanelAdwardItem");
    // Comes after m_cells.bind, because show fills the cells bound there.
    setupUi();
    return true;
}

void MsgBoxWarPowerFightPreView::setupUi() {
    m_cells.show(WarDataConfig::getInstance()->getPowerFightAwards(),
                 [](PanelRebateAdwardItem& cell, const RewardItem& reward) { cell.setupUi(reward, false); });
}

} // namespace qf
