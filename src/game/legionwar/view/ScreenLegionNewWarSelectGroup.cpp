/*
 * Lets the player pick a troop for a target, using the same troop list as the military screen. The
 * open function pushes the screen and then hands over the target, which the panel passes to the
 * list and keeps for the way back. The list listens to the war while the screen is entered.
 */
#include "game/legionwar/view/ScreenLegionNewWarSelectGroup.h"

#include "game/common/view/ScreenMgr.h"
#include "game/legionwar/view/HoldLink.h"
#include "game/legionwar/view/PanelLegionNewWarOptionGroup.h"
#include "gui/controls/Button.h"
#include "gui/core/DynamicAttribute.h"

namespace qf {

bool PanelLegionNewWarSelectGroup::postAttachedFromXml() {
    bindButton("m_BtnClose", &PanelLegionNewWarSelectGroup::onBtnCloseClicked);
    m_PanelMyGroup = bind<PanelLegionNewWarOptionGroup>("m_PanelMyGroup");
    m_introduction.bind(bind<IWindow>("m_PicIntroduction"));
    return true;
}

void PanelLegionNewWarSelectGroup::onPostEnterScreen() {
    m_PanelMyGroup->enableEvent(true);
    if (getArguments().getBool("showTip"))
        m_introduction.play();
    else
        m_introduction.hide();
}

void PanelLegionNewWarSelectGroup::onPostExitScreen() {
    m_PanelMyGroup->enableEvent(false);
    m_introduction.hide();
}

void PanelLegionNewWarSelectGroup::setupUi(int32_t holdTarget, int32_t gatherTarget) {
    m_holdTarget = holdTarget;
    m_gatherTarget = gatherTarget;
    m_PanelMyGroup->setupUi(holdTarget, gatherTarget);
}

void PanelLegionNewWarSelectGroup::onBtnCloseClicked() {
    ScreenMgr::getInstance()->popScreen();
    // Back to the stronghold's box that the choice came from; a reinforcement's row has none.
    if (m_gatherTarget <= 0 || m_holdTarget > 0)
        HoldLink{.holdId = m_holdTarget, .gatherId = m_gatherTarget}.open();
}

void ScreenLegionNewWarSelectGroup::open(int32_t holdTarget, int32_t gatherTarget) {
    ScreenMgr& screens = *ScreenMgr::getInstance();
    screens.pushScreen(ScreenId::LegionNewWarSelectGroup, true, DynamicAttribute().setBool("showTip", true));
    // The target can be set only after the push, on the panel of the screen that now exists.
    if (auto* screen = screens.getScreen<ScreenLegionNewWarSelectGroup>())
        screen->panel().setupUi(holdTarget, gatherTarget);
}

} // namespace qf
