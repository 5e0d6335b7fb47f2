/*
 * Shows the tower's awards in two panels, one by rank and one by score, from the tables that
 * HandlerTower holds. Binding runs once and must come first, since the later steps use the bound
 * controls unchecked. From then on, showing the box or a handler event makes a panel pass its
 * table to its row list, which fills each row through setupUi, and the row hands its rewards to a
 * strip of reward buttons. A claim goes the other way, from a score row to the handler.
 */
#include "game/tower/view/MsgBoxTowerReward.h"

#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/cards/view/ButtonReward.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/tower/model/HandlerTower.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

using TowerEvent = HandlerTowerEvent;

/// Kinds from here on are no rewards that a button can show.
constexpr int32_t kFirstUnknownKind = 50;

HandlerTower& tower() {
    return *HandlerTower::getInstance();
}

} // namespace

// The buttons start hidden, so a row that has not been filled yet shows no empty ones.
void TowerRewardCells::bind(IWindow& row) {
    m_cells = row.bindEach<ButtonReward, kCells>("m_Panel#0", 0);
    for (ButtonReward* cell : m_cells)
        cell->setVisible(false);
}

// Both tests must pass: kind 49 is shown unless it is Nothing, while kind 50 is not.
bool TowerRewardCells::isShown(const RewardItem& reward) {
    const auto kind = static_cast<int32_t>(reward.kind);
    return kind < kFirstUnknownKind && reward.kind != ERewardItemType::Nothing;
}

// Hides the whole strip first, because a row can be filled again with a shorter list. A reward, a
// Nothing and a second reward take buttons 0 and 1.
void TowerRewardCells::show(const std::vector<RewardItem>& rewards) {
    for (ButtonReward* cell : m_cells)
        cell->setVisible(false);
    size_t next = 0;
    for (const RewardItem& reward : rewards) {
        // Tested before the index is used, so next stays below kCells; rewards past the seventh
        // shown one are dropped.
        if (next == kCells)
            break;
        if (!isShown(reward))
            continue;
        ButtonReward* cell = m_cells[next++];
        cell->setVisible(true);
        cell->setReward(reward);
    }
}

bool TowerRankRewardItem::postAttachedFromXml() {
    m_LblRank = bind<RichLabel>("m_LblRank");
    m_cells.bind(*this);
    return true;
}

// A band from 4 to 10 gives "4 ~ 10", and one from 1 to 1 gives "1".
std::string TowerRankRewardItem::bandText(int32_t first, int32_t last) {
    return first == last ? formatText("#0", first) : formatText("#0 ~ #1", first, last);
}

void TowerRankRewardItem::setupUi(const TowerRankAwardEx& award) {
    m_LblRank->setText(trMarkup("TOWER_REWARD_RANK_ITEM_C_RANK", bandText(award.rankFrom, award.rankTo)));
    m_cells.show(award.rewards);
}

bool TowerScoreRewardItem::postAttachedFromXml() {
    m_LblScore = bind<RichLabel>("m_LblScore");
    m_PicDone = bind<Picture>("m_PicDone");
    m_BtnClaim = bindButton("m_BtnClaim", &TowerScoreRewardItem::onBtnClaimClicked);
    m_cells.bind(*this);
    return true;
}

void TowerScoreRewardItem::setupUi(const TowerScoreAwardEx& award) {
    // Kept for the claim button, whose click comes later without the award at hand.
    m_awardId = award.awardId;
    m_LblScore->setInt(award.score);
    // Claimed swaps the button for the done picture. Claimable shows the button enabled, and any
    // other status shows it disabled.
    const HandlerTower::AWARD_STATUS status = tower().getScoreAwardStatus(award.awardId);
    const bool isClaimed = status == HandlerTower::AWARD_STATUS::Claimed;
    m_PicDone->setVisible(isClaimed);
    m_BtnClaim->setVisible(!isClaimed);
    m_BtnClaim->setEnabled(status == HandlerTower::AWARD_STATUS::Claimable);
    m_cells.show(award.rewards);
}

void TowerScoreRewardItem::onBtnClaimClicked() {
    // Only sends the request. The row keeps its look until setupUi runs again and reads a new
    // status.
    tower().requestTowerScroeAward(m_awardId);
}

bool PanelTowerRankReward::postAttachedFromXml() {
    // The template is a child of m_ListRank, so it has to be bound before the list is emptied.
    m_rows.bind(*this, "m_ListRank/m_ItemTemplate");
    m_rows.shrinkFromFront();
    bind("m_ListRank")->removeAllChildren();
    return true;
}

void PanelTowerRankReward::updateUi() {
    if (!tower().getRankAwards().empty())
        m_rows.show(tower().getRankAwards(), &TowerRankRewardItem::setupUi);
}

bool PanelTowerScoreReward::postAttachedFromXml() {
    m_LblCD = bind<RichLabel>("m_LblCD");
    m_rows.bind(*this, "m_ListRank/m_ItemTemplate");
    m_rows.shrinkFromFront();
    bind("m_ListRank")->removeAllChildren();
    return true;
}

void PanelTowerScoreReward::updateUi() {
    if (!tower().getScoreAwards().empty())
        m_rows.show(tower().getScoreAwards(), &TowerScoreRewardItem::setupUi);
}

void PanelTowerScoreReward::updateCD() {
    // With no time left the label is hidden, though its text is still set.
    const int64_t left = tower().getTowerLeftTime();
    m_LblCD->setText(trMarkup("TOWER_RANK_C_CD", TimeUtil::getLeftTimeFormatAuto(left, {.ceilHours = true})));
    m_LblCD->setVisible(left > 0);
}

bool MsgBoxTowerReward::postAttachedFromXml() {
    bindButton("m_BtnHelp", [] { MsgBoxHelp::show(MsgBoxHelp::HELP_MODE::Tower); });
    bindButton("m_BtnClose", &MsgBoxTowerReward::closeModal);
    m_Panel0 = bind<PanelTowerRankReward>("m_Panel0");
    m_Panel1 = bind<PanelTowerScoreReward>("m_Panel1");
    // Until its first close the box follows the award tables even while hidden.
    m_handlerEvents.listen(tower(), TowerEvent::TOWER_AWARD_CFG, &MsgBoxTowerReward::onDataUpdate);
    return true;
}

void MsgBoxTowerReward::onShow() {
    // The registration made at binding lasts until the first close. Looking for it first keeps the
    // box from registering twice for the same event; after a close none is found, and one is made
    // for the time the box is shown.
    if (!tower().findRegisterEvent(TowerEvent::TOWER_AWARD_CFG, this, &MsgBoxTowerReward::onDataUpdate))
        whileShown().listen(tower(), TowerEvent::TOWER_AWARD_CFG, &MsgBoxTowerReward::onDataUpdate);
    whileShown().listen(tower(), {TowerEvent::TOWER_COUNT_DOWN, TowerEvent::TOWER_END, TowerEvent::TOWER_SUMMARY},
                        &MsgBoxTowerReward::onDataUpdate);
    // Fills the box from the handler's present state, which covers the events that went unheard
    // while it was hidden.
    setupUi();
}

void MsgBoxTowerReward::onClose() {
    // From the first close on, the box hears the tower only while it is shown.
    tower().unregisterEvent(this);
}

void MsgBoxTowerReward::setupUi() {
    m_Panel0->updateUi();
    m_Panel1->updateUi();
    m_Panel1->updateCD();
}

// Redraws no more than an event can change: a countdown tick touches the label alone and leaves
// the rows standing.
void MsgBoxTowerReward::onDataUpdate(const HandlerTowerEvent& event) {
    if (event.is(TowerEvent::TOWER_COUNT_DOWN)) {
        m_Panel1->updateCD();
    } else if (event.is(TowerEvent::TOWER_END)) {
        closeModal();
    } else if (event.is(TowerEvent::TOWER_AWARD_CFG)) {
        m_Panel0->updateUi();
        m_Panel1->updateUi();
    } else if (event.is(TowerEvent::TOWER_SUMMARY)) {
        // Score rows show a claim status that a summary can change; rank rows show nothing but
        // their table.
        m_Panel1->updateUi();
    }
}

} // namespace qf
