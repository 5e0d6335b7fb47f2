/*
 * Declares the one call that sets up a sandbox's answers, and the module functions behind it. They
 * all share one signature, which lets Answers.cpp keep them in a table of function pointers. A new
 * module needs its declaration here and a row in that table; with the declaration alone it still
 * compiles, but teachAllAnswers does not run it.
 */
#pragma once

namespace qf {

// A forward declaration is enough, since the sandbox is only passed by reference here; a module
// that uses its members needs the full type.
class Sandbox;

/// Has each module teach the sandbox its answers.
void teachAllAnswers(Sandbox& sandbox);

// One file a module, beside this one.

void answerActivity(Sandbox& sandbox);
void answerCardCollection(Sandbox& sandbox);
void answerChampion(Sandbox& sandbox);
void answerCardMix(Sandbox& sandbox);
void answerDigRooms(Sandbox& sandbox);
void answerDownloads(Sandbox& sandbox);
void answerFund(Sandbox& sandbox);
void answerGamble(Sandbox& sandbox);
void answerGiftCoupon(Sandbox& sandbox);
void answerCapsule(Sandbox& sandbox);
void answerCardPacks(Sandbox& sandbox);
void answerSevenDays(Sandbox& sandbox);
void answerLegion(Sandbox& sandbox);
void answerLegionWar(Sandbox& sandbox);
void answerLegionCopy(Sandbox& sandbox);
void answerLegionWarBoards(Sandbox& sandbox);
void answerLegionShipWar(Sandbox& sandbox);
void answerLobby(Sandbox& sandbox);
void answerLogin(Sandbox& sandbox);
void answerMap(Sandbox& sandbox);
void answerMaze(Sandbox& sandbox);
void answerMine(Sandbox& sandbox);
void answerRaceDungeon(Sandbox& sandbox);
void answerMagicBook(Sandbox& sandbox);
void answerMoneyBox(Sandbox& sandbox);
void answerMonoPoly(Sandbox& sandbox);
void answerTrader(Sandbox& sandbox);
void answerRole(Sandbox& sandbox);
void answerPieces(Sandbox& sandbox);
void answerShop(Sandbox& sandbox);
void answerRefreshShops(Sandbox& sandbox);
void answerRecharge(Sandbox& sandbox);
void answerPlunder(Sandbox& sandbox);
// Its place in this list is free, as the order of declarations has no effect; its place in the
// table is not.
void answerPower(Sandbox& sandbox);
void answerPvp(Sandbox& sandbox);
void answerCrusade(Sandbox& sandbox);
void answerSkyGate(Sandbox& sandbox);
void answerGodRuins(Sandbox& sandbox);
void answerMonoPolyShops(Sandbox& sandbox);
void answerSuperPvp(Sandbox& sandbox);
void answerArenaMatches(Sandbox& sandbox);
void answerQuests(Sandbox& sandbox);
void answerCommon(Sandbox& sandbox);
// Named differently, yet it has the same signature and its own row in the table.
void furnishHeroes(Sandbox& sandbox);
void answerGems(Sandbox& sandbox);
void answerEquipment(Sandbox& sandbox);
void answerEquipForge(Sandbox& sandbox);
void answerEquipMateria(Sandbox& sandbox);
void answerCombat(Sandbox& sandbox);
void answerDecks(Sandbox& sandbox);
void answerEvolve(Sandbox& sandbox);
void answerUpgrade(Sandbox& sandbox);
void answerSell(Sandbox& sandbox);
void answerSocial(Sandbox& sandbox);
void answerTower(Sandbox& sandbox);
void answerWar(Sandbox& sandbox);

} // namespace qf
