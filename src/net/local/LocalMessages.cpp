/*
 * Splits the local messages into two lists by whether an incoming frame may create them.
 * MsgRegistry's constructor reads the first, which lets decodeFrame build those types by id.
 */
#include "net/local/LocalMessages.h"

#include "net/local/AccountMessages.h"
#include "net/local/ApplicationMessages.h"
#include "net/local/LoaderMessages.h"
#include "net/local/NotificationMessages.h"
#include "net/local/ServiceMessages.h"
#include "net/local/StoreMessages.h"
#include "protocol/codec/Codec.h"

namespace qf {

// A type missing from the registry's lists still decodes, but to a MsgUnknown: its body stays
// unread and is logged as left over.
MessageTypes localMessages() {
    return kMessageTypes<
        MsgLocFileLoader, MsgLocHttpLoader, MsgLocShowView, MsgLocPlatformLoginRequest, MsgLocPlatformLoginResponse,
        MsgLocExitGame, MsgLocRestartGame, MsgLocAuthRequest, MsgLocAuthResponse, MsgLocChargeRequest,
        MsgLocChargeResponse, MsgLocSendingIoRequest, MsgLocSendingIoResponse, MsgSendEmail, MsgNotEmailTool,
        MsgLocNoticeView, MsgLocActivityView, MsgLocRoleInfo, MsgLocLoginDay, MsgLocUpdateRequest, MsgLocPushService,
        MsgLocPushSetting, MsgLocPlatformShareRequest, MsgLocPlatformShareResponse, MsgLocPlatformCopy,
        MsgTapjoyActionComplete, MsgLocPayMyCard, MsgLocLinkLiveSupport, MsgLocLinkLiveSupportRet, MsgLocAction,
        MsgLocActionRes, MsgLocCheckPackageInstalledRequest, MsgLocCheckPackageInstalledResponse,
        MsgLocUpdateWytSessionRes, MsgLocUpdateWytSessionRet, MsgLocOpenFykRes>;
}

// Not read by MsgRegistry's constructor; adding it there would let an incoming frame create this
// message.
MessageTypes outboundOnlyLocalMessages() {
    return kMessageTypes<MsgLocShowActivityCloseBtn>;
}

} // namespace qf
