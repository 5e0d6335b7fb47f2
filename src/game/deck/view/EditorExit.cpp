/*
 * Answers whether a screen is anywhere on the stack, which EditorExit uses to tell leaving from
 * being covered.
 */
#include "game/deck/view/EditorExit.h"

#include "game/common/view/ScreenMgr.h"

#include <algorithm>

namespace qf {

bool isScreenOnStack(ScreenId screen) {
    const std::vector<ScreenId>& stack = ScreenMgr::getInstance()->getStack();
    return std::ranges::find(stack, screen) != stack.end();
}

void leaveCurrentScreen() {
    ScreenMgr::getInstance()->popScreen();
}

} // namespace qf
