#include "tests/journeys/CardButtons.h"

#include "gui/core/CoordinateUtil.h"
#include "gui/core/Panel.h"
#include "gui/core/Screen.h"
#include "gui/core/UiSystem.h"

namespace qf {

IWindow& coverScreen() {
    auto* cover = UiSystem::getInstance()->getCurrentScreen()->createChild<Panel>();
    cover->setSize(CoordinateUtil::getDeviceSizeInDesignSpace());
    cover->setBgStyle("bg_screen");
    cover->getParent()->registerEvent(WindowEvent::POST_EXIT_SCREEN, cover, [cover] { cover->destroyLater(); });
    return *cover;
}

} // namespace qf
