/*
 * Checks card mixing in three layers. The fixture tests deliver catalogues and mix results to the
 * activity handler and read back its state, its events and the frames it sends. The CardMixRules
 * tests call the time rules directly with moments passed in, so no clock is involved. The last
 * test works on the set of picked cards, a singleton that it starts and ends itself.
 */
#include "base/StreamReader.h"
#include "game/activity/model/CardMixRules.h"
#include "game/activity/model/FilterSelectedCard.h"
#include "game/activity/model/HandlerActivity.h"
#include "net/Frame.h"
#include "net/IMsgMgr.h"
#include "protocol/messages/Mixing.h"
#include "tests/support/Deliver.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/RecordingPrompts.h"
#include "tests/support/TestCatalog.h"

#include <limits>

namespace qf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using MixResult = MsgMixR::Result;

// The id is set and the rest stays at its defaults, which is enough to tell formulas apart in a
// list.
MIX::ActFormula formulaWithId(int32_t id) {
    MIX::ActFormula formula;
    formula.formula.formulaId = id;
    return formula;
}

class HandlerActivityMixTest : public testing::Test {
protected:
    HandlerActivityMixTest() {
        IMsgMgr::getInstance()->initialize();
        activity.initialize();
        Prompts::connect(&prompts);
        for (const auto* name : {&HandlerActivityEvent::CARD_MIX_INFO, &HandlerActivityEvent::CARD_MIX_ITEM,
                                 &HandlerActivityEvent::CARD_MIX_REFUSED})
            activity.registerEvent(*name, &probe, [this, name] { raised.emplace_back(name->text); });
        // The bytes are copied because the test looks at them after the event is over. Catching
        // them before the send lets requests be checked without a connection.
        IMsgMgr::getInstance()->registerEvent(
            IMsgMgrEvent::PRE_SEND_MESSAGE, &probe,
            [this](const IMsgMgrEvent& event) { sent.emplace_back(event.frame.begin(), event.frame.end()); });
    }

    // The probe is registered with both the message manager and the handler, so it is taken out of
    // both before it is destroyed.
    ~HandlerActivityMixTest() override {
        IMsgMgr::getInstance()->unregisterEvent(&probe);
        activity.unregisterEvent(&probe);
        Prompts::connect(nullptr);
        activity.terminate();
        IMsgMgr::getInstance()->terminate();
    }

    /// The body of the last message sent, read back as `Msg`.
    template <class Msg>
    Msg lastSent() const {
        // Cuts the frame out of the bytes, compares its id and parses the body, so a request is
        // checked through its real encoding. With nothing sent or a frame that cannot be cut, the
        // failure is recorded and a default message returned; ASSERT macros cannot be used here,
        // as they need a function returning void.
        Msg message;
        EXPECT_FALSE(sent.empty());
        if (sent.empty())
            return message;
        FrameCutter cutter;
        cutter.append(sent.back());
        const auto frame = cutter.next();
        EXPECT_TRUE(frame && frame->id == Msg::ID);
        if (frame) {
            StreamReader reader(frame->getBody());
            EXPECT_TRUE(message.fromStream(reader));
        }
        return message;
    }

    // Formulas and tickets carry separate versions, so a test can move one and hold the other. A
    // ticket costs ten times its id.
    void deliverCatalogue(PlainResult result, int32_t formulaVersion, int32_t ticketVersion,
                          std::vector<int32_t> formulaIds, std::vector<int32_t> luckyIds,
                          std::vector<int32_t> protectCosts) {
        MsgMixInfoR answer;
        answer.result = result;
        answer.formulaVersion = formulaVersion;
        answer.ticketVersion = ticketVersion;
        for (const int32_t id : formulaIds)
            answer.formulas.push_back(formulaWithId(id));
        for (const int32_t id : luckyIds)
            answer.tickets.push_back({.luckyId = id, .cost = id * 10});
        answer.protectCosts = std::move(protectCosts);
        deliverMessage(answer);
    }

    // The defaults suit a test that cares about the result code more than the item.
    void deliverMix(MixResult result, int32_t kind = 2, int32_t defId = 2200) {
        MsgMixR answer;
        answer.result = result;
        answer.resultKind = kind;
        answer.resultId = defId;
        deliverMessage(answer);
    }

    std::vector<int32_t> formulaIds() const {
        std::vector<int32_t> ids;
        for (const auto& formula : activity.getCardMix().mixFormulas)
            ids.push_back(formula.formula.formulaId);
        return ids;
    }

    /// Nothing is connected: the frames are seen on their way out, and the send then fails.
    const ToleratedError unconnected{"send message"};
    HandlerActivity& activity = *HandlerActivity::getInstance();
    RecordingPrompts prompts;
    EventProbe probe;
    std::vector<std::string> raised;
    std::vector<Bytes> sent;
};

TEST_F(HandlerActivityMixTest, EachListIsReplacedOnlyWhenItsVersionMoves) {
    deliverCatalogue(PlainResult::Ok, 4, 2, {301, 302}, {7, 9}, {5, 10});
    const CardMixState& mix = activity.getCardMix();
    EXPECT_THAT(formulaIds(), ElementsAre(301, 302));
    ASSERT_EQ(mix.mixLuckyTickets.size(), 2U);

    // The same formula version with other formulas, and a new ticket version.
    deliverCatalogue(PlainResult::Ok, 4, 3, {999}, {11}, {1, 2, 3});
    // Each list is judged by its own version. Formulas stay at 4, so 999 is not taken over;
    // tickets go from 2 to 3, so 7 and 9 give way to 11.
    EXPECT_THAT(formulaIds(), ElementsAre(301, 302));
    ASSERT_EQ(mix.mixLuckyTickets.size(), 1U);
    EXPECT_EQ(mix.mixLuckyTickets[0].luckyId, 11);
    EXPECT_THAT(mix.mixProtectCosts, ElementsAre(1, 2, 3));
    EXPECT_EQ(mix.mixTicketVersion, 3);

    // A refused catalogue changes nothing, and is still announced so that the hub redraws from what it has.
    deliverCatalogue(PlainResult::Failed, 8, 8, {}, {}, {});
    EXPECT_THAT(formulaIds(), ElementsAre(301, 302));
    // The refused answer carried version 8. Storing it beside the old formulas would make a later
    // list of version 8 look as if it were already held.
    EXPECT_EQ(mix.mixFormulaVersion, 4);
    EXPECT_THAT(raised, ElementsAre("CARD_MIX_INFO", "CARD_MIX_INFO", "CARD_MIX_INFO"));

    // The next player asks for everything again.
    activity.requestMixInfo();
    EXPECT_EQ(lastSent<MsgMixInfo>().formulaVersion, 4);
    // The reset puts both versions back to 0; the request before it still named formula version 4.
    activity.reset();
    activity.requestMixInfo();
    const MsgMixInfo asked = lastSent<MsgMixInfo>();
    EXPECT_EQ(asked.formulaVersion, 0);
    EXPECT_EQ(asked.ticketVersion, 0);
}

TEST_F(HandlerActivityMixTest, OnlyAnOutcomeChangesTheModelAndARefusalIsToldWithItsCode) {
    // Failed is an outcome of the mix and not a refusal: it is stored with its kind, raises
    // CARD_MIX_ITEM and shows no text.
    deliverMix(MixResult::Failed, 11, 601);
    EXPECT_EQ(activity.getCardMix().mixResult, CardMixState::kFailed);
    EXPECT_EQ(activity.getCardMix().mixResultKind, 11);
    deliverMix(MixResult::Succeeded);
    EXPECT_EQ(activity.getCardMix().mixResult, CardMixState::kSucceeded);
    EXPECT_EQ(activity.getCardMix().mixResultId, 2200);
    EXPECT_THAT(prompts.texts(), IsEmpty());

    // A code without a text of its own is shown as it stands, even where the catalog has a text of that name.
    const TestCatalog catalog{{"CARD_MIX_TIME_OUT", "Over"}, {"MsgMixR_#0", "Failed (#0)"}};
    // The id 9999 would turn up in mixResultId if a refusal were written to the model; 2200 from
    // the last outcome has to remain.
    deliverMix(MixResult::TimedOut, 2, 9999);
    // Code 5 has no text, so its name and number are shown as MsgMixR_5, and the catalog's pattern
    // with #0 is not filled in.
    deliverMix(static_cast<MixResult>(5), 2, 9999);
    EXPECT_THAT(prompts.texts(), ElementsAre("Over", "MsgMixR_5"));
    EXPECT_EQ(activity.getCardMix().mixResult, CardMixState::kSucceeded);
    EXPECT_EQ(activity.getCardMix().mixResultId, 2200);
    EXPECT_THAT(raised, ElementsAre("CARD_MIX_ITEM", "CARD_MIX_ITEM", "CARD_MIX_REFUSED", "CARD_MIX_REFUSED"));
}

TEST_F(HandlerActivityMixTest, AMixSendsItsMaterialsAndProtectedSlotsInOrder) {
    const std::vector<MIX::Material> materials(5, MIX::Material{.matchMode = 2, .itemKind = 2, .value = 41});
    activity.requestMix(301, 9, materials, {1, 3});
    // Reads the request back from its frame, so the order in which the fields are written is
    // checked together with their values.
    const MsgMix sent = lastSent<MsgMix>();
    EXPECT_EQ(sent.formulaId, 301);
    EXPECT_EQ(sent.luckyId, 9);
    EXPECT_EQ(sent.materials.size(), 5U);
    EXPECT_THAT(sent.protectedSlots, ElementsAre(1, 3));
}

TEST(CardMixRulesTest, AFormulaIsListedStrictlyInsideItsTimeAndItsLineCountsDownToTheRightEnd) {
    constexpr int64_t kNow = 1'000;
    MIX::ActFormula formula;
    formula.startTime = kNow;
    formula.endTime = kNow + 100;
    // Both ends are excluded: 1000 is too early, 1001 is listed and 1100 is too late.
    EXPECT_FALSE(CardMixRules::isListed(formula, kNow));
    EXPECT_TRUE(CardMixRules::isListed(formula, kNow + 1));
    EXPECT_FALSE(CardMixRules::isListed(formula, kNow + 100));

    struct Case {
        int64_t now;
        bool inDouble;
        int64_t left;
        bool running;
    };
    // The double window runs from 1000 to 1200, past the formula's end at 1100: its line stays until the window ends.
    for (const Case& expected : {Case{999, false, 101, true}, Case{1000, true, 200, true}, Case{1150, true, 50, true},
                                 Case{1200, false, -100, false}}) {
        // At 999 the window has not begun, so the line counts to the formula's end, 1100 - 999 =
        // 101. From 1000 on it counts to the window's end: 200 left, and 50 at 1150. At 1200 the
        // window is over and the formula's end counts again, 1100 - 1200 = -100, which stops the
        // line. The window's start is included and its end is not.
        const auto countdown = CardMixRules::countdownOf(kNow, kNow + 200, kNow + 100, expected.now);
        EXPECT_EQ(countdown.inDoubleWindow, expected.inDouble) << expected.now;
        EXPECT_EQ(countdown.secondsLeft, expected.left) << expected.now;
        EXPECT_EQ(countdown.running, expected.running) << expected.now;
    }
}

TEST(CardMixRulesTest, MomentsAtTheEndsOfTheClockHoldTheCountdownAtItsEnds) {
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    MIX::ActFormula formula;
    formula.startTime = kMin;
    formula.endTime = kMax;
    // Taking -1 from the largest int64_t would overflow, which is undefined for signed numbers in
    // C++, so the rules must not depend on a bare subtraction.
    EXPECT_TRUE(CardMixRules::isListed(formula, -1));
    EXPECT_TRUE(CardMixRules::inDoubleWindow(kMin, kMax, 1));
    // A window whose end lies before its start contains no moment.
    EXPECT_FALSE(CardMixRules::inDoubleWindow(kMax, kMin, -1));

    struct Case {
        int64_t doubleStart, doubleEnd, end, now;
        bool inDouble;
        int64_t left;
        bool running;
    };
    // In the first two rows the true difference is above the largest int64_t and is held there:
    // kMax + 1, then kMax - kMin. In the third, kMin - 1 is below the smallest and is held at
    // kMin, so the line does not run.
    for (const Case& expected :
         {Case{kMin, kMax, kMax, -1, true, kMax, true}, Case{kMax, kMax, kMax, kMin, false, kMax, true},
          Case{kMax, kMax, kMin, 1, false, kMin, false}}) {
        const auto countdown =
            CardMixRules::countdownOf(expected.doubleStart, expected.doubleEnd, expected.end, expected.now);
        EXPECT_EQ(countdown.inDoubleWindow, expected.inDouble) << expected.now;
        EXPECT_EQ(countdown.secondsLeft, expected.left) << expected.now;
        EXPECT_EQ(countdown.running, expected.running) << expected.now;
    }
}

TEST(FilterSelectedCardTest, APickTakenByOneSlotIsOfferedToNoOther) {
    // The instance exists only between initialize() and terminate(), and the reference taken here
    // must not be used after the latter.
    FilterSelectedCard::initialize();
    FilterSelectedCard& picked = *FilterSelectedCard::getInstance();
    EXPECT_TRUE(picked.setMixMatInstId(ERewardItemType::Card, 7));
    // The second try for the same card returns false, which tells a slot that the card is already
    // taken.
    EXPECT_FALSE(picked.setMixMatInstId(ERewardItemType::Card, 7));
    // Heroes and cards are apart; other kinds have no set at all.
    EXPECT_TRUE(picked.setMixMatInstId(ERewardItemType::Hero, 7));
    // True means that the pick is not taken, not that it was remembered: the gem is unknown right
    // afterwards.
    EXPECT_TRUE(picked.setMixMatInstId(ERewardItemType::Gem, 3));
    EXPECT_FALSE(picked.isMixMatInstId(ERewardItemType::Gem, 3));

    std::vector<int32_t> offered{42};
    // Appends to what is already offered: 42 stays in front, 7 is left out as taken, and 9 and 5
    // keep their order.
    picked.filterMixMatInstId(ERewardItemType::Card, offered, {9, 7, 5});
    EXPECT_THAT(offered, ElementsAre(42, 9, 5));

    // Frees card 7 and leaves hero 7 taken, since the two kinds are kept apart even when the
    // numbers are equal.
    picked.eraseMixMatInstId(ERewardItemType::Card, 7);
    EXPECT_FALSE(picked.isMixMatInstId(ERewardItemType::Card, 7));
    EXPECT_TRUE(picked.isMixMatInstId(ERewardItemType::Hero, 7));
    picked.clearMixMatInstId();
    EXPECT_FALSE(picked.isMixMatInstId(ERewardItemType::Hero, 7));
    FilterSelectedCard::terminate();
    EXPECT_EQ(FilterSelectedCard::getInstance(), nullptr);
}

} // namespace
} // namespace qf
