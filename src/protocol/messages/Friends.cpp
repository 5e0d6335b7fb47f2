/*
 * Names the message types of the friends screen, ids 3130 to 3153 without a gap, in the order of
 * their ids. A new message has to be declared in the header and added to this list to be among the
 * types returned.
 */
#include "protocol/messages/Friends.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes friendsMessages() {
    return kMessageTypes<MsgQueryFriendListReq, MsgQueryFriendlistResult, MsgSendGiftReq, MsgSendGiftResult,
                         MsgTakeGiftReq, MsgTakeGiftResult, MsgQueryFriendAppList, MsgQueryFriendAppListResult,
                         MsgApproveAppReq, MsgApproveAppResult, MsgDeleteAppReq, MsgDeleteAppResult,
                         MsgGetFriendDetailReq, MsgGetFriendDetailResult, MsgDeleteAFriendReq, MsgDeleteAFriendResult,
                         MsgFightWithFriendReq, MsgSearchFriendInConReq, MsgFreeSeachFriendReq, MsgSearchFriendResult,
                         MsgApplyForFriend, MsgApplyForFriendResult, MsgFriendConfig, MsgNewFriendApplyNotify>;
}

} // namespace qf
