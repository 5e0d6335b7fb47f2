#pragma once

#include "gui/text/IFont.h"

#include <vector>

namespace qf {

class XmlRow;

/// A font of pre-rendered glyph sheets, described by a BMFont XML file.
class BitmapFont : public IFont {
public:
    QF_RTTI(BitmapFont, IFont);

    explicit BitmapFont(std::string_view fontId) : IFont(fontId) {}
    ~BitmapFont() override;

    /// Reads the .fnt file and its pages. The adjustments are added to the offset of every glyph.
    bool loadFont(const std::string& path, int adjustX, int adjustY);
    /// The picture files of the pages that a .fnt file lists, as `loadFont` asks for them; empty when it cannot be
    /// read.
    static std::vector<std::string> readPagePaths(const std::string& path);

    Vector3 getStretch() const override { return m_stretch; }

private:
    void readInfo(const XmlRow& info);
    bool loadPages(const XmlRow& root, const std::string& folder, const Vector3& pageSize);
    bool readGlyphs(const XmlRow& root, const Vector3& pageSize, const Vector3& adjustment);

    Vector3 m_stretch{1, 1, 1};
    std::vector<ITexture*> m_pages;
};

} // namespace qf
