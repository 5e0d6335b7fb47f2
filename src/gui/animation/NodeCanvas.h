#pragma once

#include "gui/render/VertexCache.h"
#include "platform/nodes/EngineNode.h"

namespace qf {

/// The hand-over from a window to engine nodes. While it exists their quads go into the UI's own batch, in drawing
/// order and within the clip rectangle, so GL's state keeps its one owner. Afterwards the render state is as before.
class NodeCanvas final : public INodeCanvas {
public:
    NodeCanvas();
    NodeCanvas(const NodeCanvas&) = delete;
    ~NodeCanvas() override;

    /// Takes a point from the view space of `RenderData` into the engine's space.
    static Vector2 toEnginePoint(const Vector2& viewPoint);

    void beginBatch(std::string_view imagePath, bool additive) override;
    void addQuad(const NodeQuad& quad) override;

private:
    IRenderSystem& m_system = *IRenderSystem::getInstance();
    Matrix4x4 m_projection;
    Paint m_paint;
};

} // namespace qf
