/*
 * Reads numbers from attributes by letting TinyXML write over the fallback, which it leaves alone
 * when the attribute is missing or is not a number.
 */
#include "gui/actions/ActionXml.h"

#include <tinyxml.h>

namespace qf::ActionXml {

int getInt(const TiXmlElement& element, const char* name, int fallback) {
    element.QueryIntAttribute(name, &fallback);
    return fallback;
}

float getFloat(const TiXmlElement& element, const char* name, float fallback) {
    element.QueryFloatAttribute(name, &fallback);
    return fallback;
}

Vector3 getVector3(const TiXmlElement& element, const std::string& prefix, float fallback) {
    // The prefix "r" asks for rx, ry and rz, an empty one for x, y and z.
    const auto component = [&](char axis) { return getFloat(element, (prefix + axis).c_str(), fallback); };
    return {component('x'), component('y'), component('z')};
}

float getDuration(const TiXmlElement& element) {
    return getFloat(element, "duration");
}

} // namespace qf::ActionXml
