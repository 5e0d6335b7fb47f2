/*
 * Drives the game's shared widgets inside a launched game and checks what they show, where they
 * stand and when their actions end. The fixture launches the game, opens the small card view and
 * hangs one test panel on the cover screen; many tests then look up their widget in that panel by
 * name. Values reach the widgets in two ways: a balance written into the role, or a message pushed
 * by the sandbox server. Most checks come after a wait, because events, messages and animations
 * need frames to take effect.
 */
#include "base/StringBuilder.h"
#include "game/common/view/ActionGoldFlyTo.h"
#include "game/common/view/DataSourceLabel.h"
#include "game/common/view/FPSLabel.h"
#include "game/common/view/GameActions.h"
#include "game/common/view/MoneyButton.h"
#include "game/common/view/PictureActivityFlag.h"
#include "game/common/view/PictureMove.h"
#include "game/common/view/PopupMenu.h"
#include "game/common/view/ScreenMgr.h"
#include "game/role/model/HandlerRole.h"
#include "gui/actions/Actions.h"
#include "gui/animation/PlayActions.h"
#include "gui/animation/Sprite.h"
#include "gui/animation/SpriteMgr.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/core/Screen.h"
#include "gui/core/UiSystem.h"
#include "gui/layout/UiParser.h"
#include "gui/richtext/RichLabelParserMgr.h"
#include "gui/style/ColorStyle.h"
#include "protocol/messages/LiveArena.h"
#include "protocol/messages/RaceDungeon.h"
#include "protocol/messages/Tower.h"
#include "sandbox/server/Sandbox.h"
#include "tests/journeys/CardButtons.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/support/Matchers.h"

namespace qf {
namespace {

class WidgetsJourney : public JourneyTest {
protected:
    void SetUp() override {
        // A failure here leaves SetUp at once with the table still null, and GoogleTest then skips
        // the test body, so tests may use the table unchecked.
        ASSERT_TRUE(launch());
        open(ScreenId::CardViewSmall);
        table = coverScreen().addChild(createFromLayout<Panel>("ui/common/widgets.ui"));
    }

    // Owned by the cover screen after addChild; the fixture only borrows it.
    IWindow* table = nullptr;
};

TEST_F(WidgetsJourney, ALabelFollowsItsBalanceAndShowsANeed) {
    // Writes the balance straight into the role and then sends the event by hand, so that a label
    // already attached hears of the change. The short wait lets it redraw before the check.
    const auto setGold = [this](int64_t gold) {
        HandlerRole::getInstance()->setBalance(money_type::Gold, gold);
        HandlerRole::getInstance()->dispatchEvent(HandlerRoleEvent::ROLE_INFO_UPDATE);
        wait(0.1f);
    };
    auto* label = table->bind<DataSourceLabel>("gold");
    // The short form cuts and does not round: 1,234,567 becomes 1,234K, not 1,235K. The tip keeps
    // the whole number.
    setGold(1'234'567);
    EXPECT_EQ(label->getText(), "1,234K");
    EXPECT_EQ(label->getTip(), "Gold: 1,234,567");

    // 80 owned against 100 needed is too little, so the need is drawn in red. In the other style,
    // 100 owned against 100 needed already suffices and takes the normal text colour.
    setGold(80);
    label->setNeedCount(100);
    EXPECT_EQ(label->getText(), "X100");
    EXPECT_EQ(label->getTextColorStyle()->getId(), "cs_RedColor");
    label->setNeedStyle(DataSourceLabel::TYPE_NEED_COUNT::OwnedOverNeeded);
    setGold(100);
    EXPECT_EQ(label->getText(), "100/100");
    EXPECT_EQ(label->getTextColorStyle()->getId(), "cs_text");

    // With automatic updates off, the event for 7 changes nothing on screen. Setting the need
    // still redraws from the current balance, so the label goes from the old 100/100 straight to
    // 7, and kNoNeed drops the part after the slash.
    label->setAutoUpdate(false);
    setGold(7);
    EXPECT_EQ(label->getText(), "100/100");
    label->setNeedCount(DataSourceLabel::kNoNeed);
    EXPECT_EQ(label->getText(), "7");
}

TEST_F(WidgetsJourney, EventCurrenciesAreReadFromThePlayersOwnBalances) {
    // The balance is set before the label is attached and no event follows, so the label has to
    // read its value as it is attached.
    HandlerRole::getInstance()->setBalance(money_type::MonopolyCoin, 12);
    DataSourceLabel coins;
    ASSERT_TRUE(UiParser::getInstance()->attachFromXml(
        R"(<RichLabel><dynamic_attr key="data_source" type="string" value="monopoly_money"/></RichLabel>)", &coins));
    EXPECT_EQ(coins.getText(), "12");

    HandlerRole::getInstance()->setBalance(money_type::GambleScore, 50);
    const auto button = createFromLayout<MoneyButton>("ui/common/money_button.ui");
    // The edge of the comparison: a price of 50 can be paid from a balance of 50, a price of 51
    // cannot.
    button->setNum(50, EShopMoney::GambleScore);
    EXPECT_TRUE(button->checkMoneyIsEnough());
    button->setNum(51, EShopMoney::GambleScore);
    EXPECT_FALSE(button->checkMoneyIsEnough());
}

TEST_F(WidgetsJourney, AMaterialLabelShowsItsCountInShortWithTheMaterialsTip) {
    constexpr int32_t kMaterial = 1;
    DataSourceLabel label;
    ASSERT_TRUE(UiParser::getInstance()->attachFromXml(
        R"(<RichLabel><dynamic_attr key="data_source" type="string" value="dungeon_mater"/></RichLabel>)", &label));
    // The id picks the material whose count the label shows; it is set before the message arrives,
    // so the label must pick up the count when the message comes.
    label.setDataId(kMaterial);
    MsgRaceMaterialResult materials;
    materials.materials = {{.materialId = kMaterial, .count = 1'234'567}};
    sandbox().messages().push(materials);
    wait(0.2f);
    EXPECT_EQ(label.getText(), "1,234K");
    // Only the line break is checked: the tip must have more than one line, whatever its words
    // are.
    EXPECT_THAT(label.getTip(), testing::HasSubstr("\n"));
}

// Every key that layouts name in "data_source" has its value from start-up on, each its own, and follows its change.
TEST_F(WidgetsJourney, EveryDataSourceShowsItsOwnValueAndFollowsIt) {
    struct Balance {
        std::string_view key;
        money_type money;
    };
    // Energy has to stay last: the check for its "current/limit" form below takes the last label.
    const Balance balances[]{
        {"coin", money_type::Gold},
        {"cash", money_type::Cash},
        {"crusade_score", money_type::CrusadeScore},
        {"honor", money_type::Honor},
        {"super_pvp_coin", money_type::PeakArenaCoin},
        {"ore", money_type::Ore},
        {"magic_book_score", money_type::MagicBookScore},
        {"skill", money_type::SkillScore},
        {"peach_house_coin", money_type::PeachHouseCoin},
        {"legion_point", money_type::GuildPoint},
        {"gamble_score", money_type::GambleScore},
        {"seven_day_score", money_type::SevenDayScore},
        {"artifact_univer", money_type::ArtifactScore},
        {"monopoly_money", money_type::MonopolyCoin},
        {"energy", money_type::Energy},
    };
    // The balances run from 101 for the first key to 115 for the fifteenth. As they all differ, a
    // key tied to the wrong currency shows a wrong number, and as they stay below a thousand, no
    // separator or short form gets in the way.
    constexpr int64_t kFirst = 101;
    // Held by pointer so that the labels stay where they are when the vector grows; attach hands
    // out their addresses. The balance keys are attached first and in order, so labels[index]
    // belongs to balances[index].
    std::vector<std::unique_ptr<DataSourceLabel>> labels;
    const auto attach = [&labels](std::string_view key) {
        labels.push_back(std::make_unique<DataSourceLabel>());
        EXPECT_TRUE(UiParser::getInstance()->attachFromXml(
            formatText(R"(<RichLabel><dynamic_attr key="data_source" type="string" value="#0"/></RichLabel>)", key),
            labels.back().get()))
            << key;
        return labels.back().get();
    };
    for (const Balance& balance : balances)
        attach(balance.key);
    DataSourceLabel* score = attach("tower_score");
    DataSourceLabel* points = attach("pvp_rp");
    // A key without a value behind it: it attaches without error, but its text and tip stay empty.
    DataSourceLabel* unknown = attach("tower_energy");

    for (size_t index = 0; index < std::size(balances); ++index)
        HandlerRole::getInstance()->setBalance(balances[index].money, kFirst + static_cast<int64_t>(index));
    // One event after all the writes is enough for every balance label. The tower score and the
    // arena points come by message instead.
    HandlerRole::getInstance()->dispatchEvent(HandlerRoleEvent::ROLE_INFO_UPDATE);
    MsgTowerSummaryRes summary;
    summary.score = 55;
    sandbox().messages().push(summary);
    MsgPVPInfoRes arena;
    arena.rankPoints = 66;
    sandbox().messages().push(arena);
    wait(0.2f);

    for (size_t index = 0; index < std::size(balances); ++index) {
        const std::string text = labels[index]->getText();
        const std::string value = std::to_string(kFirst + static_cast<int64_t>(index));
        // Energy shows its limit after a slash, so only the part before it is compared. For the
        // other labels find returns npos and substr keeps the whole text.
        EXPECT_EQ(text.substr(0, text.find('/')), value) << balances[index].key;
        if (balances[index].money != money_type::Energy)
            EXPECT_FALSE(labels[index]->getTip().empty()) << balances[index].key;
    }
    EXPECT_THAT(labels[std::size(balances) - 1]->getText(), testing::MatchesRegex("[0-9]+/[0-9]+"));
    EXPECT_EQ(score->getText(), "55");
    EXPECT_EQ(points->getText(), "66");
    EXPECT_EQ(unknown->getText(), "");
    EXPECT_EQ(unknown->getTip(), "");
}

// Rich texts name their elements by these tags; the game's own "link" joins the framework's at start-up.
TEST_F(WidgetsJourney, RichTextKnowsEveryElementTag) {
    for (const std::string_view tag : {"font", "sfont", "image", "link"})
        EXPECT_NE(RichLabelParserMgr::getInstance()->findParser(tag), nullptr) << tag;
}

TEST_F(WidgetsJourney, CoinsCarryTheWholeAmountAndLeaveNothingBehind) {
    auto* rising = table->bind<RichLabel>("rising");
    auto* falling = table->bind<RichLabel>("falling");
    // The count of children on the particle screen before the first run; finding the same count
    // after each run shows that no coin was left there.
    const IWindow& layer = *UiSystem::getInstance()->getParticleScreen();
    const int childrenBefore = layer.getChildCount();

    // The same checks run on an action loaded from the layout and on one built here that sends no
    // coins flying and only ticks the numbers.
    ActionPtr flying = act::load(falling, "action_flyto");
    ActionGoldFlyTo ticking(falling, {.flies = false, .count = 3, .interval = 0.1f});
    for (auto* action : {dynamic_cast<ActionGoldFlyTo*>(flying.get()), &ticking}) {
        // Set again for each action, since the run before left 12,000 here. The rising label needs
        // no reset, because its starting amount is passed in.
        falling->setText("12,345");
        // 345 moves from one label to the other: 12,345 falls to 12,000, while 1,233,655 rises to
        // 1,234,000, shown as 1,234K.
        action->setTargetWin(nullptr, rising, falling, 1'233'655, 345);
        ActionMgr::getInstance()->runAction(*action);
        // Half a second in, the picture is taken with the action under way; after two seconds in
        // all it must be over.
        wait(0.5f);
        shot(action == &ticking ? "ticks" : "coins");
        wait(1.5f);
        EXPECT_FALSE(action->isRunning());
        EXPECT_EQ(falling->getText(), "12,000");
        EXPECT_EQ(rising->getText(), "1,234K");
        EXPECT_EQ(layer.getChildCount(), childrenBefore);
    }

    // With nothing to count, the action must end by itself instead of waiting for a last step.
    ActionGoldFlyTo empty(falling, {.flies = false, .count = 0});
    ActionMgr::getInstance()->runAction(empty);
    wait(0.1f);
    EXPECT_FALSE(empty.isRunning());
}

TEST_F(WidgetsJourney, AnEffectWhoseSpriteIsDestroyedEndsWithoutPlayingAgain) {
    Panel& stage = *table->addChild(std::make_unique<Panel>());
    stage.setSize(300, 300, 0);
    // Counts the children of the stage that are sprites; the cast yields null for other windows,
    // which counts as false.
    const auto sprites = [&stage] {
        return std::ranges::count_if(stage.getChildren(), [](IWindow* child) { return dynamic_cast<Sprite*>(child); });
    };
    // It loops forever, so it cannot run out during the waits: if it ends, the loss of its sprite
    // ended it.
    ActionPlaySprite effect(&stage, SpriteMgr::getInstance()->getSpritePath("WorldMap_01"),
                            {.loops = Sprite::kForever});
    ActionMgr::getInstance()->runAction(effect);
    wait(0.2f);
    ASSERT_EQ(sprites(), 1);
    ASSERT_TRUE(effect.isRunning());

    // The stage was empty before the effect ran, so its first child is the effect's sprite. A
    // count of zero afterwards also shows that the effect did not put a new one in its place.
    stage.removeChild(stage.getChildByIndex(0));
    wait(0.2f);
    EXPECT_EQ(sprites(), 0);
    EXPECT_FALSE(effect.isRunning());

    // A sprite of the layout's own, destroyed before it told of its end, never will: the effect ends all the same.
    auto* own = stage.addChild(std::make_unique<Sprite>());
    // The sprite needs its data first, as an effect on a sprite without data ends at once and
    // would prove nothing here.
    own->setSpriteData(SpriteMgr::getInstance()->getSpritePath("WorldMap_01"));
    CoordinateUtil::centerToTarget(own, &stage);
    ActionPlaySpriteFromInstance played(own, Sprite::kForever);
    ActionMgr::getInstance()->runAction(played);
    wait(0.2f);
    ASSERT_TRUE(played.isRunning());
    stage.removeChild(own);
    wait(0.2f);
    EXPECT_FALSE(played.isRunning());
}

TEST_F(WidgetsJourney, ACountShowsItsFirstNumberAsItStartsAndItsLastInTheFinalColour) {
    auto* label = table->bind<RichLabel>("rising");
    label->setText("old");
    ActionNumberChange counting(label, 10, 0, 1);
    counting.look.countingColor = "cs_GreenTxt02";
    ActionMgr::getInstance()->runAction(counting);
    // Checked without a wait: the first number must appear within runAction itself, in the
    // counting colour set above.
    EXPECT_EQ(label->getText(), R"(<font color="cs_GreenTxt02">10</font>)");
    wait(1.2f);
    EXPECT_FALSE(counting.isRunning());
    // The count of one second is over after 1.2, and zero is still written out as the last number.
    // The final colour is not set in this test, so it is the action's own default.
    EXPECT_EQ(label->getText(), R"(<font color="cs_White">0</font>)");

    // A sequence rewinds its children as it starts; a count waiting its turn there shows nothing yet.
    label->setText("old");
    // Both checks fall within the one-second delay: right after the start, when the rewinding
    // would show, and at half a second.
    ActionNumberChange waiting(label, 7, 3, 1);
    ActionMgr::getInstance()->runAction(act::sequence(act::delay(1), waiting));
    EXPECT_EQ(label->getText(), "old");
    wait(0.5f);
    EXPECT_EQ(label->getText(), "old");
}

TEST_F(WidgetsJourney, AnEffectOfASpriteWithoutDataEndsAtOnce) {
    // Such a sprite never tells of its end: waiting for one would hold the effect, and all that follows it, forever.
    auto* bare = table->addChild(std::make_unique<Sprite>());
    ActionPlaySpriteFromInstance played(bare, 1);
    ActionMgr::getInstance()->runAction(played);
    wait(0.1f);
    EXPECT_FALSE(played.isRunning());
    // The end also hides the sprite, just as if it had played through.
    EXPECT_FALSE(bare->isVisible());
}

TEST_F(WidgetsJourney, AMenuFoldsAndClosesRanks) {
    auto* menu = table->bind<PopupMenu>("menu");
    int chosen = -1;
    menu->registerEvent(MenuEvent::ITEM_SELECTED, table, [&](const MenuEvent& event) { chosen = event.index; });
    EXPECT_FALSE(menu->isVisible());
    // Index 1 is the item between the first and the third. Each item takes 60 in height, so the
    // third stands at 60 while it is hidden and moves to 120 once it is shown again.
    EXPECT_TRUE(menu->setMenuItemVisible(1, false));
    EXPECT_TRUE(menu->openMenu());
    // Asked for while the menu is still opening, the toggle returns false and does not stop it:
    // the tap below still finds its item.
    EXPECT_FALSE(menu->toggle());
    wait(0.5f);
    EXPECT_EQ(menu->find("third")->getPosition().y, 60);
    tap("menu/third");
    wait(0.1f);
    // The index counts hidden items too: the third item reports 2 although only one item stands
    // above it.
    EXPECT_EQ(chosen, 2);
    EXPECT_TRUE(menu->setMenuItemVisible(1, true));
    EXPECT_EQ(menu->find("third")->getPosition().y, 120);
    // True means that there was something to close, so choosing an item did not close the menu.
    EXPECT_TRUE(menu->closeMenu());
    awaitGone("menu");
}

TEST_F(WidgetsJourney, ADraggedPictureReportsWhereItWasDropped) {
    auto* picture = table->bind<PictureMove>("token");
    std::string drops;
    picture->setPictureMoveInit(table->find("target"), table->find("funnel"), true);
    picture->registerEvent(PictureMoveEvent::PICTURE_INSIDE_TARGET, table, [&] { drops += "in "; });
    picture->registerEvent(PictureMoveEvent::PICTURE_OUTSIDE_TARGET, table, [&] { drops += "out "; });
    // The picture starts at x = 100 and is back there after each wait, so every drag sets out from
    // the same place. Ways of 200 and 400 end in an "in" report, a way of 100 in an "out".
    for (const float way : {200.f, 100.f, 400.f}) {
        driver().drag("token", way, 0);
        wait(1);
        EXPECT_EQ(picture->getPosition().x, 100);
        EXPECT_TRUE(picture->isVisible());
    }
    EXPECT_EQ(drops, "in out in ");
}

// Gives its tests a picture ready to be dragged, with its reports gathered in order in one string
// and its resting place remembered for expectHome.
class DraggedPicture : public WidgetsJourney {
protected:
    void SetUp() override {
        // Has to come first, since it creates the table in which the picture is looked up.
        WidgetsJourney::SetUp();
        picture = table->bind<PictureMove>("token");
        picture->setPictureMoveInit(table->find("target"), table->find("funnel"), true);
        picture->registerEvent(PictureMoveEvent::PICTURE_INSIDE_TARGET, table, [this] { drops += "in "; });
        picture->registerEvent(PictureMoveEvent::PICTURE_OUTSIDE_TARGET, table, [this] { drops += "out "; });
        home = picture->getPosition();
    }

    // Being back in place is not enough: the picture must also be visible and must have let go of
    // the captured touch, or later touches would still go to it.
    void expectHome() {
        EXPECT_EQ(picture->getPosition(), home);
        EXPECT_TRUE(picture->isVisible());
        EXPECT_NE(UiSystem::getInstance()->getCapturedWindow(), picture);
    }

    PictureMove* picture = nullptr;
    Vector3 home;
    std::string drops;
};

TEST_F(DraggedPicture, CaughtOnItsWayHomeItLosesNoReport) {
    constexpr float kQuickSeconds = 0.05f;
    constexpr int kFramesToSettle = 90;
    // A way of 100 misses the target, so this first drag gives the "out" report and starts the way
    // home.
    driver().drag("token", 100, 0);
    wait(kQuickSeconds);
    ASSERT_NE(picture->getPosition(), home) << "still on its way home";
    // Caught on its way and let go over the target.
    ASSERT_TRUE(driver().press("token"));
    driver().moveBy(100, 0, kQuickSeconds);
    driver().release();
    // Followed frame by frame, because a single wait would show only the end and miss a rise on
    // the way. Y grows downwards, so the highest point is the smallest value.
    float highest = picture->getPosition().y;
    for (int frame = 0; frame < kFramesToSettle; ++frame) {
        driver().runFrame();
        highest = std::min(highest, picture->getPosition().y);
    }
    expectHome();
    // How far the picture had come when it was caught decides whether the second drop hits, so
    // both outcomes are allowed. They must agree, though: a rise above home goes with an "in"
    // report, and no rise with none. The "out" of the first drag must stand at the very start of
    // the reports.
    EXPECT_EQ(highest < home.y, drops.find("in ") != std::string::npos) << drops;
    EXPECT_EQ(drops.find("out "), 0u) << drops;
}

TEST_F(DraggedPicture, ItFollowsTheFingerAndMeetsTheTargetWhereverItsPanelStands) {
    constexpr float kPanelDown = 150;
    table->setPosition(0, kPanelDown, 0);
    // Read again, because SetUp noted it before the panel was moved.
    home = picture->getPosition();
    ASSERT_TRUE(driver().press("token"));
    driver().moveBy(200, 0, Driver::kDragSeconds);
    // Measured while the finger is still down: the middle of the picture must lie exactly under
    // it. Mixing up panel and screen coordinates would put it 150 off.
    const Vector3 corner = CoordinateUtil::getScreenPosition(picture);
    EXPECT_EQ(corner.x + picture->getWidth() / 2, driver().finger().x);
    EXPECT_EQ(corner.y + picture->getHeight() / 2, driver().finger().y);
    driver().release();
    wait(1);
    expectHome();
    EXPECT_EQ(drops, "in ");
}

TEST_F(DraggedPicture, ACancelledTouchSendsItHome) {
    ASSERT_TRUE(driver().press("token"));
    driver().moveBy(200, 0, Driver::kDragSeconds);
    // Let go here, the picture would report "in", as a way of 200 does in the tests above. A
    // cancelled touch counts as "out" wherever it ends.
    driver().cancel();
    wait(1);
    expectHome();
    EXPECT_EQ(drops, "out ");
}

TEST_F(WidgetsJourney, ABadgeShowsItsOwnActivitiesWhileTheyRun) {
    using enum PictureActivityFlag::Activity;
    auto* badge = table->bind<PictureActivityFlag>("badge");
    const auto shown = [badge](PictureActivityFlag::Activity activity) {
        // The badge is always set up as the Second kind, so FirstNew stays hidden even while the
        // shop reports its activities as running. A hidden badge is read as an empty text.
        badge->setupUi(PictureActivityFlag::Kind::Second, activity);
        return badge->isVisible() ? badge->bind<RichLabel>("m_RichLabel")->getText() : "";
    };
    // The shop's functions are shared by the whole program. They are emptied here to show that the
    // badge then stays hidden, and put back at the end for the tests that follow.
    const auto shop = std::exchange(PictureActivityFlag::shop(), {});
    EXPECT_EQ(shown(SecondNew), "");
    PictureActivityFlag::shop().isEnableActivity = [] { return true; };
    EXPECT_EQ(shown(SecondNew), "New");
    EXPECT_EQ(shown(SecondRateUp), "RateUp");
    EXPECT_EQ(shown(FirstNew), "");
    PictureActivityFlag::shop() = shop;
}

TEST_F(WidgetsJourney, TheFrameRateLabelTotalsTheTextures) {
    EXPECT_EQ(FPSLabel::formatTextureInfo({}), "");
    // Two entries with one name form one row: 5,242,000 + 880 = 5,242,880 bytes, which is 5.0 MB
    // in all and 2.5 MB on average. A row with the total follows.
    EXPECT_THAT(FPSLabel::formatTextureInfo({{"main_ui_texture", 5'242'000}, {"main_ui_texture", 880}}),
                testing::ContainsRegex("main_ui_texture</font>, c=.*>2\\.5 <.*>5\\.0  <.*~total_texture</font>,  c="));
    ScreenMgr::getInstance()->showFrameRate(true);
    wait(2.1f);
    shot("fps");
    const IWindow* label = UiSystem::getInstance()->getForegroundWindow()->bind("fps_label");
    EXPECT_THAT(label->getShownText(), testing::HasSubstr("FPS:"));
    EXPECT_GE(label->getHeight(), 24);
    // The lower edge of the label lies on that of its parent, however many lines it shows.
    EXPECT_EQ(label->getPosition().y + label->getHeight(), label->getParent()->getHeight());
}

} // namespace
} // namespace qf
