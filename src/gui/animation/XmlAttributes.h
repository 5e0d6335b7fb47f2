#pragma once

#include "base/XmlTable.h"
#include "base/XmlUtil.h"

#include <tinyxml.h>

#include <cmath>
#include <string>

namespace qf {

/// The attributes of an element that may be missing, of a TinyXML element or of a flat document's. `read` leaves
/// the value alone, and answers false, when the attribute is absent or of another type; numbers and truth values
/// read as TinyXML's own queries read them.
class XmlAttributes {
public:
    XmlAttributes(const TiXmlElement* element) : m_row(element) {}
    XmlAttributes(const XmlRow& row) : m_row(row) {}

    XmlAttributes child(const char* name) const { return m_row.section(name); }
    bool has(const char* name) const { return bool(m_row.attribute(name)); }

    bool read(const char* name, int& value) const { return XmlUtil::queryInt(text(name), &value) == TIXML_SUCCESS; }
    bool read(const char* name, bool& value) const { return XmlUtil::queryBool(text(name), &value) == TIXML_SUCCESS; }
    bool read(const char* name, float& value) const {
        float number = 0;
        if (XmlUtil::queryFloat(text(name), &number) != TIXML_SUCCESS || !std::isfinite(number))
            return false;
        value = number;
        return true;
    }
    bool read(const char* name, std::string& value) const {
        const char* found = text(name);
        if (!found)
            return false;
        value = found;
        return true;
    }

    template <class T>
    T get(const char* name, T fallback = {}) const {
        read(name, fallback);
        return fallback;
    }

private:
    const char* text(const char* name) const { return m_row.attribute(name).c_str(); }

    XmlRow m_row;
};

/// Visits the children with that tag, in order. A missing parent has none.
void forEachChild(const TiXmlElement* parent, const char* tag, auto visit) {
    for (auto* child = parent ? parent->FirstChildElement(tag) : nullptr; child; child = child->NextSiblingElement(tag))
        visit(child);
}

} // namespace qf
