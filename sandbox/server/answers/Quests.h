#pragma once

#include "protocol/messages/Offers.h"
#include "protocol/messages/Quests.h"

namespace qf {

class Sandbox;
class Session;
struct SandboxPlayer;

/// What the day's tasks count, by the id of the task that counts it.
enum class DailyTask : int32_t {
    Campaign = 0,  ///< An area explored.
    Maze = 1,      ///< A die rolled.
    Friends = 2,   ///< Energy sent to a friend.
    CardDraws = 3, ///< A draw in the card shop.
    Training = 4,  ///< A card, a card's skill, a hero's skill or an artifact raised.
    // A battle of each of these modes, won or lost.
    Ladder = 5,
    Rob = 6,
    SkyGate = 7,
    Crusade = 8,
    RaceDungeon = 9,
    PeakArena = 10,
    GemDraws = 11,    ///< A draw of one gem or of ten.
    Mine = 12,        ///< A dig.
    MagicBook = 13,   ///< A battle with a magic book's boss.
    Gods = 14,        ///< A battle in the God Ruins.
    Smelts = 15,      ///< A materia put into the furnace.
    MateriaPool = 16, ///< A card turned in the materia pool.
    Events = 17,      ///< An item used in the gift event.
};

/// The player's state of that task today.
MsgDailyTaskUpdateAll::Task& dailyTaskOf(SandboxPlayer& player, DailyTask task);

/// Counts one more of what the task counts, up to its target, and tells the client the task's progress; at its target
/// the task may be claimed. A task that is not on today's list, is done already or has been claimed stays as it is.
void countDailyTask(Session& session, SandboxPlayer& player, DailyTask task);

/// A card drawn in the card shop: the day's task of draws, and the quest of the diamonds' earning page that counts
/// draws at the Temple, which the page shows when it is next opened.
void countCardDraw(Session& session, SandboxPlayer& player);

/// What the achievements of a series count, by the series' id.
enum class AchievementSeries : int32_t {
    Collector = 1, ///< Different cards owned.
    Conqueror = 2, ///< Battles won.
    Explorer = 3,  ///< Campaign areas explored.
    Veteran = 4,   ///< The level reached.
    Trader = 5,    ///< Gold spent in the shops.
    Friends = 31,  ///< Friends invited.
    Unknown = 99,  ///< A series that the client's table does not know.
};

/// Counts one more of what the series counts. The first achievement of the series under way that reaches its target
/// is done, and the server tells the client so.
void countAchievement(Session& session, SandboxPlayer& player, AchievementSeries series);

/// A won battle: the player's count of won battles goes up, and the achievements that follow the player's deeds take
/// it and the cards owned.
void countBattleWon(Session& session, SandboxPlayer& player);

/// The first achievement of the series under way stands one short of its target, so that the next count completes it.
void standBeforeAnAchievement(SandboxPlayer& player, AchievementSeries series);

/// The random event that the sandbox runs, which the other answers price by: a quiet one of the mine, whose prices
/// nothing here shows, unless a test announces another.
struct SandboxRandomEvent {
    /// The kinds of event, as the message carries them.
    enum Kind : uint8_t { Recharge = 1, CardDraws = 2, Gamble = 3, MateriaPool = 4, Mine = 5 };

    MsgRandomEventInfo event;

    /// Whether an event of that kind runs now.
    bool runs(uint8_t kind) const;
    /// The percent of the price to charge for that kind of event; 100 without it. For recharges, the bonus.
    int32_t percentFor(uint8_t kind) const;
    /// A price of that kind as the running event has it.
    int64_t priceFor(uint8_t kind, int64_t fullPrice) const;
    /// The cash that a recharge of that many points adds while a recharge event runs.
    int64_t rechargeBonus(int64_t points) const;
    /// Runs the event from now on and tells the client.
    void announce(Session& session, MsgRandomEventInfo running);
};

SandboxRandomEvent& randomEventOf(Sandbox& sandbox);

} // namespace qf
