#pragma once

#include <cstdint>
#include <optional>

namespace qf {

struct SandboxPlayer;

std::optional<int32_t> findArtifactDefId(SandboxPlayer& player, int64_t artifactId);

} // namespace qf
