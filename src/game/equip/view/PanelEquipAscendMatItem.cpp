/*
 * Binds the parts of one row and fills them from an item, keeping its id for whoever handles the
 * click.
 */
#include "game/equip/view/PanelEquipAscendMatItem.h"

#include "base/Translate.h"
#include "game/equip/model/Equip.h"
#include "gui/controls/RichLabel.h"

namespace qf {

bool PanelEquipAscendMatItem::postAttachedFromXml() {
    m_face.bind(*this);
    m_RLDesc = bind<RichLabel>("m_RLDesc");
    m_PicEquip = bind("m_PicEquip");
    return true;
}

// Both def and type must be set, as they are read untested.
void PanelEquipAscendMatItem::setData(const Equip& item) {
    m_equipId = item.id;
    m_face.show(*item.def);
    m_RLDesc->setText(trMarkup("EQUIP_LEV_#0", item.type->level));
    m_PicEquip->setVisible(item.dressed);
}

} // namespace qf
