#pragma once

#include "gui/core/IWindow.h"
#include "gui/layout/ControlParser.h"
#include "gui/render/Vertex.h"
#include "gui/style/IStyle.h"

namespace qf {

class IShader;
class ITexture;
class PieceInfo;
class ShaderUniforms;
struct Paint;

/// Shows a piece of the style lists, or a whole image file, centred in the window.
class Picture : public IWindow {
public:
    QF_RTTI(Picture, IWindow);
    QF_COPIED_FROM_LAYOUT_STATE(Picture);

    /// Layouts carry these numbers. Any other counts as Natural.
    enum class SCALE_MODE { Natural, FitWidth, FitHeight, FitInside, Stretch, Tile };
    enum class DrawResult { Drawn, NoPiece, NoTexture, TextureLoading, NoShader };
    /// When an image file is decoded: at once, or behind the frames, showing once it has come in.
    enum class Loading { AtOnce, InBackground };

    Picture();
    ~Picture() override;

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

    /// Gives the pieces drawn during its life the uniforms that the chosen shader needs of them.
    class ScopedPieceUniforms {
    public:
        ScopedPieceUniforms(Picture& picture, const ShaderUniforms* uniforms)
            : m_picture(picture), m_saved(std::exchange(picture.m_pieceUniforms, uniforms)) {}
        ScopedPieceUniforms(const ScopedPieceUniforms&) = delete;
        ~ScopedPieceUniforms() { m_picture.m_pieceUniforms = m_saved; }

    private:
        Picture& m_picture;
        const ShaderUniforms* m_saved;
    };

private:
    Vector3 getDrawnSize(const Vector3& natural) const;
    void place(Vector3& position, Vector3& size, const Vector3& natural) const;
    /// `image` comes with the natural size.
    DrawResult renderImage(ITexture* texture, const Quad& image, const RenderData& data);
    void addImage(const Paint& paint, const Quad& image, const RenderData& data) const;

    PieceInfo* m_piece;
    SCALE_MODE m_scaleMode = SCALE_MODE::Natural;
    ITexture* m_texture = nullptr;
    const ShaderUniforms* m_pieceUniforms = nullptr;
    /// Made at the first draw of an image, so that the many pictures that are built but not yet shown stay small.
    struct KeptImage;
    std::unique_ptr<KeptImage> m_keptImage;
};

struct PictureParser : ControlParser<PictureParser, Picture> {
    QF_RTTI(PictureParser, IWindowParser);
    static void read(const LayoutElement& element, Picture& picture);
    static void copy(const Picture& from, Picture& to);
};

QF_PARSER_TEMPLATE(PictureParserTemplate, PictureParser);

} // namespace qf
