#pragma once

#include "base/HashedByName.h"
#include "gui/text/BitmapFont.h"

#include <memory>
#include <set>

namespace qf {

/// Finds, loads and keeps the bitmap fonts of the language in use.
class FontMgr {
public:
    static constexpr char DEFAULT_FONT_ID[] = "default";
    static constexpr char SYSTEM_FONT_ID[] = "system";

    /// An entry of the font configuration. A font that has one is common to all languages.
    struct FONT_CONFIG_tag {
        std::string id;
        bool noDistanceField = false;
        std::string redirectPath;
        int xOffset = 0;
        int yOffset = 0;
    };

    static FontMgr* getInstance();

    bool initialize(std::string_view languageTag);
    /// Deletes the fonts. The configuration stays.
    void terminate();
    /// Reads a language's font configuration. Fonts that are already loaded stay.
    bool reload(std::string_view languageTag);
    bool parseFontConfig(const std::string& xml, std::string_view sourceName = "a font configuration");

    /// The font of an id, loaded on first use. The default font stands in for one that cannot be loaded, whose own
    /// file is looked for again at each ask; null when that fails too.
    BitmapFont* findFont(std::string_view fontId);
    /// Has the pages of an id's font decoded behind the frames, so that its first use only reads the glyphs: a
    /// layout that names a font calls it while the layout is read.
    void loadAhead(std::string_view fontId);

    std::string getFontPath(std::string_view fontId) const;
    const FONT_CONFIG_tag* getFontCfg(std::string_view fontId) const;
    bool isNoDistanceField(std::string_view fontId) const;
    bool isCommonFont(std::string_view fontId) const { return getFontCfg(fontId) != nullptr; }

private:
    /// A font named by the id, read from the path with the id's offsets; null when it cannot be read.
    std::unique_ptr<BitmapFont> createFont(std::string_view fontId, const std::string& path) const;
    /// The default font in place of the id's own, which could not be loaded; null when the default font cannot be.
    BitmapFont* standInFor(std::string_view fontId);
    void forgetIds();

    std::string m_fontDirectory;
    HashedByName<FONT_CONFIG_tag> m_configs;
    /// By the path that each was loaded from.
    std::map<std::string, std::unique_ptr<BitmapFont>> m_fonts;
    /// The default font as it stands in for each id whose own font cannot be loaded, and those of earlier
    /// configurations, which texts may still hold.
    HashedByName<std::unique_ptr<BitmapFont>> m_standIns;
    std::vector<std::unique_ptr<BitmapFont>> m_formerStandIns;
    /// The font that each id asked for so far has led to, when it was its own.
    HashedByName<BitmapFont*> m_byId;
    /// The last of them, which most texts ask for again. Empty while `m_byId` is.
    std::string m_lastId;
    BitmapFont* m_lastFont = nullptr;
    /// The font files whose pages were loaded ahead, and those pages.
    std::set<std::string, std::less<>> m_loadedAhead;
    std::vector<std::string> m_pagesAhead;
};

} // namespace qf
