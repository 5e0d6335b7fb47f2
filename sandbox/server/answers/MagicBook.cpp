/*
 * Runs the magic book's boss fights for a sandbox player, along with the trade of gem pieces for
 * gems and a search that turns score into gold. The player's BookRun holds the fights left and the
 * pieces, and the handlers look it up at each request. A fight request is checked, paid for and
 * answered before the fight starts with a line-up for each side. What a win brings is worked out
 * beforehand and handed over by the fight's end callback.
 */
#include "protocol/messages/MagicBook.h"

#include "base/StringBuilder.h"
#include "game/combat/model/CombatTypes.h"
#include "sandbox/server/ContentTables.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/answers/Map.h"
#include "sandbox/server/combat/Figures.h"

#include <algorithm>
#include <iterator>
#include <map>

namespace qf {
namespace {

// As the sample tables have it: bosses 1 to 3, at up to five stars.
constexpr int32_t kFightsADay = 5;
constexpr int32_t kFightEnergy = 10;
constexpr int32_t kSearchCost = 500;
constexpr int32_t kNumBosses = 3;
constexpr int32_t kMostStars = 5;
// Boss n stands at index n - 1, so a raised kNumBosses needs a hero here for each new boss.
constexpr int32_t kBossHeroes[kNumBosses] = {301, 601, 201};
constexpr int32_t kSearchGold = 5000;
constexpr int32_t kScoreAStar = 100;

// One trade: `needed` pieces of one kind give a single gem.
struct Exchange {
    int32_t gemId = 0;
    int32_t needed = 0;
};

/// What the pieces buy, by piece, as GemExchangeCfg.xml has it; the first row of a piece holds, as in the client.
std::map<int32_t, Exchange> readExchanges(const Sandbox& sandbox) {
    std::map<int32_t, Exchange> exchanges;
    ContentTables(sandbox).forEachRow("GemExchangeCfg.xml", [&](const XmlRow& row) {
        exchanges.try_emplace(row.field("GemPieceId").toInt(), Exchange{.gemId = row.field("GemId").toInt(),
                                                                        .needed = row.field("ExchangeNum").toInt()});
    });
    // If the table has no rows the map is empty, and each trade is then answered with InvalidGem.
    return exchanges;
}

/// Today's boss and the next, the fights left today, and the pieces held.
struct BookRun {
    int32_t todayBoss = 1;
    int32_t nextBoss = 2;
    int32_t fightsLeft = kFightsADay;
    // What a new player starts with. A piece with a count of 0 is still an entry, so pushPieces
    // lists it too.
    std::map<int32_t, int32_t> pieces{{1501, 14}, {101, 6}, {501, 0}};
};

// Sent only when the client asks; neither a fight nor a purchase pushes the new count by itself.
void pushInfo(Session& session, const BookRun& run) {
    MsgProphesyBossInfoRes info;
    info.bossId = run.todayBoss;
    info.nextBossId = run.nextBoss;
    info.fightsLeft = run.fightsLeft;
    session.send(info);
}

void pushPieces(Session& session, const BookRun& run) {
    MsgGemPieceInfoRes answer;
    for (const auto [piece, count] : run.pieces)
        answer.pieces.push_back({piece, count});
    session.send(answer);
}

// The caller must have checked that boss lies between 1 and kNumBosses, because it indexes
// kBossHeroes. Stars are merely repeated in the answer, and cards and gems are the same for all
// bosses.
MsgProphesyBossCfgRes bossOf(int32_t boss, int32_t stars) {
    MsgProphesyBossCfgRes answer;
    answer.bossId = boss;
    answer.starLevel = stars;
    answer.bossHeroId = kBossHeroes[boss - 1];
    // A place without a card stays in the list.
    answer.cardDefIds = {203, 0, 303, 1503, 401};
    answer.cardEvolveSkillIds = {0, 0, 0};
    answer.heroGemIds = {1201};
    // One list for each place: the empty one in the middle keeps {501} third.
    answer.cardGems = {{101}, {}, {501}};
    answer.searchCost = kSearchCost;
    return answer;
}

/// The deck that the player chose for the fight, of the cards and the hero that they hold.
LineUp lineUpOf(SandboxPlayer& player, const MsgProphesyFightReq& request) {
    LineUp lineUp = player.lineUp(player.findHero(request.heroInstanceId));
    for (const int32_t id : request.cardInstanceIds) {
        // An id that the player does not hold is left out without an error, so the deck can be
        // shorter than the request.
        if (const SC_CARDINFO* card = player.findCard(id))
            lineUp.cardDefIds.push_back(card->cardDefId);
    }
    return lineUp;
}

/// What a win at so many stars brings: the boss's drop, which the detail box shows, and the score.
std::vector<RewardItem> winningsOf(const Sandbox& sandbox, int32_t boss, int32_t stars) {
    const ContentTables tables(sandbox);
    int32_t dropId = 0;
    tables.forEachRow("ProphesyBossCfg.xml", [&](const XmlRow& row) {
        // Once a drop is found, !dropId skips the rows that follow, so the first matching row with
        // a drop counts.
        if (!dropId && row.field("BossType").toInt() == boss && row.field("Difficulty").toInt() == stars)
            dropId = row.field("DropId").toInt();
    });
    std::vector<RewardItem> winnings = tables.readGift(dropId);
    // Added whatever the drop holds: a win at three stars brings a score of 300.
    winnings.push_back({ERewardItemType::MagicBookScore, 0, kScoreAStar * stars});
    return winnings;
}

LineUp bossLineUpOf(Sandbox& sandbox, int32_t boss, int32_t stars) {
    const MsgProphesyBossCfgRes config = bossOf(boss, stars);
    // The boss is the hero that the book shows: by its name, at its definition's level, with its gems.
    LineUp lineUp{.name = formatText("hero_#0", config.bossHeroId / SandboxPlayer::kHeroIdsAType),
                  .level = config.bossHeroId % SandboxPlayer::kHeroIdsAType,
                  .heroDefId = config.bossHeroId};
    for (const int32_t gem : config.heroGemIds)
        lineUp.heroGemHp += figuresOf(sandbox).gemHp(gem);
    // The zeros that hold a place for the client are no cards to fight with: of the five entries
    // in bossOf, four go into battle.
    std::ranges::copy_if(config.cardDefIds, std::back_inserter(lineUp.cardDefIds), [](int32_t id) { return id > 0; });
    return lineUp;
}

void answerFight(Sandbox& sandbox, Session& session, BookRun& run, const MsgProphesyFightReq& request) {
    SandboxPlayer& player = playerOf(sandbox);
    MsgProphesyFightRes answer;
    // charge comes last because it takes the energy as it tests for it. Placed earlier, it would
    // make the player pay for a fight that a later test refuses. The test for today's boss also
    // keeps the id within what bossOf can look up.
    if (request.bossId != run.todayBoss || request.starLevel < 1 || request.starLevel > kMostStars)
        answer.result = E_PROPHESY_FIGHT_RES::InvalidBoss;
    else if (request.cardInstanceIds.empty())
        answer.result = E_PROPHESY_FIGHT_RES::InvalidCard;
    else if (run.fightsLeft <= 0)
        answer.result = E_PROPHESY_FIGHT_RES::NoFightsLeft;
    else if (!player.charge(session, money_type::Energy, kFightEnergy))
        answer.result = E_PROPHESY_FIGHT_RES::NoEnergy;
    // Refusals are told here too. On Ok the answer leaves before anything that startFight sends.
    session.send(answer);
    if (answer.result != E_PROPHESY_FIGHT_RES::Ok)
        return;
    // The fight is used up at its start, whether it is then won or lost.
    --run.fightsLeft;
    // The result box of this mode lists nothing, so what a win brings comes as the fight's extra awards, each with a
    // notice of its own.
    std::vector<RewardItem> winnings = winningsOf(sandbox, request.bossId, request.starLevel);
    // The callback runs after this call has returned, so it owns the winnings, keeps nothing of
    // the request and uses the session it is given at the end. The sandbox is held by reference
    // and must still be there.
    startFight(sandbox, session,
               {.type = static_cast<int32_t>(CombatType::MagicBook),
                .params = {request.bossId, request.starLevel},
                .enemy = bossLineUpOf(sandbox, request.bossId, request.starLevel),
                .own = lineUpOf(player, request),
                .onEnd = [&sandbox, winnings = std::move(winnings)](Session& session, bool isWon) {
                    if (isWon)
                        giveExtraAwards(sandbox, session, winnings);
                }});
}

} // namespace

void answerMagicBook(Sandbox& sandbox) {
    // Finds the current player's run at each call. A reference taken once, here, would tie the
    // handlers to whichever player was current at setup.
    const auto run = [&sandbox]() -> BookRun& { return playerOf(sandbox).state<BookRun>(); };
    // Nothing caps the count at kFightsADay: a purchase on an unused day makes it 6.
    playersOf(sandbox).onPurchase(E_NORMAL_BUY_TYPE::ProphesyFight,
                                  [run](Session&, SandboxPlayer&, int32_t) { ++run().fightsLeft; });
    MessageServer& server = sandbox.messages();
    server.on([run](Session& session, const MsgProphesyBossInfoReq&) { pushInfo(session, run()); });
    // A boss outside the table gets no answer at all, since bossOf could not look it up.
    server.on([](Session& session, const MsgProphesyBossCfgReq& request) {
        if (request.bossId >= 1 && request.bossId <= kNumBosses)
            session.send(bossOf(request.bossId, request.starLevel));
    });
    server.on([run](Session& session, const MsgGemPieceInfoReq&) { pushPieces(session, run()); });
    // The table is read once, at setup, and kept in the handler.
    server.on([&sandbox, run, exchanges = readExchanges(sandbox)](Session& session, const MsgGemExchangeReq& request) {
        MsgGemExchangeRes answer;
        const auto exchange = exchanges.find(request.gemPieceId);
        if (exchange == exchanges.end()) {
            // The subscript adds an entry of 0 for a piece never held, which then counts as too
            // few. With 14 held and 10 needed, the trade goes through and leaves 4.
            answer.result = MsgGemExchangeRes::Result::InvalidGem;
        } else if (run().pieces[request.gemPieceId] < exchange->second.needed) {
            answer.result = MsgGemExchangeRes::Result::NotEnoughPieces;
        } else {
            run().pieces[request.gemPieceId] -= exchange->second.needed;
            // Granted before the answer is sent, so anything that grant sends reaches the client
            // first.
            playersOf(sandbox).grant(session, {ERewardItemType::Gem, exchange->second.gemId, 1});
        }
        session.send(answer);
    });
    server.on([&sandbox, run](Session& session, const MsgProphesyFightReq& request) {
        answerFight(sandbox, session, run(), request);
    });
    server.on([&sandbox](Session& session, const MsgProphesyOpenBoxReq&) {
        MsgProphesyOpenBoxRes answer;
        SandboxPlayer& player = playerOf(sandbox);
        // charge tests for the score and takes it in one call; the gold, a fixed amount, is
        // granted only if that succeeded.
        if (!player.charge(session, money_type::MagicBookScore, kSearchCost))
            answer.result = MsgProphesyOpenBoxRes::Result::Failed;
        else
            playersOf(sandbox).grantShown(session, {{ERewardItemType::Gold, kSearchGold, kSearchGold}});
        session.send(answer);
    });
}

} // namespace qf
