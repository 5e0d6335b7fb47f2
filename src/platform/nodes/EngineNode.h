#pragma once

#include "base/math/Vector2.h"
#include "base/math/Vector4.h"

#include <array>
#include <string_view>

namespace qf {

/// A flat transform: (x, y) becomes (a x + c y + tx, b x + d y + ty).
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, then turns clockwise (y points up), then moves.
    static Affine2D place(const Vector2& position, const Vector2& scale, float degrees);

    constexpr Vector2 operator*(const Vector2& point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
};

/// A textured rectangle in the engine's space: device pixels from the bottom left.
struct NodeQuad {
    /// Top left, bottom left, bottom right, top right.
    using Corners = std::array<Vector2, 4>;

    static constexpr Corners cornersOf(float left, float top, float right, float bottom) {
        return {{{left, top}, {left, bottom}, {right, bottom}, {right, top}}};
    }

    Corners positions;
    Corners uvs = cornersOf(0, 0, 1, 1);
    Vector4 color{1, 1, 1, 1};
};

/// What nodes are drawn on. Whoever hosts them supplies it.
class INodeCanvas {
public:
    virtual ~INodeCanvas() = default;

    /// The quads that follow are one batch, cut from this image.
    virtual void beginBatch(std::string_view imagePath, bool additive) = 0;
    virtual void addQuad(const NodeQuad& quad) = 0;
};

/// Something that the engine animates and draws, outside the window tree. Nodes are shared by `shared_ptr`.
class EngineNode {
public:
    EngineNode() = default;
    EngineNode(const EngineNode&) = delete;
    virtual ~EngineNode() = default;

    virtual void update(float /*seconds*/) {}
    virtual void visit(INodeCanvas& canvas) = 0;

    const Vector2& getPosition() const { return m_position; }
    void setPosition(const Vector2& position) { m_position = position; }
    const Vector2& getScale() const { return m_scale; }
    void setScale(const Vector2& scale) { m_scale = scale; }
    /// In degrees, clockwise.
    float getRotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }

    Affine2D getTransform() const { return Affine2D::place(m_position, m_scale, m_rotation); }

private:
    Vector2 m_position;
    Vector2 m_scale{1, 1};
    float m_rotation = 0;
};

} // namespace qf
