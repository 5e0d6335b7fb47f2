#pragma once

#include "loader/EventHandlers.h"

#include <string>

namespace qf {

/// The outcome of a request for a page. Its address and body may hold credentials: never log or show them.
struct HttpLoaderEvent : Event<HttpLoaderEvent> {
    QF_EVENT(HTTP_LOADER_SUCCESS);
    QF_EVENT(HTTP_LOADER_FAILED);

    std::string url;
    std::string body;
    int32_t received = 0;
    /// -1 when the server gave no size.
    int32_t total = 0;
    /// Of a failure: libcurl's code for the last try, or the host's.
    int32_t code = 0;

    bool isSuccess() const { return is(HTTP_LOADER_SUCCESS); }
};

using HttpHandler = EventHandler<HttpLoaderEvent>;

} // namespace qf
