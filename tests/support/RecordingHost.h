#pragma once

#include "base/StringUtil.h"
#include "platform/system/IHost.h"

namespace qf {

/// A host that keeps the frames it is sent. It is installed for as long as it exists.
class RecordingHost : public IHost {
public:
    RecordingHost() { install(this); }
    ~RecordingHost() override { install(nullptr); }

    void sendLocalFrame(ByteView frame) override { frames.emplace_back(frame.begin(), frame.end()); }

    std::vector<Bytes> frames;
};

} // namespace qf
