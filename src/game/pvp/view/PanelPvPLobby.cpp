/*
 * Runs the PvP lobby: it draws tickets, scores, ranks, the segment and the current deck from the
 * PvP and role handlers, and conducts the wait for an opponent. Entering the screen registers for
 * the handlers' events, starts a one-second ticker and asks for fresh data; the answers redraw the
 * panel. The matching is held in a flag, a count of seconds and a ticker of its own. The match
 * button starts it, and it ends by the cancel button, by running out of time, by losing its
 * message box, by leaving the screen or by the arrival of a fight.
 */
#include "game/pvp/view/PanelPvPLobby.h"

#include "base/Saturating.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/cards/model/CardData.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/view/Guards.h"
#include "game/common/view/MsgBoxBuyScroll.h"
#include "game/common/view/MsgBoxCommon.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/common/view/PictureMarking.h"
#include "game/common/view/ScreenMgr.h"
#include "game/hero/model/HeroData.h"
#include "game/pvp/model/HandlerPvp.h"
#include "game/pvp/view/MsgBoxPvPRank.h"
#include "game/pvp/view/MsgBoxPvPReward.h"
#include "game/role/model/HandlerRole.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/ButtonAction.h"
#include "gui/controls/Picture.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/WindowEvent.h"
#include "net/HandlerHeartbeat.h"

namespace qf {
namespace {

constexpr int32_t kPercent = 100;
/// The bar stops short of full until the segment is left, for all but the highest segments.
constexpr int32_t kAlmostFull = 99;
constexpr int32_t kLastSegmentHeldShort = 19;
/// Ten seconds after the fights end, the standing is asked for again, to learn the rewards.
constexpr int64_t kAfterFightEnd = -10;
// Space between a rank's caption and the number placed to its right.
constexpr float kRankGap = 3;
constexpr uint32_t kHeroFlags = HeroDisplay::Usual;
// Used for the deck's heads and for the card view that they open, so both are given the same
// display flags.
constexpr uint32_t kCardFlags = CardDisplay::MaxHp | CardDisplay::RunningTower | CardDisplay::AnnouncedTower;

HandlerPvp& pvp() {
    return *HandlerPvp::getInstance();
}

int64_t now() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

} // namespace

// Turns a score into a position within its segment. The width comes from the next segment's span:
// with a current segment that starts at 100, a next span of 50 and a score of 120, the value is
// 21, the maximum 50 and the percentage 42.
SegmentProgress SegmentProgress::of(int32_t score, const PvpConfig& table) {
    SegmentProgress progress;
    progress.current = table.getPvPSegmentInfo(score);
    if (!progress.current) {
        // A score below the table's segments is measured from zero towards the segment of level 0.
        progress.next = table.getPvPSegmentInfoByLev(0);
        progress.value = score;
    } else {
        progress.next = table.getPvPSegmentInfoByLev(progress.current->level + 1);
        // A segment that starts above 0 counts its first point as 1: a start of 100 and a score of
        // 100 give 1. A segment that starts at 0 uses the score as it is.
        progress.value = progress.current->score == 0 ? score : score - progress.current->score + 1;
        // The value turns negative when the score lies more than one point below the segment's
        // start; the segment then counts as filled by its own span.
        if (progress.value < 0)
            progress.value = progress.current->span;
    }
    // Without a next segment the value is its own maximum. The floor of 1 keeps the division below
    // from dividing by zero when the span or the value is 0.
    progress.maximum = std::max(1, progress.next ? progress.next->span : progress.value);
    const bool isHeldShort =
        progress.value == progress.maximum && progress.current && progress.current->level <= kLastSegmentHeldShort;
    // Integer division drops the fraction, so 1 of 3 gives 33. A value of 50 out of 50 gives 99 up
    // to level 19 and 100 from level 20.
    progress.percent = isHeldShort ? kAlmostFull : progress.value * kPercent / progress.maximum;
    return progress;
}

bool PanelPvPLobby::postAttachedFromXml() {
    bindButton("m_BtnHelp", [] { MsgBoxHelp::show(HelpMode::Pvp); });
    bindButton("m_BtnRank", [] { MsgBoxPvPRank::getInstance()->showModal(); });
    bindButton("m_BtnReward", [] { MsgBoxPvPReward::getInstance()->showModal(); });
    m_PicRankMark = bind<PictureMarking>("m_PicRankMark");
    m_PicRewardMark = bind<PictureMarking>("m_PicRewardMark");
    // The paths bound through this panel are relative to it, so moving a control to another panel
    // of the layout means changing the parent here.
    IWindow& left = *bind("m_PanelLeft");
    m_LblWin = left.bind<RichLabel>("m_LblWin");
    m_LblRank = left.bind<RichLabel>("m_LblRank");
    m_LblWinTag = left.bind<RichLabel>("m_LblWinTag");
    m_LblRankTag = left.bind<RichLabel>("m_LblRankTag");
    m_ProgressBar = left.bind<ProgressBarH>("m_PanelProgressBar/m_ProgressBar");
    m_LblProgress = left.bind<RichLabel>("m_PanelProgressBar/m_LblProgress");
    m_LblSegment = left.bind<RichLabel>("m_LblSegment");
    m_PicSegment = left.bind<Picture>("m_PicSegment");
    IWindow& crazy = *left.bind("m_PanelPvPCrazy");
    m_LblDes0 = crazy.bind<RichLabel>("m_LblDes0");
    m_LblDes1 = crazy.bind<RichLabel>("m_LblDes1");
    m_LblTime = crazy.bind<RichLabel>("m_LblTime");
    crazy.bind("m_PicCrazy")->registerEvent(WindowEvent::WINDOW_CLICKED, this, [] {
        MsgBoxHelp::show(HelpMode::PvpCrazy);
    });
    m_SpriteCrazy = bind<Sprite>("m_SpriteCrazy");
    m_LblLeftTime = bind<RichLabel>("m_LblLeftTime");
    m_LblRewardTime = bind<RichLabel>("m_LblRewardTime");
    bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    m_LblScore = bind<RichLabel>("m_PicScoreBg/m_LblScore");
    bindButton("m_PicTicketBg/m_BtnAddTicket", &PanelPvPLobby::onBtnAddTicketClicked);
    m_LblTicket = bind<RichLabel>("m_PicTicketBg/m_LblTicket");
    IWindow& bottom = *bind("m_PanelBottom");
    m_BtnHero = bottom.bindButton<ButtonHero>("m_BtnHero", [this] { onBtnHeroClicked(); });
    m_BtnMatch = bottom.bindButton<ButtonAction>("m_BtnMatch", [this] { onBtnMatchClicked(); });
    bottom.bindButton("m_BtnEditDeck", [] {
        ScreenMgr::getInstance()->pushScreen(ScreenId::Deck);
        HandlerRole::getInstance()->onSlotUnlockEffStop();
    });
    m_LblPower = bottom.bind<RichLabel>("m_LblPower");
    m_LblGroup = bottom.bind<RichLabel>("m_LblGroup");
    for (size_t i = 0; i < kCardHeads; ++i) {
        IWindow& head = *bottom.bind(formatText("m_GridCards/m_PanelHead#0", static_cast<int>(i)));
        // The index is captured by value, so each head keeps its own place in the deck after the
        // loop has moved on.
        m_cardHeads[i] = head.bindButton<ButtonCardHead>("m_BtnHead", [this, i] { onCardHeadClicked(i); });
        m_cardLocks[i] = head.bind<Picture>("m_PicLock");
    }
    // The state outside a crazy period, as far as the texts and the sprite go, until the first
    // onCountDown sets them from the time left.
    m_LblDes0->setVisible(true);
    m_LblTime->setVisible(true);
    m_LblDes1->setVisible(false);
    m_SpriteCrazy->setVisible(false);
    // The animation is started once and runs on; later only its visibility is switched.
    m_SpriteCrazy->start(Sprite::kForever);
    return true;
}

void PanelPvPLobby::onPreEnterScreen() {
    Subscriptions& events = whileShown();
    HandlerRole& role = *HandlerRole::getInstance();
    // The listeners are in place before the request below goes out, so its answer finds them.
    events.listen(role, {HandlerRoleEvent::CARDS_INFO_UPDATE, HandlerRoleEvent::CARD_SEL_GROUP},
                  [this] { updateUi(); });
    events.listen(pvp(), {HandlerPvpEvent::PVP_SUMMARY_INFO, HandlerPvpEvent::PVP_AWARD_INFO}, [this] { updateUi(); });
    // Kept apart from the other events, because a fight that arrives also ends the matching.
    events.listen(pvp(), HandlerPvpEvent::PVP_FIGHT_INFO, [this] { onFightInfo(); });
    m_ticker = everySecond({this, &PanelPvPLobby::onCountDown});
    pvp().requestPvPInfo();
    // Draws what the handlers already hold, so the screen is not blank while the request is under
    // way.
    updateUi();
}

void PanelPvPLobby::onPostExitScreen() {
    // Replacing the ticker with an empty one ends the countdown for a screen that is no longer
    // shown.
    m_ticker = {};
    // Leaving the lobby gives the matching up, unless it has found its battle.
    if (m_matching && !HandlerCombat::getInstance()->isCombatRunning())
        cancelMatching();
}

void PanelPvPLobby::updateUi() {
    const PvpArenaState& arena = pvp().arena();
    m_LblTicket->setInt(arena.tickets);
    m_LblTicket->setTip(tr("PANEL_PVP_LOBBY_TICKET_U_TIP"));
    m_LblScore->setInt(arena.bpScore);
    m_LblScore->setTip(tr("PANEL_PVP_LOBBY_BP_SCORE_U_TIP"));
    m_PicRewardMark->setCount(pvp().getPvPBattleRewardCount());
    m_PicRankMark->setCount(0);
    updateSegment();
    // The names cross here: bpRank goes to the Rank labels and rpRank to the Win labels.
    updateRank(m_LblRankTag, m_LblRank, arena.bpRank, "PANEL_PVP_LOBBY_C_BP_RANK_#0", "PANEL_PVP_LOBBY_C_BP_RANK_NONE");
    updateRank(m_LblWinTag, m_LblWin, arena.rpRank, "PANEL_PVP_LOBBY_C_RP_RANK_#0", "PANEL_PVP_LOBBY_C_RP_RANK_NONE");
    // Also brings the time labels and the match button up to date, which would otherwise wait for
    // the next tick.
    onCountDown();
    updateDeck();
}

void PanelPvPLobby::updateSegment() {
    const int32_t score = pvp().arena().rpScore;
    const SegmentProgress progress = SegmentProgress::of(score, *PvpConfig::getInstance());
    // A score without a segment hides the icon and empties the name, so nothing remains from an
    // earlier score.
    m_PicSegment->setVisible(progress.current != nullptr);
    if (progress.current)
        m_PicSegment->setPieceInfo(progress.current->icon);
    m_LblSegment->setText(progress.current ? progress.current->name : std::string());
    // With no next segment there is nothing to progress towards, so the label shows the plain
    // score instead of a percentage.
    if (progress.next)
        m_LblProgress->setText(trMarkup("PANEL_PVP_LOBBY_C_RP_PROGRESS_#0_#1", "", progress.percent));
    else
        m_LblProgress->setInt(score);
    m_LblProgress->setTip(tr("PANEL_PVP_LOBBY_C_RP_TIPS_#0_#1", score, ""));
    m_ProgressBar->setProgress(progress.value, 0, progress.maximum);
}

void PanelPvPLobby::updateRank(RichLabel* caption, RichLabel* value, int32_t rank, std::string_view rankKey,
                               std::string_view noneKey) {
    // A rank of 0 or less counts as unranked: the caption takes the text for no rank, and the
    // number is hidden.
    const bool isRanked = rank > 0;
    caption->setText(isRanked ? trMarkup(rankKey, rank) : tr(noneKey));
    value->setInt(rank);
    value->setVisible(isRanked);
    const Vector3 at = caption->getPosition();
    // Must follow the caption's setText, since the place depends on the caption's current width: a
    // caption at x 10 that is 80 wide puts the number at 93.
    value->setPosition({at.x + caption->getSize().x + kRankGap, at.y, at.z});
}

void PanelPvPLobby::updateDeck() {
    HandlerRole& role = *HandlerRole::getInstance();
    m_LblGroup->setText(trMarkup("PANEL_PVP_LOBBY_C_GROUP_#0", role.getCurrGroupId()));
    m_LblPower->setText(trMarkup("PANEL_PVP_LOBBY_C_POWER_#0", role.getCurrGroupPower()));
    // A hero or card instance the player no longer holds shows as an empty one, in its own place.
    HeroData hero;
    hero.initWithHeroInstId(role.getHeroInstIdByIndex(0), role.getLevel());
    m_BtnHero->setHeroData(hero, GameDefine::CARD_SIZE::Combat, kHeroFlags);
    // All heads and locks are hidden first, so a missing deck, or one with fewer cards than
    // before, leaves no old card on show.
    for (size_t i = 0; i < kCardHeads; ++i) {
        m_cardHeads[i]->setVisible(false);
        m_cardLocks[i]->setVisible(false);
    }
    const CARDGROUP_INFO* deck = role.getCurrGroup();
    if (!deck)
        return;
    // Bounded by both the heads and the deck: extra cards are not shown, and heads without a card
    // stay hidden.
    for (size_t i = 0; i < kCardHeads && i < deck->cardIds.size(); ++i) {
        CardData card;
        card.initWithCardInsId(deck->cardIds[i]);
        m_cardHeads[i]->setVisible(true);
        m_cardHeads[i]->setCardData(card, GameDefine::CARD_SIZE::Combat, kCardFlags);
    }
}

// Runs every second from the ticker and once in each updateUi. It recomputes all remaining times
// from the clock instead of counting down, so a late tick leaves no lasting error.
void PanelPvPLobby::onCountDown() {
    const PvpArenaState& arena = pvp().arena();
    const int64_t time = now();
    const int64_t seasonLeft = pvp().getPvPTime();
    m_LblLeftTime->setText(
        seasonLeft < 1 ? tr("PANEL_PVP_LOBBY_C_END_TIME_NONE")
                       : trMarkup("PANEL_PVP_LOBBY_C_LEFT_TIME_#0", TimeUtil::getTimeDurationString(seasonLeft)));
    // Matching needs a known season end and a fight period that is not over; a seasonEnd of 0
    // keeps the button disabled.
    m_BtnMatch->setEnabled(arena.seasonEnd >= 1 && time < arena.fightEnd);
    // The saturating subtraction stops at the type's limit where a plain one could overflow with
    // extreme times.
    const int64_t toFightEnd = saturatingSub(arena.fightEnd, time);
    m_LblRewardTime->setText(
        toFightEnd < 1 ? tr("PANEL_PVP_LOBBY_C_REWARD_TIME_OVER")
                       : trMarkup("PANEL_PVP_LOBBY_C_REWARD_TIME_#0", TimeUtil::getTimeDurationString(toFightEnd)));
    // Tested for equality so that later ticks do not ask again: a fightEnd of 1000 matches at
    // 1010, while 1011 gives -11 and does not.
    if (toFightEnd == kAfterFightEnd)
        pvp().requestPvPInfo();
    const int64_t crazyLeft = pvp().getPvpCrazyLeftTime();
    // The ordinary description and the crazy period's description, time and sprite exclude each
    // other; exactly 0 seconds left counts as over.
    m_LblDes0->setVisible(crazyLeft < 1);
    m_LblDes1->setVisible(crazyLeft > 0);
    m_LblTime->setVisible(crazyLeft > 0);
    m_SpriteCrazy->setVisible(crazyLeft > 0);
    m_LblTime->setText(trMarkup("PANEL_PVP_LOBBY_C_CRAZY_TIME_#0", TimeUtil::getLeftTimeFormatAuto(crazyLeft)));
}

// Matching

void PanelPvPLobby::onBtnMatchClicked() {
    // Without a ticket the press leads to the purchase box, and no matching starts.
    if (pvp().arena().tickets < 1)
        return onBtnAddTicketClicked();
    m_matching = true;
    m_matchingSeconds = 0;
    // The box is asked before the ticker starts, because a tick that does not find this panel's
    // question open gives the matching up. No request is sent yet; onMatchCountDown sends it at
    // kRequestSecond.
    showMatchingBox();
    m_matchTicker = everySecond({this, &PanelPvPLobby::onMatchCountDown});
}

void PanelPvPLobby::showMatchingBox() {
    // Called again on each tick to show the new number of seconds. Its one button is Ok with the
    // text for cancelling, which is why onMsgBoxMatch treats Ok as giving up.
    MsgBoxCommon::getInstance()->ask({.message = trMarkup("PANEL_PVP_LOBBY_C_MATCHING_TIME_#0_#1", m_matchingSeconds,
                                                          PvpConfig::getInstance()->matchOverTime),
                                      .title = tr("PANEL_PVP_LOBBY_C_MATCHING_TITLE"),
                                      .buttons = MsgBoxEvent::Ok,
                                      .okText = tr("PANEL_PVP_MATCH_C_BTN_CANCEL"),
                                      .closeMask = MsgBoxEvent::Ok},
                                     {this, &PanelPvPLobby::onMsgBoxMatch});
}

void PanelPvPLobby::onMatchCountDown() {
    // The box has gone, or another question has taken its place, and its Close may not have come yet: asking again
    // would put the matching back over that question, so the matching is given up here.
    if (!MsgBoxCommon::getInstance()->isAskedBy(getDispatcherId()))
        return cancelMatching();
    // The request below is tied to one exact second, so it goes out once in a matching, however
    // long the wait lasts.
    ++m_matchingSeconds;
    // A matching time shorter than the wait for the request gives the matching up right after the request.
    if (m_matchingSeconds == kRequestSecond)
        HandlerCombat::getInstance()->requestPvPFight();
    // The limit itself is still shown: with a matchOverTime of 30, second 30 redraws the box and
    // second 31 gives up.
    if (m_matchingSeconds > PvpConfig::getInstance()->matchOverTime)
        return cancelMatching();
    showMatchingBox();
}

void PanelPvPLobby::onMsgBoxMatch(const MsgBoxEvent& event) {
    // Only the cancel button gives the matching up; the box does not close on the back key.
    if (event.button == MsgBoxEvent::Ok)
        cancelMatching();
}

void PanelPvPLobby::closeMatchingBox() {
    // Depends on m_matching, so it has to run before stopMatching clears the flag; afterwards it
    // would leave the box open.
    if (m_matching)
        MsgBoxCommon::getInstance()->closeIfAskedBy(getDispatcherId());
}

void PanelPvPLobby::stopMatching() {
    // Clears the local state alone. Telling the server is left to cancelMatching, so that
    // onFightInfo can end the wait without cancelling the fight.
    m_matching = false;
    m_matchingSeconds = 0;
    m_matchTicker = {};
}

void PanelPvPLobby::cancelMatching() {
    // Several paths lead here, and the flag lets only the first of them act, so one matching sends
    // one cancel request.
    if (!m_matching)
        return;
    // A tick may have shown the box again before its answer came; a question that has taken its place stays.
    closeMatchingBox();
    stopMatching();
    // Sent even if the matching is given up before kRequestSecond, when the fight itself has not
    // been asked for yet.
    pvp().requestPvPCancelFight();
}

void PanelPvPLobby::onFightInfo() {
    updateUi();
    // The fight has been found, so the box is closed and the state cleared with no cancel request.
    // As in cancelMatching, closing comes first.
    closeMatchingBox();
    stopMatching();
}

// Buttons

void PanelPvPLobby::onBtnAddTicketClicked() {
    // A player who still has tickets gets a notice instead of the purchase box. The match button
    // calls this only with none left, so it gets past this test.
    if (pvp().arena().tickets > 0) {
        HandlerPvp::notifyPvP(E_PVP_RES::NoNeedToBuy);
        return;
    }
    MsgBoxBuyScroll& box = *MsgBoxBuyScroll::getInstance();
    box.setupUi(MsgBoxBuyScroll::BUY_TYPE::ArenaTicket);
    box.showModal();
}

void PanelPvPLobby::onCardHeadClicked(size_t index) {
    const CARDGROUP_INFO* deck = HandlerRole::getInstance()->getCurrGroup();
    CardData card;
    // The deck is read anew at the click, and its size is checked because it may hold fewer cards
    // than there are heads. An id that no longer gives a card opens nothing.
    if (deck && index < deck->cardIds.size() && card.initWithCardInsId(deck->cardIds[index]))
        MsgBoxCardView::open(card, {.mode = CardViewMode::Navigate, .flags = kCardFlags});
}

void PanelPvPLobby::onBtnHeroClicked() {
    HandlerRole& role = *HandlerRole::getInstance();
    HeroData hero;
    // The hero is looked up again at the click, and the view opens only if the instance can still
    // be loaded.
    if (hero.initWithHeroInstId(role.getHeroInstIdByIndex(0), role.getLevel()))
        MsgBoxHeroView::open(hero);
}

} // namespace qf
