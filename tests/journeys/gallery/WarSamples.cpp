/*
 * Registers the war screens and boxes with the gallery, each entry pairing a name with a function
 * that prepares the war's state, opens the view and settles on one widget inside it. State lives
 * on two sides: the sandbox's WarState plays the server, while the client's HandlerWar learns of
 * it through pushed messages and answered requests. What an entry changes there would still stand
 * for the next one, so several entries pass a second function that undoes it. Within an entry the
 * order counts: state first, then a wait for the messages, then the view.
 */
#include "game/common/view/ScreenMgr.h"
#include "game/war/model/HandlerWar.h"
#include "game/war/view/MsgBoxWarAward.h"
#include "game/war/view/MsgBoxWarBattleInfo.h"
#include "game/war/view/MsgBoxWarBattleJion.h"
#include "game/war/view/MsgBoxWarBattleResult.h"
#include "game/war/view/MsgBoxWarBuff.h"
#include "game/war/view/MsgBoxWarBuyMaterials.h"
#include "game/war/view/MsgBoxWarPowerFightPreView.h"
#include "game/war/view/MsgBoxWarRank.h"
#include "game/war/view/MsgBoxWarRouteSelect.h"
#include "game/war/view/ScreenWarBattleRank.h"
#include "game/war/view/ScreenWarLineUp.h"
#include "protocol/messages/FactionWar.h"
#include "protocol/messages/FactionWarDeck.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/answers/War.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

/// The player joins the union as the server's overview tells it, so that the hall has a force to show.
void joinUnion(JourneyTest& game) {
    // The sandbox's state is changed first and the message is then filled from it, so that the
    // client is told the same start, end and zone as the sandbox itself holds.
    WarState& war = warOf(game.sandbox());
    war.camp = BATTLE_CAMP_UNION;
    MsgBattleOverViewRes overview;
    overview.open = true;
    overview.startTime = war.start;
    overview.endTime = war.end;
    overview.forceId = BATTLE_CAMP_UNION;
    // The zone is passed on as it stands: BATTLE_ZONE_EAST when enterZone has just set it, -1 once
    // leaveZone has run.
    overview.zone = war.zone;
    game.sandbox().messages().push(overview);
    // The push only hands the message over; the wait lets the client take it in before the caller
    // opens a view that shows the force.
    game.wait(1);
}

/// The player stands in the east of the union's war; `leaveZone` undoes it for the entries that follow.
void enterZone(JourneyTest& game) {
    // The zone has to be set before joinUnion, which copies it into the overview. Set afterwards,
    // the client would be told the zone of before.
    warOf(game.sandbox()).zone = BATTLE_ZONE_EAST;
    joinUnion(game);
    HandlerWar::getInstance()->requestBattleCardGroup();
    game.wait(1);
}

// Resets the sandbox's side alone and pushes no message, so the client is not told. It takes the
// same argument as an entry's clean-up and can therefore be handed to the gallery by name.
void leaveZone(JourneyTest& game) {
    WarState& war = warOf(game.sandbox());
    war.zone = -1;
    war.camp = WarState::kNoCamp;
}

/// A chain of fights as the server reports them: a few won in a row and the last one lost.
void reportFights(JourneyTest& game) {
    // Fights 1 to 3 are won with streaks 1, 2, 3 and 12, 24, 36 points; fight 4 is lost with
    // streak 0 and 48 points. The result box settles on item 3, counted from zero, so fewer than
    // four fights would leave it without that row.
    constexpr int kFights = 4;
    for (int fight = 1; fight <= kFights; ++fight) {
        MsgBattleField field;
        field.fight.videoId = fight;
        field.fight.opponentId = fight;
        field.fight.opponentHeroId = 1;
        field.fight.opponentName = std::string_view(fight == kFights ? "Morwenna of the Long Road" : "Aldric");
        field.fight.opponentLevel = static_cast<uint8_t>(30 + fight);
        // Only the second fight is of kind 2, so the list holds rows of two kinds.
        field.fight.kind = static_cast<uint8_t>(fight == 2 ? 2 : 0);
        field.fight.won = fight < kFights ? 1 : 0;
        field.fight.points = 12 * fight;
        field.fight.winStreak = fight < kFights ? fight : 0;
        game.sandbox().messages().push(field);
    }
    game.wait(1);
}

} // namespace

// Indexes in the widget paths count from zero, so `PanelWarGetAwardItem[1]` is the second item. A
// path that ends in a late item is met only once the list has been filled that far.
void addWarSamples(Gallery& gallery) {
    const std::string awards = "m_PanelMgr/m_PanelHonorAward/m_ListHonorAward/PanelWarGetAwardItem[2]";
    gallery.add("MsgBoxWarAward", [](JourneyTest& game) {
        HandlerWar::getInstance()->requestBattleRewardCfg();
        showBox<MsgBoxWarAward>(game, "m_PanelMgr/m_PanelHonorRank/m_ListHonorRank/PanelWarAwardRankItem[2]");
    });
    // The path is captured by value, because the function handed to the gallery may run after this
    // one has returned, when a reference to the local string would dangle.
    gallery.add("MsgBoxWarAward.scores", [awards](JourneyTest& game) {
        showBox<MsgBoxWarAward>(game, "m_PanelMgr/m_PanelHonorRank/m_ListHonorRank/PanelWarAwardRankItem[2]");
        // The box is settled on its rank list before the tab changes; the second settle then looks
        // for an item of the award list, which belongs to the new tab.
        MsgBoxWarAward::getInstance()->showTab(MsgBoxWarAward::TAB_HONOR_AWARD);
        settle(game, awards);
    });
    gallery.add("MsgBoxWarAward.quests", [](JourneyTest& game) {
        showBox<MsgBoxWarAward>(game, "m_PanelMgr/m_PanelHonorRank/m_ListHonorRank/PanelWarAwardRankItem[2]");
        MsgBoxWarAward::getInstance()->showTab(MsgBoxWarAward::TAB_TASK_AWARD);
        // The sandbox's player has taken one quest's award already: the two still to take are listed.
        settle(game, "m_PanelMgr/m_PanelHonorAward/m_ListHonorAward/PanelWarGetAwardItem[1]");
    });
    gallery.add("ScreenWarBattleVedio", [](JourneyTest& game) {
        game.open(ScreenId::WarBattleVedio);
        settle(game, "m_List/PanelWarBattleVedioItem[3]/m_LblTime", 2);
    });
    gallery.add("MsgBoxWarRank", [](JourneyTest& game) {
        showBox<MsgBoxWarRank>(game, "m_RankFastList/PanelWarRankItem[4]/m_RLHighest");
    });
    // The box is a singleton and the tap below switches its tab, so the clean-up selects the
    // exploit tab again for whoever opens the box next.
    gallery.add(
        "MsgBoxWarRank.construction",
        [](JourneyTest& game) {
            showBox<MsgBoxWarRank>(game, "m_RankFastList/PanelWarRankItem[4]/m_RLHighest");
            // The tab is reached by a tap on the bar, as a player would do it. The same row is
            // then looked up by m_RLBuilder instead of m_RLHighest, which tells the two lists
            // apart.
            game.tap("MsgBoxWarRank/m_TabBar/m_TB_Constru");
            settle(game, "m_RankFastList/PanelWarRankItem[4]/m_RLBuilder");
        },
        [](JourneyTest&) { MsgBoxWarRank::getInstance()->showTab(BATTLE::RANK_TYPE_EXPLOIT); });
    // joinUnion writes nothing but the camp into the sandbox, so giving back the camp is the whole
    // clean-up. Entries that come through enterZone have set a zone too and need leaveZone.
    gallery.add(
        "MsgBoxWarBattleInfo",
        [](JourneyTest& game) {
            joinUnion(game);
            showBox<MsgBoxWarBattleInfo>(game, "m_BattleZoneList/BattleZoneInfoPanel[2]");
        },
        [](JourneyTest& game) { warOf(game.sandbox()).camp = WarState::kNoCamp; });
    gallery.add("ScreenWarBattleJoin", [](JourneyTest& game) {
        game.open(ScreenId::WarBattleJoin);
        settle(game, "m_PanelEast/m_LblState", 2);
    });
    gallery.add("MsgBoxWarBattleJion", [](JourneyTest& game) {
        HandlerWar::getInstance()->requestBattleJoinInfo();
        game.wait(1);
        MsgBoxWarBattleJion& box = *MsgBoxWarBattleJion::getInstance();
        // The box is set up for its zone before it is shown, and after the wait, so that the
        // answer to the join request has had time to arrive.
        box.setupUi(BATTLE_ZONE_NORTH);
        showBox<MsgBoxWarBattleJion>(game, "m_Panel1/m_PanelScoreNum/m_LblScoreRight");
    });
    gallery.add("ScreenWarChooseForce", [](JourneyTest& game) {
        game.open(ScreenId::WarChooseForce);
        settle(game, "m_Panel1/m_BtnEmpire/m_Button", 2);
    });
    gallery.add("MsgBoxWarChooseForce", [](JourneyTest& game) {
        // The choice is asked on the force menu, and goes with it.
        game.open(ScreenId::WarChooseForce);
        // Nothing here shows the box directly: the answer to this request brings it up, and the
        // path below therefore starts with the box's own name.
        HandlerWar::getInstance()->requestForceJoinInfo(BATTLE_CAMP_UNION);
        settle(game, "MsgBoxWarChooseForce/m_Panel1/m_PanelReward/m_RLCash");
    });
    gallery.add("MsgBoxWarChooseForce.empire", [](JourneyTest& game) {
        // The choice is asked on the force menu, and goes with it.
        game.open(ScreenId::WarChooseForce);
        HandlerWar::getInstance()->requestForceJoinInfo(BATTLE_CAMP_EMPIRE);
        settle(game, "MsgBoxWarChooseForce/m_Panel1/m_PanelReward/m_RLJoin");
    });
    gallery.add(
        "ScreenWarBattle",
        [](JourneyTest& game) {
            enterZone(game);
            game.open(ScreenId::WarBattle);
            settle(game, "m_PanelLeftHead/m_LblTip3", 2);
        },
        leaveZone);
    gallery.add(
        "MsgBoxWarRouteSelect",
        [](JourneyTest& game) {
            enterZone(game);
            HandlerWar::getInstance()->requestBattleZoneInfo(BATTLE_ZONE_EAST);
            showBox<MsgBoxWarRouteSelect>(game, "m_PlayerItem2/m_LblDesc");
        },
        leaveZone);
    gallery.add("MsgBoxWarPowerFightPreView", [](JourneyTest& game) {
        showBox<MsgBoxWarPowerFightPreView>(game, "m_GridAdwards/PanelRebateAdwardItem[0]");
    });
    // The reported fights gather in the client's m_liveFeed. The clean-up empties it, or the four
    // rows would turn up again in later entries.
    gallery.add(
        "MsgBoxWarBattleResult",
        [](JourneyTest& game) {
            reportFights(game);
            showBox<MsgBoxWarBattleResult>(game, "m_List/PanelWarBattleResultItem[3]/m_LblCredit");
        },
        [](JourneyTest&) { HandlerWar::getInstance()->m_liveFeed.clear(); });
    gallery.add(
        "ScreenWarLineUp",
        [](JourneyTest& game) {
            enterZone(game);
            HandlerWar& war = *HandlerWar::getInstance();
            std::vector<int> heroes;
            std::vector<int> cards;
            war.copies().getAllHero(heroes);
            war.copies().getAllCard(cards);
            // The minimum makes this a cut and never a growth: ten cards become six, four stay
            // four. A plain resize to 6 would pad a short list with zeros, which are no cards the
            // player owns.
            cards.resize(std::min<size_t>(cards.size(), 6));
            game.open(ScreenId::WarLineUp);
            matchWarFight(game.sandbox());
            game.wait(1);
            // The panel belongs to the screen, so it can be had only after the screen is open.
            // Calling front() on an empty vector is undefined, hence the -1 when there is no hero.
            ScreenMgr::getInstance()->getScreen<ScreenWarLineUp>()->panel().setupUi(
                heroes.empty() ? -1 : heroes.front(), cards, {}, BATTLE_LINE_0);
            settle(game, "m_PanelInfo1/m_PanelCards/m_BtnCardHead3", 2);
        },
        [](JourneyTest& game) {
            // The match is left unfought on both sides, so that its start window does not start the fight later on.
            HandlerWar::getInstance()->m_fightState = HandlerWar::FIGHT_IDLE;
            warOf(game.sandbox()).fightState = -1;
            warOf(game.sandbox()).isMatched = false;
            // The match is only half of what this entry changed; the zone and camp set by
            // enterZone go last.
            leaveZone(game);
        });
    gallery.add("ScreenWarTower", [](JourneyTest& game) {
        HandlerWar::getInstance()->requestTowerCfg();
        game.wait(1);
        game.open(ScreenId::WarTower);
        settle(game, "m_Grid/PanelWarTowerItem[2]/m_PanelExp/m_LblPercent", 2);
    });
    gallery.add("MsgBoxWarBuyMaterials", [](JourneyTest& game) {
        HandlerWar::getInstance()->requestTowerCfg();
        // The tower's configuration gets a wait of its own before the box is set up, as in the
        // tower and buff entries.
        game.wait(1);
        MsgBoxWarBuyMaterials::getInstance()->setupUi();
        showBox<MsgBoxWarBuyMaterials>(game, "m_Panel1/m_BtnBuy3");
    });
    gallery.add(
        "MsgBoxWarBuff",
        [](JourneyTest& game) {
            joinUnion(game);
            HandlerWar::getInstance()->requestTowerCfg();
            game.wait(1);
            showBox<MsgBoxWarBuff>(game, "m_PanelProfile/m_PanelBuff0/m_PanelBuff/m_LblExp");
        },
        [](JourneyTest& game) { warOf(game.sandbox()).camp = WarState::kNoCamp; });
    gallery.add(
        "ScreenWarBattleRank",
        [](JourneyTest& game) {
            enterZone(game);
            // This view is opened through its panel, which takes the zone as an argument, and the
            // zone given is the one enterZone has put the player in.
            PanelWarBattleRank::open(BATTLE_ZONE_EAST);
            settle(game, "m_ListRank/PanelWarBattleRankInfo[5]/m_LblTitle", 2);
        },
        leaveZone);
    gallery.add(
        "ScreenWarHall",
        [](JourneyTest& game) {
            joinUnion(game);
            game.open(ScreenId::WarHall);
            settle(game, "m_RLNorth", 2);
        },
        // The client keeps its force; the server forgets it, so that other entries find the player without one.
        [](JourneyTest& game) { warOf(game.sandbox()).camp = WarState::kNoCamp; });
}

} // namespace qf
