#pragma once

#include "timeline/TimeLine.h"

namespace qf {

class MapResQueue;
class ProgressDownloadATL;

/// Works off the queue one file at a time, whenever nothing else is being downloaded.
class BackGroundDownloadATL final : public TimeLine {
public:
    BackGroundDownloadATL(MapResQueue& queue, std::string name) : TimeLine(std::move(name)), m_queue(queue) {}

    /// From now on it looks for work only at this interval.
    void wait(float seconds);

private:
    bool onInternalUpdate(float dt) override;
    void onPostUpdate(float dt) override;
    void onDownloadATLSkipBeginOrEnd();
    bool isNextFileAllowedNow() const;

    MapResQueue& m_queue;
    Handle<ProgressDownloadATL> m_download;
    float m_pause = 0;
    float m_waited = 0;
};

} // namespace qf
