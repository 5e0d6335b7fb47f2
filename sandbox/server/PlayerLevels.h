#pragma once

namespace qf {

struct SandboxPlayer;

/// One point of experience short of the next level, so that the next that the player earns brings it.
void standBeforeTheNextLevel(SandboxPlayer& player);

} // namespace qf
