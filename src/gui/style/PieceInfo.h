#pragma once

#include "gui/style/ImageInfo.h"

namespace qf {

class XmlRow;

/// A named rectangle of an image.
class PieceInfo : public IEventDispatcher {
public:
    QF_RTTI(PieceInfo, IEventDispatcher);

    /// The image must be registered already.
    bool fromXml(const XmlRow& element);
    /// False for null.
    bool copyFrom(const PieceInfo* other);

    ITexture* getTexture() const { return m_image ? m_image->getTexture() : nullptr; }

    const std::string& getId() const { return m_id; }
    /// Null for the piece that stands in for a missing one.
    ImageInfo* getImageInfo() const { return m_image; }
    /// In the image's pixels.
    const Vector3& getPosition() const { return m_position; }
    const Vector3& getSize() const { return m_size; }
    /// The same rectangle in texture coordinates.
    const Vector3& getUvPosition() const { return m_uvPosition; }
    const Vector3& getUvSize() const { return m_uvSize; }

private:
    ImageInfo* m_image = nullptr;
    Vector3 m_position;
    Vector3 m_size;
    Vector3 m_uvPosition;
    Vector3 m_uvSize;
    std::string m_id;
};

/// Stands in for a piece that does not exist: no id, no texture, no size.
class NonePieceInfo final : public PieceInfo {
public:
    QF_RTTI(NonePieceInfo, PieceInfo);
};

} // namespace qf
