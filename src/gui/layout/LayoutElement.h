#pragma once

#include "base/math/Vector3.h"
#include "base/math/Vector4.h"
#include "gui/core/LayoutDocument.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace qf {

class ITranslator;

/// A window's element in a layout, as its parser reads it:
///
///     <Label id="m_LblName" x="8" y="4" width="120" height="24">      attributes
///         <text value="NAME"/> <scale x="2" y="2" z="1"/>             properties
///     </Label>
///
/// A property that is missing, or whose value is no number, gives the fallback. A vector lacking a component has 0.
/// Look-ups go through the element's entries, which a layout's document keeps for every copy built from it.
class LayoutElement {
public:
    LayoutElement(const TiXmlElement& xml, const ITranslator* translator);
    /// It may hold its own entries, which a copy would not see.
    LayoutElement(const LayoutElement&) = delete;
    LayoutElement& operator=(const LayoutElement&) = delete;

    /// Properties begin with a lower-case letter; any other child element is a window.
    static bool isProperty(const TiXmlElement& element);

    const TiXmlElement& getXml() const { return m_xml; }
    /// Null when the layout is translated through the global catalog.
    const ITranslator* getTranslator() const { return m_translator; }
    /// The file and the line, for the log.
    std::string getLocation() const;

    /// Null if absent.
    const char* findAttribute(LayoutName name) const;
    float getFloatAttribute(LayoutName name, float fallback = 0) const;
    int getIntAttribute(LayoutName name, int fallback = 0) const;

    /// The first property of that name, or null.
    const TiXmlElement* findProperty(LayoutName name) const;
    std::string_view getString(LayoutName name, std::string_view fallback = {}) const;
    int getInt(LayoutName name, int fallback = 0) const;
    float getFloat(LayoutName name, float fallback = 0) const;
    /// Written as 0 or 1.
    bool getBool(LayoutName name, bool fallback = false) const { return getInt(name, fallback) != 0; }
    Vector3 getVector3(LayoutName name, const Vector3& fallback = {}) const;
    Vector4 getVector4(LayoutName name, const Vector4& fallback = {}) const;
    /// Written as a number.
    template <class Enum>
        requires std::is_enum_v<Enum>
    Enum getEnum(LayoutName name, Enum fallback) const {
        return static_cast<Enum>(getInt(name, static_cast<int>(fallback)));
    }

    /// A display text: the property holds its key.
    std::string getText(LayoutName name) const;
    /// A font id, as the layout's translator would have it.
    std::string getFontId(LayoutName name, std::string_view fallback) const;
    std::string translate(const char* key) const;

private:
    const char* findValue(LayoutName name) const;

    const TiXmlElement& m_xml;
    const ITranslator* m_translator;
    /// The entries of an element that no layout's document holds.
    std::optional<LayoutEntries> m_ownEntries;
    const LayoutEntries& m_entries;
};

} // namespace qf
