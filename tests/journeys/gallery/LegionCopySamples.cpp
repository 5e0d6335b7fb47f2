/*
 * Shows the guild's dungeons in the gallery: the list, the map, the boxes for stages, booty, drops
 * and ranks, and the result of a fight. Entries that show dungeon data first load it through
 * HandlerLegionCopy, because the boxes are opened directly and would not go through the page that
 * asks for it. Fight results are never fought for: a message is composed, pushed by the server,
 * and the combat is then begun and settled at once. The result variants start from copyFight or
 * richCopyFight and change single fields.
 */
#include "game/combat/model/HandlerCombat.h"
#include "game/common/view/ScreenMgr.h"
#include "game/legioncopy/model/HandlerLegionCopy.h"
#include "game/legioncopy/view/MsgBoxLegionCopyAllocationRecord.h"
#include "game/legioncopy/view/MsgBoxLegionCopyBooty.h"
#include "game/legioncopy/view/MsgBoxLegionCopyBootyDetail.h"
#include "game/legioncopy/view/MsgBoxLegionCopyDrop.h"
#include "game/legioncopy/view/MsgBoxLegionCopyHurtRank.h"
#include "game/legioncopy/view/MsgBoxLegionCopyMission.h"
#include "game/legioncopy/view/ScreenLegionCopy.h"
#include "protocol/messages/GuildDungeon.h"
#include "sandbox/server/MessageServer.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

// Ids of two dungeons, one already beaten and one still open, so that pages can be shown in both
// states.
constexpr int kBeaten = 1;
constexpr int kOpen = 2;
constexpr int32_t kFirstBootyItem = 61;

HandlerLegionCopy& copies() {
    return *HandlerLegionCopy::getInstance();
}

/// The guild's dungeons, their stages and booty, as the guild's page asks for them.
void loadDungeons(JourneyTest& game) {
    copies().requestLegionCopyList();
    copies().requestLegionCopyCfg();
    copies().requestLegionCopyPlayInfo();
    // The booty is asked for the beaten dungeon alone, which is the one that the booty entries
    // use.
    copies().requestLegionCopyAreaItemReq(kBeaten);
    game.wait(1);
}

// The dungeons are loaded before the screen opens, and the panel is fetched after it, since it
// belongs to that screen.
void openMap(JourneyTest& game, int copyId) {
    loadDungeons(game);
    game.open(ScreenId::LegionCopy);
    ScreenMgr::getInstance()->getScreen<ScreenLegionCopy>()->panel().enterCopy(copyId);
    // Entering takes a while: the panel has to report the dungeon as current, and the loading box
    // has to go, before the picture is at rest.
    game.driver().awaitThat("the map", [copyId] {
        return ScreenMgr::getInstance()->getScreen<ScreenLegionCopy>()->panel().getCurrentCopyId() == copyId;
    });
    game.awaitGone("MsgBoxCombatLoading");
    game.wait(kRestSeconds);
}

/// A fight on the open dungeon's second stage, with the main reward and two others.
MsgLegionCopyFightResultRes copyFight() {
    MsgLegionCopyFightResultRes result;
    result.copyId = kOpen;
    result.areaId = 2;
    result.damage = 9600;
    // The rank is the same before and after, so the result shows no change.
    result.previousRank = 2;
    result.rank = 2;
    result.coins = 800;
    result.exp = 40;
    result.reward17 = 20;
    return result;
}

/// Every kind of reward a fight gives, and eight drops.
MsgLegionCopyFightResultRes richCopyFight() {
    // Adds to the plain fight, so its damage, ranks, coins and experience stay.
    MsgLegionCopyFightResultRes result = copyFight();
    result.honor = 60;
    result.cash = 5;
    result.energy = 10;
    result.crusadeScore = 30;
    result.cards = {{203, 1}, {303, 1}};
    result.cardPieces = {{401, 4}};
    result.heroPieces = {{1503, 2}};
    // The ids repeat on purpose: 203 and 303 come three times each and 401 twice, as eight
    // separate drops of 3 pieces.
    for (const int32_t card : {203, 303, 401, 203, 303, 401, 203, 303})
        result.extraRewards.push_back({.kind = ERewardItemType::CardPiece, .id = card, .count = 3});
    return result;
}

void showCopyResult(JourneyTest& game, const MsgLegionCopyFightResultRes& result) {
    loadDungeons(game);
    // The message has to reach the client before the fight is settled, as the result box takes its
    // numbers from it; hence the wait between the two.
    game.server().push(result);
    game.wait(0.5f);
    HandlerCombat::getInstance()->beginFight();
    HandlerCombat::getInstance()->settleFight(CombatType::LegionCopy, true);
    game.await("MsgBoxCombatResult/m_PanelResultLegionCopy");
    game.wait(2);
}

// Box is named by the caller and the other types follow from the arguments, which are passed on to
// setupUi. The box is shown before it is set up, the reverse of the mission entries below, so it
// suits boxes that can be filled while open.
template <class Box, class... Args>
void showBox(JourneyTest& game, Args... args) {
    Box& box = *Box::getInstance();
    box.showModal();
    box.setupUi(args...);
    game.wait(kRestSeconds);
}

} // namespace

void addLegionCopySamples(Gallery& gallery) {
    gallery.add("ScreenLegionMgr.dungeons", [](JourneyTest& game) {
        loadDungeons(game);
        game.open(ScreenId::LegionMgr);
        game.wait(1);
        // The dungeons sit behind a tab of the guild's page; waiting for the fourth item, index 3,
        // shows that the list is filled.
        game.tap("m_TabButton4");
        game.await("PanelLegionCopyItem[3]");
        game.wait(kRestSeconds);
    });
    gallery.add("ScreenLegionCopy", [](JourneyTest& game) { openMap(game, kOpen); });
    gallery.add("ScreenLegionCopy.beaten", [](JourneyTest& game) { openMap(game, kBeaten); });
    gallery.add("MsgBoxLegionCopyMission", [](JourneyTest& game) {
        openMap(game, kOpen);
        MsgBoxLegionCopyMission& box = *MsgBoxLegionCopyMission::getInstance();
        // The second stage of the dungeon, the same that copyFight reports on.
        box.setupUi(kOpen, 2);
        box.showModal();
        game.wait(kRestSeconds);
    });
    // The fight button's caption of a beaten stage is the longest.
    gallery.add("MsgBoxLegionCopyMission.cleared", [](JourneyTest& game) {
        openMap(game, kBeaten);
        MsgBoxLegionCopyMission& box = *MsgBoxLegionCopyMission::getInstance();
        box.setupUi(kBeaten, 2);
        box.showModal();
        game.wait(kRestSeconds);
    });
    gallery.add("MsgBoxLegionCopyMission.preview", [](JourneyTest& game) {
        openMap(game, kOpen);
        MsgBoxLegionCopyMission& box = *MsgBoxLegionCopyMission::getInstance();
        box.setupUi(kOpen, 2);
        box.showModal();
        game.wait(1);
        // Tapping the hero opens the preview, so the box needs its second of rest before.
        game.tap("MsgBoxLegionCopyMission/m_BtnHero1");
        game.wait(kRestSeconds);
    });
    gallery.add("MsgBoxLegionCopyDrop", [](JourneyTest& game) {
        loadDungeons(game);
        showBox<MsgBoxLegionCopyDrop>(game, kBeaten);
    });
    gallery.add("MsgBoxLegionCopyHurtRank", [](JourneyTest& game) {
        loadDungeons(game);
        showBox<MsgBoxLegionCopyHurtRank>(game, kBeaten);
    });
    // This one needs no dungeons loaded beforehand: showing the box is enough.
    gallery.add("MsgBoxLegionCopyAllocationRecord", [](JourneyTest& game) {
        MsgBoxLegionCopyAllocationRecord::getInstance()->showModal();
        game.wait(kRestSeconds);
    });
    gallery.add("MsgBoxLegionCopyBooty", [](JourneyTest& game) {
        openMap(game, kBeaten);
        showBox<MsgBoxLegionCopyBooty>(game, kBeaten);
    });
    gallery.add("MsgBoxLegionCopyBootyDetail", [](JourneyTest& game) {
        openMap(game, kBeaten);
        // The same item as in the next entry, seen as a queue here and for assignment by hand
        // there.
        showBox<MsgBoxLegionCopyBootyDetail>(game, kFirstBootyItem, MsgBoxLegionCopyBootyDetail::VIEW_QUEUE);
    });
    gallery.add("MsgBoxLegionCopyBootyDetail.assign", [](JourneyTest& game) {
        game.open(ScreenId::LegionMgr); // The guild's members come with it.
        openMap(game, kBeaten);
        showBox<MsgBoxLegionCopyBootyDetail>(game, kFirstBootyItem, MsgBoxLegionCopyBootyDetail::VIEW_MANUAL);
    });
    gallery.add("MsgBoxCombatResult.legionCopy", [](JourneyTest& game) {
        MsgLegionCopyFightResultRes result = copyFight();
        // Sets one card and one drop, the small counterpart to the rich result below.
        result.cards = {{203, 1}};
        result.extraRewards = {{.kind = ERewardItemType::CardPiece, .id = 203, .count = 3}};
        showCopyResult(game, result);
    });
    // More rewards and more drops than a line holds.
    gallery.add("MsgBoxCombatResult.legionCopyRich", [](JourneyTest& game) {
        MsgLegionCopyFightResultRes result = richCopyFight();
        showCopyResult(game, result);
    });
    gallery.add("MsgBoxCombatResult.legionCopyRewards", [](JourneyTest& game) {
        MsgLegionCopyFightResultRes result = richCopyFight();
        // Keeps the rewards and drops the extra ones, so that the row of rewards stands alone.
        result.extraRewards.clear();
        showCopyResult(game, result);
    });
    gallery.add("MsgBoxCombatResult.legionCopyDrops", [](JourneyTest& game) {
        MsgLegionCopyFightResultRes result = copyFight();
        // Two rewards are set to zero and the eight drops are borrowed from the rich fight, so
        // that the drops dominate; the 800 coins stay.
        result.exp = 0;
        result.reward17 = 0;
        result.extraRewards = richCopyFight().extraRewards;
        showCopyResult(game, result);
    });
}

} // namespace qf
