#pragma once

#include "base/KeptXml.h"
#include "base/math/Vector2.h"
#include "base/math/Vector3.h"
#include "base/math/Vector4.h"
#include "gui/render/RenderState.h"

#include <array>
#include <string>
#include <vector>

namespace qf {

class ITexture;

/// One sprite file: frames cut from an atlas, each shown for a time. Times are seconds.
class SpriteData {
public:
    static constexpr std::string_view kTextureGroup = "sprite_texture";
    /// The least that the frames' box measures.
    static constexpr Vector3 kSmallestBox{100, 100, 0};
    /// As a next frame: the one that follows in the file.
    static constexpr int kFollowingFrame = -1;

    struct SPRITE_INFO_tag {
        std::string name;
        std::string key;
        float duration = 0;
        /// In the box, in the order of Quad's corners.
        std::array<Vector4, 4> positions;
        std::array<Vector2, 4> uvs;
        int nextFrame = kFollowingFrame;
    };

    SpriteData() = default;
    SpriteData(const SpriteData&) = delete;
    ~SpriteData() { clear(); }

    bool loadFile(const std::string& path);
    bool loadFromXml(const std::string& text);
    void clear();

    /// Null while the atlas cannot be loaded; the next call tries again.
    ITexture* getTexture();
    const std::string& getImagePath() const { return m_imagePath; }
    const Vector3& getBox() const { return m_box; }
    /// Where the frames sit in the box.
    const Vector3& getOffset() const { return m_offset; }
    const Vector3& getScale() const { return m_scale; }
    int getLoopCount() const { return m_loopCount; }
    RenderState::BLEND_MODE getBlendMode() const { return m_blendMode; }
    /// Check-outs less check-ins. Nothing is freed by it.
    int getUsers() const { return m_users; }

    const std::vector<SPRITE_INFO_tag>& getFrames() const { return m_frames; }
    int getFrameCount() const { return static_cast<int>(m_frames.size()); }
    /// Null for an index out of range.
    const SPRITE_INFO_tag* getSpriteInfoByIndex(int index) const;
    /// The frame shown at that time, or else the last.
    const SPRITE_INFO_tag* getSpriteInfoByTime(float time) const;
    int getKeyFrameIndexByTime(float time) const;
    float getTotalFrameTime() const { return getTotalFrameTimeByIndex(getFrameCount()); }
    /// When that frame ends.
    float getTotalFrameTimeByIndex(int index) const;
    int getNextFrame(int index) const;
    bool setNextFrame(int index, int next);

private:
    friend class SpriteMgr;

    bool read(const KeptXml::Parsed& parsed);

    std::string m_filePath;
    std::string m_imagePath;
    Vector3 m_box = kSmallestBox;
    Vector3 m_offset;
    Vector3 m_scale{1, 1, 1};
    std::vector<SPRITE_INFO_tag> m_frames;
    ITexture* m_texture = nullptr;
    int m_users = 0;
    int m_loopCount = 1;
    RenderState::BLEND_MODE m_blendMode = RenderState::BLEND_MODE::Alpha;
};

} // namespace qf
