#include "gui/style/StyleMgr.h"

#include "base/IFileUtil.h"
#include "base/Log.h"
#include "base/StringUtil.h"
#include "base/XmlUtil.h"
#include "gui/render/IRenderSystem.h"
#include "gui/style/BitmapStyle.h"
#include "gui/style/NineGridStyle.h"

#include <tinyxml.h>

namespace qf {
namespace {

void forEachChild(const TiXmlElement& parent, const char* tag, auto visit) {
    for (auto* child = parent.FirstChildElement(tag); child; child = child->NextSiblingElement(tag))
        visit(*child);
}

bool loadList(std::string_view path, auto parse) {
    std::string text;
    if (!IFileUtil::getInstance()->readFileIntoString(text, path))
        logError("Cannot read the style list %.*s", QF_SV(path));
    else if (!parse(text))
        logError("The style list %.*s is malformed", QF_SV(path));
    else
        return true;
    return false;
}

/// Registers the object, or hands its content to the one that has its id already.
template <class Registry, class T>
bool define(Registry& registry, std::unique_ptr<T> object) {
    if (!object)
        return false;
    const auto found = registry.find(std::string_view{object->getId()});
    if (found != registry.end())
        return found->second->copyFrom(object.get());
    std::string id = object->getId();
    registry.emplace(std::move(id), std::move(object));
    return true;
}

/// Windows without a style or a piece of their own hold what these ids name, so a definition under one of them would
/// draw in every such window.
bool standsForNothing(std::string_view id) {
    return id.empty() || id == NULL_STRING;
}

template <class Registry>
auto* lookUp(const Registry& registry, std::string_view id) {
    const auto found = registry.find(id);
    return found != registry.end() ? found->second.get() : nullptr;
}

} // namespace

StyleMgr* StyleMgr::getInstance() {
    static auto* const instance = new StyleMgr;
    return instance;
}

bool StyleMgr::initialize() {
    clearMissing();
    define(m_styles, std::make_unique<ColorStyle>(CS_BLACK_TRANS, Vector4{0.5f, 0.5f, 0.5f, 0.5f}));
    return true;
}

void StyleMgr::terminate() {
    IRenderSystem::getInstance()->invalidateKeptDrawings();
    m_styles.clear();
    m_pieces.clear();
    m_images.clear();
}

bool StyleMgr::loadImagePieceFromXml(std::string_view path, std::string_view group,
                                     const TextureProviderGetter& getProvider) {
    return loadList(path, [&](const std::string& text) {
        return parseImagePieceFromXml(StringUtil::getFileDir(path), text, group, getProvider);
    });
}

bool StyleMgr::loadBitmapStyleFromXml(std::string_view path) {
    return loadList(path, [this](const std::string& text) { return parseBitmapStyleFromXml(text); });
}

bool StyleMgr::loadNineGridStyleFromXml(std::string_view path) {
    return loadList(path, [this](const std::string& text) { return parseNineGridStyleFromXml(text); });
}

bool StyleMgr::loadColorStyleFromXml(std::string_view path) {
    return loadList(path, [this](const std::string& text) { return parseColorStyleFromXml(text); });
}

bool StyleMgr::parseImagePieceFromXml(std::string_view directory, const std::string& text, std::string_view group,
                                      const TextureProviderGetter& getProvider) {
    // A redefinition changes the objects that windows hold.
    IRenderSystem::getInstance()->invalidateKeptDrawings();
    TiXmlDocument document;
    const TiXmlElement* root = XmlUtil::parse(document, text, "a style list");
    const TiXmlElement* images = root ? root->FirstChildElement("ImageList") : nullptr;
    const TiXmlElement* pieces = root ? root->FirstChildElement("PieceList") : nullptr;
    if (!images || !pieces)
        return false;

    forEachChild(*images, "Image", [&](const TiXmlElement& element) {
        if (auto image = std::make_unique<ImageInfo>(directory, group); image->fromXml(element, getProvider))
            addImageInfo(std::move(image));
    });
    forEachChild(*pieces, "Piece", [&](const TiXmlElement& element) {
        if (auto piece = std::make_unique<PieceInfo>(); piece->fromXml(element))
            addPieceInfo(std::move(piece));
    });
    return true;
}

template <class Style>
bool StyleMgr::parseStyles(const std::string& text, const char* tag) {
    IRenderSystem::getInstance()->invalidateKeptDrawings();
    TiXmlDocument document;
    const TiXmlElement* root = XmlUtil::parse(document, text, "a style list");
    if (!root)
        return false;

    forEachChild(*root, tag, [&](const TiXmlElement& element) {
        const char* id = element.Attribute("id");
        if (!id)
            return;
        if (standsForNothing(id)) {
            logError("A %s may not be named \"%s\", which stands for no style: it is left out", tag, id);
            return;
        }
        auto style = std::make_unique<Style>(id);
        if (style->fromXml(element) && !define(m_styles, std::move(style)))
            logError("The style %s is a %s and cannot be redefined as a %s", id,
                     lookUp(m_styles, id)->getRtti()->getClsName(), tag);
    });
    return true;
}

bool StyleMgr::parseBitmapStyleFromXml(const std::string& text) {
    return parseStyles<BitmapStyle>(text, "BitmapStyle");
}

bool StyleMgr::parseNineGridStyleFromXml(const std::string& text) {
    return parseStyles<NineGridStyle>(text, "NineGridStyle");
}

bool StyleMgr::parseColorStyleFromXml(const std::string& text) {
    return parseStyles<ColorStyle>(text, "ColorStyle");
}

bool StyleMgr::addImageInfo(std::unique_ptr<ImageInfo> image) {
    return define(m_images, std::move(image));
}

bool StyleMgr::addPieceInfo(std::unique_ptr<PieceInfo> piece) {
    if (piece && standsForNothing(piece->getId())) {
        logError("A piece may not be named \"%s\", which stands for no piece: it is left out", piece->getId().c_str());
        return false;
    }
    return define(m_pieces, std::move(piece));
}

ImageInfo* StyleMgr::findImageInfo(std::string_view id) const {
    return lookUp(m_images, id);
}

// Nothing can be defined under the ids that stand for nothing, so those are answered without a look-up: every
// window that is built asks for them.
PieceInfo* StyleMgr::findPieceInfo(std::string_view id) {
    if (standsForNothing(id))
        return &m_noPiece;
    if (PieceInfo* piece = lookUp(m_pieces, id))
        return piece;
    noteMissing(id);
    return &m_noPiece;
}

IGraphicsStyle* StyleMgr::findGraphicsStyle(std::string_view id) {
    if (standsForNothing(id))
        return &m_noStyle;
    if (IGraphicsStyle* style = lookUp(m_styles, id))
        return style;
    noteMissing(id);
    return &m_noStyle;
}

ColorStyle* StyleMgr::findColorStyle(std::string_view id) {
    if (standsForNothing(id))
        return &m_white;
    if (auto* style = dynamic_cast<ColorStyle*>(lookUp(m_styles, id)))
        return style;
    noteMissing(id);
    return &m_white;
}

void StyleMgr::noteMissing(std::string_view id) {
    if (!id.empty() && id != NULL_STRING && !m_missing.contains(id))
        m_missing.emplace(id);
}

void StyleMgr::resetImages() {
    IRenderSystem::getInstance()->invalidateKeptDrawings();
    for (const auto& [id, image] : m_images)
        image->reset();
}

} // namespace qf
