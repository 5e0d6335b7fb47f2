#include "gui/text/BitmapFont.h"

#include "base/IFileUtil.h"
#include "base/Log.h"
#include "base/StringUtil.h"
#include "base/XmlUtil.h"
#include "gui/render/IRenderSystem.h"

#include <tinyxml.h>

#include <algorithm>
#include <climits>

namespace qf {
namespace {

constexpr int kFullStretch = 100;

int intOf(const TiXmlElement& element, const char* attribute, int fallback = 0) {
    const char* text = element.Attribute(attribute);
    return text ? StringUtil::str2int(text) : fallback;
}

Vector3 pairOf(const TiXmlElement& element, const char* x, const char* y) {
    return {static_cast<float>(intOf(element, x)), static_cast<float>(intOf(element, y)), 0};
}

const TiXmlElement* firstItemOf(const TiXmlElement& root, const char* list, const char* item) {
    const TiXmlElement* parent = root.FirstChildElement(list);
    return parent ? parent->FirstChildElement(item) : nullptr;
}

std::string pagePath(const std::string& folder, const TiXmlElement& page) {
    const char* file = page.Attribute("file");
    return (folder.empty() ? "" : folder + "/") + (file ? file : "");
}

} // namespace

BitmapFont::~BitmapFont() {
    for (ITexture* page : m_pages)
        IRenderSystem::getInstance()->recycleTexture(page);
}

bool BitmapFont::loadFont(const std::string& path, int adjustX, int adjustY) {
    std::string text;
    if (!IFileUtil::getInstance()->readFileIntoString(text, path)) {
        logError("load %s failed", path.c_str());
        return false;
    }

    TiXmlDocument document;
    const TiXmlElement* root = XmlUtil::parse(document, text, path);
    const TiXmlElement* info = root ? root->FirstChildElement("info") : nullptr;
    const TiXmlElement* common = root ? root->FirstChildElement("common") : nullptr;
    if (!info || !common) {
        logError("parse %s failed", path.c_str());
        return false;
    }

    readInfo(*info);
    const Vector3 pageSize{static_cast<float>(std::max(intOf(*common, "scaleW"), 1)),
                           static_cast<float>(std::max(intOf(*common, "scaleH"), 1)), 0};
    const Vector3 adjustment{static_cast<float>(adjustX), static_cast<float>(adjustY), 0};
    if (loadPages(*root, StringUtil::getFileDir(path), pageSize) && readGlyphs(*root, pageSize, adjustment))
        return true;
    logError("load %s failed", path.c_str());
    return false;
}

std::vector<std::string> BitmapFont::readPagePaths(const std::string& path) {
    std::string text;
    TiXmlDocument document;
    const TiXmlElement* root =
        IFileUtil::getInstance()->readFileIntoString(text, path) ? XmlUtil::parseQuietly(document, text) : nullptr;
    std::vector<std::string> pages;
    if (!root)
        return pages;
    const std::string folder = StringUtil::getFileDir(path);
    for (auto* page = firstItemOf(*root, "pages", "page"); page; page = page->NextSiblingElement("page"))
        pages.push_back(pagePath(folder, *page));
    return pages;
}

void BitmapFont::readInfo(const TiXmlElement& info) {
    const int size = std::max(intOf(info, "size"), -INT_MAX);
    const float stretch = static_cast<float>(intOf(info, "stretchH", kFullStretch)) / kFullStretch;
    m_stretch = {size > 0 ? 1 : stretch, stretch, 1};
    setFontSize(std::abs(size));
}

bool BitmapFont::loadPages(const TiXmlElement& root, const std::string& folder, const Vector3& pageSize) {
    for (auto* page = firstItemOf(root, "pages", "page"); page; page = page->NextSiblingElement("page")) {
        const std::string path = pagePath(folder, *page);
        ITexture* texture =
            IRenderSystem::getInstance()->createTexture2D(path, "font_texture", pageSize, TextureState::Persistent);
        if (!texture)
            return false;
        // A page may hold a white texel, through which flat colours join the glyphs' batches.
        Vector3 white;
        if (page->QueryFloatAttribute("white_x", &white.x) == TIXML_SUCCESS &&
            page->QueryFloatAttribute("white_y", &white.y) == TIXML_SUCCESS)
            texture->setWhiteTexel({white.x / pageSize.x, white.y / pageSize.y, 0});
        m_pages.push_back(texture);
    }
    return true;
}

bool BitmapFont::readGlyphs(const TiXmlElement& root, const Vector3& pageSize, const Vector3& adjustment) {
    const auto toUv = [&](const Vector3& pixels) { return Vector3{pixels.x / pageSize.x, pixels.y / pageSize.y, 0}; };
    for (auto* glyph = firstItemOf(root, "chars", "char"); glyph; glyph = glyph->NextSiblingElement("char")) {
        const int page = intOf(*glyph, "page");
        if (page < 0 || page >= std::ssize(m_pages)) {
            logError("load font failed, pageIndex=%d error", page);
            return false;
        }
        const Vector3 size = pairOf(*glyph, "width", "height");
        addGlyph({.code = static_cast<char16_t>(intOf(*glyph, "id")),
                  .size = size,
                  .uv = toUv(pairOf(*glyph, "x", "y")),
                  .uvSize = toUv(size),
                  .offset = pairOf(*glyph, "xoffset", "yoffset") + adjustment,
                  .advance = static_cast<float>(intOf(*glyph, "xadvance")),
                  .texture = m_pages[page]});
    }
    return true;
}

} // namespace qf
