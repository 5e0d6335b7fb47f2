/*
 * Draws one pool cell as a list row, with a picture or a multiplier text according to the kind of
 * prize. postAttachedFromXml binds the controls and starts them hidden or cleared. setupUi can
 * then run repeatedly, since it resets the picture, its scale and the multiplier before it fills
 * in the new cell.
 */
#include "game/equip/view/PanelMaterFlopItem.h"

#include "base/Translate.h"
#include "game/equip/model/EquipMateria.h"
#include "game/equip/view/PoolPrize.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "protocol/messages/Materia.h"

namespace qf {
namespace {

constexpr float kCashIconScale = 0.8F;

} // namespace

bool PanelMaterFlopItem::postAttachedFromXml() {
    IWindow& item = *bind<Panel>("m_PlaneItem");
    m_PicReceived = item.bind<Picture>("m_PicReceived");
    m_BtnGamble = item.bind<Button>("m_BtnGamble");
    m_head.bind(*m_BtnGamble);
    m_RLMulti = m_BtnGamble->bind<RichLabel>("m_RLMulti");
    m_PicReceived->setVisible(false);
    m_head.clear();
    m_RLMulti->setVisible(false);
    return true;
}

void PanelMaterFlopItem::setupUi(const UserMaterialPoolCell& cell) {
    m_head.clear();
    m_RLMulti->setVisible(false);
    // Cash shrinks the icon to 0.8, so a row that now shows another kind needs its full size back.
    m_head.icon->setScale(1.0F, 1.0F, 1.0F);
    switch (static_cast<PoolPrize>(cell.kind)) {
    case PoolPrize::Materia: {
        EquipMateria materia;
        materia.initWithEquipMateriaDefId(cell.materiaDefId);
        m_head.show(materia, false);
        m_BtnGamble->setTip(materia.name);
        break;
    }
    // The number itself is the picture here: a count of 3 reads x3, and the head stays cleared.
    case PoolPrize::Multiplier:
        m_BtnGamble->setTip(tr("EQUIP_MATER_FLOP_MULT_TIP_#0", cell.count));
        m_RLMulti->setText(formatText("x#0", cell.count));
        m_RLMulti->setVisible(true);
        break;
    case PoolPrize::Cash:
        m_head.icon->setPieceInfo(kPoolCashIcon);
        m_head.icon->setScale(kCashIconScale, kCashIconScale, 1.0F);
        m_head.icon->setVisible(true);
        m_BtnGamble->setTip(tr("CASH_TIP_#0", cell.count));
        break;
    }
    // A drawn cell holds the number of its card, counted from 1; 0 leaves the mark off.
    m_PicReceived->setVisible(cell.openedSlot > 0);
}

} // namespace qf
