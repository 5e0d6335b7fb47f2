/*
 * Shows the player's own ruins and turns its buttons into requests to the gods handler, whose
 * events redraw the view. Setup copies the player's data and the config, then derives windows,
 * buttons and slots from the handler's state, while a ticker redraws both countdowns and frees the
 * crop once its time is up. A search goes through payment, animation, a delayed request and an
 * answer; the way back is locked from the animation on, and a failed answer unlocks it. A new
 * defence comes back from the deck editor as an event and is sent from there.
 */
#include "game/gods/view/ScreenPvpGodsMain.h"

#include "base/Saturating.h"
#include "base/StringBuilder.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/cards/model/CardData.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonReward.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/Guards.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/common/view/ScreenMgr.h"
#include "game/deck/view/PanelCommonThreeDeckEditorEvent.h"
#include "game/deck/view/ScreenCommonThreeDeckEditor.h"
#include "game/gods/view/GodsPrompts.h"
#include "game/lobby/model/PlayerSettings.h"
#include "game/role/model/HandlerRole.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/UiSystem.h"
#include "net/HandlerHeartbeat.h"

namespace qf {
namespace {

using GodsEvent = HandlerPvpGodsEvent;

constexpr int64_t kSecondsAnHour = 3'600;
constexpr std::string_view kUnguardedStyle = "ngs_common_button_02";
constexpr std::string_view kGuardedStyle = "ngs_common_button_01";
constexpr auto kHelpMode = MsgBoxHelp::HELP_MODE::GodRuinsRules;
constexpr uint32_t kShownCard = CardDisplay::Usual;
/// The view's own look of a growth that has ended: the crop may be collected.
constexpr int32_t kStateRipe = 2;

HandlerPvpGods& gods() {
    return *HandlerPvpGods::getInstance();
}

// The end times are measured against the server's clock, so a device clock that is set wrong does
// not shift the countdowns.
int64_t now() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

} // namespace

// Binds the view's parts and registers the listeners that last as long as the panel. The one for
// the joining state is added on entry instead.
bool PanelPvpGodsMain::postAttachedFromXml() {
    m_BtnBack = bindButton("m_BtnBack", &PanelPvpGodsMain::onBtnReturnClicked);
    bindButton("m_BtnHelp", [] { MsgBoxHelp::show(kHelpMode); });
    m_purse.bind(*this);
    m_Btnproduce = bindButton("m_Btnproduce", &PanelPvpGodsMain::onBtnProduceClicked);
    // The clouds and the search picture both go into m_props, from which restoreProps puts them
    // back after an animation.
    m_clouds.bind(*this, m_props);
    m_PicSearch = bind<Picture>("m_PanelSearch/m_PanelCCW/m_PanelCW/m_PicSearch");
    m_props.addWindow(m_PicSearch);
    m_BtnReceive = bindButton("m_Panel_Main/m_BtnReceive", &PanelPvpGodsMain::onBtnReceiveClicked);
    // The answer opens the arena's log on its God Ruins tab.
    bindButton("m_Panel_Main/m_BtnRecord", [] { gods().requestGetVideoList(); });
    bindButton("m_Panel_Main/m_BtnRule", [] { MsgBoxHelp::show(kHelpMode); });
    bindButton("m_Panel_Main/m_BtnSearch", &PanelPvpGodsMain::onBtnSearchClicked);
    m_LblCosume = bind<RichLabel>("m_Panel_Main/m_BtnSearch/m_LblCosume");
    m_RLTime = bind<RichLabel>("m_Panel_Main/m_RLTime");
    m_RLSpeedDes = bind<RichLabel>("m_Panel_Main/m_RLSpeedDes");
    m_BtnBuyTime = bindButton("m_Panel_Main/m_BtnBuyTime", &PanelPvpGodsMain::onBtnSpeedUpClicked);
    m_RCDefTime = bind<RichLabel>("m_Panel_Main/m_PicDefTime/m_RCDefTime");
    bindButton("m_Panel_Main/m_PicDefTime/m_BtnAddCash", &PanelPvpGodsMain::onBtnProtectTimesClicked);
    bindButton("m_Panel_Main/m_PicAddChallageCount/m_BtnAddChallageCount",
               &PanelPvpGodsMain::onBtnBuyChallengeCountClicked);
    m_RLCount = bind<RichLabel>("m_Panel_Main/m_PicAddChallageCount/m_RLCount");

    m_Btnproduce->setVisible(false);

    // Layout names count slots from 1 and m_slots from 0: number 3 binds m_BtnSet_3 and fills
    // m_slots[2]. The click handler captures the number by value, because the loop's variable is
    // gone by the time of the click.
    for (int number = 1; number <= HandlerPvpGods::kSlots; ++number) {
        Slot& slot = m_slots[static_cast<size_t>(number - 1)];
        slot.guard =
            bindButton(formatText("m_Panel_Main/m_BtnSet_#0", number), [this, number] { onBtnSetCardClicked(number); });
        slot.guard->setTag(number);
        slot.guard->setText(tr("PVP_GODS_SET_GUARD"));
        slot.guardEffect = slot.guard->bind<Sprite>("m_SpriteEffect");
        slot.guardEffect->setVisible(false);
        slot.piece.bind(*this, number);
        slot.empty = bind<Picture>(formatText("m_Panel_Main/m_Pic_No_#0", number));
        slot.yield = bind<ButtonReward>(formatText("m_Panel_Main/m_PanelReward/m_PanelReward_#0", number));
        slot.yieldCount = slot.yield->bind<RichLabel>("m_RLCount");
        // All slots share one action id for the glow, so removing that id would end it in every
        // slot at once.
        slot.piece.playGlow(m_growActionId);
    }
    m_handlerEvents.listen(*HandlerRole::getInstance(), HandlerRoleEvent::ROLE_INFO_UPDATE,
                           &PanelPvpGodsMain::onRoleInfoUpdate);
    // Speed-ups and defence changes take the short refresh, which leaves the growth state and the
    // buttons alone. The two resource events below can change the state itself and so rebuild the
    // whole view.
    for (const auto& name : {GodsEvent::PVP_GODS_SET_SPEED_TIMES, GodsEvent::PVP_GODS_SET_DEFENE})
        m_handlerEvents.listen(gods(), name, &PanelPvpGodsMain::onPvpGodsRefreshInfo);
    for (const auto& name : {GodsEvent::PVP_GODS_GET_ALL_RESOURCE, GodsEvent::PVP_GODS_SET_ALL_RESOUR})
        m_handlerEvents.listen(gods(), name, &PanelPvpGodsMain::setupUi);
    m_handlerEvents.listen(gods(), GodsEvent::PVP_GODS_SEARCH, &PanelPvpGodsMain::onStartSearchResult);
    // The next search goes through startSearch like the first, payment included.
    m_handlerEvents.listen(gods(), GodsEvent::PVP_GODS_SEARCH_NEXT, &PanelPvpGodsMain::startSearch);
    return true;
}

// The joining state is listened to only between entry and exit; onPostExitScreen takes this
// registration back by hand. setupUi runs here, before a button can be tapped, because the buttons
// read their prices and limits from m_config.
void PanelPvpGodsMain::onPreEnterScreen() {
    m_handlerEvents.listen(gods(), GodsEvent::PVP_GODS_JION_STATE_SET, &PanelPvpGodsMain::setupUi);
    setupUi();
    m_ticker = everySecond({this, &PanelPvpGodsMain::reloadDataCD});
}

// Undoes whatever a search may have left behind, so that the next entry finds the way back open
// and the moved pictures in their places.
void PanelPvpGodsMain::onPostExitScreen() {
    m_backAllowed = true;
    m_props.restoreProps();
    m_ticker.release();
    // A search whose animation still plays has asked nothing yet: leaving gives it up.
    if (ActionMgr::getInstance()->isActionRunning(m_searchActionId)) {
        // The timer must go together with the animation. Left in place, it would still send the
        // search request after the player has gone.
        UiSystem::getInstance()->unscheduleUpdate(this, &PanelPvpGodsMain::onRequestSearch);
        StopAnimationSeacrh();
    }
    gods().unregisterEvent(GodsEvent::PVP_GODS_JION_STATE_SET, this, &PanelPvpGodsMain::setupUi);
}

// Reads everything afresh from the handler and the config, so it can serve as the answer to
// several events and be run repeatedly. The config comes before setWindState, which prints values
// from it.
void PanelPvpGodsMain::setupUi() {
    m_myData = gods().getMyPvpGodsData();
    m_config = PvpGodsConfig::getInstance()->getPvpGodsConfigInfo();
    setWindState(gods().getCurrentState());
}

// Brings the view in line with a growth state. Speed-ups are counted only while something grows,
// so the other two states show 0. A state that is none of the three leaves the windows and buttons
// as they were, but the slots are still redrawn.
void PanelPvpGodsMain::setWindState(int32_t state) {
    if (state == HandlerPvpGods::StateSetting || state == kStateRipe) {
        setWindowsVisible(state != HandlerPvpGods::StateSetting);
        showSpeedUps(0);
    } else if (state == HandlerPvpGods::StateGrowing) {
        setWindowsVisible(true);
        showSpeedUps(gods().getAllSpeedUp());
    }
    setBtnState(state);
    // Must come last: setWindowsVisible shows every slot's yield alike, and this hides it again
    // for slots in which nothing is planted.
    updateSetInfo();
}

void PanelPvpGodsMain::showSpeedUps(int32_t count) {
    // The config holds seconds and the text wants hours: an XSecond of 7200 is shown as 2.
    m_RLSpeedDes->setText(trMarkup("PVP_GODS_SPEED", count, m_config.XSecond / kSecondsAnHour));
}

void PanelPvpGodsMain::showChallenges() {
    m_RLCount->setText(trMarkup("#0:#1", tr("PVP_GODS_CHALLAGE_COUNT"), gods().getChallengeCount()));
}

void PanelPvpGodsMain::showYield(Slot& slot, int32_t amount) {
    slot.yieldCount->setText(formatMarkup("x#0", amount));
}

void PanelPvpGodsMain::setWindowsVisible(bool shown) {
    for (Slot& slot : m_slots) {
        slot.piece.card->setVisible(shown);
        slot.piece.cardEffect->setVisible(shown);
        slot.yield->setVisible(shown);
    }
}

// Sets the buttons for one state: producing is offered only while setting, speed-ups only while
// growing, and collecting only when ripe. While growing, the receive button is visible but not
// usable. The ticker calls this by itself, without a redraw of the slots, when the growth's time
// runs out.
void PanelPvpGodsMain::setBtnState(int32_t state) {
    switch (state) {
    case HandlerPvpGods::StateSetting:
        setUsable(m_BtnBuyTime, false);
        m_BtnReceive->setVisible(false);
        setUsable(m_BtnReceive, false);
        m_Btnproduce->setVisible(true);
        break;
    case HandlerPvpGods::StateGrowing:
        setUsable(m_BtnBuyTime, true);
        m_BtnReceive->setVisible(true);
        setUsable(m_BtnReceive, false);
        m_Btnproduce->setVisible(false);
        break;
    case kStateRipe:
        setUsable(m_BtnBuyTime, false);
        m_BtnReceive->setVisible(true);
        setUsable(m_BtnReceive, true);
        m_Btnproduce->setVisible(false);
        break;
    default: break;
    }
}

void PanelPvpGodsMain::updateSetInfo() {
    // Handler events can redraw the view in the middle of a search. The clouds must then be left
    // to their animation and the back button kept locked; settling them here would cut the search
    // short on screen.
    if (ActionMgr::getInstance()->isActionRunning(m_searchActionId)) {
        m_BtnBack->setWindowState(WINDOW_STATE_ENABLED, false);
    } else {
        m_clouds.settle(false);
        m_BtnBack->setWindowState(WINDOW_STATE_ENABLED, true);
    }
    m_LblCosume->setText(formatMarkup("#0", m_config.SearchCost));
    showChallenges();
    const auto& records = gods().getMyPvpGodsData().m_vecSlot;
    for (size_t i = 0; i < m_slots.size(); ++i) {
        Slot& slot = m_slots[i];
        slot.empty->setVisible(false);
        slot.guardEffect->setVisible(false);
        // There may be fewer records than slots. A slot without one gets a null record and is
        // drawn as neither planted nor guarded.
        const GodRuinsSlotInfo* record = i < records.size() ? &records[i] : nullptr;
        const bool isPlanted = record && record->cardDefId >= 1;
        // While the player is still setting cards, a record may already name one, but its card and
        // yield stay hidden until the growth begins.
        const bool isShown = isPlanted && gods().getCurrentState() != HandlerPvpGods::StateSetting;
        slot.piece.growPoint->setVisible(isShown);
        slot.yield->setVisible(isShown);
        if (isShown) {
            CardData card;
            card.initWithCardDefId(record->cardDefId);
            slot.piece.card->setCardData(card, GameDefine::CARD_SIZE::Small, kShownCard);
            slot.yield->setData({.type = ERewardItemType::CardPiece, .id = record->cardDefId, .showCount = false});
            showYield(slot, record->pieceCount);
        }
        // A hero of 0 or -1 guards nothing.
        const bool isGuarded = record && HandlerPvpGods::isValidId(record->defence.heroId);
        // Text, style and effect all follow the same test. With a hero of 0 the button offers to
        // set a guard and its effect runs; with a valid hero it says that the slot is protected
        // and the effect stops.
        slot.guard->setText(tr(isGuarded ? "PVP_GODS_HAVE_PROTEC" : "PVP_GODS_SET_GUARD"));
        slot.guard->setBgStyle(isGuarded ? kGuardedStyle : kUnguardedStyle);
        slot.guardEffect->setVisible(!isGuarded);
        if (isGuarded)
            slot.guardEffect->stop();
        else
            slot.guardEffect->start();
    }
}

// Runs once a second. With a growth end of 1000 and a server time of 940 it shows 60 seconds; at
// 1005 the difference is -5, which is shown as 0 and counts as ripe.
void PanelPvpGodsMain::reloadDataCD() {
    int64_t left = saturatingSub(gods().getGrowTimeEnd(), now());
    if (left < 1) {
        // Only the buttons change here. The handler still says that the crop is growing, so this
        // repeats at each tick until its state moves on.
        if (gods().getCurrentState() == HandlerPvpGods::StateGrowing)
            setBtnState(kStateRipe);
        left = 0;
    }
    m_RLTime->setText(TimeUtil::getTimeDurationStringHMS(left));
    // A protection that has run out, or was never bought and ends at 0, is shown as zero time
    // rather than a negative one.
    m_RCDefTime->setText(
        TimeUtil::getTimeDurationStringHMS(std::max<int64_t>(saturatingSub(gods().getProtectedTimeEnd(), now()), 0)));
}

// Callers only ask whether the result is 0, which makes them show the warning about unguarded
// ruins. With the reminder off, the fixed 1 skips that warning. Otherwise heroes of 5, 0 and 7
// count as 2.
int PanelPvpGodsMain::getDefenCount() const {
    if (!PlayerSettings::getPveGodsSetDefHint())
        return 1;
    const auto& records = gods().getMyPvpGodsData().m_vecSlot;
    int count = 0;
    for (size_t i = 0; i < records.size() && i < kGodRuinsSlots; ++i)
        count += HandlerPvpGods::isValidId(records[i].defence.heroId) ? 1 : 0;
    return count;
}

// Leaving

void PanelPvpGodsMain::onBtnReturnClicked() {
    // The warning comes up only when no slot at all is guarded; a single guard is enough to leave
    // without it.
    if (getDefenCount() != 0)
        return leave();
    confirm(tr("PVP_GODS_RETURN_HINT"), {this, [this] {
                                             // Leaving in spite of the warning also switches the
                                             // reminder off, so getDefenCount returns 1 from then
                                             // on and neither leaving nor searching asks again.
                                             // Confirming the same question before a search does
                                             // not touch the setting.
                                             PlayerSettings::setPveGodsSetDefHint(false);
                                             leave();
                                         }});
}

// Ends the handler's searching state before the screen goes, since the handler outlives this
// panel.
void PanelPvpGodsMain::leave() {
    gods().setSearching(false);
    ScreenMgr::getInstance()->popScreen();
}

// Searching

void PanelPvpGodsMain::onBtnSearchClicked() {
    if (getDefenCount() != 0)
        return startSearch();
    confirm(tr("PVP_GODS_RETURN_HINT"), {this, &PanelPvpGodsMain::startSearch});
}

// Reached from the search button, from its warning, from the handler's next-search event and from
// the opponent's ruins after they close. The animation and the timer sit in the callback given to
// pay, so nothing plays and no request is due until pay runs it.
void PanelPvpGodsMain::startSearch() {
    pay(money_type::Gold, m_config.SearchCost, {this, [this] {
                                                    playAnimationSeacrh();
                                                    // A second tap within the animation restarts it, but finds the
                                                    // timer already set: the request still leaves three seconds after
                                                    // the first, and once.
                                                    UiSystem& ui = *UiSystem::getInstance();
                                                    if (!ui.isScheduled(this, &PanelPvpGodsMain::onRequestSearch))
                                                        ui.scheduleUpdate(kSearchSeconds, this,
                                                                          &PanelPvpGodsMain::onRequestSearch, 1);
                                                }});
}

// The timer's end. A request that could not be sent will get no answer, so a failed one is made up
// here. Without it the back button and the back key would stay locked.
void PanelPvpGodsMain::onRequestSearch() {
    if (!gods().requestSearchInfo())
        onStartSearchResult({.m_iValue = static_cast<int32_t>(PlainResult::Failed)});
}

// Starts from a stopped animation, so that a restart never runs two under one id. Stopping also
// hides the rings, which is why they are shown after it.
void PanelPvpGodsMain::playAnimationSeacrh() {
    StopAnimationSeacrh();
    // Two locks are needed: the flag stops the back key, which the screen checks through
    // isBackAllowed, and the window state stops the button.
    m_backAllowed = false;
    m_BtnBack->setWindowState(WINDOW_STATE_ENABLED, false);
    m_clouds.search->setVisible(true);
    m_clouds.sesch->setVisible(true);
    // The clouds cover the ruins while the search plays, not while its answer is awaited: a slow answer finds the
    // ruins in view again, the rings showing that the search goes on.
    m_clouds.play(m_searchActionId, m_PicSearch, act::call(this, [this] { m_clouds.cloud->setVisible(false); }));
}

// Ends only the animation and the rings. The clouds, the moved pictures and the locks on the way
// back are left to the caller, because a success and a failure treat them differently.
void PanelPvpGodsMain::StopAnimationSeacrh() {
    ActionMgr::getInstance()->removeActionById(m_searchActionId);
    m_clouds.search->setVisible(false);
    m_clouds.sesch->setVisible(false);
}

void PanelPvpGodsMain::playEndSearch() {
    m_clouds.settle(true);
}

// A value of 0 means that an opponent was found: the clouds settle and the way back stays locked.
// The flag is then released on exit and the button by a later updateSetInfo. Any other value puts
// the view back and unlocks both at once.
void PanelPvpGodsMain::onStartSearchResult(const HandlerPvpGodsEvent& event) {
    StopAnimationSeacrh();
    if (event.m_iValue == 0) {
        playEndSearch();
        return;
    }
    m_props.restoreProps();
    // The cache holds no visibility: the clouds would otherwise stay over the view.
    m_clouds.cloud->setVisible(false);
    m_backAllowed = true;
    m_BtnBack->setWindowState(WINDOW_STATE_ENABLED, true);
}

// The crop and the set-up

void PanelPvpGodsMain::onBtnReceiveClicked() {
    // Uses the same boundary as the ticker: at the very second of the end, the time left is 0
    // there and this test holds, so a button that has just become usable also works.
    if (now() >= m_myData.m_llGrowTimeEnd)
        gods().requestGetResourceReq();
}

void PanelPvpGodsMain::onBtnProduceClicked() {
    gods().requestPvpGodsGetRecommand(0);
    ScreenMgr::getInstance()->pushScreen(ScreenId::PvpGodsSet);
}

// The defence

void PanelPvpGodsMain::onBtnSetCardClicked(int slot) {
    // The button's number counts from 1 and the editor's groups from 0, so slot 3 opens the editor
    // on group 2.
    ThreeDeckSetup setup{.onClosed = {this, &PanelPvpGodsMain::onDeckEditResult},
                         .source = HandlerPvpGods::kSource,
                         .model = ThreeDeckSetup::DISPLAY_MODEL::Defence,
                         .groupCount = HandlerPvpGods::kSlots,
                         .firstGroup = slot - 1};
    // The editor takes its groups by place, and the defence keys them by slot: an unguarded slot has none, and its
    // place stays empty so that every later guard is edited as its own slot's.
    const HandlerPvpGods::GroupMap& defence = gods().getDefendGroupCard();
    for (int32_t key = 0; key < HandlerPvpGods::kSlots; ++key) {
        const auto found = defence.find(key);
        const HandlerPvpGods::TS_GROUP_CARD_PVPGODS_tag group =
            found != defence.end() ? found->second : HandlerPvpGods::TS_GROUP_CARD_PVPGODS_tag{};
        // Each slot adds exactly one entry to each of the three lists, so the same index means the
        // same slot in all of them.
        setup.heroes.push_back(group.heroId);
        setup.cards.emplace_back(group.cardIds.begin(), group.cardIds.end());
        setup.artifacts.push_back(group.artifactIds);
    }
    // The screen is pushed first and the editor looked up afterwards. If there is no editor, the
    // setup is dropped.
    ScreenMgr::getInstance()->pushScreen(ScreenId::CommonThreeDeckEditor);
    if (PanelCommonThreeDeckEditor* editor = PanelCommonThreeDeckEditor::getInstance())
        editor->setupUi(setup);
}

// Turns the editor's lists back into groups keyed by slot, from 0. Closing the editor in any way
// other than saving changes nothing. A list shorter than the number of slots leaves the rest of
// the groups empty.
void PanelPvpGodsMain::onDeckEditResult(const PanelCommonThreeDeckEditorEvent& event) {
    if (event.button != PanelCommonThreeDeckEditorEvent::Saved)
        return;
    // The groups are kept in a member because the question below may be answered long after this
    // method has returned.
    m_defence.clear();
    bool hasEmpty = false;
    for (size_t i = 0; i < kGodRuinsSlots; ++i) {
        HandlerPvpGods::TS_GROUP_CARD_PVPGODS_tag group;
        group.heroId = i < event.heroes.size() ? event.heroes[i] : 0;
        if (i < event.cards.size()) {
            for (const int64_t card : event.cards[i]) {
                // Places without a valid card are dropped, so the group's card list is packed: 12,
                // 0, 15 becomes 12, 15.
                if (HandlerPvpGods::isValidId(card))
                    group.cardIds.push_back(static_cast<int32_t>(card));
            }
        }
        if (i < event.artifacts.size())
            group.artifactIds = event.artifacts[i];
        // A slot counts as empty only when it has neither a hero nor a card; cards without a hero
        // do not raise the question. The test must precede the emplace, which moves the group
        // away.
        hasEmpty = hasEmpty || (!HandlerPvpGods::isValidId(group.heroId) && group.cardIds.empty());
        m_defence.emplace(static_cast<int32_t>(i), std::move(group));
    }
    if (!hasEmpty)
        return sendDefence();
    confirm(tr("PVP_GODS_PROUCES_NO_RROCTE"), {this, &PanelPvpGodsMain::sendDefence});
}

// Sends what onDeckEditResult stored last, so it must not run before that has filled m_defence.
void PanelPvpGodsMain::sendDefence() {
    gods().requestSetDefendInfo(m_defence);
}

// The short refresh: speed-ups, challenges and yields are redrawn, while the state, buttons and
// guards stay as they are.
void PanelPvpGodsMain::onPvpGodsRefreshInfo() {
    m_myData = gods().getMyPvpGodsData();
    showSpeedUps(gods().getAllSpeedUp());
    showChallenges();
    for (size_t i = 0; i < m_myData.m_vecSlot.size() && i < m_slots.size(); ++i) {
        showYield(m_slots[i], m_myData.m_vecSlot[i].pieceCount);
    }
}

void PanelPvpGodsMain::onRoleInfoUpdate() {
    m_purse.refresh();
}

// Purchases

void PanelPvpGodsMain::onBtnBuyChallengeCountClicked() {
    askToBuyChallenge(m_config);
}

// Refuses at the limit, then asks with the number of the purchase about to be made: with 2 bought
// and a limit of 5, the question speaks of the third of 5.
void PanelPvpGodsMain::onBtnSpeedUpClicked() {
    m_myData = gods().getMyPvpGodsData();
    if (gods().getBuySpeedUpCount() >= m_config.MaxSpeedUpCount)
        return notice("PVP_GODS_SPEEDUP_COUNT_NO_#0", m_config.MaxSpeedUpCount);
    const int64_t cost = gods().getBuySpeedUpCost();
    askPrice(priceQuestion("PVP_GODS_BUY_SPEEDUP_TITEL", cost, m_myData.m_iSpeedUpBought + 1, m_config.MaxSpeedUpCount),
             {this, [] {
                  // The cost is read again once the player has agreed, so the payment uses the
                  // handler's current figure and not the one from when the question opened.
                  const int64_t cost = gods().getBuySpeedUpCost();
                  pay(money_type::Cash, cost, {&gods(), [] { gods().requestSpeedUpInfo(); }},
                      {.question = trMarkup("PVP_GODS_BUY_COST", cost, tr("PVP_GODS_BUY_COST_TYPE_CASH"),
                                            tr("PVP_GODS_SPEEDUP_NAME"))});
              }});
}

// Price and hours are captured by value, so a config reloaded while the question is open does not
// change what the player agreed to. A ProtectTime of 28800 seconds is shown as 8 hours.
void PanelPvpGodsMain::onBtnProtectTimesClicked() {
    const int32_t price = m_config.ProtectPice;
    const int32_t hours = m_config.ProtectTime / static_cast<int32_t>(kSecondsAnHour);
    askPrice(trMarkup("PVP_GODS_BUY_PROTEC_TIME_COST", price, tr("PVP_GODS_BUY_COST_TYPE_CASH"), hours),
             {this, [price, hours] {
                  pay(money_type::Cash, price, {&gods(), [] { gods().requestSetProtectTimeInfo(); }},
                      {.question = trMarkup("PVP_GODS_BUY_COST", price, tr("PVP_GODS_BUY_COST_TYPE_CASH"), hours)});
              }});
}

// The screen

void ScreenPvpGodsMain::onPostEnterScreen() {
    PanelScreen::onPostEnterScreen();
    FunctionLockConfig::getInstance()->setFunctionOpen(E_FUNCTION_ID::PvpHub);
}

// While a search has the way back locked, the back key is reported as handled and goes no further.
// Other keys, and the back key at other times, take the usual path.
bool ScreenPvpGodsMain::onKeyPressed(KEY_CODE key) {
    if (key == KEY_CODE::Back && !panel().isBackAllowed())
        return true;
    return PanelScreen::onKeyPressed(key);
}

} // namespace qf
