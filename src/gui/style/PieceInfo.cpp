/*
 * Reads a rectangle within an image and works out its texture coordinates once, at loading, so
 * that the styles can use them directly when drawing.
 */
#include "gui/style/PieceInfo.h"

#include "base/XmlTable.h"
#include "base/XmlUtil.h"
#include "gui/style/StyleMgr.h"

#include <tinyxml.h>

namespace qf {

bool PieceInfo::fromXml(const XmlRow& element) {
    const char* id = element.attribute("id").c_str();
    const char* imageId = element.attribute("image_id").c_str();
    if (!id || !imageId)
        return false;
    m_id = id;
    m_image = StyleMgr::getInstance()->findImageInfo(imageId);

    const auto read = [&](const char* name, float& value) {
        return XmlUtil::queryFloat(element.attribute(name).c_str(), &value) == TIXML_SUCCESS;
    };
    // The image and all four numbers are required. The image is tested first, as its size turns
    // pixels into coordinates: a width of 64 in an image of 256 gives 0.25.
    if (!m_image || !read("x", m_position.x) || !read("y", m_position.y) || !read("width", m_size.x) ||
        !read("height", m_size.y))
        return false;
    m_uvPosition = m_image->toUv(m_position);
    m_uvSize = m_image->toUv(m_size);
    return true;
}

bool PieceInfo::copyFrom(const PieceInfo* other) {
    if (!other)
        return false;
    m_image = other->m_image;
    m_position = other->m_position;
    m_size = other->m_size;
    m_uvPosition = other->m_uvPosition;
    m_uvSize = other->m_uvSize;
    m_id = other->m_id;
    return true;
}

} // namespace qf
