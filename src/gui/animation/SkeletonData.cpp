// Each reader fills one working record again and again, so a number that an element leaves out is that of the
// element before it.

#include "gui/animation/SkeletonData.h"

#include "base/XmlUtil.h"
#include "base/math/UiMath.h"
#include "gui/animation/ConnectionData.h"
#include "gui/animation/XmlAttributes.h"

#include <algorithm>
#include <climits>

namespace qf {
namespace {

constexpr float kPercent = 0.01f;
constexpr float kFullTurn = 360;

void readScaled(const XmlAttributes& attributes, const char* name, float factor, float& value) {
    if (attributes.read(name, value))
        value *= factor;
}

/// All but the skew.
void readPose(const XmlAttributes& attributes, BonePose& pose) {
    attributes.read("x", pose.x);
    readScaled(attributes, "y", -1, pose.y);
    attributes.read("z", pose.z);
    attributes.read("cX", pose.scale.x);
    attributes.read("cY", pose.scale.y);
    readScaled(attributes, "red", kPercent, pose.color.x);
    readScaled(attributes, "green", kPercent, pose.color.y);
    readScaled(attributes, "blue", kPercent, pose.color.z);
    readScaled(attributes, "alpha", kPercent, pose.color.w);
}

} // namespace

bool TextureData::fromXml(const TiXmlElement* element) {
    const XmlAttributes attributes(element);
    if (!attributes.read("name", name))
        return false;
    width = attributes.get<float>("width");
    height = attributes.get<float>("height");
    const auto fraction = [&](const char* pivot, float length) {
        return length != 0 ? attributes.get<float>(pivot) / length : 0;
    };
    anchor = {fraction("pX", width), 1 - fraction("pY", height)};
    return true;
}

bool ArmatureData::fromXml(const TiXmlElement* element) {
    if (!XmlAttributes(element).read("name", name))
        return false;
    BONE_INFO_tag bone;
    forEachChild(element, "b", [&](const TiXmlElement* child) {
        if (parseBoneInfo(bone, child))
            m_bones.emplace(bone.name, bone);
    });
    return true;
}

bool ArmatureData::parseBoneInfo(BONE_INFO_tag& bone, const TiXmlElement* element) {
    const XmlAttributes attributes(element);
    if (!attributes.read("name", bone.name))
        return false;
    readPose(attributes, bone);
    attributes.read("kX", bone.skew.x);
    attributes.read("kY", bone.skew.y);
    bone.displays.clear();
    forEachChild(element, "d", [&](const TiXmlElement* display) {
        const char* piece = display->Attribute("name");
        bone.displays.push_back(piece ? ConnectionData::getInstance()->findTextureData(piece) : nullptr);
    });
    return true;
}

bool FlashAnimationData::fromXml(const TiXmlElement* element) {
    if (!XmlAttributes(element).read("name", name))
        return false;
    MOVEMENT_DATA_tag movement;
    forEachChild(element, "mov", [&](const TiXmlElement* child) {
        if (!parseMovementData(movement, child))
            return;
        m_movements.emplace(movement.name, movement);
        m_movementNames.push_back(movement.name);
    });
    return true;
}

std::string_view FlashAnimationData::getMovementName(int index) const {
    return index >= 0 && index < getMovementCount() ? m_movementNames[index] : kDefaultMovement;
}

bool FlashAnimationData::parseMovementData(MOVEMENT_DATA_tag& movement, const TiXmlElement* element) const {
    const XmlAttributes attributes(element);
    if (!attributes.read("name", movement.name))
        return false;
    attributes.read("dr", movement.duration);
    movement.loop = attributes.get<int>("lp") != 0;
    movement.bones.clear();
    forEachChild(element, "b", [&](const TiXmlElement* child) {
        if (BONE_DATA_tag track; parseBoneData(track, child))
            movement.bones.emplace(track.name, track);
    });
    return true;
}

bool FlashAnimationData::parseBoneData(BONE_DATA_tag& track, const TiXmlElement* element) const {
    const XmlAttributes attributes(element);
    if (!attributes.read("name", track.name))
        return false;
    attributes.read("sc", track.scale);
    attributes.read("dl", track.delay);

    const ArmatureData* skeleton = ConnectionData::getInstance()->findArmatureData(name);
    const ArmatureData::BONE_INFO_tag* bone = skeleton ? skeleton->findBoneInfo(track.name) : nullptr;
    FRAME_DATA_tag frame;
    forEachChild(element, "f", [&](const TiXmlElement* child) {
        parseFrameData(frame, bone, child);
        track.frames.push_back(frame);
        frame.startFrame =
            static_cast<int>(std::clamp<int64_t>(int64_t{frame.startFrame} + frame.duration, INT_MIN, INT_MAX));
    });
    return true;
}

void FlashAnimationData::parseFrameData(FRAME_DATA_tag& frame, const ArmatureData::BONE_INFO_tag* bone,
                                        const TiXmlElement* element) {
    const XmlAttributes attributes(element);
    readPose(attributes, frame);
    attributes.read("twE", frame.tweenEasing);
    attributes.read("dr", frame.duration);

    readScaled(attributes, "kX", UiMath::radians(1.0f), frame.skew.x);
    readScaled(attributes, "kY", -UiMath::radians(1.0f), frame.skew.y);
    if (const float turns = attributes.get<float>("twR"); !XmlUtil::isEqual(turns, 0.0f))
        frame.skew = Vector2{1, -1} * UiMath::radians(turns * kFullTurn);

    const int display = attributes.get<int>("dI");
    frame.display = bone && display >= 0 && display < std::ssize(bone->displays) ? bone->displays[display] : nullptr;
}

} // namespace qf
