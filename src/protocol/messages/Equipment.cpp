/*
 * Collects the message structs for the equipment bag, for what is worn and for forging into the
 * value that equipmentMessages returns. The errors and the locking messages, numbered apart from
 * the rest, belong to the same list.
 */
#include "protocol/messages/Equipment.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes equipmentMessages() {
    return kMessageTypes<MsgEquipmentGetReq, MsgEquipment, MsgEquipmentRefresh, MsgEquipmentDel,
                         MsgEquipmentDressGetReq, MsgEquipmentDress, MsgEquipmentDressChangeReq,
                         MsgEquipmentDressChangeRes, MsgEquipmentForgingLevel, MsgEquipmentForgingDetailReq,
                         MsgEquipmentForgingDetailRes, MsgEquipmentForgingReq, MsgEquipmentForgingRes,
                         MsgEquipmentUpdateReq, MsgEquipmentUpdateRes, MsgEquipmentDecomposeReq,
                         MsgEquipmentDecomposeRes, MsgEquipmentError, MsgEquipmentLock, MsgEquipmentUnLock>;
}

} // namespace qf
