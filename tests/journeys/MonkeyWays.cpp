#include "tests/journeys/MonkeyWays.h"

#include "game/activity/model/HandlerActivity.h"
#include "game/activity/model/MoneyBoxRules.h"
#include "game/activity/model/MonoPolyConfig.h"
#include "game/activity/view/ScreenActivity.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/ModuleMgr.h"
#include "game/common/view/LinkElement.h"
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
#include "game/map/view/ScreenMap.h"
#include "game/monopoly/view/MsgBoxMonoPolyPropBag.h"
#include "game/role/model/HandlerRole.h"
#include "game/upgrade/view/ScreenCardEvolve.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/UiSystem.h"
#include "hosts/desktop/driver/Driver.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/answers/DigRooms.h"
#include "sandbox/server/answers/Legion.h"
#include "sandbox/server/answers/MonoPoly.h"
#include "sandbox/server/answers/Pvp.h"
#include "sandbox/server/answers/SevenDays.h"
#include "sandbox/server/answers/SkyGate.h"
#include "tests/journeys/ActivityHubTabs.h"
#include "tests/journeys/MonkeyTouches.h"

#include <algorithm>
#include <map>
#include <utility>

namespace qf::monkey {
namespace {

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
                        driver.type("Hello");
                        tapsInTurn(driver, {"MsgBoxChat/m_BtnEnter"});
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
    thenTaps("dig", entry("m_BtnDigBomb"), {"m_ButtonReward"});
    // A room of the free tier, entered as the player enters it: the waiting box stands while rivals take its seats,
    // and then its first bidding begins. Random play may have spent the tier's entries in an earlier round.
    ways.push_back({"dig > a room", [&driver, &sandbox, open = entry("m_BtnDigBomb")] {
                        constexpr size_t kFreeTier = 0;
                        constexpr float kFillSeconds = 30;
                        SandboxDigRooms& rooms = digRoomsOf(sandbox);
                        rooms.entriesLeft[kFreeTier] = std::max(rooms.entriesLeft[kFreeTier], 1);
                        open();
                        tapsInTurn(driver, {"m_PanelSelect/m_Item0/m_BtnCostSkillScore"});
                        waitsFor(driver, [] { return isOn(ScreenId::DigBombRoom); }, kFillSeconds);
                    }});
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
    // The preview of what a box holds is offered on a box that waits to be bought: the player steps through the kinds
    // to one.
    ways.push_back({"money box > a box to buy > m_BtnSearch", [&driver, open = entry("m_BtnMoneyBox")] {
                        constexpr std::string_view kPreview = "m_Panel1/m_PanelBuy/m_BtnSearch";
                        constexpr float kBoxSeconds = 20;
                        open();
                        waitsFor(driver, [&driver] { return driver.find("MsgBoxMoneyBox") != nullptr; }, kBoxSeconds);
                        driver.wait(kWayInSeconds);
                        for (int32_t kind = MoneyBoxRules::kFirstType;
                             kind < MoneyBoxRules::kLastType && !driver.find(kPreview); ++kind)
                            tapsInTurn(driver, {"m_Panel1/m_BtnNext"});
                        tapsInTurn(driver, {kPreview});
                    }});
    thenTaps("gift coupons", [] { PanelActivityAll::open(ActivityHubRules::TAB_ID::TAB_GIFT_COUPON); },
             {"m_PanelGiftContent/m_BtnRank"});
    thenTaps("gem draw", function(GemDraw), {"m_BtnExchange"});
    thenTaps("gamble", [] { PanelActivityAll::open(ActivityHubRules::TAB_ID::TAB_GAMBLE); },
             {"m_PanelGamble/m_BtnRewardPlayer"});
    // The guild as its chief opens it, with the officers' boxes behind its buttons: random play may have handed the
    // leadership away in an earlier round, and would never see them again.
    const auto asChief = [&sandbox, &function](std::string text = {}) {
        return [&sandbox, open = function(Guild, std::move(text))] {
            makeChiefAgain(sandbox);
            open();
        };
    };
    // A player without a guild finds its portal there, and founds one.
    if (HandlerRole::getInstance()->getProfile().guildId == 0)
        thenTaps("guild", function(Guild), {"m_BtnCreate"});
    thenTaps("guild", asChief(), {"m_PanelInfo/m_BtnApp"});
    thenTaps("guild", asChief(), {"m_PanelInfo/m_BtnInvite"});
    thenTaps("guild", asChief(), {"m_PanelInfo/m_BtnEdit", "m_PanelContent/m_BtnEditBanner"});
    // "2_0": the guild war's map, with no stronghold chosen.
    thenTaps("guild war", asChief("2_0"), {"m_BtnRank"});
    const auto guildTab = [&asChief](PanelLegionMgr::TAB_INDEX tab) {
        return [open = asChief(), tab] {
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
    // A mix's lucky tickets, which raise its odds.
    thenTaps("card mix", [] { PanelActivityAll::open(ActivityHubRules::TAB_ID::TAB_CARD_MIX); },
             {"m_PanelCardMix/PanelCardMixActivityItem[0]/m_BtnMixMain", "m_PanelUp/m_BtnLuckyTicket"});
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
    const auto strongholdThen = [&ways, &driver, &asChief](std::string name, std::vector<std::string_view> then) {
        ways.push_back({"guild war > stronghold > " + std::move(name), [&driver, open = asChief("2_0"), then] {
                            open();
                            driver.wait(kWayInSeconds);
                            tapsAStronghold(driver);
                            tapsInTurn(driver, then);
                        }});
    };
    strongholdThen("detail", {});
    // Signed up already, the guild takes its sign-up back first, and the war's sign-up box then opens.
    thenTaps("guild war", asChief("2_0"),
             {"m_PanelWarNew/m_BtnCancel", "MsgBoxCommon/m_BtnYes", "MsgBoxReward", "m_PanelWarNew/m_BtnSignUp"});
    strongholdThen("gather", {"MsgBoxLegionNewWarHoldDetail/m_BtnGather"});
    strongholdThen("team", {"MsgBoxLegionNewWarHoldDetail/m_BtnTeam"});
    strongholdThen("attack", {"MsgBoxLegionNewWarHoldDetail/m_BtnAttack"});
    thenTaps("guild war", asChief("2_0"), {"m_PanelWarNew/m_BtnSignUp"});
    thenTaps("guild war", asChief("2_0"), {"m_PanelWarNew/m_BtnWareHouse", "m_PanelApply/m_Panel0/m_BtnRecord"});
    thenTaps("guild war", asChief("2_0"), {"m_PanelWarNew/m_BtnRank", "m_SelfRankInfo/m_BtnShowInGuildRank"});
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
    // The planting's list of the cards that may be planted.
    thenTaps("ruins", entry("m_BtnPvpGods"), {"MsgBoxHelp/m_BtnClose", "m_Btnproduce", "m_PanelDeckEditor/m_BtnDes"});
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
    thenTaps("guild war", asChief("2_0"),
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
    // A piece of equipment in the bag whose detail offers to ascend it, with three others, into one of the next
    // quality: the first of the bag that does, and one that is worn is taken off first.
    ways.push_back(
        {"equipment > ascend", [&driver] {
             PanelEquipMateriaPack::open(PanelEquipMateriaPack::WIN_EQUIP_FORGE, PanelEquipMateriaPack::BOX_HAVE_EQUIP,
                                         E_EQUIPMENT_POS_TYPE_T::Weapon);
             tapsInTurn(driver, {"m_Btnstoragebox"});
             driver.wait(kWayInSeconds);
             constexpr std::string_view kAscend = "MsgBoxEquipDetail/m_PicBg/m_Panel/m_BtnComposite";
             const auto question = [&driver] { return driver.find("MsgBoxCommon/m_BtnYes") != nullptr; };
             for (size_t index = 0;; ++index) {
                 const std::string item = "PanelEquipMateriaPackItem[" + std::to_string(index) + "]/m_BtnComon";
                 if (!driver.find(item))
                     return;
                 if (!tapIfReachable(driver, item))
                     continue;
                 driver.wait(kWayInSeconds);
                 if (tapIfReachable(driver, kAscend)) {
                     if (waitsFor(driver, question, kWayInSeconds))
                         tapIfReachable(driver, "MsgBoxCommon/m_BtnYes");
                     return;
                 }
                 // Its detail offers no ascent: closed, and the next is looked at.
                 if (driver.find("MsgBoxEquipDetail"))
                     driver.back();
                 driver.wait(kWayInSeconds);
             }
         }});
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
             const auto inTheMaze = [] { return isOn(ScreenId::Maze) && !Driver::isScreenComingIn(); };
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

} // namespace

const WayIn& wayOfRound(const std::vector<WayIn>& ways, uint32_t seed, uint32_t round) {
    const uint32_t played = roundSeed(seed, round);
    return *std::max_element(ways.begin(), ways.end(), [played](const WayIn& one, const WayIn& other) {
        return std::pair(rankOf(played, one.name), std::string_view(one.name)) <
               std::pair(rankOf(played, other.name), std::string_view(other.name));
    });
}

std::vector<WayIn> waysIn(Driver& driver, Sandbox& sandbox, const std::string& named) {
    std::vector<WayIn> ways = allWaysIn(driver, sandbox);
    std::erase_if(ways, [&named](const WayIn& way) { return way.name.find(named) == std::string::npos; });
    return ways;
}

std::vector<std::string> ownWaysOf(const Game& game) {
    std::vector<std::string> own;
    if (game.isMultiLanguage)
        own.emplace_back("settings > m_BtnLanguage");
    if (game.player == SandboxPlayer::Kind::Regular)
        own.emplace_back("guild > m_BtnCreate");
    // The choice of a troop comes only from a stronghold's attack while the war is fought, by one way of some two
    // hundred: a world that fights it sends a troop at once.
    if (guildWarStageOf(game.seed) == LegionWarWorld::Stage::Fight)
        own.emplace_back("guild war > stronghold > attack");
    return own;
}

const WayIn& wayOfGame(const std::vector<WayIn>& ways, const Game& game, uint32_t round) {
    if (const std::vector<std::string> own = ownWaysOf(game); round < own.size()) {
        const auto named = std::ranges::find(ways, own[round], &WayIn::name);
        if (named != ways.end())
            return *named;
    }
    return wayOfRound(ways, game.seed, round);
}

std::string sharedName(const std::vector<WayIn>& ways) {
    std::set<std::string_view> names;
    for (const WayIn& way : ways)
        if (!names.insert(way.name).second)
            return way.name;
    return {};
}

} // namespace qf::monkey
