#pragma once

#include "gui/animation/Particle.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace qf {

/// The ids of the particle effects under `window` that still play. Removing an action tree stops none that it
/// started, so whoever removes it stops them: a box that closes or is cut short should leave none.
inline std::vector<std::string> particlesPlaying(const IWindow& window) {
    std::vector<std::string> playing;
    for (const IWindow* child : window.getChildren()) {
        if (const auto* particle = dynamic_cast<const Particle*>(child); particle && particle->isPlaying())
            playing.push_back(child->getId());
        std::ranges::move(particlesPlaying(*child), std::back_inserter(playing));
    }
    return playing;
}

/// Of those, the ones that would end by themselves: a burst or a gather, which a later showing would go on with from
/// where it stood rather than play afresh. Endless glows stand for the look of what shows them.
inline std::vector<std::string> particlesPlayingToAnEnd(const IWindow& window) {
    std::vector<std::string> playing;
    for (const IWindow* child : window.getChildren()) {
        if (const auto* particle = dynamic_cast<const Particle*>(child);
            particle && particle->isPlaying() && particle->isPlayingToAnEnd())
            playing.push_back(child->getId());
        std::ranges::move(particlesPlayingToAnEnd(*child), std::back_inserter(playing));
    }
    return playing;
}

} // namespace qf
