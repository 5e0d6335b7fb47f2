/*
 * Lays out one list with the current achievement of each series and the daily quests, and plays
 * the claim of a row. updateUi empties the list and refills it from the achievement handler and
 * the quest panel, reusing the rows kept in m_rows. A press on a row's claim button sends the
 * claim and raises CLAIM_REWARD, on which the box notes the achievement in m_awaitedClaims and
 * starts the reward's flight. The server's answer and the flight's end come in either order, so
 * m_bClaimAnimating and m_bRefreshPending let the second of them lay the list out.
 */
#include "game/quests/view/MsgBoxAchievement.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/common/model/SoundMgr.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/login/model/FeatureSwitches.h"
#include "game/quests/model/AchieveConfig.h"
#include "game/quests/model/HandlerEarnCoin.h"
#include "game/quests/view/PanelEarnCoin.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/controls/List.h"
#include "gui/controls/Picture.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/Slider.h"
#include "gui/core/UiSystem.h"
#include "gui/layout/UiParser.h"

#include <algorithm>
#include <ranges>

namespace qf {
namespace {

constexpr char kClaimSound[] = "sound/effect/bonus_gem.mp3";
/// Where the reward begins its flight, in the row.
const Vector3 kFlightStart{572, 15, 0};
/// A name without reward and bar moves down into their place.
const Vector3 kNameOffset{0, 17, 0};
constexpr float kSpriteScale = 1.5F;
// The scales to which stopCompleteAction returns the stamp's two pictures.
constexpr float kPicture1Rest = 1.2F;
constexpr float kPicture2Rest = 1.5F;

HandlerAchievement& achievements() {
    return *HandlerAchievement::getInstance();
}

bool isClaimable(const HandlerAchievement::AchieveItem& item) {
    return item.state == HandlerAchievement::kClaimable;
}

} // namespace

bool PanelAchievementItem::postAttachedFromXml() {
    m_Panel5 = bind<Panel>("m_Panel5");
    m_PicPiece = bind<Picture>("m_Panel5/m_PicPiece");
    m_LblName = bind<RichLabel>("m_LblName");
    m_MoneyIcon = bind<Picture>("m_MoneyIcon");
    m_LblConst = bind<RichLabel>("m_LblConst");
    m_ProgressBarH = bind<ProgressBarH>("m_ProgressBarH");
    m_LblProgress = bind<RichLabel>("m_ProgressBarH/m_LblProgress");
    m_PicProgressBarBg = bind<Picture>("m_PicProgressBarBg");
    m_BtnClaim = bindButton("m_BtnClaim", &PanelAchievementItem::onBtnClaim);
    m_BtnGo = bindButton("m_BtnGo", [] { MsgboxMgr::getInstance()->showBox("MsgBoxInvite"); });
    m_PanelAction = bind<Panel>("m_PanelAction");
    m_LblMoneyVal = bind<RichLabel>("m_PanelAction/m_LblMoneyVal");
    m_PanelCAction = bind<Panel>("m_PanelCAction");
    m_Sprite = bind<Sprite>("m_PanelCAction/m_Sprite");
    m_Picture1 = bind<Picture>("m_PanelCAction/m_Picture1");
    m_Picture2 = bind<Picture>("m_PanelCAction/m_Picture2");
    // The name's place in the layout, kept because setAchieveInfo moves the name and must start
    // from the same point at each call.
    m_nameBase = m_LblName->getPosition();
    // Two ids, so that the stamp can be stopped without cutting the flight short, and the other
    // way round.
    m_stampId = ActionMgr::genId();
    m_flightId = ActionMgr::genId();
    m_BtnGo->setText(tr("MSGBOX_ACHIEVEMENT_GO"));
    m_BtnGo->setVisible(false);
    m_PanelAction->setVisible(false);
    m_Sprite->setScale(kSpriteScale);
    stopCompleteAction();
    return true;
}

void PanelAchievementItem::setAchieveInfo(const HandlerAchievement::AchieveItem& item, bool closing) {
    // Rows are reused: this one may have been stamped for another achievement, so the stamp is put
    // away and the content that a closing row hides is shown again.
    stopCompleteAction();
    m_bClosing = closing;
    m_Panel5->setVisible(true);
    m_iAchieveId = item.achieveId;
    const AchieveConfig& table = *AchieveConfig::getInstance();
    const AchieveConfig::ACHIEVE_DATA_tag* achievement = table.getAchieveInfoById(item.achieveId);
    const AchieveConfig::ACHIEVE_SERIES_tag* series =
        achievement ? table.getAchieveSeriesById(achievement->m_iSeries) : nullptr;
    // Null when either the achievement or its series is not in the table, so this one test covers
    // both pointers used below.
    if (!series)
        return;
    m_iSeries = achievement->m_iSeries;
    m_LblName->setText(formatText(achievement->m_sDesc, achievement->m_iTargetNum));
    const std::string reward = tr("MSGBOX_ACHIEVEMENT_X_#0", achievement->m_iRewardCash);
    m_LblConst->setText(reward);
    m_LblMoneyVal->setText(reward);
    m_LblProgress->setText(tr("MSGBOX_ACHIEVEMENT_#0_DIV_#1", item.progress, achievement->m_iTargetNum));
    m_ProgressBarH->setProgress(item.progress, 0, achievement->m_iTargetNum);
    m_PicPiece->setPieceInfo(series->m_sIcon);
    // A reward of 0 still counts and is shown with its bar; a negative amount hides both, and the
    // name moves down by 17.
    const bool hasReward = achievement->m_iRewardCash >= 0;
    for (IWindow* window : {static_cast<IWindow*>(m_LblConst), static_cast<IWindow*>(m_ProgressBarH),
                            static_cast<IWindow*>(m_PicProgressBarBg), static_cast<IWindow*>(m_MoneyIcon)})
        window->setVisible(hasReward);
    m_LblName->setPosition(hasReward ? m_nameBase : m_nameBase + kNameOffset);
    // An invitation row shows the way to the invitation box until its achievement can be claimed;
    // then the claim button takes its place. The two are never visible together.
    m_bGo = m_iSeries == AchieveConfig::kInvitationSeries && !isClaimable(item);
    m_BtnGo->setVisible(m_bGo);
    m_BtnClaim->setVisible(!m_bGo);
    m_BtnClaim->setEnabled(isClaimable(item));
}

// The claim goes out before the event, and the box starts the flight from that event without
// waiting for the server's answer.
void PanelAchievementItem::onBtnClaim() {
    achievements().takeAchieve(m_iAchieveId);
    m_BtnClaim->setEnabled(false);
    dispatchEvent(PanelAchieveItemEvent::CLAIM_REWARD);
}

void PanelAchievementItem::awaitClaim() {
    m_BtnClaim->setEnabled(false);
}

void PanelAchievementItem::playCashAction() {
    // The panel that flies is reused, so a flight still running is removed, and alpha and position
    // go back to their start values.
    ActionMgr::getInstance()->removeActionById(m_flightId);
    m_PanelAction->setAlpha(1.0F);
    m_PanelAction->setPosition(kFlightStart);
    m_Panel5->setVisible(true);
    m_PanelAction->setVisible(true);
    if (ActionPtr flight = act::load(m_PanelAction)) {
        // Registered before the move below, which leaves flight empty.
        flight->registerEvent(ActionEvent::ACTION_STOPPED, this, &PanelAchievementItem::onCashActionStopped);
        act::run(std::move(flight), m_flightId);
    } else {
        onCashActionStopped();
    }
    SoundMgr::getInstance()->playEffect(kClaimSound);
    // A closing row hides its content and shows the stamp instead, as no further claim of its
    // series will fill the place.
    if (m_bClosing) {
        playCompleteAction();
        m_Panel5->setVisible(false);
    }
}

void PanelAchievementItem::onCashActionStopped() {
    // The box may lay the whole list out within this call and fill this row anew. The row has to
    // outlive the call, since its own windows are used right after it.
    dispatchEvent(PanelAchieveItemEvent::CASHACTION_STOP);
    m_PanelAction->setVisible(false);
    stopCompleteAction();
}

void PanelAchievementItem::playCompleteAction() {
    m_PanelCAction->setVisible(true);
    m_Sprite->start(1);
    ActionMgr::getInstance()->removeActionById(m_stampId);
    // Both pictures run as one action under one id, so a single removal stops them together.
    act::run(act::combine(act::load(m_Picture1), act::load(m_Picture2)), m_stampId);
}

void PanelAchievementItem::stopCompleteAction() {
    // An action may be stopped at any point, so the scales are set back here rather than left to
    // its end.
    m_Picture1->setScale(kPicture1Rest);
    m_Picture2->setScale(kPicture2Rest);
    m_Sprite->stop();
    m_PanelCAction->setVisible(false);
    ActionMgr::getInstance()->removeActionById(m_stampId);
}

MsgBoxAchievement::MsgBoxAchievement() = default;
MsgBoxAchievement::~MsgBoxAchievement() = default;

bool MsgBoxAchievement::postAttachedFromXml() {
    m_BtnReturn = bindButton("m_BtnReturn", &MsgBoxAchievement::closeModal);
    m_Slider = bind<Slider>("m_Slider");
    m_PicBg = bind<Picture>("m_Slider/m_PicBg");
    m_Pic = bind<Picture>("m_Slider/m_PicBg/m_Pic");
    m_PanelFrame = bind<Picture>("m_Slider/m_PanelFrame");
    m_Picture1 = bind<Picture>("m_Slider/m_Picture1");
    m_List = bind<List>("m_Slider/m_List");
    auto* sample = bind<PanelAchievementItem>("m_Slider/m_List/m_PanelItem");
    // The sample row is taken out of the list and owned by the box, so that it serves rowAt as a
    // pattern and is not shown as a row. Without a parent there is nothing to take over, and
    // m_template stays null.
    if (sample->getParent())
        m_template.reset(static_cast<PanelAchievementItem*>(sample->getParent()->takeChild(sample).release()));
    auto* questPanel = bind<PanelEarnCoin>("m_Slider/m_PanelEarnCoin");
    // The quest panel leaves the slider as well: its items are shown one by one in m_List, and the
    // panel itself only supplies them.
    if (questPanel->getParent())
        m_PanelEarnCoin.reset(static_cast<PanelEarnCoin*>(questPanel->getParent()->takeChild(questPanel).release()));

    m_expanding.bind({.box = this,
                      .slider = m_Slider,
                      .list = m_List,
                      .closeButton = m_BtnReturn,
                      .growing = {m_PicBg, m_PanelFrame, m_Picture1},
                      .filler = m_Pic});
    m_handlerEvents.listen(achievements(), HandlerAchievementEvent::ACHIEVELIST_UPDATE,
                           &MsgBoxAchievement::onListUpdate);
    HandlerEarnCoin& quests = *HandlerEarnCoin::getInstance();
    m_handlerEvents.listen(quests, HandlerEarnCoinEvent::EARNCOIN_LIST_INIT, &MsgBoxAchievement::onEarnCoinUpdate);
    m_handlerEvents.listen(quests, HandlerEarnCoinEvent::EARNCOIN_LIST_UPDATE, &MsgBoxAchievement::onEarnCoinUpdate);
    return true;
}

void MsgBoxAchievement::onGameReset() {
    closeModal();
    m_bRefreshPending = false;
    m_bClaimAnimating = false;
    m_awaitedClaims.clear();
    // The rows outlive the reset: the one that flew a reward would otherwise be listened to twice at its next claim.
    if (PanelAchievementItem* tracked = m_trackedRow.get())
        tracked->unregisterEvent(PanelAchieveItemEvent::CASHACTION_STOP, this, &MsgBoxAchievement::onCashActionStop);
    m_trackedRow = {};
    // Comes after the awaited claims are dropped; otherwise rows would be laid out with their
    // claim buttons held back for answers no longer expected.
    updateUi();
}

int32_t MsgBoxAchievement::countClaimable() {
    return achievements().getClaimableCount() + HandlerEarnCoin::getInstance()->getCouldClaimCount();
}

void MsgBoxAchievement::onShow() {
    m_List->setScrollPosition(0, 0, 0);
    achievements().requestAchieveList();
    if (m_PanelEarnCoin)
        m_PanelEarnCoin->show();
}

void MsgBoxAchievement::onClose() {
    m_expanding.setExpandMode(false);
}

void MsgBoxAchievement::onListUpdate(const HandlerAchievementEvent& event) {
    using enum HandlerAchievementEvent::Change;
    switch (event.change) {
    case ListDrawn:
        m_awaitedClaims.clear();
        updateUi();
        break;
    case Refused:
        // The claims are answered in turn. The refused row takes a claim again at the next laying out.
        if (!m_awaitedClaims.empty())
            m_awaitedClaims.pop_front();
        if (!m_bClaimAnimating && m_bRefreshPending)
            updateUi();
        break;
    case Taken:
        // Erased by its id, wherever it stands in the queue, while a refusal takes the oldest
        // entry.
        std::erase(m_awaitedClaims, event.achieveId);
        // Set before the test, so that a flight still under way finds it in onCashActionStop.
        m_bRefreshPending = true;
        // A row in flight is rebuilt when it lands.
        if (!m_bClaimAnimating)
            updateUi();
        break;
    case Completed: break;
    }
}

void MsgBoxAchievement::onEarnCoinUpdate(const HandlerEarnCoinEvent& event) {
    if (!m_PanelEarnCoin)
        return;
    // The panel takes the event first, because updateUi then lays out the items as the panel holds
    // them.
    m_PanelEarnCoin->coinInfoUpdate(event);
    updateUi();
}

// Gives the row kept for a position, or appends one. The position may be at most m_rows.size(),
// which updateUi ensures by counting up from 0. A kept row loses its claim listener here, so that
// updateUi can add it again without the box hearing one claim twice. The pointers stay valid as
// m_rows grows, since it holds the rows by unique_ptr.
PanelAchievementItem* MsgBoxAchievement::rowAt(size_t position) {
    if (position < m_rows.size()) {
        m_rows[position]->unregisterEvent(PanelAchieveItemEvent::CLAIM_REWARD, this, &MsgBoxAchievement::onClaimReward);
        return m_rows[position].get();
    }
    std::unique_ptr<PanelAchievementItem> row =
        m_template && m_template->hasLayoutSource() ? cloneWindow(*m_template) : nullptr;
    // Without a pattern to clone, a spare row stands in, so callers need no null test.
    return m_rows.emplace_back(row ? std::move(row) : IWindow::makeSpare<PanelAchievementItem>()).get();
}

void MsgBoxAchievement::updateUi() {
    // Walks a copy, because detaching changes the list's own children.
    for (IWindow* child : std::vector(m_List->getChildren()))
        m_List->detachChild(child);
    size_t position = 0;
    int claimableRows = 0;
    std::vector<PanelAchievementItem*> aside;
    for (const auto& [series, items] : achievements().getSeries()) {
        if (series == AchieveConfig::kInvitationSeries && !isFeatureOn(Feature::Invite))
            continue;
        // The row is counted before the test for an empty series, so a series that runs empty does
        // not shift the rows of those after it.
        PanelAchievementItem* row = rowAt(position++);
        if (items.empty())
            continue;
        // The row closes unless another claimable achievement follows. With a single claimable
        // item it closes; with two items, the second also claimable, it stays to show that one
        // next.
        const bool closing = items.size() == 1 ? isClaimable(items[0]) : !isClaimable(items[1]);
        row->setAchieveInfo(items[0], closing);
        // Must follow setAchieveInfo, which enables the button of every claimable item it knows.
        if (std::ranges::find(m_awaitedClaims, items[0].achieveId) != m_awaitedClaims.end())
            row->awaitClaim();
        if (isClaimable(items[0])) {
            m_handlerEvents.listen(*row, PanelAchieveItemEvent::CLAIM_REWARD, &MsgBoxAchievement::onClaimReward);
            m_List->addChild(row, 0);
            ++claimableRows;
        } else if (row->isGo()) {
            aside.push_back(row);
        } else {
            m_List->addChild(row);
        }
    }
    // Go rows come in behind the claimable ones and ahead of the rest. With A and C claimable, B a
    // go row and D unfinished, the loop leaves C, A, D, and B goes in at index 2: C, A, B, D.
    for (PanelAchievementItem* row : aside)
        m_List->addChild(row, claimableRows);
    layoutEarnCoinItems(claimableRows);
}

void MsgBoxAchievement::layoutEarnCoinItems(int startIndex) {
    if (!m_PanelEarnCoin)
        return;
    // Walked backwards because each insertion at a fixed index pushes the earlier ones down, so
    // the quests end up in the panel's order. With startIndex 2 and quests q1 and q3 collectable
    // but q2 not, q3 goes to 0, q2 to 3 and q1 to 0: q1, q3, the two claimable rows, then q2.
    for (PanelEarnCoinItem* item : m_PanelEarnCoin->getItems() | std::views::reverse) {
        // An item with its token is already on its way out: onEarnCoinCashStop destroys it, so it
        // is not put back into the list.
        if (item->hasToken())
            continue;
        if (item->canCollect()) {
            m_List->addChild(item, 0);
            ++startIndex;
            // Items live through many layouts, and a second registration would run the handler
            // twice for one flight.
            if (!item->findRegisterEvent(PanelEarnCoinItemEvent::EARNCOIN_CASHACTION_STOP, this,
                                         &MsgBoxAchievement::onEarnCoinCashStop))
                m_handlerEvents.listen(*item, PanelEarnCoinItemEvent::EARNCOIN_CASHACTION_STOP,
                                       &MsgBoxAchievement::onEarnCoinCashStop);
        } else {
            m_List->addChild(item, startIndex);
        }
    }
}

void MsgBoxAchievement::onClaimReward(const PanelAchieveItemEvent& event) {
    auto* row = event.getSender<PanelAchievementItem>();
    if (!row)
        return;
    // One claim for each layout: updateUi listens again if the row is still claimable.
    row->unregisterEvent(PanelAchieveItemEvent::CLAIM_REWARD, this, &MsgBoxAchievement::onClaimReward);
    m_awaitedClaims.push_back(row->getAchieveId());
    // Only the latest claimed row is followed. If a second row is claimed while the first still
    // flies, the end of the second flight is the one that counts.
    if (PanelAchievementItem* tracked = m_trackedRow.get())
        tracked->unregisterEvent(PanelAchieveItemEvent::CASHACTION_STOP, this, &MsgBoxAchievement::onCashActionStop);
    m_trackedRow = row;
    m_handlerEvents.listen(*row, PanelAchieveItemEvent::CASHACTION_STOP, &MsgBoxAchievement::onCashActionStop);
    row->playCashAction();
    m_bClaimAnimating = true;
}

void MsgBoxAchievement::onCashActionStop(const PanelAchieveItemEvent& event) {
    m_bClaimAnimating = false;
    auto* row = event.getSender<PanelAchievementItem>();
    if (row && row->isClosing())
        m_List->detachChild(row);
    if (m_bRefreshPending)
        updateUi();
}

void MsgBoxAchievement::onEarnCoinCashStop(const IEvent& event) {
    auto* item = event.getSender<PanelEarnCoinItem>();
    if (!item || !m_PanelEarnCoin)
        return;
    // A claim that the server refused leaves its quest open: the line stays, claimable again, as the badge counts it.
    if (!item->hasToken()) {
        item->updateUi();
        return;
    }
    // All of the box's registrations with the item go before the panel destroys it, and the item
    // leaves the list first so that the list keeps no pointer to it.
    item->unregisterEvent(this);
    m_List->detachChild(item);
    m_PanelEarnCoin->destroyItem(item);
}

} // namespace qf
