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
/// A table or handler that fails holds up nothing: the loading goes on without it and those after it.
class AssetsLoadingATL final : public TimeLine {
public:
    explicit AssetsLoadingATL(LoadingStatus status) : TimeLine("AssetsLoadingATL"), m_status(status) {}

private:
    void onStart() override;
    bool onInternalUpdate(float dt) override;

    // Each tells whether the step goes on.
    bool work();
    bool buildNextBox();
    bool buildNextScreen();

    LoadingStatus m_status;
    /// Of the next box; of the last screen id built.
    size_t m_index = 0;
};

} // namespace qf
