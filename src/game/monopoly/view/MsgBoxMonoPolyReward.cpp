/*
 * Lists what each range of ranks and each range of floors earns, in two lists fed from the same
 * event state. The box asks for the reward tables when it opens and redraws both lists on each
 * MONOPOLY_UPDATE. Both kinds of row share one base that binds the range label and the reward
 * buttons, then fills them from a tier; they differ in the label's id and in the text key.
 */
#include "game/monopoly/view/MsgBoxMonoPolyReward.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/cards/view/ButtonReward.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"

namespace qf {

// Ranks 1 to 1 give "1", and ranks 4 to 10 give "4~10".
std::string MonoPolyRewardTierRow::rangeOf(const RankAward& tier) {
    return tier.rankFrom == tier.rankTo ? formatText("#0", tier.rankFrom)
                                        : formatText("#0~#1", tier.rankFrom, tier.rankTo);
}

// Must run before fill, which uses the label and the button list bound here; the rows call it from
// postAttachedFromXml.
void MonoPolyRewardTierRow::bindTier(std::string_view rangeId) {
    m_range = bind<RichLabel>(rangeId);
    m_rewards.bind(*this, "m_List/m_BtnReward");
    // Fewer tiers or rewards than before let the first rows go: those that stay are refilled in order.
    m_rewards.shrinkFromFront();
}

void MonoPolyRewardTierRow::fill(const RankAward& tier, std::string_view rangeKey) {
    // The key holds the wording and takes the range as its one argument, so ranks and floors can
    // read differently.
    m_range->setText(trMarkup(rangeKey, rangeOf(tier)));
    m_rewards.show(tier.rewards, [](ButtonReward& button, const RewardItem& reward) {
        button.setData({.type = reward.kind, .count = reward.count, .id = reward.id});
    });
}

bool PanelMonoPolyRewardFloorItem::postAttachedFromXml() {
    bindTier("m_LblFloor");
    m_BtnClaim = bind("m_BtnClaim");
    m_PicDone = bind("m_PicDone");
    return true;
}

void PanelMonoPolyRewardFloorItem::setupUi(const RankAward& tier) {
    fill(tier, "MSGBOX_MONOPOLY_REWARD_RANK_ITEM_C_FLOOR_#0");
    // Hidden on each fill, whatever state the layout gives them.
    m_BtnClaim->setVisible(false);
    m_PicDone->setVisible(false);
}

bool MsgBoxMonoPolyReward::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxMonoPolyReward::closeModal);
    m_rankRows.bind(*this, "m_Panel0/m_List/m_ItemTemplate");
    m_floorRows.bind(*this, "m_Panel1/m_List/m_ItemTemplate");
    m_rankRows.shrinkFromFront();
    m_floorRows.shrinkFromFront();
    return true;
}

void MsgBoxMonoPolyReward::onShow() {
    HandlerActivity& activity = *HandlerActivity::getInstance();
    // The tables' answer asks for the standing, whose answer raises the update.
    whileShown().listen(activity, HandlerActivityEvent::MONOPOLY_UPDATE, [this] { updateUi(); });
    // Sent once the listener is in place. The draw below shows the tiers already held, or empty
    // lists if there are none yet.
    activity.requestMonoPolyAwardCfg();
    updateUi();
}

void MsgBoxMonoPolyReward::updateUi() {
    const MonoPolyEventState& event = HandlerActivity::getInstance()->getMonoPoly();
    m_rankRows.show(event.rankRewards, &PanelMonoPolyRewardRankItem::setupUi);
    m_floorRows.show(event.floorRewards, &PanelMonoPolyRewardFloorItem::setupUi);
}

} // namespace qf
