#pragma once

#include "base/math/Vector3.h"
#include "base/math/Vector4.h"
#include "gui/core/LayoutName.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

class TiXmlElement;

namespace qf {

class ITranslator;
class LayoutDocument;
struct LayoutEntry;

/// A window's element in a layout, as its parser reads it:
///
///     <Label id="m_LblName" x="8" y="4" width="120" height="24">      attributes
///         <text value="NAME"/> <scale x="2" y="2" z="1"/>             properties
///     </Label>
///
/// A property that is missing, or whose value is no number, gives the fallback. A vector lacking a component has 0.
/// Look-ups go through the element's entries, which its layout's document holds, each with its numbers read once.
class LayoutElement {
public:
    LayoutElement(const LayoutDocument& document, uint32_t place, const ITranslator* translator)
        : m_document(document), m_place(place), m_translator(translator) {}
    LayoutElement(const LayoutElement&) = delete;
    LayoutElement& operator=(const LayoutElement&) = delete;

    const LayoutDocument& getDocument() const { return m_document; }
    /// Where the element stands in its document.
    uint32_t getPlace() const { return m_place; }
    /// The element's own name: the class of its window.
    std::string_view getName() const;
    /// Null when the layout is translated through the global catalog.
    const ITranslator* getTranslator() const { return m_translator; }
    /// The file and the line, for the log.
    std::string getLocation() const;

    /// Null if absent.
    const char* findAttribute(LayoutName name) const;
    float getFloatAttribute(LayoutName name, float fallback = 0) const;
    int getIntAttribute(LayoutName name, int fallback = 0) const;

    /// The first property of that name, or null.
    const LayoutEntry* findProperty(LayoutName name) const;
    /// The next property of the same name after that one, or null.
    const LayoutEntry* findNextProperty(const LayoutEntry& property) const;
    /// An attribute of the property's own element, or null.
    const char* findPropertyAttribute(const LayoutEntry& property, LayoutName name) const;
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

    /// The element with all that it holds as a TinyXML element, for the readers of other files that it shares.
    std::unique_ptr<TiXmlElement> toXml() const;

private:
    const char* findValue(LayoutName name) const;
    float component(const LayoutEntry& vector, LayoutName name) const;

    const LayoutDocument& m_document;
    uint32_t m_place;
    const ITranslator* m_translator;
};

} // namespace qf
