#pragma once

#include "net/IMsgHandler.h"

#include <json/forwards.h>

#include <optional>

namespace qf {

class JsonFields;
struct HttpLoaderEvent;
struct MsgLocNoticeView;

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

    /// The first of a bulletin's announcements that is to be shown, if any. A member of the wrong type or out of
    /// range is left in `fields`, and spoils the bulletin.
    static std::optional<MsgLocNoticeView> shownAnnouncement(const Json::Value& announcements, JsonFields& fields);

private:
    HandlerNotice() = default;

    void onNoticeShow(const HttpLoaderEvent& bulletin);

    bool m_isAsked = false;
};

} // namespace qf
