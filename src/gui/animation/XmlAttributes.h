#pragma once

#include "base/XmlUtil.h"

#include <tinyxml.h>

#include <cmath>
#include <string>

namespace qf {

/// The attributes of an element that may be missing. `read` leaves the value alone, and answers false, when the
/// attribute is absent or of another type.
class XmlAttributes {
public:
    XmlAttributes(const TiXmlElement* element) : m_element(element) {}

    XmlAttributes child(const char* name) const { return m_element ? m_element->FirstChildElement(name) : nullptr; }
    bool has(const char* name) const { return m_element && m_element->Attribute(name); }

    bool read(const char* name, int& value) const {
        return m_element && XmlUtil::queryIntAttribute(*m_element, name, &value) == TIXML_SUCCESS;
    }
    bool read(const char* name, bool& value) const {
        return m_element && m_element->QueryBoolAttribute(name, &value) == TIXML_SUCCESS;
    }
    bool read(const char* name, float& value) const {
        float number = 0;
        if (!m_element || XmlUtil::queryFloatAttribute(*m_element, name, &number) != TIXML_SUCCESS ||
            !std::isfinite(number))
            return false;
        value = number;
        return true;
    }
    bool read(const char* name, std::string& value) const {
        if (!has(name))
            return false;
        value = m_element->Attribute(name);
        return true;
    }

    template <class T>
    T get(const char* name, T fallback = {}) const {
        read(name, fallback);
        return fallback;
    }

private:
    const TiXmlElement* m_element;
};

/// Visits the children with that tag, in order. A missing parent has none.
void forEachChild(const TiXmlElement* parent, const char* tag, auto visit) {
    for (auto* child = parent ? parent->FirstChildElement(tag) : nullptr; child; child = child->NextSiblingElement(tag))
        visit(child);
}

} // namespace qf
