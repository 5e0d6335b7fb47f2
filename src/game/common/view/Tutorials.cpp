/*
 * Builds the shared hook holder on the first call and returns that same object afterwards.
 */
#include "game/common/view/Tutorials.h"

namespace qf {

Tutorials& Tutorials::hooks() {
    static Tutorials tutorials;
    return tutorials;
}

} // namespace qf
