#pragma once

#include "timeline/TimeLine.h"

#include <set>

namespace qf {

/// Creates the textures of a show's sprite sheets ahead of it, so that none is created while it plays.
class CreatingTexturesATL final : public TimeLine {
public:
    QF_RTTI(CreatingTexturesATL, TimeLine);

    static constexpr std::string_view EVOLVE_GROUP = "EVOLVE_CREATE_TEXTURE";
    static constexpr std::string_view INHERIT_GROUP = "INHERIT_CREATE_TEXTURE";

    explicit CreatingTexturesATL(std::string group)
        : TimeLine("CreatingTexturesATL"), m_strTextureTag(std::move(group)) {}

    /// Now, under the group. A file that the package does not hold is looked for among the downloads. A file that
    /// gives no texture is no failure: the show then creates it when it plays.
    static bool preloadTexture(std::string_view path, std::string_view group);

    /// In the order of their paths, one a frame.
    void addTexture(std::string path) { m_paths.insert(std::move(path)); }

protected:
    void onStart() override;
    bool onInternalUpdate(float dt) override;

private:
    std::set<std::string> m_paths;
    std::string m_strTextureTag;
};

} // namespace qf
