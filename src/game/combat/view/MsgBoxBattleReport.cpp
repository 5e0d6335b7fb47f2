/*
 * Takes a text from the player and passes it to HandlerCombat as a report on the battle, then
 * closes.
 */
#include "game/combat/view/MsgBoxBattleReport.h"

#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/Prompts.h"
#include "gui/controls/Button.h"
#include "gui/controls/EditBox.h"

namespace qf {

bool MsgBoxBattleReport::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxBattleReport::closeModal);
    bindButton("m_Panel/m_BtnReport", &MsgBoxBattleReport::onBtnReportClicked);
    m_EBReport = bind<EditBox>("m_Panel/m_EBReport");
    return true;
}

void MsgBoxBattleReport::onShow() {
    // Clears what was typed the last time the box was shown.
    m_EBReport->setText("");
}

void MsgBoxBattleReport::onBtnReportClicked() {
    std::string text = m_EBReport->getContentText();
    // An empty report is not sent: the player gets a hint and the box stays open.
    if (text.empty())
        return alert(tr("COMBAT_REPORT_INPUT"));
    HandlerCombat::getInstance()->reportBattleError(std::move(text));
    closeModal();
}

} // namespace qf
