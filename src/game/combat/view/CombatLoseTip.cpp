/*
 * Attaches the tip's layout and makes its two buttons shortcuts, one pushing the UpgradeMenu
 * screen and the other the BuyCardNHero screen.
 */
#include "game/combat/view/CombatLoseTip.h"

#include "game/common/view/ScreenMgr.h"
#include "gui/controls/Button.h"
#include "gui/layout/UiParser.h"

namespace qf {

bool CombatLoseTip::initialize() {
    return UiParser::getInstance()->attachFromFile("ui/huds/zhanbai_yindao.ui", this);
}

bool CombatLoseTip::postAttachedFromXml() {
    bindButton("m_BtnCard", [] { ScreenMgr::getInstance()->pushScreen(ScreenId::UpgradeMenu); });
    bindButton("m_BtnHero", [] { ScreenMgr::getInstance()->pushScreen(ScreenId::BuyCardNHero); });
    return true;
}

} // namespace qf
