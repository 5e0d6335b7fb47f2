#pragma once

// What the loaders' worker threads post to the GL thread, and the requests that the host carries out for them.

#include "protocol/Message.h"

namespace qf {

enum class LoadPhase : int32_t { Started, Progress, Succeeded, Failed };

inline bool isOutcome(LoadPhase phase) {
    return phase == LoadPhase::Succeeded || phase == LoadPhase::Failed;
}

struct MsgLocFileLoader : Message<MsgLocFileLoader, 10011> {
    int32_t loaderId = 0;
    std::string localName;
    std::string fullPath;
    std::string url;
    LoadPhase phase = LoadPhase::Started;
    int32_t receivedBytes = 0;
    /// -1 until the server has told it.
    int32_t totalBytes = 0;
    int32_t errorCode = 0;
    /// Tells a cancelled transfer from a new one of the same file. It never leaves the process.
    uint64_t transferId = 0;

    void fields(auto& io) { io(loaderId, localName, fullPath, url, phase, receivedBytes, totalBytes, errorCode); }
};

struct MsgLocHttpLoader : Message<MsgLocHttpLoader, 10012> {
    int32_t loaderId = 0;
    std::string url;
    /// Filled only in a transfer's last message.
    std::string response;
    LoadPhase phase = LoadPhase::Started;
    int32_t receivedBytes = 0;
    int32_t totalBytes = 0;
    int32_t errorCode = 0;

    void fields(auto& io) { io(loaderId, url, response, phase, receivedBytes, totalBytes, errorCode); }
};

/// Asks the host for an HTTP GET.
struct MsgLocAuthRequest : Message<MsgLocAuthRequest, 10087> {
    std::string url;

    void fields(auto& io) { io(url); }
};

struct MsgLocAuthResponse : Message<MsgLocAuthResponse, 10088> {
    enum class Result : int32_t { Succeeded = 1, Failed = 2 };

    Result result = Result::Failed;
    std::string url;
    std::string body;

    void fields(auto& io) { io(result, url, body); }
};

} // namespace qf
