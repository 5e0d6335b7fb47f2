#pragma once

#include "gui/render/VertexBuffer.h"

#include <string>
#include <string_view>
#include <vector>

namespace qf {

class IGraphicsStyle;
class IWindow;
class PieceInfo;
struct RenderData;

/// A graphics style that a control draws over its background, such as a fill or a thumb.
class StyleSlot {
public:
    StyleSlot();

    /// An unknown id gives the empty style. False if the style stays the same.
    bool set(std::string_view styleId);
    /// The id of the style that it draws, which `set` takes back.
    const std::string& getStyleId() const;
    /// The style's natural size.
    const Vector3& getSize() const;
    void render(const IWindow& owner, const Vector3& position, const Vector3& size, const RenderData& data);

private:
    IGraphicsStyle* m_style;
    VertexBuffer m_buffer;
};

} // namespace qf
