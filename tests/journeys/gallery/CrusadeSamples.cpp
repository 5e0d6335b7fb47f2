/*
 * Takes pictures of the crusade map and of what opens from it, by writing the player's progress
 * straight into the sandbox. mapAt sets the current node and the opened boxes, opens the screen
 * and waits until the manager's task has ended; flowAt adds one CrusadeMgr request on top of that
 * map. The progress is written before the screen opens, so that the map is drawn from it.
 */
#include "game/dungeon/view/CrusadeMgr.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Crusade.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

constexpr int32_t kLastNode = 15;

// One bit per node, from kFirstNode up to the given one: for node 2 the highest bit set is bit 2,
// and a node below kFirstNode gives 0. The 32-bit mask has room for nodes up to 31, above
// kLastNode.
uint32_t boxesUpTo(int32_t node) {
    uint32_t boxes = 0;
    for (int32_t beaten = CrusadeState::kFirstNode; beaten <= node; ++beaten)
        boxes |= 1u << static_cast<unsigned>(beaten);
    return boxes;
}

/// The map of a chain at that node, with the boxes up to `opened` opened.
Gallery::Opener mapAt(int32_t current, int32_t opened) {
    return [=](JourneyTest& game) {
        CrusadeState& state = playerOf(game.sandbox()).state<CrusadeState>();
        state.currentNode = current;
        state.openedBoxes = boxesUpTo(opened);
        game.open(ScreenId::Crusade);
        game.driver().awaitThat("the map", [] { return !CrusadeMgr::getInstance()->isTaskRunning(); });
        game.wait(kRestSeconds);
    };
}

/// On the map of that chain, one of its flows.
Gallery::Opener flowAt(int32_t current, void (CrusadeMgr::*request)(), std::string_view ready) {
    // ready is captured as a view, not as text, so the characters it points at must outlive the
    // registration; the string literals passed below do.
    return [=](JourneyTest& game) {
        mapAt(current, current - 1)(game);
        (CrusadeMgr::getInstance()->*request)();
        settle(game, ready);
    };
}

} // namespace

void addCrusadeSamples(Gallery& gallery) {
    gallery.add("ScreenCrusade", mapAt(CrusadeState::kFirstNode, 0));
    // Three beaten, the third's box still shut: it glows, and the fourth adversary waits.
    gallery.add("ScreenCrusade.boxes", mapAt(4, 2));
    // A finished chain stands one past its last node: the current node is 16, with the boxes up to
    // 15 opened.
    gallery.add("ScreenCrusade.completed", mapAt(kLastNode + 1, kLastNode));
    gallery.add("ScreenCrusade.adversary",
                flowAt(3, &CrusadeMgr::requesetShowAdversary, "PanelCrusadeAdversary/m_PanelCards"));
    gallery.add("ScreenCrusade.artifacts", [](JourneyTest& game) {
        flowAt(3, &CrusadeMgr::requesetShowAdversary, "PanelCrusadeAdversary/m_PanelCards")(game);
        game.tap("PanelCrusadeAdversary/m_BtnView");
        game.wait(kRestSeconds);
    });
    gallery.add("MsgBoxCrusadeStore",
                flowAt(CrusadeState::kFirstNode, &CrusadeMgr::requestOpenStore, "CrusadeStoreItem"));
    gallery.add("MsgBoxCrusadeIntrodution", flowAt(CrusadeState::kFirstNode, &CrusadeMgr::requestOpenIntroductionPanel,
                                                   "MsgBoxCrusadeIntrodution"));
}

} // namespace qf
