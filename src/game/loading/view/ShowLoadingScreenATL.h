#pragma once

#include "game/loading/view/LoadingMgr.h"
#include "timeline/TimeLine.h"

namespace qf {

/// Puts the loading screen up at a milestone, and ends.
class ShowLoadingScreenATL final : public TimeLine {
public:
    explicit ShowLoadingScreenATL(LoadingStatus status) : TimeLine("ShowLoadingScreenATL"), m_status(status) {}

private:
    void onStart() override {
        LoadingMgr::getInstance()->showLoadingScreen();
        LoadingMgr::getInstance()->setupLoadingStatus(m_status);
    }

    LoadingStatus m_status;
};

} // namespace qf
