/*
 * Gathers the message types of the forge's materials into one MessageTypes value: ids 6550 to 6571
 * without a gap, and the error message at 6600.
 */
#include "protocol/messages/Materia.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes materiaMessages() {
    // A message struct added to the header joins this list only once it is named here too.
    return kMessageTypes<
        MsgEquipmentMaterialGet, MsgEquipmentMaterial, MsgEquipmentMaterialChange, MsgEquipmentMaterialRPoolGet,
        MsgEquipmentMaterialRPool, MsgEquipmentMaterialRPoolRefresh, MsgEquipmentMaterialRBuyReq,
        MsgEquipmentMaterialRBuyRes, MsgEquipmentMaterialUpdateReq, MsgEquipmentMaterialUpdateRes,
        MsgEquipmentMaterialSmeltInfoReq, MsgEquipmentMaterialSmeltInfoRes, MsgEquipmentMaterialSmeltReq,
        MsgEquipmentMaterialSmeltRes, MsgEquipmentMaterialSmeltBuyReq, MsgEquipmentMaterialSmeltBuyRes,
        MsgEquipmentMaterialSmeltGetReq, MsgEquipmentMaterialSmeltGetRes, MsgEquipmentMaterialSmeltCancelReq,
        MsgEquipmentMaterialSmeltCancelRes, MsgEquipmentMaterialSmeltClearCDReq, MsgEquipmentMaterialSmeltClearCDRes,
        MsgEquipmentMaterialError>;
}

} // namespace qf
