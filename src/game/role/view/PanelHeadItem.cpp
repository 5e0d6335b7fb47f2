/*
 * Shows one face as a small picture under a toggle, and passes on the player's choice as an event.
 */
#include "game/role/view/PanelHeadItem.h"

#include "game/cards/view/PictureCard.h"
#include "gui/controls/Button.h"
#include "gui/controls/ToggleButton.h"

namespace qf {

bool PanelHeadItem::postAttachedFromXml() {
    m_PicPiece = bind<PictureCard>("m_PicPiece");
    m_SelectAll = bind<ToggleButton>("m_SelectAll");
    m_SelectAll->registerEvent(ButtonEvent::BUTTON_CHECKED, this, &PanelHeadItem::onChecked);
    return true;
}

void PanelHeadItem::setFaceId(int faceId) {
    m_faceId = faceId;
    m_PicPiece->setHeroInfo(faceId, GameDefine::CARD_SIZE::Small);
}

void PanelHeadItem::setSelected(bool selected) {
    m_SelectAll->setChecked(selected);
}

void PanelHeadItem::onChecked() {
    // Unchecking sends nothing, and neither does a check while the id is still 0, before setFaceId
    // has given the item a face.
    if (m_SelectAll->isChecked() && m_faceId != 0)
        dispatchEvent(PanelHeadItemEvent::FACE_SELECTED);
}

} // namespace qf
