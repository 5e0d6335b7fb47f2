/*
 * Parses skeleton documents into three stores, for textures, armatures and animations, each keyed
 * by name. A document that parses is remembered by its path, and asking for it again returns at
 * once. A record that cannot be read is logged and skipped without failing its document. Armatures
 * point into these stores, so the records must stay until no armature needs them.
 */
#include "gui/animation/ConnectionData.h"

#include "base/IFileUtil.h"
#include "base/Log.h"
#include "base/XmlUtil.h"
#include "gui/animation/XmlAttributes.h"

namespace qf {

ConnectionData* ConnectionData::getInstance() {
    static ConnectionData instance;
    return &instance;
}

bool ConnectionData::parseAnimationFile(const std::string& path) {
    if (m_readPaths.contains(path))
        return true;
    std::string text;
    TiXmlDocument document;
    // The elements belong to the document, which therefore has to live until the sections are
    // decoded.
    const TiXmlElement* root =
        IFileUtil::getInstance()->readFileIntoString(text, path) ? XmlUtil::parseQuietly(document, text) : nullptr;
    if (!root) {
        logDebug("load xml file failed %s", path.c_str());
        // The path is not remembered, so the next call tries the file again.
        return false;
    }
    decodeTextures(root->FirstChildElement("TextureAtlas"));
    decodeArmatures(root->FirstChildElement("armatures"));
    decodeAnimations(root->FirstChildElement("animations"));
    m_readPaths.insert(path);
    return true;
}

void ConnectionData::removeAll() {
    m_animations.clear();
    m_armatures.clear();
    m_textures.clear();
    // Forgotten along with the records, or else a later parse would report success and load
    // nothing.
    m_readPaths.clear();
}

void ConnectionData::decodeTextures(const TiXmlElement* section) {
    forEachChild(section, "SubTexture", [&](const TiXmlElement* element) {
        if (TextureData piece; piece.fromXml(element))
            m_textures.emplace(piece.name, piece);
        else
            logDebug("ConnectionData::decodeTextures failed");
    });
}

void ConnectionData::decodeArmatures(const TiXmlElement* section) {
    forEachChild(section, "armature", [&](const TiXmlElement* element) {
        if (ArmatureData skeleton; skeleton.fromXml(element))
            m_armatures.emplace(skeleton.name, skeleton);
        else
            logDebug("ConnectionData::decodeArmatures failed");
    });
}

void ConnectionData::decodeAnimations(const TiXmlElement* section) {
    forEachChild(section, "animation", [&](const TiXmlElement* element) {
        FlashAnimationData animation;
        // A record that failed to parse is never stored. A repeated name is logged here as well,
        // while the other two sections drop it silently.
        if (!animation.fromXml(element) || !m_animations.emplace(animation.name, animation).second)
            logDebug("ConnectionData::decodeAnimations failed");
    });
}

} // namespace qf
