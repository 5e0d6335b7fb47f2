#include "sandbox/server/answers/Fund.h"

#include "base/TimeUtil.h"
#include "protocol/messages/Fund.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/Login.h"

#include <algorithm>

// One fund of four products, on sale for a few days around the first login. For the sample accounts one product is
// bought already and has an instalment due, so that every state of a row can be seen at once.

namespace qf {
namespace {

using enum ERewardItemType;

constexpr int64_t kHour = 60 * 60;
constexpr int64_t kDay = 24 * kHour;
constexpr int32_t kFundId = 7;
/// Between two instalments of a product.
constexpr int64_t kInstalmentSpacing = kDay;
/// The product that is bought already, with an instalment due.
constexpr int32_t kBoughtProduct = 403;
/// The draw that the cheapest product gives, and the cards that it can hold.
constexpr int32_t kDrawId = 900;
const std::vector<int32_t> kDrawCards = {101, 201, 301};

struct FundVault {
    int64_t origin = TimeUtil::getNowTimeStamp();
    std::vector<ZaruvFundClientInfo> products{
        {.productId = 401,
         .fundType = 1,
         .price = 300,
         .instalments = 5,
         .instalmentAmount = 80,
         .bonusType = static_cast<int32_t>(GiftBox),
         .bonusId = kDrawId,
         .bonusCount = 1,
         .bonusGrade = 1},
        {.productId = 402,
         .fundType = 2,
         .price = 600,
         .instalments = 6,
         .instalmentAmount = 130,
         .bonusType = static_cast<int32_t>(Hero),
         .bonusId = 501,
         .bonusCount = 1},
        {.productId = kBoughtProduct,
         .fundType = 3,
         .price = 1000,
         .instalments = 7,
         .instalmentAmount = 200,
         .bonusType = static_cast<int32_t>(Card),
         .bonusId = 102,
         .bonusCount = 1,
         .claimedCount = 2,
         .nextClaimTime = origin - kHour},
        {.productId = 404,
         .fundType = 4,
         .price = 2000,
         .instalments = 10,
         .instalmentAmount = 400,
         .helpValue = 30,
         .bonusType = static_cast<int32_t>(Card),
         .bonusId = 101,
         .bonusCount = 1},
    };

    ZaruvFundClientInfo* find(int32_t productId) {
        const auto product = std::ranges::find(products, productId, &ZaruvFundClientInfo::productId);
        return product == products.end() ? nullptr : &*product;
    }
};

MsgZaruvFundInfoRes fundInfo(const FundVault& vault) {
    MsgZaruvFundInfoRes answer;
    answer.fundId = kFundId;
    answer.startTime = vault.origin - kDay;
    answer.endTime = vault.origin + 3 * kDay;
    answer.enabled = true;
    answer.products = vault.products;
    return answer;
}

/// What the first claim of a product brings beside its instalment.
RewardItem bonusOf(const ZaruvFundClientInfo& product) {
    const auto kind = static_cast<ERewardItemType>(product.bonusType);
    if (kind == GiftBox)
        return {Card, kDrawCards.front(), product.bonusCount};
    return {kind, product.bonusId, product.bonusCount};
}

} // namespace

void bringToTheLastInstalment(Sandbox& sandbox) {
    ZaruvFundClientInfo& product = *playerOf(sandbox).state<FundVault>().find(kBoughtProduct);
    product.claimedCount = product.instalments - 1;
}

void answerFund(Sandbox& sandbox) {
    // A newcomer has bought none of them.
    playersOf(sandbox).onCreate([](SandboxPlayer& player) {
        if (player.kind != SandboxPlayer::Kind::Newcomer)
            return;
        ZaruvFundClientInfo& bought = *player.state<FundVault>().find(kBoughtProduct);
        bought.claimedCount = 0;
        bought.nextClaimTime = 0;
    });
    const auto vault = [&sandbox]() -> FundVault& { return playerOf(sandbox).state<FundVault>(); };
    // The server tells of its fund unasked.
    whenPlayerEnters(sandbox, [vault](Session& session) { session.send(fundInfo(vault())); });

    MessageServer& server = sandbox.messages();
    server.on([vault](Session& session, const MsgZaruvFundInfoReq&) { session.send(fundInfo(vault())); });
    server.on([&sandbox, vault](Session& session, const MsgZaruvFundBuyReq& request) {
        MsgZaruvFundBuyRes answer;
        answer.fundId = request.fundId;
        answer.productId = request.productId;
        ZaruvFundClientInfo* product = vault().find(request.productId);
        const bool onSale = request.fundId == kFundId && product && product->nextClaimTime <= 0;
        if (!onSale || !playerOf(sandbox).charge(session, money_type::Cash, product->price)) {
            answer.result = PlainResult::Failed;
            return session.send(answer);
        }
        // The first instalment is due at once, by any clock that lags the sandbox's.
        product->nextClaimTime = vault().origin - kHour;
        answer.nextClaimTime = product->nextClaimTime;
        session.send(answer);
    });
    server.on([&sandbox, vault](Session& session, const MsgZaruvFundTakeReq& request) {
        MsgZaruvFundTakeRes answer;
        answer.fundId = request.fundId;
        answer.productId = request.productId;
        ZaruvFundClientInfo* product = vault().find(request.productId);
        const int64_t now = TimeUtil::getNowTimeStamp();
        const bool due = product && product->nextClaimTime > 0 && product->nextClaimTime <= now &&
                         product->claimedCount < product->instalments;
        if (!due) {
            answer.result = PlainResult::Failed;
            return session.send(answer);
        }
        ++product->claimedCount;
        product->nextClaimTime = now + kInstalmentSpacing;
        answer.nextClaimTime = product->nextClaimTime;
        playerOf(sandbox).earn(session, money_type::Cash, product->instalmentAmount);
        if (product->claimedCount == 1)
            playersOf(sandbox).grant(session, bonusOf(*product));
        session.send(answer);
        // With the last instalment every bonus of the product has been received, and the server sums them up.
        if (product->claimedCount == product->instalments) {
            MsgZaruvFundAllReward payout;
            payout.totalEarned = product->instalments * product->instalmentAmount;
            payout.rewards = {bonusOf(*product)};
            session.send(payout);
        }
    });
    server.on([](Session& session, const MsgZaruvFundDropDescInfoReq& request) {
        MsgZaruvFundDropDescInfoRes answer;
        answer.packId = request.packId;
        if (request.packId == kDrawId)
            answer.cardDefIds = kDrawCards;
        session.send(answer);
    });
}

} // namespace qf
