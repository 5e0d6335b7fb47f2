#include "timeline/RootTimeLine.h"

namespace qf {

RootTimeLine* RootTimeLine::getInstance() {
    static auto* const instance = new RootTimeLine;
    return instance;
}

RootTimeLine::RootTimeLine() : TimeLine("RootTimeLine") {
    setFlag(TIME_LINE_FLAG_REMOVE_ENDED | TIME_LINE_FLAG_RESET_IDLE_TIME, true);
}

} // namespace qf
