#pragma once

#include "base/StringBuilder.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/combat/view/CombatChoices.h"
#include "game/tutorial/view/MaskMgr.h"
#include "game/tutorial/view/TutorialMgr.h"
#include "sandbox/server/SandboxPlayers.h"
#include "tests/journeys/JourneyTest.h"

#include <initializer_list>

namespace qf {

/// A new player's way in, as the player takes it: the terms, a champion, the guide's words and the first fights.
/// The tutorial's own journey plays the guide's steps one by one; this plays them as a way through.
class NewcomerTest : public JourneyTest {
protected:
    static constexpr float kPatience = 60;
    static constexpr int kMostTurns = 30;
    static constexpr int kMostBoxes = 20;
    static constexpr float kSettleSeconds = 1.5f;

    void press(std::string_view path) {
        tap(path);
        wait(0.3f);
    }

    /// Up to the terms of service, which a new player is asked to accept first.
    void startAsNewcomer(std::initializer_list<int16_t> completedTutorials = {}) {
        playersOf(sandbox()).startAs(SandboxPlayer::Kind::Newcomer).completedTutorials.insert(completedTutorials);
        ASSERT_TRUE(start());
        ASSERT_TRUE(driver().await("MsgBoxAgreement", kPatience));
    }

    /// Accepts the terms and takes a champion of that gender, as soon as each box lets a finger reach it.
    void agreeAndChoose(std::string_view gender = "m_BtnFemale") {
        press("m_BtnAgree");
        ASSERT_TRUE(await(gender));
        wait(1.5f);
        press(gender);
        press("MsgBoxGenderSelection/m_BtnOk");
        ASSERT_TRUE(awaitGame());
    }

    /// As a new player does: the terms, then a gender.
    void arriveAsNewcomer(std::initializer_list<int16_t> completedTutorials = {}) {
        startAsNewcomer(completedTutorials);
        agreeAndChoose();
    }

    /// Reads a dialog step and goes on: the first tap shows the whole text while it is being typed, the next ends
    /// the step. A tip is not typed.
    void readOn(std::string_view text, std::string_view shotName = {}) {
        ASSERT_TRUE(await("PanelTutorial"));
        EXPECT_TRUE(expect("PanelTutorial", text));
        const int step = tutorials.getElementIndex();
        press("PanelTutorial");
        if (tutorials.getElementIndex() == step && tutorials.isTutorialRunning()) {
            if (!shotName.empty())
                shot(shotName);
            press("PanelTutorial");
        }
        EXPECT_NE(tutorials.getElementIndex(), step);
    }

    /// Ends each of the player's turns until the battle is over; as the guide tells, each turn first sends in every
    /// card of the hand.
    void playToTheEnd(bool sendsCards = false) {
        const auto mayEndTurn = [&] { return CombatChoices::mayChoose() || !combat.isCombatRunning(); };
        for (int turn = 0; turn < kMostTurns && combat.isCombatRunning(); ++turn) {
            if (!driver().awaitThat("the player's turn", mayEndTurn, kPatience) || !combat.isCombatRunning())
                continue;
            for (int card = 0; sendsCards && isShown(handCard(card)); ++card)
                press(handCard(card));
            press("m_BtnSkip");
        }
        ASSERT_FALSE(combat.isCombatRunning());
    }
    static std::string handCard(int index) { return formatText("m_PanelSelfCandidate/m_BtnCard[#0]", index); }
    static std::string place(int area) { return formatText("MapPage[0]/point_#0", area); }

    /// From the map: the place's fight, played as the guide tells, and every box after it, until the map shows
    /// again. `onBox` sees each box that a finger closes, before it does.
    void fightAt(int area, bool sendsCards, const std::function<void(std::string_view box)>& onBox = {}) {
        // Once its path has been drawn to it, and its star has landed.
        ASSERT_TRUE(await(place(area) + "/m_Button"));
        wait(kSettleSeconds);
        press(place(area));
        ASSERT_TRUE(await("MsgBoxMission"));
        wait(0.5f);
        press("m_BtnFight");
        EXPECT_FALSE(isShown("MsgBoxCommon")) << "nothing asks the player to change their deck first";
        playToTheEnd(sendsCards);
        ASSERT_TRUE(await("MsgBoxCombatResult"));
        wait(0.5f);
        if (onBox)
            onBox("MsgBoxCombatResult");
        press("MsgBoxCombatResult");
        // A defeat first gives its advice until the player goes on, and a new level is announced with what it opens,
        // as is an achievement that the fight completed.
        for (int box = 0, idle = 0; box < kMostBoxes && idle < 2; ++box) {
            wait(0.5f);
            ++idle;
            for (const std::string_view name :
                 {"MsgBoxCombatResult/m_BtnClose", "MsgBoxLevelUp", "MsgBoxFunctionUnlock", "MsgBoxGetAchievement"}) {
                if (isShown(name)) {
                    if (onBox)
                        onBox(name);
                    press(name);
                    idle = 0;
                }
            }
        }
        ASSERT_TRUE(awaitScreen(ScreenId::Map));
    }

    /// The win that brings level 2 opens the Temple, and the guide takes the player from the map home to it; then
    /// the lobby again. `atTheTemple` sees the lobby as the guide points at the Temple.
    void followTheGuideToTheTemple(const std::function<void()>& atTheTemple = {}) {
        readOn("The Temple has opened its doors", "temple_guide");
        ASSERT_TRUE(driver().awaitThat("the mask", [&] { return isMasking(); }));
        press("m_BtnReturn");
        ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
        ASSERT_TRUE(driver().awaitThat("the mask", [&] { return isMasking(); }, kPatience));
        if (atTheTemple)
            atTheTemple();
        press("m_BtnShop");
        ASSERT_TRUE(awaitScreen(ScreenId::BuyCardNHero));
        EXPECT_FALSE(tutorials.isTutorialRunning());
        ASSERT_TRUE(goToLobby());
    }

    bool isMasking() const { return MaskMgr::getInstance()->getCurrentMask() != nullptr; }

    TutorialMgr& tutorials = *TutorialMgr::getInstance();
    HandlerCombat& combat = *HandlerCombat::getInstance();
};

} // namespace qf
