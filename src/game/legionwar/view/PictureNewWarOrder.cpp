/*
 * Turns a troop's side and kind of order into a mark and a word, and maps a troop's state to that
 * kind.
 */
#include "game/legionwar/view/PictureNewWarOrder.h"

#include "base/Translate.h"
#include "gui/controls/RichLabel.h"

namespace qf {

bool PictureNewWarOrder::postAttachedFromXml() {
    m_LblOrder = bind<RichLabel>("m_LblOrder");
    return true;
}

int32_t PictureNewWarOrder::kindOfState(int32_t state) {
    return state == TroopState::Gathering || state == TroopState::MarchingToGather ? kGatherOrder : kPlainOrder;
}

void PictureNewWarOrder::setupUi(E_GUILDWAR_TROOP_TYPE side, int32_t kind) {
    // Picture and word are both cleared, so a reused row keeps nothing of its former order.
    if (side == GUILDWAR_TROOP_NONE) {
        setPieceInfo(nullptr);
        m_LblOrder->setText("");
        return;
    }
    // Any side left here that is not attack is drawn as defence.
    const bool attack = side == GUILDWAR_TROOP_ATTACK;
    setPieceInfo(attack ? "formal_icon_a098" : "formal_icon_a100");
    if (kind == kGatherOrder)
        m_LblOrder->setText(tr(attack ? "LEGION_NEWWAR_MILITARY_C_GATHER_ATK" : "LEGION_NEWWAR_MILITARY_C_GATHER_DEF"));
    else
        m_LblOrder->setText(tr(attack ? "LEGION_NEWWAR_MILITARY_C_ATK" : "LEGION_NEWWAR_MILITARY_C_DEF"));
}

} // namespace qf
