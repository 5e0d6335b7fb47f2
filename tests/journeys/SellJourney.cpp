#include "base/StringBuilder.h"
#include "base/events/Subscriptions.h"
#include "game/cards/model/CardConfig.h"
#include "game/common/model/AwaitedRequests.h"
#include "game/common/model/IApplication.h"
#include "game/common/model/MsgDelayMgr.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/FastListBase.h"
#include "game/common/view/ScreenMgr.h"
#include "game/gem/model/GemFilters.h"
#include "game/gem/model/HandlerGem.h"
#include "game/role/model/HandlerRole.h"
#include "game/shop/model/HandlerLootPiece.h"
#include "game/upgrade/model/HandlerUpgrade.h"
#include "game/upgrade/model/SaleValues.h"
#include "game/upgrade/view/ScreenSell.h"
#include "gui/controls/FastScroll.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/TabBar.h"
#include "protocol/messages/Artifacts.h"
#include "protocol/messages/Cards.h"
#include "protocol/messages/Gems.h"
#include "protocol/messages/Heroes.h"
#include "protocol/messages/Session.h"
#include "protocol/messages/SkillCards.h"
#include "sandbox/server/MessageServer.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/SandboxGems.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/support/Matchers.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace qf {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// The veteran's cards, by instance id.
constexpr int kGreyWolf = 26;  // One star, and in no deck
constexpr int kOrcRaider = 28; // One star
constexpr int kDragon = 33;    // Five stars: worth a question
constexpr int kScroll = 38;    // A skill card
// Gems that the sample tables sell.
constexpr int32_t kRubyDefId = 101;
constexpr int kManyGems = 250;
/// The kind of list whose star and order the sell screen keeps.
constexpr int kSellFilterKind = 2;

constexpr char kCards[] = "m_PanelCardSell/m_GridList";
constexpr char kHeroes[] = "m_PanelHeroSell/m_GridList";
constexpr char kGems[] = "m_PanelGemSell/m_GridList";
constexpr char kGold[] = "m_PanelCoin/m_LblCoin";
/// More than a sale's coins take to land.
constexpr float kLandingSeconds = 2.5f;
constexpr float kFrameSeconds = 1.0f / 30;

class SellJourney : public JourneyTest {
protected:
    /// On the gem tab, with every one of `count` spare gems chosen; the gold that they sell for.
    std::optional<int> chooseEveryGem(int count) {
        fillGemBag(count);
        if (!launch() || !open(ScreenId::Sell))
            return std::nullopt;
        tap("m_TabGems");
        wait(0.2f);
        tap("m_PanelGemSell/m_Panel/m_SelectAll");
        wait(0.1f);
        int total = 0;
        for (const int64_t id : list(kGems, *this).getSelectChildList())
            total += SaleValues::gemGold(static_cast<int>(id));
        return total;
    }
    /// The gems that sit in no slot are these many rubies.
    void fillGemBag(int count) {
        SandboxGems& gems = playerOf(sandbox()).state<SandboxGems>();
        std::erase_if(gems.bag, [](const auto& entry) { return !entry.second.equipped; });
        for (int added = 0; added < count; ++added)
            gems.add(kRubyDefId);
    }

    /// The path of an item's box in a list, by the instance id that it shows.
    std::string boxOf(std::string_view list, std::string_view itemClass, int64_t id) {
        const std::string item = itemShowing(list, itemClass, id);
        if (item.empty()) {
            ADD_FAILURE() << "no item shows " << id;
            return {};
        }
        return item + "/m_SelectAll";
    }
    std::string cardBox(int64_t id, std::string_view list = kCards) { return boxOf(list, "ButtonCardHead", id); }
    std::string heroBox(int id) { return boxOf(kHeroes, "ButtonHeroHead", id); }
    std::string gemBox(int id) { return boxOf(kGems, "ButtonGem", id); }

    void choose(std::string_view box) {
        tap(box);
        wait(0.1f);
    }

    void sell(std::string_view tab) {
        tap(formatText("#0/m_Panel/m_BtnSell", tab));
        wait(0.1f);
    }

    std::string price(std::string_view tab) {
        return dynamic_cast<RichLabel*>(driver().find(formatText("#0/m_Panel/m_BtnSell/m_LbSellPrice", tab)))
            ->getText();
    }

    /// The marks of an item (its stars, lock and badges) that its check box lies over, in the item's own square.
    std::vector<std::string> marksUnderItsBox(std::string_view box) {
        IWindow& check = *driver().find(box);
        const auto overlaps = [&](const IWindow& mark) {
            const Vector3& at = mark.getPosition();
            const Vector3& size = mark.getSize();
            const Vector3& boxAt = check.getPosition();
            const Vector3& boxSize = check.getSize();
            return at.x < boxAt.x + boxSize.x && boxAt.x < at.x + size.x && at.y < boxAt.y + boxSize.y &&
                   boxAt.y < at.y + size.y;
        };
        std::vector<std::string> covered;
        for (const IWindow* mark : check.getParent()->getChildren())
            if (mark != &check && mark->isVisible() && mark->getId().starts_with("m_Pic") &&
                mark->getId() != "m_PicCard" && mark->getId() != "m_PicBorder" && mark->getId() != "m_PicBg" &&
                mark->getId() != "m_PicChecked" && overlaps(*mark))
                covered.push_back(mark->getId());
        return covered;
    }

    static bool holdsCard(int id) { return HandlerRole::getInstance()->getCardInfoByInsId(id) != nullptr; }
    static int64_t gold() { return HandlerRole::getInstance()->getGold(); }
    /// Every figure that the gold label shows, frame by frame, while the coins land, from `shown` on.
    std::vector<int64_t> countedGold(int64_t shown, float seconds = kLandingSeconds) {
        std::vector<int64_t> counted{shown};
        for (float played = 0; played < seconds; played += kFrameSeconds) {
            wait(kFrameSeconds);
            std::string digits = dynamic_cast<RichLabel*>(driver().find(kGold))->getText();
            std::erase_if(digits, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) == 0; });
            if (const int64_t figure = std::stoll(digits); figure != counted.back())
                counted.push_back(figure);
        }
        return counted;
    }
    static int64_t honour() { return HandlerRole::getInstance()->getBalance(money_type::Honor); }
    static FastListBase& list(std::string_view path, JourneyTest& game) {
        return *dynamic_cast<FastListBase*>(game.driver().find(path));
    }
};

TEST_F(SellJourney, SoldCardsFlyTheirGoldFromTheOldBalanceToTheNew) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::Sell));
    choose(cardBox(kGreyWolf));
    choose(cardBox(kOrcRaider));
    const int total = HandlerUpgrade::CalSellValue(kGreyWolf) + HandlerUpgrade::CalSellValue(kOrcRaider);
    ASSERT_GT(total, 0);
    EXPECT_EQ(price("m_PanelCardSell"), std::to_string(total));

    const int64_t before = gold();
    sell("m_PanelCardSell");
    expect(kGold, std::to_string(before));
    wait(0.4f);
    shot("flying");
    wait(2);
    EXPECT_EQ(gold(), before + total);
    expect(kGold, StringUtilEx::formatInt64(before + total));
    EXPECT_FALSE(holdsCard(kGreyWolf) || holdsCard(kOrcRaider));
    EXPECT_TRUE(list(kCards, *this).getSelectChildList().empty());
    EXPECT_EQ(list(kCards, *this).getChildIndex(kGreyWolf), -1);
    const auto sales = sandbox().messages().received<MsgSellCardReq>();
    ASSERT_EQ(sales.size(), 1U);
    EXPECT_THAT(sales[0].cardIds, ElementsAre(kGreyWolf, kOrcRaider));
}

// The gold label follows the balances, but while the coins fly it counts on its own: a change of another balance
// mid-flight must not show the final figure and then drop back to the count.
TEST_F(SellJourney, TheGoldCountsUpWithoutJumpingWhenABalanceChangesMidFlight) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::Sell));
    choose(cardBox(kGreyWolf));
    choose(cardBox(kOrcRaider));
    const int64_t before = gold();
    const int total = HandlerUpgrade::CalSellValue(kGreyWolf) + HandlerUpgrade::CalSellValue(kOrcRaider);
    sell("m_PanelCardSell");
    wait(0.2f);
    server().withNewestSession([this](Session& session) { playerOf(sandbox()).earn(session, money_type::Cash, 1); });

    const std::string final = StringUtilEx::formatInt64(before + total);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 40; ++frame) {
        wait(0.05f);
        shown.push_back(dynamic_cast<RichLabel*>(driver().find(kGold))->getText());
    }
    const auto reached = std::ranges::find(shown, final);
    ASSERT_NE(reached, shown.end()) << "the count never reached " << final;
    EXPECT_TRUE(std::all_of(reached, shown.end(), [&final](const std::string& text) { return text == final; }))
        << "the label showed " << final << " before the coins had all landed";
    EXPECT_EQ(gold(), before + total);
}

// Left while the coins fly, the screen shows the balance as it stands when the player comes back, and follows it.
TEST_F(SellJourney, TheGoldFollowsItsBalanceAgainAfterTheScreenIsLeftMidFlight) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::Sell));
    choose(cardBox(kGreyWolf));
    sell("m_PanelCardSell");
    wait(0.1f);
    back();
    wait(2);
    ASSERT_TRUE(open(ScreenId::Sell));
    constexpr int64_t kGift = 7;
    server().withNewestSession(
        [this](Session& session) { playerOf(sandbox()).earn(session, money_type::Gold, kGift); });
    wait(0.5f);
    expect(kGold, StringUtilEx::formatInt64(gold()));
    EXPECT_FALSE(holdsCard(kGreyWolf));
}

// A card sale whose answer is lost holds no spinner over the page and seeks no reconnect: the page sells the next card.
TEST_F(SellJourney, ASaleWhoseAnswerIsLostHoldsNothingAndTheNextCardGoes) {
    sandbox().messages().loseAnswerOnce<MsgSellCardReq>();
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::Sell));
    choose(cardBox(kGreyWolf));
    sell("m_PanelCardSell");
    EXPECT_FALSE(isShown("PanelProgress"));
    EXPECT_EQ(sandbox().messages().received<MsgSellCardReq>().size(), 1U);

    constexpr float kLongWait = 60;
    wait(kLongWait);
    EXPECT_TRUE(sandbox().messages().received<MsgClientReConnect>().empty());
    EXPECT_FALSE(isShown("PanelProgress"));
    choose(cardBox(kOrcRaider));
    sell("m_PanelCardSell");
    wait(2);
    EXPECT_EQ(sandbox().messages().received<MsgSellCardReq>().size(), 2U);
}

// A card sale that is never answered waits behind nothing. A scroll's sale waits behind the spinner, and an answer
// that the reconnect does not bring either ends in a restart; the sell pages are usable after it.
TEST_F(SellJourney, ASaleThatIsNeverAnsweredLeavesTheSellPagesUsableAfterTheRestart) {
    ASSERT_TRUE(launch());
    sandbox().messages().once([](Session&, const MsgSellCardReq&) {});
    sandbox().messages().once([](Session&, const MsgSellSkillCardReq&) {});
    ASSERT_TRUE(open(ScreenId::Sell));
    choose(cardBox(kGreyWolf));
    sell("m_PanelCardSell");
    EXPECT_FALSE(isShown("PanelProgress"));

    const float limit = static_cast<float>(AwaitedRequest::find(MsgSellSkillCardReq::ID)->timeLimitSeconds);
    ASSERT_TRUE(open(ScreenId::SkillSell));
    choose(cardBox(kScroll, "m_PanelCardSell/m_GridList"));
    sell("m_PanelCardSell");
    EXPECT_TRUE(isShown("PanelProgress"));
    wait(2 * (limit + MsgDelayMgr::kCheckSeconds + 1));
    ASSERT_TRUE(awaitGame());
    dismissBoxes();

    ASSERT_TRUE(open(ScreenId::Sell));
    choose(cardBox(kGreyWolf));
    sell("m_PanelCardSell");
    wait(2);
    EXPECT_FALSE(holdsCard(kGreyWolf));
    EXPECT_EQ(sandbox().messages().received<MsgSellCardReq>().size(), 2U);

    ASSERT_TRUE(open(ScreenId::SkillSell));
    choose(cardBox(kScroll, "m_PanelCardSell/m_GridList"));
    sell("m_PanelCardSell");
    await("MsgBoxReward");
    EXPECT_FALSE(holdsCard(kScroll));
    EXPECT_EQ(sandbox().messages().received<MsgSellSkillCardReq>().size(), 2U);
}

TEST_F(SellJourney, AValuableCardGoesOnlyOnYesAndARefusalKeepsIt) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::Sell));
    choose(cardBox(kDragon));
    sell("m_PanelCardSell");
    await("MsgBoxCommon");
    shot("asked");
    back();
    wait(0.5f);
    EXPECT_TRUE(sandbox().messages().received<MsgSellCardReq>().empty()) << "the back key is no yes";
    EXPECT_FALSE(list(kCards, *this).getSelectChildList().empty());

    const int64_t before = gold();
    sandbox().messages().refuseOnce<MsgSellCardReq, MsgSellCardResult>(PlainResult::Failed);
    sell("m_PanelCardSell");
    tap("MsgBoxCommon/m_BtnYes");
    await("MsgBoxReward");
    expect("MsgBoxReward", "could not be sold");
    dismissBoxes();
    EXPECT_EQ(gold(), before);
    expect(kGold, StringUtilEx::formatInt64(before));
    EXPECT_TRUE(holdsCard(kDragon));
    EXPECT_GE(list(kCards, *this).getChildIndex(kDragon), 0);

    const int worth = HandlerUpgrade::CalSellValue(kDragon);
    choose(cardBox(kDragon));
    // The card tab writes its gold with no thousands separator.
    ASSERT_GE(worth, 1'000);
    EXPECT_EQ(price("m_PanelCardSell"), std::to_string(worth));
    sell("m_PanelCardSell");
    tap("MsgBoxCommon/m_BtnYes");
    wait(2.5f);
    EXPECT_EQ(sandbox().messages().received<MsgSellCardReq>().size(), 2U);
    EXPECT_FALSE(holdsCard(kDragon));
    EXPECT_EQ(gold(), before + worth);
}

TEST_F(SellJourney, TheQuestionsOfAValuableSaleStandWithoutATitle) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::Sell));
    choose(cardBox(kDragon));
    sell("m_PanelCardSell");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    EXPECT_EQ(driver().text("MsgBoxCommon/m_LblTitle"), "") << "the card's question";
    shot("card question");
    back();
    ASSERT_TRUE(awaitGone("MsgBoxCommon"));

    tap("m_TabHeroes");
    wait(0.2f);
    const std::vector<int> sellable = HandlerRole::getInstance()->getSellHero();
    const auto valuable = std::ranges::find_if(
        sellable, [](int hero) { return HandlerUpgrade::needPromptOnSellHero(std::vector<int>{hero}); });
    ASSERT_NE(valuable, sellable.end()) << "the veteran has a hero worth a question to sell";
    choose(heroBox(*valuable));
    sell("m_PanelHeroSell");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    EXPECT_EQ(driver().text("MsgBoxCommon/m_LblTitle"), "") << "the hero's question";
    back();
    ASSERT_TRUE(awaitGone("MsgBoxCommon"));

    // No sample skill card is worth a question: the scroll stands at a level above 9 for the while.
    const SC_CARDINFO_EX* scroll = HandlerRole::getInstance()->getCardInfoByInsId(kScroll);
    ASSERT_NE(scroll, nullptr);
    auto& scrollDef = const_cast<CardConfig::CARD_DEF_tag&>(*CardConfig::getInstance()->getCardDef(scroll->cardDefId));
    const int level = std::exchange(scrollDef.level, 10);
    ASSERT_TRUE(open(ScreenId::SkillSell));
    choose(cardBox(kScroll, "m_PanelCardSell/m_GridList"));
    sell("m_PanelCardSell");
    const bool asked = await("MsgBoxCommon/m_BtnYes");
    const bool titled = !driver().text("MsgBoxCommon/m_LblTitle").empty();
    scrollDef.level = level;
    ASSERT_TRUE(asked);
    EXPECT_FALSE(titled) << "the skill card's question";
    back();
    EXPECT_TRUE(sandbox().messages().received<MsgSellSkillCardReq>().empty());
}

TEST_F(SellJourney, ArtifactsSellForTheGoldOfTheirLevel) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::Sell));
    tap("m_TabArtifacts");
    wait(0.2f);
    constexpr int64_t kOrb = 2; // At level 2, and in no deck
    choose(cardBox(kOrb));
    const int worth = SaleValues::artifactGold(kOrb);
    ASSERT_GT(worth, 0);
    EXPECT_EQ(price("m_PanelCardSell"), std::to_string(worth));
    const int64_t before = gold();
    sell("m_PanelCardSell");
    expect(kGold, std::to_string(before));
    wait(2.5f);
    EXPECT_EQ(gold(), before + worth);
    EXPECT_EQ(list(kCards, *this).getChildIndex(kOrb), -1);
}

// A chosen card that a filter hides stays chosen: the total counts it and the sale takes it with the rest.
TEST_F(SellJourney, ACardThatAFilterHidesStaysInTheSale) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::Sell));
    choose(cardBox(kGreyWolf));
    choose(cardBox(kDragon));
    tap("m_BtnFilter");
    await("MsgBoxFilterMenu");
    tap("MsgBoxFilterMenu/m_TabBarStars/TabButton[4]");
    tap("MsgBoxFilterMenu/m_BtnOK");
    wait(0.5f);
    ASSERT_EQ(list(kCards, *this).getChildIndex(kGreyWolf), -1) << "the filter hides the one-star card";
    EXPECT_EQ(list(kCards, *this).getSelectChildList(), (FastListBase::IdSet{kGreyWolf, kDragon}));
    const int total = HandlerUpgrade::CalSellValue(kGreyWolf) + HandlerUpgrade::CalSellValue(kDragon);
    EXPECT_EQ(price("m_PanelCardSell"), std::to_string(total));

    const int64_t before = gold();
    sell("m_PanelCardSell");
    tap("MsgBoxCommon/m_BtnYes");
    wait(kLandingSeconds);
    const auto sales = sandbox().messages().received<MsgSellCardReq>();
    ASSERT_EQ(sales.size(), 1U);
    EXPECT_THAT(sales[0].cardIds, ElementsAre(kGreyWolf, kDragon));
    EXPECT_FALSE(holdsCard(kGreyWolf) || holdsCard(kDragon));
    EXPECT_EQ(gold(), before + total);
}

// The sell button is not held while a sale's coins fly: a tap sends what is still chosen again, on the card tab as on
// the hero tab.
TEST_F(SellJourney, ATapWhileTheCoinsFlySendsTheChoiceAgain) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::Sell));
    choose(cardBox(kGreyWolf));
    sell("m_PanelCardSell");
    wait(0.3f);
    ASSERT_EQ(list(kCards, *this).getSelectChildList(), FastListBase::IdSet{kGreyWolf}) << "the coins still fly";
    sell("m_PanelCardSell");
    const auto sales = sandbox().messages().received<MsgSellCardReq>();
    ASSERT_EQ(sales.size(), 2U);
    EXPECT_THAT(sales[1].cardIds, ElementsAre(kGreyWolf));
    wait(kLandingSeconds);
    EXPECT_TRUE(list(kCards, *this).getSelectChildList().empty());

    tap("m_TabHeroes");
    wait(0.2f);
    const std::vector<int> sellable = HandlerRole::getInstance()->getSellHero();
    const auto cheap = std::ranges::find_if(
        sellable, [](int hero) { return !HandlerUpgrade::needPromptOnSellHero(std::vector<int>{hero}); });
    ASSERT_NE(cheap, sellable.end());
    choose(heroBox(*cheap));
    sell("m_PanelHeroSell");
    wait(0.3f);
    sell("m_PanelHeroSell");
    const auto heroSales = sandbox().messages().received<MsgHeroSell>();
    ASSERT_EQ(heroSales.size(), 2U);
    EXPECT_THAT(heroSales[1].heroIds, ElementsAre(*cheap));
    wait(kLandingSeconds);
}

// An artifact sale that the server turns down tells why and raises no sale's end: what was chosen stays chosen.
TEST_F(SellJourney, ARefusedArtifactSaleKeepsTheChoice) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::Sell));
    tap("m_TabArtifacts");
    wait(0.2f);
    constexpr int64_t kOrb = 2;
    choose(cardBox(kOrb));
    sandbox().messages().refuseOnce<MsgArtifactSell, MsgArtifactSellRes>(E_ArtifactRes::Failed);
    sell("m_PanelCardSell");
    wait(0.5f);
    EXPECT_TRUE(isShown("MsgBoxReward"));
    dismissBoxes();
    wait(kLandingSeconds);
    EXPECT_EQ(list(kCards, *this).getSelectChildList(), FastListBase::IdSet{kOrb});
    EXPECT_EQ(price("m_PanelCardSell"), std::to_string(SaleValues::artifactGold(kOrb)));
}

// The coins of a card sale fly whichever tab is shown when its answer comes: on the gem tab, the gold that shows
// there counts up from before the sale.
TEST_F(SellJourney, ACardSalesCoinsFlyOnAnotherTab) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::Sell));
    choose(cardBox(kGreyWolf));
    const int worth = HandlerUpgrade::CalSellValue(kGreyWolf);
    tap("m_TabGems");
    wait(0.2f);
    sandbox().messages().push(MsgSellCardResult());
    wait(0.2f);
    shot("coins on the gem tab");
    expect(kGold, std::to_string(gold() - worth));
    wait(kLandingSeconds);
    expect(kGold, StringUtilEx::formatInt64(gold()));
    tap("m_TabCards");
    wait(0.2f);
    EXPECT_TRUE(list(kCards, *this).getSelectChildList().empty());
}

TEST_F(SellJourney, SellsTwoHundredAndFiftyGemsInThreePartsAndOnlyOnce) {
    const std::optional<int> sum = chooseEveryGem(kManyGems);
    ASSERT_TRUE(sum);
    const int total = *sum;
    ASSERT_EQ(list(kGems, *this).getSelectChildList().size(), static_cast<size_t>(kManyGems));
    EXPECT_EQ(price("m_PanelGemSell"), StringUtilEx::formatInt(total));

    const int64_t before = gold();
    sell("m_PanelGemSell");
    sell("m_PanelGemSell");
    shot("flying");
    wait(2.5f);
    std::vector<std::pair<BatchMarker, size_t>> parts;
    for (const MsgSellGemReq& part : sandbox().messages().received<MsgSellGemReq>())
        parts.emplace_back(part.batchPart, part.gemIds.size());
    EXPECT_THAT(parts, ElementsAre(std::pair(BatchMarker::First, 100U), std::pair(BatchMarker::Middle, 100U),
                                   std::pair(BatchMarker::Last, 50U)));
    EXPECT_EQ(gold(), before + total);
    expect(kGold, StringUtilEx::formatInt64(before + total));
    EXPECT_EQ(list(kGems, *this).getChildNum(), 0);
    EXPECT_TRUE(list(kGems, *this).getSelectChildList().empty());
}

// A server may answer every part of a gem sale, not only the last: the sale still ends once, on the right balance,
// and its coins fly once, so the gold counts up without falling back.
TEST_F(SellJourney, AGemSaleWhosePartsAreEachAnsweredEndsOnTheRightBalance) {
    const std::optional<int> sum = chooseEveryGem(kManyGems);
    ASSERT_TRUE(sum);
    const int total = *sum;
    const int64_t before = gold();
    sell("m_PanelGemSell");
    // The answers of the first two parts, heard while the last one's coins fly.
    sandbox().messages().push(MsgSellGemResult());
    sandbox().messages().push(MsgSellGemResult());
    const std::vector<int64_t> counted = countedGold(before);
    EXPECT_TRUE(std::ranges::is_sorted(counted)) << testing::PrintToString(counted);
    EXPECT_EQ(gold(), before + total);
    expect(kGold, StringUtilEx::formatInt64(before + total));
    EXPECT_EQ(list(kGems, *this).getChildNum(), 0);
    EXPECT_TRUE(list(kGems, *this).getSelectChildList().empty());
}

// A gem sale that the server turns down tells why and ends nothing: the gems stay chosen, no coins fly, and the button
// sends nothing more until the screen is entered again. The same holds for a sale that went through but was heard on
// another tab.
TEST_F(SellJourney, AGemSaleRefusedOrHeardOnAnotherTabHoldsTheButtonUntilTheNextVisit) {
    fillGemBag(3);
    ASSERT_TRUE(launch());
    int heard = 0;
    IEventDispatcher listener;
    Subscriptions listening{listener};
    listening.listen(*HandlerRole::getInstance(), HandlerRoleEvent::GEM_SELL_UPDATE, [&heard] { ++heard; });
    const auto toGems = [this] {
        tap("m_TabGems");
        wait(0.2f);
    };
    struct Answer {
        const char* name;
        bool refused;
    };
    for (const Answer answer : {Answer{"refused", true}, Answer{"heard on the hero tab", false}}) {
        SCOPED_TRACE(answer.name);
        ASSERT_TRUE(open(ScreenId::Sell));
        toGems();
        const int first = static_cast<int>(list(kGems, *this).getChildList().front());
        choose(gemBox(first));
        const size_t sent = sandbox().messages().received<MsgSellGemReq>().size();
        const int heardBefore = heard;
        if (answer.refused) {
            sandbox().messages().refuseOnce<MsgSellGemReq, MsgSellGemResult>(PlainResult::Failed);
            sell("m_PanelGemSell");
            await("MsgBoxCommon");
            dismissBoxes();
            EXPECT_EQ(heard, heardBefore) << "a refusal is no sale";
        } else {
            // The answer comes while the heroes are shown; the tab is changed from under the waiting spinner.
            sandbox().messages().once([](Session&, const MsgSellGemReq&) {});
            sell("m_PanelGemSell");
            dynamic_cast<TabBar*>(driver().find("m_TbrSell"))->selectTab(static_cast<int>(SellTab::Heroes));
            sandbox().messages().push(MsgSellGemResult());
            wait(0.5f);
            EXPECT_EQ(heard, heardBefore + 1);
            toGems();
        }
        const int64_t shown = gold();
        wait(kLandingSeconds);
        expect(kGold, StringUtilEx::formatInt64(shown));
        EXPECT_EQ(list(kGems, *this).getSelectChildList(), FastListBase::IdSet{first});
        EXPECT_EQ(price("m_PanelGemSell"), StringUtilEx::formatInt(SaleValues::gemGold(first)));
        sell("m_PanelGemSell");
        wait(0.5f);
        EXPECT_EQ(sandbox().messages().received<MsgSellGemReq>().size(), sent + 1) << "the sale still waits";
        back();
        wait(0.5f);
    }

    // Entered again, the screen sells.
    ASSERT_TRUE(open(ScreenId::Sell));
    toGems();
    const int first = static_cast<int>(list(kGems, *this).getChildList().front());
    const int64_t before = gold();
    const int worth = SaleValues::gemGold(first);
    choose(gemBox(first));
    sell("m_PanelGemSell");
    wait(kLandingSeconds);
    EXPECT_EQ(HandlerGem::getInstance()->getGem(first), nullptr);
    EXPECT_EQ(gold(), before + worth);
    EXPECT_TRUE(list(kGems, *this).getSelectChildList().empty());
}

// While a gem sale's answer is awaited no spinner stands over the screen; the answer lets the next sale go.
TEST_F(SellJourney, AnAwaitedGemSaleHoldsNoSpinnerAndItsAnswerLetsTheNextGo) {
    fillGemBag(3);
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::Sell));
    tap("m_TabGems");
    wait(0.2f);
    const int first = static_cast<int>(list(kGems, *this).getChildList().front());
    sandbox().messages().once([](Session&, const MsgSellGemReq&) {});
    choose(gemBox(first));
    sell("m_PanelGemSell");
    EXPECT_FALSE(isShown("PanelProgress"));
    EXPECT_EQ(sandbox().messages().received<MsgSellGemReq>().size(), 1U);
    sandbox().messages().push(MsgSellGemResult());
    wait(2.5f);
    EXPECT_FALSE(isShown("PanelProgress"));
    EXPECT_TRUE(list(kGems, *this).getSelectChildList().empty());

    const int64_t before = gold();
    const int worth = SaleValues::gemGold(first);
    choose(gemBox(first));
    sell("m_PanelGemSell");
    wait(2.5f);
    EXPECT_EQ(sandbox().messages().received<MsgSellGemReq>().size(), 2U);
    EXPECT_EQ(HandlerGem::getInstance()->getGem(first), nullptr);
    EXPECT_EQ(gold(), before + worth);
}

// While a star filters the gems, a line with their count stands in the list's content, past its rows, and scrolls with
// them; with any star it is gone, and it comes back with the next star.
TEST_F(SellJourney, AStarFilterCountsItsGemsInTheListsContent) {
    fillGemBag(3);
    ASSERT_TRUE(launch());
    const Gem* ruby = HandlerGem::getInstance()->getGem(HandlerGem::getInstance()->getGemBag().rbegin()->first);
    ASSERT_TRUE(ruby && ruby->type);
    const int rubyStar = ruby->type->m_iStar - 1;
    constexpr int kAnyStar = static_cast<int>(GameDefine::GEM_STARS::All);
    for (const int star : {rubyStar, kAnyStar, rubyStar}) {
        SCOPED_TRACE(star);
        GemFilters::set(kSellFilterKind, star, 0);
        ASSERT_TRUE(open(ScreenId::Sell));
        tap("m_TabGems");
        wait(0.2f);
        auto& grid = dynamic_cast<FastScroll&>(*driver().find(kGems));
        const auto line = std::ranges::find(grid.getChildren(), "m_LblFilter", &IWindow::getId);
        const float rows = grid.adjustContentSize(list(kGems, *this).getChildNum()).y;
        if (star == kAnyStar) {
            EXPECT_EQ(line, grid.getChildren().end());
            EXPECT_EQ(driver().find("m_PanelGemSell/m_LblFilter"), nullptr);
            EXPECT_EQ(grid.getContentSize().y, rows);
        } else {
            ASSERT_NE(line, grid.getChildren().end());
            const IWindow& label = **line;
            EXPECT_EQ(line + 1, grid.getChildren().end()) << "the line comes after the gems";
            EXPECT_TRUE(label.isVisible());
            EXPECT_EQ(dynamic_cast<const RichLabel&>(label).getText(), "3 gems of this star");
            EXPECT_EQ(grid.getContentSize().y, rows + label.getSize().y);
            EXPECT_EQ(label.getPosition(), Vector3(0, grid.getContentSize().y - label.getSize().y, 0));
        }
        back();
        wait(0.5f);
    }
}

TEST_F(SellJourney, SellsAHeroForHonourAfterARefusalThatTellsNothing) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::Sell));
    tap("m_TabHeroes");
    wait(0.2f);
    EXPECT_TRUE(isShown("m_PanelHonor"));
    EXPECT_FALSE(isShown("m_PanelCoin"));
    const std::vector<int> sellable = HandlerRole::getInstance()->getSellHero();
    ASSERT_FALSE(sellable.empty());
    const int hero = sellable.back();
    const int worth = SaleValues::CalSellPrice(hero);
    ASSERT_GT(worth, 0);
    choose(heroBox(hero));
    EXPECT_EQ(price("m_PanelHeroSell"), StringUtilEx::formatInt(worth));

    const int64_t before = honour();
    // The answer carries values that the client does not read: a sale that the server turned down sold nothing, and
    // the honour counts up to where it stood, with no notice.
    sandbox().messages().once([](Session& session, const MsgHeroSell&) {
        MsgHeroSellRes answer;
        answer.unused2 = 1;
        answer.unused3 = 1;
        session.send(answer);
    });
    sell("m_PanelHeroSell");
    if (isShown("MsgBoxCommon/m_BtnYes"))
        tap("MsgBoxCommon/m_BtnYes");
    wait(2.5f);
    EXPECT_FALSE(isShown("MsgBoxReward"));
    expect("m_PanelHonor/m_LblHonor", StringUtilEx::formatInt64(before));
    EXPECT_EQ(honour(), before);
    EXPECT_NE(HandlerRole::getInstance()->getHeroInfoByInsId(hero), nullptr);

    choose(heroBox(hero));
    sell("m_PanelHeroSell");
    if (isShown("MsgBoxCommon/m_BtnYes"))
        tap("MsgBoxCommon/m_BtnYes");
    wait(0.2f);
    expect("m_PanelHonor/m_LblHonor", std::to_string(before));
    wait(2.5f);
    EXPECT_EQ(honour(), before + worth);
    expect("m_PanelHonor/m_LblHonor", StringUtilEx::formatInt64(before + worth));
    EXPECT_EQ(HandlerRole::getInstance()->getHeroInfoByInsId(hero), nullptr);
}

TEST_F(SellJourney, TheBoxThatChoosesAnItemLeavesItsStarsWhole) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::Sell));
    EXPECT_THAT(marksUnderItsBox(cardBox(kDragon)), IsEmpty());
    tap("m_TabHeroes");
    wait(0.3f);
    EXPECT_THAT(marksUnderItsBox(formatText("#0/ButtonHeroHead[0]/m_SelectAll", kHeroes)), IsEmpty());
}

TEST_F(SellJourney, SkillCardsBecomePointsAfterASaleThatKeepsThem) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::SkillSell));
    constexpr char kSkillCards[] = "m_PanelCardSell/m_GridList";
    choose(cardBox(kScroll, kSkillCards));
    const int points = SaleValues::calCardScore(kScroll);

    // A sale that the server does not carry out is told by its points alone: the answer's first word is not read.
    sandbox().messages().once([](Session& session, const MsgSellSkillCardReq&) {
        MsgSellSkillCardRes answer;
        answer.unused = 1;
        session.send(answer);
    });
    sell("m_PanelCardSell");
    wait(0.5f);
    shot("kept");
    EXPECT_THAT(dismissNotices(), testing::ElementsAre(testing::HasSubstr("x0")));
    EXPECT_TRUE(holdsCard(kScroll));

    const int64_t before = HandlerRole::getInstance()->getBalance(money_type::SkillScore);
    choose(cardBox(kScroll, kSkillCards));
    sell("m_PanelCardSell");
    await("MsgBoxReward");
    shot("points");
    expect("MsgBoxReward", formatText("x#0", points));
    dismissBoxes();
    EXPECT_EQ(sandbox().messages().received<MsgSellSkillCardReq>().size(), 2U);
    EXPECT_FALSE(holdsCard(kScroll));
    EXPECT_EQ(HandlerRole::getInstance()->getBalance(money_type::SkillScore), before + points);
}

// A result that no tap of this visit asked for is a sale's result all the same: its points show, and the choice goes.
TEST_F(SellJourney, ASkillSaleResultThatComesUnaskedShowsItsPoints) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::SkillSell));
    constexpr char kSkillCards[] = "m_PanelCardSell/m_GridList";
    choose(cardBox(kScroll, kSkillCards));
    MsgSellSkillCardRes result;
    result.amount = 5;
    sandbox().messages().push(result);
    dismissNotice("x5");
    EXPECT_TRUE(list(kSkillCards, *this).getSelectChildList().empty());
}

TEST_F(SellJourney, SkillCardsStayChosenUnderAnotherScreenAndNotOnTheNextVisit) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::SkillSell));
    constexpr char kSkillCards[] = "m_PanelCardSell/m_GridList";
    choose(cardBox(kScroll, kSkillCards));
    ASSERT_TRUE(open(ScreenId::CardsInfo));
    ScreenMgr::getInstance()->popScreen();
    ASSERT_TRUE(awaitScreen(ScreenId::SkillSell));
    EXPECT_EQ(list(kSkillCards, *this).getSelectChildList(), FastListBase::IdSet{kScroll});

    ScreenMgr::getInstance()->popScreen();
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    ASSERT_TRUE(open(ScreenId::SkillSell));
    EXPECT_TRUE(list(kSkillCards, *this).getSelectChildList().empty());

    // A restart empties the stack of screens without the page leaving it first.
    choose(cardBox(kScroll, kSkillCards));
    ASSERT_TRUE(open(ScreenId::CardsInfo));
    IApplication::getInstance()->restartGame({});
    ASSERT_TRUE(awaitGame());
    ASSERT_TRUE(open(ScreenId::SkillSell));
    EXPECT_TRUE(list(kSkillCards, *this).getSelectChildList().empty());
}

// The piece plunder's defence is the player's own hero and cards: while it defends, neither the sell pages nor the
// hero split page offer them.
TEST_F(SellJourney, WhatDefendsThePlayersPiecesIsOfferedNowhere) {
    ASSERT_TRUE(launch());
    HandlerRole& role = *HandlerRole::getInstance();
    const std::vector<int> heroes = role.getSellHero();
    ASSERT_FALSE(heroes.empty());
    const int defender = heroes.back();
    ASSERT_TRUE(HandlerLootPiece::getInstance()->setMyDefendGroup(defender, {kGreyWolf}));
    ASSERT_TRUE(driver().awaitThat("the new defence",
                                   [&] { return HandlerLootPiece::getInstance()->getDefendHero() == defender; }));

    ASSERT_TRUE(open(ScreenId::Sell));
    EXPECT_THAT(list(kCards, *this).getChildList(), testing::Not(testing::Contains(kGreyWolf)));
    tap("m_TabHeroes");
    wait(0.2f);
    EXPECT_THAT(list(kHeroes, *this).getChildList(), testing::Not(testing::Contains(defender)));
    EXPECT_FALSE(list(kHeroes, *this).getChildList().empty());

    ASSERT_TRUE(open(ScreenId::CardPiece));
    tap("m_TabSplit");
    wait(0.2f);
    EXPECT_THAT(list("m_PanelBreak/m_FastScroll", *this).getChildList(), testing::Not(testing::Contains(defender)));
}

// Coins still fly for a sale when the player goes to another card tab, or leaves and comes back; wherever they land,
// the landing empties the selection, what the player has chosen since too, and refills the list.
TEST_F(SellJourney, CoinsOfAnEarlierSaleLandingEmptyTheNextChoiceAndRefillTheList) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::Sell));
    const auto sellThenChoose = [this](int sold, const std::function<void()>& goElsewhere, int64_t chosen) {
        choose(cardBox(sold));
        sell("m_PanelCardSell");
        goElsewhere();
        choose(cardBox(chosen));
        ASSERT_EQ(list(kCards, *this).getSelectChildList(), FastListBase::IdSet{chosen});
        wait(3);
        EXPECT_TRUE(list(kCards, *this).getSelectChildList().empty());
        EXPECT_TRUE(list(kCards, *this).getChildIndex(chosen) >= 0);
        EXPECT_LT(list(kCards, *this).getChildIndex(sold), 0) << "the sold card is gone from the refilled list";
    };
    constexpr int64_t kOrb = 2;
    sellThenChoose(
        kGreyWolf,
        [this] {
            tap("m_TabArtifacts");
            wait(0.2f);
        },
        kOrb);
    tap("m_TabCards");
    wait(0.2f);
    sellThenChoose(
        kOrcRaider,
        [this] {
            back();
            ASSERT_TRUE(open(ScreenId::Sell));
        },
        kDragon);
}

// A sale made while the coins of a sale the player turned away from still fly: the newer coins count the label alone,
// so it never falls back, and it follows the balance once they have landed.
TEST_F(SellJourney, ASaleMadeWhileAnEarlierSalesCoinsFlyCountsTheGoldUpOnce) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::Sell));
    const int64_t before = gold();
    const int total = HandlerUpgrade::CalSellValue(kGreyWolf) + HandlerUpgrade::CalSellValue(kOrcRaider);
    choose(cardBox(kGreyWolf));
    sell("m_PanelCardSell");
    wait(0.1f);
    tap("m_TabArtifacts");
    wait(0.1f);
    tap("m_TabCards");
    wait(0.1f);
    choose(cardBox(kOrcRaider));
    sell("m_PanelCardSell");
    const std::vector<int64_t> counted = countedGold(before, kLandingSeconds + 1);
    EXPECT_TRUE(std::ranges::is_sorted(counted)) << testing::PrintToString(counted);
    EXPECT_EQ(gold(), before + total);
    expect(kGold, StringUtilEx::formatInt64(gold()));
}

// Each accepted answer of a card sale sends its coins, even one heard while the coins of the last still fly: the
// label counts up from the sale's worth below the balance again.
TEST_F(SellJourney, AnAnswerHeardWhileCoinsFlySendsCoinsOfItsOwn) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::Sell));
    const int64_t before = gold();
    choose(cardBox(kGreyWolf));
    sell("m_PanelCardSell");
    wait(0.2f);
    ASSERT_GT(gold(), before);
    std::vector<int64_t> first{before};
    for (float played = 0; played < kLandingSeconds && first.size() < 2; played += kFrameSeconds)
        first = countedGold(before, kFrameSeconds);
    ASSERT_GT(first.back(), before) << "the first coins count up";
    ASSERT_LT(first.back(), gold()) << "and are still counting";
    server().withNewestSession([](Session& session) { session.send(MsgSellCardResult{}); });
    const std::vector<int64_t> second = countedGold(first.back(), kLandingSeconds + 1);
    EXPECT_THAT(second, testing::Contains(testing::Lt(first.back()))) << testing::PrintToString(second);
    EXPECT_EQ(second.back(), gold());
}

} // namespace
} // namespace qf
