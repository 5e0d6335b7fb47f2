/*
 * Builds one line for each formula that is listed at the moment of the call, then lets each tick
 * refresh the countdowns and drop the lines that report themselves over.
 */
#include "game/activity/view/PanelCardMixActivity.h"

#include "game/activity/model/CardMixRules.h"
#include "game/activity/view/PanelCardMixActivityItem.h"
#include "net/HandlerHeartbeat.h"

namespace qf {

bool PanelCardMixActivity::postAttachedFromXml() {
    m_lines.bind(*this, "m_CardMixList/m_PanelMixItem");
    return true;
}

void PanelCardMixActivity::setupUi(const std::vector<MIX::ActFormula>& formulas) {
    // A line remembers its formula's place in the whole list, not its row.
    const int64_t now = HandlerHeartbeat::getInstance()->getServerTime();
    std::vector<int32_t> listed;
    for (size_t index = 0; index < formulas.size(); ++index) {
        if (CardMixRules::isListed(formulas[index], now))
            listed.push_back(static_cast<int32_t>(index));
    }
    m_lines.fit(listed.size());
    // With formulas 0, 1 and 2 of which 1 is not listed, listed holds 0 and 2, so row 1 gets
    // formula 2 and index 2.
    for (size_t row = 0; row < listed.size(); ++row)
        m_lines[row].setupUi(formulas[listed[row]], listed[row]);
}

void PanelCardMixActivity::updateCD() {
    for (PanelCardMixActivityItem* line : m_lines.all()) {
        if (!line->updateCD())
            line->destroyLater();
    }
}

bool PanelCardMixActivity::tick() {
    updateCD();
    return true;
}

} // namespace qf
