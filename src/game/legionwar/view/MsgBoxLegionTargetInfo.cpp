/*
 * Shows the details of a guild picked as a target and starts the way to robbing it. setupUi()
 * fills the labels, so the layout must have been bound before. The rob button closes the box and
 * asks the war state for the player's battle team.
 */
#include "game/legionwar/view/MsgBoxLegionTargetInfo.h"

#include "base/Translate.h"
#include "game/common/model/StringUtilEx.h"
#include "game/legionwar/model/LegionNewWar.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/CoordinateUtil.h"

namespace qf {

bool MsgBoxLegionTargetInfo::postAttachedFromXml() {
    bindButton("m_BtnRob", &MsgBoxLegionTargetInfo::onBtnRobClicked);
    bindButton("m_BtnCancel", &MsgBoxLegionTargetInfo::closeModal);
    m_LblRank = bind<RichLabel>("m_Panel/m_Panel/m_LblRank");
    m_LblName = bind<RichLabel>("m_Panel/m_Panel/m_LblName");
    m_LblTreasure = bind<RichLabel>("m_Panel/m_Panel1/m_LblTreasure");
    m_LblTeamNum = bind<RichLabel>("m_Panel/m_Panel2/m_LblTeamNum");
    m_LblRobbedTimes = bind<RichLabel>("m_Panel/m_Panel3/m_LblRobbedTimes");
    CoordinateUtil::centerWindow(this, true, true, true);
    return true;
}

void MsgBoxLegionTargetInfo::setupUi(const ST_TARGET_LEGION_DETAIL& detail) {
    // Kept for getTargetId(). Closing the box does not clear it here, so the picked guild can
    // still be read after the rob button has closed the box.
    m_targetId = detail.guildId;
    m_LblRank->setText(trMarkup("LEGION_TARGET_RANK_#0", detail.rank));
    m_LblName->setText(StringUtilEx::formatSystemFont(detail.name));
    m_LblTreasure->setInt(detail.treasure);
    m_LblTeamNum->setInt(detail.teamCount);
    m_LblRobbedTimes->setInt(detail.robbedTimes);
}

void MsgBoxLegionTargetInfo::onBtnRobClicked() {
    // Closed first: the battle team's answer opens the deck editor.
    closeModal();
    LegionNewWar::getNewWar()->queryMyBatterCardGroup();
}

} // namespace qf
