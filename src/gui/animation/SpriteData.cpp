#include "gui/animation/SpriteData.h"

#include "base/Log.h"
#include "base/StringUtil.h"
#include "gui/animation/SpriteMgr.h"
#include "gui/animation/XmlAttributes.h"
#include "gui/render/IRenderSystem.h"
#include "gui/render/Vertex.h"

#include <algorithm>
#include <utility>

namespace qf {
namespace {

constexpr int kDefaultFrameMilliseconds = 120;
constexpr float kMillisecondsPerSecond = 1000;

/// Also widens the box to hold the frame.
SpriteData::SPRITE_INFO_tag readFrame(const XmlAttributes& attributes, const Vector2& atlas, Vector3& box) {
    const auto number = [&](const char* name) { return attributes.get<float>(name); };
    const bool turned = attributes.has("r");
    const Vector2 stored{number("w"), number("h")};
    const Quad quad{.position = {number("oX"), number("oY"), 0},
                    .size = turned ? Vector3{stored.y, stored.x, 0} : Vector3{stored.x, stored.y, 0},
                    .uvPosition = {number("x") / atlas.x, number("y") / atlas.y, 0},
                    .uvSize = {stored.x / atlas.x, stored.y / atlas.y, 0}};
    box.x = std::max(box.x, attributes.get("oW", quad.size.x));
    box.y = std::max(box.y, attributes.get("oH", quad.size.y));

    SpriteData::SPRITE_INFO_tag frame{.name = attributes.get<std::string>("n"),
                                      .key = attributes.get<std::string>("key"),
                                      .duration = static_cast<float>(attributes.get("dr", kDefaultFrameMilliseconds)) /
                                                  kMillisecondsPerSecond,
                                      .nextFrame = attributes.get("nF", SpriteData::kFollowingFrame)};
    for (int corner = 0; corner < Quad::kCorners; ++corner) {
        frame.positions[corner] = quad.corner(corner);
        frame.uvs[corner] = quad.uv(corner);
    }
    if (turned)
        std::ranges::rotate(frame.uvs, frame.uvs.end() - 1);
    return frame;
}

} // namespace

bool SpriteData::loadFile(const std::string& path) {
    clear();
    // Kept read, as tables are: a launch reads a hundred of these.
    const std::optional<KeptXml::Parsed> parsed = KeptXml::getInstance()->read(path);
    if (!parsed) {
        logError("load sprite file failed %s", path.c_str());
        return false;
    }
    m_filePath = path;
    return read(*parsed);
}

bool SpriteData::loadFromXml(const std::string& text) {
    return read(KeptXml::parse(text));
}

bool SpriteData::read(const KeptXml::Parsed& parsed) {
    if (!parsed.error.empty()) {
        logError("parse sprite file failed %s", parsed.error.c_str());
        return false;
    }
    const XmlRow root = parsed.root();
    const XmlAttributes attributes(root);
    std::string image;
    if (!attributes.read("imagePath", image))
        return false;
    if (!StringUtil::isInsideFolder(image)) {
        logError("The sprite file %s names a picture outside the folder: %s", m_filePath.c_str(), image.c_str());
        return false;
    }
    m_imagePath = StringUtil::getFileFullPath(StringUtil::getFileDir(m_filePath), image);
    m_offset = {attributes.get("offset_x", 0.0f), attributes.get("offset_y", 0.0f), 0};
    m_scale = {attributes.get("scale_x", 1.0f), attributes.get("scale_y", 1.0f), 1};
    m_blendMode = RenderState::BLEND_MODE{attributes.get("blend", static_cast<int>(RenderState::BLEND_MODE::Alpha))};
    m_loopCount = attributes.get("loop", 1);

    const Vector2 atlas{std::max(attributes.get("width", 0.0f), 1.0f), std::max(attributes.get("height", 0.0f), 1.0f)};
    for (const XmlRow& frame : root.rows("sprite"))
        m_frames.push_back(readFrame(frame, atlas, m_box));
    return true;
}

void SpriteData::clear() {
    m_filePath.clear();
    m_imagePath.clear();
    m_box = kSmallestBox;
    m_frames.clear();
    if (m_texture)
        IRenderSystem::getInstance()->recycleTexture(std::exchange(m_texture, nullptr));
}

ITexture* SpriteData::getTexture() {
    if (!m_texture) {
        const uint32_t flags = SpriteMgr::getInstance()->isLoadingInBackground() ? uint32_t{TextureState::Async} : 0;
        m_texture = IRenderSystem::getInstance()->createTexture2D(m_imagePath, kTextureGroup,
                                                                  ITexture::DEFAULT_TEXTURE_SIZE, flags);
    }
    return m_texture;
}

const SpriteData::SPRITE_INFO_tag* SpriteData::getSpriteInfoByIndex(int index) const {
    return index >= 0 && index < getFrameCount() ? &m_frames[index] : nullptr;
}

const SpriteData::SPRITE_INFO_tag* SpriteData::getSpriteInfoByTime(float time) const {
    return getSpriteInfoByIndex(getKeyFrameIndexByTime(time));
}

int SpriteData::getKeyFrameIndexByTime(float time) const {
    int index = 0;
    while (index + 1 < getFrameCount() && time > m_frames[index].duration)
        time -= m_frames[index++].duration;
    return index;
}

float SpriteData::getTotalFrameTimeByIndex(int index) const {
    float total = 0;
    for (int frame = 0; frame <= index && frame < getFrameCount(); ++frame)
        total += m_frames[frame].duration;
    return total;
}

int SpriteData::getNextFrame(int index) const {
    const SPRITE_INFO_tag* frame = getSpriteInfoByIndex(index);
    return frame ? frame->nextFrame : kFollowingFrame;
}

bool SpriteData::setNextFrame(int index, int next) {
    if (!getSpriteInfoByIndex(index))
        return false;
    m_frames[index].nextFrame = next;
    return true;
}

} // namespace qf
