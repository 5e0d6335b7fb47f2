/*
 * Shows one material cell: the id given to setMaterId feeds the count label, which also supplies
 * the tip of the whole cell, and picks the picture of the icon.
 */
#include "game/upgrade/view/PanelDungeonMaterItem.h"

#include "game/common/model/RewardFaces.h"
#include "game/common/view/DataSourceLabel.h"
#include "gui/controls/Picture.h"

namespace qf {

bool PanelDungeonMaterItem::postAttachedFromXml() {
    m_PicIcon = bind<Picture>("m_PicIcon");
    m_LblCount = bind<DataSourceLabel>("m_LblCount");
    m_LblCount->setNeedStyle(DataSourceLabel::TYPE_NEED_COUNT::OwnedOverNeeded);
    return true;
}

void PanelDungeonMaterItem::setMaterId(int id) {
    // m_materId starts at 0 and not at kEmpty, so the first kEmpty still gets past this check and
    // blanks the cell.
    if (id == m_materId)
        return;
    m_materId = id;
    m_LblCount->setDataId(id);
    m_LblCount->setVisible(id != kEmpty);
    // An empty cell shows no picture.
    m_PicIcon->setVisible(id != kEmpty);
    if (id == kEmpty) {
        setTip("");
        m_PicIcon->setTip("");
        return;
    }
    // The tip is read back from the label, so setDataId has to come before this.
    m_PicIcon->setTip(m_LblCount->getTip());
    setTip(m_LblCount->getTip());
    if (const auto material = RewardFaces::getInstance()->findSupplied(ERewardItemType::DungeonMaterial, id))
        m_PicIcon->setPieceInfo(material->icon);
}

void PanelDungeonMaterItem::setNeedCount(int count) {
    m_LblCount->setNeedCount(count);
    // Set the id first and the count second: setMaterId shows the label for a real id, and a count
    // of 0 hides it again.
    m_LblCount->setVisible(count != 0);
}

void PanelDungeonMaterItem::setAutoUpdate(bool follows) {
    m_LblCount->setAutoUpdate(follows);
}

} // namespace qf
