#include "protocol/messages/Welfare.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes welfareMessages() {
    return kMessageTypes<MsgReqBoonInfo, MsgBoonInfo, MsgReqGetBoon, MsgSysEnergyInfoReq, MsgSysEnergyInfoRes,
                         MsgTakeSysEnergyReq, MsgTakeSysEnergyRes, MsgMoneyTreeInfoReq, MsgMoneyTreeInfoRes,
                         MsgMoneyTreeShakeReq, MsgMoneyTreeShakeRes, MsgMoneyTreeBroadcast, MsgUseVipExperience,
                         MsgUseVipExperienceRes, MsgSignInReq, MsgSignInRes, MsgSignInConfig, MsgSignInCount,
                         MsgAwardsInfo>;
}

} // namespace qf
