#pragma once

#include "base/events/IEventDispatcher.h"
#include "base/math/Matrix4x4.h"
#include "gui/render/VertexBuffer.h"

namespace qf {

class ColorStyle;
struct RenderData;

/// The blinking bar of an edit box.
class Caret : public IEventDispatcher {
public:
    QF_RTTI(Caret, IEventDispatcher);

    /// Starts the blink afresh, lit.
    void show();
    void hide();

    /// From the text's origin.
    const Vector3& getPosition() const { return m_position; }
    void setPosition(const Vector3& position);
    const Vector3& getSize() const { return m_size; }
    void setSize(const Vector3& size);

    void render(const Matrix4x4& transform, const ColorStyle& color, const RenderData& data);

private:
    void onFlashTimeOut() { m_isLit = !m_isLit; }

    Vector3 m_position;
    Vector3 m_size{2, 30, 0};
    bool m_isLit = false;
    VertexBuffer m_vertexBuffer;
};

} // namespace qf
