#include "gui/style/IGraphicsStyle.h"

#include <tinyxml.h>

namespace qf {

bool IGraphicsStyle::copyFrom(const IStyle* other) {
    if (!IStyle::copyFrom(other))
        return false;
    const auto& source = static_cast<const IGraphicsStyle&>(*other);
    m_size = source.m_size;
    m_flags = source.m_flags;
    return true;
}

bool IGraphicsStyle::fromXml(const TiXmlElement& element) {
    // Being there is what counts, whatever the value.
    setState(AutoBitmap, element.Attribute("auto_bitmap") != nullptr);
    setState(FlipX, element.Attribute("flip_x") != nullptr);
    setState(FlipY, element.Attribute("flip_y") != nullptr);
    return true;
}

bool IGraphicsStyle::setState(uint32_t bits, bool on) {
    const uint32_t before = m_flags;
    m_flags = on ? m_flags | bits : m_flags & ~bits;
    return m_flags != before;
}

const char* IGraphicsStyle::childAttribute(const TiXmlElement& element, const char* tag, const char* attribute) {
    const TiXmlElement* child = element.FirstChildElement(tag);
    return child ? child->Attribute(attribute) : nullptr;
}

} // namespace qf
