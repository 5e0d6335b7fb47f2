/*
 * Keeps the single set of hooks that callers share, created on first use.
 */
#include "game/common/view/ChatShare.h"

namespace qf {

ChatShare& ChatShare::hooks() {
    static ChatShare share;
    return share;
}

} // namespace qf
