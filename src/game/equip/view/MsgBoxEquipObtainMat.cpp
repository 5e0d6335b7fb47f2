/*
 * Fills a fixed set of slots from a list of materia definition ids and prints the length of that
 * list. The slots are bound once; each later setup shows or hides all of them, so nothing is left
 * over from the result before.
 */
#include "game/equip/view/MsgBoxEquipObtainMat.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {

void MsgBoxEquipObtainMat::ObtainMat::setVisible(bool visible) const {
    // The casts give the braces one element type; the differing pointer types would not form a
    // list without them.
    for (IWindow* window :
         {static_cast<IWindow*>(face.icon), static_cast<IWindow*>(name), button, static_cast<IWindow*>(count),
          static_cast<IWindow*>(face.advance), static_cast<IWindow*>(face.quality)})
        window->setVisible(visible);
}

bool MsgBoxEquipObtainMat::postAttachedFromXml() {
    bindButton("m_PicBg/m_BtnOK", &MsgBoxEquipObtainMat::closeModal);
    bindButton("m_PicBg/m_BtnClose", &MsgBoxEquipObtainMat::closeModal);
    m_RLAmount = bind<RichLabel>("m_RLAmount");
    for (int index = 0; ObtainMat & slot : m_slots) {
        slot.button = bind(formatText("m_PicBg/m_BtnMat#0", index));
        slot.face.bind(*slot.button);
        slot.name = bind<RichLabel>(formatText("m_RLName#0", index));
        slot.count = bind<RichLabel>(formatText("m_RLNum#0", index));
        ++index;
    }
    return true;
}

bool MsgBoxEquipObtainMat::setupUi(const std::vector<int>& materiaDefIds) {
    for (size_t index = 0; index < m_slots.size(); ++index) {
        const ObtainMat& slot = m_slots[index];
        EquipMateria materia;
        // The index is tested first, so the list is not read past its end. With three ids both
        // slots fill and the amount still reads 3.
        const bool shown = index < materiaDefIds.size() && materia.initWithEquipMateriaDefId(materiaDefIds[index]);
        slot.setVisible(shown);
        if (!shown)
            continue;
        slot.face.show(materia);
        slot.name->setText(materia.type->name);
    }
    m_RLAmount->setText(trMarkup("EQUIP_OBTAIN_AMOUNT_#0", materiaDefIds.size()));
    return true;
}

} // namespace qf
