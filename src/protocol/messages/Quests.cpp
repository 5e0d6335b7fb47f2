/*
 * Gathers the message types of the quests, achievements, daily tasks and scroll exchange into one
 * list.
 */
#include "protocol/messages/Quests.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes questsMessages() {
    // A message struct added to the header must be named here as well, or the list that callers
    // get will lack it.
    return kMessageTypes<MsgQueryDailyQuestList, MsgQueryDailyQuestListResult, MsgTakeDailyQuestReq,
                         MsgTakeDailyQuestResult, MsgNotifyNewDailyQuest, MsgQueryAchieveListReq,
                         MsgQueryAchieveListResult, MsgTakeAchieveRewardReq, MsgTakeAchieveRewardResult,
                         MsgNotifyAchieveCompleted, MsgUpdateAchieveStat, MsgDailyTaskUpdateAll, MsgDailyTaskUpdateOne,
                         MsgRequestFetchDailyTaskAwards, MsgFetchDailyTaskAwards, MsgExchangeScroll,
                         MsgExchangeScrollRs, MsgExchangeScrollNeedFragments>;
}

} // namespace qf
