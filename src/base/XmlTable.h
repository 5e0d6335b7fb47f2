#pragma once

#include "base/TableLog.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class TiXmlElement;

namespace qf {

class FlatXmlDocument;

/// One value of a row, which may be absent. Text that is no number reads as 0.
class XmlField {
public:
    explicit XmlField(const char* text) : m_text(text) {}
    explicit operator bool() const { return m_text != nullptr; }
    /// The text as it stands, or null.
    const char* c_str() const { return m_text; }

    std::string toString(std::string_view fallback = {}) const;
    int toInt(int fallback = 0) const;
    int64_t toInt64(int64_t fallback = 0) const;
    float toFloat(float fallback = 0) const;
    /// "true", or any number but 0.
    bool toBool(bool fallback = false) const;
    /// A list such as "3,5,8", without its empty pieces.
    std::vector<std::string> toStrings(std::string_view separator = ",") const;
    std::vector<int> toInts(std::string_view separator = ",") const;

    /// Converts to the target's type. An absent field leaves the target alone and gives false.
    template <class Target>
    bool read(Target& target) const {
        if (!m_text)
            return false;
        if constexpr (std::is_same_v<Target, bool>)
            target = toBool();
        else if constexpr (std::is_floating_point_v<Target>)
            target = toFloat();
        else if constexpr (std::is_integral_v<Target> || std::is_enum_v<Target>)
            target = static_cast<Target>(toInt64());
        else if constexpr (std::is_same_v<Target, std::vector<int>>)
            target = toInts();
        else
            target = toString();
        return true;
    }

private:
    const char* m_text;
};

/// An element of a data table. It may be absent, and then has no fields and no rows, so a walk needs no checks.
/// It reads a TinyXML element, or one of a flat document's, which answer alike.
class XmlRow {
public:
    explicit XmlRow(const TiXmlElement* element = nullptr) : m_element(element) {}
    XmlRow(const FlatXmlDocument& document, uint32_t place) : m_flat(&document), m_place(place) {}
    explicit operator bool() const { return m_element != nullptr || m_flat != nullptr; }

    std::string_view name() const;
    /// <row name="value"/>
    XmlField attribute(const char* name) const;
    /// <row><name>value</name></row>. An empty child counts as absent.
    XmlField field(const char* name) const { return section(name).text(); }
    /// <row>value</row>
    XmlField text() const;

    /// The first child of that name.
    XmlRow section(const char* name) const;
    /// The first child, whatever its name.
    XmlRow firstSection() const;
    /// The children of that name, or all of them, in the file's order.
    std::vector<XmlRow> rows(const char* name = nullptr) const;

    /// readFields("id", level.id, "cost", level.cost) reads those that are there, and says whether all were.
    template <class Target, class... Rest>
    bool readFields(const char* name, Target& target, Rest&... rest) const {
        const bool isThere = field(name).read(target);
        return readFields(rest...) && isThere;
    }

    /// The same for attributes.
    template <class Target, class... Rest>
    bool readAttributes(const char* name, Target& target, Rest&... rest) const {
        const bool isThere = attribute(name).read(target);
        return readAttributes(rest...) && isThere;
    }

protected:
    const TiXmlElement* m_element = nullptr;
    const FlatXmlDocument* m_flat = nullptr;
    uint32_t m_place = 0;

private:
    static bool readFields() { return true; }
    static bool readAttributes() { return true; }
};

/// A data file, as its root row. Its rows and fields last as long as it does. It is read through `KeptXml`, so that
/// a launch reads back what an earlier one parsed.
///
///     const XmlTable table("configs/Levels.xml");
///     for (const XmlRow& row : table.rows("level"))
///         m_costs[row.attribute("id").toInt()] = row.field("cost").toInt();
///     return bool(table);
class XmlTable : public XmlRow {
public:
    /// On failure the table is absent, and "load <file> failed" or "parse <file> failed" is logged at that level;
    /// where a parse failed is logged at debug level.
    explicit XmlTable(std::string_view path, LogLevel level = LogLevel::Debug);
    XmlTable(std::string_view path, const TableLog& log);
    ~XmlTable();

private:
    enum class Failure { None, Read, Parse };

    Failure load(std::string_view path);
    static void logFailure(Failure failure, const TableLog& log);

    std::shared_ptr<const FlatXmlDocument> m_document;
};

} // namespace qf
