/*
 * Feeds server answers about card collections, card packs and special pieces to the activity
 * handler and checks what it stores, which events it raises and what the player is told. A test
 * builds a message, delivers it, then reads the handler's getters beside the lists that the
 * fixture fills: event texts in heard, notices in prompts, revealed cards in revealed. The handler
 * and the message manager are singletons, so the fixture brings them up before a test and takes
 * them down after it. Several tests empty heard halfway, so that later checks see just the events
 * of the next step.
 */
#include "base/TimeUtil.h"
#include "base/events/Subscriptions.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/common/model/Prompts.h"
#include "net/HandlerHeartbeat.h"
#include "net/IMsgMgr.h"
#include "protocol/messages/CardCollection.h"
#include "protocol/messages/Packs.h"
#include "protocol/messages/Pieces.h"
#include "tests/support/Deliver.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "timeline/TimeLine.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Keeps the texts of notices and of the boxes that ask or alert.
class TextPrompts final : public Prompts {
public:
    std::vector<std::string> told;

    std::vector<bool> slid; ///< By notice told: whether it slides in.

    // Keeps text tips alone; a notice of another kind leaves no trace. Boxes add to told but not
    // to slid, so the two lists match by position only while no box has been shown.
    void announce(RewardNotice reward, const RewardShowOptions& options) override {
        if (const auto* text = std::get_if<TextTip>(&reward)) {
            told.push_back(text->text);
            slid.push_back(options.slideIn);
        }
    }
    void clearDoubles() override {}
    void markDoubles(const DoubledRewards& /*marks*/) override {}
    void ask(const Question& /*question*/, const Callback<const MsgBoxEvent&>& /*onAnswer*/) override {}
    // Stores the yes callback without running it, so the question stays unanswered until a test
    // calls lastYes.
    void confirm(std::string text, const Callback<>& onYes, const ConfirmOptions& /*options*/) override {
        told.push_back("confirm " + text);
        lastYes = onYes;
    }
    void alert(std::string text, const Callback<>& /*onClosed*/) override { told.push_back("alert " + text); }
    std::unique_ptr<TimeLine> toast(std::string /*text*/) override { return nullptr; }
    bool showWaiting(const ProgressDialog& /*options*/) override { return true; }
    bool hideWaiting() override { return true; }
    void setWaitingMessage(std::string_view /*message*/) override {}
    void showLoadingStatus(LoadingStatus /*status*/) override {}

    Callback<> lastYes;
};

// Builds a formula from pairs of type and need. The type goes into the upper 16 bits of a slot
// kind and 1 into the lower ones, so type 11 becomes 11 * 65536 + 1 = 720897. The target type is
// ten times the id and the third list holds the type plus one, which lets a test trace a stored
// value back to its source.
CollectFormulaEx formula(int32_t id, std::vector<std::pair<int32_t, int32_t>> typesAndNeeds) {
    constexpr int kTypeShift = 16;
    CollectFormulaEx record;
    record.formulaId = id;
    record.targetKind = 1;
    record.targetTypeId = static_cast<int16_t>(id * 10);
    for (const auto& [type, need] : typesAndNeeds) {
        record.slotKinds.push_back(type << kTypeShift | 1);
        record.slotNeeds.push_back(need);
        record.unused2.push_back(type + 1);
    }
    return record;
}

// The sale ends 100 past kNow, the server time set by the fixture, so the pack has not run out
// during a test.
AwardBagPack pack(int32_t id, int64_t order) {
    return {.packId = id, .configId = 1, .sortTime = order, .saleEnd = kNow + 100, .bonusKind = -1, .price = 50};
}

class HandlerActivityCardEventsTest : public testing::Test {
protected:
    // The message manager comes up before the handler and goes down after it. Setting the server
    // time to kNow gives sale ends and time windows a known moment to be compared with.
    HandlerActivityCardEventsTest() {
        IMsgMgr::getInstance()->initialize();
        activity.initialize();
        activity.hooks.reveal = [this](const RewardReveal& reward) { revealed.push_back(reward.id); };
        HandlerHeartbeat::getInstance()->synchronizeServerTime(kNow, static_cast<int32_t>(TimeUtil::getTime()));
        Prompts::connect(&prompts);
        // What is heard is the text of the event, which can differ from its constant:
        // CARD_PIECE_INFO_UPDATE is expected below, though no constant here is spelled that way.
        for (const auto* name :
             {&HandlerActivityEvent::UPDATE_CARD_COLLECTION, &HandlerActivityEvent::CARDPACK_INFO_RESULT,
              &HandlerActivityEvent::CARDPACK_BUY_RESULT, &HandlerActivityEvent::CARDPIECE_EXCHANG_RESULT,
              &HandlerActivityEvent::CARDPIECE_UPDATE_EXCHANGABLE, &HandlerActivityEvent::SPECIALPIECE_UPDATE})
            probeEvents.listen(activity, *name, [this, name] { heard.emplace_back(name->text); });
    }

    // The prompts and the reveal hook both point into this fixture, so they are disconnected
    // before its members are destroyed.
    ~HandlerActivityCardEventsTest() override {
        Prompts::connect(nullptr);
        activity.hooks.reveal = nullptr;
        activity.terminate();
        IMsgMgr::getInstance()->terminate();
    }

    // The two lists belong together by position, and they may differ in length.
    void deliverPacks(int32_t version, std::vector<AwardBagPack> packs, std::vector<AwardBagPackState> states) {
        MsgAwardBagGetInfoResult message;
        message.listVersion = version;
        message.packs = std::move(packs);
        message.states = std::move(states);
        deliverMessage(message);
    }

    // An unknown tab and a tab without packs both come back as an empty list.
    std::vector<int32_t> packIds(int32_t tab) const {
        std::vector<int32_t> ids;
        if (const auto* packs = activity.findCardPacks(tab)) {
            for (const auto& shown : *packs)
                ids.push_back(shown.packId);
        }
        return ids;
    }

    HandlerActivity& activity = *HandlerActivity::getInstance();
    TextPrompts prompts;
    EventProbe probe;
    /// The probe's registrations, which end with the test.
    Subscriptions probeEvents{probe};
    std::vector<std::string> heard;
    std::vector<int32_t> revealed;
};

TEST_F(HandlerActivityCardEventsTest, TheCollectionListKeepsFiveRequirementsTheFirstOfAnIdAndMissingPlansAsZero) {
    MsgQueryCollectionResultEx message;
    // Id 2 has six requirements, one more than is kept, and appears a second time to show that the
    // first one wins.
    message.formulas = {formula(2, {{11, 1}, {12, 2}, {13, 3}, {14, 4}, {15, 5}, {16, 6}}), formula(1, {}),
                        formula(2, {{99, 1}}), formula(3, {{31, 2}, {32, 2}})};
    // Plans are matched by position in the message, before the repeated id is dropped: {2} is the
    // fourth list and so belongs to id 3, the fourth formula sent.
    message.planLists = {{1, 2, 3, 4, 5, 6}, {}, {}, {2}};
    deliverMessage(message);

    const auto& collections = activity.getCollections();
    ASSERT_EQ(collections.size(), 3U);
    const COLLECTION_INFO_tag* six = activity.getMainCardInfo(2);
    ASSERT_NE(six, nullptr);
    ASSERT_EQ(six->formulas.size(), 5U);
    EXPECT_EQ(six->formulas[4].typeId, 15);
    EXPECT_EQ(six->formulas[4].slot, 5);
    EXPECT_EQ(six->formulas[4].planCount, 5);
    // This is type 15 plus one, as formula() sets it, and the main card's 20 is id 2 times ten.
    EXPECT_EQ(six->formulas[4].extraValue, 16);
    EXPECT_EQ(six->mainCard.typeId, 20);
    EXPECT_EQ(six->mainCard.slot, 0);
    EXPECT_TRUE(activity.getMainCardInfo(1)->formulas.empty());
    const auto& third = activity.getMainCardInfo(3)->formulas;
    EXPECT_EQ(third[0].planCount, 2);
    EXPECT_EQ(third[1].planCount, 0); // The plan list is shorter than the requirements.
    EXPECT_THAT(heard, ElementsAre("UPDATE_CARD_COLLECTION"));

    std::set<int32_t> wanted;
    activity.getAllDefaultSelectedCardList(wanted);
    // Type 16, the sixth requirement, and 99, from the repeated id, are absent, as they were not
    // stored. Type 32 is listed even though its plan count is 0.
    EXPECT_THAT(wanted, ElementsAre(11, 12, 13, 14, 15, 31, 32));
}

TEST_F(HandlerActivityCardEventsTest, APlanChangesEveryRequirementOfItsTypeAndARefusalIsTold) {
    MsgQueryCollectionResultEx message;
    // Type 11 stands at positions 0 and 2, so one answer has to reach both and leave type 12
    // alone.
    message.formulas = {formula(4, {{11, 3}, {12, 1}, {11, 2}})};
    deliverMessage(message);
    heard.clear();

    MsgCollectionAddPlanRes answer;
    answer.formulaId = 4;
    answer.typeId = 11;
    answer.plannedCount = 2;
    deliverMessage(answer);
    EXPECT_EQ(activity.getMainCardInfo(4)->formulas[0].planCount, 2);
    EXPECT_EQ(activity.getMainCardInfo(4)->formulas[2].planCount, 2);
    EXPECT_EQ(activity.getMainCardInfo(4)->formulas[1].planCount, 0);
    EXPECT_EQ(heard.size(), 2U);

    heard.clear();
    answer.formulaId = 5; // Not held.
    deliverMessage(answer);
    answer.formulaId = 4;
    answer.typeId = 77; // No such requirement.
    deliverMessage(answer);
    EXPECT_THAT(heard, IsEmpty());

    // Codes 4 and 13 have texts of their own; 40 falls back to the general text with the number at
    // its end. The answer still names type 77, which the formula lacks, so a refusal is told
    // without looking for the requirement.
    for (const int32_t code : {4, 13, 40}) {
        answer.result = static_cast<CollectionResult>(code);
        deliverMessage(answer);
    }
    EXPECT_THAT(prompts.told, ElementsAre("CARD_COLLECT_ADD_PLAN_RES_FAILE_CARD_NOT_ENOUGH",
                                          "CARD_COLLECT_ADD_PLAN_RES_FAILE_CARD_HUNT_DEFENDED",
                                          "CARD_COLLECT_ADD_PLAN_RES_FAILE_UNKOWN_CODE_40"));
    EXPECT_THAT(prompts.slid, ElementsAre(false, false, false)) << "a refusal is told where it stands";
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(HandlerActivityCardEventsTest, WithoutCardRequirementsNoCardIsWarnedAbout) {
    MsgQueryCollectionResultEx message;
    CollectFormulaEx heroes = formula(1, {});
    // The lower half holds 2 where formula() puts 1, so the formula has a requirement but none for
    // a card.
    heroes.slotKinds = {11 << 16 | 2};
    heroes.slotNeeds = {1};
    message.formulas = {heroes};
    deliverMessage(message);
    EXPECT_FALSE(activity.isCardForCollection({1, 2, 3}, {}));
    EXPECT_THAT(prompts.told, IsEmpty());
}

TEST_F(HandlerActivityCardEventsTest, APackListIsJoinedByPositionAndKeptWhileItsVersionStays) {
    // Pack 1 goes to tab 1 and pack 2 to tab 3. Pack 3 with group 0, pack 4 with group 4 and pack
    // 5 without a state show up in none of the tabs 1 to 3.
    deliverPacks(7, {pack(1, 5), pack(2, 9), pack(3, 1), pack(4, 2), pack(5, 3)},
                 {{.group = 1, .times = 2}, {.group = 3}, {.group = 0}, {.group = 4}});
    EXPECT_THAT(packIds(1), ElementsAre(1));
    EXPECT_THAT(packIds(2), IsEmpty());
    EXPECT_THAT(packIds(3), ElementsAre(2));
    EXPECT_EQ(activity.getCardPackListVersion(), 7);

    // Version 7 is already held, so pack 9 is not taken over, yet the event is raised again.
    deliverPacks(7, {pack(9, 1)}, {{.group = 1}});
    EXPECT_THAT(packIds(1), ElementsAre(1));
    EXPECT_THAT(heard, ElementsAre("CARDPACK_INFO_RESULT", "CARDPACK_INFO_RESULT"));

    // A new version replaces the whole list: pack 1 leaves tab 1 even though the message says
    // nothing about it.
    deliverPacks(8, {pack(9, 1)}, {{.group = 2}});
    EXPECT_THAT(packIds(1), IsEmpty());
    EXPECT_THAT(packIds(2), ElementsAre(9));
}

TEST_F(HandlerActivityCardEventsTest, ARefusedPurchaseIsToldByItsCodeAndStillCountsAndAResetKeepsThePacks) {
    deliverPacks(3, {pack(1, 5), pack(2, 6)}, {{.group = 1, .times = 1}, {.group = 1, .times = 4}});
    MsgAwardBagBuyOneResult answer;
    // A code other than success. The times in the answer are stored all the same, for the pack
    // found by group and id, so pack 1 keeps its 1.
    answer.result = static_cast<PlainResult>(6);
    answer.group = 1;
    answer.packId = 2;
    answer.times = 5;
    deliverMessage(answer);
    EXPECT_THAT(prompts.told, ElementsAre("alert CARD_PACK_BUY_ERR_6"));
    EXPECT_EQ(activity.findCardPacks(1)->at(1).times, 5);
    EXPECT_EQ(activity.findCardPacks(1)->at(0).times, 1);
    EXPECT_EQ(heard.back(), "CARDPACK_BUY_RESULT");

    MsgQueryCollectionResultEx collections;
    collections.formulas = {formula(4, {{11, 3}})};
    deliverMessage(collections);
    MsgExchangeSpecialPiecesInfoResult exchange;
    exchange.cardDefId = 301;
    exchange.owned = 2;
    exchange.needed = 2;
    deliverMessage(exchange);
    ASSERT_TRUE(activity.isSpecialPieceExchangeable());

    activity.reset();
    // The version has to stay together with the packs. With the packs gone and version 3 kept, the
    // next list of version 3 would be passed over and the tabs would stay empty.
    EXPECT_EQ(activity.getCardPackListVersion(), 3);
    EXPECT_THAT(packIds(1), ElementsAre(1, 2));
    EXPECT_EQ(activity.getLastSpecialPieceExchange().cardDefId, 301);
    EXPECT_TRUE(activity.getCollections().empty());
    EXPECT_FALSE(activity.isSpecialPieceExchangeable());
}

TEST_F(HandlerActivityCardEventsTest, ASpecialPieceExchangeSetsTheFlagAtEnoughAndARefusalOnlyStoresTheCounts) {
    MsgExchangeSpecialPiecesInfoResult answer;
    answer.result = PlainResult::Failed;
    answer.cardDefId = 301;
    // 9 of 9 would be enough, so it is the refusal alone that keeps the flag down.
    answer.owned = 9;
    answer.needed = 9;
    deliverMessage(answer);
    EXPECT_EQ(activity.getLastSpecialPieceExchange().ownedCount, 9);
    EXPECT_FALSE(activity.isSpecialPieceExchangeable());
    EXPECT_THAT(heard, IsEmpty());

    // The same counts with a success now raise the flag and two events, and hand card 301 to the
    // reveal hook.
    answer.result = PlainResult::Ok;
    deliverMessage(answer);
    EXPECT_TRUE(activity.isSpecialPieceExchangeable());
    EXPECT_THAT(heard, ElementsAre("CARDPIECE_EXCHANGABLE_RESULT", "CARD_PIECE_UPDATE_EXCHANGABLE"));
    EXPECT_THAT(revealed, ElementsAre(301));

    MsgGetSpecialPiecesInfoResult info;
    // The window reaches from just before to just after the server time set by the fixture, so it
    // counts as open.
    info.startTime = static_cast<int32_t>(kNow - 1);
    info.endTime = static_cast<int32_t>(kNow + 1);
    deliverMessage(info);
    EXPECT_TRUE(activity.isSpecialPieceWindowOpen());
    EXPECT_EQ(heard.back(), "CARD_PIECE_INFO_UPDATE");
    activity.reset();
    EXPECT_FALSE(activity.isSpecialPieceExchangeable());
    EXPECT_TRUE(activity.isSpecialPieceWindowOpen()) << "the window stays as the server last told it";
}

} // namespace
} // namespace qf
