/*
 * Fills the registries of images, pieces and styles from XML lists and answers look-ups by id.
 * Loading from a path and parsing from text meet in readImagePieces and readStyles, which build
 * one object per element and pass it to define. That registers the object or copies it into the
 * one already there, so addresses handed out stay valid until terminate. Look-ups try the recent
 * finds, then the registry, then settle for a shared fallback. The list readers, resetImages and
 * terminate invalidate the kept drawings before they touch any object.
 */
#include "gui/style/StyleMgr.h"

#include "base/KeptXml.h"
#include "base/Log.h"
#include "base/StringUtil.h"
#include "gui/render/IRenderSystem.h"
#include "gui/style/BitmapStyle.h"
#include "gui/style/NineGridStyle.h"

namespace qf {
namespace {

/// Under this name a list that does not parse is logged.
constexpr std::string_view kListName = "a style list";

/// Kept read, as tables are: a launch reads every list.
bool loadList(std::string_view path, auto read) {
    const std::optional<KeptXml::Parsed> parsed = KeptXml::getInstance()->read(path);
    if (!parsed)
        logError("Cannot read the style list %.*s", QF_SV(path));
    else if (!read(parsed->rootOrLog(kListName)))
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
    // The copy goes into the registered object, whose address windows and the recent finds may
    // hold; the new object is destroyed on return. False here means that copyFrom refused the
    // content.
    if (found != registry.end())
        return found->second->copyFrom(object.get());
    std::string id = object->getId();
    registry.emplace(std::move(id), std::move(object));
    return true;
}

template <class Registry>
auto* lookUp(const Registry& registry, std::string_view id) {
    const auto found = registry.find(id);
    return found != registry.end() ? found->second.get() : nullptr;
}

} // namespace

StyleMgr* StyleMgr::getInstance() {
    // Never deleted, so the registries are not torn down at process exit; terminate is what
    // empties them.
    static auto* const instance = new StyleMgr;
    return instance;
}

bool StyleMgr::initialize() {
    clearMissing();
    // terminate removes this style with the rest, so initialize has to run again before its id can
    // be found.
    define(m_styles, std::make_unique<ColorStyle>(CS_BLACK_TRANS, Vector4{0.5f, 0.5f, 0.5f, 0.5f}));
    return true;
}

void StyleMgr::terminate() {
    IRenderSystem::getInstance()->invalidateKeptDrawings();
    // The recent finds are bare pointers into the registries, so they go first. Pieces point to
    // their images, so the images go last.
    m_recentPieces.clear();
    m_recentStyles.clear();
    m_recentColors.clear();
    m_styles.clear();
    m_pieces.clear();
    m_images.clear();
}

bool StyleMgr::loadImagePieceFromXml(std::string_view path, std::string_view group,
                                     const TextureProviderGetter& getProvider) {
    return loadList(path, [&](const XmlRow& root) {
        return readImagePieces(StringUtil::getFileDir(path), root, group, getProvider);
    });
}

bool StyleMgr::loadBitmapStyleFromXml(std::string_view path) {
    return loadList(path, [this](const XmlRow& root) { return readStyles<BitmapStyle>(root, "BitmapStyle"); });
}

bool StyleMgr::loadNineGridStyleFromXml(std::string_view path) {
    return loadList(path, [this](const XmlRow& root) { return readStyles<NineGridStyle>(root, "NineGridStyle"); });
}

bool StyleMgr::loadColorStyleFromXml(std::string_view path) {
    return loadList(path, [this](const XmlRow& root) { return readStyles<ColorStyle>(root, "ColorStyle"); });
}

bool StyleMgr::parseImagePieceFromXml(std::string_view directory, const std::string& text, std::string_view group,
                                      const TextureProviderGetter& getProvider) {
    // The parsed document is a temporary that lives until the whole return expression is done, so
    // it outlasts the reading of its rows.
    return readImagePieces(directory, KeptXml::parse(text).rootOrLog(kListName), group, getProvider);
}

bool StyleMgr::readImagePieces(std::string_view directory, const XmlRow& root, std::string_view group,
                               const TextureProviderGetter& getProvider) {
    // A redefinition changes the objects that windows hold.
    IRenderSystem::getInstance()->invalidateKeptDrawings();
    const XmlRow images = root.section("ImageList");
    const XmlRow pieces = root.section("PieceList");
    // Checked before anything is registered: a list with a PieceList but no ImageList changes no
    // object.
    if (!images || !pieces)
        return false;

    for (const XmlRow& element : images.rows("Image")) {
        if (auto image = std::make_unique<ImageInfo>(directory, group); image->fromXml(element, getProvider))
            addImageInfo(std::move(image));
    }
    // Runs after the images, because a piece's fromXml needs its image registered; a piece may
    // thus name an image of the same list.
    for (const XmlRow& element : pieces.rows("Piece")) {
        if (auto piece = std::make_unique<PieceInfo>(); piece->fromXml(element))
            addPieceInfo(std::move(piece));
    }
    return true;
}

template <class Style>
bool StyleMgr::readStyles(const XmlRow& root, const char* tag) {
    IRenderSystem::getInstance()->invalidateKeptDrawings();
    if (!root)
        return false;

    for (const XmlRow& element : root.rows(tag)) {
        const char* id = element.attribute("id").c_str();
        if (!id)
            continue;
        auto style = std::make_unique<Style>(id);
        // The style is not null here, so define fails only when copyFrom refuses. The id is then
        // registered already, and the look-up in the message finds it.
        if (style->fromXml(element) && !define(m_styles, std::move(style)))
            logError("The style %s is a %s and cannot be redefined as a %s", id,
                     lookUp(m_styles, id)->getRtti()->getClsName(), tag);
    }
    return true;
}

bool StyleMgr::parseBitmapStyleFromXml(const std::string& text) {
    return readStyles<BitmapStyle>(KeptXml::parse(text).rootOrLog(kListName), "BitmapStyle");
}

bool StyleMgr::parseNineGridStyleFromXml(const std::string& text) {
    return readStyles<NineGridStyle>(KeptXml::parse(text).rootOrLog(kListName), "NineGridStyle");
}

bool StyleMgr::parseColorStyleFromXml(const std::string& text) {
    return readStyles<ColorStyle>(KeptXml::parse(text).rootOrLog(kListName), "ColorStyle");
}

bool StyleMgr::addImageInfo(std::unique_ptr<ImageInfo> image) {
    return define(m_images, std::move(image));
}

bool StyleMgr::addPieceInfo(std::unique_ptr<PieceInfo> piece) {
    return define(m_pieces, std::move(piece));
}

ImageInfo* StyleMgr::findImageInfo(std::string_view id) const {
    return lookUp(m_images, id);
}

PieceInfo* StyleMgr::findPieceInfo(std::string_view id) {
    if (PieceInfo* piece = m_recentPieces.find(id))
        return piece;
    // A find from the registry takes the next of four slots, so a fifth one pushes out the first.
    if (PieceInfo* piece = lookUp(m_pieces, id))
        return m_recentPieces.note(piece);
    // A miss is not put among the recent finds, so an id that is defined later is found at the
    // next ask.
    noteMissing(id);
    return &m_noPiece;
}

IGraphicsStyle* StyleMgr::findGraphicsStyle(std::string_view id) {
    if (IGraphicsStyle* style = m_recentStyles.find(id))
        return style;
    // The registry is asked before noteMissing looks at the id, so a list that defines "null" or
    // the empty id has its style used.
    if (IGraphicsStyle* style = lookUp(m_styles, id))
        return m_recentStyles.note(style);
    noteMissing(id);
    return &m_noStyle;
}

ColorStyle* StyleMgr::findColorStyle(std::string_view id) {
    if (ColorStyle* style = m_recentColors.find(id))
        return style;
    // A registered style of another kind fails the cast and counts as missing, so the caller gets
    // white.
    if (auto* style = dynamic_cast<ColorStyle*>(lookUp(m_styles, id)))
        return m_recentColors.note(style);
    noteMissing(id);
    return &m_white;
}

void StyleMgr::noteMissing(std::string_view id) {
    // The empty id and "null" ask for nothing on purpose and are not reported. The contains test
    // spares building a string for an id noted before.
    if (!id.empty() && id != NULL_STRING && !m_missing.contains(id))
        m_missing.emplace(id);
}

void StyleMgr::resetImages() {
    IRenderSystem::getInstance()->invalidateKeptDrawings();
    for (const auto& [id, image] : m_images)
        image->reset();
}

} // namespace qf
