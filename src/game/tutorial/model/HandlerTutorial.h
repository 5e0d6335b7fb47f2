#pragma once

#include "net/IMsgHandler.h"

#include <vector>

namespace qf {

struct MsgAddCourseRes;
struct MsgCourseInfo;

struct HandlerTutorialEvent : Event<HandlerTutorialEvent> {
    /// With `courseIds`: all that the player has completed.
    QF_EVENT(TUTORIAL_LIST_UPDATE);
    /// With `courseId`: the server has recorded it.
    QF_EVENT(TUTORIAL_UPDATE);

    std::vector<int> courseIds;
    int courseId = 0;
};

/// The server's record of completed tutorials, which it calls courses. The handler keeps no copy.
class HandlerTutorial final : public IMsgHandler {
public:
    QF_RTTI(HandlerTutorial, IMsgHandler);

    static HandlerTutorial* getInstance();

    bool initialize() override;
    void terminate() override { unsubscribeAll(); }
    bool reset() override { return true; }

    void requestTutorialList();
    void requestTutorialComplete(int courseId);

private:
    HandlerTutorial() = default;

    void onMsgTutorialList(const MsgCourseInfo& list);
    void onMsgTutorialUpdate(const MsgAddCourseRes& answer);
};

} // namespace qf
