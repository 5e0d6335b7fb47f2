/*
 * Gathers the 23 messages on owning, levelling, equipping, exchanging, selling and locking gems
 * into one list. Their ids lie in four separate ranges, starting at 4430, 4520, 4570 and 5280, so
 * a new message needs its own entry here.
 */
#include "protocol/messages/Gems.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes gemsMessages() {
    return kMessageTypes<MsgQueryMyGmeBagReq, MsgQueryMyGmeBagResult, MsgOneGemUpdate, MsgDeleteGems, MsgGemLevelUpReq,
                         MsgGemLevelUpResult, MsgQueryMyGemEquipReq, MsgQueryMyGemEquipResult, MsgEquipGemsReq,
                         MsgEquipGemsResult, MsgGemEquipUpdate, MsgUnEquipGemsReq, MsgUnEquipGemsResult,
                         MsgQueryGemLibraryReq, MsgQueryGemLibraryResult, MsgQueryGemChipExchangeListReq,
                         MsgQueryGemChipExchangeListResult, MsgGemChipExchangeReq, MsgGemChipExchangeResult,
                         MsgSellGemReq, MsgSellGemResult, MsgLockGemReq, MsgLockGemRes>;
}

} // namespace qf
