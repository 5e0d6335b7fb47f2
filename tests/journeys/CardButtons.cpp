#include "tests/journeys/CardButtons.h"

#include "gui/core/CoordinateUtil.h"
#include "gui/core/Panel.h"
#include "gui/core/Screen.h"
#include "gui/core/UiSystem.h"

#include <algorithm>

namespace qf {

namespace {

/// Samples are laid out for a phone of 16:9; a narrower screen shows them smaller, whole.
constexpr Vector3 kTableSize{1138, 640, 0};

} // namespace

IWindow& coverScreen() {
    auto* cover = UiSystem::getInstance()->getCurrentScreen()->createChild<Panel>();
    // It spans the screen, from the screen's own left edge: its buttons stand where the table puts them.
    cover->setSize(CoordinateUtil::getDeviceSizeInDesignSpace());
    cover->setBgStyle("bg_screen");
    cover->getParent()->registerEvent(WindowEvent::POST_EXIT_SCREEN, cover, [cover] { cover->destroyLater(); });

    auto* table = cover->createChild<Panel>();
    table->setSize(kTableSize);
    // Scaled about its middle, which lies in the middle of the screen.
    table->setPosition((cover->getSize().x - kTableSize.x) / 2, (cover->getSize().y - kTableSize.y) / 2, 0);
    table->setScale(std::min(1.0f, cover->getSize().x / kTableSize.x));
    return *table;
}

} // namespace qf
