// The battle from its request to its end, with the screen left out.

#include "base/AtomicFile.h"
#include "base/StringBuilder.h"
#include "base/StringUtil.h"
#include "base/events/Subscriptions.h"
#include "game/combat/model/CombatTypes.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/combat/view/BattleATL.h"
#include "game/combat/view/MsgBoxCombatLoading.h"
#include "game/common/view/ScreenMgr.h"
#include "platform/system/ISystemUtil.h"
#include "protocol/messages/Combat.h"
#include "protocol/messages/Session.h"
#include "protocol/messages/Tournament.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/combat/FixedScripts.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/support/LogGuard.h"

namespace qf {
namespace {

using testing::ElementsAre;

class BattleFlowJourney : public JourneyTest, public IEventDispatcher {
protected:
    /// The fixture's registrations, which end with it.
    Subscriptions events{*this};

    static constexpr int32_t kShortFight = 1;
    /// Past the battle's own patience with a script that does not end.
    static constexpr float kLongestWait = 70;
    /// Far less than any wait for a battle lasts.
    static constexpr float kLobbyAnswerSeconds = 2;

    void SetUp() override {
        ASSERT_TRUE(launch());
        combat.setView(nullptr);
        events.listen(combat, HandlerCombatEvent::COMBAT_END,
                      [this](const HandlerCombatEvent& event) { cancellations.push_back(event.wasCancelled); });
        m_home = ScreenMgr::getInstance()->getCurScreenId();
    }

    bool awaitEnd(float seconds = 10) {
        const size_t before = cancellations.size();
        return driver().awaitThat("the battle's end", [&] { return cancellations.size() > before; }, seconds);
    }

    bool awaitTurn() {
        return driver().awaitThat("the player's turn", [&] {
            return combat.getCombatData() && !combat.getCombatData()->checkCombatState(CombatData::Busy);
        });
    }

    /// Closes the result or the error, after which nothing of the battle may be left.
    void goHome() {
        wait(1);
        if (isShown("MsgBoxCombatResult") || isShown("MsgBoxCommon"))
            back();
        awaitGone("MsgBoxCombatLoading");
        EXPECT_EQ(combat.getCombatData(), nullptr);
        EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), m_home);
        EXPECT_FALSE(MsgboxMgr::getInstance()->isClosed());
        // A refusal ends the wait for the script as its answer would. The lobby's own questions, asked as it is
        // entered again, are answered at once.
        EXPECT_TRUE(driver().awaitGone("PanelProgress", kLobbyAnswerSeconds));
    }

    void answerWith(std::string script, ScriptFlags flags = {}) {
        sandbox().messages().once(
            [=](Session& session, const MsgRequestCustomCombat&) { sendScript(session, script, flags); });
    }

    HandlerCombat& combat = *HandlerCombat::getInstance();
    /// One for each COMBAT_END.
    std::vector<bool> cancellations;

private:
    ScreenId m_home{};
};

TEST_F(BattleFlowJourney, PlaysFightsAndReplaysAndKeepsTheLastThree) {
    for (const bool isWon : {true, false}) {
        forceOutcome(sandbox(), isWon);
        ASSERT_TRUE(combat.requestCustomCombat(kShortFight));
        await("MsgBoxCombatLoading");
        {
            const ExpectedError refusal("combat is running");
            EXPECT_FALSE(combat.requestCustomCombat(kShortFight));
        }
        ASSERT_TRUE(awaitEnd());
        EXPECT_EQ(combat.isWon(), isWon);
        EXPECT_TRUE(combat.isOwnFight());
        EXPECT_EQ(combat.getLastCombatParamInt(0), kShortFight);
        goHome();
    }

    combat.requestVideoFightLog(1, 2);
    ASSERT_TRUE(awaitEnd());
    EXPECT_FALSE(combat.isOwnFight());
    goHome();

    combat.requestCustomCombat(kEveryOperationFight);
    ASSERT_TRUE(awaitEnd());
    goHome();

    // The fourth has taken the first one's place. The second came in two scripts, and is kept as one.
    const auto saved = [](char number) {
        return readWholeFile(ISystemUtil::getInstance()->getExternalFileDir() + "/combat_sequeue" + number + ".json")
            .value_or("");
    };
    EXPECT_EQ(saved('0'), everyOperationScript(figuresOf(sandbox())));
    ASSERT_TRUE(combat.playScript(saved('1')));
    ASSERT_TRUE(awaitEnd());
    EXPECT_FALSE(combat.isWon());
    EXPECT_THAT(cancellations, testing::Each(false));
}

// The board game's fights come whole, plain or compressed, and are replayed; text that is neither shows nothing.
TEST_F(BattleFlowJourney, ABoardFightIsReplayedFromItsPlainOrCompressedScript) {
    forceOutcome(sandbox(), true);
    const std::string script = playThrough(sandbox(), {.type = static_cast<int32_t>(CombatType::WithoutResult),
                                                       .enemy = LineUp{.cardDefIds = {203, 303}}})
                                   .first;
    const std::string packed(asText(StringUtil::compressData(asBytes(script)).value_or(Bytes())));
    for (const std::string& data : {script, packed}) {
        ASSERT_TRUE(combat.startMonoPolyComat(data));
        ASSERT_TRUE(awaitEnd());
        EXPECT_FALSE(combat.isOwnFight()) << "a replay: nothing is sent";
        EXPECT_TRUE(combat.isWon());
        goHome();
    }
    const ExpectedError error("cannot be inflated");
    EXPECT_FALSE(combat.startMonoPolyComat("not a fight"));
    EXPECT_FALSE(combat.isCombatRunning());
    EXPECT_TRUE(sandbox().messages().received<MsgContinueCombatReq>().empty());
}

TEST_F(BattleFlowJourney, SendsChoicesOnceAndGivesUpWithTheConnection) {
    combat.setCombatState(HandlerCombat::AutoChosen, false);
    forceOutcome(sandbox(), false);
    combat.requestCustomCombat(kShortFight);
    ASSERT_TRUE(awaitTurn());

    EXPECT_TRUE(combat.requestContinueCombat({{{900, -1}}, {}, {{901, 1}}}, false));
    EXPECT_FALSE(combat.requestContinueCombat({}, false));
    wait(0.2f);
    const auto sent = sandbox().messages().received<MsgContinueCombatReq>();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_THAT(sent[0].choices, ElementsAre(KEY_VAL{900, -1}, KEY_VAL{901, 1}));

    sandbox().messages().cut();
    ASSERT_TRUE(awaitEnd());
    EXPECT_THAT(cancellations, ElementsAre(true));
    EXPECT_EQ(combat.getCombatData(), nullptr);
    EXPECT_NE(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::Combat);
}

// A script whose later parts never come holds no spinner over the loading box and seeks no reconnect: the battle gives
// up by itself at its own time, and goes back.
TEST_F(BattleFlowJourney, AScriptWhoseLastPartNeverComesGivesUpByItself) {
    sandbox().messages().once([](Session& session, const MsgRequestCustomCombat&) {
        MsgCombatSequenceAll part;
        part.marker = BatchMarker::First;
        part.opening = 1;
        part.chunk = "the first of parts that never end";
        session.send(part);
    });
    ASSERT_TRUE(combat.requestCustomCombat(kShortFight));
    wait(BattleATL::kSecondsToAnswer - 1);
    EXPECT_FALSE(isShown("PanelProgress"));
    EXPECT_TRUE(isShown("MsgBoxCombatLoading"));
    const ExpectedError given("no battle script has come");
    ASSERT_TRUE(awaitEnd());
    EXPECT_TRUE(cancellations.back());
    EXPECT_TRUE(sandbox().messages().received<MsgClientReConnect>().empty());
    EXPECT_FALSE(isShown("PanelProgress"));
}

TEST_F(BattleFlowJourney, TellsOfEveryBadAnswerAndGoesBack) {
    const std::string good = everyOperationScript(figuresOf(sandbox()));
    const auto changed = [&](std::string_view from, std::string_view to) {
        std::string script = good;
        StringUtil::replaceString(script, from, to);
        return script;
    };
    const auto expectFailure = [&](const char* reason) {
        SCOPED_TRACE(reason);
        const ExpectedError error(reason);
        combat.requestCustomCombat(kShortFight);
        ASSERT_TRUE(awaitEnd(kLongestWait));
        EXPECT_TRUE(cancellations.back());
        await("MsgBoxCommon");
        goHome();
    };

    answerWith(good.substr(0, good.size() / 2));
    expectFailure("not a JSON array");
    answerWith(changed(R"("def":20101)", R"("def":5)"));
    expectFailure("unknown card definition 5");
    answerWith(changed(R"({"d":1,"o":16})", R"({"o":2})"), {.isOwnFight = false});
    expectFailure("does not end");
    sandbox().messages().once([](Session& session, const MsgRequestCustomCombat&) {
        MsgCombatSequenceAll part;
        part.marker = BatchMarker::Last;
        part.chunk = "\xff\xff\xff\x7f no zlib stream";
        session.send(part);
    });
    expectFailure("cannot be inflated");

    // Not marked as an opening, so only a clean slate lets it through.
    answerWith(good, {.isOpening = false});
    combat.requestCustomCombat(kShortFight);
    ASSERT_TRUE(awaitEnd());
    EXPECT_FALSE(cancellations.back());
    goHome();

    sandbox().messages().once([](Session& session, const MsgSeeVidieo&) { session.send(MsgVidieoError()); });
    combat.requestVideoFightLog(1, 2);
    ASSERT_TRUE(awaitEnd());
    await("MsgBoxCommon");
    goHome();
    sandbox().messages().once([](Session& session, const MsgRequestCustomCombat&) { session.send(MsgCombatError()); });
    combat.requestCustomCombat(kShortFight);
    ASSERT_TRUE(awaitEnd());
    await("MsgBoxCommon");
    goHome();
}

// What the server still sends of a battle that was called off belongs to no battle, and passes without a word.
TEST_F(BattleFlowJourney, TheRestOfACancelledBattlesScriptPassesUnseen) {
    MsgCombatSequenceAll first;
    first.marker = BatchMarker::First;
    first.opening = 1;
    first.chunk = "the first part";
    sandbox().messages().push(first);
    wait(1);
    combat.cancelCombat();

    MsgCombatSequenceAll rest;
    rest.marker = BatchMarker::Last;
    rest.chunk = "and the rest";
    sandbox().messages().push(rest);
    wait(1);
    EXPECT_FALSE(isShown("MsgBoxCommon"));
    EXPECT_EQ(combat.getCombatData(), nullptr);
}

TEST_F(BattleFlowJourney, LetsAListenerPauseAndCancelInMidBattle) {
    events.listen(combat, HandlerCombatEvent::COMBAT_MOMENT, [this](const HandlerCombatEvent& event) {
        if (event.moment == CombatMoment::RoundBegan && combat.getCombatData()->getRound() == 2)
            combat.pauseCombat(true);
        if (event.moment == CombatMoment::HeroSkill)
            combat.cancelCombat();
    });
    combat.requestCustomCombat(kEveryOperationFight);
    wait(5);
    ASSERT_NE(combat.getCombatData(), nullptr);
    EXPECT_EQ(combat.getCombatData()->getRound(), 2);

    combat.pauseCombat(false);
    ASSERT_TRUE(awaitEnd());
    EXPECT_THAT(cancellations, ElementsAre(true));
    goHome();
}

TEST_F(BattleFlowJourney, StartsAgainOnASecondOpeningAndSettlesWithoutAScript) {
    combat.setCombatState(HandlerCombat::AutoChosen, false);
    combat.requestCustomCombat(kShortFight);
    ASSERT_TRUE(awaitTurn());

    const ExpectedError duplicate("duplicate received combat initialize message");
    sandbox().messages().once([this](Session& session, const MsgContinueCombatReq&) {
        sendScript(session, fullFieldScript(figuresOf(sandbox())));
    });
    combat.requestContinueCombat({}, false);
    ASSERT_TRUE(awaitEnd());
    ASSERT_TRUE(awaitEnd());
    EXPECT_THAT(cancellations, ElementsAre(true, false));
    goHome();

    combat.beginFight();
    combat.settleFight(CombatType::WithoutResult, true);
    ASSERT_TRUE(awaitEnd());
    EXPECT_TRUE(combat.isWon());
    EXPECT_EQ(combat.getCombatData(), nullptr);
}

TEST_F(BattleFlowJourney, ASecondOpeningTakesThePlaceOfABattleThatIsHeldOrOver) {
    const auto open = [this] { pushScript(sandbox().messages(), fullFieldScript(figuresOf(sandbox()))); };
    open(); // held until beginFight, which never comes: its flow has gone
    wait(1);
    EXPECT_FALSE(combat.isCombatRunning());
    // The next is held in its place, quietly, and plays once it is begun.
    open();
    wait(1);
    EXPECT_FALSE(combat.isCombatRunning());
    ASSERT_TRUE(combat.beginFight());
    ASSERT_TRUE(awaitEnd());
    ASSERT_TRUE(await("MsgBoxCombatResult"));

    // A battle that was shown is replaced as a duplicate, and the new one plays at once.
    const ExpectedError duplicate("duplicate received combat initialize message");
    open();
    ASSERT_TRUE(awaitEnd());
    EXPECT_THAT(cancellations, ElementsAre(false, false));
    goHome();
}

/// The loading box's light for a step, counted from 1 as the layout names them, shown or not.
IWindow* loadingLight(int step) {
    const char* gate = step <= MsgBoxCombatLoading::kNumSteps / 2 ? "m_Panel1" : "m_Panel2";
    return MsgBoxCombatLoading::getInstance()->find<IWindow>(formatText("#0/m_Picture#1", gate, step));
}

TEST_F(BattleFlowJourney, TheLoadingBoxKeepsItsStepFromOneUseToTheNextAndKeepsTheBackKey) {
    MsgBoxCombatLoading& box = *MsgBoxCombatLoading::getInstance();
    const auto lit = [&] {
        int count = 0;
        for (int step = 1; step <= MsgBoxCombatLoading::kNumSteps; ++step)
            count += loadingLight(step)->isVisible();
        return count;
    };
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use);
        box.loadingBegin();
        ASSERT_TRUE(await("MsgBoxCombatLoading"));
        // The box starts on the first step, and the last use ended on it: it stays dark until the step changes.
        box.loadingProgress(0);
        EXPECT_EQ(lit(), 0);
        box.loadingProgress(3);
        EXPECT_EQ(lit(), 4);
        box.loadingProgress(12);
        EXPECT_EQ(lit(), MsgBoxCombatLoading::kNumSteps);
        box.loadingProgress(-1);
        EXPECT_EQ(lit(), 1);
        back();
        EXPECT_TRUE(isShown("MsgBoxCombatLoading"));
        box.loadingEnd();
        EXPECT_TRUE(awaitGone("MsgBoxCombatLoading"));
    }
}

TEST_F(BattleFlowJourney, TheLoadingBoxsLightsLoseAnyTintWhenTheStepMoves) {
    MsgBoxCombatLoading& box = *MsgBoxCombatLoading::getInstance();
    box.loadingBegin();
    ASSERT_TRUE(await("MsgBoxCombatLoading"));
    std::vector<IWindow*> lights;
    for (int step = 1; step <= MsgBoxCombatLoading::kNumSteps; ++step) {
        lights.push_back(loadingLight(step));
        lights.back()->setColorScale({1, 0, 0, 0.5f});
    }
    constexpr int kStep = 4;
    box.loadingProgress(kStep);
    for (int step = 0; step < MsgBoxCombatLoading::kNumSteps; ++step) {
        SCOPED_TRACE(step);
        const Vector4& colour = lights[step]->getColorScale();
        EXPECT_EQ(Vector3(colour.x, colour.y, colour.z), Vector3(1, 1, 1));
        if (step != kStep) // The current light's own action fades it in.
            EXPECT_EQ(colour.w, 1);
    }
    box.loadingEnd();
    EXPECT_TRUE(awaitGone("MsgBoxCombatLoading"));
}

// A chain cut short ends the box after it has closed: the gates still sound and their movement still plays.
TEST_F(BattleFlowJourney, EndingTheLoadingBoxAlwaysOpensTheGates) {
    MsgBoxCombatLoading& box = *MsgBoxCombatLoading::getInstance();
    const auto numOpenings = [](size_t start) {
        const auto lines = LogGuard::lines();
        return std::count_if(lines.begin() + static_cast<std::ptrdiff_t>(start), lines.end(), [](const auto& line) {
            return line.find("sound/effect/loading_open.mp3") != std::string::npos;
        });
    };
    box.loadingBegin();
    ASSERT_TRUE(await("MsgBoxCombatLoading"));
    box.loadingEnd();
    ASSERT_TRUE(awaitGone("MsgBoxCombatLoading"));
    const size_t start = LogGuard::lines().size();
    box.loadingEnd();
    EXPECT_EQ(numOpenings(start), 1);
    wait(1);
    EXPECT_FALSE(isShown("MsgBoxCombatLoading"));
}

} // namespace
} // namespace qf
