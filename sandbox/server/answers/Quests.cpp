/*
 * Keeps each player's daily tasks, achievements and quests, plus one random event for the sandbox,
 * and answers the messages that show or claim them. answerQuests hooks into player creation,
 * player entry and the message server; the handlers then look up the current player's state at
 * each message. Gameplay code elsewhere reports deeds through the count functions, which move
 * progress up to a target and may notify the client. Rewards are paid when a claim message
 * arrives, and the claim is recorded in the same state, so a repeat pays nothing. Random event
 * prices are worked out on request from the event's end time and percentage.
 */
#include "sandbox/server/answers/Quests.h"

#include "base/TimeUtil.h"
#include "protocol/messages/Offers.h"
#include "protocol/messages/Quests.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/Login.h"

#include <algorithm>

namespace qf {
namespace {

// Sent to the client on entry and used again as the divisor of the exchange, so both sides reckon
// with one number.
constexpr int16_t kFragmentsPerScroll = 10;
// Stands in a task's progress in place of a count. Being below any positive target, it also makes
// a second claim fail the ordinary progress check.
constexpr int16_t kClaimed = -1;
constexpr int64_t kRandomEventSeconds = 2 * 60 * 60;

using Task = MsgDailyTaskUpdateAll::Task;

/// The day's tasks by id: a few finished, most under way, one taken already and one not on today's list.
struct DailyTasks {
    // A task's id is its index here, and DailyTask values index the array directly, so the order
    // must match that enum. A target of 0 marks a task that is not on today's list, as the last
    // entry.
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

/// A newcomer's first day: nothing done yet.
DailyTasks freshTasks() {
    // Starts from the sample table, so targets and rewards stay the same. Zeroing the progress
    // also reopens the entry that the table holds as claimed.
    DailyTasks day;
    for (Task& task : day.tasks)
        task.progress = 0;
    return day;
}

void pushTasks(Session& session, const DailyTasks& day) {
    MsgDailyTaskUpdateAll message;
    message.tasks = day.tasks;
    session.send(message);
}

// Prices are percentages of this, so a discount of 80 means that 80 of 100 is paid, not that 80 is
// taken off.
constexpr int32_t kWholePrice = 100;

/// A sale in the mine. It comes quietly, so that no box stands over the lobby at each start.
MsgRandomEventInfo quietEvent() {
    MsgRandomEventInfo event;
    event.endTime = static_cast<int32_t>(TimeUtil::getNowTimeStamp() + kRandomEventSeconds);
    event.eventType = SandboxRandomEvent::Mine;
    event.value = 1;
    event.discount = 80;
    event.silent = true;
    return event;
}

int64_t fragmentsOf(SandboxPlayer& player) {
    return player.properties[PlayerProperty::AssistantDebris];
}

/// One achievement as the sandbox keeps it: its state for the client, the gems it pays, what it counts and how many
/// of it complete it.
struct Achievement {
    MsgQueryAchieveListResult::AchieveItem item;
    int32_t reward = 0;
    AchievementSeries series = AchievementSeries::Collector;
    int32_t target = 0;
};

constexpr int32_t kAchievementDone = 1;
constexpr int32_t kAchievementUnderWay = 0;
/// The list comes in parts of at most this many.
constexpr size_t kAchievementsAPart = 4;

/// The sample accounts' past: two claimable series of which one has a claimable successor, one whose successor is
/// under way, one that pays nothing, the invitation series, and an achievement that the client's table does not know.
/// A newcomer's begin at nothing, and those of the cards owned and the battles won follow what the player does.
struct Achievements {
    using enum AchievementSeries;
    // Within a series the smaller target comes first, because underWay takes the first match in
    // list order.
    std::vector<Achievement> list{
        {{101, kAchievementDone, 10}, 20, Collector, 10},     {{102, kAchievementUnderWay, 12}, 50, Collector, 50},
        {{201, kAchievementDone, 5}, 30, Conqueror, 5},       {{202, kAchievementDone, 20}, 60, Conqueror, 20},
        {{301, kAchievementUnderWay, 4}, 25, Explorer, 10},   {{401, kAchievementUnderWay, 7}, 0, Veteran, 10},
        {{501, kAchievementUnderWay, 300}, 20, Trader, 1000}, {{3101, kAchievementUnderWay, 1}, 100, Friends, 3},
        {{999, kAchievementDone, 1}, 10, Unknown, 1},
    };
    // While false, followDeeds leaves the list alone, so the sample progress above is not
    // overwritten by the player's real counts.
    bool followsDeeds = false;

    /// The first achievement of the series that is under way.
    Achievement* underWay(AchievementSeries series) {
        // The pointer returned leads into the vector, so it must not be kept past an erase or a
        // new list. It is null when the series has nothing under way.
        const auto found = std::ranges::find_if(list, [series](const Achievement& achievement) {
            return achievement.series == series && achievement.item.state == kAchievementUnderWay;
        });
        return found == list.end() ? nullptr : &*found;
    }
};

Achievements freshAchievements() {
    using enum AchievementSeries;
    Achievements fresh;
    fresh.list = {
        {{101, kAchievementUnderWay, 0}, 20, Collector, 10}, {{102, kAchievementUnderWay, 0}, 50, Collector, 50},
        {{201, kAchievementUnderWay, 0}, 30, Conqueror, 5},  {{202, kAchievementUnderWay, 0}, 60, Conqueror, 20},
        {{301, kAchievementUnderWay, 0}, 25, Explorer, 10},  {{401, kAchievementUnderWay, 1}, 0, Veteran, 10},
        {{501, kAchievementUnderWay, 0}, 20, Trader, 1000},  {{3101, kAchievementUnderWay, 0}, 100, Friends, 3}};
    fresh.followsDeeds = true;
    return fresh;
}

/// Brings the series that follow a count of the player's to it, and tells the client of each that it completes.
void followDeeds(Session& session, SandboxPlayer& player) {
    // Sets progress from running totals instead of adding to it, so repeated calls do no harm.
    // Unlike countAchievement it updates the whole series at once, and one call can complete
    // several achievements.
    Achievements& achievements = player.state<Achievements>();
    if (!achievements.followsDeeds)
        return;
    const std::pair<AchievementSeries, int32_t> counts[] = {{AchievementSeries::Collector, player.differentCards()},
                                                            {AchievementSeries::Conqueror, player.deeds.battlesWon}};
    for (const auto& [series, count] : counts) {
        for (Achievement& achievement : achievements.list) {
            if (achievement.series != series || achievement.item.state != kAchievementUnderWay)
                continue;
            // With 12 different cards, the achievement with target 10 shows 10 and completes,
            // while the one with target 50 shows 12 and stays under way.
            achievement.item.progress = std::min(count, achievement.target);
            if (achievement.item.progress < achievement.target)
                continue;
            // The loop skips what is done, so this change of state keeps the notice from being
            // sent again at the next call.
            achievement.item.state = kAchievementDone;
            MsgNotifyAchieveCompleted completed;
            completed.achieveId = achievement.item.achieveId;
            session.send(completed);
        }
    }
}

void sendAchievements(Session& session, const Achievements& achievements) {
    // Nine achievements go out as First with four, Middle with four, Middle with one, then an
    // empty Last. An empty list sends just the Last.
    MsgQueryAchieveListResult part;
    part.marker = BatchMarker::First;
    for (const Achievement& achievement : achievements.list) {
        part.achievements.push_back(achievement.item);
        if (part.achievements.size() == kAchievementsAPart) {
            session.send(part);
            // Empties the part so that nothing is sent twice; the marker is reset with it and has
            // to be set again.
            part = {};
            part.marker = BatchMarker::Middle;
        }
    }
    if (!part.achievements.empty())
        session.send(part);
    MsgQueryAchieveListResult last;
    last.marker = BatchMarker::Last;
    session.send(last);
}

using Quest = MsgQueryDailyQuestListResult::DailyQuestItem;

/// The day's quests: a draw and a purchase done, events under way, the offer wall, a rating and a pointer to
/// the achievements.
struct DailyQuests {
    std::vector<Quest> list{
        {.questId = 1,
         .kind = 1,
         .target = 3,
         .progress = 3,
         .cashReward = 20,
         .icon = "icon_cards",
         .textKey = "EARN_COIN_DRAW"},
        {.questId = 2,
         .kind = 2,
         .target = 1,
         .progress = 1,
         .cashReward = 30,
         .icon = "icon_gem",
         .textKey = "EARN_COIN_RECHARGE"},
        {.questId = 3,
         .kind = 0,
         .target = 1,
         .progress = 0,
         .cashReward = 0,
         .icon = "icon_gift",
         .textKey = "EARN_COIN_OFFER"},
        {.questId = 4,
         .kind = 4,
         .target = 2,
         .progress = 1,
         .cashReward = 15,
         .icon = "icon_calendar",
         .textKey = "EARN_COIN_EVENTS"},
        {.questId = 5,
         .kind = 5,
         .target = 1,
         .progress = 0,
         .cashReward = 10,
         .icon = "icon_star",
         .textKey = "EARN_COIN_RATE"},
        {.questId = 6,
         .kind = 3,
         .target = 0,
         .progress = 0,
         .cashReward = 0,
         .icon = "icon_trophy",
         .textKey = "EARN_COIN_ACHIEVEMENTS"},
    };
};

// These are values of a quest's kind, not of its questId: the quest with id 6, for one, has kind
// 3.
constexpr int32_t kDrawQuest = 1;
constexpr int32_t kRatingQuest = 5;
constexpr int32_t kSocialQuest = 6;

/// A quest that a visit completes is the client's to judge; the others must have met their target.
bool isEarned(const Quest& quest) {
    // A taken quest is refused whatever its kind. A target of 0 counts as met from the start,
    // since 0 >= 0.
    return !quest.taken && (quest.kind == kRatingQuest || quest.kind == kSocialQuest || quest.progress >= quest.target);
}

// Declared ahead because answerQuests calls it, while its body stands in the unnamed namespace at
// the end.
void answerAchievements(Sandbox& sandbox);

} // namespace

// Returns the live entry, so changes through it are kept. An id outside the table makes at() throw
// std::out_of_range.
MsgDailyTaskUpdateAll::Task& dailyTaskOf(SandboxPlayer& player, DailyTask task) {
    return player.state<DailyTasks>().tasks.at(static_cast<size_t>(task));
}

void countDailyTask(Session& session, SandboxPlayer& player, DailyTask counted) {
    Task& task = dailyTaskOf(player, counted);
    // The check for kClaimed is needed on its own: -1 is below the target, so counting on would
    // turn it into 0 and open the task to a second claim.
    if (task.target == 0 || task.progress == kClaimed || task.progress >= task.target)
        return;
    ++task.progress;
    MsgDailyTaskUpdateOne update;
    update.taskId = static_cast<int32_t>(counted);
    update.progress = task.progress;
    session.send(update);
}

void countAchievement(Session& session, SandboxPlayer& player, AchievementSeries counted) {
    // Moves just the first achievement under way; a later one of the series keeps its own progress
    // until its turn. An Explorer at 4 of 10 needs six calls, and the client hears of the sixth
    // alone. Where followsDeeds is set, the next followDeeds overwrites what was added here for
    // Collector and Conqueror.
    Achievement* achievement = player.state<Achievements>().underWay(counted);
    if (!achievement || ++achievement->item.progress < achievement->target)
        return;
    achievement->item.state = kAchievementDone;
    MsgNotifyAchieveCompleted completed;
    completed.achieveId = achievement->item.achieveId;
    session.send(completed);
}

void countBattleWon(Session& session, SandboxPlayer& player) {
    // The total must rise before followDeeds reads it, or the win would show one battle late.
    ++player.deeds.battlesWon;
    followDeeds(session, player);
}

void countCardDraw(Session& session, SandboxPlayer& player) {
    // The task and the quest count separately: one may be claimed or full while the other still
    // moves. The task's change is sent at once, the quest's is just stored.
    countDailyTask(session, player, DailyTask::CardDraws);
    for (Quest& quest : player.state<DailyQuests>().list) {
        if (quest.kind == kDrawQuest && !quest.taken)
            quest.progress = std::min(quest.progress + 1, quest.target);
    }
}

void standBeforeAnAchievement(SandboxPlayer& player, AchievementSeries series) {
    // A target of 10 leaves the progress at 9. Nothing is sent to the client, and nothing happens
    // if the series has no achievement under way.
    if (Achievement* achievement = player.state<Achievements>().underWay(series))
        achievement->item.progress = achievement->target - 1;
}

bool SandboxRandomEvent::runs(uint8_t kind) const {
    // A value of 0 means no event, and the end time itself is already outside the event.
    return event.value != 0 && event.eventType == kind && TimeUtil::getNowTimeStamp() < event.endTime;
}

int32_t SandboxRandomEvent::percentFor(uint8_t kind) const {
    return runs(kind) ? event.discount : kWholePrice;
}

int64_t SandboxRandomEvent::priceFor(uint8_t kind, int64_t fullPrice) const {
    // Multiplies before dividing, so the fraction is dropped once, at the end: 99 at 80 percent is
    // 7920 / 100 = 79.
    return fullPrice * percentFor(kind) / kWholePrice;
}

int64_t SandboxRandomEvent::rechargeBonus(int64_t points) const {
    // Here the discount field is read as an extra share, not as a price: 500 points at 80 add 400.
    return runs(Recharge) ? points * event.discount / kWholePrice : 0;
}

void SandboxRandomEvent::announce(Session& session, MsgRandomEventInfo running) {
    // Replaces whatever ran before. An endTime of 0 would count as unset in randomEventOf, which
    // would put the quiet event in its place.
    event = running;
    session.send(event);
}

SandboxRandomEvent& randomEventOf(Sandbox& sandbox) {
    // The quiet event starts at the first call, and its two hours run from then. Once over it
    // keeps its endTime, so it is not started again and prices return to whole.
    auto& state = sandbox.state<SandboxRandomEvent>();
    if (state.event.endTime == 0)
        state.event = quietEvent();
    return state;
}

void answerQuests(Sandbox& sandbox) {
    // Other kinds of player keep the default values of the state types, which are the sample
    // accounts' past.
    playersOf(sandbox).onCreate([](SandboxPlayer& player) {
        if (player.kind != SandboxPlayer::Kind::Newcomer)
            return;
        player.state<DailyTasks>() = freshTasks();
        player.state<Achievements>() = freshAchievements();
        for (Quest& quest : player.state<DailyQuests>().list)
            quest.progress = 0;
    });
    // Looks the player up at each call, so the handlers that copy this lambda hold no reference to
    // one player's state.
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
        // The id comes from the client, so both ends are checked before it is used as an index;
        // with 18 tasks, 18 is already unknown.
        const bool isKnown = request.taskId >= 0 && request.taskId < static_cast<int32_t>(day().tasks.size());
        Task* task = isKnown ? &day().tasks[static_cast<size_t>(request.taskId)] : nullptr;
        if (!task || task->target == 0 || task->progress < task->target) {
            session.send(MsgFetchDailyTaskAwards{});
            return pushTasks(session, day());
        }
        // Overwrites the progress alone; the rewards are still read from the same entry below.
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
        // Whole scrolls only: 37 fragments give 3 scrolls and leave 7. Below 10 nothing is
        // changed, and the answer says 0.
        answer.scrolls = static_cast<int16_t>(fragmentsOf(player) / kFragmentsPerScroll);
        if (answer.scrolls > 0) {
            player.setProperty(session, PlayerProperty::AssistantDebris,
                               fragmentsOf(player) - answer.scrolls * kFragmentsPerScroll);
            player.earn(session, money_type::Scroll, answer.scrolls);
        }
        session.send(answer);
    });
    server.on([&sandbox](Session& session, const MsgRandomEventReq&) { session.send(randomEventOf(sandbox).event); });
    answerAchievements(sandbox);
}

namespace {

void answerAchievements(Sandbox& sandbox) {
    const auto achievements = [&sandbox]() -> Achievements& { return playerOf(sandbox).state<Achievements>(); };
    const auto quests = [&sandbox]() -> DailyQuests& { return playerOf(sandbox).state<DailyQuests>(); };
    MessageServer& server = sandbox.messages();
    // Card counts are not followed at the moment of a draw, so they are brought up to date here.
    // Completion notices therefore reach the client before the list that shows them as done.
    server.on([&sandbox, achievements](Session& session, const MsgQueryAchieveListReq&) {
        followDeeds(session, playerOf(sandbox));
        sendAchievements(session, achievements());
    });
    // A claim of what is not done pays nothing, and the answer names no achievement.
    server.on([&sandbox, achievements](Session& session, const MsgTakeAchieveRewardReq& request) {
        std::vector<Achievement>& list = achievements().list;
        const auto found = std::ranges::find_if(list, [&](const Achievement& achievement) {
            return achievement.item.achieveId == request.achieveId && achievement.item.state == kAchievementDone;
        });
        MsgTakeAchieveRewardResult answer;
        if (found != list.end()) {
            // Payment and answer read the entry first, because the erase below invalidates the
            // iterator. Erasing is also what records the claim: a second request finds no such
            // achievement.
            playerOf(sandbox).earn(session, money_type::Cash, found->reward);
            answer.achieveId = found->item.achieveId;
            list.erase(found);
        }
        session.send(answer);
    });

    server.on([quests](Session& session, const MsgQueryDailyQuestList&) {
        MsgQueryDailyQuestListResult answer;
        answer.quests = quests().list;
        session.send(answer);
    });
    server.on([&sandbox, quests](Session& session, const MsgTakeDailyQuestReq& request) {
        std::vector<Quest>& list = quests().list;
        const auto found = std::ranges::find(list, request.questId, &Quest::questId);
        MsgTakeDailyQuestResult answer;
        if (found != list.end() && isEarned(*found)) {
            // A taken quest stays in the list with its flag set, unlike a claimed achievement, so
            // later queries still carry it.
            found->taken = true;
            playerOf(sandbox).earn(session, money_type::Cash, found->cashReward);
            answer.questId = found->questId;
        }
        // Sent for a refused claim too, with questId left at its default.
        session.send(answer);
    });
}

} // namespace
} // namespace qf
