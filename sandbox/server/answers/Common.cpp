/*
 * Sends the global configuration and the purchase counts to a player who enters, and answers
 * purchases paid in diamonds. A purchase is priced from the counts in `SandboxPlayer::buyCounts`,
 * charged, counted, and then passed to `SandboxPlayers` for delivery; the delivery of energy is
 * registered here. Because the counts decide the next price, they are pushed again after a request
 * that `buy` handles. `answerCommon` installs the handlers.
 */
#include "sandbox/server/answers/Common.h"

#include "protocol/messages/Mall.h"
#include "protocol/messages/System.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/Login.h"
#include "sandbox/server/answers/SandboxGems.h"

namespace qf {
namespace {

// Leaves the result at its default, which `buy` relies on when it accepts; a refusal has to set
// its own.
MsgNormalBuyRes answerTo(const MsgNormalBuyReq& request) {
    MsgNormalBuyRes answer;
    answer.count = request.count;
    answer.type = request.type;
    answer.param = request.param;
    return answer;
}

// These follow define.xml and NormalBuyCost.xml in sandbox/content/tables/configs.
constexpr int kEnergyPerPurchase = 60;

// The lookup by index adds a zero for a kind not bought yet, so the player cannot be const here.
void pushBuyCounts(Session& session, SandboxPlayer& player) {
    MsgNormalBuyCount message;
    for (int32_t type = 0; type < static_cast<int32_t>(E_NORMAL_BUY_TYPE::Last); ++type)
        message.counts.push_back({type, player.buyCounts[E_NORMAL_BUY_TYPE{type}]});
    session.send(message);
}

void buy(Session& session, SandboxPlayers& players, const MsgNormalBuyReq& request) {
    SandboxPlayer& player = players.current();
    MsgNormalBuyRes answer = answerTo(request);

    // The price is taken before the count grows, so a purchase pays for its own place in the row.
    // The charge comes before the count and the delivery, so a player who cannot pay gets neither.
    const E_NORMAL_BUY_TYPE type{request.type};
    if (request.type < 0) { // A new day.
        player.buyCounts.clear();
    } else if (player.charge(session, money_type::Cash, nextPurchasePrice(player, type))) {
        player.buyCounts[type] += request.count;
        players.deliverPurchase(session, type, request.param);
    } else {
        answer.result = MsgNormalBuyRes::Result::NotEnoughCash;
    }
    pushBuyCounts(session, player);
    session.send(answer);
}

} // namespace

void refusePurchaseOnce(Sandbox& sandbox, MsgNormalBuyRes::Result result) {
    // The result is captured by value, since the handler runs after this function has returned.
    sandbox.messages().once([result](Session& session, const MsgNormalBuyReq& request) {
        MsgNormalBuyRes refusal = answerTo(request);
        refusal.result = result;
        session.send(refusal);
    });
}

int32_t nextPurchasePrice(const SandboxPlayer& player, E_NORMAL_BUY_TYPE type) {
    // A kind without an entry counts as not bought. Two earlier purchases raise the price: counts
    // 0 and 1 give 20, count 2 gives 50; with `vip` at 1 these become 16 and 40.
    const auto bought = player.buyCounts.find(type);
    const int32_t price = bought == player.buyCounts.end() || bought->second < 2 ? 20 : 50;
    return player.profile.vip == 1 ? price * 4 / 5 : price;
}

MsgQueryGlobalConfigResult globalConfig() {
    MsgQueryGlobalConfigResult config;
    config.evolveMinStar = 3;
    config.evolveMaxStar = 5;
    config.inheritRateFactor = 1;
    config.guildCreateCost = 500;
    config.guildMaxMembers = 30;
    config.guildRecruitCost = 20;
    config.guildMaxApplications = 3;
    config.guildActivityFirst = 100;
    config.guildActivitySecond = 300;
    config.guildActivityThird = 600;
    // The crusade's windows and relive prices are repeated as constants in Crusade.cpp; change
    // both together, or the client's reckoning parts from the charge.
    config.guildBattleCardReborn = config.crusadeCardReborn = 1'800;
    config.guildBattleHeroReborn = config.crusadeHeroReborn = 3'600;
    config.guildBattleHeroTreasure = {10, 20, 30, 40, 50};
    config.guildBattleCardTreasure = {2, 4, 6, 8, 10};
    config.guildBattleShippingTime = 7'200;
    config.guildWarAttackBase = 100;
    config.crusadeCardRelivePrice = 0.5f;
    config.crusadeHeroRelivePrice = 1;
    config.gemUpgradePriceExponent = 1;
    config.cardGemSlotLevels = {5, 10, 15};
    config.heroGemSlotLevels = {15, 25, 35};
    config.gemUnequipGold.assign(SandboxGems::kStars, SandboxGems::kUnequipGold);
    config.gemUnequipCash.assign(SandboxGems::kStars, SandboxGems::kUnequipCash);
    config.gemBagCapacity = 200;
    config.piecePlunderChancesPerBuy = 5;
    config.cardPieceOpenLevel = 15;
    config.towerBonusPerStar = 100;
    config.towerBonusPerStarFive = 200;
    return config;
}

void answerCommon(Sandbox& sandbox) {
    SandboxPlayers& players = playersOf(sandbox);
    // The handlers hold `players` by reference, so it must outlive them.
    whenPlayerEnters(sandbox, [&players](Session& session) {
        session.send(globalConfig());
        pushBuyCounts(session, players.current());
    });
    players.onPurchase(E_NORMAL_BUY_TYPE::Energy, [](Session& session, SandboxPlayer& player, int32_t) {
        player.earn(session, money_type::Energy, kEnergyPerPurchase);
    });
    sandbox.messages().on(
        [&players](Session& session, const MsgNormalBuyReq& request) { buy(session, players, request); });
    sandbox.messages().on([](Session& session, const MsgOperationActInfoReq& request) {
        MsgOperationActInfoRes answer;
        answer.operationType = request.operationType;
        session.send(answer);
    });
}

} // namespace qf
