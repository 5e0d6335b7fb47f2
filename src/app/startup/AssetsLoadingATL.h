#pragma once

#include "game/common/model/ScreenId.h"
#include "game/loading/view/LoadingMgr.h"
#include "timeline/TimeLine.h"

namespace qf {

struct ResourceLoadEvent : Event<ResourceLoadEvent> {
    /// Tables, handlers, boxes and screens all exist.
    QF_EVENT(RESOURCE_LOADED);
};

/// Shows a milestone and does its work, in slices that leave the loading screen its frames.
/// If a table or a handler fails, the step says which and never ends.
class AssetsLoadingATL final : public TimeLine {
public:
    explicit AssetsLoadingATL(LoadingStatus status) : TimeLine("AssetsLoadingATL"), m_status(status) {}

private:
    void onStart() override;
    bool onInternalUpdate(float dt) override;

    // Each tells whether the step goes on.
    bool work();
    bool halt();
    bool buildNextBox();
    bool buildNextScreen();

    LoadingStatus m_status;
    /// Of the next box or screen.
    size_t m_index = 0;
    bool m_isHalted = false;
};

} // namespace qf
