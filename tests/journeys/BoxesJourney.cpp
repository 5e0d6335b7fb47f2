#include "base/TimeUtil.h"
#include "base/events/Subscriptions.h"
#include "base/math/UiMath.h"
#include "game/activity/view/MsgBoxCardCollectionAddPlanView.h"
#include "game/cards/model/CardData.h"
#include "game/cards/view/ButtonReward.h"
#include "game/cards/view/MsgBoxArtifactFilterMenu.h"
#include "game/cards/view/MsgBoxCardHd.h"
#include "game/cards/view/MsgBoxCardReward.h"
#include "game/cards/view/MsgBoxCommonReward.h"
#include "game/cards/view/MsgBoxFilterMenu.h"
#include "game/cards/view/MsgBoxReward.h"
#include "game/cards/view/MsgBoxRewardATL.h"
#include "game/common/model/IApplication.h"
#include "game/common/model/MsgDelayMgr.h"
#include "game/common/model/MsgOneSendMgr.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/SoundMgr.h"
#include "game/common/view/ButtonCD.h"
#include "game/common/view/MsgBoxBuyScroll.h"
#include "game/common/view/MsgBoxCommon.h"
#include "game/common/view/MsgCommonATL.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/common/view/ScreenMgr.h"
#include "game/common/view/VykScreen.h"
#include "game/equip/view/MsgBoxEquipFilter.h"
#include "game/legionwar/view/MsgBoxLegionShipList.h"
#include "game/login/model/HandlerLogin.h"
#include "game/monopoly/view/MsgBoxDiceSelect.h"
#include "game/pvp/view/MsgBoxPvpShowTime.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/view/MsgBoxLevelUp.h"
#include "game/shop/view/MsgBoxBuyPiece.h"
#include "game/social/view/MsgBoxChatEmoticon.h"
#include "game/social/view/MsgBoxChatMenu.h"
#include "game/war/view/MsgBoxWarChooseForce.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/core/ModalScreen.h"
#include "gui/core/UiSystem.h"
#include "net/HandlerHeartbeat.h"
#include "net/IMsgMgr.h"
#include "net/local/AccountMessages.h"
#include "net/local/ServiceMessages.h"
#include "net/local/StoreMessages.h"
#include "platform/audio/SoundAdaptor.h"
#include "platform/system/ISystemUtil.h"
#include "protocol/messages/BoardGame.h"
#include "protocol/messages/Combat.h"
#include "protocol/messages/Friends.h"
#include "protocol/messages/GemDraw.h"
#include "protocol/messages/Mall.h"
#include "protocol/messages/Maze.h"
#include "protocol/messages/Session.h"
#include "sandbox/server/MessageServer.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "timeline/RootTimeLine.h"

#include <functional>
#include <optional>

namespace qf {
namespace {

using testing::ElementsAre;

class BoxesJourney : public JourneyTest {
protected:
    void SetUp() override { ASSERT_TRUE(launch()); }

    Callback<> record(const std::string& word) {
        return {&caller, [this, word] { heard.push_back(word); }};
    }
    void dismiss() {
        wait(0.3f);
        tap("MsgBoxReward");
    }
    /// The sounds played since that many lines of the log, from the folder of `prefix` on, whose names begin so.
    static std::vector<std::string> soundsSince(size_t start, std::string_view prefix) {
        std::vector<std::string> sounds;
        const auto lines = LogGuard::lines();
        for (size_t i = start; i < lines.size(); ++i) {
            if (const size_t folder = lines[i].find(prefix); folder != std::string::npos)
                sounds.push_back(lines[i].substr(folder));
        }
        return sounds;
    }

    IEventDispatcher caller;
    std::vector<std::string> heard;
};

TEST_F(BoxesJourney, OnlyTheLatestAskerHearsTheAnswerAndAReplacedOneHearsNo) {
    confirm("First?", record("first yes"), {.onNo = record("first no")});
    confirm("Second?", record("second yes"));
    expect("m_LblMessage", "Second?");
    tap("MsgBoxCommon/m_BtnYes");
    confirm("Third?", record("third yes"), {.onNo = record("third no")});
    back();
    wait(0.1f);
    EXPECT_THAT(heard, ElementsAre("first no", "second yes", "third no"));
    EXPECT_FALSE(isShown("MsgBoxCommon"));
}

// The end of the tower scroll's countdown closes the purchase box, and takes away only its own question: another's,
// asked above it, stays for its answer.
TEST_F(BoxesJourney, TheEndOfTheScrollCountdownLeavesAnothersQuestion) {
    MsgBoxBuyScroll::supply(
        MsgBoxBuyScroll::BUY_TYPE::TowerScroll,
        {.getStock = [] { return MsgBoxBuyScroll::Stock{.cap = 1}; }, .onFreeItemDue = record("free scroll due")});
    MsgBoxBuyScroll& offer = *MsgBoxBuyScroll::getInstance();
    offer.showModal();
    offer.setupUi(MsgBoxBuyScroll::BUY_TYPE::TowerScroll);
    confirm("Other?", record("other yes"), {.onNo = record("other no")});
    wait(1.5f);
    EXPECT_FALSE(isShown("MsgBoxBuyScroll"));
    ASSERT_TRUE(isShown("MsgBoxCommon"));
    tap("MsgBoxCommon/m_BtnYes");
    wait(0.1f);
    EXPECT_THAT(heard, ElementsAre("free scroll due", "other yes"));
}

TEST_F(BoxesJourney, AReplacedQuestionTellsItsAskerSoUnlessTheSameAskerAsksAgain) {
    std::vector<MsgBoxEvent> answers;
    const Callback<const MsgBoxEvent&> asker{&caller,
                                             [&answers](const MsgBoxEvent& answer) { answers.push_back(answer); }};
    // The same asker with the same handler only brings its question up to date.
    ask({.message = "Waiting 1 s", .buttons = MsgBoxEvent::Ok}, asker);
    ask({.message = "Waiting 2 s", .buttons = MsgBoxEvent::Ok}, asker);
    wait(0.1f);
    EXPECT_TRUE(answers.empty());

    confirm("Retry?", record("retry yes"), {.onNo = record("retry no"), .onReplaced = record("retry replaced")});
    wait(0.1f);
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_EQ(answers[0].button, MsgBoxEvent::Close);
    EXPECT_TRUE(answers[0].replaced);

    alert("Something else", record("alert closed"));
    wait(0.1f);
    // A box that takes its own question away leaves another's to its asker.
    EXPECT_FALSE(MsgBoxCommon::getInstance()->closeIfAskedBy(caller.getDispatcherId()));
    tap("MsgBoxCommon/m_BtnOk");
    wait(0.1f);
    EXPECT_THAT(heard, ElementsAre("retry replaced", "alert closed"));
    EXPECT_EQ(answers.size(), 1U);
}

TEST_F(BoxesJourney, AConfirmationShowsTheButtonsAskedForAndHearsEveryAnswerButYesAsNo) {
    const struct {
        ConfirmOptions options;
        std::vector<std::string_view> shown;
        std::vector<std::string_view> hidden;
        /// A button of the box, or the back key.
        std::string_view answer;
        std::string_view heard;
    } cases[] = {
        {{}, {"m_LblTitle", "m_BtnYes", "m_BtnNo"}, {"m_BtnClose"}, "back", "no"},
        {{.closeButton = true}, {"m_BtnYes", "m_BtnNo", "m_BtnClose"}, {}, "m_BtnClose", "no"},
        {{.closeButton = true}, {"m_BtnClose"}, {}, "back", "no"},
        {{.titled = false}, {"m_LblTitle", "m_BtnYes", "m_BtnNo"}, {"m_BtnClose"}, "m_BtnNo", "no"},
        {{.noButton = false}, {"m_BtnYes"}, {"m_BtnNo", "m_BtnClose"}, "m_BtnYes", "yes"},
        {{.noButton = false}, {"m_BtnYes"}, {"m_BtnNo"}, "back", "no"},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(testing::Message() << "answer " << sample.answer << ", buttons shown " << sample.shown.size());
        heard.clear();
        ConfirmOptions options = sample.options;
        options.onNo = record("no");
        confirm("Sure?", record("yes"), options);
        ASSERT_TRUE(await("MsgBoxCommon"));
        for (std::string_view name : sample.shown)
            EXPECT_TRUE(isShown("MsgBoxCommon/" + std::string(name))) << name;
        for (std::string_view name : sample.hidden)
            EXPECT_FALSE(isShown("MsgBoxCommon/" + std::string(name))) << name;
        if (sample.answer == "back")
            back();
        else
            tap("MsgBoxCommon/" + std::string(sample.answer));
        wait(0.1f);
        EXPECT_THAT(heard, ElementsAre(sample.heard));
        EXPECT_TRUE(awaitGone("MsgBoxCommon"));
    }
}

TEST_F(BoxesJourney, AConfirmationIsTitledAsAskedOrElseAsUsual) {
    confirm("Sure?", record("yes"));
    expect("MsgBoxCommon/m_LblTitle", tr("ti shi"));
    confirm("Sure?", record("yes"), {.title = "Network problem"});
    expect("MsgBoxCommon/m_LblTitle", "Network problem");
}

TEST_F(BoxesJourney, AnUntitledQuestionKeepsItsTitleRibbon) {
    MsgBoxCommon::getInstance()->ask({.message = "Sure?", .title = ""});
    ASSERT_TRUE(await("MsgBoxCommon"));
    EXPECT_TRUE(isShown("MsgBoxCommon/m_LblTitle"));
    expect("MsgBoxCommon/m_LblTitle", "");
}

// Given its text, the link button moves only to make room for Yes; without one it keeps its text and a lone link
// stands in the middle.
TEST_F(BoxesJourney, TheLinkButtonStandsAsTheFormOfTheQuestionSays) {
    MsgBoxCommon& box = *MsgBoxCommon::getInstance();
    const Button& link = *box.bind<Button>("m_BtnUrl");
    box.ask({.buttons = MsgBoxEvent::Yes | MsgBoxEvent::Ok | MsgBoxEvent::No});
    ASSERT_TRUE(await("MsgBoxCommon"));
    const Vector3 middle = box.bind<IWindow>("m_BtnOk")->getPosition();
    const Vector3 right = box.bind<IWindow>("m_BtnNo")->getPosition();
    ASSERT_NE(middle, right);
    struct Case {
        uint32_t buttons;
        std::optional<std::string> linkText;
        Vector3 place;
        std::string shownText;
    };
    const Case cases[] = {
        {MsgBoxEvent::Yes | MsgBoxEvent::Link, "Site", right, "Site"},
        {MsgBoxEvent::Link, "Forum", right, "Forum"},
        {MsgBoxEvent::Link, std::nullopt, middle, "Forum"},
        {MsgBoxEvent::Link, "Help", middle, "Help"},
        {MsgBoxEvent::No | MsgBoxEvent::Link, std::nullopt, right, "Help"},
    };
    for (const Case& sample : cases) {
        box.setupUi({.buttons = sample.buttons, .linkText = sample.linkText});
        EXPECT_EQ(link.getPosition(), sample.place) << sample.buttons << " " << sample.shownText;
        EXPECT_EQ(link.getText(), sample.shownText) << sample.buttons;
    }
}

TEST_F(BoxesJourney, AQuestionAskedAgainUnderABoxShownSinceStaysBeneathItUntilThatBoxCloses) {
    // Showing a box that shows already changes nothing but its question: the box over it stays on top.
    confirm("Leave the board?", record("board yes"));
    ASSERT_TRUE(MsgboxMgr::getInstance()->showBox("MsgBoxMoneyBox"));
    ASSERT_TRUE(await("MsgBoxMoneyBox"));
    confirm("Leave the temple?", record("temple yes"));
    ModalScreen& layer = *UiSystem::getInstance()->getModalScreen();
    EXPECT_EQ(layer.getTopModalWindow(), MsgboxMgr::getInstance()->findBox("MsgBoxMoneyBox"));
    EXPECT_TRUE(expect("MsgBoxCommon/m_LblMessage", "Leave the temple?"));
    MsgboxMgr::getInstance()->findBox("MsgBoxMoneyBox")->closeModal();
    ASSERT_TRUE(awaitGone("MsgBoxMoneyBox"));
    EXPECT_EQ(layer.getTopModalWindow(), MsgBoxCommon::getInstance());
    tap("MsgBoxCommon/m_BtnYes");
    wait(0.1f);
    EXPECT_THAT(heard, ElementsAre("temple yes"));
}

TEST_F(BoxesJourney, ACountdownClosesTheQuestionAndLeavesNothingToTheNext) {
    MsgBoxCommon& box = *MsgBoxCommon::getInstance();
    box.ask({.buttons = MsgBoxEvent::Yes});
    box.setMoneyButton(250, EShopMoney::GuildFunds, "Skip", {.discountPercent = 80});
    box.setCDTime("#0 left", HandlerHeartbeat::getInstance()->getServerTime() + 3);
    EXPECT_EQ(box.bind<RichLabel>("m_LblMessage")->getText(), "3 left");
    expect("m_BtnMoney/m_LblDiscount", "200");
    wait(4.1f);
    EXPECT_FALSE(box.isShowing());

    alert("Plain");
    wait(1.5f);
    expect("m_LblMessage", "Plain");
    EXPECT_FALSE(isShown("m_BtnMoney"));
}

TEST_F(BoxesJourney, AQuestionStepWaitsForItsAnswer) {
    MsgCommonATL::Answer answer;
    const Handle<TimeLine> step = RootTimeLine::getInstance()->addSubTimeLine(std::make_unique<MsgCommonATL>(
        MsgCommonATL::Info{&answer, {.message = "Well?", .buttons = MsgBoxEvent::Yes | MsgBoxEvent::No}}));
    await("MsgBoxCommon");
    back();
    tap("MsgBoxCommon/m_BtnNo");
    wait(0.2f);
    EXPECT_EQ(answer.button, MsgBoxEvent::No);
    EXPECT_FALSE(step);
    EXPECT_EQ(MsgBoxCommon::getPool().size(), 1);
}

TEST_F(BoxesJourney, NoticesComeOneAtATimeAndAPooledCopyLeavesTheQueueAlone) {
    noticeText("First");
    MsgBoxReward::getInstance()->doubled.honor = true;
    announce(RewardTip{.type = TipType::Honor, .count = 8});
    announce(AutoCloseTip{.title = "Soon", .seconds = 2});

    RootTimeLine::getInstance()->addSubTimeLine(MsgBoxRewardATL::createToastATL("Toast"));
    wait(0.4f);
    tap("MsgBoxRewardSimple");
    wait(0.1f);
    expect("m_LblNormal", "First");

    dismiss();
    expect("m_LblItem", "Honor x8  x2");
    dismiss();
    // The count and its unit stay on one line.
    expect("m_LblAutoTitle", "Soon (closes in 2\u00a0s)");
    wait(2.1f);
    EXPECT_FALSE(isShown("MsgBoxReward"));
    EXPECT_TRUE(MsgboxMgr::getInstance()->isMsgBoxMgrEmpty());

    // Words alone, as a dig room says that it closed, stand in the description with the countdown; the reward button
    // takes the notice's size.
    announce(AutoCloseTip{.description = "The room has closed.", .seconds = 2});
    await("MsgBoxReward");
    EXPECT_TRUE(isShown("MsgBoxReward/m_PanelAuto"));
    expect("MsgBoxReward/m_LblAutoDesc", "The room has closed. (closes in 2\u00a0s)");
    EXPECT_FALSE(isShown("MsgBoxReward/m_PicAutoIcon"));
    EXPECT_EQ(MsgBoxReward::getInstance()->bind<IWindow>("m_PicIcon")->getSize(), Vector3(79, 79, 0));
    shot("words alone");
    wait(2.1f);
}

// A copy checked back in waits behind the others: the one taken out next is the one that has waited longest.
TEST_F(BoxesJourney, APooledNoticeIsTakenOutOldestFirst) {
    std::unique_ptr<MsgBoxRewardSimple> first = MsgBoxRewardSimple::checkOut();
    std::unique_ptr<MsgBoxRewardSimple> second = MsgBoxRewardSimple::checkOut();
    ASSERT_TRUE(first && second);
    const MsgBoxRewardSimple* oldest = first.get();
    ASSERT_TRUE(MsgBoxRewardSimple::checkIn(std::move(first)));
    ASSERT_TRUE(MsgBoxRewardSimple::checkIn(std::move(second)));
    std::unique_ptr<MsgBoxRewardSimple> taken = MsgBoxRewardSimple::checkOut();
    EXPECT_EQ(taken.get(), oldest);
    EXPECT_TRUE(MsgBoxRewardSimple::checkIn(std::move(taken)));
}

// The back key stops at a notice, pooled or not: it closes no box beneath it, and a tap still dismisses the notice.
TEST_F(BoxesJourney, TheBackKeyOnANoticeClosesNothingBeneathIt) {
    ASSERT_TRUE(MsgboxMgr::getInstance()->showBox("MsgBoxMoneyBox"));
    ASSERT_TRUE(await("MsgBoxMoneyBox"));
    const Handle<TimeLine> card = RootTimeLine::getInstance()->addSubTimeLine(
        std::make_unique<MsgBoxCardRewardATL>(MsgBoxCardRewardATL::Info{301, 12, true, true}));
    wait(1);
    const Handle<TimeLine> toast =
        RootTimeLine::getInstance()->addSubTimeLine(MsgBoxRewardATL::createToastATL("Toast"));
    wait(0.4f);
    ASSERT_TRUE(isShown("MsgBoxRewardSimple"));

    back();
    wait(0.1f);
    EXPECT_TRUE(card) << "the card's box under the pooled notice stays";
    EXPECT_TRUE(isShown("MsgBoxCardRewardSimple"));
    EXPECT_TRUE(isShown("MsgBoxMoneyBox"));
    tap("MsgBoxRewardSimple");
    wait(0.1f);
    EXPECT_FALSE(toast);
    back();
    wait(0.1f);
    EXPECT_FALSE(card) << "the card's box, on top now, takes the key";
    EXPECT_TRUE(isShown("MsgBoxMoneyBox"));

    back();
    wait(0.1f);
    ASSERT_FALSE(isShown("MsgBoxMoneyBox"));

    MsgBoxPvpShowTime::getInstance()->showModal();
    noticeText("First");
    ASSERT_TRUE(await("MsgBoxReward"));
    back();
    wait(0.1f);
    EXPECT_TRUE(isShown("MsgBoxPvpShowTime")) << "nor the one under the box's own notice";
    EXPECT_TRUE(isShown("MsgBoxReward"));
}

// Each notice sounds once, as it comes on screen, with the sound of its kind: one that waited behind another as well.
TEST_F(BoxesJourney, EachNoticeSoundsOnceWithItsOwnSound) {
    wait(0.5f);
    const size_t start = LogGuard::lines().size();
    announce(RewardTip{.type = TipType::Card, .id = 501, .count = 3});
    wait(0.4f);
    announce(AmountTip{TipType::Cash, 30});
    announce(CoinsAndExpTip{.coins = 1500});
    for (int notice = 0; notice < 3; ++notice) {
        wait(0.4f);
        tap("MsgBoxReward/m_Panel");
    }
    announce(AutoCloseTip{.title = "Soon", .seconds = 1});
    wait(1.5f);
    MsgBoxReward::getInstance()->doubled.honor = true;
    announce(RewardTip{.type = TipType::Honor, .count = 8}, {.keepDoubles = true});
    wait(0.4f);
    tap("MsgBoxReward/m_Panel");
    announce(ItemTip{.title = "Found", .kind = ERewardItemType::Gold, .count = 5});
    wait(0.4f);
    expect("m_LblItem", "x2"); // The kept honour mark, as the kind shown last was honour.
    tap("MsgBoxReward/m_Panel");

    // A countdown or a reward item has no kind of its own: it sounds as the kind shown last.
    EXPECT_THAT(soundsSince(start, "sound/effect/bonus"),
                ElementsAre("sound/effect/bonus_card.mp3", "sound/effect/bonus_gem.mp3", "sound/effect/bonus_coin.mp3",
                            "sound/effect/bonus_coin.mp3", "sound/effect/bonus_honor.mp3",
                            "sound/effect/bonus_honor.mp3"));
    EXPECT_TRUE(MsgboxMgr::getInstance()->isMsgBoxMgrEmpty());
}

TEST_F(BoxesJourney, EveryTipTypeAndRewardKindHasItsTextsAndPictures) {
    const auto button = createFromLayout<ButtonReward>("ui/common/button_reward.ui");
    for (int number = 0; number <= 50; ++number) {
        MsgBoxReward::getInstance()->setupUi(RewardTip{.type = TipType{number}, .count = 3});
        MsgBoxReward::getInstance()->setupUi(AmountTip{TipType{number}, 3});
        for (const int count : {0, 3})
            button->setData({.type = ERewardItemType{number}, .count = count});
    }
    button->setData({.type = ERewardItemType::Gold, .count = 12345});
    EXPECT_EQ(button->bind<Button>("m_BtnComon")->getTip(), "12,345 gold");
    button->setData({.type = ERewardItemType::Vip, .text = "ignored"});
    EXPECT_EQ(button->bind<Button>("m_BtnComon")->getTip(), "Star");
    button->setData({.type = ERewardItemType::CardPiece, .id = 501});
    EXPECT_EQ(button->getCardData()->m_iDefID, 501);
    EXPECT_FALSE(button->bind<Button>("m_BtnComon")->isVisible());
    wait(0.1f);
}

// A claim that the bag cannot take sends nothing, and its button stays pressed until the list is filled again.
TEST_F(BoxesJourney, AClaimThatTheBagRefusesWaitsForTheListToBeFilledAgain) {
    CommonRewards& rewards = *CommonRewards::getInstance();
    bool isFull = true;
    const Guard restore([&rewards, old = rewards.isBagFull] {
        rewards.isBagFull = old;
        rewards.supply(CommonRewardKind::PvpFirst, {});
    });
    rewards.isBagFull = [&](ERewardItemType, int) { return isFull; };
    rewards.supply(CommonRewardKind::PvpFirst, {.claim = [this] { heard.push_back("claim"); }});
    const auto fill = [] {
        MsgBoxCommonReward::getInstance()->setupUi(
            {{.items = {{ERewardItemType::Gold, 0, 5}}, .kind = CommonRewardKind::PvpFirst}});
    };
    fill();
    MsgBoxCommonReward::getInstance()->showModal();

    tap("m_BtnClaim");
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(driver().find("m_BtnClaim")->isEnabled());
    isFull = false;
    fill();
    tap("m_BtnClaim");
    EXPECT_THAT(heard, ElementsAre("claim"));
    EXPECT_FALSE(driver().find("m_BtnClaim")->isEnabled());

    rewards.settle(CommonRewardKind::PvpFirst);
    awaitGone("PanelCommonRewardItem");
}

TEST_F(BoxesJourney, APriceIsCheckedAgainstTheBalanceAtThePress) {
    HandlerRole& role = *HandlerRole::getInstance();
    const Guard restore([&role, old = role.getBalance(money_type::Cash)] { role.setBalance(money_type::Cash, old); });
    role.setBalance(money_type::Cash, 99);
    const auto button = createFromLayout<MoneyButton>("ui/common/money_button.ui");

    button->setNum(100, EShopMoney::Energy);
    EXPECT_TRUE(button->checkMoneyIsEnough()) << "energy is not checked";
    button->setNum(100, EShopMoney::Cash);
    EXPECT_FALSE(button->checkMoneyIsEnough());
    expect("m_LblNormal", tr("MONEY_NOT_ENOUGH_CASH"));
    role.setBalance(money_type::Cash, 100);
    EXPECT_TRUE(button->checkMoneyIsEnough());
}

TEST_F(BoxesJourney, ACoolDownCannotBeExtended) {
    ButtonCD button;
    ASSERT_TRUE(UiParser::getInstance()->attachFromXml(R"(<Button><RichLabel id="m_LblCD"/></Button>)", &button));
    button.setupCD(3);
    wait(1.1f);
    button.setupCD(9);
    EXPECT_EQ(button.bind<RichLabel>("m_LblCD")->getText(), "2S");
    EXPECT_FALSE(button.isEnabled());
    wait(2);
    EXPECT_TRUE(button.isEnabled());
}

TEST_F(BoxesJourney, TheSpinnerShowsUntilTheAnswerAndAfterABreakAgainAtTheNextRequest) {
    IMsgMgr& messages = *IMsgMgr::getInstance();
    MsgDelayMgr& delays = *MsgDelayMgr::getInstance();
    const auto send = [&messages](MsgId id) { messages.invokeEvent(IMsgMgrEvent::SEND_MESSAGE, {.msgId = id}); };
    const auto dispatch = [&messages](MsgId id) {
        messages.invokeEvent(IMsgMgrEvent::DISPATCH_MESSAGE, {.msgId = id});
    };
    send(MsgGetShopMenuReq::ID);
    send(MsgGetShopMenuReq::ID);
    EXPECT_TRUE(isShown("PanelProgress"));
    EXPECT_EQ(delays.getWaitingMsgIds(), "waiting for message id = 3081\n");
    EXPECT_FALSE(MsgOneSendMgr::getInstance()->sendMessage(MsgGetShopMenuReq()));
    dispatch(MsgGetShopMenuResult::ID);
    EXPECT_FALSE(isShown("PanelProgress"));

    // The player is asked about a break, over the screen; after the reconnect the server sends the answer again.
    send(MsgShopBuyReq::ID);
    delays.onConnectionBreak();
    EXPECT_FALSE(isShown("PanelProgress"));
    EXPECT_EQ(delays.getWaitingMsgIds(), "waiting for message id = 3083\n");
    // The screen stays free until the next awaited request, which lists the old answer with its own.
    delays.onReconnected();
    EXPECT_FALSE(isShown("PanelProgress"));
    send(MsgGetShopMenuReq::ID);
    EXPECT_TRUE(isShown("PanelProgress"));
    EXPECT_EQ(delays.getWaitingMsgIds(), "waiting for message id = 3081\nwaiting for message id = 3083\n");
    dispatch(MsgShopBuyResult::ID);
    EXPECT_TRUE(isShown("PanelProgress"));
    dispatch(MsgGetShopMenuResult::ID);
    EXPECT_FALSE(isShown("PanelProgress"));

    // A break that reconnects at once, on an overdue answer, takes it down as well; the wait stays listed.
    send(MsgShopBuyReq::ID);
    EXPECT_TRUE(isShown("PanelProgress"));
    delays.onConnectionBreak();
    EXPECT_FALSE(isShown("PanelProgress"));
    EXPECT_EQ(delays.getWaitingMsgIds(), "waiting for message id = 3083\n");
}

TEST_F(BoxesJourney, ARequestSentOnceIsRefusedASecondTimeWhileTheReconnectHoldsItBack) {
    MsgOneSendMgr& once = *MsgOneSendMgr::getInstance();
    ASSERT_FALSE(once.isSended(MsgGemFetchNpcOrder::ID));
    const ToleratedError lost("receive message failed");
    server().cut();
    ASSERT_TRUE(driver().awaitThat("the break", [] { return !MsgDelayMgr::getInstance()->isConnected(); }));
    ASSERT_TRUE(await("m_BtnYes"));
    tap("m_BtnYes");
    // The socket connects again: what is asked meanwhile waits for the session, and counts as sent from the asking.
    EXPECT_TRUE(once.sendMessage(MsgGemFetchNpcOrder()));
    EXPECT_TRUE(once.isSended(MsgGemFetchNpcOrder::ID));
    EXPECT_FALSE(once.sendMessage(MsgGemFetchNpcOrder()));
    ASSERT_TRUE(driver().awaitThat("the reconnect", [] { return HandlerLogin::getInstance()->isOnline(); }));
    wait(1);
    EXPECT_THAT(server().received<MsgGemFetchNpcOrder>(), testing::SizeIs(1));
}

TEST_F(BoxesJourney, EveryDispatchedMessageGivesTheSpinnerTheAwaitedAnswersAsItsText) {
    IMsgMgr& messages = *IMsgMgr::getInstance();
    const auto textAfterAPong = [this, &messages](std::string_view shown) {
        Prompts::get().showWaiting({.message = std::string(shown)});
        messages.invokeEvent(IMsgMgrEvent::DISPATCH_MESSAGE, {.msgId = MsgPong::ID});
        return driver()
            .find("PanelProgress")
            ->bind<IWindow>("m_PicLoading")
            ->bind<RichLabel>("m_LblDesc")
            ->getShownText();
    };
    EXPECT_EQ(textAfterAPong("another's text"), "");
    messages.invokeEvent(IMsgMgrEvent::SEND_MESSAGE, {.msgId = MsgGetShopMenuReq::ID});
    EXPECT_EQ(textAfterAPong("another's text"), "waiting for message id = 3081\n");
    messages.invokeEvent(IMsgMgrEvent::DISPATCH_MESSAGE, {.msgId = MsgGetShopMenuResult::ID});
    EXPECT_FALSE(isShown("PanelProgress"));
}

TEST_F(BoxesJourney, AGameResetAndABreakThatAsksThePlayerTakeTheSpinnerDownWhatEverPutItUp) {
    MsgDelayMgr& delays = *MsgDelayMgr::getInstance();
    const auto shownAfter = [this](const std::function<void()>& step) {
        Prompts::get().showWaiting({});
        EXPECT_TRUE(isShown("PanelProgress"));
        step();
        return isShown("PanelProgress");
    };
    EXPECT_FALSE(shownAfter([&delays] { delays.reset(); }));
    EXPECT_FALSE(shownAfter([&delays] { delays.onConnectionBreak(); }));
    delays.onReconnected();
}

TEST_F(BoxesJourney, AWaitForTheHostEndsAtTheFirstMessageAfterItsTimeLimit) {
    constexpr float kPurchaseSeconds = 30;
    // Not even a pong comes meanwhile.
    server().ignore<MsgPing>();
    ISystemUtil::getInstance()->invokeEvent(ISystemUtilEvent::SEND_MESSAGE, {.msgId = MsgLocChargeRequest::ID});
    wait(kPurchaseSeconds + MsgDelayMgr::kCheckSeconds + 1);
    EXPECT_EQ(MsgDelayMgr::getInstance()->getWaitingMsgIds(), "waiting for message id = 10016\n");
    EXPECT_TRUE(isShown("PanelProgress"));
    IMsgMgr::getInstance()->invokeEvent(IMsgMgrEvent::DISPATCH_MESSAGE, {.msgId = MsgPong::ID});
    EXPECT_EQ(MsgDelayMgr::getInstance()->getWaitingMsgIds(), "");
    EXPECT_FALSE(isShown("PanelProgress"));
    EXPECT_TRUE(HandlerLogin::getInstance()->isOnline());
}

TEST_F(BoxesJourney, TheHostsOtherAnswersAreAwaitedWithoutATimeLimit) {
    // Longer than a player takes over the host's own sign-in.
    constexpr float kLongWait = 180;
    ISystemUtil& host = *ISystemUtil::getInstance();
    IMsgMgr& messages = *IMsgMgr::getInstance();
    for (const MsgId request : {MsgLocSendingIoRequest::ID, MsgLocPlatformLoginRequest::ID})
        host.invokeEvent(ISystemUtilEvent::SEND_MESSAGE, {.msgId = request});
    wait(kLongWait);
    messages.invokeEvent(IMsgMgrEvent::DISPATCH_MESSAGE, {.msgId = MsgPong::ID});
    EXPECT_EQ(MsgDelayMgr::getInstance()->getWaitingMsgIds(),
              "waiting for message id = 10025\nwaiting for message id = 10037\n");
    EXPECT_TRUE(isShown("PanelProgress"));
    for (const MsgId answer : {MsgLocSendingIoResponse::ID, MsgLocPlatformLoginResponse::ID})
        messages.invokeEvent(IMsgMgrEvent::DISPATCH_MESSAGE, {.msgId = answer});
    EXPECT_FALSE(isShown("PanelProgress"));
}

TEST_F(BoxesJourney, AFirstPartOfAnAnswerEndsItsWaitUnlessTheWholeBattleIsAwaited) {
    struct Case {
        MsgId request;
        MsgId answer;
        bool awaitsTheRest;
    };
    IMsgMgr& messages = *IMsgMgr::getInstance();
    for (const Case& row : {Case{MsgMazeInfoReq::ID, MsgMazeInfo::ID, false},
                            Case{MsgQueryFriendListReq::ID, MsgQueryFriendlistResult::ID, false},
                            Case{MsgContinueCombatReq::ID, MsgCombatSequenceAll::ID, true}}) {
        SCOPED_TRACE(row.request);
        messages.invokeEvent(IMsgMgrEvent::SEND_MESSAGE, {.msgId = row.request});
        messages.invokeEvent(IMsgMgrEvent::DISPATCH_MESSAGE, {.msgId = row.answer, .completesAnswer = false});
        EXPECT_EQ(isShown("PanelProgress"), row.awaitsTheRest);
        messages.invokeEvent(IMsgMgrEvent::DISPATCH_MESSAGE, {.msgId = row.answer});
        EXPECT_EQ(MsgDelayMgr::getInstance()->getWaitingMsgIds(), "");
        EXPECT_FALSE(isShown("PanelProgress"));
    }
}

TEST_F(BoxesJourney, AWaitForThePurchaseLapsesByTheServersTime) {
    constexpr int64_t kPastItsLimit = 31;
    server().ignore<MsgPing>();
    ISystemUtil::getInstance()->invokeEvent(ISystemUtilEvent::SEND_MESSAGE, {.msgId = MsgLocChargeRequest::ID});
    HandlerHeartbeat& heartbeat = *HandlerHeartbeat::getInstance();
    heartbeat.synchronizeServerTime(heartbeat.getServerTime() + kPastItsLimit,
                                    static_cast<int32_t>(TimeUtil::getTime()));
    IMsgMgr::getInstance()->invokeEvent(IMsgMgrEvent::DISPATCH_MESSAGE, {.msgId = MsgPong::ID});
    EXPECT_EQ(MsgDelayMgr::getInstance()->getWaitingMsgIds(), "");
    EXPECT_FALSE(isShown("PanelProgress"));
}

TEST_F(BoxesJourney, TheHighestLayerOfMusicSoundsAndButtonsClick) {
    SoundMgr& sound = *SoundMgr::getInstance();
    sound.reset();
    const size_t start = LogGuard::lines().size();
    for (int i = 0; i < 2; ++i)
        sound.playBgm2("sound/lobby/main_theme_1.mp3", "sound/lobby/main_theme_2.mp3");
    sound.playBgm("sound/ingame/ingame.mp3", true, SoundMgr::kBattleLayer);
    sound.stopBgm(SoundMgr::kBattleLayer);
    EXPECT_TRUE(SoundAdaptor::getInstance()->isBackgroundMusicPlaying());
    alert("Click");
    tap("MsgBoxCommon/m_BtnOk");
    wait(0.1f);

    EXPECT_THAT(soundsSince(start, "sound/"), ElementsAre("sound/lobby/main_theme_1.mp3", "sound/ingame/ingame.mp3",
                                                          "sound/lobby/main_theme_2.mp3", "sound/effect/confirm.mp3"));

    EXPECT_NE(sound.playEffect("sound/effect/bonus_coin.mp3"), 0);
    sound.enableEffect(false);
    EXPECT_EQ(sound.playEffect("sound/effect/bonus_coin.mp3"), 0);
    sound.enableBgm(false);
    EXPECT_FALSE(SoundAdaptor::getInstance()->isBackgroundMusicPlaying());
}

// A restart takes every box off the screen; a box that times itself must open again after it.
TEST_F(BoxesJourney, BoxesThatTimeThemselvesOpenAgainAfterARestartTookThemOffTheScreen) {
    const std::vector<std::pair<std::string_view, std::function<void()>>> boxes = {
        {"MsgBoxPvpShowTime", [] { MsgBoxPvpShowTime::getInstance()->showModal(); }},
        {"MsgBoxWarChooseForce", [] { MsgBoxWarChooseForce::getInstance()->showModal(); }},
        {"MsgBoxLegionShipList", [] { MsgBoxLegionShipList::getInstance()->showModal(); }},
    };
    ASSERT_TRUE(launch());
    for (const auto& [name, open] : boxes) {
        SCOPED_TRACE(name);
        open();
        ASSERT_TRUE(await(name));
        IApplication::getInstance()->restartGame({});
        ASSERT_TRUE(awaitGame());
        EXPECT_FALSE(isShown(name));
        open();
        ASSERT_TRUE(await(name));
        wait(2);
        EXPECT_TRUE(isShown(name));
        back();
        EXPECT_TRUE(awaitGone(name));
    }
}

// A restart takes the boxes away as their own closes would: a question on show answers once, as a cancel; the reward
// notices, on show and queued, are dropped without a dismissal.
TEST_F(BoxesJourney, ARestartClosesEachBoxOnceAsACancelAndDropsTheNotices) {
    Subscriptions waits{caller};
    std::vector<bool> answers;
    MsgBoxBuyPiece& pieces = *MsgBoxBuyPiece::getInstance();
    waits.listen(pieces, MsgBoxBuyPieceEvent::MSGBOXBUYPIECE_CONFIRM,
                 [&](const MsgBoxBuyPieceEvent& answer) { answers.push_back(answer.confirmed); });
    MsgBoxReward& notices = *MsgBoxReward::getInstance();
    noticeText("The first");
    notices.awaitLastNotice(waits, [this] { heard.emplace_back("first dismissed"); });
    noticeText("The second");
    notices.awaitLastNotice(waits, [this] { heard.emplace_back("second dismissed"); });
    ASSERT_TRUE(await("MsgBoxReward"));
    pieces.setupUi(201, 5, true, EShopMoney::Cash, 120);
    ASSERT_TRUE(pieces.showModal());

    IApplication::getInstance()->restartGame({});
    driver().runFrame();
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_THAT(heard, testing::IsEmpty()) << "a restart takes the notices away without a dismissal";
    EXPECT_FALSE(isShown("MsgBoxReward"));
    ASSERT_TRUE(awaitGame());
    EXPECT_FALSE(isShown("MsgBoxBuyPiece"));
    EXPECT_THAT(answers, ElementsAre(false)) << "one answer a close";
}

/// A window of a screen that lets go of something as it goes, as a panel's guard does when the game ends under it.
class LetsGoAtTheEnd final : public Panel {
public:
    explicit LetsGoAtTheEnd(std::function<void()> letGo) : m_letGo(std::move(letGo)) {}
    ~LetsGoAtTheEnd() override { m_letGo(); }

private:
    std::function<void()> m_letGo;
};

// The game ends with a screen whose guard still asks for a box and a screen. The boxes are gone by then: none is built
// from the ending game's pieces, nor is a screen found that is being torn down, and the next launch builds its own.
TEST_F(BoxesJourney, WhatAsksForABoxAsTheGameEndsFindsNoneAndTheNextLaunchBuildsItsOwn) {
    bool wasAsked = false;
    MsgBoxCommon* askedBox = nullptr;
    VykScreen* askedScreen = nullptr;
    VykScreen* lobby = ScreenMgr::getInstance()->getScreenById(ScreenId::Lobby);
    ASSERT_TRUE(lobby);
    lobby->createChild<LetsGoAtTheEnd>([&] {
        wasAsked = true;
        askedBox = MsgBoxCommon::getInstance();
        askedScreen = ScreenMgr::getInstance()->getScreenById(ScreenId::Lobby);
    });
    quit();
    ASSERT_TRUE(wasAsked);
    EXPECT_EQ(askedBox, nullptr);
    EXPECT_EQ(askedScreen, nullptr);
    EXPECT_EQ(MsgBoxCommon::findInstance(), nullptr);
    // What a late answer asks of the prompts once the game has ended is dropped, not shown in a box of nothing.
    noticeText("Too late");
    confirm("Too late?", record("too late"));
    EXPECT_EQ(MsgBoxCommon::findInstance(), nullptr);
    EXPECT_EQ(MsgBoxReward::findInstance(), nullptr);

    ASSERT_TRUE(launch());
    ASSERT_TRUE(MsgBoxCommon::findInstance());
    confirm("Once more?", record("answered"));
    expect("m_LblMessage", "Once more?");
    tap("MsgBoxCommon/m_BtnYes");
    wait(0.1f);
    EXPECT_THAT(heard, ElementsAre("answered"));
}

struct DeviceShape {
    const char* name;
    PixelSize size;
};

class BoxesBesideJourney : public JourneyTest, public testing::WithParamInterface<DeviceShape> {
protected:
    void SetUp() override {
        deviceSize = GetParam().size;
        ASSERT_TRUE(launch());
    }

    /// Just inside the screen's left and right edges, as a share of its width.
    static constexpr float kLeftEdge = 0.01f;
    static constexpr float kRightEdge = 0.99f;

    /// A point that no frame of a box covers: at the screen's edge, whatever its shape.
    static Vector3 beside(float down, float across = kLeftEdge) {
        return Driver::pointIn(*UiSystem::getInstance()->getModalScreen(), across, down);
    }
};

TEST_P(BoxesBesideJourney, ABoxThatClosesOnATouchBesideItTakesOneAnywhereOnTheScreen) {
    CommonChatInfo chatLine;
    chatLine.senderId = 42;
    chatLine.senderName = "Rook";
    const struct {
        std::string_view name;
        PanelModal* box;
        /// A part of the box that is not one of the controls that keep it open.
        std::string_view background;
        /// Opens the box where it is not opened as it is laid out.
        std::function<void()> open;
        /// The side of the screen that its frame leaves free.
        float across = kLeftEdge;
    } boxes[] = {
        {"MsgBoxDiceSelect", MsgBoxDiceSelect::getInstance(), "MsgBoxDiceSelect/m_Panel"},
        {"MsgBoxCardCollectionAddPlanView", MsgBoxCardCollectionAddPlanView::getInstance(),
         "MsgBoxCardCollectionAddPlanView/m_PanelDialog"},
        {"MsgBoxLevelUp", MsgBoxLevelUp::getInstance(), "MsgBoxLevelUp"},
        // Its dialog is a frame of controls: only a touch beside it closes it.
        {"MsgBoxEquipFilter", MsgBoxEquipFilter::getInstance(), {}},
        {"MsgBoxFilterMenu", MsgBoxFilterMenu::getInstance(), {}},
        {"MsgBoxArtifactFilterMenu", MsgBoxArtifactFilterMenu::getInstance(), {}},
        // The chat's player menu, opened at a touch in the middle, and emoticon picker close on a touch on the box
        // itself, beside their body; the picker stands over the chat window at the left.
        {"MsgBoxChatMenu",
         MsgBoxChatMenu::getInstance(),
         {},
         [&chatLine] {
             Vector3 middle = CoordinateUtil::getScreenPositionCenter(UiSystem::getInstance()->getModalScreen());
             MsgBoxChatMenu::getInstance()->show(chatLine, middle);
         }},
        {"MsgBoxChatEmoticon", MsgBoxChatEmoticon::getInstance(), {}, {}, kRightEdge},
    };
    MsgBoxFilterMenu::getInstance()->setupUi({}, {});
    MsgBoxArtifactFilterMenu::getInstance()->setupUi({}, {});
    for (const auto& sample : boxes) {
        SCOPED_TRACE(sample.name);
        for (const float down : {0.05f, 0.5f, 0.95f}) {
            if (sample.open)
                sample.open();
            else
                ASSERT_TRUE(sample.box->showModal());
            ASSERT_TRUE(await(sample.name));
            driver().tapAt(beside(down, sample.across));
            wait(0.1f);
            EXPECT_FALSE(isShown(sample.name)) << "touched at " << down << " of the height";
        }
        if (sample.background.empty())
            continue;
        ASSERT_TRUE(sample.box->showModal());
        ASSERT_TRUE(await(sample.background));
        tap(sample.background);
        wait(0.1f);
        EXPECT_FALSE(isShown(sample.name));
    }
    EXPECT_TRUE(server().received<MsgRichmanRoundRollReq>().empty());
}

// The chat's player menu opens where the sender's name was touched; a touch in the screen's corner moves it so that it
// ends at that corner, on the screen, whatever the screen's shape.
TEST_P(BoxesBesideJourney, ThePlayerMenuOpensAtTheTouchAndStaysOnTheScreen) {
    MsgBoxChatMenu& menu = *MsgBoxChatMenu::getInstance();
    CommonChatInfo entry;
    entry.senderId = 42;
    entry.senderName = "Rook";
    const IWindow& screen = *UiSystem::getInstance()->getModalScreen();
    const Vector3 screenStart = CoordinateUtil::getScreenPosition(&screen);
    const Vector3 screenEnd = screenStart + screen.getSize();
    const auto bodyAfterATouchAt = [&](Vector3 point) {
        menu.show(entry, point);
        EXPECT_TRUE(await("MsgBoxChatMenu/m_PanelMenu"));
        const IWindow& body = *driver().find("MsgBoxChatMenu/m_PanelMenu");
        const Vector3 start = CoordinateUtil::getScreenPosition(&body);
        menu.closeModal();
        wait(0.1f);
        return std::pair{start, start + body.getSize()};
    };
    constexpr float kInside = 1;
    const auto [cornerStart, cornerEnd] = bodyAfterATouchAt(screenEnd - Vector3{kInside, kInside, 0});
    EXPECT_NEAR(cornerEnd.x, screenEnd.x, 0.5f);
    EXPECT_NEAR(cornerEnd.y, screenEnd.y, 0.5f);
    const Vector3 nearTheStart = screenStart + Vector3{kInside, kInside, 0};
    const auto [start, end] = bodyAfterATouchAt(nearTheStart);
    EXPECT_NEAR(start.x, nearTheStart.x, 0.5f);
    EXPECT_NEAR(start.y, nearTheStart.y, 0.5f);
}

// The emoticon picker slides up over the chat window that opened it, within its sides and on the screen, whatever the
// screen's shape.
TEST_P(BoxesBesideJourney, TheEmoticonPickerStandsOverTheChatWindow) {
    tap("m_BtnChat");
    ASSERT_TRUE(await("MsgBoxChat/m_EditBox"));
    wait(0.5f);
    tap("MsgBoxChat/m_BtnEmot");
    ASSERT_TRUE(await("MsgBoxChatEmoticon/m_GridList"));
    wait(0.5f);
    const auto span = [this](std::string_view path) {
        const IWindow& window = *driver().find(path);
        const float start = CoordinateUtil::getScreenPosition(&window).x;
        return std::pair{start, start + window.getWidth()};
    };
    const auto [chatStart, chatEnd] = span("MsgBoxChat");
    // The page dots run the picker's whole width.
    const auto [pickerStart, pickerEnd] = span("MsgBoxChatEmoticon/m_RepeatPicture");
    EXPECT_GE(pickerStart, chatStart);
    EXPECT_LE(pickerEnd, chatEnd);
    EXPECT_GE(pickerStart, CoordinateUtil::getScreenPosition(UiSystem::getInstance()->getModalScreen()).x);
    shot("emoticon picker");
}

TEST_P(BoxesBesideJourney, ACardsPictureTurnsToFillTheScreenAndATouchAnywhereEndsIt) {
    MsgBoxCardHd& box = *MsgBoxCardHd::getInstance();
    const IWindow& picture = *box.bind<IWindow>("m_PicCard");
    const Vector3 laidOut = picture.getScale();
    const auto open = [&] {
        box.setupUi(7, CardResMgr::CARD_TYPE::Card);
        ASSERT_TRUE(box.showModal());
        ASSERT_TRUE(await("MsgBoxCardHd"));
    };
    // A touch during the turn ends it, and the next show turns again from the laid-out look.
    open();
    wait(0.05f);
    driver().tapAt(beside(0.95f));
    wait(0.1f);
    ASSERT_FALSE(isShown("MsgBoxCardHd"));
    open();
    EXPECT_EQ(picture.getScale(), laidOut);
    wait(0.5f);
    const Vector3& device = CoordinateUtil::getDeviceSizeInDesignSpace();
    const Vector3 turned{picture.getSize().y * picture.getScale().x, picture.getSize().x * picture.getScale().y, 0};
    EXPECT_NEAR(picture.getRotation().z, -UiMath::PI / 2, 1e-4f);
    EXPECT_TRUE(std::abs(turned.x - device.x) < 0.5f || std::abs(turned.y - device.y) < 0.5f)
        << turned.x << " x " << turned.y << " on " << device.x << " x " << device.y;
    EXPECT_LE(turned.x, device.x + 0.5f);
    EXPECT_LE(turned.y, device.y + 0.5f);
    // Closed and opened again within one frame during the turn, it turns again from the laid-out look.
    box.closeModal();
    open();
    wait(0.05f);
    box.closeModal();
    open();
    EXPECT_EQ(picture.getScale(), laidOut);
    wait(0.5f);
    EXPECT_NEAR(picture.getRotation().z, -UiMath::PI / 2, 1e-4f);
    EXPECT_TRUE(isShown("MsgBoxCardHd/m_PicCard"));
    shot("card picture");
    driver().tapAt(beside(0.05f));
    wait(0.1f);
    EXPECT_FALSE(isShown("MsgBoxCardHd"));
}

// A request asked while the session is down waits to be written, but counts as sent from the asking: its answer is
// awaited behind the spinner at once, and the wait is not started a second time when the request goes out. The
// spinner leaves the question about the break within reach, whatever the screen's shape.
TEST_P(BoxesBesideJourney, ARequestAskedOverABreakIsAwaitedFromTheAskingAndOnlyOnce) {
    IMsgMgr& messages = *IMsgMgr::getInstance();
    IEventDispatcher listener;
    int heardSent = 0;
    messages.registerEvent(IMsgMgrEvent::SEND_MESSAGE, &listener, [&heardSent](const IMsgMgrEvent& sent) {
        heardSent += sent.msgId == MsgGetShopMenuReq::ID ? 1 : 0;
    });
    const size_t askedBefore = server().received<MsgGetShopMenuReq>().size();
    const ToleratedError lost("receive message failed");
    server().cut();
    ASSERT_TRUE(await("m_BtnYes"));
    expect("m_LblMessage", "Reconnect?");
    EXPECT_TRUE(messages.sendMessage(MsgGetShopMenuReq()));
    EXPECT_EQ(heardSent, 1);
    EXPECT_EQ(MsgDelayMgr::getInstance()->getWaitingMsgIds(), "waiting for message id = 3081\n");
    EXPECT_TRUE(isShown("PanelProgress"));
    wait(0.5f);
    shot("spinner over the break question");
    // The question stays within reach: the player can still take the game back online.
    ASSERT_TRUE(tap("m_BtnYes"));
    ASSERT_TRUE(driver().awaitThat("the reconnect", [] { return HandlerLogin::getInstance()->isOnline(); }));
    ASSERT_TRUE(awaitGone("PanelProgress"));
    messages.unregisterEvent(&listener);
    EXPECT_EQ(heardSent, 1);
    EXPECT_THAT(server().received<MsgGetShopMenuReq>(), testing::SizeIs(askedBefore + 1));
    EXPECT_EQ(MsgDelayMgr::getInstance()->getWaitingMsgIds(), "");
}

INSTANTIATE_TEST_SUITE_P(, BoxesBesideJourney,
                         testing::Values(DeviceShape{"4x3", {1024, 768}}, DeviceShape{"16x9", {1138, 640}},
                                         DeviceShape{"19_5x9", {2340, 1080}}),
                         [](const testing::TestParamInfo<DeviceShape>& info) { return std::string(info.param.name); });

TEST_F(BoxesJourney, ATapOnTheRewardItselfDismissesTheNoticeOnceAndTheBackKeyLeavesIt) {
    std::vector<std::string> closes;
    Subscriptions listening{caller};
    listening.listen(*MsgBoxReward::getInstance(), MsgBoxRewardEvent::MSG_BOX_REWARD_CLOSE,
                     [&closes] { closes.push_back("closed"); });
    announce(RewardTip{.type = TipType::Card, .id = 501, .count = 3});
    wait(0.4f);
    expect("m_LblItem", "Royal Griffin * 3");
    back();
    wait(0.2f);
    EXPECT_EQ(UiSystem::getInstance()->getModalScreen()->getTopModalWindow(), MsgBoxReward::getInstance());
    // The card's own button takes the touch, and no card box opens over the lobby.
    tap("MsgBoxReward/m_PicIcon");
    wait(0.2f);
    EXPECT_EQ(UiSystem::getInstance()->getModalScreen()->getTopModalWindow(), nullptr);
    EXPECT_EQ(closes.size(), 1U);
}

TEST_F(BoxesJourney, EachFormOfNoticeShowsItsPartsAndMarks) {
    MsgBoxReward& box = *MsgBoxReward::getInstance();
    box.doubled.gold = true;
    announce(CoinsAndExpTip{.coins = 1500, .bonusPercent = 50});
    wait(0.4f);
    expect("m_PanelCoin/m_LblCoin", "X1,500");
    EXPECT_FALSE(isShown("m_PanelExp"));
    EXPECT_TRUE(isShown("m_DoubleGold"));
    IWindow& spoils = *box.bind<IWindow>("m_PanelCoinExp");
    EXPECT_EQ(spoils.bind<IWindow>("m_PanelCoin")->getPosition(), spoils.bind<IWindow>("m_PanelMidle")->getPosition());
    dismiss();
    announce(CoinsAndExpTip{.coins = 10, .experience = 20, .bonusPercent = 50});
    wait(0.4f);
    expect("m_DoubleExp", "150%");
    EXPECT_TRUE(isShown("m_PicAddition"));
    EXPECT_FALSE(isShown("m_DoubleGold"));
    dismiss();
    box.setOreScroeDouble(true);
    announce(RewardTip{.type = TipType::Ore, .count = 40});
    wait(0.4f);
    expect("m_LblDown", "x 200%");
    EXPECT_FALSE(isShown("m_PicCash"));
    dismiss();
    announce(ItemTip{.title = "T", .text = "D", .kind = ERewardItemType::Nothing, .mode = "1"});
    wait(0.4f);
    EXPECT_TRUE(isShown("m_PicEvent1"));
    EXPECT_FALSE(isShown("m_PicEvent0"));
    EXPECT_FALSE(isShown("m_PicEventReward"));
    EXPECT_FALSE(isShown("MsgBoxReward/m_Forms/m_Panel"));
    dismiss();
    announce(AutoCloseTip{.title = "Stay"});
    wait(3.f);
    expect("m_LblAutoTitle", "Stay");
    EXPECT_TRUE(isShown("MsgBoxReward"));
    dismiss();
    wait(0.2f);
    EXPECT_FALSE(isShown("MsgBoxReward"));
}

// Spoils of neither coins nor experience show no amount: the coins-and-experience form leaves its halves as they
// stood and hides both amounts, and the coin-or-experience form shows nought rather than the last notice's amount.
TEST_F(BoxesJourney, SpoilsOfNothingShowNoAmountOfAnotherNotice) {
    MsgBoxReward& box = *MsgBoxReward::getInstance();
    IWindow& spoils = *box.bind<IWindow>("m_PanelCoinExp");
    announce(CoinsAndExpTip{.coins = 1500});
    wait(0.4f);
    dismiss();
    announce(CoinsAndExpTip{.bonusPercent = 50});
    wait(0.4f);
    EXPECT_TRUE(isShown("m_PanelCoinExp/m_PanelCoin"));
    EXPECT_EQ(spoils.bind<IWindow>("m_PanelCoin")->getPosition(), spoils.bind<IWindow>("m_PanelMidle")->getPosition());
    for (const char* part : {"m_PanelCoin/m_LblCoin", "m_PanelCoin/m_PicCoin", "m_PanelExp"})
        EXPECT_FALSE(isShown(std::string("m_PanelCoinExp/") + part)) << part;
    shot("spoils of nothing");
    dismiss();

    announce(CoinOrExpTip{.coins = 500});
    wait(0.4f);
    expect("m_PanelCoinOrExp/m_LblCoin", "X500");
    dismiss();
    announce(CoinOrExpTip{});
    wait(0.4f);
    EXPECT_EQ(box.bind<IWindow>("m_PanelCoinOrExp")->bind<RichLabel>("m_LblCoin")->getText(), "X0");
    dismiss();
}

TEST_F(BoxesJourney, ARewardThatItsTableLacksLeavesTheLastRewardShownAndAPutOutGlowStaysOut) {
    constexpr int kUnknownId = 987654;
    constexpr std::string_view kGlow = "MsgBoxReward/m_PanelItem/m_Picture";
    announce(RewardTip{.type = TipType::Card, .id = 501, .count = 3});
    wait(0.4f);
    EXPECT_TRUE(isShown(kGlow));
    dismiss();
    for (const TipType type : {TipType::GiftItem, TipType::Equipment}) {
        SCOPED_TRACE(static_cast<int>(type));
        announce(RewardTip{.type = type, .id = kUnknownId, .count = 2});
        wait(0.4f);
        expect("m_LblItem", "Royal Griffin * 3");
        EXPECT_TRUE(isShown("MsgBoxReward/m_PicIcon"));
        shot("unknown reward");
        dismiss();
    }

    announce(RewardTip{.type = TipType::MazeKey, .count = 4});
    wait(0.4f);
    EXPECT_FALSE(isShown(kGlow));
    dismiss();
    announce(RewardTip{.type = TipType::Scroll, .count = 5});
    wait(0.4f);
    expect("m_LblItem", "Scrolls x5");
    EXPECT_FALSE(isShown(kGlow));
    shot("glow out");
    dismiss();
    announce(ItemTip{.kind = ERewardItemType::Gold, .count = 5});
    wait(0.4f);
    EXPECT_TRUE(isShown("MsgBoxReward/m_PicIcon"));
    EXPECT_FALSE(isShown(kGlow)) << "nor does a plain item bring it back";
    dismiss();
}

TEST_F(BoxesJourney, ANoticeQueuedBehindOthersKeepsTheDoubleMarkSetForIt) {
    // While the queue is closed, as after a fight, the notices wait and then come by tip type, not in the order given.
    MsgBoxReward& box = *MsgBoxReward::getInstance();
    Guard closed = MsgboxMgr::getInstance()->holdClosed();
    box.doubled = {.cash = true};
    announce(RewardTip{.type = TipType::Cash, .count = 30}, {.keepDoubles = true});
    announce(RewardTip{.type = TipType::Scroll, .count = 5});
    box.doubled.honor = true;
    announce(RewardTip{.type = TipType::Honor, .count = 8});
    closed.release();

    wait(0.4f);
    expect("m_LblItem", "Scrolls x5");
    dismiss();
    expect("m_LblCash", "X30");
    EXPECT_TRUE(isShown("m_DoubleCash"));
    dismiss();
    expect("m_LblItem", "Honor x8  x2");
    dismiss();
    wait(0.3f);
    EXPECT_FALSE(isShown("MsgBoxReward"));
    EXPECT_FALSE(box.doubled.cash || box.doubled.honor);
}

} // namespace
} // namespace qf
