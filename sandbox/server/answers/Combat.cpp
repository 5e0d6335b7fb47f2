/*
 * Runs the sandbox's battles and sends them to the client as compressed scripts cut into parts.
 * The battle being played lives in CombatState: startFight puts it there, moves and surrenders
 * play it on, and after each of these finishIfOver looks whether it is over, takes it out and
 * tells those who wait for the end. Replays and fights played through at once use a battle of
 * their own and leave that state alone. Player line-ups are built from the current deck, with the
 * hit points of the hero's gems added.
 */
#include "sandbox/server/answers/Combat.h"

#include "base/Log.h"
#include "base/StringUtil.h"
#include "game/combat/model/CombatTypes.h"
#include "protocol/messages/Combat.h"
#include "protocol/messages/System.h"
#include "protocol/messages/Tournament.h"
#include "sandbox/server/MessageServer.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/CardCollection.h"
#include "sandbox/server/answers/Quests.h"
#include "sandbox/server/answers/SandboxEquipment.h"
#include "sandbox/server/answers/SandboxGems.h"
#include "sandbox/server/combat/FixedScripts.h"
#include "sandbox/server/combat/ToyBattle.h"

#include <map>
#include <memory>

namespace qf {
namespace {

// startFight lets battles of the ladder, the legion war and the peak arena open as automatic ones.
// kCustom is the type of the battles that the client asks for by a combat id.
constexpr int32_t kLadder = 3;
constexpr int32_t kCustom = 7;
constexpr int32_t kLegionWar = 13;
constexpr int32_t kPeakArena = 14;

/// Shared pointers, because the sandbox copies its states.
std::vector<MsgCombatSequenceAll> partsOf(std::string_view script, ScriptFlags flags) {
    constexpr size_t kPartSize = 500;
    // The script is compressed as a whole and then cut, so the parts make sense only when joined
    // in order. If the compression fails, the block is empty and no part is sent.
    const std::string block(asText(StringUtil::compressData(asBytes(script)).value_or(Bytes())));
    std::vector<MsgCombatSequenceAll> parts;
    for (size_t start = 0; start < block.size(); start += kPartSize) {
        MsgCombatSequenceAll& part = parts.emplace_back();
        // A block of 1200 bytes gives parts of 500, 500 and 200, the third marked as last. At
        // exactly 1000 the second is already the last, as 500 + 500 reaches the size, so no empty
        // part follows.
        part.marker = start + kPartSize >= block.size() ? BatchMarker::Last : BatchMarker::Middle;
        part.continuation = flags.isOwnFight;
        // Only the first part may open the battle; the rest carry on with it.
        part.opening = flags.isOpening && start == 0;
        part.chunk = block.substr(start, kPartSize);
    }
    return parts;
}

/// The daily task that a battle of each mode counts, won or lost.
const std::map<CombatType, DailyTask> kCountedModes = {
    {CombatType::Ladder, DailyTask::Ladder},       {CombatType::Rob, DailyTask::Rob},
    {CombatType::SkyGate, DailyTask::SkyGate},     {CombatType::Dungeon, DailyTask::RaceDungeon},
    {CombatType::Crusade, DailyTask::Crusade},     {CombatType::SuperPvp, DailyTask::PeakArena},
    {CombatType::MagicBook, DailyTask::MagicBook}, {CombatType::PvpGods, DailyTask::Gods},
};

/// The battle that runs, which a copy of its state copies, so that the state put back after a refusal holds the
/// battle as it was before the refused request played on.
class RunningBattle {
public:
    RunningBattle() = default;
    // Clones the battle itself and not just the pointer, so that playing on one copy does not
    // change the other. Without a battle the copy is empty too.
    RunningBattle(const RunningBattle& other) : m_battle(other ? std::make_unique<ToyBattle>(*other) : nullptr) {}
    RunningBattle(RunningBattle&&) = default;
    RunningBattle& operator=(const RunningBattle& other) { return *this = RunningBattle(other); }
    RunningBattle& operator=(RunningBattle&&) = default;
    ~RunningBattle() = default;

    void start(std::unique_ptr<ToyBattle> battle) { m_battle = std::move(battle); }
    // Hands the battle over and leaves this empty, so that it tests as false from then on.
    std::unique_ptr<ToyBattle> end() { return std::move(m_battle); }

    explicit operator bool() const { return m_battle != nullptr; }
    // Both accessors need a running battle; callers test for one first.
    ToyBattle& operator*() const { return *m_battle; }
    ToyBattle* operator->() const { return m_battle.get(); }

private:
    std::unique_ptr<ToyBattle> m_battle;
};

struct CombatState {
    std::shared_ptr<const Figures> figures;
    // Empty: the battle decides. Otherwise it tells whether the player wins.
    std::optional<bool> forcedWin;
    RunningBattle battle;
    /// A battle has ended since the last began: a move or surrender that crossed its end on the way is passed over.
    bool hasEnded = false;
    /// Of the battle that runs.
    int32_t type = 0;
    std::function<void(Session&, bool)> onEnd;
    std::function<void(const Remains&)> onRemains;
    int64_t nextReportNumber = 4711;
};

LineUp deckOf(SandboxPlayer& player) {
    // Deck ids start at 1, so a current deck of 0 means the first one. If there is no such deck,
    // the player's line-up without a hero is used.
    const auto deck = player.decks.find(static_cast<uint8_t>(std::max(player.profile.currentDeckId, 1)));
    if (deck == player.decks.end())
        return player.lineUp(nullptr);

    const CARDGROUP_INFO& group = deck->second;
    LineUp lineUp = player.lineUp(group.heroIds.empty() ? nullptr : player.findHero(group.heroIds.front()));
    for (const int32_t id : group.cardIds) {
        // Cards and artifacts that the player no longer has are passed over.
        if (const SC_CARDINFO* card = player.findCard(id))
            lineUp.cardDefIds.push_back(card->cardDefId);
    }
    for (const int64_t id : group.artifactIds) {
        if (const auto defId = findArtifactDefId(player, id))
            lineUp.artifactDefIds.push_back(*defId);
    }
    return lineUp;
}

/// The player's side with what the gems set in their hero add, which only the player's own record knows.
LineUp withGems(Sandbox& sandbox, SandboxPlayer& player, LineUp side) {
    if (side.heroInstanceId != 0) {
        const Figures& figures = figuresOf(sandbox);
        // Set to 0 before adding up, so a side that already went through here, such as one from
        // playedSideOf, does not count its gems twice.
        side.heroGemHp = 0;
        for (const int32_t gem : player.state<SandboxGems>().defIdsOn({.isCard = false, .id = side.heroInstanceId}))
            side.heroGemHp += figures.gemHp(gem);
    }
    return side;
}

ToyBattle::Terms termsOf(Sandbox& sandbox, const Fight& fight) {
    SandboxPlayer& player = playerOf(sandbox);
    // Side 0 is the player, either with the line-up the fight brings or with the current deck;
    // side 1 is the enemy, which is taken as it is given.
    ToyBattle::Terms terms{.type = fight.type,
                           .params = fight.params,
                           .sides = {withGems(sandbox, player, fight.own ? *fight.own : deckOf(player)), fight.enemy},
                           .isTurnByTurn = fight.isTurnByTurn};
    if (const std::optional<bool> forcedWin = sandbox.state<CombatState>().forcedWin)
        terms.winner = *forcedWin ? 0 : 1;
    return terms;
}

void finishIfOver(Sandbox& sandbox, Session& session) {
    CombatState& state = sandbox.state<CombatState>();
    // Reads the battle without testing for one, so callers must have one in the state.
    if (!state.battle->isOver())
        return;
    // Taken out of the state before anybody is told, so that a callback can start the next battle
    // without this one standing in its way.
    const std::unique_ptr<ToyBattle> battle = state.battle.end();
    state.hasEnded = true;
    const bool isWon = battle->hasFirstWon();
    // Each callback is emptied before it is called: it runs once, and what it sets for a new
    // battle is not wiped out afterwards.
    if (const auto onRemains = std::exchange(state.onRemains, nullptr))
        onRemains(battle->remainsOf(0));
    // Looked up before onEnd runs, because that callback may start another battle and so change
    // the type in the state.
    const auto counted = kCountedModes.find(CombatType{state.type});
    if (const auto onEnd = std::exchange(state.onEnd, nullptr))
        onEnd(session, isWon);
    if (counted != kCountedModes.end())
        countDailyTask(session, playerOf(sandbox), counted->second);
    if (isWon)
        countBattleWon(session, playerOf(sandbox));
}

LineUp bandits() {
    return {.level = 5, .cardDefIds = {203, 303, 1503}};
}

} // namespace

const Figures& figuresOf(Sandbox& sandbox) {
    auto& figures = sandbox.state<CombatState>().figures;
    // Loaded from the content folder at the first use and then shared by the copies of the state.
    if (!figures)
        figures = std::make_shared<Figures>(sandbox.getOptions().contentFolder);
    return *figures;
}

LineUp playedSideOf(Sandbox& sandbox, SandboxPlayer& player) {
    return withGems(sandbox, player, deckOf(player));
}

int32_t fullHpOf(Sandbox& sandbox, SandboxPlayer& player, const SandboxPlayer::Hero& hero) {
    return figuresOf(sandbox).wholeHpOf(withGems(sandbox, player, player.lineUp(&hero)));
}

int32_t fullCardHpOf(Sandbox& sandbox, SandboxPlayer& player, const SC_CARDINFO& card) {
    // As content/equip/configs/equipment.py numbers the attributes, and gives hit points as an amount.
    constexpr int32_t kHpAttribute = 7;
    // The card's own hit points, to which each worn piece adds its attribute 7. A piece with two
    // such attributes counts both, and one that is worn but not in the bag adds nothing.
    int32_t hp = figuresOf(sandbox).makeCard(card.cardId, card.cardDefId).hp;
    const SandboxEquipment& equipment = player.state<SandboxEquipment>();
    for (const auto& [position, equipId] : equipment.worn) {
        const auto worn = equipment.bag.find(equipId);
        if (worn == equipment.bag.end())
            continue;
        for (const EquipmentAttri& attr : worn->second.attrs) {
            if (attr.attrId == kHpAttribute)
                hp += attr.value;
        }
    }
    return hp;
}

HeroCopy heroCopyOf(Sandbox& sandbox, SandboxPlayer& player, const SandboxPlayer::Hero& hero) {
    return {.type = SandboxPlayer::heroType(hero),
            .level = player.heroLevel(),
            .hp = fullHpOf(sandbox, player, hero),
            .gemDefIds = player.state<SandboxGems>().defIdsOn({.isCard = false, .id = hero.record.heroId})};
}

void forceOutcome(Sandbox& sandbox, std::optional<bool> isWon) {
    // Read when the terms of a battle are made, so it holds for later battles, replays included,
    // and not for the one already running. nullopt lifts it.
    sandbox.state<CombatState>().forcedWin = isWon;
}

void sendScript(Session& session, std::string_view script, ScriptFlags flags) {
    for (const MsgCombatSequenceAll& part : partsOf(script, flags))
        session.sendAnswer(part);
}

void pushScript(MessageServer& server, std::string_view script, ScriptFlags flags) {
    for (const MsgCombatSequenceAll& part : partsOf(script, flags))
        server.push(part);
}

void startFight(Sandbox& sandbox, Session& session, Fight fight) {
    auto& state = sandbox.state<CombatState>();
    // Replaces a battle that still runs, without telling its callbacks. The terms are made before
    // the callbacks are moved out of the fight.
    state.battle.start(std::make_unique<ToyBattle>(figuresOf(sandbox), termsOf(sandbox, fight)));
    state.hasEnded = false;
    state.type = fight.type;
    state.onEnd = std::move(fight.onEnd);
    state.onRemains = std::move(fight.onRemains);
    const bool isAuto = fight.type == kLadder || fight.type == kLegionWar || fight.type == kPeakArena;
    // The script goes out before the end is handled, so the client gets the battle first and then
    // what it brought. An automatic battle may be over right after opening.
    sendScript(session, state.battle->open(isAuto));
    finishIfOver(sandbox, session);
}

void showReplay(Sandbox& sandbox, Session& session, const Fight& fight) {
    // Played out on a temporary battle and marked as not the player's own fight. No callback runs
    // and no task is counted.
    sendScript(session, ToyBattle(figuresOf(sandbox), termsOf(sandbox, fight)).open(true), {.isOwnFight = false});
}

void continueFight(Sandbox& sandbox, Session& session, const std::vector<KEY_VAL>& choices, bool isAuto) {
    auto& state = sandbox.state<CombatState>();
    // Only the late message is harmless and merely logged; without a battle that has ended before,
    // it counts as an error. startFight resets the flag.
    if (!state.battle && state.hasEnded)
        return logDebug("sandbox: choices after the battle ended, passed over");
    if (!state.battle)
        return logError("sandbox: choices without a battle");
    sendScript(session, state.battle->resume(choices, isAuto), {.isOpening = false});
    finishIfOver(sandbox, session);
}

void concedeFight(Sandbox& sandbox, Session& session) {
    auto& state = sandbox.state<CombatState>();
    if (!state.battle && state.hasEnded)
        return logDebug("sandbox: a surrender after the battle ended, passed over");
    if (!state.battle)
        return logError("sandbox: a surrender without a battle");
    // Side 0, the player, gives up; the script of the surrender is sent before the end is handled.
    sendScript(session, state.battle->concede(0), {.isOpening = false});
    finishIfOver(sandbox, session);
}

std::optional<FightTurn> turnOfFight(Sandbox& sandbox) {
    const CombatState& state = sandbox.state<CombatState>();
    if (!state.battle)
        return std::nullopt;
    return FightTurn{.type = state.type, .round = state.battle->getRound(), .side = state.battle->getMover()};
}

void moveRival(Sandbox& sandbox, Session& session) {
    auto& state = sandbox.state<CombatState>();
    // Does nothing unless a battle runs and waits for the second side.
    if (!state.battle || !state.battle->awaitsSecond())
        return;
    sendScript(session, state.battle->moveSecond(), {.isOpening = false});
    finishIfOver(sandbox, session);
}

std::string wholeFight(Sandbox& sandbox) {
    const auto& battle = sandbox.state<CombatState>().battle;
    return battle ? battle->whole() : std::string();
}

std::pair<std::string, bool> playThrough(Sandbox& sandbox, const Fight& fight) {
    // Fought on a local battle: the result goes back to the caller, and neither the running battle
    // nor the daily tasks are touched.
    ToyBattle battle(figuresOf(sandbox), termsOf(sandbox, fight));
    std::string script = battle.open(true);
    return {std::move(script), battle.hasFirstWon()};
}

void answerCombat(Sandbox& sandbox) {
    MessageServer& server = sandbox.messages();
    server.on([&sandbox](Session& session, const MsgContinueCombatReq& request) {
        continueFight(sandbox, session, request.choices, request.automatic);
    });
    server.on([&sandbox](Session& session, const MsgRequestCustomCombat& request) {
        // Two ids show fixed scripts, which start no battle and leave a running one in place. Any
        // other id starts a real one against the bandits and is passed on as its parameter.
        if (request.combatId == kEveryOperationFight)
            sendScript(session, everyOperationScript(figuresOf(sandbox)));
        else if (request.combatId == kFullFieldFight)
            sendScript(session, fullFieldScript(figuresOf(sandbox)));
        else
            startFight(sandbox, session, {.type = kCustom, .params = {request.combatId}, .enemy = bandits()});
    });
    server.on([&sandbox](Session& session, const MsgSeeVidieo&) {
        showReplay(sandbox, session, {.type = kLadder, .enemy = bandits()});
    });
    server.on([&sandbox](Session& session, const MsgReportBattleErrorReq&) {
        MsgReportBattleErrorResult answer;
        // Counts up with each report: the first gets 4711, the next 4712.
        answer.reportNumber = sandbox.state<CombatState>().nextReportNumber++;
        session.send(answer);
    });
}

} // namespace qf
