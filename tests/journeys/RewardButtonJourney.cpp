#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/cards/view/ButtonReward.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/view/MoneyButton.h"
#include "game/hero/model/HeroData.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/WindowState.h"
#include "gui/layout/UiParser.h"
#include "gui/style/ColorStyle.h"
#include "protocol/messages/Fund.h"
#include "sandbox/server/Sandbox.h"
#include "tests/journeys/CardButtons.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"

namespace qf {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr int kCard = 101;
constexpr int kHero = 801;
/// The sandbox's fund holds a draw of three cards under this id.
constexpr int kFundDraw = 900;

class RewardButtonJourney : public JourneyTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(launch());
        button = coverScreen().addChild(createFromLayout<ButtonReward>("ui/common/button_reward.ui"));
        button->setId("Prize");
        button->setPosition(400, 200, 0);
        button->registerEvent(ButtonEvent::BUTTON_CLICKED, &owner, [this] { ++heard; });
    }

    std::string tipOf(const char* child) { return button->bind<IWindow>(child)->getTip(); }

    ButtonReward* button = nullptr;
    IEventDispatcher owner;
    int heard = 0;
};

TEST_F(RewardButtonJourney, ACardOpensItsViewUnlessItsOwnerHearsThePress) {
    button->setData({.type = ERewardItemType::Card, .count = 2, .id = kCard});
    tap("Prize/m_BtnCardHead");
    ASSERT_TRUE(await("MsgBoxCardView"));
    EXPECT_EQ(heard, 0);
    tap("MsgBoxCardView/m_BtnClose");
    awaitGone("MsgBoxCardView");

    button->setData({.type = ERewardItemType::Card, .count = 2, .id = kCard, .notify = true});
    tap("Prize/m_BtnCardHead");
    wait(0.2f);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(isShown("MsgBoxCardView"));
}

TEST_F(RewardButtonJourney, AHeroOpensItsViewAndIsTheOneShown) {
    HeroData hero;
    ASSERT_TRUE(hero.initWithHeroDefId(kHero, 1));
    button->setData(hero, {.count = 1});
    EXPECT_EQ(button->getHeroData()->m_nDefId, kHero);
    EXPECT_EQ(button->getData().type, ERewardItemType::Hero);
    tap("Prize/m_BtnHeroHead");
    ASSERT_TRUE(await("MsgBoxHeroView"));
    EXPECT_EQ(heard, 0);
}

// The card or hero asked for is the one on the head for the kinds shown there and the one on the piece for every
// other kind, so a reward of another kind answers with the piece shown last.
TEST_F(RewardButtonJourney, TheCardOrHeroAskedForIsTheOneOnTheButtonOfItsKind) {
    using enum ERewardItemType;
    constexpr int kOtherCard = kCard + 1;
    constexpr int kOtherHero = kHero + 1;
    const struct {
        RewardData reward;
        int card;
        int hero;
    } steps[] = {
        {{.type = CardPiece, .count = 1, .id = kCard}, kCard, 0},
        {{.type = HeroPiece, .count = 1, .id = kHero}, kCard, kHero},
        {{.type = CardVariant, .count = 1, .id = kOtherCard}, kOtherCard, kHero},
        {{.type = HeroVariant, .count = 1, .id = kOtherHero}, kCard, kOtherHero},
        {{.type = Gold, .count = 1}, kCard, kHero},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(static_cast<int>(step.reward.type));
        button->setData(step.reward);
        ASSERT_NE(button->getCardData(), nullptr);
        ASSERT_NE(button->getHeroData(), nullptr);
        EXPECT_EQ(button->getCardData()->m_iDefID, step.card);
        EXPECT_EQ(button->getHeroData()->m_nDefId, step.hero);
    }
}

// Until a reward is shown the faces stay as laid out: the overlays are hidden only as a pair, with the plate and the
// border.
TEST_F(RewardButtonJourney, AttachingLeavesTheFacesAsLaidOut) {
    constexpr const char* kLayout = "ui/common/button_reward_one_overlay.ui";
    constexpr uint32_t kHidden = kDefaultWindowState & ~WINDOW_STATE_VISIBLE;
    const MemoryFiles files{{kLayout, formatText(R"(<Panel width="72" height="72">
        <Button id="m_BtnComon" width="96" height="96" window_state="#0">
            <Picture id="m_PicQuality" width="96" height="96" look="image"/>
            <Picture id="m_PicIcon" width="72" height="72" look="icon"/>
        </Button>
        <Button id="m_BtnCardHead" implement_class="ButtonCardHead" width="96" height="96">
            <PictureMask id="m_PicCard" implement_class="PictureCard" look="card_face"/>
        </Button>
        <Picture id="m_PicBorder" width="86" height="86"/>
    </Panel>)",
                                                 kHidden)}};
    const auto laidOut = createFromLayout<ButtonReward>(kLayout);
    ASSERT_NE(laidOut, nullptr);
    EXPECT_FALSE(laidOut->bind<IWindow>("m_BtnComon")->isVisible());
    EXPECT_TRUE(laidOut->bind<IWindow>("m_BtnComon/m_PicQuality")->isVisible());
    EXPECT_TRUE(laidOut->bind<IWindow>("m_BtnCardHead")->isVisible());
    EXPECT_FALSE(laidOut->bind<IWindow>("m_PicBorder")->isVisible());

    // The shared layout starts with only its common button standing.
    EXPECT_TRUE(isShown("Prize/m_BtnComon"));
    for (const char* face : {"m_BtnCardHead", "m_BtnCardPiece", "m_BtnHeroHead", "m_BtnHeroPiece"})
        EXPECT_FALSE(isShown(std::string("Prize/") + face)) << face;
}

// A hero reward whose hero is not known still stands on the hero head, which then shows no hero; so does a hero piece
// of an unknown hero on the piece button. A press on it opens the hero's view, which says that nothing is known of
// the hero. Only a piece without a hero at all is shown as any hero piece, on the common button.
TEST_F(RewardButtonJourney, AHeroRewardWithoutAKnownHeroStandsOnAnEmptyHead) {
    using enum ERewardItemType;
    constexpr int kNoSuchHero = 999999;
    const struct {
        ERewardItemType type;
        int id;
        const char* face;
    } cases[] = {
        {Hero, 0, "m_BtnHeroHead"},
        {Hero, kNoSuchHero, "m_BtnHeroHead"},
        {HeroVariant, 0, "m_BtnHeroHead"},
        {HeroVariant, kNoSuchHero, "m_BtnHeroHead"},
        {HeroPiece, kNoSuchHero, "m_BtnHeroPiece"},
    };
    for (const auto& reward : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(reward.type) << " " << reward.id);
        const std::string face = std::string("Prize/") + reward.face;
        button->setData({.type = reward.type, .count = 1, .id = reward.id});
        ASSERT_TRUE(isShown(face));
        EXPECT_FALSE(isShown("Prize/m_BtnComon"));
        EXPECT_EQ(button->getHeroData()->m_nDefId, 0);
        tap(face);
        EXPECT_TRUE(expect("m_LblMessage", "Nothing is known of this hero."));
        EXPECT_FALSE(isShown("MsgBoxHeroView"));
        dismissBoxes();
    }
    EXPECT_EQ(heard, 0);

    button->setData({.type = HeroPiece, .count = 1, .id = 0});
    EXPECT_TRUE(isShown("Prize/m_BtnComon"));
    EXPECT_FALSE(isShown("Prize/m_BtnHeroPiece"));
    EXPECT_EQ(tipOf("m_BtnComon"), tr("ying xiong sui pian"));
}

// A card or artifact reward whose card is not known still stands on the card head, which then shows no card; a press
// on it says that the card cannot be shown. Only a reward without any card, and a piece of an unknown card, are shown
// on the common button.
TEST_F(RewardButtonJourney, ACardRewardWithoutAKnownCardStandsOnAnEmptyHead) {
    using enum ERewardItemType;
    constexpr int kNoSuchCard = 999999;
    for (const ERewardItemType type : {Card, CardVariant, Artifact}) {
        SCOPED_TRACE(static_cast<int>(type));
        button->setData({.type = type, .count = 1, .id = kNoSuchCard, .text = "A prize"});
        ASSERT_TRUE(isShown("Prize/m_BtnCardHead"));
        EXPECT_FALSE(isShown("Prize/m_BtnComon"));
        EXPECT_EQ(tipOf("m_BtnCardHead"), "A prize");
        EXPECT_EQ(button->getCardData()->m_iDefID, 0);
        tap("Prize/m_BtnCardHead");
        EXPECT_TRUE(expect("m_LblMessage", tr("MSGBOX_CARD_VIEW_INFO_ERROR")));
        EXPECT_FALSE(isShown("MsgBoxCardView"));
        dismissBoxes();
    }
    EXPECT_EQ(heard, 0);

    for (const RewardData& reward : {RewardData{.type = Artifact, .count = 1, .id = 0},
                                     RewardData{.type = CardPiece, .count = 1, .id = kNoSuchCard},
                                     RewardData{.type = ArtifactPiece, .count = 1, .id = kNoSuchCard}}) {
        SCOPED_TRACE(static_cast<int>(reward.type));
        button->setData(reward);
        EXPECT_TRUE(isShown("Prize/m_BtnComon"));
        EXPECT_FALSE(isShown("Prize/m_BtnCardHead"));
        EXPECT_FALSE(isShown("Prize/m_BtnCardPiece"));
    }
}

TEST_F(RewardButtonJourney, APreviewableCardPackAsksForItsCardsThenShowsThem) {
    // Without a grade the pack only tells its owner.
    button->setData({.type = ERewardItemType::GiftBox, .count = 1, .id = kFundDraw, .notify = true});
    tap("Prize/m_BtnComon");
    wait(0.2f);
    EXPECT_EQ(heard, 1);
    EXPECT_THAT(server().received<MsgZaruvFundDropDescInfoReq>(), IsEmpty());
    EXPECT_FALSE(isShown("MsgBoxCardPackPreview"));

    button->setData({.type = ERewardItemType::GiftBox, .count = 1, .id = kFundDraw, .extra = 1, .notify = true});
    tap("Prize/m_BtnComon");
    wait(0.2f);
    ASSERT_THAT(server().received<MsgZaruvFundDropDescInfoReq>(), SizeIs(1));
    EXPECT_EQ(server().received<MsgZaruvFundDropDescInfoReq>().back().packId, kFundDraw);
    EXPECT_EQ(heard, 2);
    // The fund shows the cards as they come; after that they are at hand.
    ASSERT_TRUE(await("MsgBoxCardPackPreview"));
    tap("MsgBoxCardPackPreview/m_BtnClose");
    awaitGone("MsgBoxCardPackPreview");
    tap("Prize/m_BtnComon");
    ASSERT_TRUE(await("MsgBoxCardPackPreview"));
    EXPECT_EQ(driver().find("MsgBoxCardPackPreview/m_GridList")->getChildCount(), 3);
    wait(0.2f);
    EXPECT_THAT(server().received<MsgZaruvFundDropDescInfoReq>(), SizeIs(1));
    EXPECT_EQ(heard, 3);
}

TEST_F(RewardButtonJourney, TipsFollowTheKindAndTheRecordsText) {
    using enum ERewardItemType;
    struct Case {
        RewardData reward;
        const char* child;
        std::string tip;
    };
    const Case cases[] = {
        {{.type = Gold}, "m_BtnComon", tr("da liang gold,yong yu qiang hua shui cong")},
        {{.type = Gold, .text = "From the chest"}, "m_BtnComon", "From the chest"},
        {{.type = Vip, .count = 3, .text = "ignored"}, "m_BtnComon", tr("Star")},
        {{.type = Card, .id = kCard, .text = "A card"}, "m_BtnCardHead", "A card"},
        {{.type = Card, .id = 0}, "m_BtnComon", tr("shui cong ka pai")},
        {{.type = Nothing}, "m_BtnComon", tr("undefineType #0")},
        {{.type = Nothing, .count = 4}, "m_BtnComon", tr("undefineType #0:#1", 5, 4)},
    };
    for (const Case& each : cases) {
        button->setData(each.reward);
        EXPECT_TRUE(button->bind<IWindow>(each.child)->isVisible()) << static_cast<int>(each.reward.type);
        EXPECT_EQ(tipOf(each.child), each.tip) << static_cast<int>(each.reward.type);
    }
}

// A special card or hero stands for one that the server chooses as it gives it: it names itself whatever the reward
// says, and a press opens no view, as the card or hero it will be is not known yet.
TEST_F(RewardButtonJourney, ASpecialCardOrHeroNamesItselfAndOpensNoView) {
    using enum ERewardItemType;
    const struct {
        RewardData reward;
        const char* child;
        const char* name;
    } cases[] = {
        {{.type = Card, .id = 9001, .text = "A card"}, "m_BtnCardHead", "Any 3-Star Card"},
        {{.type = CardPiece, .id = 9002, .text = "Its pieces"}, "m_BtnCardPiece", "Any 4-Star Card"},
        {{.type = CardVariant, .id = 9003}, "m_BtnCardHead", "Any 5-Star Card"},
        {{.type = Hero, .id = 43100, .text = "A hero"}, "m_BtnHeroHead", "Any 3-Star Hero"},
        {{.type = HeroPiece, .id = 44100, .text = "Its pieces"}, "m_BtnHeroPiece", "Any 4-Star Hero"},
        {{.type = HeroVariant, .id = 45100}, "m_BtnHeroHead", "Any 5-Star Hero"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.reward.id);
        button->setData(each.reward);
        const std::string face = std::string("Prize/") + each.child;
        ASSERT_TRUE(isShown(face));
        if (std::string_view(each.child).find("Hero") != std::string_view::npos) {
            ASSERT_NE(button->getHeroData(), nullptr);
            EXPECT_TRUE(button->getHeroData()->isSpecialHero());
        } else {
            EXPECT_TRUE(button->getCardData()->isSpecialCard());
        }
        EXPECT_EQ(tipOf(each.child), each.name);
        tap(face);
        wait(0.3f);
        EXPECT_FALSE(isShown("MsgBoxCardView"));
        EXPECT_FALSE(isShown("MsgBoxHeroView"));
    }
    EXPECT_EQ(heard, 0);
}

TEST_F(RewardButtonJourney, APriceShowsItsAmountItsDiscountAndWhetherItCanBePaid) {
    HandlerRole& role = *HandlerRole::getInstance();
    const Guard restore([&role, old = role.getBalance(money_type::Cash)] { role.setBalance(money_type::Cash, old); });
    role.setBalance(money_type::Cash, 100);
    const auto price = createFromLayout<MoneyButton>("ui/common/money_button.ui");
    const auto& number = *price->bind<RichLabel>("m_LbNum");
    const auto& badge = *price->bind<IWindow>("m_PicDiscount");
    const auto colour = [&number] { return number.getTextColorStyle()->getId(); };
    const std::string usual = colour();

    price->setNum(0, EShopMoney::Cash);
    EXPECT_FALSE(number.isVisible());
    EXPECT_FALSE(price->bind<IWindow>("m_PicMoneyType")->isVisible());
    price->setNum(0, EShopMoney::Cash, {.forceVisible = true});
    EXPECT_TRUE(number.isVisible());
    EXPECT_EQ(number.getText(), "X0");

    price->setNum(250, EShopMoney::Cash, {.discountPercent = 80});
    EXPECT_EQ(colour(), "cs_RedColor");
    EXPECT_TRUE(badge.isVisible());
    EXPECT_EQ(price->bind<RichLabel>("m_PicDiscount/m_LblDiscount")->getText(), "200");
    for (const int percent : {100, -1}) {
        price->setNum(250, EShopMoney::Cash, {.discountPercent = percent});
        EXPECT_FALSE(badge.isVisible()) << percent;
    }
    // Neither of these is a balance of the player's.
    for (const EShopMoney money : {EShopMoney::None, EShopMoney::GuildFunds}) {
        price->setNum(250, money);
        EXPECT_EQ(colour(), usual);
        EXPECT_TRUE(price->checkMoneyIsEnough());
    }
    price->setNum(100, EShopMoney::Cash);
    EXPECT_EQ(colour(), usual);
}

} // namespace
} // namespace qf
