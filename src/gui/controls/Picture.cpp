/*
 * Draws a style piece or an image file, centred in the window and sized by the scale mode. Both
 * sources end in renderImage, which checks that the texture can be drawn and then hands a kept
 * drawing the callback that builds its quad. That drawing is tied to the drawing version, so
 * whatever alters the picture must mark it as changed: the setters do so, and renderImage does it
 * when the texture or quad differs from last time.
 */
#include "gui/controls/Picture.h"

#include "gui/controls/PieceDrawing.h"
#include "gui/render/KeptDrawing.h"
#include "gui/style/StyleMgr.h"

#include <algorithm>

namespace qf {

struct Picture::KeptImage {
    KeptDrawing drawing;
    /// What the image was made from. A picture may draw another in its place, such as a stand-in while its own is
    /// loading, and must make its image again when it changes back.
    ITexture* texture = nullptr;
    // The quad as passed to renderImage, with the natural size; the scaled and centred one is made
    // later in addImage.
    Quad quad;
};

namespace {

/// A size that can be divided by.
Vector3 divisible(const Vector3& size) {
    // Zero and negative sides become 1, so an image without a size cannot cause a division by zero
    // in the ratios.
    return {size.x > 0 ? size.x : 1, size.y > 0 ? size.y : 1, 0};
}

bool isSameQuad(const Quad& one, const Quad& other) {
    return one.position == other.position && one.size == other.size && one.uvPosition == other.uvPosition &&
           one.uvSize == other.uvSize;
}

} // namespace

Picture::Picture() : m_piece(StyleMgr::getInstance()->findPieceInfo({})) {}

Picture::~Picture() = default;

bool Picture::setPieceInfo(std::string_view pieceId) {
    return updatePieceInfo(StyleMgr::getInstance()->findPieceInfo(pieceId));
}

bool Picture::updatePieceInfo(PieceInfo* piece) {
    // Null is refused because getBestSize reads m_piece without testing it.
    if (!piece || piece == m_piece)
        return false;
    m_piece = piece;
    setWindowState(WINDOW_STATE_VERTEX_DIRTY, true);
    updateAutoSize();
    return true;
}

void Picture::setPicture(std::string_view path, Loading loading) {
    const uint32_t flags = loading == Loading::InBackground ? TextureState::Async : 0;
    m_texture = IRenderSystem::getInstance()->createTexture2D(path, path, ITexture::DEFAULT_TEXTURE_SIZE, flags);
    invalidateDrawing();
}

bool Picture::setScaleMode(SCALE_MODE mode) {
    if (std::exchange(m_scaleMode, mode) == mode)
        return false;
    setWindowState(WINDOW_STATE_VERTEX_DIRTY, true);
    return true;
}

Vector3 Picture::getBestSize() {
    const Vector3 background = IWindow::getBestSize();
    const Vector3& piece = m_piece->getSize();
    return {std::max(background.x, piece.x), std::max(background.y, piece.y), background.z};
}

// For an image of 200 x 100 in a window of 100 x 100, FitWidth gives 100 x 50, FitHeight gives 200
// x 100, and FitInside takes the smaller factor, 0.5, for 100 x 50. Stretch and Tile both fill the
// window; they differ in the uv that addImage sets.
Vector3 Picture::getDrawnSize(const Vector3& natural) const {
    const Vector3 image = divisible(natural);
    switch (m_scaleMode) {
    case SCALE_MODE::FitWidth: return {getWidth(), getWidth() * image.y / image.x, 0};
    case SCALE_MODE::FitHeight: return {getHeight() * image.x / image.y, getHeight(), 0};
    case SCALE_MODE::FitInside: return image * std::min(getWidth() / image.x, getHeight() / image.y);
    case SCALE_MODE::Stretch:
    case SCALE_MODE::Tile: return getSize();
    default: return natural;
    }
}

void Picture::place(Vector3& position, Vector3& size, const Vector3& natural) const {
    size = getDrawnSize(natural);
    // Half of what is left over goes on each side. An image larger than the window gets a negative
    // position and overhangs equally: 200 in 100 starts at -50.
    position = (getSize() - size) / 2;
}

void Picture::calculatePiecePosAndSize(Vector3& position, Vector3& size, const PieceInfo* piece) const {
    // Without a piece both outputs keep the caller's values, so the caller has to initialise them.
    if (piece)
        place(position, size, piece->getSize());
}

void Picture::calculateTexturePosAndSize(Vector3& position, Vector3& size, const ITexture* texture) const {
    if (texture)
        place(position, size, texture->getSize());
}

void Picture::render(const RenderData& data) {
    IWindow::render(data);
    // An image file outranks the piece. If its texture could not be created the pointer is null,
    // and the piece shows instead.
    if (m_texture)
        renderTexture(m_texture, data);
    else
        renderPiece(m_piece, data);
}

IShader* Picture::chooseShader(IStyle::STATE state) {
    return IRenderSystem::getInstance()->createShaderByState(state);
}

Picture::DrawResult Picture::renderPiece(PieceInfo* piece, const RenderData& data) {
    if (!piece)
        return DrawResult::NoPiece;
    return renderImage(piece->getTexture(), {{}, piece->getSize(), piece->getUvPosition(), piece->getUvSize()}, data);
}

Picture::DrawResult Picture::renderTexture(ITexture* texture, const RenderData& data) {
    return renderImage(texture, {.size = texture ? texture->getSize() : Vector3{}}, data);
}

Picture::DrawResult Picture::preparePaint(Paint& paint, ITexture* texture, const RenderData& data) {
    if (!texture) {
        VertexCacheMgr::getInstance()->noteSkipped();
        return DrawResult::NoTexture;
    }
    // The early returns leave the paint unfilled, so a caller may use it only when the result is
    // Drawn.
    if (!VertexCacheMgr::getInstance()->isReady(texture))
        return DrawResult::TextureLoading;
    const IStyle::STATE state = imageState(data);
    paint = {chooseShader(state), texture,        ColorStyle::getStateColor(state, data.colorScale), state,
             data.grayScale,      m_pieceUniforms};
    return paint ? DrawResult::Drawn : DrawResult::NoShader;
}

Picture::DrawResult Picture::renderImage(ITexture* texture, const Quad& image, const RenderData& data) {
    Paint paint;
    if (const DrawResult result = preparePaint(paint, texture, data); result != DrawResult::Drawn)
        return result;
    if (!m_keptImage)
        m_keptImage = std::make_unique<KeptImage>();
    KeptImage& kept = *m_keptImage;
    // The comparison has to come before the draw below: invalidating changes the version that the
    // draw is given, and without it the kept image of the former texture would be shown again.
    if (texture != kept.texture || !isSameQuad(image, kept.quad)) {
        kept.texture = texture;
        kept.quad = image;
        invalidateDrawing();
    }
    // The callback captures the local paint and the parameters by reference, so it must not be
    // stored beyond this call.
    kept.drawing.draw(data.world, data, getDrawingVersion(), [&] { addImage(paint, image, data); });
    return DrawResult::Drawn;
}

void Picture::addImage(const Paint& paint, const Quad& image, const RenderData& data) const {
    Quad quad = image;
    place(quad.position, quad.size, image.size);
    // Tiling leaves one quad of the window's size and enlarges its uv instead: an image of 100 x
    // 100 in a window of 300 x 100 multiplies the uv width by 3 and the height by 1.
    if (m_scaleMode == SCALE_MODE::Tile) {
        const Vector3 tile = divisible(image.size);
        quad.uvSize *= Vector3{quad.size.x / tile.x, quad.size.y / tile.y, 0};
    }
    VertexCacheMgr::getInstance()->addRect(paint, drawMatrix(data), quad);
}

void PictureParser::read(const LayoutElement& element, Picture& picture) {
    picture.setPieceInfo(element.getString("piece_info"));
    picture.setScaleMode(element.getEnum("scale_mode", Picture::SCALE_MODE::Natural));
}

void PictureParser::copy(const Picture& from, Picture& to) {
    // The piece itself rather than its id looked up again: the id names this piece for as long as the styles live.
    to.setPieceInfo(from.getPieceInfo());
    // Just the two properties that read takes from a layout are copied; an image set through
    // setPicture is not carried over.
    to.setScaleMode(from.getScaleMode());
}

} // namespace qf
