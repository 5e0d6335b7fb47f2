/*
 * Answers questions about the gamble board, its jackpot and its score shop from a `GambleVault`
 * kept in the player's state. `answerGamble` registers the handlers, and those that need the vault
 * look it up when a question arrives, so what one spin changes shows in the next board state.
 * `spin` takes the payment, picks the landing, grants its cells and only then moves the mode on.
 * The score that a landing's bonus cell grants is the money that the shop charges.
 */
#include "base/TimeUtil.h"
#include "protocol/messages/GambleBoard.h"
#include "protocol/messages/Giveaways.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/Quests.h"

#include <algorithm>

// The gamble board of one player. The first paid spin fills the lucky meter, the free lucky spin that follows turns
// the board platinum for a day, and the platinum spins take the cells one by one, so that each mode is a spin or two
// away. Spins land where `kLandings` says, in turn; the light event runs around the clock of the first question.

namespace qf {
namespace {

using enum ERewardItemType;

constexpr int64_t kHour = 60 * 60;
constexpr int64_t kDay = 24 * kHour;

// The board's own numbering of prizes.
constexpr int32_t kPrizeExp = 0;
constexpr int32_t kPrizeGold = 1;
constexpr int32_t kPrizeCard = 2;
constexpr int32_t kPrizeCash = 3;
constexpr int32_t kPrizeCardPiece = 4;
constexpr int32_t kPrizeHeroPiece = 5;
constexpr int32_t kPrizeGem = 7;
constexpr int32_t kPrizeGemChips = 8;
constexpr int32_t kPrizeJackpot = 10;
constexpr int32_t kPrizeBonus = 11;
constexpr int32_t kPrizeScore = 12;

constexpr int32_t kCardDef = 101;
constexpr int32_t kHeroDef = 101;
constexpr int32_t kGemDef = 101;
constexpr int32_t kGrandPrizeCardType = 2;

// The position in this list is the cell number. The second value depends on the kind: an amount
// for money, score, chips and experience, but a definition id for cards, gems and pieces, of which
// a cell gives one.
constexpr GambleBoardPrizes kBoard{{
    {kPrizeExp, 500},
    {kPrizeGold, 5000},
    {kPrizeCard, kCardDef},
    {kPrizeCash, 50},
    {kPrizeScore, 100},
    {kPrizeBonus, 1},
    {kPrizeGem, kGemDef},
    {kPrizeJackpot, 0},
    {kPrizeHeroPiece, kHeroDef},
    {kPrizeGemChips, 20},
    {kPrizeGold, 10000},
    {kPrizeCardPiece, kCardDef},
}};

// These are indexes into `kBoard` and also bit numbers in the light and platinum masks, so
// reordering the board means changing them too.
constexpr int32_t kCardCell = 2;
constexpr int32_t kCashCell = 3;
constexpr int32_t kScoreCell = 4;
constexpr int32_t kGemCell = 6;
constexpr int32_t kJackpotCell = 7;
/// Cells 6 and 10 lit: a spin that lights cell 2 completes the second line.
constexpr int32_t kLitAtStart = (1 << 6) | (1 << 10);

constexpr int32_t kSpinPrice = 100;
constexpr int32_t kLuckyStart = 90;
constexpr int32_t kLuckyMax = 100;
constexpr int32_t kLuckyStep = 10;
constexpr int32_t kPlatinumResetCost = 2000;
// What the jackpot question shows starts here and grows by `kJackpotShare` with each paid spin. A
// landing on the jackpot cell pays the fixed `kJackpotWin` instead.
constexpr int32_t kJackpotStart = 8800;
constexpr int32_t kJackpotShare = 10;
constexpr int32_t kJackpotWin = 500;
constexpr int32_t kPeachCoinsDropped = 5;
constexpr int32_t kLightRewardGold = 3000;
constexpr int32_t kMegaPrizeTip = 3;

/// Where the spins land, in turn, and the bonus spins that each brings.
struct Landing {
    int32_t cell;
    std::vector<int32_t> bonuses;
    bool lightsCell = false;
};

const std::vector<Landing> kLandings = {
    {.cell = kCardCell, .bonuses = {kScoreCell}, .lightsCell = true},
    {.cell = kJackpotCell},
    {.cell = kCashCell},
    {.cell = kGemCell},
};

struct GambleVault {
    // Taken once, when the vault is made, so that the light event keeps the same hours however
    // often the board is asked for.
    int64_t origin = TimeUtil::getNowTimeStamp();
    int32_t luckyValue = kLuckyStart;
    // 0 is the paid board, 1 the free lucky spin that waits, 2 the platinum board.
    int32_t mode = 0;
    int32_t lights = kLitAtStart;
    int64_t platinumStart = 0;
    int64_t platinumEnd = 0;
    // One bit for each cell that a platinum spin has landed on; a paid reset clears them all.
    int32_t platinumTaken = 0;
    int32_t jackpot = kJackpotStart;
    // Counts the spins that went through, paid or free, and so picks the next landing.
    size_t spins = 0;
};

// The client buys by position in this list, so the order here is part of what a purchase means.
std::vector<GambleShopItem> shopGoods() {
    return {{100, {Gold, 0, 5000}}, {200, {Card, kCardDef, 1}}, {50, {Cash, 0, 10}}, {300, {Gem, kGemDef, 1}}};
}

MsgQueryGambleStateResult boardState(const GambleVault& vault) {
    MsgQueryGambleStateResult state;
    state.luckyValue = vault.luckyValue;
    state.luckyMax = kLuckyMax;
    state.luckyStep = kLuckyStep;
    state.spinPrice = kSpinPrice;
    state.platinumResetCost = kPlatinumResetCost;
    state.grandPrizeCardTypeId = kGrandPrizeCardType;
    state.grandPrizeTipValue = kMegaPrizeTip;
    state.prizes = kBoard;
    state.lightMask = vault.lights;
    state.lightEventOn = true;
    // The event began an hour before the vault was made and runs for three hours in all, so it is
    // already on at the first question.
    state.lightStartTime = vault.origin - kHour;
    state.lightEndTime = vault.origin + 2 * kHour;
    state.platinumStartTime = vault.platinumStart;
    state.platinumEndTime = vault.platinumEnd;
    state.boardMode = vault.mode;
    state.platinumTakenMask = vault.platinumTaken;
    return state;
}

/// What the cell hands the player; the jackpot and the bonus are the spin's own.
void grantCell(Sandbox& sandbox, Session& session, int32_t cell) {
    // The cell indexes the board unchecked: it must be 0 to 11, which holds for the cells in
    // `kLandings`.
    const auto [kind, value] = kBoard[static_cast<size_t>(cell)];
    SandboxPlayers& players = playersOf(sandbox);
    switch (kind) {
    case kPrizeExp: playerOf(sandbox).gainExp(session, value); break;
    // The money kinds put the amount in both the id and the count; cards, gems and pieces put the
    // definition in the id and a count of 1.
    case kPrizeGold: players.grant(session, {Gold, value, value}); break;
    case kPrizeCard: players.grant(session, {Card, value, 1}); break;
    case kPrizeCash: players.grant(session, {Cash, value, value}); break;
    case kPrizeScore: players.grant(session, {GambleScore, value, value}); break;
    case kPrizeGem: players.grant(session, {Gem, value, 1}); break;
    case kPrizeGemChips: players.grant(session, {GemChip, value, value}); break;
    case kPrizeCardPiece: players.grant(session, {CardPiece, value, 1}); break;
    case kPrizeHeroPiece: players.grant(session, {HeroPiece, value, 1}); break;
    // The jackpot cell ends up here and grants nothing, since `spin` has already paid it.
    default: break;
    }
}

void spin(Sandbox& sandbox, Session& session, GambleVault& vault) {
    MsgRunGambleResult answer;
    // Both the lucky spin and the platinum spins are free; only mode 0 reaches the charge below.
    const bool free = vault.mode != 0;
    // A running random event may change the price, so the charge can differ from the `kSpinPrice`
    // that the board state shows.
    const int64_t price = randomEventOf(sandbox).priceFor(SandboxRandomEvent::Gamble, kSpinPrice);
    if (!free && !playerOf(sandbox).charge(session, money_type::Cash, price)) {
        answer.result = PlainResult::Failed;
        return session.send(answer);
    }
    // The counter moves only after the payment, so a refused spin does not use up a landing. With
    // four landings, the sixth spin has a counter of 5, and 5 % 4 = 1 gives the jackpot cell.
    const Landing& landing = kLandings[vault.spins++ % kLandings.size()];
    answer.stopCell = landing.cell;
    answer.lightsStopCell = landing.lightsCell;
    for (const int32_t bonus : landing.bonuses)
        answer.bonuses.push_back({.stopCell = bonus});
    if (landing.cell == kJackpotCell) {
        answer.jackpot = {Cash, 0, kJackpotWin};
        playersOf(sandbox).grant(session, answer.jackpot);
    }
    // The main cell is granted first and then its bonus cells. The first landing gives the card of
    // cell 2 and the 100 score of cell 4.
    grantCell(sandbox, session, landing.cell);
    for (const int32_t bonus : landing.bonuses)
        grantCell(sandbox, session, bonus);

    switch (vault.mode) {
    case 0:
        // The first paid spin takes the meter from 90 to 100; the cap keeps it from passing the
        // maximum that the client was told.
        vault.luckyValue = std::min(vault.luckyValue + kLuckyStep, kLuckyMax);
        vault.jackpot += kJackpotShare;
        break;
    case 1:
        // The lucky spin empties the meter and opens the platinum board.
        vault.luckyValue = 0;
        vault.mode = 2;
        // The start lies an hour back, so the platinum board is open at once even for a clock that
        // lags by less than that.
        vault.platinumStart = TimeUtil::getNowTimeStamp() - kHour;
        vault.platinumEnd = TimeUtil::getNowTimeStamp() + kDay;
        break;
    // Setting a bit twice changes nothing. Landings on cells 3 and 6 make the mask 8 and then 8 +
    // 64 = 72.
    default: vault.platinumTaken |= 1 << landing.cell; break;
    }
    // Comes after the switch, so the spin that fills the meter is itself a paid one and the next
    // is the lucky spin. The lucky spin has set mode 2 by now and does not match.
    if (vault.mode == 0 && vault.luckyValue >= kLuckyMax)
        vault.mode = 1;
    // Read after the mode step: the spin that fills the meter reports 100, the lucky spin reports
    // 0.
    answer.luckyValue = vault.luckyValue;
    session.send(answer);

    if (landing.lightsCell) {
        // Follows the spin's answer. At the first landing the mask goes from 64 + 1024 = 1088 to
        // 1092.
        vault.lights |= 1 << landing.cell;
        MsgGambleLightReward light;
        light.rewards = {{Gold, 0, kLightRewardGold}, {Cash, 0, 20}};
        session.send(light);
        playersOf(sandbox).grant(session, light.rewards);
        MsgGamebleExDrop drop;
        drop.reward28 = kPeachCoinsDropped;
        session.send(drop);
    }
}

} // namespace

void answerGamble(Sandbox& sandbox) {
    // Looks the player up at each call instead of keeping a reference, so each handler works on
    // the vault of the player who is current then.
    const auto vault = [&sandbox]() -> GambleVault& { return playerOf(sandbox).state<GambleVault>(); };
    MessageServer& server = sandbox.messages();
    server.on([vault](Session& session, const MsgQueryGambleStateReq&) { session.send(boardState(vault())); });
    server.on([&sandbox, vault](Session& session, const MsgRunGambleReq&) { spin(sandbox, session, vault()); });
    // Fixed samples: what the player wins here is not added to them.
    server.on([](Session& session, const MsgGetGambleWinListReq&) {
        MsgGetGambleWinListResult answer;
        answer.winners = {{.playerId = 71, .prize = {kPrizeCard, kCardDef}, .playerName = "Odalys"},
                          {.playerId = 72, .prize = {kPrizeCash, 50}, .luckyFull = true, .playerName = "<b>Rook</b>"},
                          {.playerId = 73, .prize = {kPrizeScore, 300}, .playerName = "Tamsin"}};
        session.send(answer);
    });
    server.on([](Session& session, const MsgGetGambleBigWinListReq&) {
        using Source = MsgGetGambleBigWinListResult::BigWinList::Source;
        MsgGetGambleBigWinListResult answer;
        answer.winners = {
            {.playerId = 81, .source = Source::Light, .reward = {Gold, 0, 3000}, .playerName = "Ilse"},
            {.playerId = 82, .source = Source::Jackpot, .reward = {Cash, 0, 900}, .playerName = "Corvin"}};
        session.send(answer);
    });
    server.on([vault](Session& session, const MsgGambleJackpotReq&) {
        MsgGambleJackpotRes answer;
        answer.jackpot = vault().jackpot;
        session.send(answer);
    });
    server.on([](Session& session, const MsgGetGambleShopListReq&) {
        MsgGetGambleShopListResult answer;
        answer.items = shopGoods();
        session.send(answer);
    });
    server.on([&sandbox](Session& session, const MsgGetGambleShopBuyReq& request) {
        using Result = MsgGetGambleShopBuyRes::Result;
        MsgGetGambleShopBuyRes answer;
        const std::vector<GambleShopItem> goods = shopGoods();
        // Valid positions are 0 to 3. The check stands before the lookup and the charge, so a bad
        // position costs nothing.
        if (request.itemIndex < 0 || static_cast<size_t>(request.itemIndex) >= goods.size()) {
            answer.result = Result::BadItem;
            return session.send(answer);
        }
        const GambleShopItem& item = goods[static_cast<size_t>(request.itemIndex)];
        if (!playerOf(sandbox).charge(session, money_type::GambleScore, item.price)) {
            answer.result = Result::NotEnoughPoints;
            return session.send(answer);
        }
        playersOf(sandbox).grant(session, item.reward);
        session.send(answer);
    });
    server.on([&sandbox, vault](Session& session, const MsgRefleshPlatinumReq&) {
        using Result = MsgRefleshPlatinumRes::Result;
        MsgRefleshPlatinumRes answer;
        GambleVault& state = vault();
        // The mode is checked before the charge, so no cash is taken outside the platinum board. A
        // paid reset clears the taken cells and leaves the end time as it was.
        if (state.mode != 2)
            answer.result = Result::NotPlatinum;
        else if (!playerOf(sandbox).charge(session, money_type::Cash, kPlatinumResetCost))
            answer.result = Result::NotEnoughCash;
        else
            state.platinumTaken = 0;
        session.send(answer);
    });
}

} // namespace qf
