/*
 * Reads key frames from XML into a list and blends two neighbours for a point between them. The
 * frames stay in file order and are not sorted, so the file has to list them by ascending index.
 * Both public lookups end in lerpKeyFrame, the one by time after dividing by UiMath::FRAME_TIME.
 */
#include "gui/actions/AnimationData.h"

#include "base/IFileUtil.h"
#include "base/Log.h"
#include "base/XmlUtil.h"
#include "base/math/UiMath.h"
#include "gui/actions/ActionXml.h"

#include <tinyxml.h>

#include <algorithm>

namespace qf {
namespace {

AnimationData::KEY_FRAME_tag readFrame(const TiXmlElement& element) {
    using namespace ActionXml;
    // Attribute gives null when there is no key, and a std::string must not be built from null.
    const char* key = element.Attribute("key");
    return {.index = getInt(element, "i"),
            .position = getVector3(element, ""),
            .rotation = getVector3(element, "r"),
            .scale = getVector3(element, "s"),
            .color = {getFloat(element, "r"), getFloat(element, "g"), getFloat(element, "b"), getFloat(element, "a")},
            .key = key ? key : ""};
}

} // namespace

float AnimationData::KEY_FRAME_tag::getTime() const {
    return static_cast<float>(index) * UiMath::FRAME_TIME;
}

bool AnimationData::loadFromFile(const std::string& path) {
    std::string text;
    if (!IFileUtil::getInstance()->readFileIntoString(text, path)) {
        logError("AnimationData::loadFromFile load file failed %s", path.c_str());
        return false;
    }
    TiXmlDocument document;
    const TiXmlElement* root = XmlUtil::parseQuietly(document, text);
    if (!root) {
        logError("AnimationData::loadFromFile parse xml failed %s", document.ErrorDesc());
        return false;
    }
    // The old data is cleared only from here on; a file that cannot be read or parsed leaves it as
    // it was.
    return loadFromXml(*root);
}

bool AnimationData::loadFromXml(const TiXmlElement& root) {
    reset();
    // The fallback doubles as the sign that the attribute is absent, and the count then stays at
    // the 1 that reset restored.
    if (const int count = ActionXml::getInt(root, "loop", kLoopAsInFile); count != kLoopAsInFile)
        m_loopCount = count;
    for (const auto* frame = root.FirstChildElement("frame"); frame; frame = frame->NextSiblingElement("frame"))
        m_frames.push_back(readFrame(*frame));
    // A root without frames loads too; the lookups then return false.
    return true;
}

bool AnimationData::lerpKeyFrameByTime(KEY_FRAME_tag& out, float time) const {
    return lerpKeyFrame(out, time / UiMath::FRAME_TIME);
}

bool AnimationData::lerpKeyFrameByFrameIndex(KEY_FRAME_tag& out, int index) const {
    return lerpKeyFrame(out, static_cast<float>(index));
}

bool AnimationData::lerpKeyFrame(KEY_FRAME_tag& out, float position) const {
    if (m_frames.empty())
        return false;
    const auto indexOf = [](const KEY_FRAME_tag& frame) { return static_cast<float>(frame.index); };
    // The first frame beyond the position. A position exactly on a frame takes that frame as the
    // previous one, with a share of 0.
    const auto next = std::ranges::find_if(m_frames, [&](const auto& frame) { return indexOf(frame) > position; });
    if (next == m_frames.begin() || next == m_frames.end()) {
        out = next == m_frames.begin() ? m_frames.front() : m_frames.back();
        return true;
    }

    const KEY_FRAME_tag& previous = *std::prev(next);
    // The previous index is at most the position and the next one is above it, so the divisor is
    // positive even with duplicate indexes. Between frames 10 and 20, position 12.5 gives a share
    // of 0.25, and an x going from 0 to 8 becomes 2.
    const float share = (position - indexOf(previous)) / (indexOf(*next) - indexOf(previous));
    const auto blend = [&](auto channel) { return previous.*channel + ((*next).*channel - previous.*channel) * share; };
    out.index = static_cast<int>(position);
    out.position = blend(&KEY_FRAME_tag::position);
    out.rotation = blend(&KEY_FRAME_tag::rotation);
    out.scale = blend(&KEY_FRAME_tag::scale);
    out.color = blend(&KEY_FRAME_tag::color);
    // Position 10.4 truncates to 10 and takes the key of frame 10. At 12.5 the index is 12, and
    // out.key stays as the caller passed it.
    if (out.index == previous.index)
        out.key = previous.key;
    return true;
}

} // namespace qf
