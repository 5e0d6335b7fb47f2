#pragma once

#include <functional>

namespace qf {

/// While it lives, runs before every frame of every launch, from the first of the start steps on: for a journey that
/// watches all that shows, the launch's own screens among it.
class FrameWatch {
public:
    explicit FrameWatch(std::function<void()> watch);
    ~FrameWatch();
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;
};

} // namespace qf
