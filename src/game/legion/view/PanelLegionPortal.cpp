/*
 * Fills the screen for a player without a guild and routes its two choices: the create button
 * prepares the founding box and then shows it as a modal, and the join button pushes the guild
 * search screen.
 */
#include "game/legion/view/PanelLegionPortal.h"

#include "game/common/view/ScreenMgr.h"
#include "game/legion/view/MsgBoxLegionCreate.h"
#include "game/role/view/PanelTitleBar.h"
#include "gui/controls/ButtonAction.h"

namespace qf {

bool PanelLegionPortal::postAttachedFromXml() {
    bind<PanelTitleBar>("m_TitleBar")->setTitle("LEGION_PORTAL_TITLE");
    bindButton<ButtonAction>("m_BtnCreate", &PanelLegionPortal::onBtnCreateClicked);
    bindButton<ButtonAction>("m_BtnJoin", &PanelLegionPortal::onBtnJoinClicked);
    return true;
}

void PanelLegionPortal::onBtnCreateClicked() {
    MsgBoxLegionCreate::getInstance()->setupUi();
    MsgBoxLegionCreate::getInstance()->showModal();
}

void PanelLegionPortal::onBtnJoinClicked() {
    ScreenMgr::getInstance()->pushScreen(ScreenId::LegionSearch);
}

} // namespace qf
