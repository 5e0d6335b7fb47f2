/*
 * Runs the lobby from which a player enters the board game. The widgets are bound once on
 * attaching; each time the screen is entered, the panel subscribes to the activity handler, starts
 * a one-second ticker and asks for fresh data. The game state stays in the handlers and is read
 * again on each redraw, while the panel keeps its widget pointers, two guards and the loading
 * progress. The fight button checks tickets, deck and bag, opens the loading box and asks for the
 * map; a timer then pushes the board's screen once the map is ready. Leaving the screen or a
 * refused entry ends that wait.
 */
#include "game/monopoly/view/ScreenMonoPolyLobby.h"

#include "base/Saturating.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/cards/model/CardData.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/combat/view/MsgBoxCombatLoading.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/Guards.h"
#include "game/common/view/MsgBoxBuyScroll.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/common/view/PictureMarking.h"
#include "game/common/view/ScreenMgr.h"
#include "game/deck/view/ScreenCommonDeckEditor.h"
#include "game/hero/model/HeroData.h"
#include "game/monopoly/view/MsgBoxMonoPolyBlockShop.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/model/RoleConfig.h"
#include "gui/controls/ButtonAction.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/UiSystem.h"
#include "net/HandlerHeartbeat.h"

namespace qf {
namespace {

using Status = MonoPolyRules::Status;

constexpr uint32_t kHeroFlags = HeroDisplay::Usual;
constexpr uint32_t kCardFlags = CardDisplay::Usual;
constexpr auto kCardSize = GameDefine::CARD_SIZE::Combat;
// Goes with the hero and card lookups here and with the deck editor's setup, so that they all read
// ids from the same source.
constexpr auto kSource = HandlerActivity::kMonoPolySource;
// Turns the ticket duration into hours for the tip: 7,200 seconds gives 2.
constexpr int64_t kSecondsAnHour = 3'600;
/// The loading box's timer runs at about the frame rate.
constexpr float kLoadingTick = 0.017F;
// Stands for a missing card as well: updateUi gives it to the slots past the end of the deck's
// card list.
constexpr int32_t kNoHero = -1;

HandlerActivity& activity() {
    return *HandlerActivity::getInstance();
}

// The event's claim, reward and end times are measured against the server's clock, so a wrong
// device clock doesn't shift the countdowns.
int64_t now() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

/// A deck's hero of 0 or -1 is none.
bool isHero(int32_t id) {
    // Card ids go through the same test when updateUi decides which card heads to show.
    return id != 0 && id != kNoHero;
}

/// The caption of a standing, and its figure beside it while there is one.
void showStanding(RichLabel* caption, RichLabel* figure, int32_t value, std::string_view noneKey,
                  std::string_view tagKey) {
    // A value of 0 or less picks the text for no standing and hides the figure; a value of 3 picks
    // the tag text and shows 3 beside it.
    caption->setText(trMarkup(value < 1 ? noneKey : tagKey, value));
    figure->setInt(value);
    figure->setVisible(value > 0);
}

} // namespace

// Paths are relative to the window that binds them, so a widget moved to another parent in the
// layout needs its path changed here. The stored pointers are used later without a null test,
// which makes each of these names a requirement on the layout file.
bool PanelMonoPolyLobby::postAttachedFromXml() {
    bindButton("m_BtnHelp", [] { MsgBoxHelp::show(MsgBoxHelp::HELP_MODE::Monopoly); });
    bindButton("m_PicTicketBg/m_BtnAddTicket", &PanelMonoPolyLobby::onBtnAddTickedClicked);
    m_LblTicket = bind<RichLabel>("m_PicTicketBg/m_LblTicket");
    bindButton("m_BtnReturn", &PanelMonoPolyLobby::onBtnCloseClicked);
    IWindow& left = *bind("m_PanelLeft");
    m_PanelClaim = left.bind("m_PanelClaim");
    m_LblDes0 = m_PanelClaim->bind<RichLabel>("m_LblDes0");
    // A click only sends the request and changes nothing on the panel; the next update event from
    // the handler redraws it.
    m_BtnClaim = m_PanelClaim->bindButton("m_BtnClaim", [] { activity().requestMonoPolyClaim(); });
    IWindow& score = *left.bind("m_PanelScore");
    m_LblScoreTag = score.bind<RichLabel>("m_LblScoreTag");
    m_LblScore = score.bind<RichLabel>("m_LblScore");
    IWindow& rank = *left.bind("m_PanelRank");
    m_LblRankTag = rank.bind<RichLabel>("m_LblRankTag");
    m_LblRank = rank.bind<RichLabel>("m_LblRank");
    IWindow& floor = *left.bind("m_PanelFloor");
    m_LblFloor = floor.bind<RichLabel>("m_LblFloor");
    m_LblFloorTag = floor.bind<RichLabel>("m_LblFloorTag");
    m_PanelShop = left.bind("m_PanelShop");
    m_PanelShop->bindButton("m_BtnShop", [this] { onBtnShopClicked(); });
    m_LblLeftTime = bind<RichLabel>("m_LblLeftTime");
    m_LblRewardTime = bind<RichLabel>("m_LblRewardTime");
    bindButton("m_BtnRank", [] { MsgboxMgr::getInstance()->showBox("MsgBoxMonoPolyRank"); });
    bindButton("m_BtnReward", [] { MsgboxMgr::getInstance()->showBox("MsgBoxMonoPolyReward"); })
        ->bind<PictureMarking>("m_PicRewardMark")
        ->setCount(0);
    m_LblCoin = bind<RichLabel>("m_PicScoreBg/m_LblCoin");

    IWindow& bottom = *bind("m_PanelBottom");
    m_BtnHero = bottom.bindButton<ButtonHero>("m_BtnHero", [this] { onBtnHeroClicked(); });
    // The slot index completes the widget name: for i = 3 the path ends in m_PanelHead3. The
    // layout therefore needs heads numbered from 0 to kCardSlots - 1.
    for (size_t i = 0; i < kCardSlots; ++i) {
        IWindow& head = *bottom.bind(formatText("m_GridCards/m_PanelHead#0", static_cast<int>(i)));
        // The index is captured by value, so each head keeps its own slot number after the loop
        // has moved on.
        m_slots[i].head = head.bindButton<ButtonCardHead>("m_BtnHead", [this, i] { onBtnCardClicked(i); });
        m_slots[i].level = head.bind<RichLabel>("m_LblLevel");
        m_slots[i].lock = head.bind<Picture>("m_PicLock");
    }
    bottom.bindButton("m_BtnBag", [] { ScreenMgr::getInstance()->pushScreen(ScreenId::MonoPolyBag); });
    m_LblBagCount = bottom.bind<RichLabel>("m_LblBagCount");
    bottom.bindButton("m_BtnEditDeck", [this] { onBtnEditClicked(); });
    m_BtnMatch = bottom.bindButton<ButtonAction>("m_BtnMatch", [this] { onBtnFightClicked(); });

    score.setVisible(false);
    m_LblTicket->setTip(
        trMarkup("MONOPOLY_LOBBY_TICKET_C_TIP", activity().getMonoPolyTicketDuration() / kSecondsAnHour));
    return true;
}

// Listeners are set up before the requests go out, so that an answer finds them in place. The
// closing updateUi draws what the handler already holds, and the answers redraw it when they
// arrive.
void PanelMonoPolyLobby::onPostEnterScreen() {
    Subscriptions& events = whileShown();
    events.listen(activity(), {HandlerActivityEvent::MONOPOLY_CARD_GROUP, HandlerActivityEvent::MONOPOLY_UPDATE},
                  [this] { updateUi(); });
    events.listen(activity(), HandlerActivityEvent::MONOPOLY_MAP_ENTER, &PanelMonoPolyLobby::onMapEnter);
    // The guard keeps the ticker running until onPostExitScreen releases it; entering the screen
    // again starts a new one.
    m_ticker = everySecond({this, &PanelMonoPolyLobby::onCountDown});
    activity().requestMonoPolySummary();
    activity().requestMonoPolyShopInfo(false);
    updateUi();
}

void PanelMonoPolyLobby::onPostExitScreen() {
    // Stops the countdown from being redrawn on a panel that is no longer shown.
    m_ticker.release();
    // Leaving while the map is awaited gives the wait up; the board opens from here only.
    stopLoading();
}

// Passes on the handler's own map by reference, so that onLoadingUpdate sees mapReady change
// without fetching a copy.
const MONOPOLY_MAP_tag& PanelMonoPolyLobby::getMapData() {
    return activity().getMonoPolyMap();
}

// Redraws the whole panel from the handlers' current state. It takes no arguments and depends on
// no earlier call but the binding of the widgets, so any event may trigger it.
void PanelMonoPolyLobby::updateUi() {
    const MonoPolyEventState& event = activity().getMonoPoly();
    HandlerRole& role = *HandlerRole::getInstance();
    m_LblTicket->setInt(event.monoPolyTickets);
    m_LblCoin->setInt(role.getBalance(money_type::MonopolyCoin));
    showStanding(m_LblFloorTag, m_LblFloor, event.monoPolyFloor, "MONOPOLY_LOBBY_FLOOR_NO", "MONOPOLY_LOBBY_FLOOR_TAG");
    showStanding(m_LblScoreTag, m_LblScore, event.monoPolyScore, "MONOPOLY_LOBBY_SCORE_NO", "MONOPOLY_LOBBY_SCORE_TAG");
    showStanding(m_LblRankTag, m_LblRank, event.monoPolyRank, "MONOPOLY_LOBBY_RANK_NO", "MONOPOLY_LOBBY_RANK_TAG");
    m_PanelShop->setVisible(true);

    m_BtnHero->setVisible(isHero(event.groupHero));
    // An entry the bag no longer holds leaves an empty face, never the one shown before.
    if (event.groupHero != kNoHero) {
        // The test above lets an id of 0 through, unlike isHero: the button is hidden then, but
        // its data is still replaced.
        HeroData hero;
        hero.initWithHeroInstId(event.groupHero, role.getLevel(), true, kSource);
        m_BtnHero->setHeroData(hero, kCardSize, kHeroFlags);
    }
    // Slots open from the front: with 6 usable slots, indices 0 to 5 are open and 6 to 9 show the
    // lock.
    const int usableSlots = role.getProfile().deckCardSlots;
    for (size_t i = 0; i < kCardSlots; ++i) {
        CardSlot& slot = m_slots[i];
        // The deck's list may be shorter than the row of slots. The size test keeps the read
        // inside the list, and the slots beyond it get -1, which hides the head and skips the card
        // lookup.
        const int32_t cardId = i < event.groupCards.size() ? event.groupCards[i] : kNoHero;
        const bool isLocked = static_cast<int>(i) >= usableSlots;
        slot.lock->setVisible(isLocked);
        // The unlock levels are looked up by slot numbers that start at 1, so index 6 asks for
        // slot 7.
        const int number = static_cast<int>(i) + 1;
        slot.level->setText(
            isLocked ? formatMarkup("Lv. #0", RoleConfig::getInstance()->getLevelOfUnlockCardSlot(number)) : "");
        // Depends on the card id alone and not on the lock, so a card in a locked slot is still
        // drawn.
        slot.head->setVisible(isHero(cardId));
        if (cardId != kNoHero) {
            CardData card;
            card.initWithCardInsId(cardId, true, kSource);
            slot.head->setCardData(card, kCardSize, kCardFlags);
        }
    }
    m_LblBagCount->setText(trMarkup("MONOPOLY_LOBBY_BAG_#0/#1_#2/#3", activity().getMonoPolyBagCardCurr(),
                                    activity().getMonoPolyBagCardMax(), activity().getMonoPolyBagHeroCurr(),
                                    activity().getMonoPolyBagHeroMax()));
    // The exact claim time already counts as due.
    m_PanelClaim->setVisible(now() >= event.monoPolyClaimTime);
    m_BtnClaim->setEnabled(true);
    m_LblDes0->setText(tr("PANEL_MONOPOLY_LOBBY_U_CLAIM"));
    // Fills the time labels and the fight button's state at once, instead of leaving them as they
    // were until the next tick.
    onCountDown();
}

// Relies on the order of the Status values: everything below Rewarding is treated as the running
// event, and everything above it as finished. A new status has to be placed in the enum with these
// comparisons in mind.
void PanelMonoPolyLobby::onCountDown() {
    const MonoPolyEventState& event = activity().getMonoPoly();
    const Status status = activity().getMonoPolyStatus();
    const int64_t time = now();
    const auto duration = [](int64_t seconds) { return TimeUtil::getTimeDurationString(seconds, false); };
    if (status < Status::Rewarding) {
        // The subtraction saturates, so extreme times can't overflow. An end time of 10,000 at
        // time 6,400 gives 3,600 seconds to format.
        m_LblLeftTime->setText(
            trMarkup("MONOPOLY_LOBBY_MAIN_CD_#0", duration(saturatingSub(event.monoPolyEndTime, time))));
        m_LblRewardTime->setText(
            trMarkup("MONOPOLY_LOBBY_REWARD_COMING", duration(saturatingSub(event.monoPolyRewardTime, time))));
    } else if (status == Status::Rewarding) {
        m_LblLeftTime->setText(tr("MONOPOLY_LOBBY_MAIN_OVER"));
        m_LblRewardTime->setText(
            trMarkup("MONOPOLY_LOBBY_REWARD_CD_#0", duration(saturatingSub(event.monoPolyEndTime, time))));
    } else {
        m_LblLeftTime->setText(tr("MONOPOLY_LOBBY_MAIN_OVER"));
        m_LblRewardTime->setText(tr("MONOPOLY_LOBBY_REWARD_OVER"));
    }
    // Set on each tick as well as on each redraw, so the button goes dead when the rewarding phase
    // begins while the player is looking at the screen.
    m_BtnMatch->setEnabled(status < Status::Rewarding);
}

// The way onto the board.

void PanelMonoPolyLobby::onBtnFightClicked() {
    // The checks run in a fixed order, and the first that fails decides what the player sees: the
    // ticket purchase, the deck editor or the notice about a full bag. Nothing is requested until
    // all three have passed.
    const MonoPolyEventState& event = activity().getMonoPoly();
    if (event.monoPolyTickets < 1)
        return onBtnAddTickedClicked();
    if (!isHero(event.groupHero) || event.groupCards.empty())
        return onBtnEditClicked();
    // Either half of the bag is enough to stop the start: 20 of 20 cards blocks it even with 3 of
    // 10 heroes.
    if (activity().getMonoPolyBagCardCurr() >= activity().getMonoPolyBagCardMax() ||
        activity().getMonoPolyBagHeroCurr() >= activity().getMonoPolyBagHeroMax())
        return notice("PANEL_MONOPOLY_BAG_C_FULL");
    // An earlier wait must end before the new timer is scheduled, because its cleanup unschedules
    // this panel's updates and would take the new timer along.
    stopLoading();
    m_progress = 0;
    UiSystem::getInstance()->scheduleUpdate(kLoadingTick, this,
                                            [this](const SystemEvent& tick) { onLoadingUpdate(tick.elapsed); });
    // The guard holds everything needed to undo the wait, so each way out only has to release it.
    // Its being set is also what isLoading reports.
    m_loading = Guard([this] {
        UiSystem::getInstance()->unscheduleUpdate(this);
        // A lobby torn down with the game finds the boxes gone: building the box again then would leave one made of
        // the ending game's pictures for the next launch.
        if (MsgBoxCombatLoading* box = MsgBoxCombatLoading::findInstance())
            box->loadingEnd();
    });
    // By now the timer and the guard are in place, so a refusal that comes back has a wait to end.
    MsgBoxCombatLoading::getInstance()->loadingBegin();
    activity().requestMonoPolyMapInfo();
}

// Opens the board only when the minimum time has passed and the map has arrived; until then it
// moves the bar. A map that comes early still waits out kLoadingSeconds.
void PanelMonoPolyLobby::onLoadingUpdate(float elapsed) {
    m_progress += elapsed;
    // The comparison must stay strict and come before the clamp below. A bar held at 1.0 grows to
    // about 1.017 on the next tick, passes the test and has the map checked again; tested after
    // the clamp, it would never pass.
    if (m_progress > kLoadingSeconds && getMapData().mapReady) {
        // The wait is closed first, so neither the loading box nor its timer is left running when
        // the board's screen comes up.
        stopLoading();
        m_progress = 0;
        ScreenMgr::getInstance()->pushScreen(ScreenId::MonoPoly);
        return;
    }
    m_progress = std::min(m_progress, kLoadingSeconds);
    // The progress in seconds serves directly as the filled share because kLoadingSeconds is 1.0:
    // half a second gives half the steps. Another length would need a division here.
    MsgBoxCombatLoading::getInstance()->loadingProgress(
        static_cast<int32_t>(m_progress * static_cast<float>(MsgBoxCombatLoading::kNumSteps)));
}

// Called without a wait in progress too, as when a fight starts or the screen is left.
void PanelMonoPolyLobby::stopLoading() {
    m_loading.release();
}

// An accepted entry needs nothing here, since onLoadingUpdate finds the map through mapReady.
void PanelMonoPolyLobby::onMapEnter(const HandlerActivityEvent& event) {
    // A refused entry has been told: the box would otherwise wait for a map that never comes.
    if (event.result != E_Richman_RES::Ok)
        stopLoading();
}

// Sells a ticket only to a player who has none. onBtnFightClicked comes here with the count below
// 1 and so goes straight to the purchase box.
void PanelMonoPolyLobby::onBtnAddTickedClicked() {
    if (activity().getMonoPoly().monoPolyTickets >= 1)
        return notice("PANEL_MONOPOLY_TICKET_C_ENOUGN");
    MsgBoxBuyScroll& box = *MsgBoxBuyScroll::getInstance();
    box.setupUi(MsgBoxBuyScroll::BUY_TYPE::BoardGameTicket);
    box.showModal();
}

void PanelMonoPolyLobby::onBtnEditClicked() {
    const MonoPolyEventState& event = activity().getMonoPoly();
    CommonDeckSetup setup{.onClosed = {this, &PanelMonoPolyLobby::onDeckEditResult},
                          .source = kSource,
                          .hero = event.groupHero,
                          .showsArtifactSwitch = false};
    // The editor works on its own list of ids; the deck in the handler stays as it is until a
    // result is sent.
    setup.cards.assign(event.groupCards.begin(), event.groupCards.end());
    ScreenMgr::getInstance()->pushScreen(ScreenId::CommonDeckEditor);
    PanelCommonDeckEditor::getInstance()->setupUi(setup);
}

// Closing the editor in any way other than Taken leaves the deck unchanged. The new deck is only
// requested here, and the panel redraws when the handler raises its update.
void PanelMonoPolyLobby::onDeckEditResult(const PanelCommonDeckEditorEvent& event) {
    if (event.button != PanelCommonDeckEditorEvent::Taken)
        return;
    std::vector<int32_t> cards;
    // The request takes 32-bit ids, so the editor's 64-bit ones are narrowed and must fit that
    // range to arrive unchanged.
    for (const int64_t card : event.cards)
        cards.push_back(static_cast<int32_t>(card));
    activity().requestMonoPolySetCardGroup(event.hero, cards);
}

void PanelMonoPolyLobby::onBtnShopClicked() {
    MsgBoxMonoPolyBlockShop& box = *MsgBoxMonoPolyBlockShop::getInstance();
    // Shown before it is filled, so that a cash offer that a row opens as it fills stands over the shop.
    box.showModal();
    box.setupUi(activity().getMonoPoly().lobbyShop, tr("MSGBOX_MONOPOLY_SHOP_U_TITLE"), false);
}

/// Wherever the lobby was opened from, its way back leads to the main lobby.
void PanelMonoPolyLobby::onBtnCloseClicked() {
    ScreenMgr& screens = *ScreenMgr::getInstance();
    // Popping first lets the main lobby take this screen's place, instead of lying on top of it.
    screens.popScreen();
    screens.pushScreen(ScreenId::Lobby);
}

void PanelMonoPolyLobby::onBtnHeroClicked() {
    HeroData hero;
    // The lookup result decides: an id that can't be resolved opens no box.
    if (hero.initWithHeroInstId(activity().getMonoPoly().groupHero, HandlerRole::getInstance()->getLevel(), true,
                                kSource))
        MsgBoxHeroView::open(hero);
}

void PanelMonoPolyLobby::onBtnCardClicked(size_t slot) {
    const auto& cards = activity().getMonoPoly().groupCards;
    CardData card;
    // The size test comes first and guards the index: with 4 cards in the deck, a touch on slot 6
    // ends before cards[6] is read.
    if (slot < cards.size() && card.initWithCardInsId(cards[slot], true, kSource))
        MsgBoxCardView::open(card, {.mode = CardViewMode::Navigate, .flags = kCardFlags});
}

} // namespace qf
