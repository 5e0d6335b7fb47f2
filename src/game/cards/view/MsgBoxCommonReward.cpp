/*
 * Shows a row for each claimable reward and, while the box is open, refreshes the rows on every
 * tick and drops those whose reward has been settled.
 */
#include "game/cards/view/MsgBoxCommonReward.h"

#include "gui/controls/Button.h"

namespace qf {

bool MsgBoxCommonReward::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxCommonReward::closeModal);
    // The template is a child of the list, so it must be bound before the next line empties the
    // list.
    m_lines.bind(*this, "m_LstReward/m_ItemTemplate");
    bind<IWindow>("m_LstReward")->removeAllChildren();
    return true;
}

void MsgBoxCommonReward::setupUi(const std::vector<COMMON_REWARD_tag>& rewards) {
    m_lines.show(rewards, &PanelCommonRewardItem::setupUi);
}

void MsgBoxCommonReward::onShow() {
    whileShown().listen(*CommonRewards::getInstance(), CommonRewardsEvent::REWARD_SETTLED,
                        &MsgBoxCommonReward::onRewardSettled);
    tickWhileShown({this, &MsgBoxCommonReward::updateTimes});
}

void MsgBoxCommonReward::updateTimes() {
    for (PanelCommonRewardItem* line : m_lines.all())
        line->updateUi();
}

void MsgBoxCommonReward::onRewardSettled(const CommonRewardsEvent& event) {
    for (PanelCommonRewardItem* line : m_lines.all()) {
        // Removal is deferred because the loop is still walking the rows.
        if (line->getKind() == event.kind)
            line->destroyLater();
    }
}

} // namespace qf
