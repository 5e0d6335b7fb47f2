// A new player's first hour, as the player meets it: from the terms of service to level 3, and what each box shows
// on the way. Where a test begins at a later point of that way, it gets there as the player does.

#include "app/lists/Lists.h"
#include "game/cards/model/CardConfig.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/loading/view/LoadingMgr.h"
#include "game/lobby/model/HandlerGameMenu.h"
#include "game/lobby/view/LobbyEntry.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/view/MsgBoxAgreement.h"
#include "game/shop/view/PanelShopItem.h"
#include "game/upgrade/model/HandlerUpgrade.h"
#include "gui/style/StyleMgr.h"
#include "sandbox/server/Sandbox.h"
#include "tests/journeys/NewcomerTest.h"

#include <cctype>
#include <regex>

namespace qf {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class NewcomerJourney : public NewcomerTest {
protected:
    static constexpr int kAimedLevel = 3;
    static constexpr int kLastArea = 7;

    int level() const { return HandlerRole::getInstance()->getLevel(); }
    int energy() const { return HandlerRole::getInstance()->getEnergy(); }

    /// What each box after a fight showed, in turn, with the energy that the bar held as it showed.
    struct SeenBox {
        std::string name;
        std::string text;
        int energy = 0;
    };

    /// From the map, each place in turn from `area`, until the player has reached the level; `area` is then the
    /// next place to fight.
    std::vector<SeenBox> fightUpTo(int aimedLevel, int& area) {
        std::vector<SeenBox> seen;
        const auto note = [&](std::string_view box) {
            seen.push_back({std::string(box), driver().text(box), energy()});
            shot(formatText("#0_#1", box, seen.size()));
        };
        for (; area <= kLastArea && level() < aimedLevel && !HasFatalFailure(); ++area) {
            SCOPED_TRACE(area);
            fightAt(area, true, note);
            EXPECT_TRUE(combat.isWon()) << "the starter deck wins as the guide tells";
        }
        EXPECT_EQ(level(), aimedLevel);
        return seen;
    }

    /// The tutorial's way into the game and through its first fight, as the guide leads it, back to the map.
    void followTheGuideThroughTheFirstFight() {
        wait(1.2f);
        readOn("Welcome to Quillfen", "welcome");
        readOn("Where do I begin?");
        ASSERT_TRUE(driver().awaitThat("the mask", [&] { return isMasking(); }));
        press("m_BtnMap");
        ASSERT_TRUE(awaitScreen(ScreenId::Map));
        wait(kSettleSeconds);
        readOn("Each place on the map is a fight");
        ASSERT_TRUE(driver().awaitThat("the mask", [&] { return isMasking(); }));
        press(place(1));
        ASSERT_TRUE(await("MsgBoxMission"));
        wait(1);
        readOn("Bandits hold the ford", "mission");
        ASSERT_TRUE(driver().awaitThat("the mask", [&] { return isMasking(); }));
        press("m_BtnFight");
        ASSERT_TRUE(driver().awaitThat("the first round", [&] { return tutorials.isTutorialRunning(); }, kPatience));
        readOn("tap the cards in your hand", "battle");
        playToTheEnd(true);
        ASSERT_TRUE(combat.isWon());
        ASSERT_TRUE(await("MsgBoxCombatResult"));
        wait(0.5f);
        shot("first_win");
        press("MsgBoxCombatResult");
        ASSERT_TRUE(awaitScreen(ScreenId::Map));
    }

    /// From the map to the lobby. Where the level that the player has just reached has opened a place, the guide takes
    /// them home to it first, and they look at it.
    void comeHome() {
        if (!tutorials.isTutorialRunning()) {
            press("m_BtnReturn");
            ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
            return;
        }
        followTheGuideToTheTemple();
    }

    /// How many of the lobby's entries a hand points at: each function newly open and not yet opened by the player.
    static long pointedEntries() {
        return std::ranges::count_if(listLobbyEntries(), [](const LobbyEntry& entry) {
            return entry.function && FunctionLockConfig::getInstance()->isFirstUnlock(*entry.function);
        });
    }

    /// A new player in the lobby, the guide's first fight behind them, as a player who has just come back.
    void arriveInTheLobby() {
        arriveAsNewcomer({1, 2});
        wait(1);
    }

    /// To the level on the campaign's map, then back to the lobby.
    std::vector<SeenBox> reachLevel(int aimedLevel) {
        press("m_BtnMap");
        EXPECT_TRUE(awaitScreen(ScreenId::Map));
        int area = 1;
        std::vector<SeenBox> seen = fightUpTo(aimedLevel, area);
        comeHome();
        wait(1);
        return seen;
    }

    /// Opens what a lobby entry opens, and gives the text that it shows; the lobby again after.
    std::string shownBy(std::string_view entry, std::string_view window) {
        if (!tap(entry) || !await(window))
            return {};
        wait(1);
        shot(entry);
        std::string text = driver().text(window);
        goToLobby();
        return text;
    }

    static constexpr const char* kRewardBoxes[] = {"MsgBoxReward", "MsgBoxRewardSimple", "MsgBoxCommonReward"};

    bool isRewardShown() {
        return std::ranges::any_of(kRewardBoxes, [&](const char* box) { return isShown(box); });
    }
    /// As a player does, who has seen what came.
    void tapRewardAway() {
        for (const char* box : kRewardBoxes) {
            if (isShown(box)) {
                press(box);
                wait(1);
            }
        }
    }

    static int firstNumberIn(const std::string& text) {
        std::smatch number;
        return std::regex_search(text, number, std::regex("[0-9]+")) ? std::stoi(number.str()) : -1;
    }
};

struct Shape {
    const char* name;
    PixelSize size;
};

/// The way is played at every shape of screen, whose layouts are checked at each rest on it.
class NewcomerAtShape : public NewcomerJourney, public testing::WithParamInterface<Shape> {
protected:
    NewcomerAtShape() { deviceSize = GetParam().size; }
};

TEST_P(NewcomerAtShape, ANewPlayerGoesFromTheTermsOfServiceToLevelThree) {
    startAsNewcomer();
    shot("terms");
    // The pages that the box names are asked of the host, and the box waits for the player's answer.
    for (const auto& [button, page] :
         {std::pair{"m_BtnTermsOfService", "/terms_of_service"}, std::pair{"m_BtnPrivacyPolicy", "/privacy_policy"}}) {
        press(button);
        EXPECT_THAT(LogGuard::lines(), Contains(HasSubstr("not opened in this run: " + sandbox().web().getUrl(page))));
        EXPECT_TRUE(isShown("MsgBoxAgreement"));
    }
    agreeAndChoose();
    shot("lobby_first");

    followTheGuideThroughTheFirstFight();
    if (HasFatalFailure())
        return;
    // To level 2, and back to the lobby to see what it opened; then on to level 3 from the next place.
    int area = 2;
    std::vector<SeenBox> seen = fightUpTo(kAimedLevel - 1, area);
    comeHome();
    if (HasFatalFailure())
        return;
    wait(2);
    shot("lobby_at_level_2");
    EXPECT_EQ(pointedEntries(), 0) << "the Temple, once opened, is pointed at no more";
    press("m_BtnMap");
    ASSERT_TRUE(awaitScreen(ScreenId::Map));
    std::ranges::move(fightUpTo(kAimedLevel, area), std::back_inserter(seen));
    shot("map_at_level_3");
    EXPECT_TRUE(await(place(kLastArea) + "/m_Button")) << "and the boss's place is open";
    // Home again, where what level 3 opened points at itself without covering the title bar.
    press("m_BtnReturn");
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    wait(2);
    shot("lobby_at_level_3");
    EXPECT_EQ(pointedEntries(), 1) << "one step pointed at a time: the Forge";
    // Where the ring that points at its first way in stays clear of the title bar.
    press("m_BtnUpgrade");
    ASSERT_TRUE(awaitScreen(ScreenId::UpgradeMenu));
    wait(2);
    shot("forge_at_level_3");
    ASSERT_TRUE(goToLobby());

    std::vector<std::string> levelUps;
    for (const SeenBox& box : seen) {
        if (box.name == "MsgBoxLevelUp")
            levelUps.push_back(box.text);
    }
    ASSERT_EQ(levelUps.size(), 2U) << "each new level is announced";
    EXPECT_THAT(levelUps[0], HasSubstr("You reached level 2"));
    EXPECT_THAT(levelUps[1], HasSubstr("You reached level 3"));
}

INSTANTIATE_TEST_SUITE_P(, NewcomerAtShape,
                         testing::Values(Shape{"16x9", {1138, 640}}, Shape{"4x3", {1024, 768}},
                                         Shape{"19_5x9", {2340, 1080}}),
                         [](const testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

TEST_F(NewcomerJourney, TheFirstAgreeHoldsThoughTheLaunchsSpinnerGoesWhileTheFingerIsDown) {
    startAsNewcomer();
    // On a real network the spinner of the launch's last answers often stands behind the box as it comes, and goes
    // as they arrive. The box comes again by itself while it is due.
    MsgBoxAgreement::getInstance()->closeModal();
    LoadingMgr::getInstance()->showProgressDialog({});
    ASSERT_TRUE(await("MsgBoxAgreement"));
    ASSERT_TRUE(isShown("PanelProgress"));
    ASSERT_TRUE(driver().press("m_BtnAgree"));
    LoadingMgr::getInstance()->hideProgressDialog();
    driver().release();
    EXPECT_TRUE(await("MsgBoxGenderSelection")) << "the player's agreement was heard";
}

// The lobby's head wears the face that the player chose at the gender choice, the one the guide's answers wear.
TEST_F(NewcomerJourney, TheLobbysHeadWearsTheFaceOfTheChosenGender) {
    startAsNewcomer({1, 2});
    agreeAndChoose("m_BtnFemale");
    ASSERT_TRUE(await("PanelRoleHead/m_PicFace"));
    wait(1);
    shot("head");
    const auto* head = dynamic_cast<const PictureCard*>(driver().find("PanelRoleHead/m_PicFace"));
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getPieceInfo()->getId(), "guide_girl");
    EXPECT_EQ(HandlerGameMenu::getInstance()->getShownHeadFace(), kGuideGirlFace);
}

// A new player starts with no sign-ins, no Seven Days spending, no fund claimed, no rebate to claim
// for a pack never bought, and no friends.
TEST_F(NewcomerJourney, ANewPlayerHasNoPast) {
    arriveInTheLobby();

    const std::string signIns = shownBy("m_BtnSignIn", "MsgBoxSignInfo/m_LblTitle");
    EXPECT_LE(firstNumberIn(signIns), 1) << signIns;

    tap("m_BtnSevenDay");
    ASSERT_TRUE(await("m_LblCurrDay"));
    wait(1);
    shot("seven_days");
    EXPECT_EQ(driver().text("m_LblCurrDay"), "Day 1");
    EXPECT_EQ(firstNumberIn(driver().text("m_LblDayCost")), 0) << driver().text("m_LblDayCost");
    for (int task = 0; isShown(formatText("m_LblPercent[#0]", task)); ++task)
        EXPECT_EQ(firstNumberIn(driver().text(formatText("m_LblPercent[#0]", task))), 0) << task;
    goToLobby();

    tap("m_BtnFinancial");
    ASSERT_TRUE(await("m_RLName"));
    wait(1);
    EXPECT_FALSE(isShown("m_RLProgress")) << "no instalment of a fund never bought";
    goToLobby();

    tap("m_BtnRebate");
    ASSERT_TRUE(await("m_BtnReceive"));
    wait(1);
    for (int pack = 0; isShown(formatText("m_BtnReceive[#0]", pack)); ++pack)
        EXPECT_NE(driver().text(formatText("m_BtnReceive[#0]", pack)), "Claim") << "a pack never bought";
    goToLobby();

    tap("m_BtnFriend");
    ASSERT_TRUE(await("m_BtnAdd"));
    wait(1);
    shot("friends");
    EXPECT_FALSE(isShown("m_BtnSend")) << "no friends on the first day";
}

// The energy that a level-up announces reaches the bar.
TEST_F(NewcomerJourney, TheEnergyThatALevelUpGivesReachesTheBar) {
    arriveInTheLobby();
    const int before = energy();
    const std::vector<SeenBox> seen = reachLevel(2);
    const auto levelUp = std::ranges::find(seen, "MsgBoxLevelUp", &SeenBox::name);
    ASSERT_NE(levelUp, seen.end());
    std::smatch given;
    ASSERT_TRUE(std::regex_search(levelUp->text, given, std::regex("You receive ([0-9]+) energy")));
    // Each fight costs the same, as the first, which brought no level, shows.
    const auto fights = std::ranges::count(seen, "MsgBoxCombatResult", &SeenBox::name);
    const int cost = before - seen.front().energy;
    EXPECT_EQ(energy(), before - static_cast<int>(fights) * cost + std::stoi(given[1]))
        << fights << " fights of " << cost << " from " << before;
    EXPECT_TRUE(expect("m_TitleBar/m_LblEnergy", formatText("#0/", energy()))) << "and the bar shows it";
}

// What a claim gave shows in a box, for the sign-in's day and the mail's diamonds.
TEST_F(NewcomerJourney, EachClaimShowsWhatItGave) {
    arriveInTheLobby();
    tap("m_BtnSignIn");
    ASSERT_TRUE(await("MsgBoxSignInfo/m_LblTitle"));
    wait(1);
    const int today = std::max(0, firstNumberIn(driver().text("MsgBoxSignInfo/m_LblTitle")));
    tap(formatText("m_PanelSign/m_BtnDay[#0]", today));
    wait(1.5f);
    shot("signed_in");
    EXPECT_TRUE(isRewardShown()) << "the sign-in's gift";
    tapRewardAway();
    EXPECT_THAT(driver().text("MsgBoxSignInfo/m_LblTitle"), Not(testing::ContainsRegex("(^|[^0-9])1 times")))
        << "the count reads right for one sign-in as for many";
    goToLobby();

    tap("m_BtnMail");
    ASSERT_TRUE(await("m_TabReward"));
    tap("m_TabReward");
    ASSERT_TRUE(await("m_PanelRewardItem"));
    tap("m_PanelRewardItem");
    ASSERT_TRUE(await("m_BtnClaim"));
    tap("m_BtnClaim");
    wait(1.5f);
    shot("mail_claimed");
    EXPECT_TRUE(isRewardShown()) << "the mail's gift";
}

// The newcomer owns no card that nobody told them of; the welcome's mail brings what their first level-up can use,
// and it takes a card of their deck up a level at least.
TEST_F(NewcomerJourney, TheFirstLevelUpsMaterialComesByMailAndRaisesACardOfTheDeck) {
    arriveInTheLobby();
    const HandlerRole& role = *HandlerRole::getInstance();
    const std::vector<int> decked = role.getAllEditorCard();
    for (const int64_t card : role.getEnableUpgradeCard())
        EXPECT_NE(std::ranges::find(decked, static_cast<int>(card)), decked.end()) << card << " came from nowhere";
    EXPECT_TRUE(role.getMateriaCard().empty()) << "nothing to feed a card yet";

    tap("m_BtnMail");
    ASSERT_TRUE(await("m_TabReward"));
    tap("m_TabReward");
    ASSERT_TRUE(await("m_PanelRewardItem"));
    EXPECT_TRUE(expect("MsgBoxMail", "Tomes of Lore"));
    for (const char* mail : {"PanelRewardItem[0]", "PanelRewardItem[1]"}) {
        tap(mail);
        ASSERT_TRUE(await("m_BtnClaim")) << mail;
        tap("m_BtnClaim");
        ASSERT_TRUE(await("m_LblClaimed"));
        dismissNotices();
    }
    const auto materials = role.getMateriaCard();
    ASSERT_EQ(materials.size(), 3U) << "the tomes";
    ASSERT_FALSE(decked.empty());
    const int target = decked.front();
    const SC_CARDINFO* before = role.getCardInfoByInsId(target);
    ASSERT_NE(before, nullptr);
    const int level = CardConfig::getInstance()->getCardDef(before->cardDefId)->level;
    int exp = 0;
    for (const int64_t material : materials)
        exp += HandlerUpgrade::getTotalExp(static_cast<int>(material));
    const auto reach = HandlerUpgrade::previewLevel(target, exp);
    ASSERT_TRUE(reach.has_value());
    EXPECT_GT(reach->level, level) << "the first level-up gains a level";
}

// What the game opens at level 2 and points to, a draw at the Temple, the player can pay for.
TEST_F(NewcomerJourney, TheFirstStepsTheGamePointsToCanBeTaken) {
    arriveInTheLobby();
    reachLevel(2);
    tap("m_BtnShop");
    ASSERT_TRUE(await("m_Btn1/m_Button"));
    wait(1);
    tap("m_Btn1/m_Button");
    ASSERT_TRUE(await("m_PanelGameMall/m_List/PanelShopItem[2]/m_BtnPurchase0"));
    wait(1);
    shot("card_packs");
    // The packs are paid in gold, scrolls and diamonds, in that order, and the bar above shows what the player has.
    const std::string held[] = {driver().text("m_LblGold"), driver().text("m_LbMagicPiece"), driver().text("m_LbCash")};
    bool isAffordable = false;
    for (int pack = 0; pack < static_cast<int>(std::size(held)); ++pack) {
        // "4,400"
        std::string balance = held[pack];
        std::erase_if(balance, [](char c) { return !std::isdigit(static_cast<unsigned char>(c)); });
        const auto* cell =
            dynamic_cast<PanelShopItem*>(driver().find(formatText("m_PanelGameMall/m_List/PanelShopItem[#0]", pack)));
        ASSERT_NE(cell, nullptr) << pack;
        isAffordable |= cell->getItemPrice1() <= std::stoll(balance);
    }
    EXPECT_TRUE(isAffordable) << "one draw at least, with " << held[0] << " gold";
}

// A place has one name, the lobby's, in every box that opens or names it; and a box promises only what the
// player has at that level.
TEST_F(NewcomerJourney, APlaceHasOneNameInEveryBox) {
    arriveInTheLobby();
    const std::vector<SeenBox> seen = reachLevel(2);
    for (const SeenBox& box : seen) {
        if (box.name != "MsgBoxFunctionUnlock")
            continue;
        for (const char* other : {"Workshop", "Card Upgrade", "Summoning", "Card Temple", "Recruit", "Growth"})
            EXPECT_THAT(box.text, Not(HasSubstr(other))) << "the lobby calls it the Forge or the Temple";
        EXPECT_THAT(box.text, Not(HasSubstr("heroes"))) << "heroes come at level 5";
    }
    // A screen's text begins with its title.
    EXPECT_THAT(shownBy("m_BtnPiece", "m_vykScreen"), StartsWith("Shards"));
}

} // namespace
} // namespace qf
