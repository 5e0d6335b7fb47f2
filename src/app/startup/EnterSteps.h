#pragma once

#include "timeline/TimeLine.h"

namespace qf {

/// Sends the modules' first requests, and does not wait for the answers.
class PreEnterScreenATL final : public TimeLine {
public:
    PreEnterScreenATL() : TimeLine("PreEnterScreenATL") {}

private:
    void onStart() override;
};

/// Leaves the loading screen for the lobby.
class EnterScreenATL final : public TimeLine {
public:
    EnterScreenATL() : TimeLine("EnterScreenATL") {}

private:
    void onStart() override;
};

/// Starts what can wait until the lobby shows.
class PostEnterScreenATL final : public TimeLine {
public:
    PostEnterScreenATL() : TimeLine("PostEnterScreenATL") {}

private:
    void onStart() override;
};

/// Has a new player choose a gender, or else offers the first tutorial.
class FirstLoginTutorialATL final : public TimeLine {
public:
    FirstLoginTutorialATL() : TimeLine("FirstLoginTutorialATL") {}

private:
    void onStart() override;
    bool onInternalUpdate(float dt) override;
};

} // namespace qf
