#pragma once

#include "base/math/Vector3.h"

#include <string>

class TiXmlElement;

/// The attributes of action and key-frame files. One that is absent, or no number, gives the fallback.
namespace qf::ActionXml {

int getInt(const TiXmlElement& element, const char* name, int fallback = 0);
float getFloat(const TiXmlElement& element, const char* name, float fallback = 0);
/// Reads three attributes: the prefix followed by x, y and z.
Vector3 getVector3(const TiXmlElement& element, const std::string& prefix, float fallback = 0);
float getDuration(const TiXmlElement& element);

} // namespace qf::ActionXml
