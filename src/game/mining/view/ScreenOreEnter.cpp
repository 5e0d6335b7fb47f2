/*
 * Binds one cost button for each entrance and turns a click into a push of the map screen, which
 * is then told the entrance number.
 */
#include "game/mining/view/ScreenOreEnter.h"

#include "base/StringBuilder.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/common/view/ScreenMgr.h"
#include "game/mining/model/HandlerOre.h"
#include "game/mining/view/ScreenOreMap.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"

namespace qf {

bool PanelOreEnter::postAttachedFromXml() {
    bindButton("m_BtnHelp", [] { MsgBoxHelp::show(MsgBoxHelp::HELP_MODE::Mine); });
    bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    for (int32_t entrance = 0; entrance < MINE::kEntrances; ++entrance) {
        // The number in the item's id is also the entrance its button passes on, so the layout
        // must count its items from 0.
        IWindow* item = bind(formatText("m_List/m_Item#0", entrance));
        item->bind<RichLabel>("m_LbPrice");
        item->bindButton("m_BtnCost", [this, entrance] { onBtnCost(entrance); });
    }
    return true;
}

void PanelOreEnter::onPreEnterScreen() {
    HandlerOre::getInstance()->requestOreInfo();
}

void PanelOreEnter::onBtnCost(int entrance) {
    ScreenMgr& screens = *ScreenMgr::getInstance();
    // The map is looked up only after the push, and its setup is skipped if the lookup gives null.
    screens.pushScreen(ScreenId::OreMap);
    if (ScreenOreMap* map = screens.getScreen<ScreenOreMap>())
        map->panel().setupUi(entrance);
}

} // namespace qf
