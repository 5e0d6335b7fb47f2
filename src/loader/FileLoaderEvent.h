#pragma once

#include "loader/EventHandlers.h"

#include <string>

namespace qf {

/// The first two names go to a download's progress handlers, the others to its completion handlers.
struct FileLoaderEvent : Event<FileLoaderEvent> {
    QF_EVENT(FILE_LOADER_START);
    QF_EVENT(FILE_LOADER_PROGRESS);
    QF_EVENT(FILE_LOADER_SUCCESS);
    QF_EVENT(FILE_LOADER_FAILED);
    QF_EVENT(FILE_LOADER_CANCELED);

    /// The code of a try whose bytes are not those that the package list describes (libcurl's bad content encoding).
    static constexpr int32_t kNotAsListed = 61;

    /// The path below the external file directory.
    std::string localName;
    /// Empty for a cancelled download.
    std::string fullPath;
    std::string remoteName;
    int32_t received = 0;
    /// -1 while it is not known.
    int32_t total = -1;
    /// Of a failure: libcurl's code for the last try.
    int32_t code = 0;

    bool isSuccess() const { return is(FILE_LOADER_SUCCESS); }
    /// The file arrived but differs from its listing, so fetching it again under the same list is refused again.
    bool isRefused() const { return is(FILE_LOADER_FAILED) && code == kNotAsListed; }
    /// 0 while the total is not known.
    float getFraction() const { return total > 0 ? static_cast<float>(received) / static_cast<float>(total) : 0; }
};

using FileHandler = EventHandler<FileLoaderEvent>;

/// Background work keeps to one loader; what the player waits for takes whichever is free.
enum class LOADER_PRIORITY : int32_t { Low, High };

} // namespace qf
