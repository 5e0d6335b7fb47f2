#pragma once

#include "base/TimeUtil.h"
#include "base/events/IEventDispatcher.h"
#include "base/events/Subscriptions.h"
#include "game/common/model/Prompts.h"
#include "net/HandlerHeartbeat.h"
#include "net/IMsgMgr.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/Deliver.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Probe.h"
#include "tests/support/RecordingPrompts.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace qf {

/// A handler fed as the message queue feeds it, with the server's clock at kNow. It keeps the ids of the messages
/// that the handler sends (nothing is connected, so the send's error is tolerated), the prompts that it shows and the
/// events that `recordEvents` names:
///
///     class HandlerTowerTest : public HandlerFixture<HandlerTower> {
///     protected:
///         HandlerTowerTest() { recordEvents({HandlerTowerEvent::TOWER_CLEAR}); }
///     };
template <class Handler>
class HandlerFixture : public GuiTest {
protected:
    HandlerFixture() {
        IMsgMgr::getInstance()->initialize();
        handler.initialize();
        HandlerHeartbeat::getInstance()->synchronizeServerTime(kNow, static_cast<int32_t>(TimeUtil::getTime()));
        Prompts::connect(&prompts);
        IMsgMgr::getInstance()->registerEvent(IMsgMgrEvent::PRE_SEND_MESSAGE, &probe,
                                              [this](const IMsgMgrEvent& event) { sent.push_back(event.msgId); });
    }

    ~HandlerFixture() override {
        IMsgMgr::getInstance()->unregisterEvent(&probe);
        Prompts::connect(nullptr);
        handler.terminate();
        IMsgMgr::getInstance()->terminate();
    }

    /// Keeps in `events` the name of each of these events that the handler raises.
    template <class E>
    void recordEvents(std::initializer_list<EventName<E>> names) {
        recordEvents(names, [](const E& event) { return std::string(event.getName()); });
    }

    /// Keeps in `events` what `describe` says of each of these events that the handler raises.
    template <class E, class Describe>
    void recordEvents(std::initializer_list<EventName<E>> names, Describe describe) {
        for (const EventName<E>& name : names)
            listening.listen(handler, name, [this, describe](const E& event) { events.push_back(describe(event)); });
    }

    Handler& handler = *Handler::getInstance();
    RecordingPrompts prompts;
    IEventDispatcher listener;
    Subscriptions listening{listener};
    std::vector<std::string> events;
    Probe probe;
    std::vector<MsgId> sent;
    const ToleratedError unconnected{"send message"};
};

} // namespace qf
