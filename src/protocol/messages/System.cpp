/*
 * Returns the message types for settings, notices and battle error reports; a new one must be
 * added to the list.
 */
#include "protocol/messages/System.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes systemMessages() {
    return kMessageTypes<MsgOptionItemLimit, MsgOperationActInfoReq, MsgOperationActInfoRes, MsgQueryGlobalConfigReq,
                         MsgQueryGlobalConfigResult, MsgPressureCommand, MsgReportBattleErrorReq,
                         MsgReportBattleErrorResult, MsgSysChat>;
}

} // namespace qf
