#include "protocol/messages/Quests.h"

#include "base/TimeUtil.h"
#include "protocol/messages/Offers.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/Login.h"

#include <algorithm>

namespace qf {
namespace {

constexpr int16_t kFragmentsPerScroll = 10;
constexpr int16_t kClaimed = -1;
constexpr int64_t kRandomEventSeconds = 2 * 60 * 60;

using Task = MsgDailyTaskUpdateAll::Task;

/// The day's tasks by id: a few finished, most under way, one taken already and one not on today's list.
struct DailyTasks {
    std::array<Task, 18> tasks{{
        {.target = 3, .progress = 1, .exp = 50, .fragments = 2}, // campaign
        {.target = 1, .progress = 0, .exp = 40, .fragments = 2}, // maze
        {.target = 5, .progress = 5, .exp = 30, .fragments = 3}, // friends
        {.target = 2, .progress = 2, .exp = 60, .fragments = 4}, // draws
        {.target = 3, .progress = 0, .exp = 40, .fragments = 2}, // training
        {.target = 5, .progress = 2, .exp = 80, .fragments = 5}, // ladder
        {.target = 3, .progress = kClaimed, .exp = 50, .fragments = 3},
        {.target = 1, .progress = 0, .exp = 60, .fragments = 3},
        {.target = 1, .progress = 0, .exp = 60, .fragments = 3},
        {.target = 2, .progress = 0, .exp = 70, .fragments = 4},
        {.target = 1, .progress = 0, .exp = 90, .fragments = 5},
        {.target = 1, .progress = 0, .exp = 40, .fragments = 2},
        {.target = 3, .progress = 0, .exp = 60, .fragments = 3},
        {.target = 1, .progress = 0, .exp = 60, .fragments = 3},
        {.target = 1, .progress = 0, .exp = 80, .fragments = 4},
        {.target = 2, .progress = 0, .exp = 50, .fragments = 3},
        {.target = 2, .progress = 0, .exp = 50, .fragments = 3},
        {.target = 0, .progress = 0, .exp = 0, .fragments = 0},
    }};
};

void pushTasks(Session& session, const DailyTasks& day) {
    MsgDailyTaskUpdateAll message;
    message.tasks = day.tasks;
    session.send(message);
}

/// A running sale on shop goods. It comes quietly, so that no box stands over the lobby at each start.
MsgRandomEventInfo randomEvent() {
    MsgRandomEventInfo event;
    event.endTime = static_cast<int32_t>(TimeUtil::getNowTimeStamp() + kRandomEventSeconds);
    event.eventType = 2;
    event.value = 1;
    event.discount = 80;
    event.silent = true;
    return event;
}

int64_t fragmentsOf(SandboxPlayer& player) {
    return player.properties[PlayerProperty::AssistantDebris];
}

} // namespace

void answerQuests(Sandbox& sandbox) {
    const auto day = [&sandbox]() -> DailyTasks& { return playerOf(sandbox).state<DailyTasks>(); };
    whenPlayerEnters(sandbox, [day](Session& session) {
        pushTasks(session, day());
        MsgExchangeScrollNeedFragments need;
        need.fragmentsPerScroll = kFragmentsPerScroll;
        session.send(need);
    });

    MessageServer& server = sandbox.messages();
    // A task that is not finished, or taken already, earns nothing, and the player gets the day's state again.
    server.on([&sandbox, day](Session& session, const MsgRequestFetchDailyTaskAwards& request) {
        const bool isKnown = request.taskId >= 0 && request.taskId < static_cast<int32_t>(day().tasks.size());
        Task* task = isKnown ? &day().tasks[static_cast<size_t>(request.taskId)] : nullptr;
        if (!task || task->target == 0 || task->progress < task->target) {
            session.send(MsgFetchDailyTaskAwards{});
            return pushTasks(session, day());
        }
        task->progress = kClaimed;
        SandboxPlayer& player = playerOf(sandbox);
        player.gainExp(session, task->exp);
        player.setProperty(session, PlayerProperty::AssistantDebris, fragmentsOf(player) + task->fragments);
        MsgFetchDailyTaskAwards answer;
        answer.exp = task->exp;
        answer.fragments = task->fragments;
        session.send(answer);
    });
    server.on([&sandbox](Session& session, const MsgExchangeScroll&) {
        SandboxPlayer& player = playerOf(sandbox);
        MsgExchangeScrollRs answer;
        answer.scrolls = static_cast<int16_t>(fragmentsOf(player) / kFragmentsPerScroll);
        if (answer.scrolls > 0) {
            player.setProperty(session, PlayerProperty::AssistantDebris,
                               fragmentsOf(player) - answer.scrolls * kFragmentsPerScroll);
            player.earn(session, money_type::Scroll, answer.scrolls);
        }
        session.send(answer);
    });
    server.on([](Session& session, const MsgRandomEventReq&) { session.send(randomEvent()); });
}

} // namespace qf
