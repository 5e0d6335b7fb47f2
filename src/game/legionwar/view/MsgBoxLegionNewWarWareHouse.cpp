/*
 * Shows the guild's war points and the rewards in the war's warehouse, with one button that claims
 * them. A warehouse event rebuilds the rows, while a tick during the showing renews only the
 * points, the status line and the button. That line and the button follow from the server's time,
 * the claim state and whether there are rewards at all.
 */
#include "game/legionwar/view/MsgBoxLegionNewWarWareHouse.h"

#include "base/Saturating.h"
#include "base/StringBuilder.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/cards/view/ButtonReward.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/legionwar/model/LegionNewWar.h"
#include "game/legionwar/view/MsgBoxLegionNewWarTax.h"
#include "game/legionwar/view/NewWarViews.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"
#include "net/HandlerHeartbeat.h"

namespace qf {
namespace {

constexpr std::string_view kGetAll = "LEGION_NEWWAR_WAREHOUSE_U_BTN_GETALL";

LegionNewWar& war() {
    return *LegionNewWar::getNewWar();
}

} // namespace

bool PanelLegionNewWarWareHouseItem::postAttachedFromXml() {
    m_LblName = bind<RichLabel>("m_LblName");
    m_BtnReward = bind<ButtonReward>("m_BtnReward");
    return true;
}

void PanelLegionNewWarWareHouseItem::setupUi(const RewardItem& reward) {
    // The count is written after the name below, so the button is told not to show it too.
    m_BtnReward->setData(
        {.type = reward.kind, .count = reward.count, .id = reward.id, .notify = true, .showCount = false});
    m_LblName->setText(
        formatText("#0 x#1", escapeMarkup(DefineConfig::getRewardNameByKey(reward.kind, reward.id)), reward.count));
}

bool MsgBoxLegionNewWarWareHouse::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxLegionNewWarWareHouse::closeModal);
    bindButton("m_BtnHelp", [] { MsgBoxHelp::show(HelpMode::GuildWarehouse); });
    m_LblTime = bind<RichLabel>("m_PanelApply/m_Panel1/m_LblTime");
    // The click only sends the request; the rows and the button change when the warehouse event
    // comes back.
    m_BtnGetAll = bindButton("m_PanelApply/m_Panel1/m_BtnGetAll", [] { war().requestNewWarGetWareHouseReward(); });
    bindButton("m_PanelApply/m_Panel0/m_BtnRecord", [] {
        MsgBoxLegionNewWarTax& box = *MsgBoxLegionNewWarTax::getInstance();
        box.showModal();
        goWithGuildScreen(box);
    });
    m_LblCount = bind<RichLabel>("m_PanelApply/m_Panel0/m_LblCount");
    m_rows.bind(*this, "m_PanelApply/m_LstWarHouse/m_PanelTemplateItem");
    m_rows.shrinkFromFront();
    m_PanelTip = bind<IWindow>("m_PanelApply/m_PanelTip");
    // Registered once on attachment and kept for the box's life, not just for a showing, so the
    // event also refreshes a box that is hidden.
    m_handlerEvents.listen(war(), HandlerLegionEvent::LEGION_NEWWAR_WAREHOUSE_UPDATE,
                           &MsgBoxLegionNewWarWareHouse::setupUi);
    return true;
}

void MsgBoxLegionNewWarWareHouse::onShow() {
    setupUi();
    war().requestNewWarWareHouse();
    // The line holds a countdown, so it must be written again as time passes, even when no event
    // comes.
    tickWhileShown({this, &MsgBoxLegionNewWarWareHouse::updateUi});
}

void MsgBoxLegionNewWarWareHouse::setupUi() {
    const std::vector<RewardItem>& rewards = war().records().m_newWarWareHouse;
    m_rows.show(rewards, &PanelLegionNewWarWareHouseItem::setupUi);
    m_PanelTip->setVisible(rewards.empty());
    // Whether the button can be pressed depends on the rewards, so the status is worked out again
    // with every new list.
    updateUi();
}

void MsgBoxLegionNewWarWareHouse::updateUi() {
    const NewWarState& state = war().war();
    const std::vector<RewardItem>& rewards = war().records().m_newWarWareHouse;
    const int32_t claim = war().getWareHouseState();
    const int64_t now = HandlerHeartbeat::getInstance()->getServerTime();
    m_LblCount->setText(formatText("#0", state.m_newWarGuildPoints));

    std::string line;
    std::string_view button = kGetAll;
    bool enabled = false;
    // The order of the tests matters: time is checked before the claim state, so nothing can be
    // claimed while the fight lasts. With the fight's end at 1000, second 999 still counts down
    // one second, and second 1000 goes on to the cases below.
    if (saturatingSub(state.m_newWarFightEnd, now) >= 1) {
        line = trMarkup("LEGION_NEWWAR_GET_AWARD_START_#0",
                        TimeUtil::getTimeDurationStringHMS(saturatingSub(state.m_newWarFightEnd, now)));
    } else if (now > state.m_newWarEnd) {
        // Reached only after the end: in the very second of the end, the rewards can still be
        // claimed, with a countdown of 0.
        line = tr("LEGION_NEWWAR_GET_AWARD_TIME_END");
    } else if (claim == WAREHOUSE_UNCLAIMED && !rewards.empty()) {
        line = trMarkup("LEGION_NEWWAR_GET_AWARD_CD_#0",
                        TimeUtil::getTimeDurationStringHMS(saturatingSub(state.m_newWarEnd, now)));
        // The one case in which the button can be pressed: the fight is over, the war has not
        // ended, and unclaimed rewards are there.
        enabled = true;
    } else if (claim == WAREHOUSE_UNCLAIMED) {
        // The case above has taken the lists with rewards, so here the warehouse is empty.
        line = tr("LEGION_NEWWAR_NO_GET_AWARD_NUM");
    } else if (claim == WAREHOUSE_CLAIMED) {
        // The button's own text tells that the rewards were claimed, and the status line stays
        // empty.
        button = "LEGION_NEWWAR_GET_AWARD_AFATER";
    } else {
        line = tr("LEGION_NEWWAR_NO_GET_AWARD");
    }
    m_LblTime->setText(line);
    m_BtnGetAll->setText(tr(button));
    m_BtnGetAll->setEnabled(enabled);
}

} // namespace qf
