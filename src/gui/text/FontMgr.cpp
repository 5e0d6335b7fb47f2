#include "gui/text/FontMgr.h"

#include "base/IFileUtil.h"
#include "base/Log.h"
#include "base/StringBuilder.h"
#include "base/Translator.h"
#include "base/XmlUtil.h"
#include "gui/render/IRenderSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ImageCache.h"

#include <tinyxml.h>

namespace qf {

FontMgr* FontMgr::getInstance() {
    static FontMgr instance;
    return &instance;
}

bool FontMgr::initialize(std::string_view languageTag) {
    Translator::isCommonFont = [](std::string_view fontId) { return getInstance()->isCommonFont(fontId); };
    if (!reload(languageTag))
        return false;
    loadAhead(DEFAULT_FONT_ID); // every text that names no font is drawn in it
    return true;
}

void FontMgr::terminate() {
    IRenderSystem::getInstance()->invalidateKeptDrawings();
    forgetIds();
    m_fonts.clear();
    for (const std::string& page : m_pagesAhead)
        Engine::getInstance()->images().dropAhead(page);
    m_pagesAhead.clear();
    m_loadedAhead.clear();
}

bool FontMgr::reload(std::string_view languageTag) {
    IRenderSystem::getInstance()->invalidateKeptDrawings();
    forgetIds();
    m_configs.clear();
    m_fontDirectory = formatText("fonts/#0", languageTag);

    const std::string path = formatText("fonts/FontConfig_#0.xml", languageTag);
    std::string xml;
    if (IFileUtil::getInstance()->readFileIntoString(xml, path) && parseFontConfig(xml, path))
        return true;
    logError("load %s failed", path.c_str());
    return false;
}

bool FontMgr::parseFontConfig(const std::string& xml, std::string_view sourceName) {
    TiXmlDocument document;
    const TiXmlElement* root = XmlUtil::parse(document, xml, sourceName);
    if (!root)
        return false;

    for (auto* font = root->FirstChildElement("Font"); font; font = font->NextSiblingElement("Font")) {
        FONT_CONFIG_tag config;
        if (font->QueryStringAttribute("id", &config.id) != TIXML_SUCCESS)
            continue;
        int noDistanceField = 0;
        font->QueryIntAttribute("no_df", &noDistanceField);
        config.noDistanceField = noDistanceField != 0;
        font->QueryStringAttribute("redir", &config.redirectPath);
        font->QueryIntAttribute("xoffset", &config.xOffset);
        font->QueryIntAttribute("yoffset", &config.yOffset);
        m_configs[config.id] = config;
    }
    // An id may now lead to another file.
    forgetIds();
    return true;
}

void FontMgr::forgetIds() {
    m_byId.clear();
    m_lastId.clear();
    m_lastFont = nullptr;
}

BitmapFont* FontMgr::findFont(std::string_view fontId) {
    if (m_lastFont && fontId == m_lastId)
        return m_lastFont;
    // Every new text asks, so an id that was asked for before is found without building its path.
    BitmapFont* font = nullptr;
    if (const auto known = m_byId.find(fontId); known != m_byId.end()) {
        font = known->second;
    } else {
        const std::string path = getFontPath(fontId);
        // Fonts that are listed without a file each get a stand-in of their own, with their own offsets.
        const auto [entry, isNew] = m_fonts.try_emplace(path.empty() ? std::string(fontId) : path);
        if (isNew)
            entry->second = createFont(fontId);
        font = m_byId.emplace(fontId, entry->second.get()).first->second;
    }
    m_lastId = fontId;
    m_lastFont = font;
    return font;
}

void FontMgr::loadAhead(std::string_view fontId) {
    if (m_byId.contains(fontId))
        return;
    std::string path = getFontPath(fontId);
    if (path.empty() || m_fonts.contains(path) || m_loadedAhead.contains(path))
        return;
    for (std::string& page : BitmapFont::readPagePaths(path)) {
        Engine::getInstance()->images().loadAhead(page);
        m_pagesAhead.push_back(std::move(page));
    }
    m_loadedAhead.insert(std::move(path));
}

std::unique_ptr<BitmapFont> FontMgr::createFont(std::string_view fontId) const {
    const FONT_CONFIG_tag* config = getFontCfg(fontId);
    const auto load = [&](const std::string& path) -> std::unique_ptr<BitmapFont> {
        auto font = std::make_unique<BitmapFont>(fontId);
        font->setFontState(FontState::NoDistanceField, isNoDistanceField(fontId));
        if (path.empty() || !font->loadFont(path, config ? config->xOffset : 0, config ? config->yOffset : 0))
            return nullptr;
        return font;
    };
    auto font = load(getFontPath(fontId));
    return font || fontId == DEFAULT_FONT_ID ? std::move(font) : load(getFontPath(DEFAULT_FONT_ID));
}

std::string FontMgr::getFontPath(std::string_view fontId) const {
    const FONT_CONFIG_tag* config = getFontCfg(fontId);
    return config ? config->redirectPath : formatText("#0/#1.fnt", m_fontDirectory, fontId);
}

const FontMgr::FONT_CONFIG_tag* FontMgr::getFontCfg(std::string_view fontId) const {
    const auto found = m_configs.find(fontId);
    return found == m_configs.end() ? nullptr : &found->second;
}

bool FontMgr::isNoDistanceField(std::string_view fontId) const {
    const FONT_CONFIG_tag* config = getFontCfg(fontId);
    return config && config->noDistanceField;
}

} // namespace qf
