/*
 * Resolves font ids to loaded fonts, by way of a configuration and a folder that depend on the
 * language. findFont goes from the last id asked for, to the ids known, to the fonts by path, and
 * only then reads a file; an id whose file fails gets a copy of the default font. The id tables
 * hold bare pointers into m_fonts, which only terminate empties, so a change of language needs to
 * forget the ids but not the fonts.
 */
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
    // Has to come before loadAhead, since the default font's path depends on the language folder
    // and the configuration.
    if (!reload(languageTag))
        return false;
    loadAhead(DEFAULT_FONT_ID); // every text that names no font is drawn in it
    return true;
}

void FontMgr::terminate() {
    IRenderSystem::getInstance()->invalidateKeptDrawings();
    forgetIds();
    m_fonts.clear();
    m_formerStandIns.clear();
    for (const std::string& page : m_pagesAhead)
        Engine::getInstance()->images().dropAhead(page);
    m_pagesAhead.clear();
    m_loadedAhead.clear();
}

bool FontMgr::reload(std::string_view languageTag) {
    IRenderSystem::getInstance()->invalidateKeptDrawings();
    forgetIds();
    m_configs.clear();
    // For the tag "en" the folder is "fonts/en" and the configuration "fonts/FontConfig_en.xml".
    // The folder is set even if the configuration then fails to load, in which case no id has an
    // entry.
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

    // Entries are added to those present, and a repeated id replaces the earlier entry. Attributes
    // that are absent leave the defaults, so an entry without "redir" has an empty path, which
    // createFont refuses.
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
    // A stand-in takes the offsets of its id, which may now be others; texts may still hold the old one.
    for (auto& [id, standIn] : m_standIns)
        m_formerStandIns.push_back(std::move(standIn));
    m_standIns.clear();
    m_byId.clear();
    m_lastId.clear();
    m_lastFont = nullptr;
}

BitmapFont* FontMgr::findFont(std::string_view fontId) {
    // The null test matters after forgetIds: m_lastId is then empty, and an empty fontId would
    // otherwise match it and yield null.
    if (m_lastFont && fontId == m_lastId)
        return m_lastFont;
    // Every new text asks, so an id whose font was found before is found without building its path.
    if (const auto known = m_byId.find(fontId); known != m_byId.end()) {
        m_lastId = fontId;
        m_lastFont = known->second;
        return m_lastFont;
    }
    const std::string path = getFontPath(fontId);
    BitmapFont* font = nullptr;
    // Fonts are kept by path, so ids redirected to one file share a font, and after a reload a
    // font still in memory is found here without being read again.
    if (const auto cached = m_fonts.find(path); cached != m_fonts.end())
        font = cached->second.get();
    else if (std::unique_ptr<BitmapFont> loaded = createFont(fontId, path))
        font = m_fonts.emplace(path, std::move(loaded)).first->second.get();
    if (!font)
        return standInFor(fontId);
    m_byId.emplace(fontId, font);
    m_lastId = fontId;
    m_lastFont = font;
    return font;
}

// Reads the default font's file once more under the id's own name and offsets, and keeps the
// result for later asks. Returning null for the default id itself avoids trying the file that has
// just failed.
BitmapFont* FontMgr::standInFor(std::string_view fontId) {
    // Not remembered for the id, so that its own file is looked for again at the next ask; kept apart from the
    // default font's own entry, which it must not take the place of.
    if (fontId == DEFAULT_FONT_ID)
        return nullptr;
    if (const auto kept = m_standIns.find(fontId); kept != m_standIns.end())
        return kept->second.get();
    std::unique_ptr<BitmapFont> standIn = createFont(fontId, getFontPath(DEFAULT_FONT_ID));
    return standIn ? m_standIns.emplace(fontId, std::move(standIn)).first->second.get() : nullptr;
}

void FontMgr::loadAhead(std::string_view fontId) {
    if (m_byId.contains(fontId))
        return;
    std::string path = getFontPath(fontId);
    // An empty path has nothing to read, and a path seen before has its pages loaded or on their
    // way.
    if (path.empty() || m_fonts.contains(path) || m_loadedAhead.contains(path))
        return;
    for (std::string& page : BitmapFont::readPagePaths(path)) {
        Engine::getInstance()->images().loadAhead(page);
        m_pagesAhead.push_back(std::move(page));
    }
    // Noted even when no pages were listed, so an unreadable file is not tried ahead again until
    // terminate clears the set.
    m_loadedAhead.insert(std::move(path));
}

std::unique_ptr<BitmapFont> FontMgr::createFont(std::string_view fontId, const std::string& path) const {
    if (path.empty())
        return nullptr;
    const FONT_CONFIG_tag* config = getFontCfg(fontId);
    auto font = std::make_unique<BitmapFont>(fontId);
    font->setFontState(FontState::NoDistanceField, isNoDistanceField(fontId));
    if (!font->loadFont(path, config ? config->xOffset : 0, config ? config->yOffset : 0))
        return nullptr;
    return font;
}

std::string FontMgr::getFontPath(std::string_view fontId) const {
    const FONT_CONFIG_tag* config = getFontCfg(fontId);
    // Without an entry, the id "title" in the folder "fonts/en" leads to "fonts/en/title.fnt".
    return config ? config->redirectPath : formatText("#0/#1.fnt", m_fontDirectory, fontId);
}

// The pointer leads into m_configs, so it must not be kept across a reload, which clears them.
const FontMgr::FONT_CONFIG_tag* FontMgr::getFontCfg(std::string_view fontId) const {
    const auto found = m_configs.find(fontId);
    return found == m_configs.end() ? nullptr : &found->second;
}

bool FontMgr::isNoDistanceField(std::string_view fontId) const {
    const FONT_CONFIG_tag* config = getFontCfg(fontId);
    return config && config->noDistanceField;
}

} // namespace qf
