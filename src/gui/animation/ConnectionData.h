#pragma once

#include "gui/animation/SkeletonData.h"

#include <set>

namespace qf {

/// Reads skeleton documents, once each, and keeps their records. Names are shared by all documents: the first
/// record to bring a name wins.
class ConnectionData {
public:
    static ConnectionData* getInstance();

    /// True when the document has been read, now or earlier, whatever had to be discarded of it.
    bool parseAnimationFile(const std::string& path);
    /// No armature may outlive this.
    void removeAll();

    const TextureData* findTextureData(std::string_view name) const { return findByName(m_textures, name); }
    const ArmatureData* findArmatureData(std::string_view name) const { return findByName(m_armatures, name); }
    const FlashAnimationData* findAnimationData(std::string_view name) const { return findByName(m_animations, name); }

private:
    ConnectionData() = default;

    void decodeTextures(const TiXmlElement* section);
    void decodeArmatures(const TiXmlElement* section);
    void decodeAnimations(const TiXmlElement* section);

    std::set<std::string> m_readPaths;
    ByName<TextureData> m_textures;
    ByName<ArmatureData> m_armatures;
    ByName<FlashAnimationData> m_animations;
};

} // namespace qf
