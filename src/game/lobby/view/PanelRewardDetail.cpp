/*
 * Shows one reward entry and lets the player claim it or, once claimed, delete it. setReward
 * copies the entry's id and reward, and the buttons work from these copies. A gift box is unpacked
 * for display only.
 */
#include "game/lobby/view/PanelRewardDetail.h"

#include "game/cards/view/ButtonReward.h"
#include "game/common/model/DefineConfig.h"
#include "game/lobby/model/HandlerGameMenu.h"
#include "gui/controls/Button.h"

namespace qf {
namespace {

/// A gift pack shows what is in it.
std::vector<RewardItem> unpack(const RewardItem& reward) {
    // Null covers both a reward of another kind and a gift box without a configured pack; either
    // is listed as itself.
    const auto* pack =
        reward.kind == ERewardItemType::GiftBox ? DefineConfig::getInstance()->getGiftInfoById(reward.id) : nullptr;
    if (!pack)
        return {reward};
    std::vector<RewardItem> items;
    // Counts multiply: a pack with 5 of an item, given 3 times, lists 15. A pack count below 1 is
    // taken as 1.
    for (const auto& item : pack->items)
        items.push_back({item.kind, item.id, item.count * std::max(1, reward.count)});
    return items;
}

} // namespace

bool PanelRewardDetail::postAttachedFromXml() {
    m_items.bind(*this, "m_ListItems/m_BtnReward");
    bindButton("m_BtnClaim", &PanelRewardDetail::onBtnClaimClicked);
    bindButton("m_BtnDelete", [this] { HandlerGameMenu::getInstance()->deleteReward(m_entryId); });
    return true;
}

void PanelRewardDetail::setReward(const RewardMail* entry) {
    setVisible(entry != nullptr);
    if (!entry)
        return;
    m_entryId = entry->entryId;
    m_reward = entry->reward;
    bind<RichLabel>("m_LblTitle")->setText(entry->getTitle());
    bind<RichLabel>("m_LblText")->setText(entry->getText());
    bind("m_BtnClaim")->setVisible(!entry->claimed);
    bind("m_LblClaimed")->setVisible(entry->claimed);
    bind("m_BtnDelete")->setVisible(entry->claimed);
    m_items.show(unpack(entry->reward), &ButtonReward::setReward);
}

void PanelRewardDetail::onBtnClaimClicked() {
    HandlerGameMenu& inbox = *HandlerGameMenu::getInstance();
    // The hook judges the reward as it came, not its unpacked items, and a refusal sends no claim.
    if (inbox.hooks.mayClaim(m_reward))
        inbox.claimReward(m_entryId);
}

} // namespace qf
