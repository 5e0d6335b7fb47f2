/*
 * Lists the player message types, and packs keyed value lists into the byte block of MsgConfig and
 * takes them out again. The push and the pop share one layout, the key and then its values.
 */
#include "protocol/messages/Player.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes playerMessages() {
    return kMessageTypes<MsgPlayerInfo, MsgPlayerConfig, MsgPlayerProp, MsgOpenFaceId, MsgSetFace, MsgGetCourseInfo,
                         MsgCourseInfo, MsgAddCourse, MsgAddCourseRes, MsgChgUserName, MsgChgUserNameRes,
                         MsgSelectUserSex, MsgSelectUserSexRes, MsgLoginDay, MsgGetClientPushConfigReq,
                         MsgGetClientPushConfigResult>;
}

bool MsgConfig::PushComStruct(int32_t key, std::span<const CONFIG_KEY_VAL> values) {
    StreamWriter entry;
    wire::Writer{entry}(key, std::vector(values.begin(), values.end()));
    // The entry is encoded apart first, so its size is known: with 1,980 bytes held, 4 more fit, 5
    // do not.
    if (entries.size() + entry.getLength() > kMaxPushedSize)
        return false;
    entries.insert(entries.end(), entry.getBytes().begin(), entry.getBytes().end());
    ++entryCount;
    return true;
}

bool MsgConfig::PopComStruct(StreamReader& reader, int32_t& key, std::vector<CONFIG_KEY_VAL>& values) {
    std::pair<int32_t, std::vector<CONFIG_KEY_VAL>> entry;
    wire::Reader io(reader.getBuffer(), reader.getSize());
    io(entry);
    if (io.hasEnded())
        return false;
    // Only here does the caller's reader move, past this entry alone, so the next call finds the
    // next one.
    reader.skip(static_cast<size_t>(io.getPosition() - reader.getBuffer()));
    key = entry.first;
    values = std::move(entry.second);
    return true;
}

} // namespace qf
