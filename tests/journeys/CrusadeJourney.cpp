#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/ModuleMgr.h"
#include "game/common/view/ScreenMgr.h"
#include "game/deck/model/DeckRules.h"
#include "game/deck/view/ScreenCommonDeckEditor.h"
#include "game/dungeon/model/HandlerCrusade.h"
#include "game/dungeon/view/CrusadeMgr.h"
#include "game/dungeon/view/MsgBoxCrusadeStore.h"
#include "game/dungeon/view/ScreenCrusade.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/GridList.h"
#include "protocol/messages/Combat.h"
#include "protocol/messages/Crusade.h"
#include "protocol/messages/Session.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/answers/Crusade.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/support/LogGuard.h"

namespace qf {
namespace {

using CrusadeMap::ChallengeState;
using CrusadeMap::TreasureState;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

} // namespace

/// The crusade played from the lobby against the sandbox: its map, the adversaries, the deck, the fights, the boxes,
/// the store and the reset.
class CrusadeJourney : public JourneyTest {
protected:
    CrusadeState& kept() { return playerOf(sandbox()).state<CrusadeState>(); }
    static HandlerCrusade& crusade() { return *HandlerCrusade::getInstance(); }
    static CrusadeMgr& flows() { return *CrusadeMgr::getInstance(); }
    static PanelCrusade& map() { return ScreenMgr::getInstance()->getScreen<ScreenCrusade>()->panel(); }
    static PanelCommonDeckEditor& editor() { return *PanelCommonDeckEditor::getInstance(); }

    bool awaitIdle() {
        return driver().awaitThat("the crusade's task to end", [] { return !flows().isTaskRunning(); });
    }

    /// From the lobby, through the screen of the portals.
    void enter() {
        ASSERT_TRUE(launch());
        tap("m_BtnPortals");
        tap("m_BtnCrusade");
        ASSERT_TRUE(awaitScreen(ScreenId::Crusade));
        ASSERT_TRUE(awaitIdle());
    }

    /// The action button's adversary, agreed to, and the deck editor that follows.
    void acceptAdversary() {
        tap("m_BtnAction");
        ASSERT_TRUE(await("PanelCrusadeAdversary/m_BtnFight"));
        tap("PanelCrusadeAdversary/m_BtnFight");
        ASSERT_TRUE(awaitScreen(ScreenId::CommonDeckEditor));
        wait(0.5f);
    }

    /// Saves the deck in the editor, and watches the battle to its end and back on the map.
    void fight() {
        tap("m_BtnSave");
        HandlerCombat& combat = *HandlerCombat::getInstance();
        combat.setView(nullptr);
        ASSERT_TRUE(driver().awaitThat("the battle", [&combat] { return combat.isCombatRunning(); }));
        ASSERT_TRUE(driver().awaitThat("the battle's end", [&combat] { return !combat.isCombatRunning(); }));
        // A victory shows the gold and experience cells of every mode without a result of its own.
        if (combat.isWon()) {
            ASSERT_TRUE(await("MsgBoxCombatResult/m_PanelResultNormal"));
            shot("victory");
            EXPECT_TRUE(isShown("MsgBoxCombatResult/m_PanelResultNormal/PanelCombatRewardItem[0]"));
            EXPECT_TRUE(isShown("MsgBoxCombatResult/m_PanelResultNormal/PanelCombatRewardItem[1]"));
        }
        for (int box = 0; box < 5 && ScreenMgr::getInstance()->getCurScreenId() != ScreenId::Crusade; ++box) {
            back();
            wait(1);
        }
        ASSERT_TRUE(awaitScreen(ScreenId::Crusade));
        ASSERT_TRUE(awaitIdle());
    }

    /// Without taking the deck.
    void leaveEditor() {
        back();
        ASSERT_TRUE(await("MsgBoxCommon"));
        expect("MsgBoxCommon", "Leave without taking this deck?");
        tap("MsgBoxCommon/m_BtnYes");
        ASSERT_TRUE(awaitScreen(ScreenId::Crusade));
    }

    /// The path of the editor's item that shows that card, turning the list's pages until it shows.
    std::string cardItem(int64_t id) {
        constexpr int kPages = 8;
        for (int page = 0; page < kPages; ++page) {
            if (std::string item = itemShowing("m_ScrollCards", "ButtonCardHead", id); !item.empty())
                return item;
            tap("m_Btn_CardRight");
            wait(1);
        }
        ADD_FAILURE() << "no card " << id << " in the editor";
        return {};
    }

    /// A notice taps away only once it has settled.
    void awaitNotice(std::string_view text) {
        ASSERT_TRUE(await("MsgBoxReward"));
        wait(0.5f);
        dismissNotice(text);
    }

    ChallengeState challengeOf(int node) { return map().getChallegeNodeById(node)->getData(); }
    TreasureState treasureOf(int node) { return map().getTreasureNodeById(node)->getData(); }
};

// The main road: an adversary, a refusal, the fight won, the box of the beaten one opened, and the next adversary.
TEST_F(CrusadeJourney, BeatsTheFirstAdversaryOpensItsBoxAndMeetsTheNext) {
    forceOutcome(sandbox(), true);
    enter();
    shot("map");
    expect("m_LblProgress", "0/15");
    EXPECT_EQ(challengeOf(1), ChallengeState::Current);
    EXPECT_EQ(challengeOf(2), ChallengeState::Locked);
    EXPECT_EQ(treasureOf(1), TreasureState::Locked);

    // A box still behind its adversary only tells what it is.
    tap("m_NodeTreasure0");
    ASSERT_TRUE(await("MsgBoxCrusadeBox"));
    tap("MsgBoxCrusadeBox/m_BtnClose");
    awaitGone("MsgBoxCrusadeBox");

    // Looked at and left: nothing is asked for.
    tap("m_NodeChallenge0");
    ASSERT_TRUE(await("PanelCrusadeAdversary"));
    shot("adversary");
    // Its hero and cards in detail, with their wounds as the crusade keeps them.
    tap("PanelCrusadeAdversary/m_BtnHero");
    ASSERT_TRUE(await("MsgBoxHeroView"));
    shot("adversary hero");
    EXPECT_EQ(MsgBoxHeroView::getInstance()->getDisplayMode(), MsgBoxHeroView::MODE_VIEW);
    // The box draws every hero in its own way: the adversary's button shows health over its whole, the box one figure.
    const int fullHp = crusade().getAdversary().hero.hp;
    EXPECT_EQ(driver().text("PanelCrusadeAdversary/m_BtnHero/m_LblHp"),
              std::to_string(fullHp) + "/" + std::to_string(fullHp));
    EXPECT_EQ(driver().text("MsgBoxHeroView/m_BtnHero/m_LblHp"), std::to_string(fullHp));
    back();
    awaitGone("MsgBoxHeroView");
    tap("PanelCrusadeAdversary/m_BtnCardHead1");
    ASSERT_TRUE(await("MsgBoxCardView"));
    EXPECT_EQ(MsgBoxCardView::getInstance()->getCardData().m_iDefID, crusade().getAdversary().cards[1].cardDefId);
    EXPECT_EQ(MsgBoxCardView::getInstance()->getDisplayMode(), CardViewMode::Plain | CardViewMode::Navigate);
    back();
    awaitGone("MsgBoxCardView");
    ASSERT_TRUE(await("PanelCrusadeAdversary"));
    // Only its buttons answer it: the back key neither declines the fight nor leaves the crusade.
    back();
    wait(0.5f);
    EXPECT_TRUE(isShown("PanelCrusadeAdversary"));
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::Crusade);
    tap("PanelCrusadeAdversary/m_BtnView");
    tap("PanelCrusadeAdversary/m_BtnView");
    tap("PanelCrusadeAdversary/m_BtnClose");
    ASSERT_TRUE(awaitIdle());
    EXPECT_TRUE(sandbox().messages().received<MsgGetCursadeCardGoupReq>().empty());

    // Refused: the battle that was about to play is dropped, the map stays as it was and takes the next try.
    sandbox().messages().refuseOnce<MsgStartCursadeCombatReq, MsgStartCursadeCombatResult>(PlainResult::Failed);
    acceptAdversary();
    shot("deck");
    tap("m_BtnSave");
    ASSERT_TRUE(awaitScreen(ScreenId::Crusade));
    awaitNotice("The fight could not begin (1).");
    ASSERT_TRUE(awaitIdle());
    EXPECT_FALSE(HandlerCombat::getInstance()->isCombatRunning());
    expect("m_LblProgress", "0/15");

    acceptAdversary();
    const std::vector<int64_t> artifacts = editor().getDeck().getArtifacts();
    fight();
    const auto& requests = sandbox().messages().received<MsgStartCursadeCombatReq>();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests.back().artifactInstanceIds, artifacts);
    EXPECT_EQ(kept().currentNode, 2);
    expect("m_LblProgress", "1/15");
    EXPECT_EQ(treasureOf(1), TreasureState::Openable);
    EXPECT_EQ(challengeOf(1), ChallengeState::Passed);
    EXPECT_EQ(challengeOf(2), ChallengeState::Locked);
    shot("beaten");

    // Refused once, the box stays shut and the map asks the chain again; the next try opens it and shows what it gave.
    sandbox().messages().refuseOnce<MsgOpenCursadeBoxReq, MsgOpenCursadeBoxResult>(PlainResult::Failed);
    tap("m_BtnAction");
    awaitNotice("The box could not be opened (1).");
    ASSERT_TRUE(awaitIdle());
    EXPECT_EQ(treasureOf(1), TreasureState::Openable);
    const int64_t score = HandlerRole::getInstance()->getBalance(money_type::CrusadeScore);
    tap("m_NodeTreasure0");
    ASSERT_TRUE(await("MsgBoxReward"));
    shot("gain");
    dismissNotices();
    ASSERT_TRUE(awaitIdle());
    EXPECT_EQ(treasureOf(1), TreasureState::Opened);
    EXPECT_GT(HandlerRole::getInstance()->getBalance(money_type::CrusadeScore), score);
    EXPECT_EQ(challengeOf(2), ChallengeState::Current);
    shot("opened");

    // The next adversary, with the artifacts of the last fight chosen already.
    acceptAdversary();
    EXPECT_EQ(editor().getDeck().getArtifacts(), artifacts);
    leaveEditor();
    ASSERT_TRUE(awaitIdle());
    EXPECT_EQ(sandbox().messages().received<MsgStartCursadeCombatReq>().size(), 2U);
}

// A lost fight leaves the chain where it was and the fallen dead, out of the next deck, until the player pays to raise
// one; a refused revive changes nothing.
TEST_F(CrusadeJourney, ALostFightsFallenStayDeadUntilOneIsRevivedAtItsPrice) {
    // Few enough cards that the fallen, listed last, show on the editor's first page.
    constexpr int32_t kCardsKept = 8;
    SandboxPlayer& player = playerOf(sandbox());
    std::erase_if(player.cards, [](const SC_CARDINFO& card) { return card.cardId > kCardsKept; });
    for (auto& [groupId, deck] : player.decks)
        std::erase_if(deck.cardIds, [](int32_t id) { return id > kCardsKept; });
    forceOutcome(sandbox(), false);
    enter();
    acceptAdversary();
    fight();
    EXPECT_EQ(kept().currentNode, 1);
    expect("m_LblProgress", "0/15");
    // What fell in it, or before it, stays fallen; what was hurt stays hurt.
    const int32_t hero = sandbox().messages().received<MsgStartCursadeCombatReq>().back().heroInstanceId;
    std::vector<int32_t> fallen;
    std::vector<int32_t> hurt;
    bool hasHeroFallen = false;
    for (const auto& [key, wound] : kept().wounds) {
        if (!key.first)
            hasHeroFallen = hasHeroFallen || (key.second == hero && wound.hp == 0);
        else
            (wound.hp == 0 ? fallen : hurt).push_back(key.second);
    }
    ASSERT_TRUE(hasHeroFallen || !fallen.empty()) << "a lost fight leaves some of the line-up dead";
    ASSERT_FALSE(fallen.empty());

    acceptAdversary();
    if (hasHeroFallen)
        EXPECT_EQ(crusade().getCrusadeHeroByInsId(hero)->hp, 0);
    for (const int32_t id : hurt)
        EXPECT_EQ(crusade().getCursadeCardByInsId(id)->hp, kept().wounds.at({true, id}).hp);
    const int32_t dead = fallen.front();
    EXPECT_EQ(crusade().getCursadeCardByInsId(dead)->hp, 0);
    EXPECT_GT(crusade().getCursadeCardByInsId(dead)->deathTime, 0);
    const auto& left = editor().getDeck().getCards();
    EXPECT_EQ(std::ranges::find(left, dead), left.end()) << "the fallen are left out of the deck";
    shot("fallen");

    const std::string reborn = cardItem(dead) + "/m_BtnReborn";
    sandbox().messages().refuseOnce<MsgCursadeReliveReq, MsgCursadeReliveResult>(
        MsgCursadeReliveResult::Result::SystemError);
    tap(reborn);
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    tap("MsgBoxCommon/m_BtnYes");
    awaitNotice("The revive failed. Please try again.");
    EXPECT_EQ(crusade().getCursadeCardByInsId(dead)->hp, 0);

    const int price = crusade().getReliveCost(dead, true);
    ASSERT_GT(price, 0);
    const int64_t cash = HandlerRole::getInstance()->getCash();
    tap(reborn);
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    expect("MsgBoxCommon", std::to_string(price));
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(driver().awaitThat("the revive", [&] { return crusade().getCursadeCardByInsId(dead)->hp > 0; }));
    EXPECT_EQ(HandlerRole::getInstance()->getCash(), cash - price);
    EXPECT_EQ(sandbox().messages().received<MsgCursadeReliveReq>().size(), 2U);
    wait(1);
    EXPECT_FALSE(isShown(reborn));
    leaveEditor();
    ASSERT_TRUE(awaitIdle());
}

// The store sells for crusade points and refreshes for cash; a refused purchase leaves its goods on sale.
TEST_F(CrusadeJourney, TheStoreSellsItsGoodsAndIsRefreshed) {
    enter();
    const std::string gold = "MsgBoxCrusadeStore/CrusadeStoreItem[1]";
    tap("m_BtnStore");
    ASSERT_TRUE(await(gold));
    wait(0.5f);
    shot("store");
    EXPECT_EQ(sandbox().messages().received<MsgQueryFairyLandShopReq>().size(), 1U);

    // A card on sale is only looked at.
    tap("MsgBoxCrusadeStore/CrusadeStoreItem[0]/m_BtnCardHead");
    ASSERT_TRUE(await("MsgBoxCardView"));
    EXPECT_EQ(MsgBoxCardView::getInstance()->getDisplayMode(), CardViewMode::Plain);
    EXPECT_EQ(MsgBoxCardView::getInstance()->getCardData().m_iDefID, crusade().getStoreItems()[0].itemId);
    back();
    awaitGone("MsgBoxCardView");

    sandbox().messages().refuseOnce<MsgFairyLandShopBuyReq, MsgFairyLandShopBuyResult>(PlainResult::Failed);
    tap(gold + "/m_Btn");
    tap("MsgBoxCommon/m_BtnYes");
    wait(1);
    EXPECT_FALSE(crusade().getStoreItems()[1].isSold());

    const int64_t score = HandlerRole::getInstance()->getBalance(money_type::CrusadeScore);
    const int64_t coins = HandlerRole::getInstance()->getGold();
    tap(gold + "/m_Btn");
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(await("MsgBoxReward"));
    dismissNotices();
    expect(gold, "Sold out");
    EXPECT_EQ(HandlerRole::getInstance()->getBalance(money_type::CrusadeScore),
              score - crusade().getStoreItems()[1].price);
    EXPECT_GT(HandlerRole::getInstance()->getGold(), coins);

    // A refresh bought brings the goods back.
    tap("MsgBoxCrusadeStore/m_BtnRefresh");
    // Its price, and then the cash.
    for (int question = 0; question < 2; ++question) {
        ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
        tap("MsgBoxCommon/m_BtnYes");
        awaitGone("MsgBoxCommon");
        wait(0.2f);
    }
    // The store is asked for again once the refresh is bought.
    ASSERT_TRUE(driver().awaitThat("the new goods", [] { return !crusade().getStoreItems()[1].isSold(); }));
    EXPECT_EQ(sandbox().messages().received<MsgQueryFairyLandShopReq>().size(), 2U);
    dismissNotices();
    shot("refreshed");
    tap("MsgBoxCrusadeStore/m_BtnClose");
    ASSERT_TRUE(awaitIdle());

    // Tapped twice, the store opens once.
    tap("m_BtnStore");
    CrusadeMgr::getInstance()->requestOpenStore();
    ASSERT_TRUE(await(gold));
    EXPECT_EQ(sandbox().messages().received<MsgQueryFairyLandShopReq>().size(), 3U);
    tap("MsgBoxCrusadeStore/m_BtnClose");
    ASSERT_TRUE(awaitIdle());

    // The overview of the shops opens the same store.
    ASSERT_TRUE(ModuleMgr::getInstance()->openFunctionById(E_FUNCTION_ID::ShopOverview));
    ASSERT_TRUE(awaitScreen(ScreenId::ShopOverView));
    wait(0.5f);
    tap("m_Panel2/m_Button");
    ASSERT_TRUE(await(gold));
    EXPECT_EQ(sandbox().messages().received<MsgQueryFairyLandShopReq>().size(), 4U);
    tap("MsgBoxCrusadeStore/m_BtnClose");
    ASSERT_TRUE(awaitIdle());
}

// Until its first state the map shows its layout as it stands: the cloud over the first adversary, and no reset
// glow. The state that follows leaves the cloud there.
TEST_F(CrusadeJourney, BeforeItsFirstStateTheMapShowsItsLayoutsCloud) {
    ASSERT_TRUE(launch());
    const IWindow& cloud = *map().find<IWindow>("m_ScrollMap/m_PanelContent/m_Cloud");
    const IWindow& resetGlow = *map().find<IWindow>("m_PanelProgress/m_BtnReset/m_SpriteReset");
    EXPECT_TRUE(cloud.isVisible());
    EXPECT_EQ(cloud.getPosition().x, map().getChallegeNodeById(CrusadeState::kFirstNode)->getCloudPosX());
    EXPECT_FALSE(resetGlow.isVisible());

    tap("m_BtnPortals");
    tap("m_BtnCrusade");
    ASSERT_TRUE(awaitScreen(ScreenId::Crusade));
    ASSERT_TRUE(awaitIdle());
    EXPECT_TRUE(cloud.isVisible());
    EXPECT_EQ(cloud.getPosition().x, map().getChallegeNodeById(CrusadeState::kFirstNode)->getCloudPosX());
    EXPECT_FALSE(resetGlow.isVisible());
}

// The back key leaves as the back button does: the box about to open is left shut, no reward follows the player
// off the map, and the map left behind takes no touches. Entering again starts afresh.
TEST_F(CrusadeJourney, TheBackKeyLeavesTheCrusadeAsItsBackButtonDoes) {
    kept().currentNode = 2;
    enter();
    ASSERT_EQ(treasureOf(1), TreasureState::Openable);
    tap("m_BtnAction");
    ASSERT_TRUE(flows().isTaskRunning());
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::SecretPortals));
    wait(2);
    EXPECT_FALSE(flows().isTaskRunning());
    EXPECT_TRUE(map().getData().isLeaving);
    EXPECT_TRUE(sandbox().messages().received<MsgOpenCursadeBoxReq>().empty());
    EXPECT_FALSE(isShown("MsgBoxReward"));
    EXPECT_EQ(challengeOf(2), ChallengeState::Locked);

    tap("m_BtnCrusade");
    ASSERT_TRUE(awaitScreen(ScreenId::Crusade));
    ASSERT_TRUE(awaitIdle());
    EXPECT_FALSE(map().getData().isLeaving);
    tap("m_BtnAction");
    ASSERT_TRUE(await("MsgBoxReward"));
    EXPECT_EQ(sandbox().messages().received<MsgOpenCursadeBoxReq>().size(), 1U);
}

// The store's eight cells show the goods of the list in order and nothing else: the rest are hidden, a shorter list
// hides more of them, and an empty one leaves the grid bare. Its goods scroll sideways.
TEST_F(CrusadeJourney, TheStoresCellsShowTheListsGoodsAndNothingElse) {
    enter();
    tap("m_BtnStore");
    ASSERT_TRUE(await("MsgBoxCrusadeStore/CrusadeStoreItem[0]"));
    const auto& grid = *MsgBoxCrusadeStore::getInstance()->find<GridList>("m_Panel/m_GridList");
    EXPECT_TRUE(grid.hasScrollState(SCROLL_STATE_HORIZONTAL));
    const auto shownCells = [&grid] {
        std::vector<int> shown;
        for (const IWindow* child : grid.getChildren()) {
            if (child->isVisible())
                shown.push_back(dynamic_cast<const PanelBaseMallItem&>(*child).getItemIndex());
        }
        return shown;
    };
    const std::vector<HandlerCrusade::CrusadeStoreRow> goods = crusade().getStoreItems();
    ASSERT_EQ(goods.size(), 6U);
    EXPECT_THAT(shownCells(), ElementsAre(0, 1, 2, 3, 4, 5));
    shot("store_cells");

    MsgFairyLandShopInfo shorter;
    shorter.refreshTime = static_cast<int32_t>(crusade().getStore().refreshTime);
    for (size_t index = 0; index < 3; ++index) {
        shorter.slots.push_back(goods[index]);
        shorter.pricePercents.push_back(goods[index].payPercent);
    }
    server().push(shorter);
    ASSERT_TRUE(driver().awaitThat("the shorter list", [] { return crusade().getNumStoreItems() == 3; }));
    EXPECT_THAT(shownCells(), ElementsAre(0, 1, 2));
    shot("store_three");

    MsgFairyLandShopInfo empty;
    empty.refreshTime = shorter.refreshTime;
    server().push(empty);
    ASSERT_TRUE(driver().awaitThat("the empty list", [] { return crusade().getNumStoreItems() == 0; }));
    EXPECT_THAT(shownCells(), IsEmpty());
    shot("store_empty");
    EXPECT_FALSE(isShown("MsgBoxCrusadeStore/m_EmptyList"));
    tap("MsgBoxCrusadeStore/m_BtnClose");
    ASSERT_TRUE(awaitIdle());
}

// The reset asks first; a no sends nothing, a refusal says so, and a yes begins the chain again.
TEST_F(CrusadeJourney, TheChainIsResetOnlyOnAYes) {
    kept().currentNode = 4;
    kept().openedBoxes = (1u << 1) | (1u << 2) | (1u << 3);
    enter();
    expect("m_LblProgress", "3/15");
    tap("m_BtnReset");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnNo"));
    shot("question");
    tap("MsgBoxCommon/m_BtnNo");
    ASSERT_TRUE(awaitIdle());
    EXPECT_TRUE(sandbox().messages().received<MsgResetCursadeReq>().empty());

    sandbox().messages().refuseOnce<MsgResetCursadeReq, MsgResetCursadeResult>(PlainResult::Failed);
    tap("m_BtnReset");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    tap("MsgBoxCommon/m_BtnYes");
    awaitNotice("The crusade could not be reset now.");
    ASSERT_TRUE(awaitIdle());
    expect("m_LblProgress", "3/15");

    tap("m_BtnReset");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    tap("MsgBoxCommon/m_BtnYes");
    awaitNotice("The crusade begins again.");
    ASSERT_TRUE(awaitIdle());
    expect("m_LblProgress", "0/15");
    EXPECT_EQ(challengeOf(1), ChallengeState::Current);
    EXPECT_EQ(treasureOf(1), TreasureState::Locked);

    // The day's reset is used up: the server locks the next, and refuses it when asked all the same.
    EXPECT_FALSE(crusade().canResetCrusade());
    tap("m_BtnReset");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    tap("MsgBoxCommon/m_BtnYes");
    awaitNotice("The crusade could not be reset now.");
    ASSERT_TRUE(awaitIdle());
    expect("m_LblProgress", "0/15");
}

// The reset is offered while the crusade is switched off, and then neither leaving nor a break ends it: its question
// stands until it is answered, and the map as it was. Only a crusade that is on returns its nodes to the idle look.
TEST_F(CrusadeJourney, AResetBegunWhileTheCrusadeIsOffOutlivesLeavingAndABreak) {
    const ToleratedError lost("receive message failed");
    enter();
    ASSERT_EQ(challengeOf(1), ChallengeState::Current);
    crusade().enableModule(false);
    tap("m_BtnStore");
    wait(0.5f);
    EXPECT_FALSE(flows().isTaskRunning()) << "the store waits for the crusade to be on";
    tap("m_BtnReset");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    flows().leaveCrusadeLand();
    wait(0.5f);
    EXPECT_TRUE(flows().isTaskRunning());
    EXPECT_TRUE(isShown("MsgBoxCommon"));
    EXPECT_EQ(challengeOf(1), ChallengeState::Current);

    MessageServer& server = sandbox().messages();
    server.cut();
    // The question whether to reconnect stands over the reset's.
    wait(1);
    expect("MsgBoxCommon", "Reconnect?");
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(driver().awaitThat("the reconnect", [&] { return !server.received<MsgClientReConnect>().empty(); }));
    dismissNotices();
    expect("MsgBoxCommon", "Begin the crusade again");
    shot("reset_asked_again");
    EXPECT_TRUE(flows().isTaskRunning());
    tap("MsgBoxCommon/m_BtnNo");
    ASSERT_TRUE(awaitIdle());
    EXPECT_TRUE(server.received<MsgResetCursadeReq>().empty());

    crusade().enableModule(true);
    flows().leaveCrusadeLand();
    EXPECT_EQ(challengeOf(1), ChallengeState::Locked);
}

// A box's answer lost on its way stands behind the spinner until the game reconnects by itself; the reconnect brings
// it, and the map, asked again, shows the box open.
TEST_F(CrusadeJourney, ALostBoxAnswerPutsUpNoSpinnerAndComesAgainThroughTheReconnect) {
    kept().currentNode = 2;
    enter();
    MessageServer& server = sandbox().messages();
    server.loseAnswerOnce<MsgOpenCursadeBoxReq>();
    tap("m_BtnAction");
    wait(3);
    EXPECT_FALSE(isShown("PanelProgress"));
    EXPECT_TRUE(flows().isTaskRunning());
    ASSERT_NO_FATAL_FAILURE(breakAndReconnect());
    dismissNotices();
    ASSERT_TRUE(awaitIdle());
    EXPECT_EQ(server.received<MsgOpenCursadeBoxReq>().size(), 1U);
    EXPECT_EQ(crusade().getOpenBoxResult().result, PlainResult::Ok);
    EXPECT_EQ(treasureOf(1), TreasureState::Opened);
    EXPECT_EQ(challengeOf(2), ChallengeState::Current);
}

// Cut short by a break, the map's turn to the next adversary goes back to where it began, beside the nodes that still
// show the chain as it was; the reconnect shows the chain anew and turns to its adversary.
TEST_F(CrusadeJourney, AFocusCutShortByABreakLeavesTheMapWhereItWas) {
    const ToleratedError lost("receive message failed");
    kept().currentNode = 4;
    kept().openedBoxes = (1u << 1) | (1u << 2);
    enter();
    const IWindow& scroll = *map().findChildById("m_ScrollMap");
    const Vector3 start = scroll.getScrollPosition();
    tap("m_BtnAction");
    ASSERT_TRUE(await("MsgBoxReward"));
    wait(0.5f);
    tap("MsgBoxReward");
    ASSERT_TRUE(driver().awaitThat("the map's turn", [&] { return scroll.getScrollPosition().x != start.x; }, 5));
    sandbox().messages().cut();
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    EXPECT_EQ(scroll.getScrollPosition().x, start.x);
    shot("break");
    EXPECT_EQ(challengeOf(4), ChallengeState::Locked) << "the chain as it was";

    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(driver().awaitThat("the reconnect",
                                   [&] { return !sandbox().messages().received<MsgClientReConnect>().empty(); }));
    dismissNotices();
    ASSERT_TRUE(awaitIdle());
    EXPECT_EQ(challengeOf(4), ChallengeState::Current);
    EXPECT_GT(scroll.getScrollPosition().x, start.x);
}

// Leaving the deck editor's flow behind: a broken connection ends the challenge, and a deck saved afterwards starts no
// fight.
TEST_F(CrusadeJourney, ABreakDuringTheDeckEndsTheChallenge) {
    const ToleratedError lost("receive message failed");
    enter();
    acceptAdversary();
    MessageServer& server = sandbox().messages();
    server.cut();
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    expect("MsgBoxCommon", "Reconnect?");
    EXPECT_FALSE(flows().isTaskRunning());
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(driver().awaitThat("the reconnect", [&] { return !server.received<MsgClientReConnect>().empty(); }));
    dismissNotices();
    // Not on the map, so nothing enters it again yet.
    EXPECT_FALSE(flows().isTaskRunning());
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::CommonDeckEditor);
    tap("m_BtnSave");
    ASSERT_TRUE(awaitScreen(ScreenId::Crusade));
    wait(1);
    EXPECT_TRUE(server.received<MsgStartCursadeCombatReq>().empty());
    EXPECT_FALSE(HandlerCombat::getInstance()->isCombatRunning());
}

// The adversary's cards carry their wounds: one beaten already is drawn dead, and a hurt one shows, in detail, the hit
// points it has left.
TEST_F(CrusadeJourney, TheAdversarysCardsShowTheirWoundsAlsoInDetail) {
    enter();
    tap("m_NodeChallenge0");
    ASSERT_TRUE(await("PanelCrusadeAdversary"));
    tap("PanelCrusadeAdversary/m_BtnClose");
    ASSERT_TRUE(awaitIdle());
    constexpr int32_t kLeft = 7;
    MsgGetCursadeEnemyResult wounded = crusade().getAdversary();
    ASSERT_GE(wounded.cards.size(), 2U);
    wounded.cards[0].hp = 0;
    wounded.cards[1].hp = kLeft;
    sandbox().messages().once([wounded](Session& session, const MsgGetCursadeEnemyReq&) { session.send(wounded); });

    tap("m_NodeChallenge0");
    ASSERT_TRUE(await("PanelCrusadeAdversary"));
    EXPECT_TRUE(isShown("PanelCrusadeAdversary/m_BtnCardHead0/m_PicSkull"));
    EXPECT_FALSE(isShown("PanelCrusadeAdversary/m_BtnCardHead1/m_PicSkull"));
    tap("PanelCrusadeAdversary/m_BtnCardHead1");
    ASSERT_TRUE(await("MsgBoxCardView"));
    EXPECT_EQ(MsgBoxCardView::getInstance()->getDisplayMode(), CardViewMode::Plain | CardViewMode::Navigate);
    expect("MsgBoxCardView/m_BtnCard/m_LblHp", std::to_string(kLeft));
    shot("wounded detail");
    back();
    awaitGone("MsgBoxCardView");
    tap("PanelCrusadeAdversary/m_BtnClose");
    ASSERT_TRUE(awaitIdle());
}

// A battle that fails as soon as the server has taken the fight ends before the challenge watches it: the map is
// fetched again all the same, and the next step of the crusade may begin.
// A fight that the battle handler refuses to send, as while another battle still plays, ends its challenge: no answer
// can come, and the map takes the next tap.
TEST_F(CrusadeJourney, AFightThatCannotLeaveEndsItsChallenge) {
    const ToleratedError refused("combat is running");
    enter();
    acceptAdversary();
    HandlerCombat& combat = *HandlerCombat::getInstance();
    combat.setView(nullptr);
    ASSERT_TRUE(combat.beginFight());
    ASSERT_TRUE(combat.isCombatRunning());
    tap("m_BtnSave");
    ASSERT_TRUE(awaitScreen(ScreenId::Crusade));
    EXPECT_TRUE(awaitIdle());
    EXPECT_TRUE(sandbox().messages().received<MsgStartCursadeCombatReq>().empty());
    combat.cancelCombat();
    ASSERT_TRUE(driver().awaitThat("the other battle's end", [&combat] { return !combat.isCombatRunning(); }));
    tap("m_BtnAction");
    EXPECT_TRUE(await("PanelCrusadeAdversary"));
}

TEST_F(CrusadeJourney, ABattleThatFailsAtOnceEndsItsChallenge) {
    enter();
    acceptAdversary();
    sandbox().messages().once([](Session& session, const MsgStartCursadeCombatReq&) {
        session.send(MsgStartCursadeCombatResult{});
        session.send(MsgCombatError{});
    });
    tap("m_BtnSave");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnOk"));
    tap("MsgBoxCommon/m_BtnOk");
    ASSERT_TRUE(awaitScreen(ScreenId::Crusade));
    ASSERT_TRUE(awaitIdle());
    EXPECT_EQ(sandbox().messages().received<MsgGetCursadeStateReq>().size(), 2U);
    tap("m_BtnAction");
    EXPECT_TRUE(await("PanelCrusadeAdversary"));
}

} // namespace qf

namespace qf {

// The editor weighs the crusade's copies as the deck screen weighs the cards and the hero that they copy, with the
// gems set in them: the same cards, the same power.
TEST_F(CrusadeJourney, TheEditorWeighsTheCopiesAsTheDeckScreenWeighsTheirCards) {
    enter();
    acceptAdversary();
    const DeckDraft& deck = editor().getDeck();
    ASSERT_FALSE(deck.getCards().empty());
    const auto own = DeckRules::loadCards(deck.getCards(), GameDefine::INSTANCE_SRC_ROLE);
    const auto copies = DeckRules::loadCards(deck.getCards(), GameDefine::INSTANCE_SRC_CRUSADE);
    ASSERT_EQ(own.size(), copies.size());
    const bool anyGem = std::ranges::any_of(own, [](const CardData& card) { return !card.m_vGem.empty(); });
    ASSERT_TRUE(anyGem) << "the deck shows no gem to weigh";
    for (size_t card = 0; card < own.size(); ++card) {
        SCOPED_TRACE(own[card].m_llInsId);
        EXPECT_EQ(copies[card].m_vGem.size(), own[card].m_vGem.size());
        EXPECT_EQ(copies[card].calcPower(), own[card].calcPower());
    }
    const int level = HandlerRole::getInstance()->getLevel();
    const auto hero = DeckRules::loadHero(deck.getHero(), level, GameDefine::INSTANCE_SRC_ROLE);
    ASSERT_TRUE(hero);
    const DeckTotals ownTotals = DeckRules::sum(own, {}, &*hero);
    EXPECT_TRUE(expect("m_PanelTitleCommon/m_PanelPower/m_LblPower", std::to_string(ownTotals.power)));
    shot("editor");
}

} // namespace qf
