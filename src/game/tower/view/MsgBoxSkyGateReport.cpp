/*
 * Lists the recorded fights of one gate. The gate must be set through setupUi before the box is
 * shown, because showing it sends the request with that id; the answer then rebuilds the lines.
 */
#include "game/tower/view/MsgBoxSkyGateReport.h"

#include "base/Translate.h"
#include "game/tower/model/HandlerSkyGate.h"
#include "gui/controls/Button.h"

namespace qf {

bool MsgBoxSkyGateReport::postAttachedFromXml() {
    bindButton("m_BtnReturn", &MsgBoxSkyGateReport::closeModal);
    m_lines.bind(*this, "m_List/m_GateReport");
    // An answer that comes while the box is closed still fills it.
    m_handlerEvents.listen(*HandlerSkyGate::getInstance(), HandlerSkyGateEvent::SKYGATE_ZETATAURIFIGHTLOGINFOS,
                           &MsgBoxSkyGateReport::onSkyGateFightLogInfo);
    return true;
}

void MsgBoxSkyGateReport::onShow() {
    HandlerSkyGate::getInstance()->requestZetaTauriFightLogInfo(m_gateId);
}

void MsgBoxSkyGateReport::onSkyGateFightLogInfo(const HandlerSkyGateEvent& event) {
    // Lines are appended below, so without this the previous answer would stay above the new one.
    // An empty answer leaves an empty list.
    m_lines.clear();
    const auto& logs = event.m_fightLogInfos.logs;
    for (size_t index = 0; index < logs.size(); ++index)
        m_lines.append().setupUi(logs[index], static_cast<int32_t>(index), PanelFightItem::Kind::SkyGate);
}

} // namespace qf
