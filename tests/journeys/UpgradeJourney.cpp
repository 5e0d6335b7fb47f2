#include "base/Translate.h"
#include "game/cards/view/CardFastList.h"
#include "game/common/model/ModuleMgr.h"
#include "game/common/view/FastListBase.h"
#include "game/common/view/ScreenMgr.h"
#include "game/role/model/HandlerRole.h"
#include "game/shop/model/HandlerMall.h"
#include "game/upgrade/view/PanelCardSelect.h"
#include "game/upgrade/view/PanelCardStrengthen.h"
#include "game/upgrade/view/PanelCardUpgrade.h"
#include "game/upgrade/view/PanelSkillUpgrade.h"
#include "gui/actions/ActionParser.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/ToggleButton.h"
#include "protocol/messages/Cards.h"
#include "protocol/messages/SkillCards.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "tests/journeys/CardPicking.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/journeys/PlayingEffects.h"
#include "tests/support/MemoryFiles.h"

#include <set>

namespace qf {
namespace {

using enum PanelCardSelect::SHOW_TYPE;
using testing::ElementsAre;
using Ids = std::vector<int64_t>;

/// Of the veteran's cards: a two-star card at level 0 (it needs 100 to pass it, and 200 the next), a tome that gives
/// 168 and two wolves that give 30 each.
constexpr int64_t kOgre = 23;
constexpr int64_t kTome = 35;
constexpr int64_t kWolf = 26;
constexpr int64_t kOtherWolf = 27;
constexpr int64_t kOwl = 24;
/// A five-star card in reserve: a valuable material.
constexpr int64_t kMoonHart = 12;
/// A three-star knight at level 10, whose first skill (level 3, 300 to the next) the skill scrolls train: each gives
/// 150, less a fifth for the three levels that the skill stands above it.
constexpr int64_t kKnight = 5;
constexpr int64_t kScroll = 38;
constexpr int64_t kOtherScroll = 39;
constexpr int32_t kKnightSkill = 503;
/// A three-star card at level 9, which the five-star card takes to 10.
constexpr int64_t kMinotaur = 7;
/// The gold of the veteran, and what the tome costs the ogre: 168 experience at 10 gold each.
constexpr int64_t kGold = 482'600;
constexpr int64_t kTomeGold = 1'680;
/// Result effects, second stage and counting included.
constexpr float kEffectSeconds = 4;
constexpr float kFrameSeconds = 0.05F;
constexpr char kThirdSlotSprite[] = "m_PanelCardStrengthen/m_Panel2/m_PanelSkill/m_Skill3/m_Sprite";

class UpgradeJourney : public JourneyTest {
protected:
    PanelCardSelect& picker() const { return *PanelCardSelect::getInstance(); }

    void pick(PanelCardSelect::Request request) {
        request.onSelect = {&listener, [this](const PanelCardSelectEvent& event) { selected.push_back(event.ids); }};
        request.onClose = {&listener, [this] { ++closed; }};
        picker().show(std::move(request));
        ASSERT_TRUE(awaitScreen(ScreenId::CardSelect));
    }

    /// The check box of the card, wherever the picker lists it.
    void check(int64_t cardId) { checkInPicker(*this, cardId); }

    /// The list's cell and how many of them make a row.
    void expectCells(float width, float height, int columns) {
        const auto& list = *picker().find<CardFastList>("m_GridList");
        EXPECT_EQ(list.getPageSize().x, width);
        EXPECT_EQ(list.getPageSize().y, height);
        EXPECT_EQ(list.getColumn(), columns);
    }

    HandlerRole& role() const { return *HandlerRole::getInstance(); }
    PanelCardStrengthen& levelUp() const { return PanelCardUpgrade::getInstance()->levelUp(); }
    PanelSkillUpgrade& skills() const { return PanelCardUpgrade::getInstance()->skills(); }

    void openGrowth() { qf::openGrowth(*this); }
    void pickWith(std::string_view toggle, std::initializer_list<int64_t> cards) {
        pickForGrowth(*this, toggle, cards);
    }

    size_t levelUpsSent() { return sandbox().messages().received<MsgCardLevelupReq>().size(); }
    size_t skillUpsSent() { return sandbox().messages().received<MsgCardSkillUpReq>().size(); }

    IEventDispatcher listener;
    std::vector<Ids> selected;
    int closed = 0;
};

TEST_F(UpgradeJourney, ThePickerAnswersItsCallerAndPreviewsTheLevelThatTheMaterialsReach) {
    ASSERT_TRUE(launch());
    const HandlerRole& role = *HandlerRole::getInstance();

    // A single choice: a second card replaces the first, and becomes the card whose level is shown.
    pick({.type = SHOW_TYPE_LEVELUP_CARD,
          .ids = PanelCardSelect::toIds(role.getEnableUpgradeCard()),
          .title = tr("select card"),
          .showCoin = true});
    expectCells(150, 270, 6);
    expect("m_PanelExp/m_LblCurrLvl", tr("Lv 0"));
    // The deck switch lists the deck cards that can still rise, and nothing else; off, the candidates come back.
    const auto& shown = dynamic_cast<FastListBase*>(driver().find("m_GridList"))->getChildList();
    const size_t candidates = shown.size();
    tap("m_EditorCard");
    const std::vector<int> decked = role.getAllEditorCard();
    ASSERT_FALSE(shown.empty());
    EXPECT_LT(shown.size(), candidates);
    for (const int64_t id : shown)
        EXPECT_NE(std::ranges::find(decked, static_cast<int>(id)), decked.end()) << id << " stands in no deck";
    tap("m_EditorCard");
    EXPECT_EQ(shown.size(), candidates);
    check(kOwl);
    check(kOgre);
    EXPECT_EQ(picker().getMainId(), kOgre);
    expect("m_PanelExp/m_LblPercent", "0/100");
    tap("m_BtnOk");
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    EXPECT_THAT(selected, ElementsAre(Ids{kOgre}));
    EXPECT_EQ(closed, 1);

    // Artifacts, five to a row in larger cells, with no preview.
    pick({.type = SHOW_TYPE_ARTIFACT, .ids = {1, 2, 3}, .mainId = -1, .title = tr("select card"), .showCoin = true});
    expectCells(188, 290, 5);
    check(2);
    EXPECT_EQ(picker().getMainId(), 2);
    tap("m_BtnOk");
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    EXPECT_THAT(selected, ElementsAre(Ids{kOgre}, Ids{2}));
    selected.clear();

    // Several materials, with their experience and gold: 198 takes the card past its first level. An equal amount
    // would be enough.
    pick({.type = SHOW_TYPE_LEVELUP_MATERIA,
          .ids = PanelCardSelect::toIds(role.getMateriaCard()),
          .checked = {kWolf},
          .mainId = kOgre,
          .title = tr("materia card"),
          .showSelectAll = true,
          .showCoin = true});
    expect("m_PanelExp/m_LblPercent", "30/100");
    check(kTome);
    expect("m_PanelExp/m_LblCurrLvl", tr("LEVEL_#0", 1));
    expect("m_PanelExp/m_LblPercent", "98/200");
    expect("m_BtnConsume/m_LbNum", "X1,980");
    expect("m_BtnConsume/m_LbFunction", "Cost");
    shot("materials");
    check(kOtherWolf);
    check(kWolf);
    expect("m_PanelExp/m_LblPercent", "98/200");

    // The back key is the back button: the caller hears that the picker closed, and of no choice.
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    EXPECT_TRUE(selected.empty());
    EXPECT_EQ(closed, 3);

    // The cells follow the mode of each show, back and forth.
    pick({.type = SHOW_TYPE_ARTIFACT, .ids = {1, 2, 3}, .mainId = -1});
    expectCells(188, 290, 5);
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    pick({.type = SHOW_TYPE_EVOLVE_CARD, .ids = PanelCardSelect::toIds(role.getEnableUpgradeCard())});
    expectCells(150, 270, 6);
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
}

TEST_F(UpgradeJourney, ThePickerSelectsAllButLockedCardsAndAddsToAPlanWithoutLeaving) {
    ASSERT_TRUE(launch());
    auto& list = *picker().find<CardFastList>("m_GridList");

    // Unchecking the one card of a single choice lets go of it, and the preview with it.
    pick({.type = SHOW_TYPE_LEVELUP_CARD, .ids = PanelCardSelect::toIds(role().getEnableUpgradeCard())});
    check(kOgre);
    EXPECT_EQ(picker().getMainId(), kOgre);
    check(kOgre);
    EXPECT_EQ(picker().getMainId(), 0);
    expect("m_PanelExp/m_LblCurrLvl", tr("Lv 0"));
    expect("m_PanelExp/m_LblPercent", "0/0");
    picker().close();
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));

    // Select all leaves out a locked card, and taking it back empties the choice.
    role().requestCardLock(static_cast<int>(kTome), true);
    wait(0.1F);
    ASSERT_TRUE(role().getCardIsLock(static_cast<int>(kTome)));
    const std::vector<int> materials = role().getMateriaCard();
    pick({.type = SHOW_TYPE_LEVELUP_MATERIA,
          .ids = PanelCardSelect::toIds(materials),
          .mainId = kOgre,
          .showSelectAll = true});
    tap("m_Panel1/m_SelectAll");
    wait(0.1F);
    std::set<int64_t> unlocked;
    for (const int id : materials) {
        if (!role().getCardIsLock(id))
            unlocked.insert(id);
    }
    ASSERT_FALSE(unlocked.empty());
    EXPECT_EQ(std::set<int64_t>(list.getSelectChildList().begin(), list.getSelectChildList().end()), unlocked);
    tap("m_Panel1/m_SelectAll");
    wait(0.1F);
    EXPECT_TRUE(list.getSelectChildList().empty());
    picker().close();
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));

    // A full plan takes nothing more.
    auto* addPlan = picker().find<IWindow>("m_PanelCollectBar/m_BtnAddPlan");
    pick({.type = SHOW_TYPE_COLLECTION_PLAN, .ids = {kWolf, kOtherWolf}, .limit = 0, .total = 3});
    expect("m_LblCollectionTitle", tr("CARD_COLLECTION_ADDPLAN_C_FULL"));
    EXPECT_FALSE(addPlan->isEnabled());
    picker().close();
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));

    // Adding to a plan answers the caller and stays; OK answers again and leaves. The choice is several cards.
    selected.clear();
    closed = 0;
    pick({.type = SHOW_TYPE_COLLECTION_PLAN, .ids = {kWolf, kOtherWolf}, .limit = 2, .total = 3});
    EXPECT_TRUE(addPlan->isEnabled());
    check(kWolf);
    check(kOtherWolf);
    tap("m_PanelCollectBar/m_BtnAddPlan");
    wait(0.1F);
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::CardSelect);
    EXPECT_THAT(selected, ElementsAre(Ids{kWolf, kOtherWolf}));
    EXPECT_EQ(closed, 0);
    tap("m_BtnOk");
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    EXPECT_THAT(selected, ElementsAre(Ids{kWolf, kOtherWolf}, Ids{kWolf, kOtherWolf}));
    EXPECT_EQ(closed, 1);
}

TEST_F(UpgradeJourney, LevelsACardWithMaterialsPickedInThePickerAndIgnoresPressesUntilItIsDone) {
    ASSERT_TRUE(launch());
    openGrowth();
    pickWith("m_PanelCardStrengthen/m_BtnSelectUpgradeCard", {kOgre});
    EXPECT_EQ(levelUp().getCardId(), kOgre);
    expect("m_PanelCardStrengthen/m_LblCurrLvl", tr("LEVEL_#0", 0));
    pickWith("m_PanelCardStrengthen/m_BtnSelectMatera", {kTome});
    expect("m_PanelCardStrengthen/m_LblCurrLvl", tr("LEVEL_#0", 1));
    expect("m_PanelCardStrengthen/m_LblPercent", "68/200");
    expect("m_PanelCardStrengthen/m_LblExpAdd", "+168");
    shot("previewed");

    // A press while the result plays, the materials still shown, sends nothing.
    tap("m_PanelCardStrengthen/m_BtnUpgrade");
    wait(0.5F);
    EXPECT_TRUE(levelUp().isBusy());
    tap("m_PanelCardStrengthen/m_BtnUpgrade");
    wait(1);
    shot("levelling");
    // The back key waits for the effects.
    back();
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::CardUpgrade);
    wait(kEffectSeconds);
    EXPECT_EQ(levelUpsSent(), 1U);
    EXPECT_FALSE(levelUp().isBusy());
    const SC_CARDINFO* ogre = role().getCardInfoByInsId(kOgre);
    ASSERT_NE(ogre, nullptr);
    EXPECT_EQ(ogre->cardDefId, 2001);
    EXPECT_EQ(ogre->exp, 68);
    EXPECT_EQ(role().getCardInfoByInsId(kTome), nullptr);
    EXPECT_EQ(role().getMoney(EShopMoney::Gold), kGold - kTomeGold);
    expect("m_PanelCardStrengthen/m_LblCurrLvl", tr("LEVEL_#0", 1));
    expect("m_PanelCardStrengthen/m_LblExp", tr("Exp: #0", 68));
    shot("levelled");

    // Another press needs materials again.
    tap("m_PanelCardStrengthen/m_BtnUpgrade");
    await("MsgBoxReward");
    EXPECT_EQ(levelUpsSent(), 1U);
}

TEST_F(UpgradeJourney, OnlyNoOnTheWarningAboutAValuableCardKeepsItAndTheBackKeyGoesOn) {
    ASSERT_TRUE(launch());
    openGrowth();
    pickWith("m_PanelCardStrengthen/m_BtnSelectUpgradeCard", {kOgre});
    pickWith("m_PanelCardStrengthen/m_BtnSelectMatera", {kMoonHart});
    tap("m_PanelCardStrengthen/m_BtnUpgrade");
    await("MsgBoxCommon");
    shot("warning");
    tap("MsgBoxCommon/m_BtnNo");
    awaitGone("MsgBoxCommon");
    wait(0.5F);
    EXPECT_EQ(levelUpsSent(), 0U);
    EXPECT_NE(role().getCardInfoByInsId(kMoonHart), nullptr);

    tap("m_PanelCardStrengthen/m_BtnUpgrade");
    await("MsgBoxCommon");
    back();
    wait(kEffectSeconds);
    EXPECT_EQ(levelUpsSent(), 1U);
    EXPECT_EQ(role().getCardInfoByInsId(kMoonHart), nullptr);
}

TEST_F(UpgradeJourney, APickerToggleIgnoredWhileTheCardPlaysKeepsItsPress) {
    ASSERT_TRUE(launch());
    openGrowth();
    pickWith("m_PanelCardStrengthen/m_BtnSelectUpgradeCard", {kOgre});
    pickWith("m_PanelCardStrengthen/m_BtnSelectMatera", {kTome});
    auto* cardToggle =
        dynamic_cast<const ToggleButton*>(driver().find("m_PanelCardStrengthen/m_Panel2/m_BtnSelectUpgradeCard"));
    ASSERT_NE(cardToggle, nullptr);
    ASSERT_FALSE(cardToggle->isChecked());
    tap("m_PanelCardStrengthen/m_BtnUpgrade");
    // The toggle comes out from under the materials when the numbers have counted, while the card still plays.
    for (float waited = 0; waited < kEffectSeconds && isShown("m_PanelCardStrengthen/m_Panel2/m_PanelMat");
         waited += kFrameSeconds)
        wait(kFrameSeconds);
    ASSERT_TRUE(levelUp().isBusy());
    tap("m_PanelCardStrengthen/m_BtnSelectUpgradeCard");
    wait(0.2F);
    EXPECT_TRUE(cardToggle->isChecked());
    EXPECT_NE(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::CardSelect);
}

TEST_F(UpgradeJourney, TheExperienceBarIsWholeAgainWhenItsFlareEnds) {
    ASSERT_TRUE(launch());
    // A flare that outlasts the counting: the bar's colour follows the flare, not the numbers.
    ActionParser& actions = *ActionParser::getInstance();
    const MemoryFiles longFlare{
        {actions.getActionFilePath("upgrade_bar"), R"(<ActionAlphaTo from="1" to="0.4" duration="1.5"/>)"}};
    actions.freeXmlDocCache();
    openGrowth();
    pickWith("m_PanelCardStrengthen/m_BtnSelectUpgradeCard", {kOgre});
    pickWith("m_PanelCardStrengthen/m_BtnSelectMatera", {kTome});
    const IWindow* bar = driver().find("m_PanelCardStrengthen/m_Panel2/m_PanelCardAtt/m_PreViewBarHExp");
    ASSERT_NE(bar, nullptr);
    tap("m_PanelCardStrengthen/m_BtnUpgrade");
    wait(2);
    EXPECT_LT(bar->getAlpha(), 1);
    wait(kEffectSeconds);
    EXPECT_FLOAT_EQ(bar->getAlpha(), 1);
    actions.freeXmlDocCache();
}

TEST_F(UpgradeJourney, ACardAtItsTopLevelIsLetGoAfterTheNoticeThatItMayEvolve) {
    ASSERT_TRUE(launch());
    PanelCardUpgrade::open(PanelCardUpgrade::LevelUpTab, kMinotaur);
    ASSERT_TRUE(awaitScreen(ScreenId::CardUpgrade));
    pickWith("m_PanelCardStrengthen/m_BtnSelectMatera", {kMoonHart});
    expect("m_PanelCardStrengthen/m_LblPercent", tr("max"));
    tap("m_PanelCardStrengthen/m_BtnUpgrade");
    tap("MsgBoxCommon/m_BtnYes");
    // The slot that opens at level 10 plays its animation before the notice.
    bool isSlotOpening = false;
    for (float waited = 0; waited < kEffectSeconds && !isSlotOpening; waited += kFrameSeconds) {
        wait(kFrameSeconds);
        const auto* sprite = dynamic_cast<const Sprite*>(driver().find(kThirdSlotSprite));
        isSlotOpening = sprite && sprite->isPlaying();
    }
    EXPECT_TRUE(isSlotOpening);
    wait(kEffectSeconds);
    await("MsgBoxReward");
    expect("MsgBoxReward", tr("CARD_UPGRADE_MAX_LEVEL_FIRST"));
    shot("topLevel");
    EXPECT_EQ(role().getCardInfoByInsId(kMinotaur)->cardDefId, 1110);
    tap("MsgBoxReward");
    awaitGone("MsgBoxReward");
    wait(0.5F);
    EXPECT_EQ(levelUp().getCardId(), PanelCardStrengthen::kNoCard);
    EXPECT_FALSE(isShown("m_PanelCardStrengthen/m_BtnCardUpgrade"));
}

TEST_F(UpgradeJourney, TheTabsKeepTheirCardsBetweenVisitsUnlessTheScreenIsPushedToStartAfresh) {
    ASSERT_TRUE(launch());
    PanelCardUpgrade::open(PanelCardUpgrade::SkillTab, kKnight);
    ASSERT_TRUE(awaitScreen(ScreenId::CardUpgrade));
    levelUp().setUpgradeCardId(kOgre, GameDefine::DECK_USAGE::Card);
    ScreenMgr& screens = *ScreenMgr::getInstance();
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));

    screens.pushScreen(ScreenId::CardUpgrade);
    ASSERT_TRUE(awaitScreen(ScreenId::CardUpgrade));
    EXPECT_EQ(levelUp().getCardId(), kOgre);
    EXPECT_EQ(skills().getCardId(), kKnight);
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));

    screens.pushScreen(ScreenId::CardUpgrade, true, DynamicAttribute().setString("op", "reset"));
    ASSERT_TRUE(awaitScreen(ScreenId::CardUpgrade));
    EXPECT_EQ(levelUp().getCardId(), PanelCardStrengthen::kNoCard);
    EXPECT_EQ(skills().getCardId(), 0);
}

TEST_F(UpgradeJourney, ARefusedLevelUpChangesNothingAndLeavesTheTabUsable) {
    ASSERT_TRUE(launch());
    openGrowth();
    pickWith("m_PanelCardStrengthen/m_BtnSelectUpgradeCard", {kOgre});
    pickWith("m_PanelCardStrengthen/m_BtnSelectMatera", {kTome});
    sandbox().messages().once([](Session& session, const MsgCardLevelupReq&) {
        MsgCardLevelupResult answer;
        answer.result = PlainResult{5};
        session.send(answer);
    });
    tap("m_PanelCardStrengthen/m_BtnUpgrade");
    wait(kEffectSeconds);
    EXPECT_EQ(levelUpsSent(), 1U);
    EXPECT_FALSE(isShown("MsgBoxReward"));
    shot("refused");
    EXPECT_FALSE(levelUp().isBusy());
    EXPECT_EQ(role().getCardInfoByInsId(kOgre)->cardDefId, 2000);
    EXPECT_NE(role().getCardInfoByInsId(kTome), nullptr);
    expect("m_PanelCardStrengthen/m_LblExpAdd", "+168");

    // The materials are still there, and a second press is answered.
    tap("m_PanelCardStrengthen/m_BtnUpgrade");
    wait(kEffectSeconds);
    EXPECT_EQ(levelUpsSent(), 2U);
    EXPECT_EQ(role().getCardInfoByInsId(kOgre)->cardDefId, 2001);
}

TEST_F(UpgradeJourney, UpgradesASkillAfterTheWarningAboutReducedExperience) {
    ASSERT_TRUE(launch());
    openGrowth();
    tap("m_BtnSkillUpgrade");
    wait(0.2F);
    pickWith("m_PanelSkillUpgrade/m_BtnSelectUpgradeCard", {kKnight});
    EXPECT_EQ(skills().getSelectedSlot(), 0);
    pickWith("m_PanelSkillUpgrade/m_BtnSelectMatera", {kScroll, kOtherScroll});
    expect("m_PanelSkillUpgrade/m_Skill1/m_LblPercent", "240/300");
    shot("previewed");

    // The scrolls give less to a skill above their level: the back key on that warning sends nothing.
    tap("m_PanelSkillUpgrade/m_BtnUpgrade");
    await("MsgBoxCommon");
    back();
    awaitGone("MsgBoxCommon");
    EXPECT_EQ(skillUpsSent(), 0U);

    tap("m_PanelSkillUpgrade/m_BtnUpgrade");
    tap("MsgBoxCommon/m_BtnYes");
    wait(0.5F);
    EXPECT_TRUE(skills().isBusy());
    // While the result plays, neither the button nor the way to the skill score takes a press.
    tap("m_PanelSkillUpgrade/m_BtnUpgrade");
    tap("m_PanelSkillUpgrade/m_Panel1/m_BtnAddSkillScore");
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::CardUpgrade);
    wait(kEffectSeconds);
    EXPECT_EQ(skillUpsSent(), 1U);
    const SC_CARDINFO* knight = role().getCardInfoByInsId(kKnight);
    ASSERT_NE(knight, nullptr);
    EXPECT_EQ(knight->skills[0].id, kKnightSkill);
    EXPECT_EQ(knight->skills[0].exp, 240);
    EXPECT_EQ(role().getCardInfoByInsId(kScroll), nullptr);
    expect("m_PanelSkillUpgrade/m_Skill1/m_LblPercent", "240/300");
    // The slot's effect has ended with the rest, so no later visit shows it again.
    EXPECT_THAT(particlesPlaying(skills()), testing::IsEmpty());
    shot("upgraded");

    // Once it has played, the way to the skill score leads there.
    tap("m_PanelSkillUpgrade/m_Panel1/m_BtnAddSkillScore");
    EXPECT_TRUE(awaitScreen(ScreenId::SkillSell));
}

TEST_F(UpgradeJourney, ASkillThatRisesShowsItsNewLevelInTheResultBox) {
    playerOf(sandbox()).findCard(kKnight)->skills[0] = {.id = kKnightSkill, .exp = 100};
    ASSERT_TRUE(launch());
    PanelCardUpgrade::open(PanelCardUpgrade::SkillTab, kKnight);
    ASSERT_TRUE(awaitScreen(ScreenId::CardUpgrade));
    pickWith("m_PanelSkillUpgrade/m_BtnSelectMatera", {kScroll, kOtherScroll});
    expect("m_PanelSkillUpgrade/m_Skill1/m_LblPercent", "40/400");
    tap("m_PanelSkillUpgrade/m_BtnUpgrade");
    tap("MsgBoxCommon/m_BtnYes");
    await("MsgBoxEvolveDisplay");
    shot("risen");
    EXPECT_EQ(role().getCardInfoByInsId(kKnight)->skills[0].id, kKnightSkill + 1);
    driver().tapAt({40, 600, 0});
    awaitGone("MsgBoxEvolveDisplay");
    expect("m_PanelSkillUpgrade/m_Skill1/m_LblPercent", "40/400");
}

TEST_F(UpgradeJourney, ASkillUpgradeRefusedWithACodeKeepsTheCardAndItsMaterials) {
    ASSERT_TRUE(launch());
    PanelCardUpgrade::open(PanelCardUpgrade::SkillTab, kKnight);
    ASSERT_TRUE(awaitScreen(ScreenId::CardUpgrade));
    pickWith("m_PanelSkillUpgrade/m_BtnSelectMatera", {kScroll});
    sandbox().messages().once([](Session& session, const MsgCardSkillUpReq&) {
        MsgCardSkillUpRes answer;
        answer.result = PlainResult{12};
        session.send(answer);
    });
    tap("m_PanelSkillUpgrade/m_BtnUpgrade");
    tap("MsgBoxCommon/m_BtnYes");
    await("MsgBoxCommon");
    expect("MsgBoxCommon/m_LblMessage", trMarkup("SKILL_UPGRADE_ERR_#0", 12));
    shot("refused");
    tap("MsgBoxCommon/m_BtnOk");
    awaitGone("MsgBoxCommon");
    EXPECT_EQ(role().getCardInfoByInsId(kKnight)->skills[0].exp, 0);
    EXPECT_NE(role().getCardInfoByInsId(kScroll), nullptr);
    expect("m_PanelSkillUpgrade/m_Skill1/m_LblPercent", "120/300");

    tap("m_PanelSkillUpgrade/m_BtnUpgrade");
    tap("MsgBoxCommon/m_BtnYes");
    wait(kEffectSeconds);
    EXPECT_EQ(skillUpsSent(), 2U);
    EXPECT_EQ(role().getCardInfoByInsId(kKnight)->skills[0].exp, 120);
}

TEST_F(UpgradeJourney, TheSkillDrawsOpenTheirDrawPageAndTheScreenGoesBack) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::SkillDrawSelect));
    EXPECT_FALSE(isShown("m_PicSkillsScroeMark"));
    EXPECT_FALSE(isShown("m_PicSkillsCashMark"));
    tap("m_BtnCostSkillScore");
    ASSERT_TRUE(awaitScreen(ScreenId::ShopBuyResult));
    EXPECT_TRUE(expect("m_LblTItle", "Skill draw"));
    EXPECT_TRUE(isShown("m_LblSkillScroe")) << "the score it is paid with";
    tap("m_BtnReturn");
    ASSERT_TRUE(awaitScreen(ScreenId::SkillDrawSelect));
    tap("m_BtnReturn");
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
}

// The function's text names the money: skill score buys on the score's menu, any other money on the second menu, each
// priced by the menu it buys on.
TEST_F(UpgradeJourney, TheSkillDrawFunctionShowsTheDrawInTheMoneyItIsGiven) {
    ASSERT_TRUE(launch());
    struct Case {
        const char* text;
        const char* moneyField;
        EShopMenu menu;
    };
    for (const Case& c : {Case{"13", "m_LblSkillScroe", EShopMenu::SkillDrawWithScore},
                          Case{"1", "m_Picture3", EShopMenu::SkillDrawWithCash},
                          Case{"2", "m_Picture2", EShopMenu::SkillDrawWithCash}}) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(ModuleMgr::getInstance()->openFunctionById(E_FUNCTION_ID::SkillDraw, c.text));
        ASSERT_TRUE(awaitScreen(ScreenId::ShopBuyResult));
        EXPECT_TRUE(isShown(std::string("m_PanelBottom/") + c.moneyField));
        const HandlerMall::ShopMenu* offers = HandlerMall::getInstance()->getShopMenu(static_cast<int32_t>(c.menu));
        ASSERT_NE(offers, nullptr);
        EXPECT_TRUE(expect("m_BtnBuy1/m_LbNum", "X" + std::to_string(offers->items[0].cost)));
        EXPECT_TRUE(expect("m_BtnBuy5/m_LbNum", "X" + std::to_string(offers->items[1].cost)));
        tap("m_BtnReturn");
        ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    }
}

} // namespace
} // namespace qf
