#include "base/TimeUtil.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/model/MonoPolyConfig.h"
#include "game/activity/view/ScreenActivity.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/combat/view/CombatChoices.h"
#include "game/common/model/ModuleMgr.h"
#include "game/common/view/LinkElement.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/common/view/ScreenMgr.h"
#include "game/equip/model/HandlerEquipMateria.h"
#include "game/equip/view/PanelEquipMatSelItem.h"
#include "game/equip/view/ScreenEquipMateriaPack.h"
#include "game/gods/model/HandlerPvpGods.h"
#include "game/legion/view/PanelLegionMgr.h"
#include "game/legionwar/model/LegionNewWar.h"
#include "game/legionwar/view/HoldPoint.h"
#include "game/legionwar/view/ScreenLegionNewWarMilitary.h"
#include "game/lobby/view/LobbyEntry.h"
#include "game/login/model/HandlerLogin.h"
#include "game/map/view/ScreenMap.h"
#include "game/monopoly/view/MsgBoxMonoPolyPropBag.h"
#include "game/role/model/HandlerRole.h"
#include "game/shop/view/PanelGemDraw.h"
#include "game/tutorial/model/TutorialInfo.h"
#include "game/tutorial/view/MaskMgr.h"
#include "game/tutorial/view/TutorialMgr.h"
#include "game/upgrade/view/ScreenCardEvolve.h"
#include "game/war/model/WarRecords.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/ModalScreen.h"
#include "gui/core/UiSystem.h"
#include "gui/core/WindowState.h"
#include "hosts/desktop/driver/Monkey.h"
#include "protocol/messages/Combat.h"
#include "protocol/messages/Invitation.h"
#include "sandbox/server/PlayerLevels.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/answers/DigRooms.h"
#include "sandbox/server/answers/Fund.h"
#include "sandbox/server/answers/LegionShipWar.h"
#include "sandbox/server/answers/LegionWar.h"
#include "sandbox/server/answers/Login.h"
#include "sandbox/server/answers/MonoPoly.h"
#include "sandbox/server/answers/Pvp.h"
#include "sandbox/server/answers/Quests.h"
#include "sandbox/server/answers/SevenDays.h"
#include "sandbox/server/answers/SkyGate.h"
#include "sandbox/server/answers/SuperPvp.h"
#include "sandbox/server/answers/Tower.h"
#include "sandbox/server/answers/War.h"
#include "sandbox/server/combat/FixedScripts.h"
#include "tests/journeys/ActivityHubTabs.h"
#include "tests/journeys/FrameWatch.h"
#include "tests/journeys/JourneyTest.h"

#include <json/json.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <utility>

namespace qf {
namespace {

/// Enough to pass through most screens and boxes of the lobby, in well under a minute.
constexpr uint32_t kShortSeed = 1;
constexpr int kShortSteps = 300;
/// Started in the hub, the monkey soon leaves it by the back key: so many steps, then home and into the hub again, on
/// its welfare tab and on the tab that the hub opens with by turns.
constexpr int kHubStint = 30;
/// Started deeper in, it plays so many steps there before it goes home and in by another way.
constexpr int kDeepStint = 40;
/// Long enough for the answers that the bad network held back to arrive.
constexpr float kSettleSeconds = 1;
/// Long enough for a way in to ask for its data and show it.
constexpr float kWayInSeconds = 1;
/// Taps enough to read a new player's welcome: each line takes one to show it whole and one to go on.
constexpr int kWelcomeTaps = 8;

struct Game {
    uint32_t seed = kShortSeed;
    int steps = kShortSteps;
    /// The network stays good.
    bool isCalm = false;
    /// Each round begins in the activity hub's welfare tab rather than in the lobby.
    bool startsInHub = false;
    /// Each round begins by one of the ways in (`waysIn`, `wayOfRound`) rather than in the lobby.
    bool startsDeep = false;
    /// Who plays: the veteran, with everything open, or a player of another kind.
    SandboxPlayer::Kind player = SandboxPlayer::Kind::Veteran;
    /// Only the ways in whose names hold these words, to play one module's running states over and over.
    std::string waysNamed;
    /// The edition that speaks the language the player chooses, whose settings offer the choice.
    bool isMultiLanguage = false;
};

/// A deep game whose words name no player: one seed in so many plays the newcomer, and one the player without a guild
/// in the edition of many languages, so that a run of seeds shows what only they see (the terms, the choice of a
/// gender and the tutorial; the guild's portal and its founding; the choice of language).
constexpr uint32_t kSeedsPerKind = 10;
constexpr uint32_t kNewcomersSeed = 0;
constexpr uint32_t kGuildlessSeed = 1;

/// QUILLFEN_MONKEY="SEED STEPS [calm] [hub|deep] [veteran|regular|newcomer] [multilanguage]" plays a longer game, such
/// as "7 5000" or "7 5000 calm deep". With "regular", a player of level 15 without a guild plays instead of the
/// veteran; with "newcomer", a new player, who accepts the terms, chooses a gender and is then led by the tutorial, in
/// rounds as deep as the deep game's but begun wherever the round before went home. With "multilanguage", the edition
/// that speaks the player's choice of language plays, and its settings offer the choice. A deep game that names no
/// player plays the one its seed chooses (`kSeedsPerKind`); "veteran" keeps the veteran.
Game chosenGame() {
    Game run;
    if (const char* chosen = std::getenv("QUILLFEN_MONKEY")) {
        std::istringstream words(chosen);
        words >> run.seed >> run.steps;
        bool isPlayerNamed = false;
        for (std::string word; words >> word;) {
            run.isCalm = run.isCalm || word == "calm";
            run.startsInHub = run.startsInHub || word == "hub";
            run.startsDeep = run.startsDeep || word == "deep";
            isPlayerNamed = isPlayerNamed || word == "veteran" || word == "regular" || word == "newcomer";
            if (word == "regular")
                run.player = SandboxPlayer::Kind::Regular;
            if (word == "newcomer")
                run.player = SandboxPlayer::Kind::Newcomer;
            run.isMultiLanguage = run.isMultiLanguage || word == "multilanguage";
        }
        if (run.startsDeep && !isPlayerNamed && run.seed % kSeedsPerKind == kNewcomersSeed) {
            // The tutorial leads a newcomer from where it stands, and a way in would cut across it.
            run.player = SandboxPlayer::Kind::Newcomer;
            run.startsDeep = false;
        } else if (run.startsDeep && !isPlayerNamed && run.seed % kSeedsPerKind == kGuildlessSeed) {
            run.player = SandboxPlayer::Kind::Regular;
            run.isMultiLanguage = true;
        }
    }
    if (const char* named = std::getenv("QUILLFEN_MONKEY_WAYS"))
        run.waysNamed = named;
    return run;
}

/// What plays one round of a game: its random play and its bad network. Every round of every seed has its own: with
/// the seed and the round simply added, round 1 of seed 24 played round 0 of seed 25 again, and neighbouring seeds
/// played the same game but for one round.
uint32_t roundSeed(uint32_t seed, uint32_t round) {
    std::seed_seq mixed{seed, round};
    uint32_t result = 0;
    mixed.generate(&result, &result + 1);
    return result;
}

/// The world that a deep game plays in, by its seed, so that the seeds between them find the running modules in each
/// of their stages: the guild war signing up, fighting or handing out its rewards, the guild's convoys under way or
/// not yet joined, and the player with a place in the faction war's battle or without a force.
void placeWorld(Sandbox& sandbox, uint32_t seed) {
    constexpr std::array kGuildWarStages{LegionWarWorld::Stage::SignUp, LegionWarWorld::Stage::Fight,
                                         LegionWarWorld::Stage::Reward};
    legionWarOf(sandbox).firstStage = kGuildWarStages[seed % kGuildWarStages.size()];
    // The guild's convoys: on their way for the seeds of one half, and for the other not yet joined.
    constexpr uint32_t kConvoyStates = 2;
    shipWarOf(sandbox).joined = seed / kConvoyStates % kConvoyStates == 0;
    // The cross promotion's switch: on for the seeds of one half, so that the lobby offers it.
    constexpr uint32_t kCrossPromotionSeeds = 4;
    if (seed / kCrossPromotionSeeds % 2 == 1)
        sandbox.state<LoginState>().serverList["Update"]["isEnablePelmora"] = "1";
    constexpr uint32_t kFactionWarStates = 2;
    if (seed % kFactionWarStates == 1) {
        WarState& war = warOf(sandbox);
        war.camp = BATTLE_CAMP_UNION;
        war.zone = BATTLE_ZONE_EAST;
    }
}

/// The rarer events that a deep game's seed makes come: the player stands a point of experience before the next
/// level, and the fund's bought product has one instalment left, so that the next claim brings the level or the
/// payout; the peak arena has the player's defence, and so a log of fights; the tower hands out its season's awards for
/// the seeds of one half (`kTowerAwardSeeds`); as the game first starts, the assistant announces a running random event
/// for one half of the seeds (`kLoudEventSeeds`), and the server asks the player to share a card for the other.
void placeRareEvents(Sandbox& sandbox, uint32_t seed) {
    standBeforeTheNextLevel(playerOf(sandbox));
    standBeforeAnAchievement(playerOf(sandbox), AchievementSeries::Explorer);
    bringToTheLastInstalment(sandbox);
    defendThePeakArena(sandbox);
    constexpr uint32_t kTowerAwardSeeds = 3;
    if (seed / kTowerAwardSeeds % 2 == 1) {
        // The battle phase has ended an hour ago: its awards are there to claim.
        SandboxTower& tower = towerOf(sandbox);
        tower.startsIn = -(tower.battleLasts + SandboxTower::kHour);
    }
    // Told once, at the first login: a later launch finds the lobby as it left it.
    constexpr uint32_t kLoudEventSeeds = 6;
    if (seed / kLoudEventSeeds % 2 == 1) {
        whenPlayerEnters(sandbox, [&sandbox, isTold = false](Session& session) mutable {
            if (std::exchange(isTold, true))
                return;
            constexpr int64_t kEventSeconds = 2 * 60 * 60;
            constexpr uint8_t kCheaperDraws = 80;
            MsgRandomEventInfo event;
            event.endTime = static_cast<int32_t>(TimeUtil::getNowTimeStamp() + kEventSeconds);
            event.eventType = SandboxRandomEvent::CardDraws;
            event.value = 1;
            event.discount = kCheaperDraws;
            SandboxRandomEvent& running = randomEventOf(sandbox);
            running.announce(session, event);
            // Asked for again, it runs on quietly.
            running.event.silent = true;
        });
    } else {
        // The server asks the player to share a card won, as it does after a rare win.
        whenPlayerEnters(sandbox, [isTold = false](Session& session) mutable {
            if (std::exchange(isTold, true))
                return;
            constexpr int32_t kShareId = 1;
            constexpr int32_t kSharedCard = 1200;
            MsgShareNotify share;
            share.shareId = kShareId;
            share.shareKind = MsgShareNotify::Kind::Card;
            share.subjectId = kSharedCard;
            session.send(share);
        });
    }
}

/// Whether the server list of the seed's world offers a newer client as the game first starts: the seeds of one in
/// four. The player puts it off, and the game goes on to sign in.
bool offersAnUpdate(uint32_t seed) {
    constexpr uint32_t kUpdateSeeds = 4;
    return seed % kUpdateSeeds == 1;
}

void offerAnUpdate(Sandbox& sandbox) {
    Json::Value& update = sandbox.state<LoginState>().serverList["Update"];
    update["isUpdate"] = "1";
    update["version_prompt"] = "999.0.0";
    update["content"] = "A new version is out.";
}

/// The offer is put off, and a later launch of the same seed finds none.
void withdrawTheUpdate(Sandbox& sandbox) {
    sandbox.state<LoginState>().serverList["Update"]["isUpdate"] = "0";
}

/// A way from the lobby to somewhere deeper, taken as the game takes it.
struct WayIn {
    std::string name;
    std::function<void()> take;
};

/// Spreads the bits of a value over the whole word (the finaliser of splitmix64).
uint64_t mixed(uint64_t value) {
    constexpr uint64_t kIncrement = 0x9e3779b97f4a7c15;
    constexpr uint64_t kFirstMultiplier = 0xbf58476d1ce4e5b9;
    constexpr uint64_t kSecondMultiplier = 0x94d049bb133111eb;
    constexpr int kFirstShift = 30;
    constexpr int kSecondShift = 27;
    constexpr int kLastShift = 31;
    value += kIncrement;
    value = (value ^ (value >> kFirstShift)) * kFirstMultiplier;
    value = (value ^ (value >> kSecondShift)) * kSecondMultiplier;
    return value ^ (value >> kLastShift);
}

/// How a way in ranks in one round of a seed (its `roundSeed`): from the seed, the round and the way's name alone
/// (64-bit FNV-1a over the name), so that neither the order of the ways nor the others among them change it.
uint64_t rankOf(uint32_t roundsSeed, std::string_view name) {
    constexpr uint64_t kFnvOffset = 0xcbf29ce484222325;
    constexpr uint64_t kFnvPrime = 0x100000001b3;
    uint64_t hash = kFnvOffset;
    for (const char letter : name) {
        hash ^= static_cast<unsigned char>(letter);
        hash *= kFnvPrime;
    }
    return mixed(hash + mixed(roundsSeed));
}

/// The way in that begins a round of a seed: the one that ranks highest. Taken by its index, every way added to the
/// game shifted the rest and played every seed's game anew, so that a failing seed could not be played again after a
/// merge; ranked by name, a way added changes only the rounds that it wins, and one that a round cannot offer (an
/// entry still locked) changes none of the others.
const WayIn& wayOfRound(const std::vector<WayIn>& ways, uint32_t seed, uint32_t round) {
    const uint32_t played = roundSeed(seed, round);
    return *std::max_element(ways.begin(), ways.end(), [played](const WayIn& one, const WayIn& other) {
        return std::pair(rankOf(played, one.name), std::string_view(one.name)) <
               std::pair(rankOf(played, other.name), std::string_view(other.name));
    });
}

/// Taps the window where a finger can reach it now; false, with no error, where it cannot. On a bad network a notice
/// or the spinner may stand in the way, and random play then begins wherever the way in stopped.
bool tapIfReachable(Driver& driver, std::string_view path) {
    IWindow* window = driver.find(path);
    if (!window || !window->isEnabled())
        return false;
    const Vector3 point = Driver::centreOf(*window);
    for (const IWindow* target = Driver::targetAt(point); target; target = target->getParent()) {
        if (target == window) {
            driver.tapAt(point);
            return true;
        }
    }
    return false;
}

/// Waits until it holds, for at most so long; false, with no error, if it never did. A way in gives up there, and
/// random play begins wherever it stopped.
bool waitsFor(Driver& driver, const std::function<bool()>& holds, float seconds) {
    constexpr float kGlance = 0.2f;
    for (float waited = 0; !holds(); waited += kGlance) {
        if (waited >= seconds)
            return false;
        driver.wait(kGlance);
    }
    return true;
}

/// Taps the buttons in turn, each once the answers that the one before asked for have come, or an event it started
/// has played: a button that never comes is passed over.
void tapsInTurn(Driver& driver, const std::vector<std::string_view>& buttons) {
    constexpr float kPatienceSeconds = 20;
    for (const std::string_view button : buttons) {
        driver.wait(kWayInSeconds);
        waitsFor(driver, [&driver, button] { return driver.find(button) != nullptr; }, kPatienceSeconds);
        tapIfReachable(driver, button);
    }
}

/// Touches the first link of that kind in the label, where a finger finds it; false if it holds none.
bool tapsALink(Driver& driver, RichLabel& label, LinkElement::E_TYPE type) {
    constexpr float kProbeStep = 6;
    for (float y = kProbeStep / 2; y < label.getHeight(); y += kProbeStep) {
        for (float x = kProbeStep / 2; x < label.getWidth(); x += kProbeStep) {
            const Vector3 point{x, y, 0};
            const auto link = std::dynamic_pointer_cast<LinkElement>(label.findElementUnderPoint(point));
            if (link && link->getTarget().type == type) {
                driver.tapAt(label.toScreen(point));
                return true;
            }
        }
    }
    return false;
}

bool isOn(ScreenId screen) {
    return ScreenMgr::getInstance()->getCurScreenId() == screen;
}

/// The cells of the sandbox's board and the throws that reach its events from them: the faces as decimal digits.
namespace Board {
constexpr int16_t kEntry = 15;
constexpr int16_t kBeforeTheTemple = 9;
constexpr int16_t kBeforeTheBoss = 9;
constexpr int32_t kOntoTheTemple = 1;
constexpr int32_t kOntoTheBoss = 23;
/// From the entry onto the cell whose shop sells cards.
constexpr int32_t kOntoTheCardShop = 2;
/// From the entry past the start onto a free plot, where the board asks what to do.
constexpr int32_t kOntoAFreePlot = 23;
constexpr std::string_view kPlay = "m_PanelBottom/m_BtnMatch";
constexpr std::string_view kRoll = "m_BtnRoll";
/// Long enough for the board's loading box, a throw's walk, or a fight's replay.
constexpr float kEventSeconds = 20;
} // namespace Board

/// How long the maze's map may take to load and a fight there to end, and how many rolls walk it through.
namespace Maze {
constexpr float kLoadingSeconds = 20;
constexpr float kFightSeconds = 90;
constexpr int kMostRolls = 24;
} // namespace Maze

/// How long the ruins' search and a fight there may take.
namespace Ruins {
constexpr float kSearchSeconds = 20;
constexpr float kFightSeconds = 90;
} // namespace Ruins

/// Onto the board game's board as the player goes there, from its lobby; false where it did not get there.
bool entersTheBoard(Driver& driver, MonoPolyVault& vault, const std::function<void()>& lobbyEntry) {
    // A ticket for a new game, should the last have been given up.
    vault.tickets = std::max(vault.tickets, 1);
    lobbyEntry();
    driver.wait(kWayInSeconds);
    if (!tapIfReachable(driver, Board::kPlay) ||
        !waitsFor(
            driver, [&driver] { return isOn(ScreenId::MonoPoly) && !driver.find("MsgBoxCombatLoading"); },
            Board::kEventSeconds))
        return false;
    driver.wait(kWayInSeconds);
    return true;
}

/// On the board, the player stands on that cell, as the server has it, and the next throw is lined up. Only a board at
/// rest is so rewritten: one that waits for a decision, on either side, is left as it is, and false tells so.
bool standOn(Driver& driver, MonoPolyVault& vault, int16_t cell, int32_t faces) {
    const HandlerActivity& activity = *HandlerActivity::getInstance();
    const bool isAtRest = vault.userStatus != 1 && activity.getMonoPolyMap().userStatus != 1 &&
                          activity.getMonoPolyState() == 0 && activity.getMonoPoly().eventQueue.empty() &&
                          !driver.find("MsgBoxMonoPolyOption") && !driver.find("MsgBoxMonoPolyTemple");
    if (!isAtRest)
        return false;
    vault.cell = cell;
    vault.throws = {faces};
    HandlerActivity::getInstance()->requestMonoPolyMapInfo();
    driver.wait(kWayInSeconds);
    return true;
}

/// Taps a stronghold of the guild war's map in a finger's reach: in the fight, one of the guild's own, or else one that
/// its troops may go to, so that its box offers the gathering, the teams and the attack; else the first in reach. The
/// map's random button first brings one where the troops may go into sight.
void tapsAStronghold(Driver& driver) {
    const LegionNewWar& war = *LegionNewWar::getNewWar();
    const int64_t guild = HandlerRole::getInstance()->getProfile().guildId;
    const auto holdAt = [](size_t index) {
        return "m_PanelWarNew/m_PanelNewWarMap/m_PanelHold/HoldPoint[" + std::to_string(index) + "]";
    };
    const auto isOwn = [&war, guild](int32_t holdId) {
        const HoldPointCfg* hold = war.getNewWarHoldPoint(holdId);
        return hold && guild != 0 && hold->ownerId == guild;
    };
    const auto mayGo = [&war](int32_t holdId) { return war.canDispatchTroops(holdId, 0) == E_GUILD_WAR_RESPONSE::Ok; };
    // The map shows before the war's answer tells whose the strongholds are.
    constexpr float kOwnersSeconds = 5;
    waitsFor(
        driver,
        [&war, &isOwn] {
            return std::ranges::any_of(war.war().m_newWarHolds,
                                       [&isOwn](const HoldPointCfg& hold) { return isOwn(hold.id); });
        },
        kOwnersSeconds);
    // The map's own button scrolls to a stronghold where the troops may go.
    if (tapIfReachable(driver, "m_PanelWarNew/m_BtnRandom"))
        driver.wait(kWayInSeconds);
    const size_t holds = war.war().m_newWarHolds.size();
    for (const auto& isChosen : std::initializer_list<std::function<bool(int32_t)>>{
             [&](int32_t holdId) { return isOwn(holdId) && mayGo(holdId); }, mayGo, [](int32_t) { return true; }}) {
        for (size_t index = 0; index < holds; ++index) {
            const auto* hold = dynamic_cast<const HoldPoint*>(driver.find(holdAt(index)));
            if (hold && isChosen(hold->getHoldId()) && tapIfReachable(driver, holdAt(index)))
                return;
        }
    }
}

/// Where random play begins a round in the deep game: every entry of the lobby and its menus that the player has
/// unlocked, every tab of the activity hub, every function that the game's links open, the screens that lie behind
/// another screen's button, and the boxes behind a button of those, which a stint started in the lobby seldom
/// reaches. The veteran has every function open. They are made anew for each round, since a launch lists the
/// lobby's entries anew.
std::vector<WayIn> allWaysIn(Driver& driver, Sandbox& sandbox) {
    std::vector<WayIn> ways;
    const auto follows = [](const LobbyEntry* entry) { return [entry] { entry->follow(); }; };
    std::map<std::string, std::function<void()>> entries;
    for (const LobbyPlace place : {LobbyPlace::Scene, LobbyPlace::Bar, LobbyPlace::Side, LobbyPlace::Events,
                                   LobbyPlace::Menu, LobbyPlace::Portals, LobbyPlace::Travel}) {
        for (const LobbyEntry* entry : LobbyEntries::at(place)) {
            // An entry in two places (the settings beside the lobby and on its menu) leads one way.
            if (entry->isAvailable() && !entry->isLocked() && !entries.contains(std::string(entry->id))) {
                ways.push_back({std::string(entry->id), follows(entry)});
                entries.emplace(std::string(entry->id), follows(entry));
            }
        }
    }
    for (int32_t tab = 0; tab < ActivityHubRules::kTabCount; ++tab) {
        ways.push_back({"hub tab " + std::to_string(tab),
                        [tab] { PanelActivityAll::open(static_cast<ActivityHubRules::TAB_ID>(tab)); }});
    }
    const auto function = [](E_FUNCTION_ID id, std::string text = {}) {
        return [id, text] { ModuleMgr::getInstance()->openFunctionById(id, text); };
    };
    const auto opens = [&ways, &function](std::string name, E_FUNCTION_ID id) {
        ways.push_back({std::move(name), function(id)});
    };
    // As the game's links open them: the members of the hubs, and what no lobby entry leads to straight.
    using enum E_FUNCTION_ID;
    opens("equipment", Equipment);
    opens("materia", Materia);
    opens("card upgrade", CardUpgrade);
    opens("card evolution", CardEvolution);
    opens("hero upgrade", HeroUpgrade);
    opens("gem backpack", GemBackpack);
    opens("skill draw", SkillDraw);
    opens("artifact upgrade", ArtifactUpgrade);
    opens("pvp lobby", PvpLobby);
    opens("ladder", Ladder);
    opens("rob", Rob);
    opens("time limit mall", TimeLimitMall);
    opens("materia shop", MateriaShop);
    const auto pushes = [&ways](std::string name, ScreenId screen, DynamicAttribute arguments = {}) {
        ways.push_back({std::move(name), [=] { ScreenMgr::getInstance()->pushScreen(screen, true, arguments); }});
    };
    const auto tab = [](const char* name) { return DynamicAttribute().setString("tab", name); };
    // Each as the button behind which it lies opens it. Screens that show what an answer or a choice brought (a rob's
    // targets, the enemy's ruins, a guild dungeon's stages, a war's line-up, gems for one card) are left to random
    // play, which reaches them through the screen before.
    pushes("ladder log", ScreenId::PvpLog, tab("classic"));
    pushes("rob log", ScreenId::PvpLog, tab("rob"));
    pushes("super pvp log", ScreenId::PvpLog, tab("super_pvp"));
    pushes("ruins log", ScreenId::PvpLog, tab("gods_pvp"));
    pushes("super pvp", ScreenId::SuperPvp);
    pushes("super pvp ranks", ScreenId::SuperPvpRankList);
    pushes("guild search", ScreenId::LegionSearch);
    ways.push_back(
        {"guild war military", [] { ScreenLegionNewWarMilitary::open(PanelLegionNewWarMilitary::TAB_MY_GROUP); }});
    pushes("war hall", ScreenId::WarHall);
    pushes("war tower", ScreenId::WarTower);
    pushes("war reports", ScreenId::WarBattleVedio);
    pushes("war ranks", ScreenId::WarBattleRank);
    pushes("card mix", ScreenId::CardMixMain);
    pushes("gem draw", ScreenId::GemDrawSelect);
    pushes("protected pieces", ScreenId::ProtectPieceDeck);
    pushes("materia flop", ScreenId::EquipMateriaFlop);

    // The boxes behind a button: the way in opens the screen or box before, then taps the buttons in turn, each
    // once the answers that the one before asked for have come.
    const auto thenTaps = [&ways, &driver](std::string name, std::function<void()> open,
                                           std::vector<std::string_view> buttons) {
        for (const std::string_view button : buttons)
            name += " > " + std::string(button);
        ways.push_back({std::move(name), [&driver, open = std::move(open), buttons = std::move(buttons)] {
                            open();
                            tapsInTurn(driver, buttons);
                        }});
    };
    const auto entry = [&entries](const char* id) -> std::function<void()> {
        const auto found = entries.find(id);
        return found != entries.end() ? found->second : [] {};
    };
    const std::function<void()> lobby = [] {};
    thenTaps("settings", entry("m_BtnSetting"), {"m_BtnLanguage"});
    thenTaps("settings", entry("m_BtnSetting"), {"m_BtnPush"});
    thenTaps("chat", entry("m_BtnChat"), {"MsgBoxChat/m_BtnSetting"});
    // A line said in the world's channel, which another player answers the first time; the name at the head of the
    // newest line opens the menu of what to do with its speaker.
    ways.push_back({"chat > a speaker's name", [&driver, open = entry("m_BtnChat")] {
                        open();
                        tapsInTurn(driver, {"MsgBoxChat/m_EditBox"});
                        driver.type("Hello\n");
                        driver.wait(kWayInSeconds);
                        if (auto* line = dynamic_cast<RichLabel*>(driver.find("CommonMsgItem[0]/m_RichLabelText")))
                            tapsALink(driver, *line, LinkElement::E_TYPE::Player);
                    }});
    thenTaps("role head", lobby, {"PanelRoleHead/m_BtnHead", "m_BtnRename"});
    thenTaps("role head", lobby, {"PanelRoleHead/m_BtnHead", "m_BtnEquip0", "m_BtnFilter"});
    thenTaps("role head", lobby, {"PanelRoleHead/m_BtnHead", "m_Button1"});
    thenTaps("ladder", function(Ladder), {"m_PanelTitle/m_BtnAwardList"});
    thenTaps("ladder", function(Ladder), {"m_PanelTitle/m_BtnRankList"});
    thenTaps("pvp lobby", function(PvpLobby), {"m_BtnRank"});
    thenTaps("pvp lobby", function(PvpLobby), {"m_BtnReward"});
    thenTaps("tower", entry("m_BtnTower"), {"m_BtnReward"});
    thenTaps("magic book", entry("m_BtnMagicBook"), {"m_BtnSearch"});
    thenTaps("dig", entry("m_BtnDigBomb"), {"m_ButtonSpaceDoc"});
    thenTaps("sky gate", entry("m_BtnSkyGate"), {"m_BtnStore"});
    thenTaps("sky gate", entry("m_BtnSkyGate"), {"m_BtnMenu", "m_PanelMenu/m_WarReportBtn"});
    // The boxes behind a button of a screen that random play reaches, each a few touches deep.
    thenTaps("tournament", entry("m_BtnTournament"),
             {"m_PanelFinals/m_BtnDetail41", "PanelChampionGroupDetail/m_Panel1/m_BtnBet0"});
    thenTaps("crusade", entry("m_BtnCrusade"), {"m_BtnDesc"});
    thenTaps("dungeon", entry("m_BtnDungeon"), {"m_BtnTab0", "PanelDungeonItem[0]/m_BtnFight"});
    thenTaps("deck", entry("m_BtnDeck"),
             {"PanelDeckView/m_BtnHero", "m_SkillTabBar/m_Tab2", "PanelHeroAwakeSkill/m_BtnPreView"});
    thenTaps("pieces", entry("m_BtnPiece"), {"m_TabBar/m_TabSplit", "PanelHero2PieceItem[0]/m_BtnSplit"});
    for (const std::string_view button : {"m_BtnPreView", "m_BtnStore", "m_BtnActionPick"})
        thenTaps("mine", entry("m_BtnOre"), {"m_List/m_Item0/m_BtnCost", button});
    // The seven days' tasks, in their period.
    const auto sevenDays = [&sandbox, open = entry("m_BtnSevenDay")] {
        placeSevenDaysInTaskPeriod(sandbox);
        open();
    };
    thenTaps("seven days", sevenDays, {"m_PanelRight/m_BtnTrader"});
    thenTaps("seven days", sevenDays, {"m_PanelRight/m_BtnScoreSearch"});
    thenTaps("money box", entry("m_BtnMoneyBox"), {"m_Panel1/m_PanelBuy/m_BtnSearch"});
    thenTaps("gift coupons", [] { PanelActivityAll::open(ActivityHubRules::TAB_ID::TAB_GIFT_COUPON); },
             {"m_PanelGiftContent/m_BtnRank"});
    thenTaps("gem draw", function(GemDraw), {"m_BtnExchange"});
    // A player without a guild finds its portal there, and founds one.
    if (HandlerRole::getInstance()->getProfile().guildId == 0)
        thenTaps("guild", function(Guild), {"m_BtnCreate"});
    thenTaps("guild", function(Guild), {"m_PanelInfo/m_BtnApp"});
    thenTaps("guild", function(Guild), {"m_PanelInfo/m_BtnInvite"});
    thenTaps("guild", function(Guild), {"m_PanelInfo/m_BtnEdit", "m_PanelContent/m_BtnEditBanner"});
    // "2_0": the guild war's map, with no stronghold chosen.
    thenTaps("guild war", function(Guild, "2_0"), {"m_BtnRank"});
    const auto guildTab = [&function](PanelLegionMgr::TAB_INDEX tab) {
        return [open = function(Guild), tab] {
            open();
            if (auto* guild = ScreenMgr::getInstance()->getScreen<ScreenLegionMgr>();
                guild && ScreenMgr::getInstance()->getCurScreenId() == ScreenId::LegionMgr)
                guild->panel().selectTab(tab);
        };
    };
    thenTaps("guild dungeon", guildTab(PanelLegionMgr::TabDungeon), {"PanelLegionCopyItem/m_BtnEnter"});
    thenTaps("guild dungeon", guildTab(PanelLegionMgr::TabDungeon), {"m_BtnRecord"});
    // A dungeon's map: its damage ranking, and the queue for a piece of its booty.
    thenTaps("guild dungeon", guildTab(PanelLegionMgr::TabDungeon),
             {"PanelLegionCopyItem/m_BtnEnter", "m_PictureTitleBar/m_BtnRank"});
    thenTaps("guild dungeon", guildTab(PanelLegionMgr::TabDungeon),
             {"PanelLegionCopyItem/m_BtnEnter", "m_PictureTitleBar/m_BtnBooty",
              "MsgBoxLegionCopyBooty/PanelBootyItem[0]/m_BtnDetail"});
    thenTaps("guild convoys", guildTab(PanelLegionMgr::TabWar), {"m_BtnRankContribute"});
    thenTaps("ladder", function(Ladder), {"RankPlayerItem/m_BtnCardHead"});
    pushes("skill sell", ScreenId::SkillSell);
    thenTaps("gift coupons", [] { PanelActivityAll::open(ActivityHubRules::TAB_ID::TAB_GIFT_COUPON); },
             {"m_PanelGiftContent/m_BtnDrop"});

    // What a choice, a claim or a fight brings: a peak-arena fight's rounds, the tournament's score bonus, the day's
    // free gems, the piece hunt's log, a mix, a forge and what it made, the arena's pre-fight box and the battle's
    // settings. And the claims that the seed's world makes eventful (`placeRareEvents`): the last instalment of the
    // bought fund, whose payout shows in the lobby, and a task's experience, which brings a level.
    const auto pushing = [](ScreenId screen, DynamicAttribute arguments = {}) {
        return [=] { ScreenMgr::getInstance()->pushScreen(screen, true, arguments); };
    };
    thenTaps("settings", entry("m_BtnSetting"), {"m_BtnViewMore"});
    thenTaps("peak arena log", entry("m_BtnPvp"),
             {"m_BtnSuperPvp", "m_PanelTitle/m_BtnReport", "m_ListSuperPvp/PanelSuperPvpLogItem[0]/m_BtnPlayList"});
    thenTaps("tournament", entry("m_BtnTournament"),
             {"m_BtnRank", "MsgBoxChampionRankList/m_TabBar/m_BtnAllServer",
              "MsgBoxChampionRankList/m_PanelSelf/m_LblScoreBuff"});
    // The seven days past their tasks, with a free day named: entering offers its free gems, and the day's button
    // offers them again.
    thenTaps("seven days > reward period",
             [&sandbox, open = entry("m_BtnSevenDay")] {
                 placeSevenDaysInRewardPeriod(sandbox);
                 open();
             },
             {"MsgBoxSevenDayFree/m_BtnClose", "m_BtnCurrDay"});
    thenTaps("piece hunt", pushing(ScreenId::CardPieceActivity), {"m_BtnLog"});
    thenTaps("piece hunt", pushing(ScreenId::CardPieceActivity), {"PanelCardPieceActivityItem[0]/m_BtnRank"});
    thenTaps("gem upgrade", function(GemBackpack), {"m_BtnUpgrade", "m_BtnSelectGem"});
    // The veteran's one card that may evolve now, evolved: the show of its evolution. Once it has evolved, the
    // screen opens with no card chosen, as the game opens it.
    thenTaps("card evolution",
             [] {
                 constexpr int32_t kEvolvableCard = 18;
                 constexpr int32_t kNoCard = -1;
                 const SC_CARDINFO* card = HandlerRole::getInstance()->getCardInfoByInsId(kEvolvableCard);
                 const bool mayEvolve = card && card->evolveSkillId == 0;
                 ScreenMgr::getInstance()->pushScreen(
                     ScreenId::CardEvolve, true,
                     DynamicAttribute()
                         .setString(ScreenCardEvolve::INTENT_KEY_SETUP, ScreenCardEvolve::FIELD_EVOLVE)
                         .setInt(ScreenCardEvolve::INTENT_KEY_CARDID, mayEvolve ? kEvolvableCard : kNoCard));
             },
             {"m_BtnEvolve"});
    thenTaps("gem upgrade", function(GemBackpack),
             {"m_BtnUpgrade", "m_BtnSelectGem", "m_GridList/ButtonGem[1]/m_SelectAll", "m_BtnOk",
              "m_PanelMat/m_BtnAddMaterial"});
    thenTaps(
        "card mix", [] { PanelActivityAll::open(ActivityHubRules::TAB_ID::TAB_CARD_MIX); },
        {"m_PanelCardMix/PanelCardMixActivityItem[0]/m_BtnMixMain", "m_PanelDown/m_BtnAuto", "m_PanelDown/m_BtnMix"});
    thenTaps("forge",
             [] {
                 PanelEquipMateriaPack::open(PanelEquipMateriaPack::WIN_EQUIP_FORGE,
                                             PanelEquipMateriaPack::BOX_HAVE_EQUIP, E_EQUIPMENT_POS_TYPE_T::Weapon);
             },
             {"PanelEquipForgeItem[1]/m_BtnForge", "m_BtnAutoMat", "MsgBoxReward", "m_BtnConfirm",
              "MsgBoxEquipForgeMsg/m_BtnOK"});
    // A plain forge's slot, and a materia there that the player has none of: the box tells where to get it.
    ways.push_back(
        {"forge > a missing materia", [&driver] {
             PanelEquipMateriaPack::open(PanelEquipMateriaPack::WIN_EQUIP_FORGE, PanelEquipMateriaPack::BOX_HAVE_EQUIP,
                                         E_EQUIPMENT_POS_TYPE_T::Weapon);
             tapsInTurn(driver, {"PanelEquipForgeItem[1]/m_BtnForge", "m_Panel2/m_BtnMat0"});
             driver.wait(kWayInSeconds);
             const HandlerEquipMateria& held = *HandlerEquipMateria::getInstance();
             for (size_t index = 0;; ++index) {
                 const std::string path = "m_PanelSelect/PanelEquipMatSelItem[" + std::to_string(index) + "]";
                 const auto* item = dynamic_cast<const PanelEquipMatSelItem*>(driver.find(path));
                 if (!item)
                     return;
                 if (held.getEquipMateriaCountByDefId(item->getMateriaDefId()) == 0) {
                     tapIfReachable(driver, path);
                     return;
                 }
             }
         }});
    // The arena's pre-fight box stands over the battle until it closes by itself; the battle's menu then opens its
    // settings.
    ways.push_back({"arena > match > the battle's settings", [&driver, open = function(PvpLobby)] {
                        open();
                        tapsInTurn(driver, {"m_PanelBottom/m_BtnMatch"});
                        constexpr float kPreFightSeconds = 20;
                        const auto preFight = [&driver] { return driver.find("MsgBoxPvpShowTime") != nullptr; };
                        if (waitsFor(driver, preFight, kPreFightSeconds) &&
                            waitsFor(driver, [&preFight] { return !preFight(); }, kPreFightSeconds))
                            tapIfReachable(driver, "m_PanelOp/m_BtnAuto");
                    }});
    thenTaps("fund", entry("m_BtnFinancial"), {"m_PanelFinancial/PanelFinancialItem[2]/m_BtnClaim"});
    thenTaps("assistant", entry("m_BtnAssistant"), {"PanelAssistantItem[0]/m_BtnClaim"});

    // The board game's events, each where a round's first throw lands: the temple, the boss and its fight's result, a
    // free plot's choice; and the bag, whose dice control asks for the face to throw.
    MonoPolyVault& vault = monoPolyOf(sandbox);
    // Its lobby entry is offered once the event's times, which the lobby asks for as it shows, have come.
    const std::function<void()> boardLobby = [&driver] {
        const auto offered = [] {
            const auto& events = LobbyEntries::at(LobbyPlace::Events);
            const auto found = std::ranges::find(events, std::string_view("m_BtnMonopoly"), &LobbyEntry::id);
            return found != events.end() && (*found)->isAvailable() ? *found : nullptr;
        };
        if (waitsFor(driver, [&offered] { return offered() != nullptr; }, kWayInSeconds))
            offered()->follow();
    };
    const auto throwsOnto = [&ways, &driver, &vault, boardLobby](std::string name, int16_t from, int32_t faces,
                                                                 ScreenId landsOn, std::vector<std::string_view> then) {
        ways.push_back({"board game > " + std::move(name), [&driver, &vault, boardLobby, from, faces, landsOn, then] {
                            if (!entersTheBoard(driver, vault, boardLobby))
                                return;
                            if (!standOn(driver, vault, from, faces) || !tapIfReachable(driver, Board::kRoll))
                                return;
                            waitsFor(driver, [landsOn] { return isOn(landsOn); }, Board::kEventSeconds);
                            tapsInTurn(driver, then);
                        }});
    };
    throwsOnto("temple", Board::kBeforeTheTemple, Board::kOntoTheTemple, ScreenId::MonoPoly, {});
    throwsOnto("boss", Board::kBeforeTheBoss, Board::kOntoTheBoss, ScreenId::MonoPolyBoss, {});
    throwsOnto("boss > fight", Board::kBeforeTheBoss, Board::kOntoTheBoss, ScreenId::MonoPolyBoss,
               {"m_PanelView/m_BtnFight"});
    throwsOnto("free plot", Board::kEntry, Board::kOntoAFreePlot, ScreenId::MonoPoly, {});
    ways.push_back(
        {"board game > dice control", [&driver, &vault, boardLobby] {
             if (!entersTheBoard(driver, vault, boardLobby) || !tapIfReachable(driver, "m_PanelBottom/m_BtnProp"))
                 return;
             driver.wait(kWayInSeconds);
             const auto& bag = HandlerActivity::getInstance()->getMonoPoly().propBag;
             const auto held =
                 std::ranges::find(bag, MsgBoxMonoPolyPropBag::kDiceControl, &MonoPolyConfig::PropItem_Cfg::type);
             if (held == bag.end())
                 return;
             tapIfReachable(driver, "MsgBoxMonoPolyPropBag/m_GridList/ButtonReward[" +
                                        std::to_string(held - bag.begin()) + "]/m_BtnComon");
             driver.wait(kWayInSeconds);
             tapIfReachable(driver, "MsgBoxMonoPolyPropBag/m_BtnUse");
         }});
    thenTaps("board game", boardLobby, {"m_BtnRank"});
    thenTaps("board game", boardLobby, {"m_BtnReward"});
    thenTaps("board game", boardLobby, {"m_PanelBottom/m_BtnBag"});
    // On the board: its bag and its merchant.
    for (const std::string_view button : {"m_PanelBottom/m_BtnBag", "m_PanelBottom/m_BtnShop"}) {
        ways.push_back({"board game > board > " + std::string(button), [&driver, &vault, boardLobby, button] {
                            if (entersTheBoard(driver, vault, boardLobby))
                                tapsInTurn(driver, {button});
                        }});
    }

    // The guild war's map: a stronghold in sight, and what its box leads to; the war's own boxes. The page scrolls to
    // a stronghold of its own choosing as it opens.
    const auto strongholdThen = [&ways, &driver, &function](std::string name, std::vector<std::string_view> then) {
        ways.push_back({"guild war > stronghold > " + std::move(name), [&driver, open = function(Guild, "2_0"), then] {
                            open();
                            driver.wait(kWayInSeconds);
                            tapsAStronghold(driver);
                            tapsInTurn(driver, then);
                        }});
    };
    strongholdThen("detail", {});
    // Signed up already, the guild takes its sign-up back first, and the war's sign-up box then opens.
    thenTaps("guild war", function(Guild, "2_0"),
             {"m_PanelWarNew/m_BtnCancel", "MsgBoxCommon/m_BtnYes", "MsgBoxReward", "m_PanelWarNew/m_BtnSignUp"});
    strongholdThen("gather", {"MsgBoxLegionNewWarHoldDetail/m_BtnGather"});
    strongholdThen("team", {"MsgBoxLegionNewWarHoldDetail/m_BtnTeam"});
    strongholdThen("attack", {"MsgBoxLegionNewWarHoldDetail/m_BtnAttack"});
    thenTaps("guild war", function(Guild, "2_0"), {"m_PanelWarNew/m_BtnSignUp"});
    thenTaps("guild war", function(Guild, "2_0"),
             {"m_PanelWarNew/m_BtnWareHouse", "m_PanelApply/m_Panel0/m_BtnRecord"});
    thenTaps("guild war", function(Guild, "2_0"), {"m_PanelWarNew/m_BtnRank", "m_SelfRankInfo/m_BtnShowInGuildRank"});
    // The convoys: the own teams and one's line-up, another guild's convoy and its rob, through the deck editor to the
    // level wheel.
    const auto convoys = guildTab(PanelLegionMgr::TabWar);
    thenTaps("guild convoys", convoys,
             {"m_PanelWar/m_BtnMyTeam", "MsgBoxLegionShipList/PanelLegionShipInfo[0]/m_BtnHeroHead"});
    thenTaps("guild convoys", convoys,
             {"m_PanelWar/m_BtnShip0", "MsgBoxLegionTargetInfo/m_BtnRob", "m_ScrollCards/ButtonCardHead[0]/m_SelectAll",
              "m_TabHeroes", "m_ScrollHeros/ButtonHeroHead[0]/m_SelectAll", "m_BtnSave"});

    // The ruins: the search, and the enemy it finds, whose guard's line-up opens from a slot; the own ruins' planting.
    thenTaps("ruins", entry("m_BtnPvpGods"),
             {"MsgBoxHelp/m_BtnClose", "m_Panel_Main/m_BtnSearch", "MsgBoxCommon/m_BtnYes", "m_Panel_Main/m_BtnSet_1"});
    thenTaps("ruins", entry("m_BtnPvpGods"), {"MsgBoxHelp/m_BtnClose", "m_Btnproduce"});
    // The enemy found, its slots fought one after another until every one has fallen or a fight is lost, and the
    // booty then chosen.
    ways.push_back(
        {"ruins > enemy > fights", [&driver, open = entry("m_BtnPvpGods")] {
             open();
             tapsInTurn(driver, {"MsgBoxHelp/m_BtnClose", "m_Panel_Main/m_BtnSearch", "MsgBoxCommon/m_BtnYes"});
             if (!waitsFor(driver, [] { return isOn(ScreenId::PvpGodsMainEnemy); }, Ruins::kSearchSeconds))
                 return;
             for (int slot = 1; slot <= HandlerPvpGods::kSlots; ++slot) {
                 if (driver.find("MsgBoxPvpGodsSelectBooty"))
                     return;
                 tapsInTurn(driver, {"m_Panel_Main/m_BtnSet_" + std::to_string(slot),
                                     "MsgBoxEnemyPlayerInfo/m_BtnFight", "m_ScrollCards/ButtonCardHead[0]/m_SelectAll",
                                     "m_TabHeroes", "m_ScrollHeros/ButtonHeroHead[0]/m_SelectAll", "m_BtnSave"});
                 if (!waitsFor(
                         driver, [&driver] { return driver.find("MsgBoxCombatResult") != nullptr; },
                         Ruins::kFightSeconds))
                     return;
                 tapsInTurn(driver, {"MsgBoxCombatResult"});
                 waitsFor(driver, [] { return isOn(ScreenId::PvpGodsMainEnemy); }, kWayInSeconds);
             }
             tapsInTurn(driver, {"MsgBoxCommon/m_BtnOk"});
         }});
    // The faction war, for a player placed in its battle: hall, battle, route and the editor, to the line-up.
    thenTaps("faction war", entry("m_BtnWar"),
             {"m_Panel/m_BtnBattleField", "m_PanelDown/m_BtnCombat", "MsgBoxWarRouteSelect/m_PlayerItem0/m_BtnFight",
              "m_ScrollCards/ButtonCardHead[0]/m_SelectAll", "m_ScrollCards/ButtonCardHead[1]/m_SelectAll",
              "m_ScrollCards/ButtonCardHead[2]/m_SelectAll", "m_TabHeroes",
              "m_ScrollHeros/ButtonHeroHead[0]/m_SelectAll", "m_BtnSave"});
    thenTaps("faction war", entry("m_BtnWar"),
             {"m_Panel/m_BtnBattleField", "m_PanelDown/m_BtnCombat", "MsgBoxWarRouteSelect/m_BtnHelp"});

    // The sky gate on a day whose climb stands before a chest, and on a day that sweeps the gates of the best climb.
    const auto skyGate = [&ways, &driver, &sandbox, open = entry("m_BtnSkyGate")](
                             std::string name, SkyGateClimb climb, std::string_view button, std::string_view box) {
        ways.push_back({"sky gate > " + std::move(name), [&driver, &sandbox, open, climb, button, box] {
                            playersOf(sandbox).current().state<SkyGateClimb>() = climb;
                            open();
                            tapsInTurn(driver, {button});
                            constexpr float kSweepSeconds = 20;
                            waitsFor(driver, [&driver, box] { return driver.find(box) != nullptr; }, kSweepSeconds);
                        }});
    };
    constexpr int32_t kBeforeAChest = 3;
    constexpr int32_t kBestClimb = 12;
    skyGate("chest", {.curGate = kBeforeAChest, .bestGate = kBeforeAChest}, "m_GateBlock2/m_PicGate/m_TreasureBox0",
            "MsgSkyGateRewardBox");
    skyGate("sweep", {.bestGate = kBestClimb}, "m_BtnWar", "MsgboxSkyGateClear");

    // The faction war for a player without a force: the choice of one, joined, and then the choice of a zone.
    thenTaps("faction war > a force and a zone", entry("m_BtnWar"),
             {"m_BtnUnion/m_Button", "MsgBoxWarChooseForce/m_Panel1/m_BtnJoin", "m_Panel/m_BtnBattleField",
              "m_PanelEast/m_BtnBattle"});
    // The guild war's ranking of people, and where the player stands among the guild's own.
    thenTaps("guild war", function(Guild, "2_0"),
             {"m_PanelWarNew/m_BtnRank", "MsgBoxLegionRankList/m_TabBar/m_TB_Constru",
              "m_SelfRankInfo/m_BtnShowInGuildRank"});
    // The tower's doors, in its battle phase.
    thenTaps("tower", entry("m_BtnTower"), {"m_Panel/m_BtnFight"});
    // The rob's search, and the targets it finds.
    ways.push_back({"rob > search", [&driver, open = function(Rob)] {
                        open();
                        tapsInTurn(driver, {"m_BtnSearch"});
                        constexpr float kSearchSeconds = 20;
                        waitsFor(driver, [] { return isOn(ScreenId::PvpRobTarget); }, kSearchSeconds);
                    }});
    // The arena with its tickets spent: the button beside them offers more.
    thenTaps("arena > no tickets",
             [&sandbox, open = function(PvpLobby)] {
                 arenaOf(sandbox).tickets = 0;
                 open();
             },
             {"m_PicTicketBg/m_BtnAddTicket"});
    // A piece of equipment in the bag, taken apart, and the materials it gave; one that is worn is taken off first.
    // The first is locked against it; the notice that it was taken off is tapped away.
    thenTaps("equipment > decompose",
             [] {
                 PanelEquipMateriaPack::open(PanelEquipMateriaPack::WIN_EQUIP_FORGE,
                                             PanelEquipMateriaPack::BOX_HAVE_EQUIP, E_EQUIPMENT_POS_TYPE_T::Weapon);
             },
             {"m_Btnstoragebox", "PanelEquipMateriaPackItem[1]/m_BtnComon",
              "MsgBoxEquipDetail/m_PicBg/m_Panel/m_BtnDecompose", "MsgBoxCommon/m_BtnYes", "MsgBoxReward",
              "MsgBoxEquipDecompose/m_PicBg/m_Panel/m_BtnConfirm"});
    thenTaps("gift coupons > coupon", [] { PanelActivityAll::open(ActivityHubRules::TAB_ID::TAB_GIFT_COUPON); },
             {"m_PanelGiftCoupon/m_BtnGift_1", "MsgBoxGiftBox/m_Panel/m_PanelGift/m_BtnExchange"});
    // A skill card among those to sell, whose view offers the cards its skill may go to.
    thenTaps("skill sell", pushing(ScreenId::SkillSell), {"m_GridList/m_CardSmall", "MsgBoxCardView/m_BtnUseSkill"});

    // The campaign's maze: its entry, and a walk through it, each cell's event played, to its end.
    constexpr int32_t kFirstMap = 1;
    constexpr std::string_view kMaze = "MapPage[0]/maze_1";
    const auto mazeEntry = [&driver, kMaze] {
        ScreenMap::open(kFirstMap);
        if (waitsFor(
                driver, [&driver] { return isOn(ScreenId::Map) && !driver.find("MsgBoxCombatLoading"); },
                Maze::kLoadingSeconds))
            tapsInTurn(driver, {kMaze});
    };
    // The map that the veteran is still crossing: its hidden area, grey until the map's road is passed, tells what
    // passing it brings; its next area, fought and won, gains a first star that opens a function, which the map then
    // announces.
    const auto tapsOnTheCrossedMap = [&driver](std::string_view point) {
        constexpr int32_t kCrossedMap = 2;
        ScreenMap::open(kCrossedMap);
        if (!waitsFor(
                driver, [&driver] { return isOn(ScreenId::Map) && !driver.find("MsgBoxCombatLoading"); },
                Maze::kLoadingSeconds))
            return false;
        driver.wait(kWayInSeconds);
        for (size_t page = 0; driver.find("MapPage[" + std::to_string(page) + "]"); ++page)
            if (tapIfReachable(driver, "MapPage[" + std::to_string(page) + "]/" + std::string(point)))
                return true;
        return false;
    };
    ways.push_back({"campaign > a hidden area", [tapsOnTheCrossedMap] { tapsOnTheCrossedMap("point_7"); }});
    ways.push_back(
        {"campaign > the next area > fight", [&driver, &sandbox, tapsOnTheCrossedMap] {
             if (!tapsOnTheCrossedMap("point_3"))
                 return;
             forceOutcome(sandbox, true);
             tapsInTurn(driver, {"MsgBoxMission/m_BtnFight"});
             waitsFor(driver, [] { return HandlerCombat::getInstance()->isCombatRunning(); }, Maze::kLoadingSeconds);
             waitsFor(driver, [] { return !HandlerCombat::getInstance()->isCombatRunning(); }, Maze::kFightSeconds);
             forceOutcome(sandbox, std::nullopt);
             for (const char* box : {"MsgBoxCombatResult", "MsgBoxReward"}) {
                 if (waitsFor(driver, [&driver, box] { return driver.find(box) != nullptr; }, kWayInSeconds))
                     tapIfReachable(driver, box);
             }
             constexpr float kStarSeconds = 5;
             waitsFor(driver, [&driver] { return driver.find("MsgBoxFunctionUnlock") != nullptr; }, kStarSeconds);
         }});
    ways.push_back({"maze > entry", mazeEntry});
    // The first area of the first map explored, which counts towards the explorer's achievement.
    ways.push_back({"campaign > explore", [&driver] {
                        ScreenMap::open(kFirstMap);
                        if (waitsFor(
                                driver,
                                [&driver] { return isOn(ScreenId::Map) && !driver.find("MsgBoxCombatLoading"); },
                                Maze::kLoadingSeconds))
                            tapsInTurn(driver, {"MapPage[0]/point_1", "MsgBoxMission/m_BtnSearch"});
                    }});
    ways.push_back(
        {"maze > walk", [&driver, &sandbox, mazeEntry] {
             // The walk wins its fights, the boss's at the end among them, which a lost fight would walk back from.
             forceOutcome(sandbox, true);
             mazeEntry();
             tapsInTurn(driver, {"MsgBoxMazeEntry/m_BtnEnter"});
             const auto inTheMaze = [] { return isOn(ScreenId::Maze) && !UiSystem::getInstance()->isScreenChanging(); };
             for (int roll = 0; roll < Maze::kMostRolls && waitsFor(driver, inTheMaze, Maze::kLoadingSeconds); ++roll) {
                 // A chest waits to be opened before the next roll.
                 if (!tapIfReachable(driver, "m_BtnCurr"))
                     tapIfReachable(driver, "m_BtnRoll");
                 driver.wait(kWayInSeconds);
                 // A fight is watched to its end, and its result left.
                 waitsFor(driver, [] { return !HandlerCombat::getInstance()->isCombatRunning(); }, Maze::kFightSeconds);
                 for (const char* box : {"MsgBoxCombatResult", "MsgBoxReward", "MsgboxMazeOver"}) {
                     if (driver.find(box)) {
                         tapIfReachable(driver, box);
                         driver.wait(kWayInSeconds);
                     }
                 }
                 if (!driver.find("MsgboxMazeOver") && isOn(ScreenId::Map))
                     break;
             }
             forceOutcome(sandbox, std::nullopt);
         }});
    return ways;
}

/// The ways in whose names hold those words, or all of them.
std::vector<WayIn> waysIn(Driver& driver, Sandbox& sandbox, const std::string& named) {
    std::vector<WayIn> ways = allWaysIn(driver, sandbox);
    std::erase_if(ways, [&named](const WayIn& way) { return way.name.find(named) == std::string::npos; });
    return ways;
}

/// The ways in to what only this game's player sees, which begin its first rounds in turn before the rest go by
/// rank (`wayOfRound`): drawn by rank alone, one way of some hundred is passed over by about every other seed.
std::vector<std::string> ownWaysOf(const Game& game) {
    std::vector<std::string> own;
    if (game.isMultiLanguage)
        own.emplace_back("settings > m_BtnLanguage");
    if (game.player == SandboxPlayer::Kind::Regular)
        own.emplace_back("guild > m_BtnCreate");
    return own;
}

/// The way that begins a round: the game's own in its first rounds, where the player has them, and else by rank.
const WayIn& wayOfGame(const std::vector<WayIn>& ways, const Game& game, uint32_t round) {
    if (const std::vector<std::string> own = ownWaysOf(game); round < own.size()) {
        const auto named = std::ranges::find(ways, own[round], &WayIn::name);
        if (named != ways.end())
            return *named;
    }
    return wayOfRound(ways, game.seed, round);
}

/// A name that two ways in share, or none: a round chooses by name, and would never take the second.
std::string sharedName(const std::vector<WayIn>& ways) {
    std::set<std::string_view> names;
    for (const WayIn& way : ways)
        if (!names.insert(way.name).second)
            return way.name;
    return {};
}

/// What holds the game where it is, beside the windows that show.
std::string whatHolds() {
    std::ostringstream text;
    const TutorialMgr& tutorials = *TutorialMgr::getInstance();
    if (const TutorialInfo* tutorial = tutorials.getCurrentTutorial())
        text << "tutorial " << tutorial->getName() << " at step " << tutorials.getElementIndex() << " of "
             << tutorial->getElementCount() << (tutorials.isTutorialRunning() ? ", running" : "") << "\n";
    if (!tutorials.getPendingName().empty())
        text << "tutorial " << tutorials.getPendingName() << " waits to start\n";
    const UiSystem& ui = *UiSystem::getInstance();
    if (ui.isScreenChanging())
        text << "the screen is changing\n";
    if (ui.hasSystemState(SYSTEM_STATE_TOUCH_DISABLED))
        text << "touches are disabled\n";
    if (const ModalScreen* modal = ui.getModalScreen()) {
        text << modal->getNumModalWindow() << " modal windows:";
        for (const IWindow* box : modal->getChildren())
            text << " " << box->getRtti()->getClsName() << (box->isVisible() ? "" : " (hidden)");
        text << "\n";
    }
    text << "screens:";
    for (const ScreenId id : ScreenMgr::getInstance()->getStack())
        text << " " << static_cast<int>(id);
    text << "\n";
    // The way home, as the log tells it.
    constexpr size_t kLastLines = 120;
    const std::vector<std::string> lines = LogGuard::lines();
    for (size_t index = lines.size() > kLastLines ? lines.size() - kLastLines : 0; index < lines.size(); ++index)
        text << lines[index] << "\n";
    return text.str();
}

/// What still holds the lobby once it shows with no box over it: nothing should, since every answer has come or
/// been given up by now.
std::string whatStaysLocked() {
    std::ostringstream text;
    if (UiSystem::getInstance()->hasSystemState(SYSTEM_STATE_TOUCH_DISABLED))
        text << "touches are disabled\n";
    const MsgboxMgr& boxes = *MsgboxMgr::getInstance();
    if (boxes.isClosed())
        text << "the box queue is closed\n";
    if (!boxes.isMsgBoxMgrEmpty())
        text << "boxes wait in the queue with none showing\n";
    return text.str();
}

/// The screens and boxes that random play has shown, by their class names.
class Reached {
public:
    void look() {
        const ScreenMgr& screens = *ScreenMgr::getInstance();
        if (const VykScreen* screen = screens.getScreenById(screens.getCurScreenId()))
            m_names.insert(screen->getRtti()->getClsName());
        if (const ModalScreen* modal = UiSystem::getInstance()->getModalScreen()) {
            for (const IWindow* box : modal->getChildren())
                if (box->isVisible())
                    m_names.insert(box->getRtti()->getClsName());
        }
    }

    /// Those of the game's screens and boxes that never showed.
    std::string never() const {
        std::set<std::string> all;
        const ScreenMgr& screens = *ScreenMgr::getInstance();
        for (const ScreenId id : screens.getScreenIds())
            all.insert(screens.getScreenById(id)->getRtti()->getClsName());
        for (const auto& entry : MsgboxMgr::getInstance()->getTemplates())
            if (const IWindow* box = entry->getBox())
                all.insert(box->getRtti()->getClsName());
        std::string text;
        for (const std::string& name : all)
            if (!m_names.contains(name))
                text += " " + name;
        return text;
    }

private:
    std::set<std::string> m_names;
};

class MonkeyJourney : public JourneyTest {
protected:
    /// Into the board game's temple with too little board gold to pray: the temple keeps the back key and is left
    /// only by its Return, and Yes.
    void enterTheTempleUnableToPray() {
        constexpr int32_t kBelowThePrayersFloor = 500;
        ASSERT_TRUE(launch());
        MonoPolyVault& vault = monoPolyOf(sandbox());
        ASSERT_TRUE(entersTheBoard(
            driver(), vault, [this] { ASSERT_TRUE(tap("m_BtnMonopoly") && awaitScreen(ScreenId::MonoPolyLobby)); }));
        vault.gold = kBelowThePrayersFloor;
        ASSERT_TRUE(standOn(driver(), vault, Board::kBeforeTheTemple, Board::kOntoTheTemple));
        ASSERT_TRUE(tap(Board::kRoll));
        ASSERT_TRUE(driver().await("MsgBoxMonoPolyTemple/m_BtnReturn", Board::kEventSeconds)) << driver().tree();
    }
};

/// As a new player arrives: the terms, then a gender. A stored session skips them on a later launch. `look` sees
/// each of the two boxes.
void arriveAsNewcomer(JourneyTest& game, const std::function<void()>& look) {
    constexpr float kArrivalSeconds = 60;
    playersOf(game.sandbox()).startAs(SandboxPlayer::Kind::Newcomer);
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(game.driver().await("MsgBoxAgreement", kArrivalSeconds)) << game.driver().tree();
    look();
    ASSERT_TRUE(game.tap("m_BtnAgree"));
    ASSERT_TRUE(game.await("m_BtnFemale"));
    look();
    game.driver().wait(kWayInSeconds);
    ASSERT_TRUE(game.tap("m_BtnFemale") && game.tap("MsgBoxGenderSelection/m_BtnOk"));
    ASSERT_TRUE(game.awaitGame());
}

TEST_F(MonkeyJourney, ComesBackToTheLobbyAfterRandomPlayOnABadNetwork) {
    const Game game = chosenGame();
    if (game.isMultiLanguage)
        edition.language = LANGUAGES::MultiLanguage;
    std::vector<std::unique_ptr<ToleratedError>> tolerated;
    for (const std::string_view error : Monkey::toleratedErrors())
        tolerated.push_back(std::make_unique<ToleratedError>(std::string(error)));
    if (game.player == SandboxPlayer::Kind::Regular) {
        // Raised to where guilds open, so that the one without a guild finds the guild's portal.
        constexpr int32_t kGuildOpensAtLevel = 15;
        playersOf(sandbox()).startAs(game.player).setLevel(kGuildOpensAtLevel);
    }
    if (game.startsDeep) {
        placeWorld(sandbox(), game.seed);
        placeRareEvents(sandbox(), game.seed);
    }
    // Every frame of every launch, from the launch's own screens on, and what a way in passes through.
    Reached reached;
    const FrameWatch watch([&reached] { reached.look(); });
    const bool isNewcomer = game.player == SandboxPlayer::Kind::Newcomer;
    if (isNewcomer) {
        ASSERT_NO_FATAL_FAILURE(arriveAsNewcomer(*this, [&reached] { reached.look(); }));
    } else if (game.startsDeep && offersAnUpdate(game.seed)) {
        offerAnUpdate(sandbox());
        constexpr float kServerListSeconds = 60;
        ASSERT_TRUE(start());
        ASSERT_TRUE(driver().await("MsgBoxCommonLarge/m_BtnNo", kServerListSeconds)) << driver().tree();
        withdrawTheUpdate(sandbox());
        ASSERT_TRUE(tap("MsgBoxCommonLarge/m_BtnNo"));
        ASSERT_TRUE(awaitGame());
    } else {
        ASSERT_TRUE(launch());
    }

    // A player who leaves the game, or takes the restart that it offers, starts it again and plays on. A lost answer
    // is no reason: the game finds it overdue and reconnects by itself.
    int played = 0;
    int launches = 1;
    for (uint32_t round = 0; played < game.steps; ++round) {
        if (game.startsInHub && round % 2 == 0)
            ASSERT_TRUE(openHubTab(*this, ActivityHubRules::TAB_ID::TAB_WELFARE, "m_PanelGetWelfare"))
                << driver().tree();
        else if (game.startsInHub)
            ASSERT_TRUE(tap("m_BtnActivity") && awaitScreen(ScreenId::Activity)) << driver().tree();
        if (game.startsDeep) {
            const std::vector<WayIn> ways = waysIn(driver(), sandbox(), game.waysNamed);
            ASSERT_FALSE(ways.empty()) << "no way in is named " << game.waysNamed;
            ASSERT_EQ(sharedName(ways), "") << "two ways in share a name";
            const WayIn& way = wayOfGame(ways, game, round);
            // What the launch announced, a random event or a request to share, stands over the lobby and would take
            // the way in's first touches: it has counted as shown, and is answered first.
            ASSERT_TRUE(Monkey(driver(), roundSeed(game.seed, round)).goHome([this, &reached] {
                reached.look();
                return driver().isHome();
            })) << whatHolds()
                << driver().tree();
            way.take();
            driver().wait(kWayInSeconds);
            std::cerr << "monkey " << game.seed << " at " << played << " steps: in by " << way.name << " (of "
                      << ways.size() << " ways) to screen "
                      << static_cast<int>(ScreenMgr::getInstance()->getCurScreenId()) << "\n";
            // Before the first step, which may well leave it.
            reached.look();
        }
        if (!game.isCalm)
            sandbox().messages().setChaos(roundSeed(game.seed, round));
        Monkey monkey(driver(), roundSeed(game.seed, round));
        // Step by step, which plays the same game as all at once, to see what shows.
        const int stint = game.startsDeep || isNewcomer ? std::min(kDeepStint, game.steps - played)
                          : game.startsInHub            ? std::min(kHubStint, game.steps - played)
                                                        : game.steps - played;
        for (int step = 0; step < stint && monkey.play(1) == 1; ++step, ++played)
            reached.look();
        sandbox().messages().setChaos(std::nullopt);
        // What the bad network held back comes now, so that its notices show before the way home and not over the
        // hub of the next round.
        driver().wait(kSettleSeconds);
        // What shows on the way home counts too: a battle's end, a level won.
        ASSERT_TRUE(monkey.goHome([this, &reached] {
            reached.look();
            return driver().isHome();
        })) << "stuck after "
            << played << " steps:\n"
            << whatHolds() << driver().tree();
        if (hasAskedToEnd()) {
            ASSERT_TRUE(relaunch()) << "after " << played << " steps";
            ++launches;
        }
        ASSERT_TRUE(driver().isHome()) << driver().tree();
        ASSERT_EQ(whatStaysLocked(), "") << "after " << played << " steps:\n" << whatHolds();
    }
    std::cerr << "monkey " << game.seed << ": " << played << " steps in " << launches << " launches\n"
              << "never shown:" << reached.never() << "\n";
}

TEST(MonkeyRounds, NoTwoRoundsOfNeighbouringSeedsPlayAlike) {
    constexpr uint32_t kSeeds = 40;
    constexpr uint32_t kRounds = 150;
    std::set<uint32_t> played;
    for (uint32_t seed = 0; seed < kSeeds; ++seed)
        for (uint32_t round = 0; round < kRounds; ++round)
            EXPECT_TRUE(played.insert(roundSeed(seed, round)).second) << "seed " << seed << ", round " << round;
}

/// Ways in of these names, which lead nowhere.
std::vector<WayIn> waysNamed(const std::vector<std::string>& names) {
    std::vector<WayIn> ways;
    for (const std::string& name : names)
        ways.push_back({name, {}});
    return ways;
}

TEST(MonkeyRounds, AWayAddedChangesOnlyTheRoundsThatItWins) {
    constexpr uint32_t kSeeds = 20;
    constexpr uint32_t kRounds = 125;
    constexpr int kWays = 80;
    std::vector<std::string> names;
    for (int index = 0; index < kWays; ++index)
        names.push_back("module " + std::to_string(index) + " > screen");
    const std::vector<WayIn> before = waysNamed(names);
    // The new way among the others where the game lists it, the others in another order, and one of them locked.
    std::vector<std::string> afterNames = names;
    afterNames.insert(afterNames.begin() + kWays / 2, "the new module");
    std::reverse(afterNames.begin(), afterNames.end());
    const std::string locked = names.front();
    std::erase(afterNames, locked);
    const std::vector<WayIn> after = waysNamed(afterNames);
    int won = 0;
    for (uint32_t seed = 0; seed < kSeeds; ++seed) {
        for (uint32_t round = 0; round < kRounds; ++round) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", round " << round);
            const std::string& was = wayOfRound(before, seed, round).name;
            const std::string& is = wayOfRound(after, seed, round).name;
            if (is == "the new module")
                ++won;
            else if (was != locked)
                EXPECT_EQ(is, was);
        }
    }
    // It wins its share of the rounds, as any other way does.
    EXPECT_GT(won, 0);
}

TEST(MonkeyRounds, EveryWayInBeginsItsShareOfTheRounds) {
    // A rank that favoured some names (long ones, or those that differ only at the end) would leave modules unplayed.
    constexpr uint32_t kSeeds = 40;
    constexpr uint32_t kRounds = 500;
    constexpr int kLongNames = 14;
    std::vector<std::string> names = {"a", "b", "hub tab 1", "hub tab 2", "hub tab 10", "m_BtnChat"};
    for (int index = 0; index < kLongNames; ++index)
        names.push_back("board game > board > the shop behind a long name of its own, cell " + std::to_string(index));
    std::map<std::string, int> begun;
    const std::vector<WayIn> ways = waysNamed(names);
    for (uint32_t seed = 0; seed < kSeeds; ++seed)
        for (uint32_t round = 0; round < kRounds; ++round)
            ++begun[wayOfRound(ways, seed, round).name];
    const double share = static_cast<double>(kSeeds * kRounds) / static_cast<double>(names.size());
    // A thousand rounds each on average, within 15 in 100: nearly five times what chance alone spreads them by.
    constexpr double kMargin = 0.15;
    for (const std::string& name : names) {
        EXPECT_GT(begun[name], share * (1 - kMargin)) << name;
        EXPECT_LT(begun[name], share * (1 + kMargin)) << name;
    }
}

/// A whole battle that plays on for so many rounds before its end, with no choice to make.
std::string longBattle(const Figures& figures, int rounds) {
    Json::Value steps;
    Json::Reader().parse(everyOperationScript(figures), steps);
    Json::Value end = steps[steps.size() - 1];
    steps.resize(steps.size() - 1);
    for (int round = 1; round <= rounds; ++round) {
        Json::Value step;
        step["o"] = 1;
        step["d"]["side"] = round % 2;
        step["d"]["round"] = round;
        steps.append(step);
    }
    steps.append(end);
    return Json::FastWriter().write(steps);
}

TEST_F(MonkeyJourney, WaitsOutABattleThatTheBackKeyCannotLeave) {
    constexpr int kRounds = 60;
    constexpr int32_t kAnyFight = 1;
    ASSERT_TRUE(launch());
    sandbox().messages().once([this](Session& session, const MsgRequestCustomCombat&) {
        sendScript(session, longBattle(figuresOf(sandbox()), kRounds));
    });
    HandlerCombat& combat = *HandlerCombat::getInstance();
    ASSERT_TRUE(combat.requestCustomCombat(kAnyFight));
    ASSERT_TRUE(await("PanelCombat"));
    Monkey monkey(driver(), kShortSeed);
    EXPECT_TRUE(monkey.goHome([this] { return driver().isHome(); })) << driver().tree();
    EXPECT_EQ(combat.getCombatData(), nullptr);
}

TEST_F(MonkeyJourney, EndsTheTurnsOfABattlePlayedByHandOnItsWayHome) {
    constexpr int32_t kShortFight = 1;
    ASSERT_TRUE(launch());
    HandlerCombat& combat = *HandlerCombat::getInstance();
    combat.setCombatState(HandlerCombat::AutoChosen, false);
    forceOutcome(sandbox(), true);
    ASSERT_TRUE(combat.requestCustomCombat(kShortFight));
    ASSERT_TRUE(driver().awaitThat("the player's turn", CombatChoices::mayChoose));
    Monkey monkey(driver(), kShortSeed);
    EXPECT_TRUE(monkey.goHome([this] { return driver().isHome(); })) << driver().tree();
    EXPECT_EQ(combat.getCombatData(), nullptr);
}

TEST_F(MonkeyJourney, TapsAScreenThatWaitsForATouchBeforeTheBackKeyLeavesIt) {
    ASSERT_TRUE(launch());
    // The drawn gems stay until a touch sends them to the bag; the back key meanwhile does nothing.
    ASSERT_TRUE(open(ScreenId::GemDrawSelect));
    ASSERT_TRUE(tap("m_BtnCostHonor") && awaitScreen(ScreenId::GemDraw));
    ASSERT_TRUE(tap("m_BtnBuyOne"));
    const PanelGemDraw& draw = ScreenMgr::getInstance()->getScreen<ScreenGemDraw>()->panel();
    ASSERT_TRUE(driver().awaitThat("the drawn gem", [&draw] { return draw.isShowing() && draw.getDrawCount() == 0; }));
    Monkey monkey(driver(), kShortSeed);
    EXPECT_TRUE(monkey.goHome([this] { return driver().isHome(); })) << driver().tree();
}

TEST_F(MonkeyJourney, FollowsTheTutorialOfANewPlayerOnItsWayHome) {
    ASSERT_NO_FATAL_FAILURE(arriveAsNewcomer(*this, [] {}));
    // The welcome is read, and the guide's mask leads to the campaign's map, where the back key does nothing.
    const MaskMgr& masks = *MaskMgr::getInstance();
    const auto isMasking = [&masks] { return masks.getCurrentMask() != nullptr; };
    for (int line = 0; line < kWelcomeTaps && !isMasking(); ++line) {
        if (IWindow* dialog = driver().find("PanelTutorial"))
            driver().tapAt(Driver::centreOf(*dialog));
        driver().wait(kWayInSeconds);
    }
    ASSERT_TRUE(driver().awaitThat("the mask", isMasking));
    ASSERT_TRUE(tap("m_BtnMap") && awaitScreen(ScreenId::Map));
    ASSERT_TRUE(TutorialMgr::getInstance()->isTutorialRunning());
    Monkey monkey(driver(), kShortSeed);
    EXPECT_TRUE(monkey.goHome([this] { return driver().isHome(); })) << whatHolds() << driver().tree();
}

TEST_F(MonkeyJourney, ClosesABoxThatStandsOverTheQuestionToReconnectOnItsWayHome) {
    // The connection breaks as the player opens the money box from the lobby: the question comes first and the box
    // over it, so that no finger reaches its Yes until the box is closed.
    const ToleratedError lost("receive message failed");
    ASSERT_TRUE(launch());
    sandbox().messages().cut();
    ASSERT_TRUE(driver().await("MsgBoxCommon/m_BtnYes")) << driver().tree();
    ASSERT_TRUE(MsgboxMgr::getInstance()->showBox("MsgBoxMoneyBox"));
    ASSERT_TRUE(await("MsgBoxMoneyBox"));
    Monkey monkey(driver(), kShortSeed);
    EXPECT_TRUE(monkey.goHome([this] { return driver().isHome(); })) << whatHolds() << driver().tree();
    EXPECT_TRUE(HandlerLogin::getInstance()->isOnline());
}

TEST_F(MonkeyJourney, LeavesTheBoardGamesTempleByItsReturnOnItsWayHome) {
    ASSERT_NO_FATAL_FAILURE(enterTheTempleUnableToPray());
    EXPECT_FALSE(driver().find("MsgBoxMonoPolyTemple/m_BtnRoll")->isEnabled());
    Monkey monkey(driver(), kShortSeed);
    EXPECT_TRUE(monkey.goHome([this] { return driver().isHome(); })) << whatHolds() << driver().tree();
}

TEST_F(MonkeyJourney, ClosesTheHelpOverTheTemplesQuestionOnItsWayHome) {
    // The temple's question to leave stands under its help: the question's Yes is out of reach until the help goes.
    ASSERT_NO_FATAL_FAILURE(enterTheTempleUnableToPray());
    ASSERT_TRUE(tap("MsgBoxMonoPolyTemple/m_BtnReturn"));
    ASSERT_TRUE(driver().await("MsgBoxCommon/m_BtnYes")) << driver().tree();
    ASSERT_TRUE(MsgboxMgr::getInstance()->showBox("MsgBoxHelp"));
    ASSERT_TRUE(await("MsgBoxHelp"));
    Monkey monkey(driver(), kShortSeed);
    EXPECT_TRUE(monkey.goHome([this] { return driver().isHome(); })) << whatHolds() << driver().tree();
}

TEST_F(MonkeyJourney, LeavesAShopOnTheBoardByItsCloseOnItsWayHome) {
    // A cell's shop keeps the back key: it is left by its Close, and Yes.
    ASSERT_TRUE(launch());
    MonoPolyVault& vault = monoPolyOf(sandbox());
    ASSERT_TRUE(entersTheBoard(driver(), vault,
                               [this] { ASSERT_TRUE(tap("m_BtnMonopoly") && awaitScreen(ScreenId::MonoPolyLobby)); }));
    ASSERT_TRUE(standOn(driver(), vault, Board::kEntry, Board::kOntoTheCardShop));
    ASSERT_TRUE(tap(Board::kRoll));
    ASSERT_TRUE(driver().await("MsgBoxMonoPolyBlockShop/m_BtnClose", Board::kEventSeconds)) << driver().tree();
    Monkey monkey(driver(), kShortSeed);
    EXPECT_TRUE(monkey.goHome([this] { return driver().isHome(); })) << whatHolds() << driver().tree();
}

TEST_F(MonkeyJourney, AnswersTheQuestionThatTheBackKeyAsksOnItsWayHome) {
    // A dig room asks whether to leave at every press of the back key, and a second press takes the question back.
    constexpr std::string_view kFreeRoom = "m_PanelSelect/m_Item0/m_BtnCostSkillScore";
    constexpr uint32_t kSeeds = 24;
    digRoomsOf(sandbox()).entriesLeft[0] = kSeeds;
    ASSERT_TRUE(launch());
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE(seed);
        ASSERT_TRUE(open(ScreenId::DigBombMain));
        driver().wait(kWayInSeconds);
        ASSERT_TRUE(tap(kFreeRoom) && awaitScreen(ScreenId::DigBombRoom));
        driver().wait(kWayInSeconds);
        // Into the opening of the boxes, where the rivals' bids and picks come as notices.
        constexpr float kIntoOpeningSeconds = 18;
        driver().wait(kIntoOpeningSeconds);
        Monkey monkey(driver(), seed);
        EXPECT_TRUE(monkey.goHome([this] { return driver().isHome(); })) << driver().tree();
    }
}

} // namespace
} // namespace qf
