#pragma once

#include "timeline/TimeLine.h"

namespace qf {

/// Holds the way into the game until the completed tutorials are known and the loading bar has come to rest.
class HandlerTutorialInitializeATL final : public TimeLine {
public:
    HandlerTutorialInitializeATL() : TimeLine("HandlerTutorialInitializeATL") {}

private:
    void onStart() override;
    bool onInternalUpdate(float dt) override;
    void onInternalStop() override { stopListening(); }
    void onInternalAbort() override { stopListening(); }

    void onTutorialList();
    void stopListening();

    bool m_hasList = false;
};

} // namespace qf
