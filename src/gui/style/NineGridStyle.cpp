#include "gui/style/NineGridStyle.h"

#include "base/XmlTable.h"
#include "base/XmlUtil.h"
#include "gui/render/VertexBuffer.h"
#include "gui/style/StatePaint.h"
#include "gui/style/StyleMgr.h"

#include <tinyxml.h>

#include <algorithm>

namespace qf {
namespace {

using Axis = NineGridStyle::Axis;

/// The lines that bound the cells along one axis. Every layout is a choice of columns and a choice of rows.
struct Edges {
    static constexpr size_t kMax = 7;

    size_t count;
    /// From the start of the rectangle.
    std::array<float, kMax> offsets;
    std::array<float, kMax> uvs;
};

/// The piece over the whole length.
Edges stretched(const Axis& axis, float length) {
    return {2, {0, length}, {axis.uv.front(), axis.uv.back()}};
}

/// Stretched when the length is larger than the piece; otherwise its first part, at natural scale.
Edges unsliced(const Axis& axis, float length) {
    const float shown = axis.length > 0 ? std::clamp(length / axis.length, 0.0f, 1.0f) : 1;
    return {2, {0, length}, {axis.uv.front(), std::lerp(axis.uv.front(), axis.uv.back(), shown)}};
}

/// Two borders and a centre. The extra length goes to the centre or, if `proportional`, to the borders.
Edges sliced(const Axis& axis, float length, bool proportional) {
    const float farBorder = axis.length - axis.max;
    const float borders = axis.min + farBorder;
    const float growth = proportional && borders > 0 ? 1 + (length - axis.length) / borders : 1;
    const auto& uv = axis.uv;
    return {4, {0, axis.min * growth, length - farBorder * growth, length}, {uv[0], uv[1], uv[2], uv[3]}};
}

/// The piece and its mirror image, for a length beyond the piece's own.
Edges mirrored(const Axis& axis, float length) {
    // Staying short of the piece's edge keeps its neighbour in the image from showing at the fold.
    constexpr float kFoldInsetTexels = 1.5f;
    const auto& uv = axis.uv;
    const float texel = axis.length > 0 ? (uv[3] - uv[0]) / axis.length : 0;
    const float fold = uv[3] - kFoldInsetTexels * texel;
    if (length <= 2 * axis.length)
        return {3, {0, axis.length, length}, {uv[0], fold, uv[0] + texel * (2 * axis.length - length)}};

    const float middle = length / 2;
    const float ornament = axis.length - axis.max;
    return {7,
            {0, axis.min, middle - ornament, middle, middle + ornament, length - axis.min, length},
            {uv[0], uv[1], uv[2], fold, uv[2], uv[1], uv[0]}};
}

void renderGrid(const Paint& paint, const Matrix4x4& transform, const Vector3& position, const Edges& columns,
                const Edges& rows, bool hollow) {
    constexpr size_t kMaxVertices = 16;
    constexpr size_t kMaxCells = 9;
    constexpr size_t kIndicesPerCell = 6;
    std::array<Vector4, kMaxVertices> positions;
    std::array<Vector2, kMaxVertices> uvs;
    std::array<uint16_t, kMaxCells * kIndicesPerCell> indices;
    size_t vertexCount = 0;
    size_t indexCount = 0;

    for (size_t row = 0; row < rows.count; ++row) {
        for (size_t column = 0; column < columns.count; ++column) {
            const size_t at = vertexCount++;
            positions[at] = {position.x + columns.offsets[column], position.y + rows.offsets[row], 0, 1};
            uvs[at] = {columns.uvs[column], rows.uvs[row]};

            // Each vertex but those on the far edges is the top left corner of a cell.
            if (row + 1 == rows.count || column + 1 == columns.count || (hollow && row == 1 && column == 1))
                continue;
            const size_t below = at + columns.count;
            for (const size_t index : {at, below, at + 1, below, below + 1, at + 1})
                indices[indexCount++] = static_cast<uint16_t>(index);
        }
    }
    VertexCacheMgr::getInstance()->addVerts(paint, transform, {positions.data(), vertexCount},
                                            {uvs.data(), vertexCount}, {indices.data(), indexCount});
}

} // namespace

bool NineGridStyle::copyFrom(const IStyle* other) {
    if (!IGraphicsStyle::copyFrom(other))
        return false;
    const auto& source = static_cast<const NineGridStyle&>(*other);
    m_grids = source.m_grids;
    m_renderMode = source.m_renderMode;
    return true;
}

bool NineGridStyle::parseStylePiece(NINE_GRID_INFO_tag& grid, const XmlRow& element, const char* tag) {
    const char* id = childAttribute(element, tag, "piece_id");
    PieceInfo* piece = id ? StyleMgr::getInstance()->findPieceInfo(id) : nullptr;
    if (!piece || !piece->getImageInfo())
        return false;

    const auto readPixels = [child = element.section(tag)](const char* name) {
        int value = 0;
        XmlUtil::queryInt(child.attribute(name).c_str(), &value);
        return static_cast<float>(value);
    };
    const Vector3 min{readPixels("min_x"), readPixels("min_y"), 0};
    const Vector3 max{readPixels("max_x"), readPixels("max_y"), 0};
    if (min == max)
        return false;

    const Vector3 uv0 = piece->getUvPosition();
    const Vector3 uv1 = uv0 + piece->getImageInfo()->toUv(min);
    const Vector3 uv2 = uv0 + piece->getImageInfo()->toUv(max);
    const Vector3 uv3 = uv0 + piece->getUvSize();
    grid.piece = piece;
    grid.x = {piece->getSize().x, min.x, max.x, {uv0.x, uv1.x, uv2.x, uv3.x}};
    grid.y = {piece->getSize().y, min.y, max.y, {uv0.y, uv1.y, uv2.y, uv3.y}};
    return true;
}

bool NineGridStyle::fromXml(const XmlRow& element) {
    IGraphicsStyle::fromXml(element);
    NINE_GRID_INFO_tag& normal = m_grids[STATE::Normal];
    if (!parseStylePiece(normal, element, kNormalTag))
        return false;

    int mode = 0;
    XmlUtil::queryInt(element.attribute("render_mode").c_str(), &mode);
    m_renderMode = static_cast<RenderMode>(mode);
    m_size = normal.piece->getSize();
    if (isMirrored(normal))
        m_size.x *= 2;

    for (const auto& [state, tag] : kOptionalStates) {
        if (parseStylePiece(m_grids[state], element, tag))
            continue;
        m_grids[state] = normal;
        if (checkState(AutoBitmap))
            m_grids[state].shaderState = state;
    }
    return true;
}

void NineGridStyle::render(VertexBuffer& buffer, const Matrix4x4& transform, const Vector3& position,
                           const Vector3& size, const RenderData& data) const {
    const NINE_GRID_INFO_tag& grid = m_grids[data.state];
    const Paint paint = statePaint(grid.piece ? grid.piece->getTexture() : nullptr, grid.shaderState, data);
    if (!paint || buffer.getBufferState() == 0)
        return;

    // Along an axis where the rectangle is no larger than the piece, there is nothing to slice.
    const bool sliceX = grid.x.isSliced() && size.x > grid.x.length;
    const bool sliceY = grid.y.isSliced() && size.y > grid.y.length;
    if (sliceX && isMirrored(grid))
        return renderGrid(paint, transform, position, mirrored(grid.x, size.x), stretched(grid.y, size.y), false);

    const bool proportional = m_renderMode == RenderMode::Proportional;
    renderGrid(paint, transform, position, sliceX ? sliced(grid.x, size.x, proportional) : unsliced(grid.x, size.x),
               sliceY ? sliced(grid.y, size.y, proportional) : unsliced(grid.y, size.y),
               sliceX && sliceY && m_renderMode == RenderMode::Hollow);
}

} // namespace qf
