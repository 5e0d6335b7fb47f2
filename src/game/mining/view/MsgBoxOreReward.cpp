/*
 * Shows the rewards of the last dig and sends the choice to sell or keep them; every way of
 * closing ends in onClose, which sends the cancel request.
 */
#include "game/mining/view/MsgBoxOreReward.h"

#include "base/Translate.h"
#include "game/cards/view/ButtonReward.h"
#include "game/common/model/Prompts.h"
#include "game/mining/model/HandlerOre.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

HandlerOre& ore() {
    return *HandlerOre::getInstance();
}

} // namespace

bool MsgBoxOreReward::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxOreReward::closeModal);
    m_LblAwardTip = bind<RichLabel>("m_LblAwardTip");
    m_rewards.bind(*this, "m_PanelReward/m_List/m_BtnCardHead");
    bindButton("m_BtnSell", [this] {
        // The sale is requested before closing, because closing sends the cancel request through
        // onClose.
        ore().requestSellOk();
        closeModal();
    });
    bindButton("m_BtnIgone", &MsgBoxOreReward::closeModal);
    // Kept for the life of the box and not just while it shows: the sell button closes it at once,
    // so the answer may find it hidden.
    m_handlerEvents.listen(ore(), HandlerOreEvent::ORE_SELL_OK, &MsgBoxOreReward::onUpdateSellOk);
    return true;
}

void MsgBoxOreReward::onShow() {
    // A cancel that arrives while the box is open redraws it from what the handler then holds.
    whileShown().listen(ore(), HandlerOreEvent::ORE_SELL_CANCEL, &MsgBoxOreReward::setupUi);
    setupUi();
}

void MsgBoxOreReward::onClose() {
    ore().requestSellCancel();
}

// Fits the buttons to the reward count first, so each index below has a button and surplus ones
// from a longer list do not remain.
void MsgBoxOreReward::setupUi() {
    const std::vector<RewardItem>& rewards = ore().getRewardInfo();
    m_rewards.fit(rewards.size());
    for (size_t i = 0; i < rewards.size(); ++i)
        m_rewards[i].setData({.type = rewards[i].kind, .count = rewards[i].count, .id = rewards[i].id});
    m_LblAwardTip->setText(trMarkup("ORE_AWARD_TIP#0", ore().getRewardStore()));
}

void MsgBoxOreReward::onUpdateSellOk() {
    noticeText(trMarkup("ORE_REWARD_SELL_STORE_#0", ore().getRewardStore()));
}

} // namespace qf
