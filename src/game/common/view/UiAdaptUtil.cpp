#include "game/common/view/UiAdaptUtil.h"

#include "gui/core/CoordinateUtil.h"
#include "gui/core/IWindow.h"
#include "gui/core/UiSystem.h"

namespace qf::UiAdaptUtil {

Vector3 touchPointToUiVector(float x, float y) {
    return CoordinateUtil::toDesignPos({x, UiSystem::getInstance()->getScreenSize().y - y, 0});
}

void setAllChildrenVisible(IWindow* window, bool visible) {
    for (int index = 0; window && index < window->getChildCount(); ++index)
        window->getChildByIndex(index)->setVisible(visible);
}

} // namespace qf::UiAdaptUtil
