/*
 * Offers the configured gathering times as tabs and, on OK, calls a reinforcement with the chosen
 * one. setupUi must run before OK can mean anything, as it sets the stronghold and selects the
 * first tab.
 */
#include "game/legionwar/view/MsgBoxLegionNewWarGather.h"

#include "base/Translate.h"
#include "game/legionwar/model/LegionConfig.h"
#include "game/legionwar/model/LegionNewWar.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/TabBar.h"
#include "gui/controls/TabButton.h"

namespace qf {

bool MsgBoxLegionNewWarGather::postAttachedFromXml() {
    m_TabBar = bind<TabBar>("m_TabBar");
    // As many gathering times as both the table and the layout offer.
    const std::vector<int32_t>& times = LegionConfig::getInstance()->m_vSupportTime;
    int index = 0;
    for (IWindow* child : m_TabBar->getChildren()) {
        auto* tab = dynamic_cast<TabButton*>(child);
        if (!tab)
            continue;
        // The index counts tab buttons alone, skipping other children, so that it fits both the
        // table and showTab. With three times and five tabs, tabs 0 to 2 are shown and 3 and 4
        // hidden.
        const bool offered = index < static_cast<int>(times.size());
        m_TabBar->showTab(index, offered, false);
        if (offered)
            tab->bind<RichLabel>("m_LblTip")
                ->setText(tr("LEGION_NEWWAR_GATHER_C_MINUTER_#0", times[index] / kSecondsAMinute));
        ++index;
    }
    bindButton("m_BtnOK", &MsgBoxLegionNewWarGather::onBtnOkClicked);
    bindButton("m_BtnClose", &MsgBoxLegionNewWarGather::closeModal);
    return true;
}

void MsgBoxLegionNewWarGather::setupUi(int32_t holdId) {
    m_holdId = holdId;
    m_TabBar->selectTab(0);
}

void MsgBoxLegionNewWarGather::onBtnOkClicked() {
    closeModal();
    LegionNewWar& war = *LegionNewWar::getNewWar();
    if (war.canOption(NEWWAR_OPT_CALL_GATHER, true, 0, m_holdId, 0) != E_GUILD_WAR_RESPONSE::Ok)
        return;
    // The request carries the tab's index, not the seconds, so tabs and table must keep the same
    // order.
    const int tab = m_TabBar->getCurrentTab();
    if (tab >= 0 && tab < static_cast<int>(LegionConfig::getInstance()->m_vSupportTime.size()))
        war.requestNewWarCallGather(m_holdId, tab);
}

} // namespace qf
