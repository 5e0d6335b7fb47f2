#pragma once

union SDL_Event;

namespace qf {

class Engine;

/// Hands the engine what an event of the window would be on a phone.
void forwardWindowEvent(const SDL_Event& event, Engine& engine);

} // namespace qf
