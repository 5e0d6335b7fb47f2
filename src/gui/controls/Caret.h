#pragma once

#include "base/events/IEventDispatcher.h"
#include "base/math/Matrix4x4.h"
#include "gui/render/VertexBuffer.h"

namespace qf {

class ColorStyle;
class IWindow;
struct RenderData;

/// The blinking bar of an edit box.
class Caret : public IEventDispatcher {
public:
    QF_RTTI(Caret, IEventDispatcher);

    /// Drawn by `owner`, which is marked for redrawing whenever the caret changes.
    explicit Caret(IWindow& owner) : m_owner(owner) {}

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
    void onFlashTimeOut();

    IWindow& m_owner;
    Vector3 m_position;
    Vector3 m_size{2, 30, 0};
    bool m_isLit = false;
    VertexBuffer m_vertexBuffer;
};

} // namespace qf
