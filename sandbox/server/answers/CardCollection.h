#pragma once

#include <cstdint>
#include <optional>

namespace qf {

struct SandboxPlayer;
struct SC_ARTIFACTINFO;

std::optional<int32_t> findArtifactDefId(SandboxPlayer& player, int64_t artifactId);
/// Null for one that the player does not hold.
SC_ARTIFACTINFO* findArtifact(SandboxPlayer& player, int64_t artifactId);

} // namespace qf
