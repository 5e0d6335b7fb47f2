/*
 * Holds the table of module functions and calls each with the same sandbox, in the order of the
 * rows. A row is a bare function pointer, so whatever a module sets up must go into the sandbox it
 * is handed. Modules declared in the header take part only if they have a row here.
 */
#include "sandbox/server/answers/Answers.h"

namespace qf {
namespace {

// One row a line, so that lists merge.
// clang-format off
constexpr void (*kModules[])(Sandbox&) = {
    answerDownloads,
    answerLogin,
    answerRole,
    answerCardCollection,
    answerPieces,
    answerCommon,
    answerLobby,
    answerCombat,
    answerMap,
    answerMaze,
    answerRaceDungeon,
    answerMagicBook,
    furnishHeroes,
    answerGems,
    answerEquipment,
    answerEquipForge,
    answerEquipMateria,
    answerDecks,
    answerEvolve,
    answerUpgrade,
    answerSell,
    answerShop,
    answerActivity,
    answerFund,
    answerMoneyBox,
    answerTrader,
    answerGamble,
    answerGiftCoupon,
    answerCapsule,
    answerCardPacks,
    answerSevenDays,
    answerCardMix,
    answerQuests,
    answerRefreshShops,
    answerRecharge,
    answerPlunder,
    answerCrusade,
    answerSkyGate,
    answerGodRuins,
    answerMonoPolyShops,
    answerMonoPoly,
    answerSuperPvp,
    answerArenaMatches,
    answerSocial,
    answerLegion,
    answerLegionWar,
    answerLegionCopy,
    answerLegionWarBoards,
    answerLegionShipWar,
    answerTower,
    answerPvp,
    answerDigRooms,
    answerMine,
    answerWar,
    answerChampion,
    answerPower, // Last: it reckons with what every other module furnished.
};
// clang-format on

} // namespace

void teachAllAnswers(Sandbox& sandbox) {
    // The rows run one after another, so a module can build on what earlier rows left in the
    // sandbox, but not on later ones.
    for (const auto teach : kModules)
        teach(sandbox);
}

} // namespace qf
