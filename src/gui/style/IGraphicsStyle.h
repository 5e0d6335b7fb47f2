#pragma once

#include "gui/render/RenderData.h"
#include "gui/style/IStyle.h"

#include <vector>

namespace qf {

class PieceInfo;
class VertexBuffer;
class XmlRow;

/// A style that fills a rectangle: the background of a window.
class IGraphicsStyle : public IStyle {
public:
    QF_RTTI(IGraphicsStyle, IStyle);

    enum Flags : uint32_t {
        AutoBitmap = 1, ///< a nine-grid brightens or grays its normal look for the states that it lacks
        FlipX = 2,
        FlipY = 4,
    };

    /// How a window holds on to what the style draws.
    enum class Drawing : uint8_t {
        Nothing,
        /// A single quad, which costs less to make again each frame than to compare with a kept copy: the drawing
        /// of a `BitmapStyle`, and of no other class.
        SingleQuad,
        /// A single quad of flat colour, also made again each frame, so that it takes the paint of what is drawn
        /// just before it (`VertexCache::addFill`).
        Fill,
        /// Kept from frame to frame while nothing that it is made from changes.
        Kept,
    };

    explicit IGraphicsStyle(std::string_view id, Drawing drawing = Drawing::Kept) : IStyle(id), m_drawing(drawing) {}

    bool copyFrom(const IStyle* other) override;
    /// False when the element does not make a usable style.
    virtual bool fromXml(const XmlRow& element);
    /// `transform` maps the rectangle to clip space. The buffer is the caller's, for styles that draw directly.
    virtual void render(VertexBuffer& buffer, const Matrix4x4& transform, const Vector3& position, const Vector3& size,
                        const RenderData& data) const = 0;

    Drawing getDrawing() const { return m_drawing; }

    /// The natural size.
    const Vector3& getSize() const { return m_size; }

    /// Sets or clears Flags, and tells whether that changed anything.
    bool setState(uint32_t bits, bool on);
    /// Whether all the bits are set.
    bool checkState(uint32_t bits) const { return (m_flags & bits) == bits; }

protected:
    /// The states that fall back on the normal one, and their child elements in a list file.
    struct OptionalState {
        STATE state;
        const char* tag;
    };
    static constexpr const char* kNormalTag = "normal";
    static constexpr OptionalState kOptionalStates[] = {
        {STATE::Down, "down"}, {STATE::Hover, "hover"}, {STATE::Disabled, "disabled"}};

    /// An attribute of the first child with the tag; null when either is missing.
    static const char* childAttribute(const XmlRow& element, const char* tag, const char* attribute);

    Vector3 m_size;

private:
    Drawing m_drawing;
    uint32_t m_flags = 0;
};

/// The absence of a background.
class NoneStyle final : public IGraphicsStyle {
public:
    QF_RTTI(NoneStyle, IGraphicsStyle);

    NoneStyle() : IGraphicsStyle("", Drawing::Nothing) {}

    void render(VertexBuffer&, const Matrix4x4&, const Vector3&, const Vector3&, const RenderData&) const override {}
};

} // namespace qf
