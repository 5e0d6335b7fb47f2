#pragma once

#include "base/math/Vector2.h"
#include "base/math/Vector4.h"

#include <map>
#include <string>
#include <vector>

class TiXmlElement;

// The records of a skeleton document. Each `fromXml` fails for a missing element and for one without a name.

namespace qf {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

template <class T>
const T* findByName(const ByName<T>& records, std::string_view name) {
    const auto found = records.find(name);
    return found != records.end() ? &found->second : nullptr;
}

/// One piece of the atlas. Its sprite frame is called `name` + ".png".
struct TextureData {
    bool fromXml(const TiXmlElement* element);

    std::string name;
    /// The pivot, as fractions of the size from the bottom left.
    Vector2 anchor;
    float width = 0;
    float height = 0;
};

/// How a bone stands and looks; y points up.
struct BonePose {
    float x = 0;
    float y = 0;
    /// The drawing order.
    int z = 0;
    Vector2 scale{1, 1};
    /// Degrees in a skeleton's set-up pose, radians everywhere else.
    Vector2 skew;
    Vector4 color{1, 1, 1, 1};
};

/// A skeleton: its bones, and the pieces that each can show.
class ArmatureData {
public:
    struct BONE_INFO_tag : BonePose {
        std::string name;
        /// Null for a piece that is unknown.
        std::vector<const TextureData*> displays;
    };

    bool fromXml(const TiXmlElement* element);
    const BONE_INFO_tag* findBoneInfo(std::string_view bone) const { return findByName(m_bones, bone); }

    std::string name;

private:
    static bool parseBoneInfo(BONE_INFO_tag& bone, const TiXmlElement* element);

    ByName<BONE_INFO_tag> m_bones;
};

/// The movements of the skeleton of the same name. Durations count frames.
class FlashAnimationData {
public:
    static constexpr std::string_view kDefaultMovement = "play";

    /// A key frame.
    struct FRAME_DATA_tag : BonePose {
        int startFrame = 0;
        int duration = 0;
        float tweenEasing = 0;
        /// Null hides the bone.
        const TextureData* display = nullptr;
    };

    /// One bone's track.
    struct BONE_DATA_tag {
        std::string name;
        float scale = 1;
        float delay = 0;
        std::vector<FRAME_DATA_tag> frames;
    };

    struct MOVEMENT_DATA_tag {
        std::string name;
        int duration = 0;
        bool loop = false;
        ByName<BONE_DATA_tag> bones;
    };

    bool fromXml(const TiXmlElement* element);

    const MOVEMENT_DATA_tag* findMovementData(std::string_view movement) const {
        return findByName(m_movements, movement);
    }
    /// In the document's order; kDefaultMovement for an index out of range.
    std::string_view getMovementName(int index) const;
    int getMovementCount() const { return static_cast<int>(m_movementNames.size()); }

    std::string name;

private:
    bool parseMovementData(MOVEMENT_DATA_tag& movement, const TiXmlElement* element) const;
    bool parseBoneData(BONE_DATA_tag& track, const TiXmlElement* element) const;
    static void parseFrameData(FRAME_DATA_tag& frame, const ArmatureData::BONE_INFO_tag* bone,
                               const TiXmlElement* element);

    ByName<MOVEMENT_DATA_tag> m_movements;
    std::vector<std::string> m_movementNames;
};

} // namespace qf
