#include "base/StringBuilder.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/common/model/IApplication.h"
#include "game/common/model/ModuleMgr.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/ScreenId.h"
#include "game/common/view/ChatShare.h"
#include "game/common/view/ScreenMgr.h"
#include "game/gem/model/HandlerGem.h"
#include "game/gem/view/MsgBoxGemInfo.h"
#include "game/gem/view/PanelGemSelect.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/view/PanelGemBackpack.h"
#include "game/role/view/PanelGemCanEquipedInfo.h"
#include "game/role/view/PanelGemEquipBoard.h"
#include "game/role/view/PanelGemUpgrade.h"
#include "game/shop/view/PanelGemDraw.h"
#include "game/social/view/MsgBoxChat.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "protocol/messages/GemDraw.h"
#include "protocol/messages/Gems.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/SandboxGems.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/journeys/RowLines.h"
#include "tests/support/LogGuard.h"

#include <algorithm>
#include <set>

namespace qf {
namespace {

constexpr float kCornerInset = 10;
/// More than the lock takes to close, in frames.
constexpr int kLockFrames = 120;
/// More than a ten draw's reveal takes to come to its first gem, in frames.
constexpr int kRevealFrames = 600;
/// Experience that takes any gem past its top level, and gold that pays for eating it.
constexpr int32_t kMoreThanAnyGemTakes = 20'000;
constexpr int64_t kGoldForAnyLevelUp = 10'000'000;

class GemJourney : public JourneyTest {
protected:
    void SetUp() override { ASSERT_TRUE(launch()); }

    /// The client and the server agree on the new balance.
    void setBalance(money_type money, int64_t amount) {
        playerOf(sandbox()).balances[money] = amount;
        HandlerRole::getInstance()->setBalance(money, amount);
    }

    /// Where the draw's result panel holds no gem.
    void tapPanelCorner() {
        IWindow* panel = driver().find("m_PanelGemList");
        ASSERT_NE(panel, nullptr);
        driver().tapAt(panel->toScreen({kCornerInset, kCornerInset, 0}));
    }

    /// The upgrade page, with the first gem of the bag chosen to level up.
    void chooseAGem() {
        ASSERT_TRUE(open(ScreenId::GemBackpack));
        tap("m_BtnUpgrade");
        ASSERT_TRUE(awaitScreen(ScreenId::GemUpgrade));
        tap("m_BtnSelectGem");
        ASSERT_TRUE(awaitScreen(ScreenId::GemSelect));
        tap("m_Panel1/m_GridList/ButtonGem[0]/m_SelectAll");
        tap("m_BtnOk");
        ASSERT_TRUE(awaitScreen(ScreenId::GemUpgrade));
    }

    /// Levels the first gem of the bag past its top level with the first material, up to the notice of that.
    void levelUpToTheTop() {
        for (auto& [id, gem] : playerOf(sandbox()).state<SandboxGems>().bag)
            gem.exp = kMoreThanAnyGemTakes;
        setBalance(money_type::Gold, kGoldForAnyLevelUp);
        chooseAGem();
        tap("m_BtnSelectMaterial");
        ASSERT_TRUE(awaitScreen(ScreenId::GemMaterialSelect));
        tap("m_GridList/ButtonGem[0]/m_SelectAll");
        tap("m_Panel1/m_BtnOk");
        ASSERT_TRUE(awaitScreen(ScreenId::GemUpgrade));
        tap("m_BtnUpgrade");
        wait(0.5F);
        if (isShown("MsgBoxCommon"))
            tap("MsgBoxCommon/m_BtnYes");
        ASSERT_TRUE(driver().awaitThat("the notice", [this] { return isShown("MsgBoxReward"); }, 10));
        expect("MsgBoxReward", "top level");
    }

    static PanelGemUpgrade* page() { return &ScreenMgr::getInstance()->getScreen<ScreenGemUpgrade>()->panel(); }

    HandlerGem& gems = *HandlerGem::getInstance();
};

TEST_F(GemJourney, AGemIsSetIntoACardsSlot) {
    ASSERT_TRUE(open(ScreenId::GemBackpack));
    await("m_ListGems");
    tap("m_BtnSelectCard");
    ASSERT_TRUE(awaitScreen(ScreenId::GemCardSelect));
    tap("m_PanelCardSell/ButtonCardHead[1]/m_SelectAll");
    tap("m_BtnOk");
    ASSERT_TRUE(awaitScreen(ScreenId::GemBackpack));
    await("m_PanelGemEquipCard/m_BtnDesc");
    shot("board");
    const PanelGemBackpack& backpack = ScreenMgr::getInstance()->getScreen<ScreenGemBackpack>()->panel();
    ASSERT_EQ(backpack.getSelection().kind, HandlerGemEvent::SelectCard::Kind::Card);
    const int cardId = backpack.getSelection().id;
    ASSERT_FALSE(backpack.getShownGems().empty());

    tap("m_ListEquipGems/ButtonGem[0]/m_SelectAll");
    wait(0.5F);
    shot("placed");
    const auto placed = static_cast<int32_t>(backpack.getShownGems().front());
    sandbox().messages().refuseOnce<MsgEquipGemsReq, MsgEquipGemsResult>(PlainResult::Failed);
    tap("m_BtnEquip");
    wait(0.5F);
    EXPECT_FALSE(gems.getGem(placed)->equipped) << "refused: the gem waits in its slot to be sent again";
    tap("m_BtnEquip");
    wait(0.5F);
    const auto sent = sandbox().messages().received<MsgEquipGemsReq>();
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(sent[1].gemIds, std::vector{placed});
    EXPECT_EQ(sent[1].ownerId, cardId);
    const HandlerGem::Slots* slots = gems.getCardGems(cardId);
    ASSERT_NE(slots, nullptr);
    EXPECT_TRUE(gems.getGem(placed)->equipped);
    shot("set");
}

TEST_F(GemJourney, AHerosBoardTakesOneGemOfAKindAndAsksBeforeTakingOneOut) {
    gems.nofitySelectCard({HandlerGemEvent::SelectCard::Kind::Hero, 1});
    ASSERT_TRUE(open(ScreenId::GemBackpack));
    await("m_PanelGemEquipHero/m_BtnDesc");
    const PanelGemBackpack& backpack = ScreenMgr::getInstance()->getScreen<ScreenGemBackpack>()->panel();
    // The hero carries a royal sapphire, so another sapphire is of its kind.
    const auto indexOf = [&](auto matches) {
        const std::vector<int64_t>& shown = backpack.getShownGems();
        const auto found =
            std::ranges::find_if(shown, [&](int64_t id) { return matches(*gems.getGem(static_cast<int>(id))); });
        return found == shown.end() ? -1 : static_cast<int>(found - shown.begin());
    };
    const int setSapphire = indexOf([](const Gem& gem) { return gem.equipped && gem.def->id == 1104; });
    const int otherSapphire = indexOf([](const Gem& gem) { return !gem.equipped && gem.def->type == 10; });
    ASSERT_GE(setSapphire, 0);
    ASSERT_GE(otherSapphire, 0);
    const auto toggle = [](int index) {
        return "m_ListEquipGems/ButtonGem[" + std::to_string(index) + "]/m_SelectAll";
    };

    tap(toggle(otherSapphire));
    dismissNotice("already carries a gem of that kind");
    tap(toggle(setSapphire));
    await("MsgBoxCommon");
    expect("MsgBoxCommon", "2000 gold");
    tap("MsgBoxCommon/m_BtnNo");
    awaitGone("MsgBoxCommon");
    wait(0.3F);
    const int setId = static_cast<int>(backpack.getShownGems()[static_cast<size_t>(setSapphire)]);
    EXPECT_TRUE(gems.getGem(setId)->equipped);
    EXPECT_TRUE(sandbox().messages().received<MsgUnEquipGemsReq>().empty());
    EXPECT_TRUE(sandbox().messages().received<MsgEquipGemsReq>().empty());
}

TEST_F(GemJourney, AGemIsLevelledWithMaterialsOnceTheGoldSuffices) {
    ASSERT_TRUE(open(ScreenId::GemBackpack));
    tap("m_BtnUpgrade");
    ASSERT_TRUE(awaitScreen(ScreenId::GemUpgrade));
    const PanelGemUpgrade& page = ScreenMgr::getInstance()->getScreen<ScreenGemUpgrade>()->panel();
    tap("m_BtnUpgrade");
    dismissNotice("Choose a gem to level first.");

    tap("m_BtnSelectGem");
    ASSERT_TRUE(awaitScreen(ScreenId::GemSelect));
    {
        // Every gem that can still gain a level is offered, on its own tab, and no other.
        const PanelGemSelect& picker = ScreenMgr::getInstance()->getScreen<ScreenGemSelect>()->panel();
        std::set<int64_t> cardGems, heroGems;
        for (const auto& [id, gem] : gems.getGemBag()) {
            if (gem.canUpgrade())
                (gem.getType().m_bHeroGem ? heroGems : cardGems).insert(id);
        }
        const auto asSet = [](const std::vector<int64_t>& ids) { return std::set(ids.begin(), ids.end()); };
        EXPECT_EQ(asSet(picker.getCardGems()), cardGems);
        EXPECT_EQ(asSet(picker.getHeroGems()), heroGems);
    }
    tap("m_Panel1/m_GridList/ButtonGem[0]/m_SelectAll");
    tap("m_BtnOk");
    ASSERT_TRUE(awaitScreen(ScreenId::GemUpgrade));
    const int gemId = page.getUpgradeGemId();
    ASSERT_NE(gemId, 0);
    const auto standing = [&] { return std::pair(gems.getGem(gemId)->getLevel(), gems.getGem(gemId)->exp); };
    const auto before = standing();

    tap("m_BtnSelectMaterial");
    ASSERT_TRUE(awaitScreen(ScreenId::GemMaterialSelect));
    tap("m_GridList/ButtonGem[0]/m_SelectAll");
    tap("m_GridList/ButtonGem[1]/m_SelectAll");
    tap("m_Panel1/m_BtnOk");
    ASSERT_TRUE(awaitScreen(ScreenId::GemUpgrade));
    ASSERT_EQ(page.getMaterials().size(), 2U);
    const std::vector<int64_t> materials = page.getMaterials();

    const int64_t gold = HandlerRole::getInstance()->getBalance(money_type::Gold);
    setBalance(money_type::Gold, 0);
    tap("m_BtnUpgrade");
    dismissNotice("too little gold");
    EXPECT_TRUE(sandbox().messages().received<MsgGemLevelUpReq>().empty());
    EXPECT_EQ(page.getMaterials().size(), 2U) << "the refusal leaves the page as it was";

    setBalance(money_type::Gold, gold);
    tap("m_BtnUpgrade");
    // The best material has four stars, which is worth a question.
    await("MsgBoxCommon");
    tap("MsgBoxCommon/m_BtnNo");
    awaitGone("MsgBoxCommon");
    EXPECT_TRUE(sandbox().messages().received<MsgGemLevelUpReq>().empty());
    tap("m_BtnUpgrade");
    tap("MsgBoxCommon/m_BtnYes");
    wait(0.5F);
    EXPECT_TRUE(page.isEffectPlaying());
    shot("levelling");
    wait(4);
    EXPECT_FALSE(page.isEffectPlaying());
    ASSERT_EQ(sandbox().messages().received<MsgGemLevelUpReq>().size(), 1U);
    EXPECT_GT(standing(), before);
    for (const int64_t id : materials)
        EXPECT_EQ(gems.getGem(static_cast<int>(id)), nullptr) << "eaten";
    EXPECT_LT(HandlerRole::getInstance()->getBalance(money_type::Gold), gold);
    EXPECT_TRUE(page.getMaterials().empty());
    shot("levelled");
}

TEST_F(GemJourney, TenGemsAreDrawnWithHonour) {
    ASSERT_TRUE(open(ScreenId::GemDrawSelect));
    expect("m_LbHonor", "3,400");
    tap("m_BtnCostHonor");
    ASSERT_TRUE(awaitScreen(ScreenId::GemDraw));
    wait(0.5F);
    expect("m_BtnBuyOne/m_LbNum", "100");
    // The long draw takes as many draws as the honour pays for, so its button names no sum.
    expect("m_BtnBuyTen/m_LbNum", "Paid draw by draw");
    const size_t bagBefore = gems.getGemBag().size();

    setBalance(money_type::Honor, 50);
    tap("m_BtnBuyTen");
    dismissNotice("too little honour");
    EXPECT_TRUE(sandbox().messages().received<MsgGemDrawTen>().empty());

    setBalance(money_type::Honor, 3400);
    tap("m_BtnBuyTen");
    await("m_BtnSkip");
    shot("reveal");
    tapPanelCorner();
    const PanelGemDraw& draw = ScreenMgr::getInstance()->getScreen<ScreenGemDraw>()->panel();
    for (int frame = 0; frame < 200 && draw.getDrawCount() != 0; ++frame)
        wait(0.1F);
    EXPECT_EQ(draw.getDrawCount(), 0) << "the show has ended";
    shot("results");
    EXPECT_EQ(gems.getGemDrawResult().size(), 10U);
    EXPECT_EQ(gems.getGemBag().size(), bagBefore + 10);
    EXPECT_EQ(HandlerRole::getInstance()->getBalance(money_type::Honor), 3400 - 10 * 100);

    tapPanelCorner();
    await("m_PanelBottom/m_BtnBuyTen");
    expect("m_LbAssets", "2,400");
    tap("m_BtnBackpack");
    ASSERT_TRUE(awaitScreen(ScreenId::GemBackpack));
}

TEST_F(GemJourney, ASkippedRevealEndsAsTheWholeShowWould) {
    ASSERT_TRUE(open(ScreenId::GemDrawSelect));
    tap("m_BtnCostHonor");
    ASSERT_TRUE(awaitScreen(ScreenId::GemDraw));
    wait(0.5F);
    tap("m_BtnBuyTen");
    await("m_BtnSkip");
    wait(0.3F);
    tap("m_BtnSkip");
    // Long enough for any sprite that the skip left running to have played out.
    wait(3);
    EXPECT_FALSE(isShown("m_SptDraw"));
    IWindow* beams = driver().find("m_PanelEffectLight");
    ASSERT_NE(beams, nullptr);
    EXPECT_TRUE(std::ranges::none_of(beams->getChildren(), &IWindow::isVisible));
    EXPECT_TRUE(isShown("m_PanelGemList/ButtonGemDraw[9]"));
    // Ten draws of 100 honour each.
    expect("m_LbAssets", "2,400");
}

// The reveal tells of a gem an update after its sprite comes to the gem's frame. A skip in between lays the results out
// and the balance as the whole show would: the gem told of late changes neither.
TEST_F(GemJourney, ASkipAsAGemIsRevealedLeavesTheResultsAndTheBalanceAsTheWholeShowWould) {
    ASSERT_TRUE(open(ScreenId::GemDrawSelect));
    tap("m_BtnCostHonor");
    ASSERT_TRUE(awaitScreen(ScreenId::GemDraw));
    wait(0.5F);
    tap("m_BtnBuyTen");
    await("m_BtnSkip");
    PanelGemDraw& page = ScreenMgr::getInstance()->getScreen<ScreenGemDraw>()->panel();
    auto* draw = page.find<Sprite>("m_SptDraw");
    auto* skip = page.find<Button>("m_BtnSkip");
    ASSERT_TRUE(draw && skip);
    IEventDispatcher watcher;
    Subscriptions keys{watcher};
    bool isKeyed = false;
    keys.listen(*draw, SpriteEvent::ANIMATION_KEY, [&] { isKeyed = true; });
    for (int frame = 0; frame < kRevealFrames && !isKeyed; ++frame)
        driver().runFrame();
    ASSERT_TRUE(isKeyed);
    // The gem's own key is on its way to the page now.
    skip->invokeEvent(ButtonEvent::BUTTON_CLICKED);
    wait(1);
    expect("m_LbAssets", "2,400");
    const IWindow* list = driver().find("m_PanelGemList");
    const IWindow* first = driver().find("m_PanelGemList/ButtonGemDraw[0]");
    ASSERT_TRUE(list && first);
    EXPECT_NE(first->getPosition().x, (list->getWidth() - first->getWidth()) / 2)
        << "the first result stands in its place in the grid, not at the centre";
    EXPECT_EQ(page.getDrawCount(), 0);
}

TEST_F(GemJourney, GemChipsAreExchangedForAGem) {
    ASSERT_TRUE(open(ScreenId::GemDrawSelect));
    tap("m_BtnExchange");
    await("MsgBoxGemExchange/PanelGemExchangeItem[3]");
    const size_t bagBefore = gems.getGemBag().size();
    const int64_t chips = HandlerRole::getInstance()->getBalance(money_type::GemChip);
    ASSERT_LT(chips, 200);

    tap("PanelGemExchangeItem[3]/m_BtnExchange");
    dismissNotice("too few gem chips");
    EXPECT_TRUE(sandbox().messages().received<MsgGemChipExchangeReq>().empty());

    tap("PanelGemExchangeItem[0]/m_BtnExchange");
    await("MsgBoxCommon");
    expect("MsgBoxCommon", "Exchange 20 gem chips");
    tap("MsgBoxCommon/m_BtnYes");
    wait(0.5F);
    EXPECT_EQ(gems.getGemBag().size(), bagBefore + 1);
    expect("MsgBoxGemExchange/m_LblNumOfGems", std::to_string(chips - 20));

    // Offers of a gem that this client does not know take no row: neither a row left showing the offer it held
    // before, nor a hidden one that holds its cell. Six known offers fill the grid's three rows exactly.
    constexpr int32_t kUnknownGemDefId = 999999;
    constexpr int kKnownOffers = 6;
    MsgQueryGemChipExchangeListResult offers;
    offers.items.push_back({.exchangeId = 9, .chipCost = 5, .gemDefId = kUnknownGemDefId});
    for (int i = 0; i < kKnownOffers; ++i)
        offers.items.push_back({.exchangeId = 1, .chipCost = 20 + i, .gemDefId = 301});
    offers.items.push_back({.exchangeId = 10, .chipCost = 5, .gemDefId = kUnknownGemDefId});
    sandbox().messages().push(offers);
    ASSERT_TRUE(await("MsgBoxGemExchange/PanelGemExchangeItem[5]"));
    wait(0.1F);
    EXPECT_FALSE(isShown("MsgBoxGemExchange/PanelGemExchangeItem[6]"));
    expect("MsgBoxGemExchange/PanelGemExchangeItem[0]/m_BtnExchange", "X20");
    expect("MsgBoxGemExchange/PanelGemExchangeItem[5]/m_BtnExchange", "X25");
    tap("MsgBoxGemExchange/m_BtnClose");
    awaitGone("MsgBoxGemExchange");
}

TEST_F(GemJourney, AGemsDetailsLeadToItsBearersAndBackAndToItsLevelUp) {
    ASSERT_TRUE(open(ScreenId::GemBackpack));
    tap("m_ListGems/ButtonGem[0]");
    await("MsgBoxGemInfo/m_BtnEquipedInfo");
    tap("m_BtnEquipedInfo");
    ASSERT_TRUE(awaitScreen(ScreenId::GemCanEquipedInfo));
    await("m_HeroGridList/ButtonHeroHeadEx[0]");
    EXPECT_FALSE(isShown("m_CardGridList")) << "a hero gem lists heroes only";
    back();
    await("MsgBoxGemInfo/m_BtnStrengthen");
    const int gemId =
        static_cast<int>(ScreenMgr::getInstance()->getScreen<ScreenGemBackpack>()->panel().getShownGems()[0]);
    tap("m_BtnStrengthen");
    ASSERT_TRUE(awaitScreen(ScreenId::GemUpgrade));
    EXPECT_EQ(ScreenMgr::getInstance()->getScreen<ScreenGemUpgrade>()->panel().getUpgradeGemId(), gemId);
    EXPECT_FALSE(isShown("MsgBoxGemInfo"));
}

TEST_F(GemJourney, TheBearersPageBringsTheGemBackOnlyWhenItIsLeft) {
    ASSERT_TRUE(open(ScreenId::GemBackpack));
    const auto& shown = ScreenMgr::getInstance()->getScreen<ScreenGemBackpack>()->panel().getShownGems();
    const auto cardGem = std::ranges::find_if(shown, [this](int64_t id) {
        const Gem* gem = gems.getGem(static_cast<int>(id));
        return gem && gem->type && !gem->type->m_bHeroGem;
    });
    ASSERT_NE(cardGem, shown.end());
    tap(formatText("m_ListGems/ButtonGem[#0]", cardGem - shown.begin()));
    tap("MsgBoxGemInfo/m_BtnEquipedInfo");
    ASSERT_TRUE(awaitScreen(ScreenId::GemCanEquipedInfo));
    await("m_CardGridList/ButtonCardHeadEx[0]");
    shot("bearers");
    tap("m_CardGridList/ButtonCardHeadEx[0]");
    await("MsgBoxCardView");

    // As a drop source's way leads on to the map: the bearers stay beneath, and the gem's box does not come up
    // over the map.
    ScreenMgr::getInstance()->pushScreen(ScreenId::Map);
    MsgBoxCardView::getInstance()->close();
    ASSERT_TRUE(awaitScreen(ScreenId::Map));
    wait(0.5F);
    EXPECT_FALSE(isShown("MsgBoxGemInfo"));

    back();
    ASSERT_TRUE(awaitScreen(ScreenId::GemCanEquipedInfo));
    EXPECT_TRUE(await("m_CardGridList/ButtonCardHeadEx[0]")) << "a return to the page lists the bearers again";
    shot("bearers-again");
    back();
    EXPECT_TRUE(await("MsgBoxGemInfo/m_BtnEquipedInfo"));
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::GemBackpack);
    EXPECT_EQ(ScreenMgr::getInstance()->getScreen<ScreenGemCanEquipedInfo>()->panel().getGemTypeId(), 0);

    // Opened afresh for a hero gem, the page shows no card of the last visit, not even for a frame.
    MsgBoxGemInfo::getInstance()->closeModal();
    awaitGone("MsgBoxGemInfo");
    const auto heroGem = std::ranges::find_if(shown, [this](int64_t id) {
        const Gem* gem = gems.getGem(static_cast<int>(id));
        return gem && gem->type && gem->type->m_bHeroGem;
    });
    ASSERT_NE(heroGem, shown.end());
    tap(formatText("m_ListGems/ButtonGem[#0]", heroGem - shown.begin()));
    tap("MsgBoxGemInfo/m_BtnEquipedInfo");
    ASSERT_TRUE(awaitScreen(ScreenId::GemCanEquipedInfo));
    EXPECT_FALSE(isShown("m_CardGridList"));
    EXPECT_TRUE(await("m_HeroGridList/ButtonHeroHeadEx[0]"));
    EXPECT_FALSE(isShown("m_CardGridList"));
}

TEST_F(GemJourney, AnOffersBearersPageTakesTheChipExchangeAway) {
    ASSERT_TRUE(open(ScreenId::GemDrawSelect));
    tap("m_BtnExchange");
    await("MsgBoxGemExchange/PanelGemExchangeItem[0]");
    tap("PanelGemExchangeItem[0]/m_PicGem");
    tap("MsgBoxGemInfo/m_BtnEquipedInfo");
    ASSERT_TRUE(awaitScreen(ScreenId::GemCanEquipedInfo));
    await("m_CardGridList/ButtonCardHeadEx[0]");
    EXPECT_FALSE(isShown("MsgBoxGemExchange")) << "the exchange would stand over the bearers";
    back();
    EXPECT_TRUE(await("MsgBoxGemInfo/m_BtnEquipedInfo"));
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::GemDrawSelect);
}

TEST_F(GemJourney, AGemSharedInTheChatIsNamedByItsKind) {
    ASSERT_TRUE(open(ScreenId::GemBackpack));
    tap("m_ListGems/ButtonGem[0]");
    await("MsgBoxGemInfo/m_BtnShare");
    const int gemId =
        static_cast<int>(ScreenMgr::getInstance()->getScreen<ScreenGemBackpack>()->panel().getShownGems()[0]);
    const Gem& gem = *gems.getGem(gemId);
    const Vector3 box = MsgBoxGemInfo::getInstance()->getPosition();
    tap("MsgBoxGemInfo/m_BtnShare");
    await("MsgBoxChat/m_EditBox");
    wait(0.5F);
    // The chat slides in to the box's place; lower than its top, it would leave its input line below the screen.
    const MsgBoxChat& chat = *MsgBoxChat::getInstance();
    EXPECT_EQ(chat.getPosition().x, box.x);
    ASSERT_GT(box.y + chat.getHeight(), chat.getParent()->getHeight());
    EXPECT_EQ(chat.getPosition().y + chat.getHeight(), chat.getParent()->getHeight());
    shot("chat");
    const std::string line = driver().text("MsgBoxChat/m_EditBox");
    EXPECT_NE(line.find("[" + gem.type->m_sDisplayName + "]"), std::string::npos) << line;
    EXPECT_EQ(line.find(gem.def->displayName), std::string::npos) << "the level is the details' to tell: " << line;

    // The box stays until the link is in the chat, and closes after.
    MsgBoxChat::getInstance()->closeModal();
    awaitGone("MsgBoxChat");
    static bool boxShownAtShare = false;
    ChatShare::hooks().gem = [](const Vector3&, int32_t, const std::string&, const std::string&) {
        boxShownAtShare = MsgBoxGemInfo::getInstance()->isShowing();
    };
    tap("m_ListGems/ButtonGem[0]");
    tap("MsgBoxGemInfo/m_BtnShare");
    EXPECT_TRUE(boxShownAtShare);
    EXPECT_TRUE(awaitGone("MsgBoxGemInfo"));
}

TEST_F(GemJourney, TheBackpacksFilterNarrowsItsListAndIsKeptForTheNextVisit) {
    ASSERT_TRUE(open(ScreenId::GemBackpack));
    await("m_ListGems");
    const auto shownStars = [&] {
        std::set<int> stars;
        for (const int64_t id : ScreenMgr::getInstance()->getScreen<ScreenGemBackpack>()->panel().getShownGems())
            stars.insert(gems.getGem(static_cast<int>(id))->getType().m_iStar);
        return stars;
    };
    ASSERT_GT(shownStars().size(), 1U);
    tap("m_BtnFliter");
    await("MsgBoxGemFilter");
    tap("m_TabBarStars/TabButton[4]");
    EXPECT_TRUE(isShown("MsgBoxGemFilter")) << "a tab is chosen, and the box stays";
    tap("MsgBoxGemFilter/m_BtnOK");
    awaitGone("MsgBoxGemFilter");
    wait(0.3F);
    EXPECT_EQ(shownStars(), std::set{GemConfig::kMaxStar});
    expect("m_LblFilter", "gems of this star");

    tap("m_BtnReturn");
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    ASSERT_TRUE(open(ScreenId::GemBackpack));
    await("m_ListGems");
    EXPECT_EQ(shownStars(), std::set{GemConfig::kMaxStar});
}

TEST_F(GemJourney, TheBackpackListensOnceWhenItsWayOutEndedInTheFrameItIsEnteredAgain) {
    // The gems' details are left by the back key a frame after another, across the frame in which the backpack's
    // way out ends: a way out cut short there has left all the same, so that the backpack does not listen twice.
    constexpr int kFirstFrame = 4;
    constexpr int kLastFrame = 16;
    for (int frames = kFirstFrame; frames <= kLastFrame; ++frames) {
        SCOPED_TRACE(frames);
        ASSERT_TRUE(open(ScreenId::GemBackpack));
        await("m_ListGems");
        tap("m_BtnGemsInfo");
        for (int frame = 0; frame < frames; ++frame)
            wait(Driver::kFrameSeconds);
        back();
        wait(1);
        ScreenMgr::getInstance()->popToScreen(ScreenId::Lobby);
        ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    }
}

TEST_F(GemJourney, TheBackpacksFunctionOpensItWithAFreshFilter) {
    ASSERT_TRUE(ModuleMgr::getInstance()->openFunctionById(E_FUNCTION_ID::GemBackpack));
    ASSERT_TRUE(awaitScreen(ScreenId::GemBackpack));
    EXPECT_TRUE(ScreenMgr::getInstance()->getScreen<ScreenGemBackpack>()->getArguments().getBool(
        HandlerGemEvent::GEM_BACKPACK_RESET_FLITER));
}

TEST_F(GemJourney, APageWithoutItsLayoutLeavesTheBackKeyToTheScreenStack) {
    ASSERT_TRUE(open(ScreenId::GemBackpack));
    ScreenGemBackpack withoutLayout; // never initialised, as when its layout fails to attach
    EXPECT_TRUE(withoutLayout.onKeyPressed(KEY_CODE::Back));
    EXPECT_TRUE(awaitScreen(ScreenId::Lobby)) << "the back key pops the stack as on any page";
}

// A lock's end is heard at the next update. A bearer chosen in between (heard first in that update) locks the board
// again: the slots stay under the closing lock until its own end.
TEST_F(GemJourney, TheEndOfALockHeardAfterTheNextLockBeganLeavesTheSlotsUnderIt) {
    using Kind = HandlerGemEvent::SelectCard::Kind;
    gems.nofitySelectCard({Kind::Hero, 1});
    ASSERT_TRUE(open(ScreenId::GemBackpack));
    ASSERT_TRUE(await("m_PanelGemEquipHero/m_BtnDesc"));
    const IWindow& lower = *driver().find("m_PanelGemEquipHero/m_PicLockDown");
    const float atRest = lower.getPosition().y;

    gems.nofitySelectCard({Kind::Hero, 1});
    ASSERT_TRUE(driver().awaitThat("the lock closing", [&] { return lower.getPosition().y != atRest; }, 1));
    ASSERT_TRUE(driver().awaitThat("the lock closed", [&] { return lower.getPosition().y == atRest; }, 2));
    ASSERT_FALSE(isShown("m_PanelGemEquipHero/m_ListGemSlots")) << "its end is not heard yet";

    gems.invokeEvent(HandlerGemEvent::SELECT_CARD, {.card = {Kind::Hero, 1}});
    wait(0.1f);
    EXPECT_FALSE(isShown("m_PanelGemEquipHero/m_ListGemSlots")) << "the new lock still closes";
    EXPECT_FALSE(isShown("m_PanelGemEquipHero/m_BtnDesc"));
    ASSERT_TRUE(await("m_PanelGemEquipHero/m_BtnDesc"));
    EXPECT_TRUE(isShown("m_PanelGemEquipHero/m_ListGemSlots"));
}

// The lock's key starts the flashes and shakes the bag. Heard in the update after it was raised, when the player has
// just chosen another bearer, it is the old lock's: the new lock closes first, then flashes once.
TEST_F(GemJourney, TheKeyOfALockHeardAfterTheNextLockBeganWaitsForTheNewLock) {
    using Kind = HandlerGemEvent::SelectCard::Kind;
    constexpr std::string_view kFlash = "m_PanelGemEquipHero/m_SptZjeffect01";
    gems.nofitySelectCard({Kind::Hero, 1});
    ASSERT_TRUE(open(ScreenId::GemBackpack));
    ASSERT_TRUE(await("m_PanelGemEquipHero/m_BtnDesc"));
    gems.invokeEvent(HandlerGemEvent::SELECT_CARD, {.card = {Kind::Hero, 1}});
    int framesToTheFlash = 0;
    for (; !isShown(kFlash) && framesToTheFlash < kLockFrames; ++framesToTheFlash)
        wait(Driver::kFrameSeconds);
    ASSERT_TRUE(await("m_PanelGemEquipHero/m_BtnDesc"));
    ASSERT_TRUE(awaitGone(kFlash));

    gems.invokeEvent(HandlerGemEvent::SELECT_CARD, {.card = {Kind::Hero, 1}});
    for (int frame = 0; frame + 1 < framesToTheFlash; ++frame)
        wait(Driver::kFrameSeconds);
    ASSERT_FALSE(isShown(kFlash)) << "its key is raised, and not heard yet";
    gems.invokeEvent(HandlerGemEvent::SELECT_CARD, {.card = {Kind::Hero, 1}});
    wait(Driver::kFrameSeconds);
    EXPECT_FALSE(isShown(kFlash)) << "the new lock has only begun";
    EXPECT_TRUE(await(kFlash));
}

// The top-level notice stands over the whole page until it is dismissed: nothing beneath it takes a tap, so nothing
// can lead away to the store and have it take the notice. Its dismissal clears the page.
TEST_F(GemJourney, TheTopLevelNoticeCoversThePageUntilItsDismissalClearsIt) {
    ASSERT_NO_FATAL_FAILURE(levelUpToTheTop());
    {
        const ExpectedError covered("a finger cannot reach");
        for (const std::string_view button : {"m_BtnBack", "m_BtnSelectGem", "m_BtnUpgrade"})
            EXPECT_FALSE(tap(button)) << button;
        EXPECT_EQ(covered.count(), 3);
    }
    back();
    EXPECT_TRUE(isShown("MsgBoxReward")) << "the back key stops at the notice";
    tap("MsgBoxReward");
    ASSERT_TRUE(awaitGone("MsgBoxReward"));
    EXPECT_EQ(page()->getUpgradeGemId(), 0);
    EXPECT_TRUE(tap("m_BtnSelectGem"));
}

// A level-up that reaches the top level waits for its notice to clear the page. A restart takes that notice away, and
// the wait with it: the next notice dismissed leaves the gem chosen since on the page.
TEST_F(GemJourney, ARestartEndsTheLevelUpsWaitForItsTopLevelNotice) {
    ASSERT_NO_FATAL_FAILURE(levelUpToTheTop());

    IApplication::getInstance()->restartGame({});
    ASSERT_TRUE(awaitGame());
    chooseAGem();
    const int gemId = page()->getUpgradeGemId();
    ASSERT_NE(gemId, 0);
    noticeText("Something else");
    dismissNotice("Something else");
    wait(0.5F);
    EXPECT_EQ(page()->getUpgradeGemId(), gemId);
}

TEST_F(GemJourney, ARestartForgetsTheChosenBearer) {
    gems.nofitySelectCard({HandlerGemEvent::SelectCard::Kind::Hero, 1});
    ASSERT_TRUE(open(ScreenId::GemBackpack));
    await("m_PanelGemEquipHero/m_BtnDesc");
    IApplication::getInstance()->restartGame({});
    ASSERT_TRUE(awaitGame());
    ASSERT_TRUE(open(ScreenId::GemBackpack));
    await("m_BtnSelectCard");
    EXPECT_FALSE(isShown("m_PanelGemEquipHero"));
    EXPECT_EQ(ScreenMgr::getInstance()->getScreen<ScreenGemBackpack>()->panel().getSelection().kind,
              HandlerGemEvent::SelectCard::Kind::None);
}

TEST_F(GemJourney, ThePickerTakesEveryListedMaterialAndALevelUpEatsTheFirstFiveHundred) {
    setBalance(money_type::Gold, kGoldForAnyLevelUp);
    chooseAGem();
    const Gem* target = gems.getGem(page()->getUpgradeGemId());
    ASSERT_TRUE(target && target->def);
    // More gems of the target's kind than a level-up eats, known from the next login on.
    constexpr size_t kMoreThanALevelUpEats = HandlerGem::kMaxLevelUpMaterials + 20;
    auto& stock = playerOf(sandbox()).state<SandboxGems>();
    for (size_t added = 0; added < kMoreThanALevelUpEats; ++added)
        stock.add(target->def->id);
    IApplication::getInstance()->restartGame({});
    ASSERT_TRUE(awaitGame());
    setBalance(money_type::Gold, kGoldForAnyLevelUp);

    chooseAGem();
    tap("m_BtnSelectMaterial");
    ASSERT_TRUE(awaitScreen(ScreenId::GemMaterialSelect));
    tap("m_Panel1/m_Panel/m_SelectAll");
    tap("m_Panel1/m_BtnOk");
    ASSERT_TRUE(awaitScreen(ScreenId::GemUpgrade));
    EXPECT_GE(page()->getMaterials().size(), kMoreThanALevelUpEats) << "the picker sets no limit";

    tap("m_BtnUpgrade");
    wait(0.5F);
    if (isShown("MsgBoxCommon"))
        tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(driver().awaitThat("the request",
                                   [this] { return !sandbox().messages().received<MsgGemLevelUpReq>().empty(); }));
    EXPECT_EQ(sandbox().messages().received<MsgGemLevelUpReq>()[0].materialGemIds.size(),
              HandlerGem::kMaxLevelUpMaterials);
}

// The details show only the buttons that fit the gem, side by side and centred, and the level-up page the gem's
// stars together in the middle of their row.
TEST_F(GemJourney, TheButtonsAndStarsThatShowStandTogether) {
    constexpr float kSpacing = 12;
    const Gem* loose = nullptr;
    for (const auto& [id, gem] : gems.getGemBag()) {
        if (!gem.equipped && gem.canUpgrade())
            loose = &gem;
    }
    ASSERT_NE(loose, nullptr);
    for (const bool operate : {false, true}) {
        SCOPED_TRACE(operate);
        ASSERT_TRUE(MsgBoxGemInfo::open(*loose, operate));
        EXPECT_FALSE(isShown("MsgBoxGemInfo/m_BtnUnload")) << "a loose gem is not taken out";
        for (const char* row : {"MsgBoxGemInfo/m_PanelMarks", "MsgBoxGemInfo/m_PanelActions"})
            EXPECT_TRUE(standsInLine(driver().find(row), {.spacing = kSpacing})) << row;
        MsgBoxGemInfo::getInstance()->closeModal();
        ASSERT_TRUE(awaitGone("MsgBoxGemInfo"));
    }

    constexpr int kAllStars = 5;
    int fewStars = 0;
    for (const auto& [id, gem] : gems.getGemBag()) {
        if (gem.canUpgrade() && gem.getType().m_iStar > 0 && gem.getType().m_iStar < kAllStars)
            fewStars = static_cast<int>(id);
    }
    ASSERT_NE(fewStars, 0) << "a gem with a hidden star";
    ASSERT_TRUE(open(ScreenId::GemUpgrade));
    page()->setUpgradeGemId(fewStars);
    EXPECT_TRUE(standsInLine(driver().find("m_Panel2/m_PanelStar"), {}));
}

} // namespace
} // namespace qf
