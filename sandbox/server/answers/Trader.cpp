#include "protocol/messages/Trader.h"

#include "base/StringUtil.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/Recharge.h"

#include <algorithm>
#include <charconv>

// The trader: his orders are products of the premium store, each bought a few times at most, and every order bought
// raises his favour.

namespace qf {
namespace {

constexpr int32_t kCelebrationFactor = 2;
constexpr int32_t kFirstOrderFactor = 3;
constexpr int32_t kFavorBonusBase = 3000;
/// An order's content entry that is a line of text, not something given.
constexpr std::string_view kTextEntry = "0";
constexpr size_t kEntryParts = 2;
constexpr size_t kRewardFields = 3;

struct Order {
    int32_t productId;
    const char* content; ///< kind,payload entries: 0 a text key with its arguments, else type_id_count.
    const char* preview;
    int32_t rebate; ///< In hundredths.
    int32_t limit;
    bool celebrates;
};

const Order kOrders[] = {
    {6101, "0,MSGBOX_TRADER_ITEM_C_GEMS_#0:120|1,32_0_20|1,2_101_1", "2_101_1|9_102_5", 250, 2, false},
    {6102, "0,MSGBOX_TRADER_ITEM_C_GEMS_#0:300|1,32_0_50|1,0_0_20000|1,9_102_10", "9_102_10", 300, 1, true},
    {6103, "0,MSGBOX_TRADER_ITEM_C_GEMS_#0:980|1,32_0_120|1,11_101_1", "", 1250, 3, false},
};

struct TraderVault {
    int32_t favor = 90;
    int32_t favorFalling = 0;
    /// Cleared once the first order is bought.
    int32_t firstOrderUsed = 0;
    std::map<int32_t, int32_t> bought{{6102, 1}};
};

int32_t decimalOf(std::string_view text) {
    int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

/// What an order gives, read from its content entries: type_id_count behind any tag but the text lines'.
std::vector<RewardItem> goodsOf(const Order& order) {
    std::vector<RewardItem> goods;
    for (const std::string& entry : StringUtil::splitString(order.content, "|")) {
        const std::vector<std::string> parts = StringUtil::splitString(entry, ",");
        if (parts.size() < kEntryParts || parts[0] == kTextEntry)
            continue;
        const std::vector<std::string> fields = StringUtil::splitString(parts[1], "_");
        if (fields.size() >= kRewardFields)
            goods.push_back(
                {static_cast<ERewardItemType>(decimalOf(fields[0])), decimalOf(fields[1]), decimalOf(fields[2])});
    }
    return goods;
}

TraderVault& vaultOf(Sandbox& sandbox) {
    return playerOf(sandbox).state<TraderVault>();
}

/// Favour counts as many times as the orders show: while one celebrates, and once more on the first order.
int32_t favorMultiple(const TraderVault& vault) {
    const bool celebrating = std::ranges::any_of(kOrders, &Order::celebrates);
    return (celebrating ? kCelebrationFactor : 1) * (vault.firstOrderUsed == 0 ? kFirstOrderFactor : 1);
}

MsgMysteryInfoRes summary(const TraderVault& vault) {
    MsgMysteryInfoRes answer;
    answer.favor = vault.favor;
    answer.ordersBought = vault.firstOrderUsed;
    answer.stage = 1;
    answer.favorTrend = vault.favorFalling;
    for (const Order& order : kOrders) {
        answer.orders.push_back({.orderId = order.productId,
                                 .bonusText = order.content,
                                 .goodsText = order.preview,
                                 .celebration = order.celebrates ? 1 : 0});
        const auto bought = vault.bought.find(order.productId);
        answer.additions.push_back({.rebate = order.rebate,
                                    .bought = bought == vault.bought.end() ? 0 : bought->second,
                                    .limit = order.limit});
    }
    return answer;
}

} // namespace

void answerTrader(Sandbox& sandbox) {
    // A newcomer has bought nothing of him yet, and so has none of his favour.
    playersOf(sandbox).onCreate([](SandboxPlayer& player) {
        if (player.kind == SandboxPlayer::Kind::Newcomer)
            player.state<TraderVault>() = {.favor = 0, .bought = {}};
    });
    MessageServer& server = sandbox.messages();
    server.on([](Session& session, const MsgMysteryCfgReq&) {
        MsgMysteryCfgRes answer;
        answer.celebrationFactor = kCelebrationFactor;
        answer.firstOrderFactor = kFirstOrderFactor;
        answer.bonusBase = kFavorBonusBase;
        answer.favorLevels = {{0, 100}, {1, 300}, {2, 600}};
        answer.favorBonuses = {{0, 1000}, {1, 2500}, {2, 5000}};
        session.send(answer);
    });
    server.on([&sandbox](Session& session, const MsgMysteryInfoReq&) { session.send(summary(vaultOf(sandbox))); });
    whenRecharged(sandbox, [&sandbox](Session& session, std::string_view productId) {
        const int32_t id = decimalOf(productId);
        const auto* order = std::ranges::find(kOrders, id, &Order::productId);
        if (order == std::end(kOrders))
            return;
        TraderVault& vault = vaultOf(sandbox);
        const int32_t multiple = favorMultiple(vault);
        for (const RewardItem& good : goodsOf(*order)) {
            if (good.kind == ERewardItemType::FavorScore)
                vault.favor += good.count * multiple;
            else
                playersOf(sandbox).grant(session, good);
        }
        ++vault.bought[id];
        vault.firstOrderUsed = 1;
    });
}

} // namespace qf
