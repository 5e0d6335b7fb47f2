/*
 * Returns the twelve message types about dungeon booty. The other LegionCopy messages are listed
 * by guildDungeonMessages, so it takes both lists to cover the dungeon.
 */
#include "protocol/messages/GuildBooty.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes guildBootyMessages() {
    return kMessageTypes<MsgLegionCopyAreaItemReq, MsgLegionCopyAreaItemRes, MsgLegionCopySpoilsApplyReq,
                         MsgLegionCopySpoilsApplyRes, MsgLegionCopySpoilsListReq, MsgLegionCopySpoilsListRes,
                         MsgLegionCopySpoilsAssignReq, MsgLegionCopySpoilsAssignRes, MsgLegionCopyAssignListReq,
                         MsgLegionCopyAssignListRes, MsgLegionCopySelfSpoilsApplyListReq,
                         MsgLegionCopySelfSpoilsApplyList>;
}

} // namespace qf
