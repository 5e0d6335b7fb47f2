#include "game/activity/model/HandlerActivity.h"
#include "game/activity/view/CardPackItem.h"
#include "game/activity/view/MsgBoxCardPackPreview.h"
#include "game/activity/view/PanelCardPack.h"
#include "game/activity/view/ScreenActivity.h"
#include "game/activity/view/ScreenCardCollection.h"
#include "game/common/model/IApplication.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/common/view/ScreenMgr.h"
#include "game/role/model/HandlerRole.h"
#include "net/HandlerHeartbeat.h"
#include "protocol/messages/CardCollection.h"
#include "protocol/messages/Cards.h"
#include "protocol/messages/Packs.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/Session.h"
#include "tests/journeys/ActivityHubTabs.h"
#include "tests/journeys/CardPicking.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/journeys/LayoutChecks.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>
#include <string>

namespace qf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kCollect[] = "m_PanelCardCollect/m_BtnCollect";
constexpr char kFirstPack[] = "m_PanelCardPack/m_ListCardPack/CardPackItem[0]";
/// The sandbox's first collection gives a card of type 21 at level 0, and has one of its two cards of type 13 planned.
constexpr int32_t kTargetDefId = 2100;
constexpr int32_t kPlannedCard = 31;

class CardPacksJourney : public JourneyTest {
protected:
    static HandlerActivity& activity() { return *HandlerActivity::getInstance(); }
    static PanelCardCollection& collectionPanel() {
        return ScreenMgr::getInstance()->getScreen<ScreenCardCollection>()->panel();
    }

    bool openCollections() {
        if (!launch() || !tap("m_BtnCollection") || !awaitScreen(ScreenId::CardCollection))
            return false;
        wait(0.5f);
        return await(kCollect);
    }

    bool openPackTab() { return launch() && goToHubTab(*this, ActivityHubRules::TAB_ID::TAB_CARD_PACK_1, kFirstPack); }

    bool enabled(std::string_view path) {
        const IWindow* window = driver().find(path);
        return window && window->isEnabled();
    }

    static bool holdsCardOf(int32_t defId) {
        const auto& cards = HandlerRole::getInstance()->getCards().all();
        return std::ranges::any_of(cards, [defId](const auto& card) { return card.cardDefId == defId; });
    }

    void confirmIfAsked() {
        if (isShown("MsgBoxCommon/m_BtnYes"))
            tap("MsgBoxCommon/m_BtnYes");
        wait(0.5f);
    }

    size_t collectionQueries() { return server().received<MsgQueryCollectionReqEx>().size(); }
};

TEST_F(CardPacksJourney, ACollectionIsPlannedAndCollectedWithItsAnimation) {
    ASSERT_TRUE(openCollections());
    // The batch asked once, and the lobby's button again.
    EXPECT_EQ(collectionQueries(), 2U);
    EXPECT_EQ(collectionPanel().getSelectedCollection(), 1);
    expect("m_PanelCard1/m_LblCount", "1 / 1");
    expect("m_PanelCard2/m_LblCount", "1 / 1");
    expect("m_PanelCard3/m_LblCount", "2 / 2");
    EXPECT_FALSE(isShown("m_PanelCard4"));
    EXPECT_TRUE(enabled(kCollect));
    // The two empty places ask for nothing: with the three met requirements they count as met, and every line is lit.
    for (const char* line : {"m_PanelLine/liuguan12", "m_PanelLine/liuguan23", "m_PanelLine/liuguan34",
                             "m_PanelLine/liuguan45", "m_PanelLine/liuguan51"})
        EXPECT_TRUE(isShown(line)) << line;
    shot("collection");

    // The last card of the third requirement goes into the plan; the picker stays until it is closed.
    tap("m_PanelCard3/m_BtnSelect");
    ASSERT_TRUE(awaitScreen(ScreenId::CardSelect));
    tap("m_BtnAddPlan");
    wait(0.5f);
    ASSERT_EQ(server().received<MsgCollectionAddPlanReq>().size(), 1U);
    EXPECT_EQ(server().received<MsgCollectionAddPlanReq>()[0].instanceIds, std::vector<int32_t>{kPlannedCard});
    EXPECT_EQ(activity().getMainCardInfo(1)->formulas[2].planCount, 2);
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::CardSelect);
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::CardCollection));
    wait(0.5f);
    EXPECT_FALSE(isShown("m_PanelCard3/m_LblCount"));
    expect("m_PanelCard3/m_BtnSelect", "Done");

    // The exchange shows the card; the first second holds the queue of boxes and a tap does not end it.
    tap(kCollect);
    ASSERT_TRUE(await("m_PanelNewCard/m_BtnCardMiddle"));
    EXPECT_TRUE(collectionPanel().isInStartPhase());
    EXPECT_TRUE(MsgboxMgr::getInstance()->isClosed());
    shot("collected");
    tap("m_PanelNewCard");
    EXPECT_TRUE(isShown("m_PanelNewCard"));
    wait(1.2f);
    EXPECT_FALSE(collectionPanel().isInStartPhase());
    EXPECT_FALSE(MsgboxMgr::getInstance()->isClosed());
    EXPECT_EQ(collectionQueries(), 3U);
    EXPECT_TRUE(holdsCardOf(kTargetDefId));
    tap("m_PanelNewCard");
    EXPECT_TRUE(awaitGone("m_PanelNewCard"));
    EXPECT_FALSE(enabled(kCollect)) << "the planned cards are spent";
    dismissNotices();
}

// Nothing chosen is told where the notice stands, and nothing goes into the plan.
TEST_F(CardPacksJourney, APlanWithNothingChosenIsToldInPlace) {
    ASSERT_TRUE(openCollections());
    tap("m_PanelCard3/m_BtnSelect");
    ASSERT_TRUE(awaitScreen(ScreenId::CardSelect));
    checkInPicker(*this, kPlannedCard); // The default pick, taken out again.
    tap("m_BtnAddPlan");
    ASSERT_TRUE(await("MsgBoxReward/m_Panel"));
    EXPECT_EQ(driver().find("MsgBoxReward/m_Panel")->getPosition().x, 0) << "it does not slide in";
    dismissNotice("Choose at least one follower first.");
    EXPECT_TRUE(server().received<MsgCollectionAddPlanReq>().empty());
}

TEST_F(CardPacksJourney, ACardThatAModesGroupHoldsIsNotOfferedToACollection) {
    constexpr int32_t kPlannedType = 13;
    ASSERT_TRUE(openCollections());
    std::vector<int32_t> offered;
    activity().getAllCardByTypeId(offered, kPlannedType);
    ASSERT_THAT(offered, testing::Contains(kPlannedCard));

    IEventDispatcher mode;
    HandlerRole::getInstance()->supplyModeDecks(
        {&mode, [](DeckedInstances& decked) { decked.cards.insert(kPlannedCard); }});
    activity().getAllCardByTypeId(offered, kPlannedType);
    EXPECT_THAT(offered, testing::Not(testing::Contains(kPlannedCard)));
}

TEST_F(CardPacksJourney, LeavingInTheFirstSecondOfTheAnimationOpensTheQueueAndRefreshes) {
    ASSERT_TRUE(openCollections());
    tap(kCollect);
    ASSERT_TRUE(await("m_PanelNewCard/m_BtnCardMiddle"));
    ASSERT_TRUE(collectionPanel().isInStartPhase());
    const size_t asked = collectionQueries();
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    wait(0.5f);
    EXPECT_FALSE(MsgboxMgr::getInstance()->isClosed());
    EXPECT_EQ(collectionQueries(), asked + 1);
    dismissNotices();
}

// Once its layer's actions have played out, the rays rest square about the target and the gained card waits for a tap,
// only the bursts looping: at every frame of their loop they play on those rays.
TEST_F(CardPacksJourney, TheBurstsAboutTheTargetPlayOnItsRaysWhileTheGainedCardWaits) {
    // The longest of the layer's actions is the rays' turn.
    constexpr float kActionsSeconds = 6.5f;
    // Two loops of the bursts, at 60 frames a second.
    constexpr int kLoopFrames = 100;
    ASSERT_TRUE(openCollections());
    tap(kCollect);
    ASSERT_TRUE(await("m_PanelNewCard/m_BtnCardMiddle"));
    wait(kActionsSeconds);
    ASSERT_TRUE(isShown("m_PanelSprite/m_Sprite1"));
    std::set<std::string> faults;
    for (int frame = 0; frame < kLoopFrames; ++frame) {
        driver().runFrame();
        std::ranges::copy(layout_checks::findAll(), std::inserter(faults, faults.end()));
    }
    EXPECT_THAT(faults, testing::IsEmpty());
    tap("m_PanelNewCard");
    EXPECT_TRUE(awaitGone("m_PanelNewCard"));
    dismissNotices();
}

TEST_F(CardPacksJourney, AnExchangeRefusedForAReasonWithoutATextShowsTheCodeAsItStands) {
    ASSERT_TRUE(openCollections());
    constexpr auto kUnlisted = static_cast<CollectionResult>(13);
    server().refuseOnce<MsgExchangeCollectionReqExNew, MsgExchangeCollectionResultEx>(kUnlisted);
    tap(kCollect);
    wait(0.5f);
    expect("MsgBoxReward", "MsgExchangeCollectionResultEx::EResult_13");
    dismissNotices();
    EXPECT_FALSE(enabled(kCollect));
}

TEST_F(CardPacksJourney, ARefusedExchangeIsToldAndAnotherCollectionCanBeChosen) {
    ASSERT_TRUE(openCollections());
    server().refuseOnce<MsgExchangeCollectionReqExNew, MsgExchangeCollectionResultEx>(CollectionResult::CardsNotEnough);
    tap(kCollect);
    wait(0.5f);
    expect("MsgBoxReward", "Not enough followers have been planned.");
    dismissNotices();
    EXPECT_FALSE(isShown("m_PanelNewCard"));
    EXPECT_FALSE(enabled(kCollect));

    // The third collection fills every slot and lights the lines between them; the second is short of a card.
    tap("m_Panel/m_GridList/CollectionHeadItem[2]/m_BtnCardHead");
    wait(0.3f);
    EXPECT_EQ(collectionPanel().getSelectedCollection(), 3);
    EXPECT_TRUE(enabled(kCollect));
    EXPECT_TRUE(isShown("m_PanelLine/liuguan12"));
    EXPECT_TRUE(isShown("m_PanelLine/liuguan51"));
    shot("five_slots");
    // Its Minotaur has been trained, so the exchange asks first; No sends nothing.
    const size_t exchanges = server().received<MsgExchangeCollectionReqExNew>().size();
    tap(kCollect);
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnNo"));
    expect("MsgBoxCommon", "Some of the followers to be traded have been trained. Trade them anyway?");
    tap("MsgBoxCommon/m_BtnNo");
    wait(0.5f);
    EXPECT_EQ(server().received<MsgExchangeCollectionReqExNew>().size(), exchanges);
    EXPECT_TRUE(enabled(kCollect));
    tap("m_Panel/m_GridList/CollectionHeadItem[1]/m_BtnCardHead");
    wait(0.3f);
    EXPECT_FALSE(enabled(kCollect));
    expect("m_PanelCard1/m_LblCount", "1 / 2");

    tap("m_PanelCardItem/m_BtnViewProgress");
    ASSERT_TRUE(await("MsgBoxCardCollectionAddPlanView/m_Panel0"));
    expect("MsgBoxCardCollectionAddPlanView/m_Panel0/m_LblPercent", "0/2");
    shot("progress");
    tap("MsgBoxCardCollectionAddPlanView/m_Panel0/m_PanelCard2/m_BtnCardHead");
    wait(0.5f);
    EXPECT_TRUE(isShown("MsgBoxCardCollectionAddPlanView"));
    // A head keeps the progress open beneath its own detail box.
    EXPECT_TRUE(isShown("MsgBoxCardView"));
    back();
    EXPECT_TRUE(awaitGone("MsgBoxCardView"));
    EXPECT_TRUE(isShown("MsgBoxCardCollectionAddPlanView"));
    tap("MsgBoxCardCollectionAddPlanView/m_Panel1");
    EXPECT_TRUE(awaitGone("MsgBoxCardCollectionAddPlanView"));
    tap("m_BtnReturn");
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
}

TEST_F(CardPacksJourney, ACollectionNoLongerOfferedCannotBeCollected) {
    ASSERT_TRUE(openCollections());
    ASSERT_TRUE(enabled(kCollect));
    // The server's next list no longer holds the selected collection.
    server().once([](Session& session, const MsgQueryCollectionReqEx&) { session.send(MsgQueryCollectionResultEx{}); });
    activity().requestCardCollection();
    wait(0.5f);
    EXPECT_EQ(activity().getMainCardInfo(1), nullptr);
    EXPECT_FALSE(enabled(kCollect));
    tap("m_BtnReturn");
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
}

TEST_F(CardPacksJourney, APackIsBoughtAndPreviewedAndALaterVisitSendsTheStoredVersion) {
    ASSERT_TRUE(openPackTab());
    ASSERT_EQ(server().received<MsgAwardBagGetInfoReq>().size(), 1U);
    EXPECT_EQ(server().received<MsgAwardBagGetInfoReq>()[0].listVersion, 0);
    // The pack of the activity leads while the activity runs, under its time left.
    EXPECT_TRUE(isShown("m_PanelCardPack/m_ListCardPack/m_PanelActTip"));
    expect(std::string(kFirstPack) + "/m_LblTimes", "Times bought: 3");
    // The gift shows itself; the line gives it no caption of its own.
    EXPECT_EQ(driver().text(std::string(kFirstPack) + "/m_PanelRewardItem/m_LblReward"), "");
    // The time left is written by the refresh of every second, not by the rebuild. Two days less a few seconds round
    // up to two days, and no part of the time left adds a space of its own.
    wait(1.1f);
    EXPECT_EQ(driver().text(std::string(kFirstPack) + "/m_LblTime"), "Leaves the store in 2d");
    // A pack that stays for longer shows its days and hours, as the countdown's text places them.
    EXPECT_EQ(driver().text("m_PanelCardPack/m_ListCardPack/CardPackItem[1]/m_LblTime"), "Leaves the store in 5d1h");
    shot("packs");

    const int64_t gold = HandlerRole::getInstance()->getGold();
    tap(std::string(kFirstPack) + "/m_BtnDraw");
    confirmIfAsked();
    ASSERT_EQ(server().received<MsgAwardBagBuyOneReq>().size(), 1U);
    EXPECT_EQ(server().received<MsgAwardBagBuyOneReq>()[0].packId, 101);
    EXPECT_EQ(HandlerRole::getInstance()->getGold(), gold - 5000 + 1000) << "the price, less the pack's gold";
    expect(std::string(kFirstPack) + "/m_LblTimes", "Times bought: 4");
    // What the pack holds is told, one after the other: its two cards, its gold, the gift beside it and its five
    // fragments.
    expect(std::string(kFirstPack) + "/m_LblTip1", "Holds 2 cards and 5 fragments");
    ASSERT_TRUE(await("MsgBoxReward"));
    wait(1); // for the box to open
    shot("bought");
    EXPECT_THAT(dismissNotices(), ElementsAre(HasSubstr("Dawn Knight"), HasSubstr("Grey Wolf"), HasSubstr("1,000"),
                                              HasSubstr("Dawn Knight"), HasSubstr("Bone King X5")));

    tap(std::string(kFirstPack) + "/m_BtnPreView");
    ASSERT_TRUE(await("MsgBoxCardPackPreview/m_BtnClose"));
    EXPECT_EQ(server().received<MsgAwardBagPreviewReq>()[0].packId, 101);
    EXPECT_TRUE(isShown("MsgBoxCardPackPreview/ButtonCardHeadEx[1]"));
    EXPECT_TRUE(isShown("MsgBoxCardPackPreview/ButtonCardHeadPieceEx[0]"));
    EXPECT_TRUE(isShown("MsgBoxCardPackPreview/ButtonReward[0]"));
    shot("preview");
    tap("MsgBoxCardPackPreview/m_BtnClose");
    EXPECT_TRUE(awaitGone("MsgBoxCardPackPreview"));

    tap("m_BtnClose");
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    ASSERT_TRUE(goToHubTab(*this, ActivityHubRules::TAB_ID::TAB_CARD_PACK_3, kFirstPack));
    const auto& asked = server().received<MsgAwardBagGetInfoReq>();
    ASSERT_GE(asked.size(), 2U);
    EXPECT_EQ(asked.back().listVersion, 5);
    expect(std::string(kFirstPack) + "/m_BtnDraw/m_LbNum", "480");
    EXPECT_FALSE(isShown(std::string(kFirstPack) + "/m_PanelTimes")) << "no activity runs for this pack";
}

TEST_F(CardPacksJourney, ARestartKeepsThePackVersionAndForgetsTheChosenCollection) {
    ASSERT_TRUE(openPackTab());
    EXPECT_EQ(activity().getCardPackListVersion(), 5);
    tap("m_BtnClose");
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    ASSERT_TRUE(tap("m_BtnCollection") && awaitScreen(ScreenId::CardCollection) && await(kCollect));
    wait(0.5f);
    tap("m_Panel/m_GridList/CollectionHeadItem[2]/m_BtnCardHead");
    wait(0.3f);
    ASSERT_EQ(collectionPanel().getSelectedCollection(), 3);

    IApplication::getInstance()->restartGame({});
    ASSERT_TRUE(awaitGame());
    EXPECT_EQ(activity().getCardPackListVersion(), 5);
    ASSERT_TRUE(goToHubTab(*this, ActivityHubRules::TAB_ID::TAB_CARD_PACK_1, kFirstPack));
    EXPECT_EQ(server().received<MsgAwardBagGetInfoReq>().back().listVersion, 5);
    tap("m_BtnClose");
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    ASSERT_TRUE(tap("m_BtnCollection") && awaitScreen(ScreenId::CardCollection) && await(kCollect));
    wait(0.5f);
    EXPECT_EQ(collectionPanel().getSelectedCollection(), 1);
    EXPECT_TRUE(isShown("m_Panel/m_GridList/CollectionHeadItem[2]"));
    EXPECT_FALSE(isShown("m_Panel/m_GridList/CollectionHeadItem[3]"));
}

// Lines that have left the store stay until the refresh of every second, which looks at the lines by their place:
// the one that moves up into a removed line's place waits for the next refresh.
TEST_F(CardPacksJourney, PacksThatLeftTheStoreGoAtTheRefreshOnePlaceAtATime) {
    ASSERT_TRUE(openPackTab());
    auto* panel = dynamic_cast<PanelCardPack*>(driver().find("m_PanelCardPack"));
    ASSERT_NE(panel, nullptr);
    constexpr int32_t kFirstTabKind = 1;
    std::vector<TS_CARDPACK_INFO_tag> packs = *activity().findCardPacks(kFirstTabKind);
    ASSERT_GE(packs.size(), 3U);
    for (TS_CARDPACK_INFO_tag& pack : packs)
        pack.storeEndTime = HandlerHeartbeat::getInstance()->getServerTime() - 1;
    const IWindow& list = *driver().find("m_PanelCardPack/m_ListCardPack");
    const auto lines = [&list] {
        return std::ranges::count_if(list.getChildren(),
                                     [](const IWindow* child) { return dynamic_cast<const CardPackItem*>(child); });
    };
    // Both calls run within one frame, so that the hub's own refresh cannot come between them.
    panel->updateUi(packs);
    EXPECT_EQ(lines(), static_cast<std::ptrdiff_t>(packs.size())) << "a rebuild removes nothing";
    panel->updateCD();
    EXPECT_EQ(lines(), static_cast<std::ptrdiff_t>(packs.size() / 2)) << "every other line waits a second";
}

// The list may come again while the player is asked, and sort other packs into the lines: a yes buys the pack that
// was checked, at its price, or nothing. A purchase count that moved meanwhile changes nothing.
TEST_F(CardPacksJourney, AYesBuysOnlyThePackItWasAskedAboutWhenTheListComesAgainMeanwhile) {
    ASSERT_TRUE(openPackTab());
    const std::string line = "m_PanelCardPack/m_ListCardPack/CardPackItem[1]";
    const auto* shown = dynamic_cast<const CardPackItem*>(driver().find(line));
    ASSERT_NE(shown, nullptr);
    const int32_t asked = shown->getPackId();
    constexpr int32_t kOtherPack = 1'000;
    int32_t version = activity().getCardPackListVersion();
    const auto sendAgain = [&](int32_t packId, const std::function<void(AwardBagPack&, AwardBagPackState&)>& change) {
        MsgAwardBagGetInfoResult list;
        list.listVersion = ++version;
        for (const auto& [kind, packs] : activity().getCardPacks()) {
            for (const TS_CARDPACK_INFO_tag& pack : packs) {
                AwardBagPack sent{.packId = pack.packId,
                                  .configId = pack.packType,
                                  .sortTime = pack.orderKey,
                                  .saleEnd = pack.storeEndTime,
                                  .bonusKind = pack.giftType,
                                  .bonusId = pack.giftId,
                                  .priceMoneyType = pack.moneyType,
                                  .price = pack.price};
                AwardBagPackState state{.group = pack.tabKind,
                                        .times = pack.times,
                                        .highlightStart = pack.activityStart,
                                        .highlightEnd = pack.activityEnd};
                if (pack.packId == packId)
                    change(sent, state);
                list.packs.push_back(sent);
                list.states.push_back(state);
            }
        }
        server().push(list);
        wait(0.5f);
    };

    // Another pack takes the line's place.
    tap(line + "/m_BtnDraw");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    sendAgain(asked, [](AwardBagPack& pack, AwardBagPackState&) { pack.packId += kOtherPack; });
    tap("MsgBoxCommon/m_BtnYes");
    wait(0.5f);
    EXPECT_TRUE(server().received<MsgAwardBagBuyOneReq>().empty());
    EXPECT_THAT(dismissNotices(), ElementsAre(HasSubstr("The goods have changed.")));

    // The pack comes back with a purchase count of its own: it is still what was asked about.
    sendAgain(asked + kOtherPack, [](AwardBagPack& pack, AwardBagPackState& state) {
        pack.packId -= kOtherPack;
        ++state.times;
    });
    tap(line + "/m_BtnDraw");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    sendAgain(asked, [](AwardBagPack&, AwardBagPackState& state) { ++state.times; });
    tap("MsgBoxCommon/m_BtnYes");
    wait(0.5f);
    ASSERT_EQ(server().received<MsgAwardBagBuyOneReq>().size(), 1U);
    EXPECT_EQ(server().received<MsgAwardBagBuyOneReq>()[0].packId, asked);
    dismissNotices();
}

TEST_F(CardPacksJourney, ARefusedPurchaseIsToldByItsCodeAndThePackCanBeBoughtAgain) {
    ASSERT_TRUE(openPackTab());
    server().refuseOnce<MsgAwardBagBuyOneReq, MsgAwardBagBuyOneResult>(static_cast<PlainResult>(6));
    tap(std::string(kFirstPack) + "/m_BtnDraw");
    confirmIfAsked();
    ASSERT_TRUE(await("MsgBoxCommon"));
    expect("MsgBoxCommon", "CARD_PACK_BUY_ERR_6");
    tap("MsgBoxCommon/m_BtnOk");
    wait(0.5f);
    tap(std::string(kFirstPack) + "/m_BtnDraw");
    confirmIfAsked();
    EXPECT_EQ(server().received<MsgAwardBagBuyOneReq>().size(), 2U);
    expect(std::string(kFirstPack) + "/m_LblTimes", "Times bought: 4");
    dismissNotices();
}

TEST_F(CardPacksJourney, APurchaseAnsweredWithOnlyAHeaderEndsItsWaitAndCountsNothing) {
    ASSERT_TRUE(openPackTab());
    const std::string times = driver().text(std::string(kFirstPack) + "/m_LblTimes");
    server().once([](Session&, const MsgAwardBagBuyOneReq&) {});
    tap(std::string(kFirstPack) + "/m_BtnDraw");
    confirmIfAsked();
    ASSERT_EQ(server().received<MsgAwardBagBuyOneReq>().size(), 1U);
    const std::array<uint8_t, 4> header{4, 0, MsgAwardBagBuyOneResult::ID & 0xff, MsgAwardBagBuyOneResult::ID >> 8};
    server().pushBytes(header);
    wait(1);
    EXPECT_FALSE(isShown("PanelProgress"));
    EXPECT_FALSE(isShown("MsgBoxCommon"));
    EXPECT_EQ(driver().text(std::string(kFirstPack) + "/m_LblTimes"), times);
}

TEST_F(CardPacksJourney, TheSpecialPieceTabShowsItsCardAndLeadsToTheExchange) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(goToHubTab(*this, ActivityHubRules::TAB_ID::TAB_EXCHANGE_CARD, "m_PanelExchangeCard/m_BtnExchange"));
    PanelActivityAll& hub = ScreenMgr::getInstance()->getScreen<ScreenActivity>()->panel();
    EXPECT_EQ(hub.getCurrentTab(), ActivityHubRules::TAB_ID::TAB_EXCHANGE_CARD);
    expect("m_PanelExchangeCard/m_LblNum", "12/10");
    EXPECT_EQ(hub.updateMarkingState(ActivityHubRules::TAB_ID::TAB_EXCHANGE_CARD), 1);
    shot("special_piece");
    tap("m_PanelExchangeCard/m_BtnExchange");
    EXPECT_TRUE(awaitScreen(ScreenId::CardPiece));
}

TEST_F(CardPacksJourney, SellingACardThatACollectionWantsAsksFirst) {
    // The veteran's War Bear, of a type that the first collection asks for.
    constexpr int64_t kWantedCard = 30;
    constexpr char kList[] = "m_PanelCardSell/m_GridList";
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::Sell));
    const std::string card = itemShowing(kList, "ButtonCardHead", kWantedCard);
    ASSERT_FALSE(card.empty());
    tap(card + "/m_SelectAll");
    tap("m_PanelCardSell/m_Panel/m_BtnSell");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnNo"));
    expect("MsgBoxCommon", "A card collection still asks for one of these followers. Go on anyway?");
    tap("MsgBoxCommon/m_BtnNo");
    wait(0.5f);
    EXPECT_TRUE(server().received<MsgSellCardReq>().empty());

    tap("m_PanelCardSell/m_Panel/m_BtnSell");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    tap("MsgBoxCommon/m_BtnYes");
    wait(1);
    if (isShown("MsgBoxCommon/m_BtnYes"))
        tap("MsgBoxCommon/m_BtnYes");
    wait(1);
    ASSERT_EQ(server().received<MsgSellCardReq>().size(), 1U);
    EXPECT_EQ(server().received<MsgSellCardReq>()[0].cardIds, std::vector<int32_t>{kWantedCard});
}

} // namespace
} // namespace qf
