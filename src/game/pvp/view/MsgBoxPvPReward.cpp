/*
 * Shows three lists of arena rewards and lets the player claim those of the battle tab. Opening
 * requests the reward configuration and draws what PvpArenaState already holds; PVP_AWARD_INFO and
 * PVP_SUMMARY_INFO each bring a full redraw through `updateUi`. The kinds of row share the base's
 * reward buttons and add their own captions. A claim goes from the row's button through the check
 * for room to HandlerPvp, and the row itself changes when a later redraw finds the award claimed.
 */
#include "game/pvp/view/MsgBoxPvPReward.h"

#include "base/StringBuilder.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/cards/view/ButtonReward.h"
#include "game/common/view/DataSourceLabel.h"
#include "game/common/view/PictureMarking.h"
#include "game/pvp/model/HandlerPvp.h"
#include "game/pvp/model/PvpConfig.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/TabBar.h"
#include "gui/core/UiSystem.h"

#include <algorithm>

namespace qf {
namespace {

constexpr float kCountDownSeconds = 1.0f;
constexpr int kOnce = 1;

HandlerPvp& pvp() {
    return *HandlerPvp::getInstance();
}

} // namespace

bool PvPRewardRowBase::postAttachedFromXml() {
    m_rewards.bind(*this, "m_List/m_BtnReward");
    return true;
}

void PvPRewardRowBase::showRewards(const std::vector<RewardItem>& rewards) {
    m_rewards.show(rewards, [](ButtonReward& button, const RewardItem& reward) {
        button.setData({.type = reward.kind, .count = reward.count, .id = reward.id, .showCount = true});
    });
}

// Reads the rewards back from the buttons, so `showRewards` has to have filled them. The search
// stops at the first reward for which checkMaxNum returns true, and those after it are not
// checked.
bool PvPRewardRowBase::haveRoomForRewards() const {
    const HandlerCardsInfo& bags = *HandlerCardsInfo::getInstance();
    return std::ranges::none_of(m_rewards.all(), [&bags](const ButtonReward* button) {
        const RewardData& reward = button->getData();
        // A count of 0 or less is checked as 1.
        return bags.checkMaxNum(reward.type, std::max(1, reward.count));
    });
}

bool PanelPvPRewardRankItem::postAttachedFromXml() {
    PvPRewardRowBase::postAttachedFromXml();
    m_LblRank = bind<RichLabel>("m_LblRank");
    return true;
}

std::string PanelPvPRewardRankItem::rankText(const RankAward& award) {
    // A range of one rank shows as a single number: 1 to 1 gives 1, while 4 to 10 gives 4~10.
    const std::string ranks = award.rankFrom == award.rankTo ? formatText("#0", award.rankFrom)
                                                             : formatText("#0~#1", award.rankFrom, award.rankTo);
    return trMarkup("MSGBOX_PVP_REWARD_RANK_ITEM_C_RANK_#0", ranks);
}

void PanelPvPRewardRankItem::setupUi(const RankAward& award) {
    m_LblRank->setText(rankText(award));
    showRewards(award.rewards);
}

bool PanelPvPRewardSegmentItem::postAttachedFromXml() {
    PvPRewardRowBase::postAttachedFromXml();
    m_PicIcon = bind<Picture>("m_PicVipMask/m_PicIcon");
    m_LblSegment = bind<RichLabel>("m_LblSegment");
    return true;
}

void PanelPvPRewardSegmentItem::setupUi(const ScoreAward& award) {
    // A segment award's threshold is the segment's level.
    const PvpConfig::PVP_SEGMENT_INFO* segment = PvpConfig::getInstance()->getPvPSegmentInfoByLev(award.score);
    // If no segment has this level, the icon and the segment's text stay empty and the rewards are
    // still listed.
    m_PicIcon->setPieceInfo(segment ? segment->icon : std::string());
    m_LblSegment->setText(
        trMarkup("MSGBOX_PVP_REWARD_SEGMENT_ITEM_C_SEGMENT_#0", segment ? segment->segmentText : std::string()));
    showRewards(award.rewards);
}

bool PanelPvPRewardBattleItem::postAttachedFromXml() {
    PvPRewardRowBase::postAttachedFromXml();
    m_LblScore = bind<RichLabel>("m_LblScore");
    m_BtnClaim = bindButton("m_BtnClaim", &PanelPvPRewardBattleItem::onBtnClaimClicked);
    m_PicSelect = bind<Picture>("m_PicSelect");
    return true;
}

void PanelPvPRewardBattleItem::setupUi(const ScoreAward& award) {
    // Kept for the click, which has no access to `award`.
    m_awardId = award.awardId;
    m_LblScore->setText(trMarkup("MSGBOX_PVP_REWARD_BATTLE_ITEM_C_SCORE_#0", award.score));
    showRewards(award.rewards);
    const PvpArenaState& arena = pvp().arena();
    // Reaching the threshold is enough: for an award at 500, an rpScore of 500 enables the button
    // and 499 does not.
    m_BtnClaim->setEnabled(arena.rpScore >= award.score);
    // The remainder turns the award's id into an index below kClaimBits, so ids that lie exactly
    // kClaimBits apart share one flag.
    const bool isClaimed = arena.isClaimed(award.awardId % PvpArenaState::kClaimBits);
    // The mark takes over from the button once the award is claimed, so a claimed row offers
    // nothing more to press.
    m_PicSelect->setVisible(isClaimed);
    m_BtnClaim->setVisible(!isClaimed);
}

void PanelPvPRewardBattleItem::onBtnClaimClicked() {
    if (!haveRoomForRewards())
        return;
    // The request counts from the first battle award: kFirstBattleRewardId itself is sent as 0,
    // the next id as 1.
    pvp().requestPvPGetReward(PvpArenaState::AWARD_BATTLE, m_awardId - PvpArenaState::kFirstBattleRewardId);
}

bool MsgBoxPvPReward::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxPvPReward::closeModal);
    m_TabBar = bind<TabBar>("m_TabBar");
    m_TabBar->registerEvent(TabBarEvent::TAB_CHANGED, this, &MsgBoxPvPReward::onTabChanged);
    m_PicRewardMark = bind<PictureMarking>("m_TabBar/m_BtnBattle/m_PicRewardMark");
    m_PicCashBg = bind<DataSourceLabel>("m_PicCashBg");
    m_LblTime = bind<RichLabel>("m_PanelBattle/m_LblTime");
    m_rankRows.bind(*this, "m_PanelRank/m_List/m_RankItemTemplate");
    m_PicEmptyRank = bind<Picture>("m_PanelRank/m_PicEmpty");
    m_segmentRows.bind(*this, "m_PanelSegment/m_List/m_SegmentItemTemplate");
    m_PicEmptySegment = bind<Picture>("m_PanelSegment/m_PicEmpty");
    m_battleRows.bind(*this, "m_PanelBattle/m_List/m_BattleItemTemplate");
    m_PicEmptyBattle = bind<Picture>("m_PanelBattle/m_PicEmpty");
    return true;
}

void MsgBoxPvPReward::onShow() {
    UiSystem& ui = *UiSystem::getInstance();
    // Leaves at most one timer when the box is shown again.
    ui.unscheduleUpdate(this, &MsgBoxPvPReward::onCountDown);
    // The time is set once more a second after opening; redraws keep it up after that.
    ui.scheduleUpdate(kCountDownSeconds, this, &MsgBoxPvPReward::onCountDown, kOnce);
    whileShown().listen(pvp(), {HandlerPvpEvent::PVP_AWARD_INFO, HandlerPvpEvent::PVP_SUMMARY_INFO},
                        [this] { updateUi(); });
    pvp().requestPvPRewardCfg();
    updateUi();
}

void MsgBoxPvPReward::onClose() {
    UiSystem::getInstance()->unscheduleUpdate(this, &MsgBoxPvPReward::onCountDown);
}

void MsgBoxPvPReward::onTabChanged() {
    // Nothing else is redrawn, because `updateUi` fills all three lists whatever the tab.
    m_PicCashBg->setVisible(m_TabBar->getCurrentTab() == kBattleTab);
}

void MsgBoxPvPReward::onCountDown() {
    updateTime();
}

void MsgBoxPvPReward::updateTime() {
    const int64_t left = pvp().getPvPTime();
    m_LblTime->setText(left >= 1 ? trMarkup("MSGBOX_PVP_REWARD_C_TIME_#0", TimeUtil::getTimeDurationString(left, false))
                                 : tr("MSGBOX_PVP_REWARD_C_TIME_NONE"));
}

void MsgBoxPvPReward::updateUi() {
    // Set here as well as in `onTabChanged`, which covers a box that opens without a change of
    // tab.
    m_PicCashBg->setVisible(m_TabBar->getCurrentTab() == kBattleTab);
    updateTime();
    const PvpArenaState& arena = pvp().arena();
    m_PicEmptyRank->setVisible(arena.rankAwards.empty());
    m_rankRows.show(arena.rankAwards, &PanelPvPRewardRankItem::setupUi);
    m_PicEmptySegment->setVisible(arena.segmentAwards.empty());
    m_segmentRows.show(arena.segmentAwards, &PanelPvPRewardSegmentItem::setupUi);
    m_PicEmptyBattle->setVisible(arena.battleAwards.empty());
    m_battleRows.show(arena.battleAwards, &PanelPvPRewardBattleItem::setupUi);
    // The mark sits on the battle tab's button, so it is kept up to date whichever tab is open.
    m_PicRewardMark->setCount(pvp().getPvPBattleRewardCount());
}

} // namespace qf
