#pragma once

#include "base/math/Vector2.h"
#include "gui/core/IWindow.h"

#include <map>

namespace qf {

class MeshData;

/// Draws a small textured model with its origin on the window's centre. Back faces are left out.
class Mesh : public IWindow {
public:
    QF_RTTI(Mesh, IWindow);
    QF_COPIED_FROM_LAYOUT_STATE(Mesh);

    bool setMeshData(const std::string& path);
    MeshData* getMeshData() const { return m_data; }
    /// Kept also when it did not load.
    const std::string& getMeshFile() const { return m_meshFile; }

    /// Tints the pieces of that name.
    void setPieceColorScale(const std::string& piece, const Vector4& color) { m_pieceColors[piece] = color; }
    Vector4 getPieceColorScale(std::string_view piece) const;
    /// Only the pieces whose bit is set are drawn.
    uint32_t getPieceMask() const { return m_pieceMask; }
    void setPieceMask(uint32_t mask) { m_pieceMask = mask; }

    /// Added to every texture coordinate.
    const Vector2& getTexOffset() const { return m_texOffset; }
    void setTexOffset(const Vector2& offset) { m_texOffset = offset; }

    Vector3 getBestSize() override;

protected:
    void render(const RenderData& data) override;

private:
    MeshData* m_data = nullptr;
    std::string m_meshFile;
    std::map<std::string, Vector4, std::less<>> m_pieceColors;
    uint32_t m_pieceMask = ~0U;
    Vector2 m_texOffset;
};

} // namespace qf
