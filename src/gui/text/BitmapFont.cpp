/*
 * Turns a font description in XML into page textures and glyphs with texture coordinates. loadFont
 * reads the general info, then the pages, then the glyphs, which refer to pages by index. A
 * failure part way leaves the font half filled, to be discarded by its owner; the destructor gives
 * back whatever pages it had got. readPagePaths yields the same page paths without creating a
 * texture.
 */
#include "gui/text/BitmapFont.h"

#include "base/KeptXml.h"
#include "base/Log.h"
#include "base/StringUtil.h"
#include "base/XmlTable.h"
#include "base/XmlUtil.h"
#include "gui/render/IRenderSystem.h"

#include <tinyxml.h>

#include <algorithm>
#include <climits>

namespace qf {
namespace {

// The stretch is a percentage: 100 leaves the glyphs as they are, 50 gives a factor of 0.5.
constexpr int kFullStretch = 100;

int intOf(const XmlRow& element, const char* attribute, int fallback = 0) {
    return element.attribute(attribute).toInt(fallback);
}

/// A sheet's width or height; one pixel when it is absent or 0, so that no glyph lies at an endless place.
int sheetSizeOf(const XmlRow& common, const char* attribute) {
    constexpr int kUnitSize = 1;
    const int size = intOf(common, attribute, kUnitSize);
    return size == 0 ? kUnitSize : size;
}

Vector3 pairOf(const XmlRow& element, const char* x, const char* y) {
    return {static_cast<float>(intOf(element, x)), static_cast<float>(intOf(element, y)), 0};
}

// Shared by loadPages and readPagePaths, so that a page decoded ahead has the very path that the
// texture is later created with. Folder "fonts/en" and file "a.png" give "fonts/en/a.png"; an
// empty folder gives just "a.png".
std::string pagePath(const std::string& folder, const XmlRow& page) {
    return (folder.empty() ? "" : folder + "/") + page.attribute("file").toString();
}

} // namespace

BitmapFont::~BitmapFont() {
    for (ITexture* page : m_pages)
        IRenderSystem::getInstance()->recycleTexture(page);
}

bool BitmapFont::loadFont(const std::string& path, int adjustX, int adjustY) {
    // Kept read, as tables are.
    const std::optional<KeptXml::Parsed> parsed = KeptXml::getInstance()->read(path);
    if (!parsed) {
        logError("load %s failed", path.c_str());
        return false;
    }
    const XmlRow root = parsed->rootOrLog(path);
    if (!root) {
        logError("parse %s failed", path.c_str());
        return false;
    }
    const XmlRow info = root.section("info");
    const XmlRow common = root.section("common");
    if (!info || !common)
        return false;

    readInfo(info);
    const Vector3 pageSize{static_cast<float>(sheetSizeOf(common, "scaleW")),
                           static_cast<float>(sheetSizeOf(common, "scaleH")), 0};
    const Vector3 adjustment{static_cast<float>(adjustX), static_cast<float>(adjustY), 0};
    // The order matters: readGlyphs checks page indices against the pages that loadPages has
    // stored, and is not run if one of those fails.
    return loadPages(root, StringUtil::getFileDir(path), pageSize) && readGlyphs(root, pageSize, adjustment);
}

std::vector<std::string> BitmapFont::readPagePaths(const std::string& path) {
    const std::optional<KeptXml::Parsed> parsed = KeptXml::getInstance()->read(path);
    std::vector<std::string> pages;
    if (!parsed)
        return pages;
    const std::string folder = StringUtil::getFileDir(path);
    for (const XmlRow& page : parsed->root().section("pages").rows("page"))
        pages.push_back(pagePath(folder, page));
    return pages;
}

void BitmapFont::readInfo(const XmlRow& info) {
    // INT_MIN is raised by one, since its absolute value does not fit an int.
    const int size = std::max(intOf(info, "size"), -INT_MAX);
    const float stretch = static_cast<float>(intOf(info, "stretchH", kFullStretch)) / kFullStretch;
    // A positive size stretches only the height, while a negative one or 0 scales both axes. With
    // stretchH 50, size 32 gives (1, 0.5, 1) and size -32 gives (0.5, 0.5, 1); the font size is 32
    // in both cases.
    m_stretch = {size > 0 ? 1 : stretch, stretch, 1};
    setFontSize(std::abs(size));
}

bool BitmapFont::loadPages(const XmlRow& root, const std::string& folder, const Vector3& pageSize) {
    for (const XmlRow& page : root.section("pages").rows("page")) {
        const std::string path = pagePath(folder, page);
        ITexture* texture =
            IRenderSystem::getInstance()->createTexture2D(path, "font_texture", pageSize, TextureState::Persistent);
        if (!texture)
            return false;
        // A page may hold a white texel, through which flat colours join the glyphs' batches.
        Vector3 white;
        // Set only when both coordinates are present. They are in pixels: white_x 128 on a sheet
        // 256 wide becomes 0.5.
        if (XmlUtil::queryFloat(page.attribute("white_x").c_str(), &white.x) == TIXML_SUCCESS &&
            XmlUtil::queryFloat(page.attribute("white_y").c_str(), &white.y) == TIXML_SUCCESS)
            texture->setWhiteTexel({white.x / pageSize.x, white.y / pageSize.y, 0});
        // Pages are numbered by their order in the file, and the glyphs' "page" attribute is used
        // as an index into this list.
        m_pages.push_back(texture);
    }
    return true;
}

bool BitmapFont::readGlyphs(const XmlRow& root, const Vector3& pageSize, const Vector3& adjustment) {
    const auto toUv = [&](const Vector3& pixels) { return Vector3{pixels.x / pageSize.x, pixels.y / pageSize.y, 0}; };
    for (const XmlRow& glyph : root.section("chars").rows("char")) {
        const int page = intOf(glyph, "page");
        // With two pages only 0 and 1 pass. One glyph outside the range fails the whole font, as
        // there is no texture to give it.
        if (page < 0 || page >= std::ssize(m_pages)) {
            logError("load font failed, pageIndex=%d error", page);
            return false;
        }
        const Vector3 size = pairOf(glyph, "width", "height");
        // Size, offset and advance stay in pixels, and only the place on the sheet becomes a
        // fraction: x 128 on a sheet 512 wide gives 0.25. The adjustment shifts where a glyph is
        // drawn but not its advance.
        addGlyph({.code = static_cast<char16_t>(intOf(glyph, "id")),
                  .size = size,
                  .uv = toUv(pairOf(glyph, "x", "y")),
                  .uvSize = toUv(size),
                  .offset = pairOf(glyph, "xoffset", "yoffset") + adjustment,
                  .advance = static_cast<float>(intOf(glyph, "xadvance")),
                  .texture = m_pages[page]});
    }
    return true;
}

} // namespace qf
