#include "protocol/messages/FactionWarTowers.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes factionWarTowersMessages() {
    return kMessageTypes<MsgBattleTowerGetMyInfoReq, MsgBattleTowerMyInfo, MsgBattleTowerContributeReq,
                         MsgBattleTowerContributeRes, MsgBattleTowerBuyMaterialReq, MsgBattleTowerBuyMaterialRes,
                         MsgBattleTowerGetBattleTowerBuildReq, MsgBattleTowerBattleFieldBuild, MsgBattleTowerGetCfg,
                         MsgBattleTowerCfg, MsgBattleGetLineBuff, MsgBattleLineBuff>;
}

} // namespace qf
