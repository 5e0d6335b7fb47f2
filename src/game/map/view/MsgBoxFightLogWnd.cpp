/*
 * Asks HandlerMap for the fight log of the level set by setAssistType whenever the box is shown,
 * and fills the list once the answer event comes.
 */
#include "game/map/view/MsgBoxFightLogWnd.h"

#include "game/map/model/HandlerMap.h"
#include "game/map/model/MissionRules.h"
#include "gui/controls/Button.h"

namespace qf {

bool MsgBoxFightLogWnd::postAttachedFromXml() {
    m_lines.bind(*this, "m_List/m_GateReport");
    bindButton("m_BtnReturn", &MsgBoxFightLogWnd::closeModal);
    m_handlerEvents.listen(*HandlerMap::getInstance(), HandlerMapEvent::MAP_FIGHT_LOG_INFO,
                           &MsgBoxFightLogWnd::onMapFightLogInfo);
    return true;
}

void MsgBoxFightLogWnd::setAssistType(int32_t mapId, int32_t areaId, int32_t level) {
    m_logKey = makeFightLogKey(mapId, areaId, level);
}

void MsgBoxFightLogWnd::onShow() {
    HandlerMap::getInstance()->requestFightLogInfo(m_logKey);
}

void MsgBoxFightLogWnd::onMapFightLogInfo(const HandlerMapEvent& event) {
    int32_t index = 0;
    // Each answer replaces the rows of the one before, and their index starts again from 0.
    m_lines.clear();
    for (const FIGHTLOG_DATA_PARAM& log : event.fightLogs.logs)
        m_lines.append().setupUi(log, index++);
}

} // namespace qf
