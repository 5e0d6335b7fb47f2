/*
 * Shows the spending ranking, the time left, the player's own place and the claim button, all read
 * from HandlerActivity. Showing the box requests the list and draws what is already there. The
 * handler's events then lead to updateUi(), which refills the list, and a tick leads to
 * onCountDown(), which redraws the other parts. The box keeps no copy of the ranking state.
 */
#include "game/activity/view/MsgBoxConsumeRank.h"

#include "base/Saturating.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/activity/model/ActivityRules.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/view/ConsumeRankFastList.h"
#include "game/activity/view/PanelConsumeRankItem.h"
#include "game/cards/view/ButtonReward.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "net/HandlerHeartbeat.h"

namespace qf {
namespace {

using Status = ActivityRules::ConsumeAwardStatus;

HandlerActivity& activity() {
    return *HandlerActivity::getInstance();
}

} // namespace

bool MsgBoxConsumeRank::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxConsumeRank::closeModal);
    m_LblTime = bind<RichLabel>("m_LblTime");
    m_ConsumeRankFastList = bind<ConsumeRankFastList>("m_ConsumeRankFastList");
    m_PicEmpty = bind<Picture>("m_PicEmpty");
    m_LstReward = bind<IWindow>("m_PanelBottom/m_LstReward");
    m_rewards.bind(*this, "m_PanelBottom/m_LstReward/m_BtnReward");
    m_LblTip = bind<RichLabel>("m_PanelBottom/m_LblTip");
    m_LblSelfRank = bind<RichLabel>("m_PanelBottom/m_PanelSelfRank/m_LblSelfRank");
    m_LblSelfRankTag = bind<RichLabel>("m_PanelBottom/m_PanelSelfRank/m_LblSelfRankTag");
    m_SpriteEffect = bind<Sprite>("m_PanelBottom/m_SpriteEffect");
    m_BtnGetAward = bindButton("m_PanelBottom/m_BtnGetAward", &MsgBoxConsumeRank::onBtnGetAwardClicked);
    m_LblReward = bind<RichLabel>("m_PanelBottom/m_LblReward");
    m_PicEmpty->setVisible(false);
    m_SpriteEffect->setVisible(false);
    return true;
}

void MsgBoxConsumeRank::onShow() {
    // Both end when the box closes, or is taken off by a restart, so showing it again never doubles them.
    whileShown().listen(activity(), {HandlerActivityEvent::CONSUME_RANK, HandlerActivityEvent::CONSUME_UPDATE},
                        &MsgBoxConsumeRank::updateUi);
    tickWhileShown({this, &MsgBoxConsumeRank::onCountDown});
    // The request only asks for fresh data. updateUi() below draws what the handler holds by now,
    // and the events listened to above draw it again.
    activity().requestConsumeRankList();
    updateUi();
}

void MsgBoxConsumeRank::updateUi() {
    const auto count = static_cast<int32_t>(activity().getConsume().rankList.size());
    m_ConsumeRankFastList->addDataList(count);
    m_PicEmpty->setVisible(count <= 0);
    // Called directly so that the time, the claim and the own place match the new data at once,
    // without waiting for the next tick.
    onCountDown();
}

void MsgBoxConsumeRank::onCountDown() {
    const int64_t now = HandlerHeartbeat::getInstance()->getServerTime();
    // With a negative time no countdown can be worked out, so the controls keep what they last
    // showed.
    if (now < 0)
        return;
    showCountdown(now);
    // The claim and the own place are redrawn on the tick as well, so a changed status shows
    // without an event of its own.
    showClaim();
    showOwnRank();
}

void MsgBoxConsumeRank::showCountdown(int64_t now) {
    const ConsumeRankingState& consume = activity().getConsume();
    // The award window is tested first, then the ranking window, and outside both the label is
    // blank. With rankingStart 100, awardStart 200 and awardEnd 300, a time of 150 shows 50 left
    // until the awards begin, 250 shows 50 left to claim, and 350 shows nothing.
    if (consume.awardStart < now && now < consume.awardEnd)
        m_LblTime->setText(trMarkup("MSGBOX_CONSUMERANK_C_REWARD_TIME_#0",
                                    TimeUtil::getTimeDurationString(saturatingSub(consume.awardEnd, now), true)));
    else if (consume.rankingStart < now && now < consume.awardStart)
        m_LblTime->setText(trMarkup("MSGBOX_CONSUMERANK_C_CONSUME_TIME_#0",
                                    TimeUtil::getTimeDurationString(saturatingSub(consume.awardStart, now), true)));
    else
        m_LblTime->setText("");
}

// The status picks between the tip and the button. Claimable shows an enabled button with the
// effect, and Taken shows the same button disabled with the claimed text. Running, NotStarted,
// Over and Off show the tip instead.
void MsgBoxConsumeRank::showClaim() {
    const auto status = static_cast<Status>(activity().getConsumeAwardStatus());
    const bool claimable = status == Status::Claimable;
    const bool claimed = status == Status::Taken;
    m_LblTip->setVisible(status == Status::Running || status == Status::NotStarted || status == Status::Over ||
                         status == Status::Off);
    m_BtnGetAward->setVisible(claimable || claimed);
    m_BtnGetAward->setEnabled(claimable);
    if (claimable || claimed)
        m_BtnGetAward->setText(
            trMarkup(claimable ? "MSGBOX_CONSUMERANK_C_BTN_GET_AWARD" : "MSGBOX_CONSUMERANK_C_BTN_CLAIMED"));
    m_SpriteEffect->setVisible(claimable);
    // This runs on each tick, so starting the effect without asking whether it plays would set it
    // off again and again.
    if (claimable && !m_SpriteEffect->isPlaying())
        m_SpriteEffect->start(Sprite::kForever);
}

void MsgBoxConsumeRank::showOwnRank() {
    const int32_t rank = activity().getConsumeSelfRank();
    // A rank of 0 or less means no place: the tag then says so and the number is hidden, although
    // it was written.
    const bool ranked = rank > 0;
    m_LblSelfRankTag->setText(
        trMarkup(ranked ? "MSGBOX_CONSUMERANK_C_SELF_RANK" : "MSGBOX_CONSUMERANK_C_SELF_NO_RANK"));
    m_LblSelfRank->setInt(rank);
    m_LblSelfRank->setVisible(ranked);
    const RankAward* award = activity().getConsumeRankAward(rank);
    m_LstReward->setVisible(award != nullptr);
    // Without an award the spending text is cleared too, or an earlier one would stay beside the
    // hidden rewards. The reward rows keep their old contents until an award is shown again.
    if (!award) {
        m_LblReward->setText("");
        return;
    }
    m_LblReward->setText(trMarkup("MSGBOX_CONSUMERANK_C_CASH_#0", activity().getConsume().spent));
    showRankRewards(m_rewards, *award);
}

void MsgBoxConsumeRank::onBtnGetAwardClicked() {
    // Nothing is changed on the button here; it follows the award status when that is next drawn.
    activity().requestConsumeGetAward();
}

} // namespace qf
