/*
 * Keeps each player's money boxes in a MoneyBoxVault and serves their configuration, purchase and
 * opening. vaultOf fills the vault on first use, and the handlers reach it through that function.
 * A recharge whose product belongs to a box marks the box as bought and puts its base value in;
 * opening pays out what it has collected. A buyTime of 0 stands for a box not bought, and both the
 * purchase and the opening depend on that.
 */
#include "sandbox/server/answers/MoneyBox.h"

#include "base/TimeUtil.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/Recharge.h"

#include <algorithm>
#include <charconv>

// The money boxes: each is bought through the premium store, fills as the player plays, and is broken open for what
// it holds, full or not.

namespace qf {
namespace {

constexpr int64_t kDay = 24 * 60 * 60;
constexpr int64_t kOfferDays = 3;

struct BoxKind {
    int32_t baseValue;
    int32_t fullValue;
    int32_t starValue;
    int32_t chargeValue; ///< In hundredths.
    std::vector<BoxArriveAward> milestones;
    /// What the box may give, as kind_id_count|...: 9001 to 9003 are the special cards, 43100 to
    /// 45100 the special heroes. Every box advertises the same headlines, pieces of hero 45016 and the five-star card
    /// 9003, so every box may give both; a dearer box gives more pieces.
    const char* preview;
};

// The index here is the box type, and it also indexes MoneyBoxVault::kProductOfKind, so the two
// lists must keep the same order and length.
const std::vector<BoxKind> kKinds = {
    {100,
     500,
     50,
     1999,
     {{.ratio = 3000, .text = "MONEY_BOX_MILESTONE_THIRD"}, {.ratio = 6000, .text = "MONEY_BOX_MILESTONE_HALF"}},
     "1_0_100|2_101_1|10_45016_5|2_9001_1|11_43100_1|2_9003_1"},
    {300,
     1500,
     100,
     2000,
     {{.ratio = 2500, .text = "MONEY_BOX_MILESTONE_THIRD"},
      {.ratio = 5000, .text = "MONEY_BOX_MILESTONE_HALF"},
      {.ratio = 10'000, .text = "MONEY_BOX_MILESTONE_FULL"}},
     "1_0_300|10_45016_10|2_9002_1|11_44100_1|2_9003_1"},
    {980,
     4900,
     200,
     5000,
     {{.ratio = 5000, .text = "MONEY_BOX_MILESTONE_HALF"}, {.ratio = 10'000, .text = "MONEY_BOX_MILESTONE_FULL"}},
     "1_0_980|11_101_1|10_45016_20|2_9003_1|11_45100_1"},
};

MoneyBoxVault& vaultOf(Sandbox& sandbox) {
    MoneyBoxVault& vault = playerOf(sandbox).state<MoneyBoxVault>();
    // An endTime of 0 marks a vault not yet filled. Once set, it keeps later calls from replacing
    // the boxes and losing what was bought or opened.
    if (vault.endTime == 0) {
        const int64_t now = TimeUtil::getNowTimeStamp();
        vault.endTime = now + kOfferDays * kDay;
        // The sample player owns box 0 with 300 of its 500 collected and box 2 filled to 4900,
        // while box 1 is still for sale.
        vault.boxes = {{0, {.boxType = 0, .buyTime = now - kDay, .collectedCash = 300}},
                       {1, {.boxType = 1}},
                       {2, {.boxType = 2, .buyTime = now - kDay, .collectedCash = kKinds[2].fullValue}}};
        // A newcomer has bought none of them.
        if (playerOf(sandbox).kind == SandboxPlayer::Kind::Newcomer)
            vault.boxes = {{0, {.boxType = 0}}, {1, {.boxType = 1}}, {2, {.boxType = 2}}};
    }
    return vault;
}

void pushStatus(Session& session, const MoneyBoxVault& vault) {
    MsgMoneyBoxStatusRes answer;
    answer.endTime = vault.endTime;
    for (const auto& [kind, status] : vault.boxes)
        answer.states.push_back(status);
    session.send(answer);
}

} // namespace

void answerMoneyBox(Sandbox& sandbox) {
    MessageServer& server = sandbox.messages();
    server.on([&sandbox](Session& session, const MsgMoneyBoxCfgReq&) {
        MsgMoneyBoxCfgRes answer;
        answer.endTime = vaultOf(sandbox).endTime;
        for (size_t kind = 0; kind < kKinds.size(); ++kind) {
            const BoxKind& box = kKinds[kind];
            answer.boxes.push_back({.boxType = static_cast<int32_t>(kind),
                                    .baseCash = box.baseValue,
                                    .fullCash = box.fullValue,
                                    .starTaskCash = box.starValue,
                                    .chargeTaskCash = box.chargeValue,
                                    .milestones = box.milestones});
            answer.products.push_back({MoneyBoxVault::kProductOfKind[kind], static_cast<int32_t>(kind)});
            answer.previewTexts.emplace_back(box.preview);
        }
        session.send(answer);
    });
    server.on([&sandbox](Session& session, const MsgMoneyBoxStatusReq&) { pushStatus(session, vaultOf(sandbox)); });
    server.on([&sandbox](Session& session, const MsgMoneyBoxOpenReq& request) {
        using Result = MsgMoneyBoxOpenRes::Result;
        MoneyBoxVault& vault = vaultOf(sandbox);
        MsgMoneyBoxOpenRes answer;
        answer.boxType = request.boxType;
        const auto box = vault.boxes.find(request.boxType);
        // An unknown type and a box not bought get the same answer; the iterator is tested first,
        // because end() must not be dereferenced.
        if (box == vault.boxes.end() || box->second.buyTime == 0) {
            answer.result = Result::NoBox;
        } else if (box->second.opened) {
            answer.result = Result::AlreadyOpen;
        } else {
            // The box keeps its buyTime and its cash after opening. This flag alone stops a second
            // payout, and the buyTime left in place stops the box from being bought again.
            box->second.opened = true;
            answer.cash = box->second.collectedCash;
            playerOf(sandbox).earn(session, money_type::Cash, answer.cash);
        }
        session.send(answer);
        // The status follows refusals too, so the client's view of the boxes is renewed either
        // way.
        pushStatus(session, vault);
    });
    whenRecharged(sandbox, [&sandbox](Session& session, std::string_view productId) {
        MoneyBoxVault& vault = vaultOf(sandbox);
        int32_t id = 0;
        // On text that does not begin with a number, from_chars leaves id at 0.
        std::from_chars(productId.data(), productId.data() + productId.size(), id);
        const auto* product = std::ranges::find(MoneyBoxVault::kProductOfKind, id);
        // For a product that is no box this is one past the last index. It serves only the lookup
        // below, and the test after it returns before kKinds is indexed.
        const auto kind = static_cast<int32_t>(product - std::begin(MoneyBoxVault::kProductOfKind));
        const auto box = vault.boxes.find(kind);
        if (product == std::end(MoneyBoxVault::kProductOfKind) || box == vault.boxes.end() || box->second.buyTime != 0)
            return;
        box->second.buyTime = TimeUtil::getNowTimeStamp();
        // A new box starts with its base value rather than empty: type 1 holds 300 of 1500 at
        // once.
        box->second.collectedCash = kKinds[static_cast<size_t>(kind)].baseValue;
        pushStatus(session, vault);
    });
}

} // namespace qf
