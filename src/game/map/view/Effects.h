#pragma once

namespace qf {

/// Shows and starts a Sprite or a Particle, or stops and hides it.
template <class Effect>
void setPlaying(Effect* effect, bool isPlaying) {
    effect->setVisible(isPlaying);
    if (isPlaying)
        effect->start();
    else
        effect->stop();
}

} // namespace qf
