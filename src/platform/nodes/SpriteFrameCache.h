#pragma once

#include "platform/nodes/EngineNode.h"

#include <map>
#include <string>

namespace qf {

/// One picture of an atlas. Lengths are pixels.
struct SpriteFrame {
    /// What is stored of the picture: its top left corner in the atlas, and its size as it is shown.
    Vector2 position;
    Vector2 size;
    /// Stored a quarter turn clockwise.
    bool rotated = false;
    /// The size before the transparent edges were trimmed.
    Vector2 sourceSize;
    /// From the middle of the untrimmed picture to the middle of what is stored; y points up.
    Vector2 offset;
    /// The size of the atlas that these figures refer to; zero for that of its image.
    Vector2 atlasSize;
};

/// The frames of the loaded property lists. docs/animation.md has the format.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    /// Reads the list unless it is loaded already.
    bool addFrames(const std::string& plistPath);
    void removeFrames(const std::string& plistPath) { m_lists.erase(plistPath); }
    const SpriteFrame* findFrame(const std::string& plistPath, const std::string& name) const;

private:
    SpriteFrameCache() = default;

    std::map<std::string, std::map<std::string, SpriteFrame>> m_lists;
};

} // namespace qf
