#include "base/TimeUtil.h"
#include "protocol/messages/Offers.h"
#include "sandbox/server/Sandbox.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

constexpr int64_t kFiveHours = 5 * 60 * 60;

/// A sale on shop goods at 80 percent of their price.
void announceSale(JourneyTest& game) {
    MsgRandomEventInfo event;
    event.endTime = static_cast<int32_t>(TimeUtil::getNowTimeStamp() + kFiveHours);
    event.eventType = 2;
    event.value = 1;
    event.discount = 80;
    game.sandbox().messages().push(event);
    game.await("MsgBoxGetRandomEvent");
    game.wait(1);
}

} // namespace

void addQuestsSamples(Gallery& gallery) {
    gallery.add("MsgBoxGetRandomEvent", announceSale);
}

} // namespace qf
