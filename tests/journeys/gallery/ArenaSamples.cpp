/*
 * Registers the arena's boxes and its lobby as named samples of the gallery. Each sample has a
 * function that brings the game into the state to be shown and then waits for it to settle or
 * rest. Samples on a later tab add a second function that restores the box, since boxes are single
 * instances that keep their tab from one opening to the next.
 */
#include "base/StringBuilder.h"
#include "game/common/view/ScreenMgr.h"
#include "game/pvp/view/MsgBoxPvPRank.h"
#include "game/pvp/view/MsgBoxPvPReward.h"
#include "game/pvp/view/MsgBoxPvpShowTime.h"
#include "game/role/model/HandlerRole.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {

namespace {

/// Opens the box on one of its tabs; the restorer turns it back to its first, where the next opening starts.
template <class Box>
void showOnTab(JourneyTest& game, std::string_view tab, std::string_view ready) {
    Box::getInstance()->showModal();
    game.wait(1);
    // The path starts with the box's class name, so one template serves each box, as in
    // "MsgBoxPvPRank/m_TabBar/m_BtnSegment".
    game.tap(formatText("#0/m_TabBar/#1", Box::RTTI.getClsName(), tab));
    settle(game, ready, 2);
}

template <class Box>
void backToFirstTab(JourneyTest& game, std::string_view tab) {
    // The tab can be tapped only while the box is shown, so it is opened once more just for that
    // and then closed.
    Box::getInstance()->showModal();
    game.wait(1);
    game.tap(formatText("#0/m_TabBar/#1", Box::RTTI.getClsName(), tab));
    Box::getInstance()->closeModal();
}

} // namespace

void addArenaSamples(Gallery& gallery) {
    gallery.add("MsgBoxPvPRank", [](JourneyTest& game) {
        showBox<MsgBoxPvPRank>(game, "m_PanelPoint/m_LstScoreRank/PanelPvPScoreRankItem[3]", 2);
    });
    gallery.add(
        "MsgBoxPvPRank.segment",
        [](JourneyTest& game) {
            showOnTab<MsgBoxPvPRank>(game, "m_BtnSegment",
                                     "m_PanelSegment/m_LstSegmentRank/PanelPvPSegmentRankItem[3]");
        },
        [](JourneyTest& game) { backToFirstTab<MsgBoxPvPRank>(game, "m_BtnPoint"); });
    // Relies on the box opening on its rank tab, which is why both samples below go back to
    // m_BtnRank.
    gallery.add("MsgBoxPvPReward", [](JourneyTest& game) {
        showBox<MsgBoxPvPReward>(game, "m_PanelRank/m_List/PanelPvPRewardRankItem[3]", 2);
    });
    gallery.add(
        "MsgBoxPvPReward.segment",
        [](JourneyTest& game) {
            showOnTab<MsgBoxPvPReward>(game, "m_BtnSegment", "m_PanelSegment/m_List/PanelPvPRewardSegmentItem[4]");
        },
        [](JourneyTest& game) { backToFirstTab<MsgBoxPvPReward>(game, "m_BtnRank"); });
    gallery.add(
        "MsgBoxPvPReward.battle",
        [](JourneyTest& game) {
            showOnTab<MsgBoxPvPReward>(game, "m_BtnBattle", "m_PanelBattle/m_List/PanelPvPRewardBattleItem[3]");
        },
        [](JourneyTest& game) { backToFirstTab<MsgBoxPvPReward>(game, "m_BtnRank"); });
    // Matching, before the fight is asked for at its third second; leaving the lobby gives the matching up.
    gallery.add("ScreenPvPLobby.matching", [](JourneyTest& game) {
        game.open(ScreenId::PvPLobby);
        game.wait(1);
        game.tap("m_PanelBottom/m_BtnMatch");
        // Settles with no extra time, as the matching lasts only a few seconds.
        settle(game, "MsgBoxCommon", 0);
    });
    // In a battle of the arena, whose mode is chosen.
    gallery.add("MsgBoxPvpSetting", [](JourneyTest& game) {
        game.open(ScreenId::PvPLobby);
        game.wait(1);
        game.tap("m_PanelBottom/m_BtnMatch");
        // Waiting for the box to appear comes first: without it, the wait for its closing would be
        // over at once, before the box had opened. The button tapped below can be used only after
        // the box is gone.
        game.await("MsgBoxPvpShowTime");
        game.driver().awaitThat("the box to close by itself", [&game] { return !game.isShown("MsgBoxPvpShowTime"); });
        game.wait(1);
        game.tap("m_PanelOp/m_BtnAuto");
        settle(game, "MsgBoxPvpSetting/m_TabAT");
    });
    // The player against a computer rival, who moves first.
    gallery.add("MsgBoxPvpShowTime", [](JourneyTest& game) {
        // Filled in by hand and given straight to the box, so the sample needs no matching and no
        // battle.
        MsgPVPPreFightInfo info;
        info.side1 = {.playerId = HandlerRole::getInstance()->getPlayerId(),
                      .seat = 0,
                      .segmentLevel = 3,
                      .heroLevel = 30,
                      .heroId = 501,
                      .heroHp = 4200,
                      .name = "Maribel <The Bold>"};
        // No player id is given for this side, so it keeps its default; only the first side
        // carries the player's own.
        info.side2 = {
            .seat = 1, .segmentLevel = 9, .heroLevel = 28, .heroId = 601, .heroHp = 3200, .name = "monster_1"};
        // Matches the seat of the second side, which makes the rival the one to move first.
        info.currentPlayer = 1;
        MsgBoxPvpShowTime& box = *MsgBoxPvpShowTime::getInstance();
        // The box gets its contents before it is shown, so it never appears empty.
        box.setupUi(info);
        box.showModal();
        game.wait(kRestSeconds);
    });
}

} // namespace qf
