/*
 * Serves the store's product list over the web, credits a paid product to the player and hands out
 * the awards for what was spent. One table feeds both the list and the delivery, so a product can
 * be delivered exactly when it is listed. A delivery raises the player's recharge total, and a
 * later claim measures the award rows against that total. Totals and claims sit in the player's
 * state, while the callbacks for delivered products are shared by the whole sandbox.
 */
#include "sandbox/server/answers/Recharge.h"

#include "base/StringBuilder.h"
#include "platform/Json.h"
#include "protocol/messages/Mall.h"
#include "protocol/messages/Welfare.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/Quests.h"

#include <algorithm>

namespace qf {
namespace {

// The premium store: the payment service's product list, the delivery of a paid product, and the awards of the first
// and the cumulative recharge.

constexpr DEVICE_PLATFORM kPlatforms[] = {DEVICE_PLATFORM::Win32, DEVICE_PLATFORM::Android, DEVICE_PLATFORM::Ios,
                                          DEVICE_PLATFORM::Flash, DEVICE_PLATFORM::Amazon,  DEVICE_PLATFORM::Wp};

struct Product {
    const char* id;
    const char* name;
    // Counts towards both the balance and the recharge total; zero for VIP time.
    int64_t points;
    const char* type; ///< "1" cash, "2" VIP time, "4" a trader's order.
    const char* flag; ///< "2" bonus, "3" hot.
    // The number of days in the VIP rows, zero in the others.
    int32_t creditRate;
    // Pairs of currency and amount, separated by '|', which go out unparsed.
    const char* prices;
    const char* memo;
    // Credited on top of the points but left out of the recharge total: with no event running,
    // gem_980 credits 980 + 98 = 1,078 and raises the total by 980.
    int32_t freePoints;
};

// Ids must be unique, because the lookup in deliverRecharge stops at the first match.
const Product kProducts[] = {
    {"vip_3", "3 days of VIP", 0, "2", "0", 3, "USD:0.99|TWD:30|EUR:0.99", "", 0},
    {"vip_7", "7 days of VIP", 0, "2", "3", 7, "USD:1.99|TWD:60|EUR:1.99", "", 0},
    {"vip_30", "30 days of VIP", 0, "2", "2", 30, "USD:4.99|TWD:150|EUR:4.99", "", 0},
    {"gem_60", "A handful of diamonds", 60, "1", "0", 0, "USD:0.99|TWD:30|EUR:0.99", "", 0},
    {"gem_300", "A pouch of diamonds", 300, "1", "3", 0, "USD:4.99|TWD:150|EUR:4.99", "", 0},
    {"gem_980", "A chest of diamonds", 980, "1", "2", 0, "USD:14.99|TWD:450|EUR:14.99", "+10% bonus", 98},
    {"gem_1980", "A coffer of diamonds", 1'980, "1", "0", 0, "USD:29.99|TWD:900|EUR:29.99", "", 0},
    {"gem_3280", "A vault of diamonds", 3'280, "3", "2", 0, "USD:49.99|TWD:1490|EUR:49.99", "+20% bonus", 656},
    {"gem_6480", "A hoard of diamonds", 6'480, "1", "3", 0, "USD:99.99|TWD:2990|EUR:99.99", "", 0},
    {"trader_1", "A trader's order", 120, "4", "0", 0, "USD:1.99|TWD:60|EUR:1.99", "", 0},
    // The money boxes of answers/MoneyBox.cpp and the trader's orders of answers/Trader.cpp.
    {"6001", "A copper money box", 60, "1", "0", 0, "USD:0.99|TWD:30|EUR:0.99", "", 0},
    {"6002", "A silver money box", 300, "1", "0", 0, "USD:4.99|TWD:150|EUR:4.99", "", 0},
    {"6003", "A golden money box", 980, "1", "0", 0, "USD:14.99|TWD:450|EUR:14.99", "", 0},
    {"6101", "The trader's small order", 120, "4", "2", 0, "USD:1.99|TWD:60|EUR:1.99", "+10% bonus", 12},
    {"6102", "The trader's festival order", 300, "4", "3", 0, "USD:4.99|TWD:150|EUR:4.99", "", 0},
    {"6103", "The trader's grand order", 980, "4", "0", 0, "USD:14.99|TWD:450|EUR:14.99", "", 0},
    // The packs that unlock the recharge rebate's tiers (answers/Activity.cpp).
    {"6201", "A rebate pouch of diamonds", 300, "1", "0", 0, "USD:4.99|TWD:150|EUR:4.99", "", 0},
    {"6202", "A rebate chest of diamonds", 980, "1", "0", 0, "USD:14.99|TWD:450|EUR:14.99", "", 0},
};

/// The rows of configs/ChargeAward.xml in the sample content: what each award needs and gives.
struct ChargeAward {
    int32_t cashNeeded;
    RewardItem reward;
};

using enum ERewardItemType;

// The rows must ascend by cashNeeded, because claim stops at the first row that is out of reach.
const ChargeAward kAwards[] = {
    {1, {Hero, 801, 1}},           {300, {Gold, 0, 30'000}}, {1'000, {Card, 1200, 1}},
    {3'000, {HeroPiece, 501, 20}}, {6'000, {Cash, 0, 500}},  {10'000, {GiftBox, 0, 1}},
};
/// The first-recharge award gives the gift of its row too (gift 801 of DropBoxDesc.xml).
const RewardItem kFirstGift[] = {{Hero, 801, 1}, {Cash, 0, 300}, {Gold, 0, 50'000}};

/// Who hears of a delivered product.
struct RechargeListeners {
    std::vector<std::function<void(Session&, std::string_view)>> onDelivered;
};

// Awards are taken strictly in row order, so one counter is enough to tell which are gone: with
// claimed at 2, rows 0 and 1 are taken and row 2 is next.
struct RechargeState {
    int32_t claimed = 0; ///< Awards taken, counted from row 0.
    int32_t total = 0;   ///< Cumulative recharge, in premium currency.
    bool isVipTrialUsed = false;
};

/// The veteran has recharged once, the handful of 60, and has not yet taken the first-recharge award: the next award
/// is still ahead.
constexpr int32_t kVeteranRecharge = 60;

Json::Value describeProducts() {
    Json::Value list(Json::arrayValue);
    for (const Product& product : kProducts) {
        // append returns a reference to the stored element, so the fields set below land in the
        // list itself.
        Json::Value& entry = list.append(Json::objectValue);
        entry["pc_id"] = product.id;
        entry["pc_name"] = product.name;
        // Points and credit rate go out as text, whereas the free points below go out as a number.
        entry["pc_point"] = std::to_string(product.points);
        entry["pc_type"] = product.type;
        entry["pc_flag"] = product.flag;
        entry["pc_credit_rate"] = std::to_string(product.creditRate);
        entry["pcc_price_cfg"] = product.prices;
        entry["pcc_memo"] = product.memo;
        entry["pc_free_point"] = product.freePoints;
        entry["pc_selected"] = "0";
        entry["pcc_third_party_id"] = std::string("store.") + product.id;
    }
    return list;
}

MsgBoonInfo describeProgress(const RechargeState& state) {
    MsgBoonInfo info;
    info.claimedRechargeRewards = state.claimed;
    info.rechargeTotal = state.total;
    return info;
}

/// Grants the reached awards from `first` on, up to `last`, and counts them as claimed.
void claim(Session& session, SandboxPlayers& players, RechargeState& state, size_t last) {
    // Starting at the counter keeps an award from being granted twice, and the second bound lets a
    // caller pass the table's size to mean all. With a total of 1,060 and nothing claimed, that
    // grants rows 0 to 2 and stops at the row for 3,000.
    for (auto index = static_cast<size_t>(state.claimed); index <= last && index < std::size(kAwards); ++index) {
        // Leaving the loop, rather than skipping the row, keeps the claimed awards an unbroken run
        // from row 0.
        if (kAwards[index].cashNeeded > state.total)
            break;
        // Row 0's own reward is already the first item of the gift, so it is not granted
        // separately.
        if (index == 0)
            players.grantShown(session, std::vector<RewardItem>(std::begin(kFirstGift), std::end(kFirstGift)));
        else
            players.grantShown(session, {kAwards[index].reward});
        state.claimed = static_cast<int32_t>(index) + 1;
    }
    // Sent even when nothing was granted, so that each claim gets an answer.
    session.send(describeProgress(state));
}

} // namespace

bool deliverRecharge(Sandbox& sandbox, std::string_view productId) {
    // The string_view on one side makes this compare the text of the ids, not their pointers.
    const auto product = std::ranges::find(kProducts, productId, &Product::id);
    if (product == std::end(kProducts))
        return false;
    SandboxPlayers& players = playersOf(sandbox);
    const RechargeListeners& listeners = sandbox.state<RechargeListeners>();
    sandbox.messages().withNewestSession([&](Session& session) {
        SandboxPlayer& player = players.current();
        RechargeState& state = player.state<RechargeState>();
        // A running recharge event adds its percent of the points bought.
        const int64_t cash =
            product->points + product->freePoints + randomEventOf(sandbox).rechargeBonus(product->points);
        player.earn(session, money_type::Cash, cash);
        // Only the points paid for move the player towards the awards; free points and the event's
        // bonus do not.
        state.total += static_cast<int32_t>(product->points);
        player.deeds.cashBought += product->points;
        // The first delivery marks the player as a payer and pushes the profile; later ones find
        // the mark set and skip the push.
        if (player.profile.chargeState <= 0) {
            player.profile.chargeState = 1;
            player.pushProfile(session);
        }
        MsgChargeNotify notice;
        // The whole credited sum, with free points and event bonus, unlike the recharge total.
        notice.cash = static_cast<int32_t>(cash);
        session.send(notice);
        // Runs last, so a listener finds the balance, the total and the profile already updated.
        for (const auto& deliver : listeners.onDelivered)
            deliver(session, productId);
    });
    return true;
}

void whenRecharged(Sandbox& sandbox, std::function<void(Session&, std::string_view productId)> deliver) {
    sandbox.state<RechargeListeners>().onDelivered.push_back(std::move(deliver));
}

void answerRecharge(Sandbox& sandbox) {
    // Captures nothing, so one handler can be registered under each of the addresses below; the
    // list is built anew for every request.
    const auto serve = [](const WebRequest&) { return WebResponse{writeJson(describeProducts())}; };
    sandbox.web().on("/api/get_game_card.php", serve);
    // Where the editions outside production look for it: a tester may play as any device of any market.
    for (const DEVICE_PLATFORM platform : kPlatforms) {
        // Stepping through the numeric values relies on the languages from Trunk to Turkish having
        // no gaps.
        for (auto language = LANGUAGES::Trunk; language <= LANGUAGES::Turkish;
             language = LANGUAGES{static_cast<int32_t>(language) + 1}) {
            for (const ENVIRONMENT environment : {ENVIRONMENT::PreDev, ENVIRONMENT::Dev, ENVIRONMENT::PreAlpha})
                sandbox.web().on(formatText("/vyk_cdn/orrowyn_x/#0/#1/#2/get_game_card", tagOf(platform),
                                            tagOf(language), tagOf(environment)),
                                 serve);
        }
    }

    SandboxPlayers& players = playersOf(sandbox);
    players.onCreate([](SandboxPlayer& player) {
        if (player.kind == SandboxPlayer::Kind::Veteran)
            player.state<RechargeState>().total = kVeteranRecharge;
    });
    MessageServer& server = sandbox.messages();
    server.on([&players](Session& session, const MsgReqBoonInfo&) {
        session.send(describeProgress(players.current().state<RechargeState>()));
    });
    server.on([&players](Session& session, const MsgReqGetBoon& request) {
        // Requests for other groups get no answer from this handler.
        if (request.group != MsgReqGetBoon::Group::Recharge)
            return;
        RechargeState& state = players.current().state<RechargeState>();
        const bool isAll = request.index == MsgReqGetBoon::kAllOpenRewards;
        // The marker for all awards is tested first, so its value is neither refused here nor used
        // as a row. Other numbers count from 1, and a smaller one only gets the unchanged progress
        // back.
        if (!isAll && request.index < 1)
            return session.send(describeProgress(state));
        // Asking for award 3 sets the last row to 2 and also grants any earlier row that is
        // reached but not yet taken.
        claim(session, players, state, isAll ? std::size(kAwards) : static_cast<size_t>(request.index - 1));
    });
    server.on([&players](Session& session, const MsgUseVipExperience&) {
        RechargeState& state = players.current().state<RechargeState>();
        MsgUseVipExperienceRes answer;
        // exchange returns the old flag while setting it, so the first request gets Ok and each
        // later one AlreadyUsed.
        answer.result = std::exchange(state.isVipTrialUsed, true) ? MsgUseVipExperienceRes::Result::AlreadyUsed
                                                                  : MsgUseVipExperienceRes::Result::Ok;
        session.send(answer);
    });
}

} // namespace qf
