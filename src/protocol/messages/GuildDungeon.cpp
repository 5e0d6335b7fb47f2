/*
 * Returns the message types for opening, viewing and fighting the guild dungeon. Ids 4108 to 4117,
 * 4127 and 4128 lie between them but belong to guildBootyMessages, and 4129 to 4132 to
 * guildMessages, so a gap in the numbers here is not a free id.
 */
#include "protocol/messages/GuildDungeon.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes guildDungeonMessages() {
    return kMessageTypes<MsgLegionCopyOpenReq, MsgLegionCopyOpenRes, MsgLegionCopyInfoReq, MsgLegionCopyInfo,
                         MsgLegionCopyAreaInfoReq, MsgLegionCopyAreaInfo, MsgLegionCopyAreaHurtsReq,
                         MsgLegionCopyAreaHurtsRes, MsgLegionCopyMonsterInfoReq, MsgLegionCopyMonsterInfoRes,
                         MsgLegionCopyFightReq, MsgLegionCopyFightRes, MsgLegionCopyCfgReq, MsgLegionCopyCfgRes,
                         MsgLegionCopyFightResultRes, MsgLegionCopyPlayerInfoReq, MsgLegionCopyPlayerInfo,
                         MsgLegionCopyBuyFightCountReq, MsgLegionCopyBuyFightCountRes>;
}

} // namespace qf
