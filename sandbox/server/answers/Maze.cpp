/*
 * Runs one sample maze per player, held as a MazeRun in the player's state. A roll charges energy,
 * moves the player and reports the event of the cell landed on; the fight or chest that follows
 * arrives as a request of its own, whose handler changes the cells. Fights go through startFight,
 * and their outcome returns in a callback that ends in endFight. Purchases add remote dice or
 * resets, and a reset starts the run over.
 */
#include "game/combat/model/CombatTypes.h"
#include "game/maze/model/MazeRecords.h"
#include "protocol/messages/Campaign.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/answers/Login.h"
#include "sandbox/server/answers/Quests.h"

namespace qf {

namespace {

using enum E_MAZE_EVENT;
using Cell = E_MAZE_CELL_TYPE;

constexpr int16_t kCells = 14;
constexpr int32_t kEnergyCost = 2;
constexpr int64_t kRivalId = 990001;
constexpr int32_t kRivalHero = 402;
constexpr uint8_t kRivalLevel = 12;

/// The one sample maze. Its ordinary die always shows three.
struct MazeRun {
    static constexpr uint8_t kFace = 3;

    // Only cells that hold something are listed. With the ordinary die and no lost fight the stops
    // are 3, 6, 9, 12 and 13, so 8 and 10 take a remote die or a step back after a defeat.
    std::map<int16_t, Cell> cells{
        {3, Cell::Chest1}, {6, Cell::Monster}, {8, Cell::Random}, {10, Cell::Chest3}, {kCells - 1, Cell::Boss}};
    int16_t position = 0;
    int16_t resets = 1;
};

MsgMazeEvent::Entry entry(E_MAZE_EVENT type, int32_t param = 0) {
    return {.type = static_cast<int16_t>(type), .param = param};
}

void report(Session& session, std::vector<MsgMazeEvent::Entry> events) {
    MsgMazeEvent message;
    message.events = std::move(events);
    session.send(message);
}

// Sends the same info twice, the second time with the Last marker, so both messages carry the full
// list of cells.
void pushInfo(Session& session, const MazeRun& run) {
    MsgMazeInfo info;
    info.mazeId = 1;
    info.position = run.position;
    info.freeResetCount = run.resets;
    info.nextDiceFace = MazeRun::kFace;
    for (const auto [index, type] : run.cells)
        info.cells.push_back({index, static_cast<int16_t>(type)});
    session.send(info);
    info.marker = BatchMarker::Last;
    session.send(info);
}

// The request is taken by value and returned as the answer, so fields not set here go back as they
// came. A refused charge ends the roll before the dice, the position or the daily task change.
void roll(Session& session, SandboxPlayer& player, MsgMazeRollDice answer) {
    MazeRun& run = player.state<MazeRun>();
    if (!player.charge(session, money_type::Energy, kEnergyCost)) {
        answer.result = MsgMazeRollDice::Result::NotEnoughEnergy;
        return session.send(answer);
    }
    if (E_DICE_TYPE{answer.diceType} == E_DICE_TYPE::Remote)
        player.setProperty(session, PlayerProperty::MazeDice, --player.profile.mazeDice);
    else
        answer.points = MazeRun::kFace;
    // The move stops at the last cell: from 12 a three gives min(15, 13) = 13, the boss.
    run.position = static_cast<int16_t>(std::min(run.position + answer.points, kCells - 1));
    session.send(answer);
    countDailyTask(session, player, DailyTask::Maze);
    // Indexing adds a zero-valued entry for a cell that was not listed, and pushInfo then sends
    // that entry too.
    switch (const Cell cell = run.cells[run.position]) {
    case Cell::None:
    case Cell::Empty: return report(session, {});
    case Cell::Monster:
    case Cell::Boss: return report(session, {entry(MonsterFight)});
    case Cell::Random: return report(session, {entry(RivalFight)});
    // The other types count as chests, and the parameter is the type's distance from Empty, so the
    // order of the enumerators matters.
    default: return report(session, {entry(Chest, static_cast<int>(cell) - static_cast<int>(Cell::Empty))});
    }
}

/// The rival of a random cell is a computer player, named by a key of the monster names.
void tellRival(Session& session, bool isWon) {
    MsgMazeChangeUserInfo message;
    message.changeFlag = static_cast<int32_t>(isWon ? EMazeChangeFlag::Won : EMazeChangeFlag::Lost);
    message.rival = {.playerId = kRivalId, .name = FixedText<32>("monster_1"), .level = kRivalLevel};
    message.rivalHeroId = kRivalHero;
    session.send(message);
}

// A win empties the cell and leaves the player on it. A defeat keeps the opponent and moves the
// player back one: lost at 6, the player stands on 5, and an ordinary roll leads to 8, past the
// monster. Lost to the boss at 13, the same roll from 12 leads back to it.
void endFight(Session& session, MazeRun& run, bool isWon) {
    MsgAreaFightRs result;
    result.win = isWon;
    session.send(result);
    if (!isWon) {
        --run.position;
        return report(session, {entry(FightLost, 1), entry(Wait)});
    }
    run.cells.erase(run.position);
    report(session, {entry(run.position == kCells - 1 ? Completed : Ignored1), entry(Wait)});
}

} // namespace

void answerMaze(Sandbox& sandbox) {
    const auto run = [&sandbox]() -> MazeRun& { return playerOf(sandbox).state<MazeRun>(); };
    playersOf(sandbox).onPurchase(E_NORMAL_BUY_TYPE::MazeControlDice,
                                  [](Session& session, SandboxPlayer& player, int32_t) {
                                      player.setProperty(session, PlayerProperty::MazeDice, ++player.profile.mazeDice);
                                  });
    playersOf(sandbox).onPurchase(E_NORMAL_BUY_TYPE::MazeReset, [run](Session& session, SandboxPlayer&, int32_t) {
        ++run().resets;
        pushInfo(session, run());
    });
    whenPlayerEnters(sandbox, [](Session& session) {
        MsgMazeOpenMap opened;
        opened.mazeIds = {1};
        session.send(opened);
    });

    MessageServer& server = sandbox.messages();
    server.on([](Session& session, const MsgMazeStatusReq& request) {
        MsgMazeStatus answer;
        answer.status = {.mazeId = request.mazeId, .state = 1, .cellTotal = kCells};
        session.send(answer);
    });
    server.on([run](Session& session, const MsgMazeInfoReq&) { pushInfo(session, run()); });
    server.on([](Session& session, const MsgEnterMaze& request) { session.send(request); });
    server.on(
        [&sandbox](Session& session, const MsgMazeRollDice& request) { roll(session, playerOf(sandbox), request); });
    server.on([&sandbox, run](Session& session, const MsgMazeBoxImprove& request) {
        const int32_t gold = request.improve ? 3000 : 500;
        run().cells.erase(request.position);
        playerOf(sandbox).earn(session, money_type::Gold, gold);
        report(session, {entry(Gold, gold)});
        session.send(request);
    });
    server.on([&sandbox, run](Session& session, const MsgMazeFightReq& request) {
        const bool isRival = request.target == MsgMazeFightReq::Target::Rival;
        // The callback copies run and isRival, since the handler's locals may be gone when the
        // fight ends; run() then looks the state up afresh.
        startFight(sandbox, session,
                   {.type = static_cast<int32_t>(isRival ? CombatType::MazeRival : CombatType::MazeMonster),
                    .enemy = {.cardDefIds = {301, 401}},
                    .onEnd = [run, isRival](Session& session, bool isWon) {
                        if (isRival)
                            tellRival(session, isWon);
                        endFight(session, run(), isWon);
                    }});
    });
    server.on([run](Session& session, const MsgMazeReset& request) {
        // The old count is read before the assignment. Cells and position take their defaults
        // again, so a reset brings back chests and monsters and puts the player on 0.
        run() = {.resets = static_cast<int16_t>(run().resets - 1)};
        session.send(request);
    });
}

} // namespace qf
