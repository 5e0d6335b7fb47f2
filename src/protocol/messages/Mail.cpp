/*
 * Lists the messages of both the mailbox and the reward inbox in one MessageTypes value, so the
 * two are handed over together and not separately.
 */
#include "protocol/messages/Mail.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes mailMessages() {
    return kMessageTypes<MsgMailListRequest, MsgMailListItems, MsgReadAMailRequest, MsgReadAMailResult,
                         MsgGCNotifyHasNewMail, MsgDeleteAMailRequest, MsgDeleteAMailResult, MsgRewardListRequest,
                         MsgRewardListItems, MsgGetARewardRequest, MsgGetARewardResult, MsgGCNotifyHasNewRewardItem,
                         MsgDeleteARewardRequest, MsgDeleteARewardResult>;
}

} // namespace qf
