/*
 * Keeps what graphic styles have in common, their size and flags, and gives derived classes the
 * base steps of copying and loading as well as a lookup for child attributes.
 */
#include "gui/style/IGraphicsStyle.h"

#include "base/XmlTable.h"

namespace qf {

// The drawing kind is not copied, as the constructor fixes it for each object.
bool IGraphicsStyle::copyFrom(const IStyle* other) {
    if (!IStyle::copyFrom(other))
        return false;
    const auto& source = static_cast<const IGraphicsStyle&>(*other);
    m_size = source.m_size;
    m_flags = source.m_flags;
    return true;
}

bool IGraphicsStyle::fromXml(const XmlRow& element) {
    // Being there is what counts, whatever the value.
    setState(AutoBitmap, bool(element.attribute("auto_bitmap")));
    setState(FlipX, bool(element.attribute("flip_x")));
    setState(FlipY, bool(element.attribute("flip_y")));
    return true;
}

bool IGraphicsStyle::setState(uint32_t bits, bool on) {
    const uint32_t before = m_flags;
    m_flags = on ? m_flags | bits : m_flags & ~bits;
    // Setting bits 6 on flags 2 gives 6 and returns true; doing it again returns false.
    return m_flags != before;
}

const char* IGraphicsStyle::childAttribute(const XmlRow& element, const char* tag, const char* attribute) {
    return element.section(tag).attribute(attribute).c_str();
}

} // namespace qf
