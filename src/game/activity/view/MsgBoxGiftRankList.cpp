/*
 * Shows the score rankings of the gift event: a shared list of players, the player's own rank and
 * rewards, and the time left. The handler holds the data and the selected ranking; opening the
 * box, changing the tab and the refresh button ask for that ranking, and the handler's events lead
 * to updateWindByRankType. That fills the panel of the own ranking or of a further one and ends
 * with its status part, reloadDataWind or reloadDataOtherWind. The status part also runs each
 * second, and may hide the list, refuse the claim or ask for the ranking again.
 */
#include "game/activity/view/MsgBoxGiftRankList.h"

#include "base/Saturating.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/activity/model/HandlerGiftCoupon.h"
#include "game/cards/view/ButtonReward.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/Guards.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/common/view/RankMedal.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/TabBar.h"
#include "net/HandlerHeartbeat.h"

namespace qf {
namespace {

/// Ranking 0 is the event's own; 1 and 2 the further ones.
constexpr int32_t kOwnRanking = 0;
// The space between neighbouring buttons, used by the two spaced placements.
constexpr float kRewardGap = 5;
/// What isGiftRankRewardStart answers.
constexpr int32_t kPhaseReward = 1;
/// What getGiftRankEndingTime answers while the ranking is settled.
constexpr int32_t kSettling = -1;
/// What getRewardState answers for a rewarded position.
constexpr int32_t kRewarded = 1;
// updateSelfRank takes any other state as ranked, while a claim needs kRewarded exactly.
constexpr int32_t kNotRewarded = 0;

HandlerGiftCoupon& gifts() {
    return *HandlerGiftCoupon::getInstance();
}

// The wait after a refresh is measured on the server's clock, in seconds, and not on the device's.
int64_t now() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

/// Where button i of a row stands: to the left of the first without or with a gap, or to its right with a gap.
enum class Placement { LeftTight, LeftSpaced, RightSpaced };

/// Adds buttons to the row, cloned from its first, until it has `count`.
void growRow(std::vector<ButtonReward*>& row, size_t count, Placement placement) {
    // The row must already hold its first button, which the postAttachedFromXml methods put there.
    // A row only grows: when a later reward list is shorter, showRow hides the buttons left over.
    ButtonReward* first = row.front();
    IWindow* parent = first->getParent();
    while (row.size() < count && parent) {
        auto copy = cloneWindow(*first);
        // When a copy cannot be made, the row stays shorter than asked. showRow goes by the row's
        // real size, so it still reads no button that is not there.
        if (!copy)
            return;
        // With a first button at x 300, 100 wide at scale 0.8, the step is 80. Button 2 then
        // stands at 300 - 160 = 140 for LeftTight, at 300 - 160 - 10 = 130 for LeftSpaced and at
        // 300 + 160 + 10 = 470 for RightSpaced.
        const auto i = static_cast<float>(row.size());
        const float step = first->getSize().x * first->getScale().x;
        Vector3 position = first->getPosition();
        switch (placement) {
        case Placement::LeftTight: position.x -= i * step; break;
        case Placement::LeftSpaced: position.x -= i * step + kRewardGap * i; break;
        case Placement::RightSpaced: position.x += i * step + kRewardGap * i; break;
        }
        copy->setPosition(position);
        // The parent takes over the copy, and the row keeps only a plain pointer to it.
        row.push_back(parent->addChild(std::move(copy)));
    }
}

/// Shows reward j on button j, or on button n - 1 - j when `mirrored`; the buttons beyond are hidden.
void showRow(const std::vector<ButtonReward*>& row, const std::vector<RewardItem>& rewards, bool mirrored) {
    const size_t count = rewards.size();
    for (size_t j = 0; j < row.size(); ++j) {
        row[j]->setVisible(j < count);
        // This test also guards the mirrored index, which is unsigned and would wrap round for a
        // button beyond the rewards. With three rewards, mirrored button 0 shows reward 2 and
        // button 2 shows reward 0.
        if (j < count) {
            const RewardItem& reward = rewards[mirrored ? count - 1 - j : j];
            row[j]->setData({.type = reward.kind, .count = reward.count, .id = reward.id, .showCount = true});
        }
    }
}

} // namespace

// A line.

bool PanelGiftRankItem::postAttachedFromXml() {
    m_PicRankIcon = bind<Picture>("m_PicRankIcon");
    m_LblRank = bind<RichLabel>("m_LblRank");
    m_LblName = bind<RichLabel>("m_PicHeadBg/m_LblName");
    m_LblLevel = bind<RichLabel>("m_PicHeadBg/m_LblLevel");
    m_PicHead = bind<PictureCard>("m_PicHeadBg/m_PicHead");
    m_LblPoint = bind<RichLabel>("m_LblPoint");
    m_rewards = {bind<ButtonReward>("m_BtnReward")};
    return true;
}

void PanelGiftRankItem::setupUi(int32_t index) {
    m_position = index + 1;
    m_ranking = gifts().selectedRankIndex;
    m_line = gifts().getRankUserInfo(m_position, m_ranking);
    // A player id of 0 means that there is no player to show for this position. The rewards are
    // still filled, since they depend only on the position and the ranking.
    if (m_line.playerId != 0) {
        m_LblLevel->setText(trMarkup("CHAMPION_RANK_LEVEL_#0", m_line.level));
        // Another player's name: shown as written.
        m_LblName->setText(StringUtilEx::formatSystemFont(m_line.name.str(), true));
        m_PicHead->setHeroInfo(m_line.heroId, GameDefine::CARD_SIZE::Small);
        m_LblPoint->setText(trMarkup("GIFT_RANK_POINT_#0", m_line.score));
        RankMedal::showUpToLastMedal(m_line.rank, *m_PicRankIcon, *m_LblRank,
                                     trMarkup("GIFT_RANK_LEVEL_#0", m_line.rank));
    }
    updateAward();
}

void PanelGiftRankItem::updateAward() {
    const WQXReward reward = gifts().getGiftRankAwardItemData(m_position, m_ranking);
    // The row is grown before it is shown, so that each reward finds a button. Here it runs to the
    // right from the layout's button, so the rewards need no mirroring.
    growRow(m_rewards, reward.rewards.size(), Placement::RightSpaced);
    showRow(m_rewards, reward.rewards, false);
}

// The box.

bool MsgBoxGiftRankList::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxGiftRankList::closeModal);
    m_BtnRefresh = bindButton("m_BtnRefresh", &MsgBoxGiftRankList::onBtnRefreshClicked);
    m_LbRefreshTime = bind<RichLabel>("m_LbRefreshTime");
    m_GiftRankFastList = bind<GiftRankFastList>("m_Panelindividual/m_GiftRankFastList");
    m_PanelSelf = bind<Panel>("m_PanelSelf");
    m_LblPoint = bind<RichLabel>("m_PanelSelf/m_Panel_SelfPoint/m_LblPoint");
    m_LblSelfRank = bind<RichLabel>("m_PanelSelf/m_Panel_SelfRank/m_LblSelfRank");
    m_LblRank = bind<RichLabel>("m_PanelSelf/m_Panel_SelfRank/m_LblRank");
    m_LbCD_Des = bind<RichLabel>("m_PanelSelf/m_LbCD_Des");
    m_selfRewards = {bind<ButtonReward>("m_PanelSelf/m_BtnSelfReward")};
    m_BtnGetAward = bindButton("m_PanelSelf/m_BtnGetAward", &MsgBoxGiftRankList::onBtnGetAwardClicked);
    m_SpriteEffect = bind<Sprite>("m_PanelSelf/m_SpriteEffect");
    m_LbCD = bind<RichLabel>("m_PanelSelf/m_LbCD");
    m_PanelTip = bind<Panel>("m_PanelSelf/m_PanelTip");
    m_LblTip = bind<RichLabel>("m_PanelSelf/m_PanelTip/m_LblTip");
    bindButton("m_BtnHelp", &MsgBoxGiftRankList::onBtnHelpClicked);
    m_TabBar = bind<TabBar>("m_TabBar");
    m_PanelSelfOther = bind<Panel>("m_PanelSelfOther");
    m_LblPointOther = bind<RichLabel>("m_PanelSelfOther/m_Panel_SelfPoint_Other/m_LblPointOther");
    m_LblRankOther = bind<RichLabel>("m_PanelSelfOther/m_Panel_SelfRank_Other/m_LblRankOther");
    m_LblSelfRankOther = bind<RichLabel>("m_PanelSelfOther/m_Panel_SelfRank_Other/m_LblSelfRankOther");
    m_otherRewards = {bind<ButtonReward>("m_PanelSelfOther/m_BtnSelfRewardOther")};
    m_PanelOtherTip = bind<Panel>("m_PanelSelfOther/m_PanelOtherTip");
    m_LblOtherTip = bind<RichLabel>("m_PanelSelfOther/m_PanelOtherTip/m_LblOtherTip");
    m_LbCD_Other = bind<RichLabel>("m_PanelSelfOther/m_LbCD_Other");
    m_LbCD_Des_Other = bind<RichLabel>("m_PanelSelfOther/m_LbCD_Des_Other");

    m_SpriteEffect->setVisible(false);
    m_PanelTip->setVisible(false);
    m_LbCD_Des_Other->setVisible(false);
    m_LbRefreshTime->setVisible(false);
    // The tab handler is registered after the controls are bound, because a tab change fills them
    // at once.
    m_TabBar->registerEvent(TabBarEvent::TAB_CHANGED, this, &MsgBoxGiftRankList::onMaintypeChanged);
    gifts().selectedRankIndex = kOwnRanking;
    m_TabBar->selectTab(kOwnRanking);
    // Ranking data, reward table and claim answer all lead to the same full fill, since rank,
    // rewards and claim button are worked out together.
    HandlerGiftCoupon& handler = gifts();
    for (const auto* name :
         {&HandlerGiftCouponEvent::ACT_GIFT_RANK_INFO, &HandlerGiftCouponEvent::ACT_GIFT_RANK_AWARD_CFG,
          &HandlerGiftCouponEvent::ACT_GIFT_RANK_GET_AWARD})
        handler.registerEvent(*name, this, &MsgBoxGiftRankList::updateWindByRankType);
    return true;
}

void MsgBoxGiftRankList::onShow() {
    // The handler remembers the selected ranking while the box is closed, so the tab is set back
    // to it before that ranking is asked for.
    const int32_t chosen = gifts().selectedRankIndex;
    m_TabBar->selectTab(chosen);
    gifts().requestGiftRankInfo(chosen);
    // This request already brings a settled ranking; only a settling seen while shown asks again once it is over.
    m_settledAsked = true;
    // The view is filled by the answer; both timers take their first turn a second from now.
    everySecondWhileShown({this, &MsgBoxGiftRankList::reloadDataCD});
    // A rest cut short by closing the box may have run out while it was closed: the first tick gives the refresh back.
    m_refreshTicker = everySecond({this, &MsgBoxGiftRankList::reloadRefreshCD});
}

void MsgBoxGiftRankList::onClose() {
    // Allows reloadDataOtherWind its one further request again for the next opening.
    m_reAsk = true;
    // The refresh tick is held in a member of its own and is let go here. m_refreshEnd is kept, so
    // the wait goes on by the clock while the box is closed.
    m_refreshTicker.release();
}

void MsgBoxGiftRankList::onMaintypeChanged() {
    // The selection is written first, as the request and the fill both go by it. The fill shows
    // what the handler already holds, and the answer brings another one.
    gifts().selectedRankIndex = m_TabBar->getCurrentTab();
    gifts().requestGiftRankInfo(gifts().selectedRankIndex);
    updateWindByRankType();
}

void MsgBoxGiftRankList::updateWindByRankType() {
    const int32_t chosen = gifts().selectedRankIndex;
    const auto& ranking = gifts().getRanking(chosen);
    m_selfRank = ranking.selfRank;
    m_selfScore = ranking.selfScore;
    // The flag is read in two ways: for the own ranking it says that the reward has been received,
    // for a further one that the ranking is open.
    m_rankFlag = ranking.rankFlag != 0;
    const int32_t users = gifts().getRankUserInfoCount(chosen);
    m_PanelSelf->setVisible(chosen == kOwnRanking);
    m_PanelSelfOther->setVisible(chosen != kOwnRanking);
    // The rankings share the list, which only the own ranking's status hides (while it is settled or empty).
    m_GiftRankFastList->setVisible(true);
    if (chosen == kOwnRanking) {
        m_GiftRankFastList->addDataList(users);
        // The status part has to come after this call: updateSelfRank may switch the claim button
        // on, and reloadDataWind may have to refuse the claim again.
        updateSelfRank();
        reloadDataWind();
        return;
    }
    m_LblOtherTip->setText(tr(m_rankFlag ? "GIFT_RANK_NO_RANK" : "GIFT_RANK_CLOSE_RANK"));
    // A closed ranking gets an empty list even if the handler still holds players for it. The tip
    // shows in that case and also for an open ranking without players, each with its own text from
    // above.
    m_GiftRankFastList->addDataList(m_rankFlag ? users : 0);
    m_PanelOtherTip->setVisible(!m_rankFlag || users == 0);
    updateSelfOtherRank();
    reloadDataOtherWind();
}

void MsgBoxGiftRankList::updateSelfRank() {
    const int32_t state = gifts().getRewardState(kOwnRanking);
    m_LblPoint->setText(std::to_string(m_selfScore));
    // The own ranking decides by the reward state whether the player is ranked;
    // updateSelfOtherRank goes by a rank other than 0.
    const bool ranked = state != kNotRewarded;
    m_LblSelfRank->setText(tr(ranked ? "GIFT_RANK_SELF" : "GIFT_RANK_NO_ON_RANK"));
    m_LblRank->setVisible(ranked);
    if (ranked)
        m_LblRank->setText(std::to_string(m_selfRank));
    const WQXReward reward = gifts().getGiftRankAwardItemData(m_selfRank, kOwnRanking);
    growRow(m_selfRewards, reward.rewards.size(), Placement::LeftTight);
    // An unranked player gets an empty list here, which hides every button of the row, the
    // layout's own included.
    showRow(m_selfRewards, ranked ? reward.rewards : std::vector<RewardItem>{}, false);

    // Three cases follow from this. With rewards, state 1 and the flag clear, the button is on and
    // the effect runs; with the flag set, the button is off and says that the reward has been
    // received. In any other case just the effect is stopped.
    const bool claimable = !reward.rewards.empty() && state == kRewarded;
    m_BtnGetAward->setText(tr("GIFT_RANK_RECEIVE"));
    if (claimable && m_rankFlag) {
        m_BtnGetAward->setTouchable(false);
        m_BtnGetAward->setEnabled(false);
        m_BtnGetAward->setText(tr("GIFT_RANK_RECEIVE_END"));
        m_SpriteEffect->stop();
        m_SpriteEffect->setVisible(false);
    } else if (claimable) {
        m_BtnGetAward->setEnabled(true);
        m_BtnGetAward->setTouchable(true);
        m_SpriteEffect->setVisible(true);
        m_SpriteEffect->start(Sprite::kLoopsOfFile);
    } else {
        m_SpriteEffect->stop();
        m_SpriteEffect->setVisible(false);
    }
}

void MsgBoxGiftRankList::updateSelfOtherRank() {
    const int32_t chosen = gifts().selectedRankIndex;
    m_LblPointOther->setText(std::to_string(m_selfScore));
    const bool ranked = m_selfRank != 0;
    m_LblRankOther->setVisible(ranked);
    if (ranked)
        m_LblRankOther->setText(std::to_string(m_selfRank));
    m_LblSelfRankOther->setText(tr(ranked ? "GIFT_RANK_SELF" : "GIFT_RANK_NO_ON_RANK"));
    const WQXReward reward = gifts().getGiftRankAwardItemData(m_selfRank, chosen);
    // LeftSpaced and the mirrored order belong together: buttons are added leftwards, so rewards
    // A, B and C go to buttons 2, 1 and 0 and still read A, B, C from the left.
    growRow(m_otherRewards, reward.rewards.size(), Placement::LeftSpaced);
    // The row reads from the left, so the last reward stands on the layout's button.
    showRow(m_otherRewards, reward.rewards, true);
}

// Only one of the two panels is visible at a time, so a tick renews the status of the selected
// ranking alone.
void MsgBoxGiftRankList::reloadDataCD() {
    if (gifts().selectedRankIndex == kOwnRanking)
        reloadDataWind();
    else
        reloadDataOtherWind();
}

void MsgBoxGiftRankList::reloadDataWind() {
    const bool hasUsers = gifts().getRankUserInfoCount(kOwnRanking) > 0;
    // Switches off what updateSelfRank may have switched on. The last state below does not call it
    // and leaves the button as that method set it.
    const auto refuseClaim = [this] {
        m_BtnGetAward->setTouchable(false);
        m_BtnGetAward->setEnabled(false);
        m_SpriteEffect->setVisible(false);
    };
    // The states are tested in order: the reward phase has not begun, nobody is ranked, the
    // ranking is being settled, the rewards are open. Before the reward phase the list stays as it
    // is, and a fixed text stands in place of the countdown.
    if (gifts().isGiftRankRewardStart(kOwnRanking) != kPhaseReward) {
        refuseClaim();
        m_LbCD_Des->setVisible(true);
        m_LbCD->setVisible(false);
        m_PanelTip->setVisible(!hasUsers);
        m_LblTip->setText(tr("GIFT_RANK_NO_DATA"));
        return;
    }
    // Within the reward phase an empty ranking hides the list too and leaves only the tip. This
    // comes before the settling test, so an empty ranking does not show the settling text.
    if (!hasUsers) {
        refuseClaim();
        m_GiftRankFastList->setVisible(false);
        m_PanelTip->setVisible(true);
        m_LblTip->setText(tr("GIFT_RANK_NO_DATA"));
        return;
    }
    // The countdown to the end of the reward phase is set before the settling test, so it runs on
    // while the ranking is being settled.
    m_LbCD->setText(trMarkup("GIFT_COUPON_RANK_CD_END_#0",
                             TimeUtil::getTimeDurationStringHMS(gifts().getRemainGiftRankRewardEndTime(kOwnRanking))));
    m_LbCD->setVisible(true);
    m_LbCD_Des->setVisible(false);
    if (gifts().getGiftRankEndingTime(kOwnRanking) == kSettling) {
        refuseClaim();
        m_GiftRankFastList->setVisible(false);
        m_PanelTip->setVisible(true);
        m_LblTip->setText(tr("GIFT_RANK_ENDING"));
        m_settledAsked = false;
        return;
    }
    // Undoes what an earlier tick may have hidden or shown for the settling state.
    m_PanelTip->setVisible(false);
    m_GiftRankFastList->setVisible(true);
    // Once the settling is over, the settled ranking is asked for once, whenever the tick comes.
    if (!m_settledAsked) {
        m_settledAsked = true;
        gifts().requestGiftRankInfo(kOwnRanking);
    }
}

void MsgBoxGiftRankList::reloadDataOtherWind() {
    const int32_t chosen = gifts().selectedRankIndex;
    int64_t left = gifts().getRemainGiftRankRewardEndTime(chosen);
    // A time that has run out is shown as zero and not as a negative one. For an open ranking it
    // also leads to one more request; m_reAsk then stays false until onClose, so the ticks that
    // follow do not ask each second.
    if (left <= 0) {
        left = 0;
        if (m_rankFlag && m_reAsk) {
            gifts().requestGiftRankInfo(chosen);
            m_reAsk = false;
        }
    }
    m_LbCD_Des_Other->setVisible(false);
    m_LbCD_Other->setText(trMarkup("GIFT_COUPON_RANK_CD_OTHER_#0", TimeUtil::getTimeDurationStringHMS(left)));
    m_LbCD_Other->setVisible(m_rankFlag);
}

void MsgBoxGiftRankList::onBtnRefreshClicked() {
    gifts().requestGiftRankInfo(gifts().selectedRankIndex);
    // The button is off from the press until reloadRefreshCD finds the wait over, which keeps the
    // player from sending one request after another.
    m_BtnRefresh->setTouchable(false);
    m_BtnRefresh->setEnabled(false);
    m_refreshEnd = now() + kRefreshSeconds;
    m_refreshTicker = everySecond({this, &MsgBoxGiftRankList::reloadRefreshCD});
}

void MsgBoxGiftRankList::reloadRefreshCD() {
    // With an end at 1010, a tick at 1003 shows 7s and one at 1010 shows 0s; at 1011 the result is
    // -1, the text is hidden and the button comes back. An end long past is negative at once, so a
    // single tick is enough after opening.
    const int64_t left = saturatingSub(m_refreshEnd, now());
    m_LbRefreshTime->setVisible(left >= 0);
    if (left >= 0) {
        m_LbRefreshTime->setText(formatText("#0s", left));
        return;
    }
    m_BtnRefresh->setEnabled(true);
    m_BtnRefresh->setTouchable(true);
    // The tick ends itself here, as nothing is left to count until the next press or opening.
    m_refreshTicker.release();
}

void MsgBoxGiftRankList::onBtnGetAwardClicked() {
    // Nothing changes on screen yet: the claim answer arrives as an event and fills the view
    // again, with the button in its new state.
    gifts().requestGiftGetRewardInfo();
}

void MsgBoxGiftRankList::onBtnHelpClicked() {
    MsgBoxHelp::show(HelpMode::GiftBoxRank);
}

} // namespace qf
