/*
 * Describes the messages of three separate reward systems. Quests and achievements arrive as lists
 * of items that carry their own ids, while daily tasks arrive as a fixed array whose index is the
 * id. MsgDailyTaskUpdateOne then changes the progress of one slot, so it needs the full array to
 * have come first to mean anything. The fragments earned from tasks lead on to the scroll messages
 * at the end.
 */
#pragma once

// Daily quests, achievements, and the daily tasks whose fragments are exchanged for scrolls.

#include "protocol/Message.h"
#include "protocol/records/Common.h"

namespace qf {

MessageTypes questsMessages();

struct MsgQueryDailyQuestList : Message<MsgQueryDailyQuestList, 3201> {};

struct MsgQueryDailyQuestListResult : Message<MsgQueryDailyQuestListResult, 3202> {
    // Has no kWireSize, unlike AchieveItem, because the two strings make the length of an item
    // vary.
    struct DailyQuestItem {
        int32_t questId = 0;
        int32_t kind = 0;
        int32_t target = 0;
        int32_t progress = 0;
        int32_t cashReward = 0;
        bool taken = false;
        std::string icon;
        std::string textKey;

        /// A string whose length the body cannot hold stays empty, and reading goes on after its length.
        void fields(auto& io) {
            io(questId, kind, target, progress, cashReward, taken, wire::looseText(icon), wire::looseText(textKey));
        }
    };

    std::vector<DailyQuestItem> quests;

    void fields(auto& io) { io(wire::shortList(quests)); }
};

struct MsgTakeDailyQuestReq : Message<MsgTakeDailyQuestReq, 3203> {
    int32_t questId = 0;

    void fields(auto& io) { io(questId); }
};

struct MsgTakeDailyQuestResult : Message<MsgTakeDailyQuestResult, 3204> {
    int32_t questId = 0;

    void fields(auto& io) { io(questId); }
};

struct MsgNotifyNewDailyQuest : Message<MsgNotifyNewDailyQuest, 3205> {};

struct MsgQueryAchieveListReq : Message<MsgQueryAchieveListReq, 3206> {};

struct MsgQueryAchieveListResult : Message<MsgQueryAchieveListResult, 3207> {
    struct AchieveItem {
        // Three 4-byte numbers, 3 * 4 = 12; keep it in step with fields.
        static constexpr size_t kWireSize = 12;

        int32_t achieveId = 0;
        int32_t state = 0; ///< 1 while its reward waits.
        int32_t progress = 0;

        void fields(auto& io) { io(achieveId, state, progress); }
    };

    // Goes ahead of the items and starts as First, so a message left as constructed counts as a
    // first batch.
    BatchMarker marker = BatchMarker::First;
    std::vector<AchieveItem> achievements;

    void fields(auto& io) { io(marker, achievements); }
};

struct MsgTakeAchieveRewardReq : Message<MsgTakeAchieveRewardReq, 3208> {
    int32_t achieveId = 0;

    void fields(auto& io) { io(achieveId); }
};

struct MsgTakeAchieveRewardResult : Message<MsgTakeAchieveRewardResult, 3209> {
    int32_t achieveId = 0; ///< 0 if nothing was taken.

    void fields(auto& io) { io(achieveId); }
};

struct MsgNotifyAchieveCompleted : Message<MsgNotifyAchieveCompleted, 3210> {
    int32_t achieveId = 0;

    void fields(auto& io) { io(achieveId); }
};

struct MsgUpdateAchieveStat : Message<MsgUpdateAchieveStat, 3211> {
    std::array<int32_t, 2> unused{};

    void fields(auto& io) { io(unused); }
};

// Lies outside the ids 0 to 17 that index MsgDailyTaskUpdateAll::tasks. A 0 could not stand for no
// task, since it is a real slot.
inline constexpr int32_t kNoDailyTask = -1;

struct MsgDailyTaskUpdateAll : Message<MsgDailyTaskUpdateAll, 3225> {
    struct Task {
        // Two 2-byte and two 4-byte numbers: 2 + 2 + 4 + 4 = 12.
        static constexpr size_t kWireSize = 12;

        int16_t target = 0;   ///< 0 if the task is not on today.
        // A taken task is still below its target, so progress < target alone would show it as
        // unfinished; check for -1 first.
        int16_t progress = 0; ///< -1 once its reward has been taken.
        int32_t exp = 0;
        int32_t fragments = 0;

        void fields(auto& io) { io(target, progress, exp, fragments); }
    };

    std::array<Task, 18> tasks{}; ///< By task id.

    // The size given is that of the whole array, 18 * 12 = 216 bytes.
    void fields(auto& io) { io(wire::mayEnd(tasks.size() * Task::kWireSize), tasks); }
};

struct MsgDailyTaskUpdateOne : Message<MsgDailyTaskUpdateOne, 3226> {
    // Check it against 0 to 17 before using it as an index, for the default is -1.
    int32_t taskId = kNoDailyTask;
    int16_t progress = 0;

    void fields(auto& io) { io(taskId, progress); }
};

struct MsgRequestFetchDailyTaskAwards : Message<MsgRequestFetchDailyTaskAwards, 3227> {
    int32_t taskId = kNoDailyTask;

    void fields(auto& io) { io(taskId); }
};

struct MsgFetchDailyTaskAwards : Message<MsgFetchDailyTaskAwards, 3228> {
    int32_t exp = 0;
    int32_t fragments = 0;

    void fields(auto& io) { io(exp, fragments); }
};

struct MsgExchangeScroll : Message<MsgExchangeScroll, 3229> {};

struct MsgExchangeScrollRs : Message<MsgExchangeScrollRs, 3230> {
    int16_t scrolls = 0;

    void fields(auto& io) { io(scrolls); }
};

struct MsgExchangeScrollNeedFragments : Message<MsgExchangeScrollNeedFragments, 3231> {
    // 0 until a value arrives, so check it before dividing a fragment count by it.
    int16_t fragmentsPerScroll = 0;

    void fields(auto& io) { io(fragmentsPerScroll); }
};

} // namespace qf
