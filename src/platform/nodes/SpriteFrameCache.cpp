/*
 * Reads sprite frames from XML property lists and keeps them by list path, then by frame name.
 * addFrames must have succeeded for a path before findFrame can find anything under it. Both
 * levels are maps, so a found frame keeps its address while other lists are added or removed,
 * until its own list is removed.
 */
#include "platform/nodes/SpriteFrameCache.h"

#include "base/IFileUtil.h"
#include "base/Log.h"
#include "base/StringUtil.h"
#include "base/XmlUtil.h"

#include <tinyxml.h>

namespace qf {
namespace {

// An element without text gives a null pointer, which a string_view must not be built from. The
// view points into the document and must not outlive it.
std::string_view textOf(const TiXmlElement* element) {
    return element && element->GetText() ? element->GetText() : "";
}

/// In a dictionary, each value is the element after its key.
const TiXmlElement* findValue(const TiXmlElement* dictionary, std::string_view name) {
    // A null dictionary gives null, so lookups can be nested without a check between them.
    for (auto* key = dictionary ? dictionary->FirstChildElement("key") : nullptr; key;
         key = key->NextSiblingElement("key")) {
        if (textOf(key) == name)
            return key->NextSiblingElement();
    }
    return nullptr;
}

/// The pair with that index in "{1,2}" or "{{1,2},{3,4}}"; zero if there is none.
Vector2 readPair(const TiXmlElement* dictionary, std::string_view name, size_t index = 0) {
    std::string text(textOf(findValue(dictionary, name)));
    // Without braces, "{{1,2},{3,4}}" is the flat "1,2,3,4"; index 1 then needs four numbers and
    // takes the last two.
    std::erase_if(text, [](char c) { return c == '{' || c == '}' || c == ' '; });
    const auto numbers = StringUtil::splitString(text, ",");
    if (numbers.size() < 2 * (index + 1))
        return {};
    return {StringUtil::str2float(numbers[2 * index]), StringUtil::str2float(numbers[2 * index + 1])};
}

SpriteFrame readFrame(const TiXmlElement* dictionary, const Vector2& atlasSize) {
    // A boolean is told by the name of its element, not by a text inside it.
    const TiXmlElement* rotated = findValue(dictionary, "rotated");
    SpriteFrame frame{.position = readPair(dictionary, "frame"),
                      .size = readPair(dictionary, "frame", 1),
                      .rotated = rotated && std::string_view(rotated->Value()) == "true",
                      .sourceSize = readPair(dictionary, "sourceSize"),
                      .offset = readPair(dictionary, "offset"),
                      .atlasSize = atlasSize};
    // A list without this entry counts as untrimmed; a zero here would shift the sprite when it is
    // placed by its anchor.
    if (frame.sourceSize == Vector2{})
        frame.sourceSize = frame.size;
    return frame;
}

} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    // Never destroyed, so the pointer stays good during exit.
    static auto* const instance = new SpriteFrameCache;
    return instance;
}

bool SpriteFrameCache::addFrames(const std::string& plistPath) {
    if (m_lists.contains(plistPath))
        return true;
    std::string text;
    TiXmlDocument document;
    const TiXmlElement* root =
        IFileUtil::getInstance()->readFileIntoString(text, plistPath) ? XmlUtil::parseQuietly(document, text) : nullptr;
    const TiXmlElement* list = root ? root->FirstChildElement("dict") : nullptr;
    const TiXmlElement* frames = findValue(list, "frames");
    if (!frames) {
        logError("no sprite frames in %s", plistPath.c_str());
        return false;
    }

    const Vector2 atlasSize = readPair(findValue(list, "metadata"), "size");
    // The entry is made only once the frames are found: after a failure the path is still unknown,
    // and the next call reads the file again.
    auto& loaded = m_lists[plistPath];
    // Of two frames with the same name, emplace keeps the first.
    for (auto* key = frames->FirstChildElement("key"); key; key = key->NextSiblingElement("key"))
        loaded.emplace(textOf(key), readFrame(key->NextSiblingElement(), atlasSize));
    return true;
}

const SpriteFrame* SpriteFrameCache::findFrame(const std::string& plistPath, const std::string& name) const {
    const auto list = m_lists.find(plistPath);
    if (list == m_lists.end())
        return nullptr;
    const auto frame = list->second.find(name);
    return frame != list->second.end() ? &frame->second : nullptr;
}

} // namespace qf
