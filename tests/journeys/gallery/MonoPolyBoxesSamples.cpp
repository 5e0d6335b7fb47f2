/*
 * Builds gallery samples of the board game's boxes and screens without playing a round. Each
 * sample pairs a name with an opener that puts data in place, brings up the box and settles on a
 * widget inside it. The board lives in the HandlerActivity singleton, so a seat written by one
 * opener outlasts it; the samples that call seatOnBoard therefore also hand over a closer that
 * empties the board. Data comes from a request to the sandbox followed by a wait, or from
 * structures filled in here.
 */
#include "base/Translate.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/monopoly/view/MsgBoxMonoPolyBlockShop.h"
#include "game/monopoly/view/MsgBoxMonoPolyCombatResult.h"
#include "game/monopoly/view/MsgBoxMonoPolyOption.h"
#include "game/monopoly/view/MsgBoxMonoPolyPropBag.h"
#include "game/monopoly/view/MsgBoxMonoPolyRank.h"
#include "game/monopoly/view/MsgBoxMonoPolyReward.h"
#include "game/monopoly/view/MsgBoxMonoPolyShop.h"
#include "game/monopoly/view/MsgBoxMonoPolyTemple.h"
#include "game/monopoly/view/PanelMonoPolyBag.h"
#include "game/monopoly/view/PanelMonoPolyBoss.h"
#include "protocol/messages/BoardGameRewards.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

using Cell = MonoPolyConfig::MonoPolyBlock_Cfg;

HandlerActivity& activity() {
    return *HandlerActivity::getInstance();
}

/// A board as the server might tell it: the own player on a cell with this much gold, the floor's costs copied in.
void seatOnBoard(int32_t gold) {
    // The reference leads to the handler's own map, so these writes take effect at once. Fields
    // not set here keep what they held before.
    HandlerActivity::MONOPOLY_MAP_tag& map = activity().editMonoPolyMap();
    map.MapID = 1;
    map.planID = 1;
    map.currCell = 2;
    map.userStatus = 1;
    map.HouseOccupy = 400;
    map.PrisionMoney = 300;
    RichmanUserInfo own;
    // This index decides who owns a plot: a cell with ownerUser 1 belongs to this player, one with
    // ownerUser 3 to somebody else.
    own.userIndex = 1;
    own.playerId = 1;
    own.gold = gold;
    // Assigning the whole list, not appending, keeps a second call from seating the player twice.
    map.players = {own};
}

// Overwrites the whole map with a default one, so no field of the sample board is left behind. The
// unused parameter is there to fit the gallery's closer signature.
void leaveBoard(JourneyTest& /*game*/) {
    activity().editMonoPolyMap() = {};
}

// The cell is captured by value because the opener runs after the argument is gone.
Gallery::Opener optionFor(Cell cell) {
    return [cell](JourneyTest& game) {
        // The houses' costs are the floor's, which the standing tells.
        activity().requestMonoPolyInfo();
        // The second gives the answer time to arrive. seatOnBoard comes after it, so that its
        // fields are the last ones written.
        game.wait(1);
        seatOnBoard(2000);
        MsgBoxMonoPolyOption& box = *MsgBoxMonoPolyOption::getInstance();
        box.showModal();
        // The pointer leads to the copy inside the closure, not to a temporary, so it stays valid
        // as long as that closure does.
        box.setupUi(&cell);
        settle(game, "MsgBoxMonoPolyOption/m_LblTitle");
    };
}

// Every event made here belongs to user 1, the own player's index on the sample board. Further
// fields keep their defaults, and a sample that needs them sets them on the result.
RICHMAN_ACTION_EVENT event(int32_t action, int32_t num, int32_t param1 = 0) {
    RICHMAN_ACTION_EVENT made;
    made.ownerUser = 1;
    made.action = action;
    made.num = num;
    made.param1 = param1;
    return made;
}

/// A boss of the sample board: its hero and four guards, one of them hurt.
MsgRichmanBossInfoRes sampleBoss() {
    MsgRichmanBossInfoRes boss;
    boss.lineup.bossHeroId = 701;
    // The three lists run in parallel: position 1 is card 1510 with 420 HP and skill id 0. Adding
    // a guard means adding an entry to each list.
    boss.lineup.cardDefIds = {1410, 1510, 1910, 2110};
    boss.lineup.cardHps = {900, 420, 950, 700};
    boss.lineup.cardSkillIds = {0, 0, 0, 0};
    boss.bossMaxHp = 5000;
    // 3200 of 5000 leaves the boss at 64 percent.
    boss.bossHp = 3200;
    return boss;
}

} // namespace

void addMonoPolyBoxesSamples(Gallery& gallery) {
    using namespace MonoPolyCellType;
    // No owner or house level is given, so both stay at their defaults. Designated initializers
    // must follow the order in which the struct declares its fields.
    gallery.add("MsgBoxMonoPolyOption", optionFor({.cellIndex = 2, .cellType = kHousePlot}), leaveBoard);
    gallery.add("MsgBoxMonoPolyOption.own",
                optionFor({.ownerUser = 1, .houseLevel = 2, .cellIndex = 2, .cellType = kHousePlot}), leaveBoard);
    gallery.add("MsgBoxMonoPolyOption.other",
                optionFor({.ownerUser = 3, .houseLevel = 2, .cellIndex = 2, .cellType = kHousePlot}), leaveBoard);
    gallery.add("MsgBoxMonoPolyOption.prison", optionFor({.cellIndex = 7, .cellType = kPrison}), leaveBoard);

    gallery.add("MsgBoxMonoPolyCombatResult", [](JourneyTest& game) {
        // Three of the four events carry an id in param1, and the path below ends at the third
        // reward button, index 2.
        MsgBoxMonoPolyCombatResult::getInstance()->setupUi(
            {event(1, 600), event(4, 0, 201), event(51, 0, 301), event(4, 0, 601)}, true);
        settle(game, "MsgBoxMonoPolyCombatResult/m_PanelCombat/m_GridList/ButtonReward[2]", 2);
    });
    gallery.add("MsgBoxMonoPolyCombatResult.lost", [](JourneyTest& game) {
        MsgBoxMonoPolyCombatResult::getInstance()->setupUi({event(2, 300)}, false);
        settle(game, "MsgBoxMonoPolyCombatResult/m_PanelCombat/m_LblDescTag", 2);
    });
    gallery.add("MsgBoxMonoPolyCombatResult.game", [](JourneyTest& game) {
        // The helper has no argument for the cell or the second parameter, so they are set
        // afterwards. The setupUi overload for a single event fills m_PanelResult, where the list
        // overload's samples look in m_PanelCombat.
        RICHMAN_ACTION_EVENT over = event(103, 240, 1);
        over.userCellIndex = 1;
        over.param2 = 350;
        MsgBoxMonoPolyCombatResult::getInstance()->setupUi(over);
        settle(game, "MsgBoxMonoPolyCombatResult/m_PanelResult/m_LblResultReward1", 2);
    });

    gallery.add("MsgBoxMonoPolyRank",
                [](JourneyTest& game) { showBox<MsgBoxMonoPolyRank>(game, "PanelMonoPolyScoreRankItem[6]", 2); });
    gallery.add("MsgBoxMonoPolyReward",
                [](JourneyTest& game) { showBox<MsgBoxMonoPolyReward>(game, "PanelMonoPolyRewardRankItem[2]"); });
    gallery.add("MsgBoxMonoPolyReward.floor", [](JourneyTest& game) {
        showBox<MsgBoxMonoPolyReward>(game, "PanelMonoPolyRewardRankItem[2]");
        // The tab is tapped only after the first list has settled, and the floor rows are then
        // waited for separately.
        game.tap("MsgBoxMonoPolyReward/m_TabBar/TabButton[1]");
        settle(game, "PanelMonoPolyRewardFloorItem[1]");
    });

    gallery.add(
        "MsgBoxMonoPolyShop",
        [](JourneyTest& game) {
            seatOnBoard(2000);
            showBox<MsgBoxMonoPolyShop>(game, "PanelMonoPolyShopItem[2]/m_BtnBuy");
        },
        leaveBoard);
    gallery.add("MsgBoxMonoPolyBlockShop", [](JourneyTest& game) {
        activity().requestMonoPolyShopInfo(false);
        // lobbyShop is read from the handler below, so the answer needs time to arrive before
        // setupUi takes it.
        game.wait(1);
        MsgBoxMonoPolyBlockShop& box = *MsgBoxMonoPolyBlockShop::getInstance();
        box.setupUi(activity().getMonoPoly().lobbyShop, tr("MSGBOX_MONOPOLY_SHOP_U_TITLE"), false);
        box.showModal();
        settle(game, "PanelMonoPolyBlockShopItem[4]/m_BtnExchange");
    });
    gallery.add(
        "MsgBoxMonoPolyBlockShop.cell",
        [](JourneyTest& game) {
            // With 500 gold the player can pay the prices of 300 and 400 but not the one of 800,
            // so one picture holds both cases.
            seatOnBoard(500);
            const auto forGold = [](ERewardItemType kind, int32_t id, int32_t price) {
                return SecretShopSlot{.rewardKind = static_cast<int32_t>(kind),
                                      .itemId = id,
                                      .moneyType = static_cast<int32_t>(EShopMoney::MonopolyMoney),
                                      .price = price,
                                      .slotFlag = true};
            };
            MsgBoxMonoPolyBlockShop& box = *MsgBoxMonoPolyBlockShop::getInstance();
            box.setupUi({forGold(ERewardItemType::MonopolyProp, 3, 300), forGold(ERewardItemType::MonopolyProp, 5, 800),
                         forGold(ERewardItemType::Card, 201, 400)},
                        tr("MSGBOX_MONOPOLY_SHOP_U_TITLE"), true);
            box.showModal();
            settle(game, "PanelMonoPolyBlockShopItem[2]/m_BtnExchange");
        },
        [](JourneyTest& game) {
            leaveBoard(game);
            // The box is a singleton, so its three made-up slots are cleared along with the board.
            MsgBoxMonoPolyBlockShop::getInstance()->setupUi({}, {}, false);
        });
    gallery.add(
        "MsgBoxMonoPolyTemple",
        [](JourneyTest& game) {
            seatOnBoard(2400);
            MsgBoxMonoPolyTemple& box = *MsgBoxMonoPolyTemple::getInstance();
            box.setupUi();
            box.showModal();
            settle(game, "MsgBoxMonoPolyTemple/m_GridList/ButtonReward[2]");
        },
        leaveBoard);
    gallery.add("ScreenMonoPolyBag", [](JourneyTest& game) {
        activity().requestMonoPolyInfo();
        game.wait(1);
        game.open(ScreenId::MonoPolyBag);
        settle(game, "m_PanelCard/m_GridList/ButtonCardHead[2]");
    });
    gallery.add(
        "ScreenMonoPolyBoss",
        [](JourneyTest& game) {
            seatOnBoard(1800);
            game.open(ScreenId::MonoPolyBoss);
            const MsgRichmanBossInfoRes boss = sampleBoss();
            // The panel belongs to the open screen, so the screen has to be opened first. boss is
            // handed over by pointer and stays alive until the opener returns.
            ScreenMgr::getInstance()->getScreen<ScreenMonoPolyBoss>()->panel()->setupUi(&boss);
            settle(game, "m_PanelView/m_GridCards/m_PanelHead3/m_BtnHead", 2);
        },
        leaveBoard);
    gallery.add("MsgBoxMonoPolyPropBag", [](JourneyTest& game) {
        activity().requestMonoPolyInfo();
        game.wait(1);
        showBox<MsgBoxMonoPolyPropBag>(game, "MsgBoxMonoPolyPropBag/m_GridList/ButtonReward[4]");
        // Picks the second prop once the fifth is there, so that the list is filled before the
        // tap.
        game.tap("MsgBoxMonoPolyPropBag/m_GridList/ButtonReward[1]");
        game.wait(kRestSeconds);
    });
}

} // namespace qf
