/*
 * Packs one player action into a single local message and sends it through the platform's system
 * interface, keeping no state.
 */
#include "game/common/model/HostActions.h"

#include "platform/system/ISystemUtil.h"

namespace qf {

void tellHostOfAction(MsgLocAction::ACTION_TYPE type, int64_t value, std::string_view text, int64_t secondValue) {
    MsgLocAction action;
    action.type = type;
    action.value = value;
    action.text = text;
    action.secondValue = secondValue;
    ISystemUtil::getInstance()->sendLocalMessage(action);
}

} // namespace qf
