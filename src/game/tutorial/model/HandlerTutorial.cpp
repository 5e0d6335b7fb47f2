/*
 * Translates between the server's course messages and the tutorial events. Requests go out as
 * messages, and the answers, subscribed to in initialize, are dispatched to listeners at once.
 */
#include "game/tutorial/model/HandlerTutorial.h"

#include "protocol/messages/Player.h"

namespace qf {

HandlerTutorial* HandlerTutorial::getInstance() {
    static auto* instance = new HandlerTutorial;
    return instance;
}

bool HandlerTutorial::initialize() {
    subscribe(&HandlerTutorial::onMsgTutorialList);
    subscribe(&HandlerTutorial::onMsgTutorialUpdate);
    return true;
}

void HandlerTutorial::requestTutorialList() {
    sendMessage(MsgGetCourseInfo());
}

void HandlerTutorial::requestTutorialComplete(int courseId) {
    MsgAddCourse request;
    // The message holds a 16-bit id, so the caller must keep courseId at 32767 or below.
    request.courseId = static_cast<int16_t>(courseId);
    sendMessage(request);
}

void HandlerTutorial::onMsgTutorialList(const MsgCourseInfo& list) {
    // Copied element by element into the event's own list of int.
    dispatchEvent(HandlerTutorialEvent::TUTORIAL_LIST_UPDATE,
                  {.courseIds = {list.courseIds.begin(), list.courseIds.end()}});
}

void HandlerTutorial::onMsgTutorialUpdate(const MsgAddCourseRes& answer) {
    dispatchEvent(HandlerTutorialEvent::TUTORIAL_UPDATE, {.courseId = answer.courseId});
}

} // namespace qf
