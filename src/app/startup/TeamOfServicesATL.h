#pragma once

#include "timeline/TimeLine.h"

namespace qf {

struct HttpLoaderEvent;

/// Keeps the player from the lobby until they have agreed to the latest terms of service.
class TeamOfServicesATL final : public TimeLine {
public:
    static constexpr int32_t kLatestVersion = 3;
    // In place of a version.
    static constexpr int32_t kNeverAccepted = 0;
    static constexpr int32_t kNotYetKnown = -1;
    static constexpr int32_t kUnobtainable = -2;

    enum class Verdict { Wait, Ask, Pass };

    static constexpr Verdict judge(int32_t accepted, int32_t latest) {
        if (accepted == kNotYetKnown || latest == kNotYetKnown)
            return Verdict::Wait;
        const bool isSettled = accepted == latest || accepted == kUnobtainable || latest == kUnobtainable;
        return accepted != kNeverAccepted && isSettled ? Verdict::Pass : Verdict::Ask;
    }

    TeamOfServicesATL() : TimeLine("TeamOfServicesATL") {}

    /// Takes the latest version from a published document. No edition asks for one: they all have kLatestVersion.
    void onLoadComplete(const HttpLoaderEvent& event);
    int32_t getLatestVersion() const;

private:
    void setLatestVersion(int32_t version);
    void onStart() override;
    bool onInternalUpdate(float dt) override;
};

} // namespace qf
