#pragma once

#include "base/math/Vector3.h"
#include "base/math/Vector4.h"

#include <string>
#include <vector>

class TiXmlElement;

namespace qf {

/// A key-frame file: frames by ascending index, 60 to the second.
class AnimationData {
public:
    /// Every channel is added to what the window has, so all zeros change nothing.
    struct KEY_FRAME_tag {
        int index = 0;
        Vector3 position;
        Vector3 rotation;
        Vector3 scale;
        Vector4 color;
        /// Announced when the animation passes the frame, unless it is empty.
        std::string key;

        float getTime() const;
    };

    /// As a loop count: the one that the file gives.
    static constexpr int kLoopAsInFile = -2;

    bool loadFromFile(const std::string& path);
    bool loadFromXml(const TiXmlElement& root);
    void reset() { *this = {}; }

    /// Before the first frame and after the last, that frame holds. False if there are none.
    bool lerpKeyFrameByTime(KEY_FRAME_tag& out, float time) const;
    bool lerpKeyFrameByFrameIndex(KEY_FRAME_tag& out, int index) const;

    const std::vector<KEY_FRAME_tag>& getFrames() const { return m_frames; }
    int getLoopCount() const { return m_loopCount; }
    float getTotalTime() const { return m_frames.empty() ? 0 : m_frames.back().getTime(); }

private:
    /// `position` counts frames, and may lie between two.
    bool lerpKeyFrame(KEY_FRAME_tag& out, float position) const;

    std::vector<KEY_FRAME_tag> m_frames;
    int m_loopCount = 1;
};

} // namespace qf
