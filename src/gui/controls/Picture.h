#pragma once

#include "gui/core/IWindow.h"
#include "gui/layout/ControlParser.h"
#include "gui/style/IStyle.h"

namespace qf {

class IShader;
class ITexture;
class PieceInfo;
struct Paint;
struct Quad;

/// Shows a piece of the style lists, or a whole image file, centred in the window.
class Picture : public IWindow {
public:
    QF_RTTI(Picture, IWindow);

    /// Layouts carry these numbers. Any other counts as Natural. Cover fills the window in its shape and overflows it
    /// across the other way, as a background on a screen of any shape.
    enum class SCALE_MODE { Natural, FitWidth, FitHeight, FitInside, Stretch, Tile, Cover };
    enum class DrawResult { Drawn, NoPiece, NoTexture, TextureLoading, NoShader };
    /// When an image file is decoded: at once, or behind the frames, showing once it has come in.
    enum class Loading { AtOnce, InBackground };

    Picture();

    /// Never null.
    PieceInfo* getPieceInfo() const { return m_piece; }
    /// An unknown id clears the image. False if the piece stays the same.
    bool setPieceInfo(std::string_view pieceId);
    bool setPieceInfo(PieceInfo* piece) { return updatePieceInfo(piece); }
    /// Shows an image file in place of the piece, unless the file cannot be loaded.
    void setPicture(std::string_view path, Loading loading = Loading::AtOnce);
    ITexture* getTexture() const { return m_texture; }

    SCALE_MODE getScaleMode() const { return m_scaleMode; }
    bool setScaleMode(SCALE_MODE mode);

    Vector3 getBestSize() override;
    void calculatePiecePosAndSize(Vector3& position, Vector3& size, const PieceInfo* piece) const;
    void calculateTexturePosAndSize(Vector3& position, Vector3& size, const ITexture* texture) const;

protected:
    void render(const RenderData& data) override;

    virtual IShader* chooseShader(IStyle::STATE state);
    virtual DrawResult renderPiece(PieceInfo* piece, const RenderData& data);
    virtual DrawResult renderTexture(ITexture* texture, const RenderData& data);
    virtual bool updatePieceInfo(PieceInfo* piece);

    /// Fills in what the texture is drawn with, or tells why it cannot be drawn now.
    DrawResult preparePaint(Paint& paint, ITexture* texture, const RenderData& data);

private:
    Vector3 getDrawnSize(const Vector3& natural) const;
    void place(Vector3& position, Vector3& size, const Vector3& natural) const;
    /// `image` comes with the natural size.
    DrawResult renderImage(ITexture* texture, const Quad& image, const RenderData& data);

    PieceInfo* m_piece;
    SCALE_MODE m_scaleMode = SCALE_MODE::Natural;
    ITexture* m_texture = nullptr;
};

struct PictureParser : ControlParser<PictureParser, Picture> {
    QF_RTTI(PictureParser, IWindowParser);
    static void read(const LayoutElement& element, Picture& picture);
};

QF_PARSER_TEMPLATE(PictureParserTemplate, PictureParser);

} // namespace qf
