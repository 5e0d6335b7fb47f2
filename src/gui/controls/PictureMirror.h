#pragma once

#include "gui/controls/Picture.h"

namespace qf {

/// Fills one half of the window with its piece and the other with the mirror image, so symmetric art needs one half.
class PictureMirror : public Picture {
public:
    QF_RTTI(PictureMirror, Picture);

    /// Layouts carry these numbers. Any other counts as Vertical.
    enum class MIRROR_TYPE { Horizontal = 1, Vertical };

    MIRROR_TYPE getMirrorType() const { return m_mirrorType; }
    bool setMirrorType(MIRROR_TYPE type);
    Vector3 getBestSize() override;

protected:
    DrawResult renderPiece(PieceInfo* piece, const RenderData& data) override;

private:
    MIRROR_TYPE m_mirrorType = MIRROR_TYPE::Horizontal;
};

struct PictureMirrorParser : ControlParser<PictureMirrorParser, PictureMirror, PictureParser> {
    QF_RTTI(PictureMirrorParser, PictureParser);
    static void read(const LayoutElement& element, PictureMirror& picture);
};

} // namespace qf
