/*
 * Shows the ruins of the gods in the gallery: the player's own, an enemy's, the selection of a
 * guard, the fight log and its videos. The entries share one GodRuinsVault, the state that the
 * sandbox keeps for the player. Those that need special contents write the vault first and then
 * walk there by taps, since the pages show what the sandbox answers. Entries that may leave traces
 * in it pass a second callback, which resets the vault to its default.
 */
#include "base/TimeUtil.h"
#include "game/common/view/ScreenMgr.h"
#include "game/gods/view/MsgBoxPvpGodsSelectBooty.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/GodRuins.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

// In seconds, 18000 in all, to be added to a time stamp.
constexpr int64_t kHoursLeft = 5 * 3'600;

// Returns the sandbox's own object, not a copy, so that assignments through it change what the
// sandbox answers.
GodRuinsVault& vaultOf(JourneyTest& game) {
    return playerOf(game.sandbox()).state<GodRuinsVault>();
}

// Expects the rules to pop up, so the vault must leave the player without a guard. The box is
// closed and awaited until gone, as later taps are meant for the page beneath.
void openOwnRuins(JourneyTest& game) {
    game.tap("m_BtnPortals");
    game.tap("m_BtnPvpGods");
    game.awaitScreen(ScreenId::PvpGodsMain);
    // A player without a guard is welcomed with the rules.
    game.await("MsgBoxHelp/m_BtnClose");
    game.tap("MsgBoxHelp/m_BtnClose");
    game.awaitGone("MsgBoxHelp");
}

/// From the own ruins, which nobody guards: the search finds the sandbox's rival.
void openEnemyRuins(JourneyTest& game) {
    openOwnRuins(game);
    game.tap("m_Panel_Main/m_BtnSearch");
    // The search asks for confirmation first; the enemy's screen comes after the yes.
    game.await("MsgBoxCommon/m_BtnYes");
    game.tap("MsgBoxCommon/m_BtnYes");
    game.awaitScreen(ScreenId::PvpGodsMainEnemy);
}

void forgetRuins(JourneyTest& game) {
    vaultOf(game) = {};
}

/// Two fights on record: a won attack that took a piece, and a lost defence.
void recordFights(JourneyTest& game) {
    const int64_t now = TimeUtil::getNowTimeStamp();
    GodRuinFightMeta attack{.isAttacker = 1,
                            .fightTime = now - 3 * 3'600,
                            .success = 1,
                            .power = 2'400,
                            .level = 28,
                            .opponentId = 88'001,
                            .heroId = 3,
                            .opponentName = "Mirelle",
                            .bootyCardDefId = 600};
    // Slots 1 and 3 are won and slot 2 is lost, which fits an attack won by two to one. The id
    // appends the slot as a last digit to the fight's time: a time of 1000 gives 10001, 10002 and
    // 10003, so the videos of a fight never share one.
    for (int32_t slot = 1; slot <= 3; ++slot)
        attack.videos.push_back({.videoId = attack.fightTime * 10 + slot, .slotIndex = slot, .won = slot == 2 ? 0 : 1});
    GodRuinFightMeta defence{.isAttacker = 0,
                             .fightTime = now - 26 * 3'600,
                             .success = 0,
                             .power = 3'100,
                             .level = 31,
                             .opponentId = 88'002,
                             .heroId = 5,
                             .opponentName = "Oskar",
                             .bootyCardDefId = 100};
    // A single lost video; with 26 hours against 3, this fight is also the older of the two.
    defence.videos.push_back({.videoId = defence.fightTime * 10 + 1, .slotIndex = 1, .won = 0});
    // Replaces the whole list, so running this twice still leaves two fights. The older one stands
    // first.
    vaultOf(game).fights = {defence, attack};
}

} // namespace

void addGodsSamples(Gallery& gallery) {
    gallery.add("ScreenPvpGodsMain", [](JourneyTest& game) {
        openOwnRuins(game);
        settle(game, "m_Btnproduce");
    });
    gallery.add(
        "ScreenPvpGodsMain.growing",
        [](JourneyTest& game) {
            // The vault is filled before the page opens, because the page loads its state on the
            // way in.
            GodRuinsVault& vault = vaultOf(game);
            for (size_t slot = 0; slot < vault.slots.size(); ++slot) {
                // The array has three entries, so the vault may have no more than three slots.
                vault.slots[slot].cardDefId = std::array{100, 600, 400}[slot];
                // The first slot gets hero 0 and the others get -1.
                vault.slots[slot].defence.heroId = slot == 0 ? 0 : -1;
            }
            vault.growState = 1;
            vault.growEnd = TimeUtil::getNowTimeStamp() + kHoursLeft;
            // Protection ends after 9000 seconds, half of the growing time, so the two countdowns
            // differ.
            vault.protectEnd = TimeUtil::getNowTimeStamp() + kHoursLeft / 2;
            openOwnRuins(game);
            settle(game, "m_Panel_Main/m_GrowPoint_3/m_BtnCardPiece");
        },
        [](JourneyTest& game) { vaultOf(game) = {}; });
    gallery.add("ScreenPvpGodsSet", [](JourneyTest& game) {
        openOwnRuins(game);
        // The same button leads to the selection here and in the card preview below; both wait for
        // the new screen before going on.
        game.tap("m_Btnproduce");
        game.awaitScreen(ScreenId::PvpGodsSet);
        settle(game, "PanelSelectCardItem[2]");
    });
    gallery.add(
        "ScreenPvpGodsMainEnemy",
        [](JourneyTest& game) {
            openEnemyRuins(game);
            settle(game, "m_Panel_Main/m_PanelReward/m_PanelReward_3");
        },
        forgetRuins);
    gallery.add(
        "MsgBoxEnemyPlayerInfo",
        [](JourneyTest& game) {
            openEnemyRuins(game);
            // The button is settled on before the tap, since the enemy's page may still be filling
            // when its screen appears.
            settle(game, "m_Panel_Main/m_BtnSet_2");
            game.tap("m_Panel_Main/m_BtnSet_2");
            settle(game, "MsgBoxEnemyPlayerInfo/m_PanelCards/m_BtnCardHead2");
        },
        forgetRuins);
    gallery.add(
        "MsgBoxPvpGodsSelectBooty",
        [](JourneyTest& game) {
            openEnemyRuins(game);
            // The rewards have to be there first, as the box is opened directly and not by a tap
            // on the page.
            settle(game, "m_Panel_Main/m_PanelReward/m_PanelReward_3");
            MsgBoxPvpGodsSelectBooty::getInstance()->showAtOnce();
            // The second card is tapped to show a choice, while the entry settles on the third.
            game.tap("MsgBoxPvpGodsSelectBooty/m_PicBg/m_Card_Panel/m_BtnCard_2");
            settle(game, "MsgBoxPvpGodsSelectBooty/m_PicBg/m_Card_Panel/m_BtnCard_3");
        },
        forgetRuins);
    gallery.add(
        "ScreenPvpLog.gods",
        [](JourneyTest& game) {
            // Recorded before the ruins are entered, so that the log already finds both fights.
            recordFights(game);
            openOwnRuins(game);
            game.tap("m_Panel_Main/m_BtnRecord");
            game.awaitScreen(ScreenId::PvpLog);
            settle(game, "PanelPvpGodsLogItem[1]");
        },
        forgetRuins);
    gallery.add(
        "PanelPvpGodsBattleVideoList",
        [](JourneyTest& game) {
            recordFights(game);
            openOwnRuins(game);
            game.tap("m_Panel_Main/m_BtnRecord");
            game.awaitScreen(ScreenId::PvpLog);
            game.await("PanelPvpGodsLogItem[0]/m_BtnPlayBack");
            game.tap("PanelPvpGodsLogItem[0]/m_BtnPlayBack");
            // A third video exists for the attack alone, so log item 0 has to be the attack,
            // although it is stored last.
            settle(game, "PanelPvpGodsVideoItem[2]");
        },
        forgetRuins);
    gallery.add("MsgBoxCardPrew", [](JourneyTest& game) {
        openOwnRuins(game);
        game.tap("m_Btnproduce");
        game.awaitScreen(ScreenId::PvpGodsSet);
        game.tap("m_PanelDeckEditor/m_BtnDes");
        settle(game, "MsgBoxCardPrew/PanelCardPrewItem[0]/m_BtnCardHead_2");
    });
}

} // namespace qf
