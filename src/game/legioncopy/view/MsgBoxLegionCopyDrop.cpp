/*
 * Fills a title and a grid of cells from the booty the handler holds for a dungeon at that moment;
 * it requests nothing and listens to nothing, so later changes appear only after another setupUi.
 */
#include "game/legioncopy/view/MsgBoxLegionCopyDrop.h"

#include "game/legioncopy/model/HandlerLegionCopy.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"

namespace qf {

bool MsgBoxLegionCopyDrop::postAttachedFromXml() {
    m_LblTitle = bind<RichLabel>("m_Panel/m_LblTitle");
    m_cells.bind(*this, "m_GridList/m_PanelReward");
    bindButton("m_BtnClose", &MsgBoxLegionCopyDrop::closeModal);
    return true;
}

void MsgBoxLegionCopyDrop::setupUi(int copyId) {
    const HandlerLegionCopy::LEGIONCOPY_tag* copy = HandlerLegionCopy::getInstance()->getLegionCopyById(copyId);
    // An unknown dungeon blanks the box, so the drops shown before do not remain.
    if (!copy) {
        m_LblTitle->setText("");
        m_cells.clear();
        return;
    }
    m_LblTitle->setText(copy->name);
    m_cells.show(copy->booty, [](ButtonReward& cell, const HandlerLegionCopy::AREAITEM_INFO_tag& item) {
        cell.setData({.type = ERewardItemType{item.rewardType}, .count = 0, .id = item.rewardId, .showCount = false});
    });
}

} // namespace qf
