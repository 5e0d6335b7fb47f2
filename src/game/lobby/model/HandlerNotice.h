#pragma once

#include "net/IMsgHandler.h"

namespace qf {

struct HttpLoaderEvent;

struct HandlerNoticeEvent : Event<HandlerNoticeEvent> {
    QF_EVENT(NOTICE_LIST_UPDATE);
};

/// The publisher's announcement, which the host shows once a session.
class HandlerNotice final : public IMsgHandler {
public:
    QF_RTTI(HandlerNotice, IMsgHandler);

    static HandlerNotice* getInstance();

    bool initialize() override { return true; }
    void terminate() override { reset(); }
    bool reset() override;

    /// Fetches the bulletin, unless it has done so already or the server list has turned announcements off.
    void requestNoticeShow();

private:
    HandlerNotice() = default;

    void onNoticeShow(const HttpLoaderEvent& bulletin);

    bool m_isAsked = false;
};

} // namespace qf
