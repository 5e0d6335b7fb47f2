/*
 * Declares three small, unrelated groups of packets and two notices that only bring rewards. For
 * the online box, the info reply gives the level that the take request names again. For serial
 * codes, the info reply tells which tasks are already rewarded, and a claim sends the task with
 * its code.
 */
#pragma once

// Rewards with no feature of their own: boxes for time online, serial codes from another game, plain notices.

#include "protocol/Message.h"
#include "protocol/records/Common.h"
#include "protocol/records/ExtraAwards.h"

namespace qf {

MessageTypes giveawaysMessages();

// Message gives the id and ExtraAwards the whole body, so a change to that record changes this
// packet.
struct MsgGamebleExDrop : Message<MsgGamebleExDrop, 6867>, ExtraAwards {};

struct MsgOnlineBoxInfoReq : Message<MsgOnlineBoxInfoReq, 6890> {};

struct MsgOnlineBoxInfoRes : Message<MsgOnlineBoxInfoRes, 6891> {
    int32_t boxLevel = 0;
    int32_t onlineSeconds = 0;
    int32_t requiredSeconds = 0;

    void fields(auto& io) { io(boxLevel, onlineSeconds, requiredSeconds); }
};

struct MsgOnlineBoxTakeReq : Message<MsgOnlineBoxTakeReq, 6892> {
    int32_t boxLevel = 0;

    void fields(auto& io) { io(boxLevel); }
};

struct MsgOnlineBoxTakeRes : Message<MsgOnlineBoxTakeRes, 6893> {
    int32_t unused1 = 0;
    int32_t unused2 = 0;

    void fields(auto& io) { io(unused1, unused2); }
};

struct MsgRewardItem : Message<MsgRewardItem, 7060> {
    std::vector<RewardItem> rewards;

    void fields(auto& io) { io(wire::streamList(rewards)); }
};

struct MsgZTRewardReq : Message<MsgZTRewardReq, 7500> {
    int32_t taskId = 0;
    std::string serial;

    void fields(auto& io) { io(taskId, serial); }
};

struct MsgZTRewardRes : Message<MsgZTRewardRes, 7501> {
    // Numbered 0 to 3 in this order; taskId precedes it on the wire, so both must arrive.
    enum class Result : int32_t { Ok = 0, Failed, AlreadyClaimed, WrongSerial };

    int32_t taskId = 0;
    Result result = Result::Ok;

    void fields(auto& io) { io(taskId, result, wire::required); }
};

struct MsgZTRewardInfoReq : Message<MsgZTRewardInfoReq, 7502> {};

struct MsgZTRewardInfoRes : Message<MsgZTRewardInfoRes, 7503> {
    // A mask of 6 (binary 110) marks tasks 1 and 2. With 32 bits, only ids 0 to 31 can be shown.
    int32_t rewardedMask = 0; ///< Bit n stands for the task with id n.

    void fields(auto& io) { io(rewardedMask); }
};

} // namespace qf
